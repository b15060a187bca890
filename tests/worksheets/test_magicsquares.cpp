// Magic Squares: the arrangement tables, the squares a base and an increment make (checked
// over many seeded pages against sums worked out here), the magic numbers of the answers,
// blanking and showing numbers, the option boxes, the layout and worksheet files.
#include <gtest/gtest.h>

#include <QSet>
#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "support/sweep.h"
#include "app/Appliers.h"
#include "app/PageSetup.h"
#include "lib/runtime/NumberLocale.h"
#include "page_output.h"
#include "platform/page/Pictures.h"
#include "puzzle_fixture.h"
#include "support/sweep.h"
#include "worksheets/puzzles/MagicSquareTables.h"
#include "worksheets/puzzles/frmMagicSquares.h"

namespace test_magicsquares {

using namespace tv;
using namespace tv::test;

namespace {

using MagicWindow = PuzzleWindow<frmMagicSquares>;
constexpr const char* kClass = "frmMagicSquares";
const int kPages = 1000;
constexpr VbColor kWhite = 0xFFFFFF;

QString numbers(int s)
{
    static const char* names[] = {"lblFirstNum", "lblSecondNum", "lblThirdNum", "lblFourthNum"};
    return QString::fromLatin1(names[s - 1]);
}

// The lines of an n x n grid as lists of cells: rows, columns, both diagonals.
std::vector<std::vector<int>> gridLines(int n)
{
    std::vector<std::vector<int>> lines;
    for (int r = 0; r < n; ++r) {
        std::vector<int> row, column;
        for (int c = 0; c < n; ++c) {
            row.push_back(r * n + c);
            column.push_back(c * n + r);
        }
        lines.push_back(row);
        lines.push_back(column);
    }
    std::vector<int> down, up;
    for (int i = 0; i < n; ++i) {
        down.push_back(i * n + i);
        up.push_back(i * n + n - 1 - i);
    }
    lines.push_back(down);
    lines.push_back(up);
    return lines;
}

// A square of values as a magic square: every line sums to `magic`, the values are
// exactly `expected` in some order.
::testing::AssertionResult isMagic(const std::vector<double>& values, int n, double magic, std::vector<double> expected)
{
    for (const auto& line : gridLines(n)) {
        double sum = 0;
        for (int c : line)
            sum += values[static_cast<std::size_t>(c)];
        if (std::abs(sum - magic) > 1e-6)
            return ::testing::AssertionFailure() << "a line sums to " << sum << ", not " << magic;
    }
    std::vector<double> got = values;
    std::sort(got.begin(), got.end());
    std::sort(expected.begin(), expected.end());
    if (got != expected)
        return ::testing::AssertionFailure() << "the numbers are not the ones of the base and increment";
    return ::testing::AssertionSuccess();
}

std::vector<double> squareValues(const MagicWindow& w, int s, int n)
{
    std::vector<double> v;
    for (int k = 1; k <= n * n; ++k) {
        bool ok = false;
        v.push_back(w.label(numbers(s), k)->caption().toDouble(&ok));
        EXPECT_TRUE(ok) << w.label(numbers(s), k)->caption().toStdString();
    }
    return v;
}

// The numbers a base b and increment c must give, and the magic number: (b + k) c for
// k = -4..4 and 3 b c on 3 x 3; b c + 1 .. b c + 16 and 34 + 4 b c on 4 x 4.
std::pair<std::vector<double>, double> expectedSquare(int n, double b, double c)
{
    std::vector<double> v;
    if (n == 3) {
        for (int k = -4; k <= 4; ++k)
            v.push_back((b + k) * c);
        return {v, 3 * b * c};
    }
    for (int k = 1; k <= 16; ++k)
        v.push_back(k + b * c);
    return {v, 34 + 4 * b * c};
}

// A click on a label of the page, as the canvas passes it on.
void clickOn(const MagicWindow& w, Label* label) { w->canvas()->onLabelClicked(label); }

QString wholeText(double v) { return QString::number(static_cast<long long>(std::llround(v))); }

struct SquareSet {
    const char* name;
    int size;
    int base[4];
    int increment[4];
};

const SquareSet kSets[] = {
    {"ThreeDefaults", 3, {4, 6, 5, 7}, {1, 1, 1, 1}},
    {"ThreeWide", 3, {-9, 0, 99, 12}, {2, 0, 99, 7}},
    {"FourDefaults", 4, {4, 6, 5, 7}, {1, 1, 1, 1}},
    {"FourWide", 4, {-9, 2, 99, -5}, {99, 3, 0, 2}},
};

class MagicSquarePages : public ::testing::TestWithParam<SquareSet> {};

}  // namespace

// Over many seeded pages of each option set, every square is a magic square of the
// numbers its base and increment give, its label shows its magic number with the
// answers, and every arrangement of the size comes up.
TEST_P(MagicSquarePages, EverySquareIsMagic)
{
    ScopedNumberLocale us(NumberLocale::english());
    const SquareSet& set = GetParam();
    MagicWindow w(kClass, 300 + set.size);
    App().IsLoading = true;
    w.option(QStringLiteral("optSquareSize"), set.size - 3)->setValue(true);
    for (int s = 1; s <= 4; ++s) {
        w.box(QStringLiteral("txtStartNum"), s - 1)->setText(QString::number(set.base[s - 1]));
        w.box(QStringLiteral("txtStep"), s - 1)->setText(QString::number(set.increment[s - 1]));
    }
    App().IsLoading = false;
    const int n = set.size;
    std::set<std::vector<double>> seen[4];
    const auto arrangements = [&](int s) { return set.increment[s - 1] == 0 && n == 3 ? 1u : n == 3 ? 8u : 10u; };
    const auto allSeen = [&] {
        for (int s = 1; s <= 4; ++s)
            if (seen[s - 1].size() < arrangements(s))
                return false;
        return true;
    };
    // A short run (under the sanitizers) goes on past its count until every arrangement
    // has come up, never past the full count.
    for (int page = 0; page < kPages && (page < Sweep(kPages) || !allSeen()); ++page) {
        w->Generate();
        w->Answers();
        for (int s = 1; s <= 4; ++s) {
            const auto [expected, magic] = expectedSquare(n, set.base[s - 1], set.increment[s - 1]);
            const std::vector<double> values = squareValues(w, s, n);
            ASSERT_TRUE(isMagic(values, n, magic, expected)) << "page " << page << " square " << s;
            ASSERT_EQ(w.label(QStringLiteral("lblMagicNumber"), s)->caption(),
                      QStringLiteral("Magic Number: ") + wholeText(magic));
            seen[s - 1].insert(values);
        }
    }
    for (int s = 1; s <= 4; ++s)  // nine zeros make one square
        EXPECT_EQ(seen[s - 1].size(), arrangements(s)) << "square " << s;
    EXPECT_TRUE(w->failedSteps().isEmpty()) << w->failedSteps().join(',').toStdString();
}

INSTANTIATE_TEST_SUITE_P(OptionSets, MagicSquarePages, ::testing::ValuesIn(kSets),
                         [](const auto& info) { return std::string(info.param.name); });

// The tables themselves: every arrangement a magic square of its numbers.
TEST(MagicSquareTables, EveryArrangementIsMagic)
{
    std::set<std::array<int, 9>> distinct3;
    for (int a = 0; a < magic::kArrangements3; ++a) {
        const auto& o = magic::Offsets3x3(a);
        std::vector<double> v(o.begin(), o.end());
        EXPECT_TRUE(isMagic(v, 3, 0, {-4, -3, -2, -1, 0, 1, 2, 3, 4})) << a;
        EXPECT_EQ(o[4], 0);
        distinct3.insert(o);
    }
    EXPECT_EQ(distinct3.size(), 8u);
    for (int a = 0; a < magic::kArrangements4; ++a) {
        const auto& e = magic::Entries4x4(a);
        std::vector<double> v(e.begin(), e.end());
        std::vector<double> all;
        for (int k = 1; k <= 16; ++k)
            all.push_back(k);
        EXPECT_TRUE(isMagic(v, 4, 34, all)) << a;
    }
    EXPECT_THROW(magic::Offsets3x3(8), std::out_of_range);
    EXPECT_THROW(magic::Entries4x4(-1), std::out_of_range);
}

// The worked examples of both sizes.
TEST(MagicSquareTables, WorkedExamples)
{
    ScopedNumberLocale us(NumberLocale::english());
    struct Case3 {
        float b, c;
        float low, high;
        const char* magic;
    };
    for (const Case3& k : {Case3{5, 1, 1, 9, "15"}, Case3{4, 1, 0, 8, "12"}, Case3{7, 0, 0, 0, "0"},
                           Case3{-9, 2, -26, -10, "-54"}, Case3{0, 3, -12, 12, "0"}, Case3{99, 99, 9405, 10197, "29403"}}) {
        EXPECT_EQ(magic::Value3x3(k.b, k.c, -4), k.low);
        EXPECT_EQ(magic::Value3x3(k.b, k.c, 4), k.high);
        EXPECT_EQ(magic::MagicNumber3x3(magic::CellText(magic::Value3x3(k.b, k.c, 0))), QString::fromLatin1(k.magic));
    }
    // Arrangement 0 with base 4 and increment 1.
    QStringList rows;
    for (int k : magic::Entries4x4(0))
        rows << magic::CellText(magic::Value4x4(4, 1, k));
    EXPECT_EQ(rows.join(' '), "5 12 14 19 16 17 7 10 11 6 20 13 18 15 9 8");
    EXPECT_EQ(magic::MagicNumber4x4({rows[0], rows[1], rows[2], rows[3]}), QStringLiteral("50"));
    EXPECT_EQ(magic::Value4x4(2, 3, 1), 7.0f);
    EXPECT_EQ(magic::Value4x4(2, 3, 16), 22.0f);
    EXPECT_EQ(magic::Value4x4(-5, 2, 1), -9.0f);
    EXPECT_EQ(magic::CellText(magic::Value4x4(-5, 2, 10)), "0");
    EXPECT_EQ(magic::CellText(-3.0f), "-3");
    // Captions that are no numbers (a damaged file) give no magic number.
    EXPECT_FALSE(magic::MagicNumber3x3(QStringLiteral("abc")));
    EXPECT_FALSE(magic::MagicNumber4x4({QStringLiteral("1"), QStringLiteral(""), QStringLiteral("3"), QStringLiteral("4")}));
    EXPECT_FALSE(magic::MagicNumber4x4({QStringLiteral("3E+38"), QStringLiteral("3E+38"), QStringLiteral("1"),
                                        QStringLiteral("1")}));
    ScopedNumberLocale de(NumberLocale::german());
    EXPECT_EQ(magic::CellText(magic::Value3x3(2.5f, 1, 0)), "2,5");
    EXPECT_EQ(magic::MagicNumber3x3(QStringLiteral("2,5")), QStringLiteral("7,5"));
}

// With the clock mixed in before every square, the four squares of one generation go
// their own ways: pages whose four squares share one arrangement stay rare.
TEST(MagicSquaresWindow, SquaresOfOnePageAreNotTiedToOneArrangement)
{
    MagicWindow w(kClass);
    rng().setClockReseedEnabled(true);
    for (int n : {3, 4}) {
        w.option(QStringLiteral("optSquareSize"), n - 3)->click();
        for (int s = 1; s <= 4; ++s) {
            w.box(QStringLiteral("txtStartNum"), s - 1)->setText(QStringLiteral("5"));
            w.box(QStringLiteral("txtStep"), s - 1)->setText(QStringLiteral("1"));
        }
        int alike = 0;
        for (int page = 0; page < 100; ++page) {
            w->Generate();
            const std::vector<double> first = squareValues(w, 1, n);
            alike += first == squareValues(w, 2, n) && first == squareValues(w, 3, n) && first == squareValues(w, 4, n);
        }
        EXPECT_LT(alike, 5) << n;
    }
}

TEST(MagicSquaresWindow, OptionsAndTheirDefaults)
{
    MagicWindow w(kClass);
    const char* bases[] = {"4", "6", "5", "7"};
    for (int s = 1; s <= 4; ++s) {
        TextBox* base = w.box(QStringLiteral("txtStartNum"), s - 1);
        TextBox* step = w.box(QStringLiteral("txtStep"), s - 1);
        EXPECT_EQ(base->text(), bases[s - 1]);
        EXPECT_EQ(step->text(), "1");
        EXPECT_EQ(base->maxLength(), 2);
        EXPECT_EQ(step->maxLength(), 2);
        EXPECT_EQ(base->toolTipText(), "Changes the number the magic square is built upon.");
        EXPECT_EQ(step->toolTipText(), "Changes the size and spread of the magic square numbers.");
        EXPECT_EQ(BoundPictureName(*w.get<PanelImage>(QStringLiteral("imgPosNeg"), s - 1)), pictures::PosNeg);
    }
    EXPECT_EQ(w.get<Frame>(QStringLiteral("Frame1"))->caption(), "Square Construction");
    EXPECT_EQ(w.get<Frame>(QStringLiteral("Frame2"))->caption(), "Magic Square Size");
    EXPECT_EQ(w.get<CommandButton>(QStringLiteral("cmdRandomBlock"))->caption(), "Random &Hide");
    EXPECT_EQ(w.get<CommandButton>(QStringLiteral("cmdRandomBlock"))->toolTipText(),
              "Randomly blocks out numbers in magic squares.");
    EXPECT_EQ(w.get<CommandButton>(QStringLiteral("cmdShowAll"))->caption(), "&Reset");
    EXPECT_EQ(w.get<CommandButton>(QStringLiteral("cmdShowAll"))->toolTipText(), "Shows all numbers in magic squares.");
    EXPECT_TRUE(w.option(QStringLiteral("optSquareSize"), 0)->value());
    EXPECT_EQ(w.option(QStringLiteral("optSquareSize"), 1)->toolTipText(), "Magic square size.");
    EXPECT_EQ(w.box(QStringLiteral("txtMagicNumber"))->text(), "Magic Number:");
    EXPECT_EQ(w.box(QStringLiteral("txtMagicNumber"))->maxLength(), 25);
    EXPECT_EQ(w.box(QStringLiteral("txtMagicNumber"))->toolTipText(), "Text for magic number label.");
    for (int s = 1; s <= 4; ++s) {
        EXPECT_EQ(w.label(QStringLiteral("lblMagicNumber"), s)->caption(), "Magic Number:");
        for (int k = 1; k <= 9; ++k)
            EXPECT_EQ(w.label(numbers(s), k)->tag(), "1");
    }

    // The boxes' keys: bases take digits and "-", increments digits; two at most; the
    // focus selects both characters.
    int beeps = 0;
    auto oldBeep = setBeepSink([&] { ++beeps; });
    TextBox* base = w.box(QStringLiteral("txtStartNum"), 0);
    base->setText(QString());
    base->typeText(QStringLiteral("a-9"));
    EXPECT_EQ(base->text(), "-9");
    EXPECT_EQ(beeps, 1);
    TextBox* step = w.box(QStringLiteral("txtStep"), 0);
    step->setText(QString());
    step->typeText(QStringLiteral("-4.5"));
    EXPECT_EQ(step->text(), "45");
    EXPECT_EQ(beeps, 3);
    setBeepSink(oldBeep);
    step->onGotFocus(*step);
    EXPECT_EQ(step->selStart(), 0);
    EXPECT_EQ(step->selLength(), 2);
}

// Empty boxes: squares 1 and 2 read "1" from the check before generating; squares 3 and 4
// their own defaults; increments "1" everywhere.
TEST(MagicSquaresWindow, BoxesThatHoldNoNumber)
{
    MagicWindow w(kClass);
    const char* bases[] = {"", "-", "", "-"};
    for (int s = 1; s <= 4; ++s) {
        w.box(QStringLiteral("txtStartNum"), s - 1)->setText(QString::fromLatin1(bases[s - 1]));
        w.box(QStringLiteral("txtStep"), s - 1)->setText(s % 2 ? QString() : QStringLiteral("x"));
    }
    w->Generate();
    const char* repaired[] = {"1", "1", "4", "5"};
    for (int s = 1; s <= 4; ++s) {
        EXPECT_EQ(w.box(QStringLiteral("txtStartNum"), s - 1)->text(), repaired[s - 1]) << s;
        EXPECT_EQ(w.box(QStringLiteral("txtStep"), s - 1)->text(), "1") << s;
        EXPECT_EQ(w.label(numbers(s), 5)->caption(), repaired[s - 1]);
    }
}

// Clicks, Random Hide and Reset decide which numbers are blank; Generate and a page set-up
// change keep the blank cells; a size change shows every number again.
TEST(MagicSquaresWindow, BlankingAndShowingNumbers)
{
    MagicWindow w(kClass);
    Label* clicked = w.label(numbers(2), 4);
    clickOn(w, clicked);
    EXPECT_EQ(clicked->tag(), "2");
    EXPECT_EQ(clicked->foreColor(), kWhite);
    clickOn(w, clicked);
    EXPECT_EQ(clicked->tag(), "1");
    EXPECT_EQ(clicked->foreColor(), w->WS().Font().lngColor);

    // Square 1 wholly blank: Random Hide leaves it, the others lose one number a press and
    // never a cell past 9.
    for (int k = 1; k <= 9; ++k)
        clickOn(w, w.label(numbers(1), k));
    for (int press = 1; press <= 5; ++press) {
        w.get<CommandButton>(QStringLiteral("cmdRandomBlock"))->click();
        for (int s = 2; s <= 4; ++s) {
            int blank = 0;
            for (int k = 1; k <= 16; ++k) {
                const bool hidden = w.label(numbers(s), k)->tag() == QLatin1String("2");
                EXPECT_EQ(w.label(numbers(s), k)->foreColor() == kWhite, hidden);
                EXPECT_FALSE(hidden && k > 9);
                blank += hidden;
            }
            EXPECT_LE(blank, press);
            EXPECT_GE(blank, press - 1);  // 39 draws may all meet blank cells
        }
    }
    std::vector<bool> blanks;
    for (int s = 1; s <= 4; ++s)
        for (int k = 1; k <= 9; ++k)
            blanks.push_back(w.label(numbers(s), k)->tag() == QLatin1String("2"));
    auto sameBlanks = [&] {
        std::size_t i = 0;
        for (int s = 1; s <= 4; ++s)
            for (int k = 1; k <= 9; ++k)
                if ((w.label(numbers(s), k)->tag() == QLatin1String("2")) != blanks[i++])
                    return false;
        return true;
    };
    const QString before = w.label(numbers(3), 1)->caption() + w.label(numbers(4), 1)->caption();
    w->Generate();
    EXPECT_TRUE(sameBlanks());
    PuzzleWindow<frmMagicSquares>::setPaper(Legal);
    w->ReloadWorksheet();
    EXPECT_TRUE(sameBlanks());
    w->AdjustLayout();
    EXPECT_TRUE(sameBlanks());
    Q_UNUSED(before);

    w.get<CommandButton>(QStringLiteral("cmdShowAll"))->click();
    for (int s = 1; s <= 4; ++s)
        for (int k = 1; k <= 16; ++k) {
            EXPECT_EQ(w.label(numbers(s), k)->tag(), "1");
            EXPECT_EQ(w.label(numbers(s), k)->foreColor(), w->WS().Font().lngColor);
        }
    clickOn(w, w.label(numbers(1), 1));
    w.option(QStringLiteral("optSquareSize"), 1)->click();
    EXPECT_EQ(w.label(numbers(1), 1)->tag(), "1");
}

// Answers draws the blanks in the answer colour and completes the labels; Clear Answers
// blanks them again; a number the answers revealed can be blanked by a click; a layout
// while the answers show puts the bare labels back; a font colour change shows blanks until
// the next Clear Answers.
TEST(MagicSquaresWindow, AnswersAndBlanks)
{
    ScopedNumberLocale us(NumberLocale::english());
    MagicWindow w(kClass);
    Label* blank = w.label(numbers(1), 2);
    clickOn(w, blank);
    w->Answers();
    EXPECT_EQ(blank->foreColor(), 255);
    EXPECT_EQ(w.label(QStringLiteral("lblMagicNumber"), 1)->caption(), "Magic Number: 12");
    EXPECT_EQ(w.label(QStringLiteral("lblMagicNumber"), 2)->caption(), "Magic Number: 18");
    EXPECT_TRUE(w->imgAnswerKey1()->visible() || w->imgAnswerKey2()->visible());
    w->Answers();
    EXPECT_EQ(blank->foreColor(), 255);
    EXPECT_EQ(w.label(QStringLiteral("lblMagicNumber"), 1)->caption(), "Magic Number: 12");
    w->ClearAnswers();
    EXPECT_EQ(blank->foreColor(), kWhite);
    EXPECT_EQ(w.label(QStringLiteral("lblMagicNumber"), 1)->caption(), "Magic Number:");
    EXPECT_FALSE(w->imgAnswerKey1()->visible() || w->imgAnswerKey2()->visible());

    Label* revealed = w.label(numbers(3), 7);
    clickOn(w, revealed);
    w->Answers();
    clickOn(w, revealed);
    EXPECT_EQ(revealed->foreColor(), kWhite);
    w->ClearAnswers();
    EXPECT_EQ(revealed->foreColor(), kWhite);
    w->Answers();
    EXPECT_EQ(revealed->foreColor(), 255);

    w->FinalLayout();
    EXPECT_EQ(w.label(QStringLiteral("lblMagicNumber"), 1)->caption(), "Magic Number:");
    EXPECT_EQ(revealed->foreColor(), 255);
    w->ClearAnswers();

    w.box(QStringLiteral("txtMagicNumber"))->setText(QString());
    w->Answers();
    EXPECT_EQ(w.label(QStringLiteral("lblMagicNumber"), 1)->caption(), " 12");
    w->ClearAnswers();
    EXPECT_EQ(w.label(QStringLiteral("lblMagicNumber"), 1)->caption(), "");

    w->WS().Font().lngColor = 0x00800000;
    ApplyFontColors(*w);
    w->FinalLayout();
    EXPECT_EQ(blank->foreColor(), 0x00800000);
    w->ClearAnswers();
    EXPECT_EQ(blank->foreColor(), kWhite);
}

// The worksheet copy prints no blank number; the answer key prints them in the answer
// colour with the magic numbers under the squares.
TEST(MagicSquaresWindow, PrintedCopies)
{
    ScopedNumberLocale us(NumberLocale::english());
    MagicWindow w(kClass);
    Label* blank = w.label(numbers(4), 5);
    clickOn(w, blank);
    const auto [sheet, key] = printBoth(*w);
    auto printed = [](const std::vector<PrintOp>& ops, const QString& text, VbColor* color = nullptr) {
        for (const PrintOp& op : ops)
            if (op.kind == PrintOp::Kind::Text && op.text == text) {
                if (color)
                    *color = op.color;
                return true;
            }
        return false;
    };
    const QString centre = blank->caption();
    int sheetCount = 0, keyCount = 0;
    for (const PrintOp& op : sheet)
        sheetCount += op.kind == PrintOp::Kind::Text && op.text == centre;
    for (const PrintOp& op : key)
        keyCount += op.kind == PrintOp::Kind::Text && op.text == centre;
    EXPECT_EQ(keyCount, sheetCount + 1);
    EXPECT_TRUE(printed(key, QStringLiteral("Magic Number: 21")));
    EXPECT_FALSE(printed(sheet, QStringLiteral("Magic Number: 21")));
    EXPECT_TRUE(printed(sheet, QStringLiteral("Magic Number:")));
    EXPECT_EQ(blank->foreColor(), kWhite);
}

// The grids in their quadrants with the square numbers and labels beside and below them,
// the four standing together in the middle of the question area; a smaller size hides what
// the larger one used; numbers stay centred in their cells.
TEST(MagicSquaresWindow, GridsAndTheirPlaces)
{
    for (int paper : {Letter, A4, Legal}) {
        MagicWindow w(kClass, 9, paper);
        for (int n : {4, 3}) {
            SCOPED_TRACE(testing::Message() << paper << " " << n);
            w.option(QStringLiteral("optSquareSize"), n - 3)->click();
            const auto& page = w->WS().Page();
            const double width = page.sngWrkSpcWidth / 2 - 18, height = page.sngWrkSpcHeight / 2 - 27;
            // The quadrants' rule puts the upper grids 6 below the area's top and leaves below
            // the lower magic labels what it leaves; the four are lowered by half of the difference.
            const double below = page.sngWrkSpcTop + page.sngWrkSpcHeight -
                                 (page.sngWrkSpcCenterH + 6 + height + 1.5 + w.label(QStringLiteral("lblMagicNumber"), 3)->height());
            const double drop = (below - 6) / 2;
            for (int s = 1; s <= 4; ++s) {
                const double left = s % 2 ? page.sngWrkSpcLeft + 9 : page.sngWrkSpcCenterW + 18;
                const double top = (s <= 2 ? page.sngWrkSpcTop + 6 : page.sngWrkSpcCenterH + 6) + drop;
                const Line* v1 = w.line(QStringLiteral("linVQuad%1").arg(s), 1);
                EXPECT_NEAR(v1->x1(), left, 1e-9);
                EXPECT_NEAR(v1->y1(), top, 1e-9);
                EXPECT_NEAR(v1->y2(), top + height, 1e-6);
                EXPECT_NEAR(w.line(QStringLiteral("linVQuad%1").arg(s), n + 1)->x1(), left + width, 1e-6);
                for (int i = 1; i <= 5; ++i)
                    EXPECT_EQ(w.line(QStringLiteral("linHQuad%1").arg(s), i)->visible(), i <= n + 1);
                const Label* number = w.label(QStringLiteral("lblFifthNum"), s);
                EXPECT_EQ(number->caption(), QString::number(s));
                EXPECT_NEAR(number->left() + number->width(), left - 3, 1e-6);
                EXPECT_NEAR(number->top(), top, 1e-9);
                const Label* magicLabel = w.label(QStringLiteral("lblMagicNumber"), s);
                EXPECT_NEAR(magicLabel->left(), left, 1e-9);
                EXPECT_NEAR(magicLabel->top(), top + height + 1.5, 1e-6);
                EXPECT_LE(magicLabel->top() + magicLabel->height(), (s <= 2 ? page.sngWrkSpcCenterH + drop : page.sngWrkSpcTop + page.sngWrkSpcHeight) + 1e-6);
                for (int k = 1; k <= 16; ++k) {
                    const Label* l = w.label(numbers(s), k);
                    EXPECT_EQ(l->visible(), k <= n * n) << k;
                    if (k > n * n)
                        continue;
                    const int r = (k - 1) / n, c = (k - 1) % n;
                    EXPECT_NEAR(l->left() + l->width() / 2, left + (c + 0.5) * width / n, 1e-6);
                    EXPECT_NEAR(l->top() + l->height() / 2, top + (r + 0.5) * height / n, 1e-6);
                }
            }
        }
        w->WS().Font().sngSize = 12.75;
        ApplyFontSettings(*w);
        w->FinalLayout();
        const Element* box = w.get<Shape>(QStringLiteral("Shape2"), 5);
        const Label* l = w.label(numbers(2), 5);
        EXPECT_NEAR(l->left() + l->width() / 2, box->left() + box->width() / 2, 1e-6);
    }
}

// A saved sheet opens with its numbers, blanks and options, answers hidden; its magic
// numbers come from its captions; captions that are no numbers leave the labels bare.
TEST(MagicSquaresWindow, SavedSheetComesBack)
{
    ScopedNumberLocale us(NumberLocale::english());
    MagicWindow w(kClass, 31);
    w.option(QStringLiteral("optSquareSize"), 1)->click();
    w.box(QStringLiteral("txtStartNum"), 2)->setText(QStringLiteral("-3"));
    w->Generate();
    w->HideRandomNumbers();
    w->Answers();
    const WorksheetFileRecord record = w.saved();
    auto opened = w.open(record);
    for (int s = 1; s <= 4; ++s)
        for (int k = 1; k <= 16; ++k) {
            const auto* a = w.label(numbers(s), k);
            const auto* b = opened->host().get<Label>(numbers(s), k);
            EXPECT_EQ(b->caption(), a->caption());
            EXPECT_EQ(b->tag(), a->tag());
            EXPECT_EQ(b->foreColor(), a->tag() == QLatin1String("2") ? kWhite : a->foreColor());
            EXPECT_DOUBLE_EQ(b->left(), a->left());
            EXPECT_DOUBLE_EQ(b->top(), a->top());
        }
    EXPECT_EQ(opened->SquareSize(), 4);
    EXPECT_EQ(opened->host().get<TextBox>(QStringLiteral("txtStartNum"), 2)->text(), "-3");
    EXPECT_EQ(opened->host().get<Label>(QStringLiteral("lblMagicNumber"), 1)->caption(), "Magic Number:");
    opened->Answers();
    EXPECT_EQ(opened->host().get<Label>(QStringLiteral("lblMagicNumber"), 3)->caption(), "Magic Number: 22");

    WorksheetFileRecord damaged = record;
    for (ElementRecord& e : *damaged.elements)
        if (e.name == QLatin1String("lblFirstNum") && e.index == 2)
            e.caption = QStringLiteral("x");
    auto bad = w.open(damaged);
    bad->Answers();
    EXPECT_EQ(bad->host().get<Label>(QStringLiteral("lblMagicNumber"), 1)->caption(), "Magic Number:");
    EXPECT_EQ(bad->host().get<Label>(QStringLiteral("lblMagicNumber"), 2)->caption(), "Magic Number: 58");
    EXPECT_TRUE(bad->failedSteps().isEmpty()) << bad->failedSteps().join(',').toStdString();
}

}  // namespace test_magicsquares
