// Measuring Lines: each line as long as its answer says, by the increment's step, on the
// page and printed (measured in the PDF); the answer texts; repeats; the window's paths.
#include <gtest/gtest.h>

#include <QProcess>
#include <QTemporaryDir>
#include <numeric>
#include <cmath>
#include <set>

#include "../print/pdf_segments.h"
#include "layout_check.h"
#include "measure_fixture.h"
#include "page_output.h"
#include "print/PrintRoutines.h"
#include "worksheets/measurement/Increments.h"
#include "worksheets/measurement/frmMeasuringLines.h"

namespace test_measuringlines {

using namespace tv;
using namespace tv::test;

namespace {

using LinesWindow = MeasureWindow<frmMeasuringLines>;
constexpr const char* kClass = "frmMeasuringLines";

// The steps of an increment in an inch, and the true length of one step in points.
struct Step {
    int perInch;  // 0 for the metric steps
    double points;
    int codes;
};
const Step kSteps[8] = {{0, 72 / 2.54, 16},   {0, 7.2 / 2.54, 160}, {0, 7.2 / 2.54, 160}, {1, 72, 6},
                        {2, 36, 13},          {4, 18, 26},          {8, 9, 52},           {16, 4.5, 104}};

// The steps an answer text names, read by the test: "16 cm", "3.7 cm", "160 mm", "6\"",
// "2 1/2 \"", "1/2 \"", "2 \"". -1 for a text of another form.
int stepsOf(int item, const QString& text)
{
    QString t = text;
    if (item <= NearestMm) {
        const QString unit = item == NearestMm ? QStringLiteral(" mm") : QStringLiteral(" cm");
        if (!t.endsWith(unit))
            return -1;
        t.chop(3);
        if (item == NearestTenthCm) {
            const QStringList parts = t.split(u'.');
            if (parts.size() > 2 || (parts.size() == 2 && parts[1].size() != 1))
                return -1;
            return parts[0].toInt() * 10 + (parts.size() == 2 ? parts[1].toInt() : 0);
        }
        return t.toInt();
    }
    if (!t.endsWith(u'"'))
        return -1;
    t.chop(1);
    if (item == NearestInch)
        return t.toInt();
    if (!t.endsWith(u' '))
        return -1;
    const int per = kSteps[item].perInch;
    int steps = 0;
    for (const QString& part : t.split(u' ', Qt::SkipEmptyParts)) {
        if (part.contains(u'/')) {
            const int num = part.section(u'/', 0, 0).toInt(), den = part.section(u'/', 1, 1).toInt();
            if (den <= 1 || per % den != 0 || num <= 0 || num >= den || std::gcd(num, den) != 1)
                return -1;
            steps += num * (per / den);
        } else {
            steps += part.toInt() * per;
        }
    }
    return steps;
}

}  // namespace

TEST(MeasuringLinesTexts, LengthsAndTheirTexts)
{
    struct Case {
        int item, n;
        const char* text;
        double units;
    };
    const Case cases[] = {
        {NearestCm, 16, "16 cm", 226.8},        {NearestCm, 1, "1 cm", 14.175},
        {NearestTenthCm, 10, "1 cm", 14.175},   {NearestTenthCm, 37, "3.7 cm", 52.4475},
        {NearestMm, 160, "160 mm", 226.8},      {NearestInch, 6, "6\"", 216},
        {NearestHalf, 5, "2 1/2 \"", 90},       {NearestHalf, 4, "2 \"", 72},
        {NearestHalf, 1, "1/2 \"", 18},         {NearestQuarter, 6, "1 1/2 \"", 54},
        {NearestQuarter, 8, "2 \"", 72},        {NearestQuarter, 3, "3/4 \"", 27},
        {NearestEighth, 1, "1/8 \"", 4},        {NearestEighth, 3, "3/8 \"", 14},  // 4.5 and 13.5 to even
        {NearestEighth, 12, "1 1/2 \"", 54},    {NearestSixteenth, 104, "6 1/2 \"", 234},
        {NearestSixteenth, 17, "1 1/16 \"", 38}, {NearestSixteenth, 3, "3/16 \"", 7},  // 6.75
    };
    for (const Case& c : cases) {
        EXPECT_EQ(frmMeasuringLines::LengthText(c.item, c.n), c.text) << c.item << " " << c.n;
        EXPECT_DOUBLE_EQ(frmMeasuringLines::LineLength(c.item, c.n), c.units) << c.item << " " << c.n;
    }
    EXPECT_EQ(NearestItems(), (QStringList{"cm", "fractional cm", "mm", "1\"", "1/2\"", "1/4\"", "1/8\"", "1/16\""}));
}

namespace {
class MeasuringLinesSweep : public ::testing::TestWithParam<int> {};
}  // namespace

// Seeded pages of 15 lines for every increment: each line is its answer's number of steps
// long (rounded as the eighths and sixteenths are), within the increment's codes, starting
// 9 past its number's middle; codes do not repeat where the increment has codes to spare.
TEST_P(MeasuringLinesSweep, EveryLineIsItsAnswersLength)
{
    const int item = GetParam();
    LinesWindow w(kClass);
    SeededRandom seed(5100 + item);
    App().IsLoading = true;
    w->txtQuestions()->setText("15");
    w.get<ComboBox>("cboNearest", 0)->setListIndex(item);
    App().IsLoading = false;
    std::set<int> seen;
    // Past the sweep's own pages only until every length has turned up, never past the full count.
    for (int page = 0; page < sweepPages() || (int(seen.size()) < kSteps[item].codes && page < 1000); ++page) {
        w->Generate();
        w->Answers();
        ASSERT_EQ(w.n(), 15);
        std::set<int> codes;
        for (int i = 1; i <= 15; ++i) {
            const QString text = w.caption("lblAnswer", i);
            SCOPED_TRACE(QStringLiteral("page %1 line %2: %3").arg(page).arg(i).arg(text).toStdString());
            const int n = stepsOf(item, text);
            ASSERT_GE(n, 1);
            ASSERT_LE(n, kSteps[item].codes);
            seen.insert(n);
            codes.insert(n);
            const Line* line = w.line("LineHorizontal", i);
            double units = n * Increments()[item].units;
            if (item >= NearestEighth)
                units = std::nearbyint(units);
            ASSERT_NEAR(line->x2() - line->x1(), units, 1e-9);
            ASSERT_EQ(line->y1(), line->y2());
            const Label* number = w.label("lblNumber", i);
            ASSERT_DOUBLE_EQ(line->x1(), number->left() + number->width() / 2 + 9);
            const Label* answer = w.label("lblAnswer", i);
            ASSERT_DOUBLE_EQ(answer->top() + answer->height(), line->y1());
            ASSERT_DOUBLE_EQ(answer->left(), line->x1() + 3);
        }
        if (kSteps[item].codes >= 52) {
            EXPECT_EQ(codes.size(), 15u);
        }
    }
    EXPECT_EQ(static_cast<int>(seen.size()), kSteps[item].codes);  // every length turns up
    EXPECT_TRUE(QuestionsApartAndInside(*w.form, {"lblNumber", "LineHorizontal", "lblAnswer"}));
    EXPECT_TRUE(w->failedSteps().isEmpty()) << w->failedSteps().join(",").toStdString();
}

INSTANTIATE_TEST_SUITE_P(Increments, MeasuringLinesSweep, ::testing::Range(0, 8));

// Printed to PDF, every line measures its stated length in points: n steps of the
// increment (72 points to the inch), within a tenth of a point, or a point for the eighths
// and sixteenths, whose lengths are rounded to whole page units.
TEST(MeasuringLinesPrint, PrintedLinesMeasureTheirStatedLengths)
{
    QTemporaryDir dir;
    for (int item = 0; item < 8; ++item) {
        SCOPED_TRACE(item);
        LinesWindow w(kClass, item % 2 ? A4 : Letter);
        App().IsLoading = true;
        w->txtQuestions()->setText("15");
        w.get<ComboBox>("cboNearest", 0)->setListIndex(item);
        App().IsLoading = false;
        w->Generate();
        const QString pdf = dir.filePath(QStringLiteral("lines%1.pdf").arg(item));
        QtPrintDevice device(QStringList{pdf});
        ASSERT_TRUE(PrintData(*PrintSourceOf(*w.form), device, "1", "0", false).ok);
        const std::vector<QLineF> segments = pdfStrokedSegments(pdf);
        ASSERT_FALSE(segments.empty());
        for (int i = 1; i <= 15; ++i) {
            const Line* line = w.line("LineHorizontal", i);
            const int n = stepsOf(item, w.caption("lblAnswer", i));
            const double stated = n * kSteps[item].points;
            // The printed segment at this line's height (2 points to the page unit).
            const QLineF* printed = nullptr;
            for (const QLineF& s : segments)
                if (std::abs(s.dy()) < 0.01 && std::abs(std::abs(s.length()) - 2 * (line->x2() - line->x1())) < 0.01 &&
                    !printed)
                    printed = &s;
            ASSERT_TRUE(printed) << "line " << i << " of " << 2 * (line->x2() - line->x1()) << " pt";
            EXPECT_NEAR(printed->length(), stated, item >= NearestEighth ? 1.0 + 1e-3 : 0.1)
                << "line " << i << ": " << w.caption("lblAnswer", i).toStdString();
        }
        if (item == NearestSixteenth || item == NearestCm) {
            // The page as a teacher sees it, printed at 60 dots to the inch.
            if (renderDirSet()) {
                QProcess::execute(QStringLiteral("pdftoppm"),
                                  {QStringLiteral("-r"), QStringLiteral("60"), QStringLiteral("-png"), pdf,
                                   QString::fromLocal8Bit(qgetenv("TV_RENDER_DIR")) + QStringLiteral("/lines_print_%1").arg(item)});
            }
        }
    }
}

// ---- The window ------------------------------------------------------------------------

TEST(MeasuringLinesWindow, NewSheetOptionsAndPaths)
{
    LinesWindow w(kClass);
    ASSERT_EQ(w.n(), 10);
    EXPECT_EQ(w.get<ComboBox>("cboNearest", 0)->listIndex(), 0);
    EXPECT_EQ(w.get<ComboBox>("cboNearest", 0)->toolTipText(), "Measure to nearest increment.");
    EXPECT_TRUE(w.get<ListBox>("List1"));
    EXPECT_FALSE(w->optNumbering(0));
    for (int i = 1; i <= 10; ++i) {
        EXPECT_TRUE(w.caption("lblAnswer", i).endsWith(" cm"));
        EXPECT_EQ(w.caption("lblNumber", i), QString::number(i));
        EXPECT_FALSE(w.shown("lblAnswer", i));
        if (i > 1) {
            EXPECT_GT(w.label("lblNumber", i)->top(), w.label("lblNumber", i - 1)->top());
        }
    }
    EXPECT_EQ(w->WS().Page().intRowsPerPage, 10);
    // The count box: digits only, 1 to 15.
    TextBox* count = w->txtQuestions();
    count->setText("");
    EXPECT_EQ(count->text(), "1");
    count->setText("16");
    EXPECT_EQ(count->text(), "15");
    // Choosing another increment draws new lines in it (not while the window loads).
    w.get<ComboBox>("cboNearest", 0)->choose(NearestQuarter);
    EXPECT_EQ(w.n(), 15);
    for (int i = 1; i <= 15; ++i)
        EXPECT_TRUE(w.caption("lblAnswer", i).endsWith("\"")) << i;

    // A header change while the answers show draws new lengths and keeps them shown.
    w->Answers();
    savePage(w, QStringLiteral("measuringlines_quarters"));
    const QString before = w.caption("lblAnswer", 1) + w.caption("lblAnswer", 2) + w.caption("lblAnswer", 3);
    w->AdjustLayout();
    EXPECT_TRUE(w.shown("lblAnswer", 15));
    EXPECT_TRUE(w->imgAnswerKey1()->visible() || w->imgAnswerKey2()->visible());
    EXPECT_NE(w.caption("lblAnswer", 1) + w.caption("lblAnswer", 2) + w.caption("lblAnswer", 3), before);
    // A new set hides them.
    w->Generate();
    EXPECT_FALSE(w.shown("lblAnswer", 1));
    // Numbered by row whatever the stored numbering says.
    w->WS().Page().intNumbering = 0;
    w->FinalLayout();
    EXPECT_TRUE(w.shown("lblNumber", 15));
}

// Saved and opened: the increment, the answers and every line's exact length (the file
// keeps line ends in whole units; the line's steps give the length back).
TEST(MeasuringLinesWindow, FileKeepsLinesAndIncrement)
{
    LinesWindow w(kClass);
    w.get<ComboBox>("cboNearest", 0)->choose(NearestTenthCm);
    const std::unique_ptr<frmMeasuringLines> opened = w.saveAndOpen();
    EXPECT_TRUE(opened->failedSteps().isEmpty()) << opened->failedSteps().join(",").toStdString();
    EXPECT_EQ(opened->NearestItem(), NearestTenthCm);
    for (int i = 1; i <= 10; ++i) {
        EXPECT_EQ(opened->lblAnswer(i)->caption(), w.caption("lblAnswer", i));
        EXPECT_NEAR(opened->LineHorizontal(i)->x2() - opened->LineHorizontal(i)->x1(),
                    w.line("LineHorizontal", i)->x2() - w.line("LineHorizontal", i)->x1(), 1e-9);
        EXPECT_FALSE(opened->lblAnswer(i)->visible());
    }
}

}  // namespace test_measuringlines
