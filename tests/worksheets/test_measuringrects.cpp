// Measuring Rectangles: every rectangle as large as its measurements say, on the page and
// printed (measured in the PDF); the side, perimeter and area texts of every increment;
// the page kept apart; the window's paths.
#include <gtest/gtest.h>

#include <QProcess>
#include <QTemporaryDir>
#include <cmath>
#include <numeric>
#include <set>

#include "../print/pdf_segments.h"
#include "exact_numbers.h"
#include "layout_check.h"
#include "measure_fixture.h"
#include "page_output.h"
#include "print/PrintRoutines.h"
#include "worksheets/measurement/Increments.h"
#include "worksheets/measurement/frmMeasuringShapes.h"

namespace test_measuringrects {

using namespace tv;
using namespace tv::test;

namespace {

using RectWindow = MeasureWindow<frmMeasuringShapes>;
constexpr const char* kClass = "frmMeasuringShapes";
using M = frmMeasuringShapes;

// Per increment: steps to the inch (0 metric), the true step in points, the fewest steps
// up and across.
struct Step {
    int perInch;
    double points;
    int minHeight, minWidth;
};
const Step kSteps[8] = {{0, 72 / 2.54, 1, 3}, {0, 7.2 / 2.54, 10, 30}, {0, 7.2 / 2.54, 10, 30}, {1, 72, 1, 1},
                        {2, 36, 1, 3},        {4, 18, 2, 6},           {8, 9, 4, 12},          {16, 4.5, 8, 24}};

// The steps a side text names, read by the test ("4.7", "12", "3\"", " 1/2\"", "2 3/4\"").
int sideSteps(int item, QString t)
{
    if (item == NearestTenthCm) {
        const std::optional<Exact> x = readExact(t);
        return x ? static_cast<int>(times(*x, 10).m / pow10(x->scale)) : -1;
    }
    if (item < NearestHalf)
        return t.toInt();
    if (!t.endsWith(u'"'))
        return -1;
    t.chop(1);
    const int per = kSteps[item].perInch;
    int steps = 0;
    for (const QString& part : t.split(u' ', Qt::SkipEmptyParts))
        steps += part.contains(u'/') ? part.section(u'/', 0, 0).toInt() * (per / part.section(u'/', 1, 1).toInt())
                                     : part.toInt() * per;
    return steps;
}

// The answer the test expects for a rectangle of v by u steps.
QString expectedAnswer(int item, int v, int u, bool perimeter, bool area)
{
    const int per = kSteps[item].perInch;
    auto inches = [per](long long num, long long den) {  // num/den inches, whole part and rest
        const long long g = std::gcd(num, den);
        num /= g, den /= g;
        QString t = num / den ? QString::number(num / den) : QString();
        if (num % den)
            t += QStringLiteral(" %1/%2").arg(num % den).arg(den);
        return t;
    };
    QString p, a;
    if (item == NearestTenthCm) {
        p = plainText(Exact{2 * v + 2 * u, 1});
        a = plainText(Exact{static_cast<i128>(v) * u, 2});
    } else if (item < NearestHalf) {
        p = QString::number(2 * v + 2 * u);
        a = QString::number(v * u);
    } else {
        p = inches(2 * v + 2 * u, per);
        a = inches(static_cast<long long>(v) * u, static_cast<long long>(per) * per);
    }
    return (perimeter ? "P=" + p : QString()) + (area ? " A=" + a : QString());
}

const QStringList kArrays{"lblNumber", "shpRectangle", "lblWidth", "lblHeight", "lblAnswer"};

}  // namespace

TEST(MeasuringRectanglesTexts, SidesPerimetersAndAreas)
{
    EXPECT_EQ(M::SideText(NearestQuarter, 11), "2 3/4\"");
    EXPECT_EQ(M::SideText(NearestQuarter, 2), " 1/2\"");
    EXPECT_EQ(M::SideText(NearestQuarter, 12), "3\"");
    EXPECT_EQ(M::SideText(NearestHalf, 6), "3\"");
    EXPECT_EQ(M::SideText(NearestHalf, 1), " 1/2\"");
    EXPECT_EQ(M::SideText(NearestInch, 3), "3");
    EXPECT_EQ(M::SideText(NearestTenthCm, 47), "4.7");
    EXPECT_EQ(M::SideText(NearestTenthCm, 40), "4");
    EXPECT_EQ(M::SideText(NearestSixteenth, 3), " 3/16\"");
    EXPECT_EQ(M::AnswerFor(NearestQuarter, 6, 10, true, true), "P=8 A=3 3/4");  // 1 1/2" by 2 1/2"
    EXPECT_EQ(M::AreaText(NearestQuarter, 2, 6), " 3/4");
    EXPECT_EQ(M::AnswerFor(NearestTenthCm, 13, 47, true, true), "P=12 A=6.11");
    EXPECT_EQ(M::AnswerFor(NearestCm, 3, 5, false, true), " A=15");
    EXPECT_EQ(M::AnswerFor(NearestCm, 3, 5, true, true), "P=16 A=15");
    EXPECT_EQ(M::AnswerFor(NearestCm, 3, 5, false, false), "");
    EXPECT_EQ(M::AnswerFor(NearestSixteenth, 40, 100, true, true), "P=17 1/2 A=15 5/8");
    // Areas beyond what a 16-bit numerator holds stay right.
    EXPECT_EQ(M::AreaText(NearestSixteenth, 200, 300), "234 3/8");
    // Every item the same as the test reads it.
    for (int item = 0; item < 8; ++item)
        for (int v : {1, 2, 7, 16, 33})
            for (int u : {3, 8, 24, 47})
                EXPECT_EQ(M::AnswerFor(item, v, u, true, true), expectedAnswer(item, v, u, true, true)) << item;
}

namespace {
class MeasuringRectanglesSweep : public ::testing::TestWithParam<int> {};
}  // namespace

// Seeded pages of twelve rectangles for every increment: each rectangle is its
// measurements' steps in size, at least the fewest steps, its texts and answer are the
// test's own, and the page keeps its questions apart and inside the question area.
TEST_P(MeasuringRectanglesSweep, EveryRectangleIsItsMeasurements)
{
    const int item = GetParam();
    RectWindow w(kClass, item % 2 ? A4 : Letter);
    SeededRandom seed(6100 + item);
    App().IsLoading = true;
    w->txtQuestions()->setText(item < 4 ? "12" : "6");
    w.get<ComboBox>("cboNearest", 0)->setListIndex(item);
    w.check("chkActivity", 0)->setValue(vbChecked);
    w.check("chkActivity", 1)->setValue(item % 3 == 0 ? vbUnchecked : vbChecked);
    App().IsLoading = false;
    const double d = Increments()[item].units;
    const int pages = sweepPages() / 5;  // each page is checked for fit as well
    for (int page = 0; page < pages; ++page) {
        w->Generate();
        w->Answers();
        for (int i = 1; i <= w.n(); ++i) {
            SCOPED_TRACE(QStringLiteral("page %1 rectangle %2: %3 by %4, %5")
                             .arg(page).arg(i)
                             .arg(w.caption("lblHeight", i), w.caption("lblWidth", i), w.caption("lblAnswer", i))
                             .toStdString());
            const int v = sideSteps(item, w.caption("lblHeight", i));
            const int u = sideSteps(item, w.caption("lblWidth", i));
            ASSERT_GE(v, kSteps[item].minHeight);
            ASSERT_GE(u, kSteps[item].minWidth);
            const Shape* r = w.get<Shape>("shpRectangle", i);
            ASSERT_NEAR(r->height(), v * d, 1e-9);
            ASSERT_NEAR(r->width(), u * d, 1e-9);
            EXPECT_EQ(GetTagValue(r, "Print"), "Rectangle");
            EXPECT_EQ(w.caption("lblHeight", i), M::SideText(item, v));
            EXPECT_EQ(w.caption("lblAnswer", i), expectedAnswer(item, v, u, true, item % 3 != 0));
            // The answer stands inside its rectangle.
            const Label* a = w.label("lblAnswer", i);
            EXPECT_GE(a->left(), r->left());
            EXPECT_LE(a->left() + a->width(), r->left() + r->width());
        }
        ASSERT_TRUE(QuestionsApartAndInside(*w.form, kArrays));
    }
    savePage(w, QStringLiteral("measuringrects_%1").arg(item));
    EXPECT_TRUE(w->failedSteps().isEmpty()) << w->failedSteps().join(",").toStdString();
}

INSTANTIATE_TEST_SUITE_P(Increments, MeasuringRectanglesSweep, ::testing::Range(0, 8));

namespace {
class MeasuringRectanglesSizes : public ::testing::TestWithParam<int> {};
}  // namespace

// Every paper, 1 to 9 per row and 1 to 12 questions: each rectangle is at least the
// increment's fewest steps each way and at most what its room holds.
TEST_P(MeasuringRectanglesSizes, EveryRectangleWithinTheIncrementsSizes)
{
    const int item = GetParam();
    const double d = Increments()[item].units;
    for (int paper : {int(Letter), int(A4), int(Legal)}) {
        RectWindow w(kClass, paper);
        w.get<ComboBox>("cboNearest", 0)->choose(item);
        for (int perRow = 1; perRow <= 9; ++perRow) {
            for (int count = 1; count <= 12; ++count) {
                {
                    const LoadingGuard loading;
                    w->txtQuestions()->setText(QString::number(count));
                    w.check("chkQuestionsPerRow", 0)->setValue(vbChecked);
                    w.get<TextBox>("txtQuestionsPerRow", 0)->setText(QString::number(perRow));
                }
                w->Generate();
                for (int i = 1; i <= count; ++i) {
                    SCOPED_TRACE(testing::Message() << "paper " << paper << ", " << count << " at " << perRow
                                                    << " per row, rectangle " << i);
                    const Shape* room = w.get<Shape>("Shape2", i);
                    const Shape* r = w.get<Shape>("shpRectangle", i);
                    const long v = std::lround(r->height() / d), u = std::lround(r->width() / d);
                    ASSERT_EQ(sideSteps(item, w.caption("lblHeight", i)), v);
                    ASSERT_EQ(sideSteps(item, w.caption("lblWidth", i)), u);
                    EXPECT_GE(v, kSteps[item].minHeight);
                    EXPECT_GE(u, kSteps[item].minWidth);
                    EXPECT_LE(v * d, room->height() + 1e-9);
                    EXPECT_LE(u * d, room->width() + 1e-9);
                }
            }
        }
        EXPECT_TRUE(w->failedSteps().isEmpty()) << w->failedSteps().join(",").toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Increments, MeasuringRectanglesSizes, ::testing::Range(0, 8));

// Twelve rectangles at the usual three per row: their widths range from the increment's
// fewest steps up to what the room of a cell of three holds, the page taking fewer per row
// where such a cell cannot hold that width with the number and the sides. Whole inches on A4
// are the exception: three per row hold one inch across and rows of two per row are lower
// than an inch, so every rectangle is an inch wide.
TEST(MeasuringRectanglesWidths, TwelveRangeOverWhatACellOfThreeHolds)
{
    for (int paper : {int(Letter), int(A4), int(Legal)}) {
        for (int item = 0; item < 8; ++item) {
            SCOPED_TRACE(testing::Message() << "paper " << paper << ", item " << item);
            RectWindow w(kClass, paper);
            SeededRandom seed(6500 + item);
            w.get<ComboBox>("cboNearest", 0)->choose(item);
            w->txtQuestions()->setText(QStringLiteral("12"));
            const auto& page = w->WS().Page();
            const double d = Increments()[item].units;
            const int roomOfThree = static_cast<int>(std::floor((page.sngWrkSpcWidth / 3 - 12) / d));
            std::set<long> widths;
            for (int draw = 0; draw < 10; ++draw) {
                w->Generate();
                for (int i = 1; i <= 12; ++i)
                    widths.insert(std::lround(w.get<Shape>("shpRectangle", i)->width() / d));
            }
            EXPECT_GE(*widths.begin(), kSteps[item].minWidth);
            if (item == NearestInch && paper == A4) {
                EXPECT_EQ(widths, std::set<long>{1});
                continue;
            }
            EXPECT_GT(widths.size(), 1u);
            EXPECT_GE(*widths.rbegin(), roomOfThree);
        }
    }
}

// Printed to PDF, every rectangle's sides measure its stated size in points (72 to the
// inch) within a tenth of a point.
TEST(MeasuringRectanglesPrint, PrintedRectanglesMeasureTheirStatedSizes)
{
    QTemporaryDir dir;
    for (int item = 0; item < 8; ++item) {
        SCOPED_TRACE(item);
        RectWindow w(kClass, item % 2 ? A4 : Letter);
        App().IsLoading = true;
        w.get<ComboBox>("cboNearest", 0)->setListIndex(item);
        App().IsLoading = false;
        w->Generate();
        const QString pdf = dir.filePath(QStringLiteral("rects%1.pdf").arg(item));
        QtPrintDevice device(QStringList{pdf});
        ASSERT_TRUE(PrintData(*PrintSourceOf(*w.form), device, "1", "0", false).ok);
        const std::vector<QLineF> segments = pdfStrokedSegments(pdf);
        for (int i = 1; i <= w.n(); ++i) {
            const int v = sideSteps(item, w.caption("lblHeight", i));
            const int u = sideSteps(item, w.caption("lblWidth", i));
            const double across = u * kSteps[item].points, up = v * kSteps[item].points;
            // Two level sides as long as the width and two upright ones as long as the height.
            int level = 0, upright = 0;
            for (const QLineF& s : segments) {
                level += std::abs(s.dy()) < 0.01 && std::abs(s.length() - across) < 0.1;
                upright += std::abs(s.dx()) < 0.01 && std::abs(s.length() - up) < 0.1;
            }
            EXPECT_GE(level, 2) << "width " << across << " pt";
            EXPECT_GE(upright, 2) << "height " << up << " pt";
        }
        if (renderDirSet() && (item == NearestCm || item == NearestQuarter))
            QProcess::execute(QStringLiteral("pdftoppm"),
                              {QStringLiteral("-r"), QStringLiteral("60"), QStringLiteral("-png"), pdf,
                               QString::fromLocal8Bit(qgetenv("TV_RENDER_DIR")) + QStringLiteral("/rects_print_%1").arg(item)});
    }
}

// ---- The window ------------------------------------------------------------------------

TEST(MeasuringRectanglesWindow, NewSheetAnswersAndCells)
{
    RectWindow w(kClass);
    ASSERT_EQ(w.n(), 6);
    EXPECT_EQ(w->WS().Page().intQuestionsPerRow, 2);
    EXPECT_EQ(w->WS().Page().intRowsPerPage, 3);
    EXPECT_EQ(w.get<ComboBox>("cboNearest", 0)->listIndex(), NearestCm);
    EXPECT_EQ(w.check("chkActivity", 0)->value(), vbUnchecked);
    EXPECT_EQ(w.check("chkActivity", 1)->toolTipText(), "Find area.");
    EXPECT_FALSE(w->optNumbering(0));
    for (int i = 1; i <= 6; ++i) {
        EXPECT_EQ(w.caption("lblAnswer", i), "");  // only the measurements
        EXPECT_FALSE(w.shown("lblWidth", i) || w.shown("lblHeight", i) || w.shown("lblAnswer", i));
        EXPECT_EQ(w.caption("lblNumber", i), QString::number(i));
    }
    w->Answers();
    for (int i = 1; i <= 6; ++i)
        EXPECT_TRUE(w.shown("lblWidth", i) && w.shown("lblHeight", i) && w.shown("lblAnswer", i));
    // Only the perimeter and area text is in the answer colour.
    EXPECT_EQ(GetTagValue(w.label("lblAnswer", 3), "AnswerColor"), "True");
    EXPECT_EQ(GetTagValue(w.label("lblWidth", 3), "AnswerColor"), "");
    // A page-setup change draws new rectangles and keeps the answers shown.
    w->ReloadWorksheet();
    EXPECT_TRUE(w.shown("lblHeight", 6));
    // Per row by count: 1 for two, 2 up to six, 3 up to twelve.
    for (auto [count, perRow] : {std::pair{2, 1}, {5, 2}, {7, 3}, {12, 3}}) {
        w->txtQuestions()->setText(QString::number(count));
        w->Generate();
        EXPECT_EQ(w->WS().Page().intQuestionsPerRow, perRow) << count;
    }
    // Whole inches, twelve on Letter: heights can only be 1, so they repeat.
    w.get<ComboBox>("cboNearest", 0)->choose(NearestInch);
    for (int i = 1; i <= 12; ++i)
        EXPECT_EQ(w.caption("lblHeight", i), "1");
}

// Whatever number per row the teacher asks for, on every paper and increment, each question
// keeps to its cell and the first column's number rings stand inside the page's left margin
// (half a ring's printed stroke within it): a rectangle that takes the most of its room runs
// into the room's right margin, not into its number's room; rows too low for the smallest
// rectangle (twelve at one per row) give way to more per row.
TEST(MeasuringRectanglesWindow, NumbersKeepInsideTheMarginAtEveryNumberPerRow)
{
    for (int paper : {int(Letter), int(A4), int(Legal)}) {
        for (int item : {int(NearestCm), int(NearestInch), int(NearestSixteenth)}) {
            for (int perRow = 1; perRow <= 9; ++perRow) {
                SCOPED_TRACE(testing::Message() << "paper " << paper << ", item " << item << ", " << perRow << " per row");
                RectWindow w(kClass, paper);
                w.get<ComboBox>("cboNearest", 0)->choose(item);
                {
                    const LoadingGuard loading;
                    w->txtQuestions()->setText(QStringLiteral("12"));
                    w.check("chkQuestionsPerRow", 0)->setValue(vbChecked);
                    w.get<TextBox>("txtQuestionsPerRow", 0)->setText(QString::number(perRow));
                }
                w->Generate();
                const auto& page = w->WS().Page();
                for (int i = 1; i <= 12; ++i) {
                    const Label* number = w.label("lblNumber", i);
                    EXPECT_GE(number->left() + number->width() / 2 - 3, page.sngLMargin + 0.25) << "question " << i;
                    const Shape* cell = w.get<Shape>("Shape1", i);
                    const Shape* rect = w.get<Shape>("shpRectangle", i);
                    EXPECT_LE(rect->left() + rect->width(), cell->left() + cell->width()) << "question " << i;
                    EXPECT_LE(rect->top() + rect->height(), cell->top() + cell->height()) << "question " << i;
                    EXPECT_GE(rect->top(), cell->top()) << "question " << i;
                }
            }
        }
    }
}

TEST(MeasuringRectanglesWindow, FileKeepsRectangles)
{
    RectWindow w(kClass);
    w.get<ComboBox>("cboNearest", 0)->choose(NearestEighth);
    w.check("chkActivity", 1)->click();
    const std::unique_ptr<frmMeasuringShapes> opened = w.saveAndOpen();
    EXPECT_TRUE(opened->failedSteps().isEmpty()) << opened->failedSteps().join(",").toStdString();
    EXPECT_EQ(opened->NearestItem(), NearestEighth);
    for (int i = 1; i <= 6; ++i) {
        EXPECT_EQ(opened->lblAnswer(i)->caption(), w.caption("lblAnswer", i));
        EXPECT_EQ(opened->lblWidth(i)->caption(), w.caption("lblWidth", i));
        EXPECT_DOUBLE_EQ(opened->shpRectangle(i)->width(), w.get<Shape>("shpRectangle", i)->width());
        EXPECT_EQ(GetTagValue(opened->shpRectangle(i), "Print"), "Rectangle");
        EXPECT_FALSE(opened->lblAnswer(i)->visible());
    }
}

}  // namespace test_measuringrects
