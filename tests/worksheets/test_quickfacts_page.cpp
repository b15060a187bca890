// Quick Facts pages: printed on a recording printer (answers only on the key, long-division
// brackets as arcs), questions kept apart and inside the question area on Letter and A4, and
// pictures of those pages for looking at them as a teacher would (written only when
// TV_RENDER_DIR names a folder).
#include <gtest/gtest.h>

#include "../print/print_test_page.h"
#include "app/PageSetup.h"
#include "platform/page/Drawing.h"
#include "print/PrintRoutines.h"
#include "layout_check.h"
#include "test_basicops_fixture.h"
#include "window_fixture.h"
#include "worksheets/operations/frmQuickFacts.h"

namespace test_quickfacts_page {

using namespace tv;
using namespace tv::test;

namespace {
using QuickWindow = ArithWindow<frmQuickFacts>;

// Matches on exact text alone and ignores where the text lies, so it tells whether a caption was
// printed, not whether it was printed in its place.
bool printsCaption(const std::vector<PrintOp>& ops, const Label* l)
{
    return std::any_of(ops.begin(), ops.end(),
                       [l](const PrintOp& op) { return op.kind == PrintOp::Kind::Text && op.text == l->caption(); });
}

// The control arrays handed to QuestionsApartAndInside, so the layout check covers the number,
// both values, signs, answer, answer line and division lines of a question.
const QStringList kQuestionArrays = {"lblNumber",    "lblFirstNum", "lblOperand", "lblLastNum", "lblEqualSign",
                                     "lblAnswer",    "ALine",       "linLine",    "linDivision"};
}  // namespace

// Prints one worksheet and one key from the same generated questions, then compares the two
// recorded pages. Counting texts on both shows that the key adds exactly one per question, which a
// search for captions alone could not: an answer may equal some value already on the sheet.
TEST(QuickFactsPrint, AnswersOnlyOnTheKeyAndBracketsAsArcs)
{
    QuickWindow w("frmQuickFacts");
    for (int k = 0; k < 4; ++k)
        w.setCheck("chkOperations", k, true);
    w.setText("txtQuestions", 0, "24");
    w.select("optQuestionMix", 1);
    w->Generate();
    std::unique_ptr<PrintSource> source = PrintSourceOf(*w.form);
    RecordingDevice device;
    // The two "1" strings ask for one worksheet and one key, which arrive as separate jobs in that
    // order.
    ASSERT_TRUE(PrintData(*source, device, QStringLiteral("1"), QStringLiteral("1"), false).ok);
    ASSERT_EQ(device.jobs.size(), 2u);
    const auto& sheet = device.jobs.at(0).pages.at(0);
    const auto& key = device.jobs.at(1).pages.at(0);
    int divisions = 0;
    for (int i = 1; i <= w.n(); ++i) {
        EXPECT_TRUE(printsCaption(sheet, w.label("lblFirstNum", i))) << i;
        EXPECT_TRUE(printsCaption(key, w.label("lblAnswer", i))) << i;
        // The comparison adds 0 or 1, so this counts the division questions, each of which must
        // later match one bracket arc.
        divisions += GetTagValue(w.label("lblFirstNum", i), "Operation") == "Division";
    }
    // Without a division in the draw, the bracket count below would compare 0 with 0 and prove
    // nothing.
    ASSERT_GT(divisions, 0);
    // The answers are the only texts the key adds.
    std::size_t sheetTexts = 0, keyTexts = 0, brackets = 0;
    for (const PrintOp& op : sheet) {
        sheetTexts += op.kind == PrintOp::Kind::Text;
        // A sweep of 360 is a full circle; only partial arcs count as brackets.
        brackets += op.kind == PrintOp::Kind::Arc && op.sweepDeg != 360;
    }
    for (const PrintOp& op : key)
        keyTexts += op.kind == PrintOp::Kind::Text;
    // Both counts are unsigned, so a key with fewer texts than the sheet wraps to a huge number
    // and still fails here.
    EXPECT_EQ(keyTexts - sheetTexts, std::size_t(w.n()));
    EXPECT_EQ(brackets, std::size_t(divisions));
}

// A page of 100 vertical questions is set smaller to fit: its brackets print in the size
// their numbers are set in, not the worksheet's.
TEST(QuickFactsPrint, BracketsOfASmallerPagePrintInTheirSize)
{
    QuickWindow w("frmQuickFacts");
    for (int k = 0; k < 4; ++k)
        w.setCheck("chkOperations", k, true);
    w.setText("txtQuestions", 0, "100");
    w->Generate();
    std::vector<double> expected;
    for (int i = 1; i <= w.n(); ++i) {
        const Line* bar = w.get<Line>("linLine", i);
        // Paper coordinates are twice the canvas ones, so a bracket of canvas radius 5 is expected
        // to print with radius 10.
        if (bar->visible() && GetTagValue(bar, "DivisionCurve") == "True")
            expected.push_back(2 * DivisionBracketGeometry(w.label("lblFirstNum", i)->fontSize()).radius);
    }
    ASSERT_FALSE(expected.empty());
    // The page must really have been set smaller, or brackets in the worksheet's size would pass
    // as well.
    ASSERT_LT(w.label("lblFirstNum", 1)->fontSize(), w->WS().Font().sngSize);
    std::unique_ptr<PrintSource> source = PrintSourceOf(*w.form);
    RecordingDevice device;
    ASSERT_TRUE(PrintData(*source, device, QStringLiteral("1"), QStringLiteral("0"), false).ok);
    std::vector<double> printed;
    // The arcs are collected in print order and compared by index with the radii gathered in
    // question order, so the printer has to keep that order. An arc's radius is half the width of
    // its rectangle.
    for (const PrintOp& op : device.jobs.at(0).pages.at(0))
        if (op.kind == PrintOp::Kind::Arc && op.sweepDeg != 360)
            printed.push_back(op.rect.width() / 2);
    ASSERT_EQ(printed.size(), expected.size());
    for (std::size_t k = 0; k < printed.size(); ++k)
        EXPECT_NEAR(printed[k], expected[k], 1e-6) << k;
}

TEST(QuickFactsPage, LetterAndA4PagesAreTidy)
{
    const QByteArray dir = qgetenv("TV_RENDER_DIR");
    struct Case {
        const char* file;
        int paper;
        int n;
        bool horizontal;
    };
    // Paper 1 is Letter and 9 is A4, as the file names and the sizes set below show.
    const Case cases[] = {{"quickfacts_vertical_letter", 1, 40, false},
                          {"quickfacts_vertical_letter_100", 1, 100, false},
                          {"quickfacts_vertical_a4", 9, 60, false},
                          {"quickfacts_vertical_a4_100", 9, 100, false},
                          {"quickfacts_horizontal_letter", 1, 100, true},
                          {"quickfacts_horizontal_a4", 9, 30, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        QuickWindow w("frmQuickFacts");
        auto& ps = App().PrintSettings;
        ps.PaperSize = c.paper;
        // Sizes are in canvas units, half a point each on paper: 306 by 396 is Letter's 612 by 792
        // points.
        ps.PaperWidth = c.paper == 9 ? 291.6f : 306;
        ps.PaperHeight = c.paper == 9 ? 421.2f : 396;
        for (int k = 0; k < 4; ++k)
            w.setCheck("chkOperations", k, true);
        for (int v = 11; v <= 20; ++v)
            w.setCheck("chkFirstNum", v, true);
        w.setText("txtQuestions", 0, QString::number(c.n));
        w.select("optOrientation", c.horizontal ? 1 : 0);
        // Paper, boxes and orientation change after the window is built, so the worksheet is
        // reloaded before questions are generated. Answers come last, so that they take part in
        // the layout check.
        w->ReloadWorksheet();
        w->Generate();
        w->Answers();
        EXPECT_TRUE(QuestionsApartAndInside(*w.form, kQuestionArrays));
        // A bracket set smaller to fit carries its size for the printer.
        for (int i = 1; i <= w.n(); ++i) {
            const Line* bar = w.get<Line>("linLine", i);
            const double size = w.label("lblFirstNum", i)->fontSize();
            // Only a bracket below the worksheet's size must carry the tag; nothing is asked of
            // one at full size.
            if (GetTagValue(bar, "DivisionCurve") == "True" && size < w->WS().Font().sngSize) {
                EXPECT_DOUBLE_EQ(GetTagValue(bar, "FontSize").toDouble(), size) << i;
            }
        }
        EXPECT_TRUE(w->failedSteps().isEmpty()) << w->failedSteps().join(",").toStdString();
        savePagePicture(*w.form, dir, c.file);
    }
}

// Across, questions of one and two figures share a column: their equals signs, answers and
// answer lines start at one x per column, each still after its own second value.
TEST(QuickFactsPage, HorizontalAnswersStartAtOneXPerColumn)
{
    for (int n : {30, 100}) {
        SCOPED_TRACE(n);
        QuickWindow w("frmQuickFacts");
        for (int k = 0; k < 4; ++k)
            w.setCheck("chkOperations", k, true);
        for (int v = 1; v <= 20; ++v)
            w.setCheck("chkFirstNum", v, true);
        w.setText("txtQuestions", 0, QString::number(n));
        w.select("optOrientation", 1);
        w->Generate();
        w->Answers();
        const int perRow = w->WS().Page().intQuestionsPerRow;
        // With a single question per row there would be no columns to compare across the page.
        ASSERT_GT(perRow, 1);
        for (int c = 1; c <= perRow; ++c) {
            // Question c lies in the first row and sets the reference for its column.
            const double x = w.label("lblEqualSign", c)->left();
            const double start = w.get<Line>("ALine", c)->x1();
            // Guards against an empty proof: if all second values in a column ended at the same x,
            // aligned equals signs would follow without any alignment work.
            bool widthsDiffer = false;
            // Questions are numbered across the rows, so a column is every perRow-th one: with 4 a
            // row and 30 questions, column 2 holds 2, 6, 10 and so on to 30.
            for (int i = c; i <= w.n(); i += perRow) {
                const Label* second = w.label("lblLastNum", i);
                const Label* equals = w.label("lblEqualSign", i);
                const Label* answer = w.label("lblAnswer", i);
                const Line* line = w.get<Line>("ALine", i);
                EXPECT_DOUBLE_EQ(equals->left(), x) << i;
                EXPECT_DOUBLE_EQ(line->x1(), start) << i;
                EXPECT_DOUBLE_EQ(answer->left(), start) << i;
                EXPECT_GT(equals->left(), second->left() + second->width()) << i;
                EXPECT_GT(line->x2(), line->x1()) << i;
                widthsDiffer |= std::abs(second->left() + second->width() -
                                         (w.label("lblLastNum", c)->left() + w.label("lblLastNum", c)->width())) > 0.1;
            }
            EXPECT_TRUE(widthsDiffer) << "column " << c << " has questions of one width only";
        }
        EXPECT_TRUE(QuestionsApartAndInside(*w.form, kQuestionArrays));
    }
}

TEST(QuickFactsPage, OptionPanelToPictures)
{
    TV_RENDER_DIR_OR_SKIP(dir);
    QuickWindow w("frmQuickFacts");
    w->resize(w->sizeHint());
    w->show();
    for (int tab = 0; tab < 2; ++tab) {
        // The grab below takes the panel as it currently shows, so the tab is switched first.
        w->tabControls()->setTab(tab);
        w->picControlPanel()->widget()->grab().save(QString::fromLocal8Bit(dir) +
                                                    QStringLiteral("/quickfacts_panel_%1.png").arg(tab));
    }
}

}  // namespace test_quickfacts_page
