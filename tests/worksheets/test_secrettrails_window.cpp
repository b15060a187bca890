// The Secret Trails window: its option handlers and boxes, the grids and their places on
// the page, showing and hiding the paths, and the paths staying on their cells when the
// page is laid out again without new numbers (page set-up, font, worksheet file).
#include <gtest/gtest.h>

#include <cmath>

#include "app/Appliers.h"
#include "app/PageSetup.h"
#include "app/Utilities.h"
#include "lib/runtime/NumberLocale.h"
#include "platform/controls/OptionControl.h"
#include "platform/page/Fonts.h"
#include "platform/page/Pictures.h"
#include "puzzle_fixture.h"
#include "worksheets/puzzles/PuzzleForm.h"
#include "worksheets/puzzles/frmSecretTrail.h"

namespace test_secrettrails_window {

using namespace tv;
using namespace tv::test;

namespace {

using TrailWindow = PuzzleWindow<frmSecretTrail>;
constexpr const char* kClass = "frmSecretTrail";

QString cells(int t)
{
    static const char* names[] = {"lblFirstNum", "lblSecondNum", "lblThirdNum", "lblFourthNum"};
    return QString::fromLatin1(names[t - 1]);
}
QString segs(int t) { return QStringLiteral("BuildLine%1").arg(t); }

// Every cell caption of the four trails, with the end boxes.
QStringList numbers(const TrailWindow& w)
{
    QStringList all;
    for (int t = 1; t <= 4; ++t) {
        for (int c = 1; c <= 16; ++c)
            all << w.label(cells(t), c)->caption();
        all << w.label(QStringLiteral("lblSixthNum"), t)->caption();
    }
    return all;
}

// The number of segments of trail t marked on the path.
int marked(const TrailWindow& w, int t)
{
    int k = 0;
    while (k < 16 && PlainTagValue(w.line(segs(t), k + 1)->tag()) == QLatin1String("2"))
        ++k;
    return k;
}

QPointF centre(const Element* e) { return {e->left() + e->width() / 2, e->top() + e->height() / 2}; }

// Every end of every marked segment lies on the centre of one of its trail's cell labels
// or of its end box, as they now stand.
::testing::AssertionResult segmentsOnCells(const TrailWindow& w)
{
    const int n = w->GridSize();
    for (int t = 1; t <= 4; ++t) {
        std::vector<QPointF> centres;
        for (int c = 1; c <= n * n; ++c)
            centres.push_back(centre(w.label(cells(t), c)));
        centres.push_back(centre(w.label(QStringLiteral("lblSixthNum"), t)));
        auto onCentre = [&](double x, double y) {
            for (const QPointF& p : centres)
                if (std::abs(p.x() - x) < 1e-6 && std::abs(p.y() - y) < 1e-6)
                    return true;
            return false;
        };
        const int k = marked(w, t);
        if (k < 3)
            return ::testing::AssertionFailure() << "trail " << t << " marks " << k << " segments";
        for (int j = 1; j <= k; ++j) {
            const Line* s = w.line(segs(t), j);
            if (!onCentre(s->x1(), s->y1()) || !onCentre(s->x2(), s->y2()))
                return ::testing::AssertionFailure()
                       << "trail " << t << " segment " << j << " (" << s->x1() << "," << s->y1() << " to " << s->x2()
                       << "," << s->y2() << ") is off its cells";
        }
    }
    return ::testing::AssertionSuccess();
}

// Segment j of each trail: the cells its ends lie on, by index of the label centre.
std::vector<std::pair<int, int>> segmentCells(const TrailWindow& w)
{
    const int n = w->GridSize();
    std::vector<std::pair<int, int>> out;
    for (int t = 1; t <= 4; ++t) {
        auto cellAt = [&](double x, double y) {
            for (int c = 1; c <= n * n; ++c)
                if (std::abs(centre(w.label(cells(t), c)).x() - x) < 1e-6 &&
                    std::abs(centre(w.label(cells(t), c)).y() - y) < 1e-6)
                    return c;
            return n * n + 1;
        };
        for (int j = 1; j <= marked(w, t); ++j) {
            const Line* s = w.line(segs(t), j);
            out.emplace_back(cellAt(s->x1(), s->y1()), cellAt(s->x2(), s->y2()));
        }
    }
    return out;
}

}  // namespace

TEST(SecretTrailsWindow, OptionsAndTheirDefaults)
{
    TrailWindow w(kClass);
    for (int t = 1; t <= 4; ++t) {
        EXPECT_EQ(w.get<Frame>(QStringLiteral("Frame1"), t - 1)->caption(), QStringLiteral("Trail %1").arg(t));
        const QString op = QStringLiteral("optOpTrail%1").arg(t);
        EXPECT_TRUE(w.option(op, 0)->value());
        EXPECT_FALSE(w.option(op, 1)->value());
        EXPECT_EQ(w.option(op, 0)->toolTipText(), "Addition");
        EXPECT_EQ(w.option(op, 1)->toolTipText(), "Subtraction");
        EXPECT_EQ(BoundPictureName(*w.get<PanelImage>(QStringLiteral("imgSignAddition"), t - 1)), pictures::SignAddition);
        EXPECT_EQ(BoundPictureName(*w.get<PanelImage>(QStringLiteral("imgSignSubtraction"), t - 1)),
                  pictures::SignSubtraction);
        EXPECT_EQ(w.get<PanelImage>(QStringLiteral("imgSignSubtraction"), t - 1)->toolTipText(), "Subtraction");
        const QString range = QStringLiteral("txtRangeTrail%1").arg(t);
        EXPECT_EQ(w.box(range, 0)->text(), "1");
        EXPECT_EQ(w.box(range, 1)->text(), "10");
        EXPECT_EQ(w.box(range, 0)->toolTipText(), "Low number range.");
        EXPECT_EQ(w.box(range, 1)->toolTipText(), "High number range.");
        EXPECT_EQ(w.box(range, 0)->maxLength(), 3);
        for (int k = 0; k < 3; ++k) {
            const CheckBox* chk = w.check(QStringLiteral("chkDecimals%1").arg(t), k);
            EXPECT_EQ(chk->caption(), QString::number(k));
            EXPECT_EQ(chk->value(), k == 0 ? vbChecked : vbUnchecked);
            EXPECT_EQ(chk->toolTipText(), "Number of decimal places.");
        }
        EXPECT_EQ(w.label(QStringLiteral("lblFifthNum"), t)->caption(), ">>>");
    }
    EXPECT_EQ(w.get<Frame>(QStringLiteral("Frame2"))->caption(), "Size");
    EXPECT_EQ(w.option(QStringLiteral("optSquareSize"), 0)->caption(), "3 x 3");
    EXPECT_EQ(w.option(QStringLiteral("optSquareSize"), 1)->caption(), "4 x 4");
    EXPECT_TRUE(w.option(QStringLiteral("optSquareSize"), 0)->value());
    EXPECT_EQ(w.option(QStringLiteral("optSquareSize"), 1)->toolTipText(), "Selects the size of the secret trails.");
    EXPECT_TRUE(w->failedSteps().isEmpty()) << w->failedSteps().join(',').toStdString();
}

// Every option click draws four new trails; the last checked decimals box stays checked;
// nothing happens while the window loads.
TEST(SecretTrailsWindow, OptionClicksRegenerate)
{
    TrailWindow w(kClass);
    QStringList before = numbers(w);
    w.option(QStringLiteral("optOpTrail2"), 1)->click();
    EXPECT_NE(numbers(w).mid(0, 17), before.mid(0, 17)) << "trail 1 is drawn again too";
    EXPECT_TRUE(w.label(QStringLiteral("lblNumber"), 2)->caption().endsWith(App().MinusSign));

    before = numbers(w);
    CheckBox* only = w.check(QStringLiteral("chkDecimals3"), 0);
    only->click();
    EXPECT_EQ(only->value(), vbChecked);
    EXPECT_NE(numbers(w), before);

    before = numbers(w);
    w.check(QStringLiteral("chkDecimals3"), 2)->click();
    EXPECT_NE(numbers(w), before);

    before = numbers(w);
    App().IsLoading = true;
    w.option(QStringLiteral("optSquareSize"), 1)->click();
    w.check(QStringLiteral("chkDecimals1"), 1)->click();
    App().IsLoading = false;
    EXPECT_EQ(numbers(w), before);

    // Switching the size draws a grid of the other size.
    for (int size : {3, 4, 3}) {
        w.option(QStringLiteral("optSquareSize"), size - 3)->click();
        ASSERT_EQ(w->GridSize(), size);
        for (int t = 1; t <= 4; ++t) {
            for (int c = 1; c <= 16; ++c)
                EXPECT_EQ(w.label(cells(t), c)->visible(), c <= size * size);
            for (int i = 1; i <= 5; ++i) {
                EXPECT_EQ(w.line(QStringLiteral("linVQuad%1").arg(t), i)->visible(), i <= size + 1);
                EXPECT_EQ(w.line(QStringLiteral("linHQuad%1").arg(t), i)->visible(), i <= size + 1);
            }
        }
        EXPECT_TRUE(segmentsOnCells(w));
    }
}

// The range boxes take digits and Backspace, three at most; a blank box reads "1" at the
// next generation, one holding no number "10" (low) or "50" (high); equal bounds give
// one number; an edited range waits for the next generation.
TEST(SecretTrailsWindow, RangeBoxes)
{
    TrailWindow w(kClass);
    int beeps = 0;
    auto oldBeep = setBeepSink([&] { ++beeps; });
    TextBox* low = w.box(QStringLiteral("txtRangeTrail1"), 0);
    low->setText(QString());
    low->typeText(QStringLiteral("a-. 7"));
    EXPECT_EQ(low->text(), "7");
    EXPECT_EQ(beeps, 4);
    low->typeText(QStringLiteral("123"));
    EXPECT_EQ(low->text(), "712");
    setBeepSink(oldBeep);

    const QStringList before = numbers(w);
    w.box(QStringLiteral("txtRangeTrail2"), 0)->setText(QStringLiteral("5"));
    w.box(QStringLiteral("txtRangeTrail2"), 1)->setText(QStringLiteral("5"));
    EXPECT_EQ(numbers(w), before) << "an edited range waits for the next generation";
    w.box(QStringLiteral("txtRangeTrail3"), 0)->setText(QString());
    w.box(QStringLiteral("txtRangeTrail3"), 1)->setText(QStringLiteral(" "));
    w.box(QStringLiteral("txtRangeTrail4"), 0)->setText(QStringLiteral("x"));
    w.box(QStringLiteral("txtRangeTrail4"), 1)->setText(QStringLiteral("y"));
    w->Generate();
    EXPECT_EQ(w.box(QStringLiteral("txtRangeTrail3"), 0)->text(), "1");
    EXPECT_EQ(w.box(QStringLiteral("txtRangeTrail3"), 1)->text(), "1");
    EXPECT_EQ(w.box(QStringLiteral("txtRangeTrail4"), 0)->text(), "10");
    EXPECT_EQ(w.box(QStringLiteral("txtRangeTrail4"), 1)->text(), "50");
    const int start = 1;  // trail 2's start cell keeps its number on an addition trail
    for (int c = 1; c <= 9; ++c) {
        EXPECT_EQ(w.label(cells(2), c)->caption(), "5") << c;
        EXPECT_EQ(w.label(cells(3), c)->caption(), "1") << c;
        const double v = w.label(cells(4), c)->caption().toDouble();
        EXPECT_TRUE(v >= 10 && v <= 50) << v;
    }
    EXPECT_EQ(w.label(cells(2), start)->caption(), "5");
    EXPECT_EQ(w.label(QStringLiteral("lblSixthNum"), 2)->caption(), QString::number(5 * marked(w, 2)));
}

// The grids in their quadrants, the end boxes one cell below the last column, the markers
// centred on the start rows and the captions under the grids, on each paper and size; the
// trails together in the middle of the question area.
TEST(SecretTrailsWindow, GridsEndBoxesMarkersAndCaptions)
{
    for (int paper : {Letter, A4, Legal}) {
        TrailWindow w(kClass, 5, paper);
        for (int n : {3, 4}) {
            SCOPED_TRACE(testing::Message() << "paper " << paper << " size " << n);
            w.option(QStringLiteral("optSquareSize"), n - 3)->click();
            const auto& page = w->WS().Page();
            const double width = page.sngWrkSpcWidth / 2 - 24, height = 0.35 * page.sngWrkSpcHeight;
            // The trails stand lowered together from the area's top and middle, as far as
            // leaves as much room below the lower trails' end boxes and captions as above
            // the upper grids.
            double lowest = 0;
            for (int t = 3; t <= 4; ++t) {
                const double gridBottom = page.sngWrkSpcCenterH + 6 + height;
                const Label* caption = w.label(QStringLiteral("lblNumber"), t);
                const Label* end = w.label(QStringLiteral("lblSixthNum"), t);
                lowest = std::max({lowest, gridBottom + height / n, gridBottom + 6 + caption->height(),
                                   gridBottom + height / n / 2 + 3 + end->height() / 2});
            }
            const double drop = (page.sngWrkSpcTop + page.sngWrkSpcHeight - lowest) / 2;
            EXPECT_GT(drop, 1);
            for (int t = 1; t <= 4; ++t) {
                const Line* v1 = w.line(QStringLiteral("linVQuad%1").arg(t), 1);
                const Line* vLast = w.line(QStringLiteral("linVQuad%1").arg(t), n + 1);
                const Line* vBox = w.line(QStringLiteral("linVQuad%1").arg(t), n);
                const Line* h1 = w.line(QStringLiteral("linHQuad%1").arg(t), 1);
                const Line* hLast = w.line(QStringLiteral("linHQuad%1").arg(t), n + 1);
                const double left = t % 2 ? page.sngWrkSpcLeft + 15 : page.sngWrkSpcRight - width;
                const double top = drop + (t <= 2 ? page.sngWrkSpcTop : page.sngWrkSpcCenterH + 6);
                EXPECT_NEAR(v1->x1(), left, 1e-9);
                EXPECT_NEAR(vLast->x1(), left + width, 1e-6);
                EXPECT_NEAR(h1->y1(), top, 1e-9);
                EXPECT_NEAR(hLast->y1(), top + height, 1e-6);
                // The end box: the last column's sides one cell longer, closed below.
                const double cell = height / n;
                const Line* base = w.line(QStringLiteral("ALine"), t);
                EXPECT_TRUE(base->visible());
                EXPECT_NEAR(vBox->y2(), top + height + cell, 1e-6);
                EXPECT_NEAR(vLast->y2(), top + height + cell, 1e-6);
                EXPECT_NEAR(base->y1(), top + height + cell, 1e-6);
                EXPECT_NEAR(base->x1(), vBox->x1(), 1e-9);
                EXPECT_NEAR(base->x2(), vLast->x1(), 1e-9);
                const Label* end = w.label(QStringLiteral("lblSixthNum"), t);
                EXPECT_NEAR(centre(end).x(), (vBox->x1() + vLast->x1()) / 2, 1e-6);
                EXPECT_NEAR(centre(end).y(), top + height + cell / 2 + 3, 1e-6);
                // The marker's right edge 1.5 left of the grid, at its start row; a left-hand
                // marker with less room than that starts at the question area's edge.
                const Label* marker = w.label(QStringLiteral("lblFifthNum"), t);
                EXPECT_TRUE(marker->visible());
                EXPECT_NEAR(marker->left(), std::max<double>(left - 1.5 - marker->width(), page.sngWrkSpcLeft), 1e-6);
                EXPECT_LT(marker->left() + marker->width(), left);
                const int row = (trails::StartCell(n, t) - 1) / n;
                EXPECT_NEAR(centre(marker).y(), top + (row + 0.5) * cell, 1e-6) << t;
                const Label* caption = w.label(QStringLiteral("lblNumber"), t);
                EXPECT_NEAR(caption->left(), left, 1e-9);
                EXPECT_NEAR(caption->top(), top + height + 6, 1e-6);
                // The end box stays above the bottom of the question area.
                EXPECT_LE(base->y1(), page.sngWrkSpcTop + page.sngWrkSpcHeight + 1e-6);
            }
            EXPECT_TRUE(segmentsOnCells(w));
        }
    }
}

// Every number stands inside its cell or end box, clear of the cell's sides, all of the page
// at one size no smaller than the least print size: a subtraction trail's start number is
// the sum of its path, with decimals wider than any number of the range ("3864.39" in a trail
// of 999 to 766).
TEST(SecretTrailsWindow, EveryNumberStandsInsideItsCell)
{
    for (int paper : {Letter, A4, Legal}) {
        SCOPED_TRACE(testing::Message() << "paper " << paper);
        TrailWindow w(kClass, 92374329397020u, paper);
        App().IsLoading = true;
        w.option(QStringLiteral("optSquareSize"), 1)->click();
        for (int t = 1; t <= 4; ++t) {
            w.option(QStringLiteral("optOpTrail%1").arg(t), 1)->click();
            for (int k = 0; k < 3; ++k)
                w.check(QStringLiteral("chkDecimals%1").arg(t), k)->setValue(k == 0 ? vbUnchecked : vbChecked);
            w.box(QStringLiteral("txtRangeTrail%1").arg(t), 0)->setText(QStringLiteral("999"));
            w.box(QStringLiteral("txtRangeTrail%1").arg(t), 1)->setText(QStringLiteral("766"));
        }
        App().IsLoading = false;
        w->Generate();
        const double size = w.label(cells(1), 1)->fontSize();
        EXPECT_GE(size, FittingFontSizes(w->WS().Font().sngSize).back() - 1e-9);
        for (int t = 1; t <= 4; ++t) {
            const auto v = [&](int i) { return w.line(QStringLiteral("linVQuad%1").arg(t), i)->x1(); };
            const auto h = [&](int i) { return w.line(QStringLiteral("linHQuad%1").arg(t), i)->y1(); };
            auto inside = [&](const Label* l, double left, double top, double right, double bottom) {
                EXPECT_EQ(l->fontSize(), size) << l->caption().toStdString();
                const QRectF ink = l->ink();
                EXPECT_GE(ink.left(), left + 1) << l->caption().toStdString();
                EXPECT_LE(ink.right(), right - 1) << l->caption().toStdString();
                EXPECT_GE(ink.top(), top) << l->caption().toStdString();
                EXPECT_LE(ink.bottom(), bottom) << l->caption().toStdString();
            };
            for (int c = 1; c <= 16; ++c) {
                const int row = (c - 1) / 4 + 1, col = (c - 1) % 4 + 1;
                inside(w.label(cells(t), c), v(col), h(row), v(col + 1), h(row + 1));
            }
            inside(w.label(QStringLiteral("lblSixthNum"), t), v(4), h(5), v(5), w.line(QStringLiteral("ALine"), t)->y1());
        }
    }
}

// Answers shows exactly the marked segments and changes no number; Clear Answers hides
// them; the line settings' tag item does not hide a path; the answer colour follows the
// preference.
TEST(SecretTrailsWindow, AnswersShowThePathsInTheAnswerColour)
{
    TrailWindow w(kClass);
    w.option(QStringLiteral("optSquareSize"), 1)->click();
    w->WS().Lines().intPrintWidth = 8;
    w->WS().Lines().lngColor = 0x00FF0000;
    ApplyLineSettings(*w);
    EXPECT_TRUE(w.line(segs(1), 1)->tag().startsWith(QStringLiteral("2|")));
    EXPECT_EQ(PlainTagValue(QStringLiteral("2|PRINTWIDTH=8")), QStringLiteral("2"));
    EXPECT_EQ(PlainTagValue(QStringLiteral("1")), QStringLiteral("1"));
    const QStringList before = numbers(w);
    w->Answers();
    EXPECT_TRUE(w->imgAnswerKey1()->visible() || w->imgAnswerKey2()->visible());
    for (int t = 1; t <= 4; ++t) {
        const int k = marked(w, t);
        for (int j = 1; j <= 16; ++j)
            EXPECT_EQ(w.line(segs(t), j)->visible(), j <= k) << t << " " << j;
    }
    EXPECT_EQ(numbers(w), before);
    w->ClearAnswers();
    EXPECT_FALSE(w->imgAnswerKey1()->visible() || w->imgAnswerKey2()->visible());
    for (int t = 1; t <= 4; ++t)
        for (int j = 1; j <= 16; ++j)
            EXPECT_FALSE(w.line(segs(t), j)->visible());

    struct Case {
        int preference;
        VbColor color;
    };
    w->WS().Font().lngColor = 0x00008000;
    for (const Case& c : {Case{1, 0}, Case{2, 0x00008000}, Case{0, 255}}) {
        App().OptionSettings.AnswerColor = c.preference;
        w->FinalLayout();
        for (int t = 1; t <= 4; ++t)
            EXPECT_EQ(w.line(segs(t), 1)->borderColor(), c.color);
    }
    // The next generation writes plain marks again.
    w->Generate();
    EXPECT_EQ(w.line(segs(1), 1)->tag(), "2");
    EXPECT_EQ(w.line(segs(1), 16)->tag(), "1");
}

// A page set-up change keeps the numbers and puts every path segment back on the centres
// of the same cells of the moved grids; so does a font change; a header change draws new
// trails.
TEST(SecretTrailsWindow, PathsStayOnTheirCellsWhenTheGridsMove)
{
    for (int n : {3, 4}) {
        SCOPED_TRACE(n);
        TrailWindow w(kClass, 11 + n);
        w.option(QStringLiteral("optSquareSize"), n - 3)->click();
        w.option(QStringLiteral("optOpTrail3"), 1)->click();
        const QStringList before = numbers(w);
        const auto path = segmentCells(w);
        for (int paper : {Legal, A4, Letter}) {
            TrailWindow::setPaper(paper);
            App().PrintSettings.LMargin = paper == A4 ? 36 : 18;
            w->ReloadWorksheet();
            EXPECT_EQ(numbers(w), before);
            EXPECT_EQ(segmentCells(w), path);
            EXPECT_TRUE(segmentsOnCells(w)) << "paper " << paper;
        }
        w->WS().Font().sngSize = 12.75;
        ApplyFontSettings(*w);
        w->FinalLayout();
        EXPECT_EQ(numbers(w), before);
        EXPECT_EQ(segmentCells(w), path);
        EXPECT_TRUE(segmentsOnCells(w));

        w->AdjustLayout();
        EXPECT_NE(numbers(w), before);
        EXPECT_TRUE(w->picWorksheet()->visible());
        EXPECT_TRUE(segmentsOnCells(w));
        EXPECT_TRUE(w->failedSteps().isEmpty()) << w->failedSteps().join(',').toStdString();
    }
}

// A saved sheet opens with its numbers, captions, options and paths, answers hidden; the
// paths show again and follow a later page set-up change. A file whose trail has no
// decimals box checked comes back with the trail's own box, whole numbers.
TEST(SecretTrailsWindow, SavedSheetComesBackAndKeepsItsPaths)
{
    ScopedNumberLocale us(NumberLocale::english());
    TrailWindow w(kClass, 21);
    App().IsLoading = true;
    w.option(QStringLiteral("optSquareSize"), 1)->setValue(true);
    w.option(QStringLiteral("optOpTrail4"), 1)->setValue(true);
    w.check(QStringLiteral("chkDecimals2"), 2)->setValue(vbChecked);
    App().IsLoading = false;
    w->Generate();
    w->Answers();
    const QStringList before = numbers(w);
    const auto path = segmentCells(w);
    const WorksheetFileRecord record = w.saved();

    auto opened = w.open(record);
    TrailWindow& view = w;
    std::swap(view.form, opened);
    EXPECT_EQ(w->GridSize(), 4);
    EXPECT_TRUE(w.option(QStringLiteral("optOpTrail4"), 1)->value());
    EXPECT_EQ(w.check(QStringLiteral("chkDecimals2"), 2)->value(), vbChecked);
    EXPECT_EQ(numbers(w), before);
    for (int t = 1; t <= 4; ++t)
        for (int j = 1; j <= 16; ++j)
            EXPECT_FALSE(w.line(segs(t), j)->visible());
    EXPECT_EQ(w.label(QStringLiteral("lblFifthNum"), 1)->caption(), ">>>");
    EXPECT_TRUE(w.label(QStringLiteral("lblNumber"), 4)->caption().endsWith(App().MinusSign));
    w->Answers();
    EXPECT_EQ(segmentCells(w), path);
    TrailWindow::setPaper(Legal);
    w->ReloadWorksheet();
    EXPECT_EQ(segmentCells(w), path);
    EXPECT_TRUE(segmentsOnCells(w));
    EXPECT_TRUE(w->failedSteps().isEmpty()) << w->failedSteps().join(',').toStdString();
    std::swap(view.form, opened);

    // A damaged file: trail 1 with none of its decimals boxes checked.
    WorksheetFileRecord damaged = record;
    for (ElementRecord& e : *damaged.elements)
        if (e.name == QLatin1String("chkDecimals1"))
            e.checkValue = vbUnchecked;
    auto whole = w.open(damaged);
    ASSERT_EQ(whole->host().get<CheckBox>(QStringLiteral("chkDecimals1"), 0)->value(), vbChecked);
    for (int k : {1, 2})
        ASSERT_EQ(whole->host().get<CheckBox>(QStringLiteral("chkDecimals1"), k)->value(), vbUnchecked);
    whole->Generate();
    for (int c = 1; c <= 16; ++c)
        EXPECT_FALSE(whole->host().get<Label>(cells(1), c)->caption().contains(QLatin1Char('.')));
}

}  // namespace test_secrettrails_window
