// Pages of the one-step arithmetic types at their most questions with their longest
// numbers, on Letter, A4 and Legal, stacked and across: over seeded draws, with the answers
// shown, every question stays inside the question area and apart from every other one.
#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <functional>

#include "app/HiddenValues.h"
#include "layout_check.h"
#include "platform/page/TextMetrics.h"
#include "test_basicops_fixture.h"
#include "window_fixture.h"
#include "worksheets/operations/frmAdvancedOps.h"
#include "worksheets/operations/frmAdvancedOpsCurrency.h"
#include "worksheets/operations/frmBasicOpsMatching.h"

namespace test_arith_fit {

using namespace tv;
using namespace tv::test;

namespace {

const QStringList kParts = {QStringLiteral("lblNumber"),    QStringLiteral("lblFirstNum"), QStringLiteral("lblLastNum"),
                            QStringLiteral("lblAnswer"),    QStringLiteral("lblOperand"),  QStringLiteral("lblEqualSign"),
                            QStringLiteral("linLine"),      QStringLiteral("linDivision"), QStringLiteral("ALine")};

// Papers by their Page Setup numbers: 1 Letter, 5 Legal, 9 A4.
void setPaper(int paper)
{
    auto& ps = App().PrintSettings;
    ps.PaperSize = paper;
    ps.PaperWidth = paper == 9 ? 291.6f : 306;
    ps.PaperHeight = paper == 5 ? 504 : paper == 9 ? 421.2f : 396;
}

// Each paper, each orientation, several seeded draws of a window set up by `configure`.
template <class Form>
void checkPagesFit(const char* className, const std::function<void(ArithWindow<Form>&)>& configure)
{
    for (int paper : {1, 9, 5}) {
        for (int orientation = 0; orientation < 2; ++orientation) {
            ArithWindow<Form> w(className, 7000 + paper * 10 + orientation);
            setPaper(paper);
            w->ReloadWorksheet();
            configure(w);
            w.select("optOrientation", orientation);
            for (int draw = 0; draw < 4; ++draw) {
                w->Generate();
                ASSERT_EQ(w->WS().Page().intQuestions, w->maxQuestions());
                w->Answers();
                ASSERT_TRUE(QuestionsApartAndInside(*w.form, kParts))
                    << className << " paper " << paper << (orientation == 0 ? " stacked" : " across") << " draw "
                    << draw;
                if (draw == 0)
                    savePagePicture(*w.form, qgetenv("TV_RENDER_DIR"),
                                    QStringLiteral("fit_%1_%2_%3").arg(className).arg(paper).arg(orientation));
                w->ClearAnswers();
            }
        }
    }
}

// Where the ink of a label's text begins, below its top.
double inkTop(const Label& l)
{
    const QRectF glyphs = QFontMetricsF(measuringFont(l.font()), measuringDevice()).tightBoundingRect(l.caption());
    return l.top() + fontAscent(l.font()) + glyphs.top() / kMeasureScale;
}

// Every answer line and rule that shows stands clear above the figures and the number ring
// of each question of the next row that it spans: half a point at least between the line
// and the top of the figures' ink or the ring.
::testing::AssertionResult linesClearOfNextRow(WorksheetForm& form, const QStringList& lines, const QStringList& labels)
{
    const auto& page = form.WS().Page();
    const int n = page.intQuestions, perRow = page.intQuestionsPerRow;
    const double clearance = 0.5;
    int looked = 0;
    for (int i = 1; i <= n; ++i) {
        for (const QString& name : lines) {
            const auto* line = dynamic_cast<const Line*>(form.host().find(name, i));
            if (!line || !line->visible() || line->y1() != line->y2())
                continue;
            const double x1 = std::min(line->x1(), line->x2()), x2 = std::max(line->x1(), line->x2());
            const int nextRow = (i - 1) / perRow + 1;
            for (int j = nextRow * perRow + 1; j <= std::min(n, (nextRow + 1) * perRow); ++j) {
                for (const QString& label : labels) {
                    const Element* e = form.host().find(label, j);
                    if (!e || !e->visible())
                        continue;
                    double left = e->left(), right = e->left() + e->width();
                    double top = dynamic_cast<const Label*>(e) ? inkTop(*static_cast<const Label*>(e)) : e->top();
                    if (label == QLatin1String("lblNumber")) {
                        const NumberRing ring = numberRing(form.host(), j);
                        if (ring.drawn)
                            left = ring.cx - ring.radius, right = ring.cx + ring.radius, top = ring.cy - ring.radius;
                    }
                    if (right <= x1 || left >= x2)
                        continue;
                    ++looked;
                    if (top - line->y1() < clearance)
                        return ::testing::AssertionFailure()
                               << qPrintable(name) << " of question " << i << " at y " << line->y1() << " comes within "
                               << top - line->y1() << " of " << qPrintable(label) << " of question " << j;
                }
            }
        }
    }
    if (looked == 0)
        return ::testing::AssertionFailure() << "no line spans a question of the next row";
    return ::testing::AssertionSuccess();
}

}  // namespace

// Crowded pages whose rows were closed up: the answer lines and rules of one row keep a gap
// from the next row's numbers, on every paper.
TEST(ArithFit, AnswerLinesKeepAGapFromTheNextRow)
{
    const QStringList labels = {QStringLiteral("lblNumber"), QStringLiteral("lblFirstNum"), QStringLiteral("lblLastNum"),
                                QStringLiteral("lblOperand")};
    for (int paper : {1, 9, 5}) {
        SCOPED_TRACE(paper);
        {
            // Basic Facts: forty additions of 1 to 99, stacked.
            ArithWindow<frmBasicOps> w("frmBasicOps", 8100 + paper);
            setPaper(paper);
            w->ReloadWorksheet();
            w.setCounts({40, 0, 0, 0});
            w.setText(frmBasicOps::rangeNames()[0], 0, "1");
            w.setText(frmBasicOps::rangeNames()[0], 1, "99");
            w.setText(frmBasicOps::rangeNames()[1], 0, "1");
            w.setText(frmBasicOps::rangeNames()[1], 1, "99");
            for (int draw = 0; draw < 4; ++draw) {
                w->Generate();
                ASSERT_EQ(w.n(), 40);
                w->Answers();
                EXPECT_TRUE(linesClearOfNextRow(*w.form, {QStringLiteral("ALine"), QStringLiteral("linLine")}, labels))
                    << "Basic Facts draw " << draw;
            }
        }
        {
            // Match-Up: thirty questions joined to their answers by lines.
            ArithWindow<frmBasicOpsMatching> w("frmBasicOpsMatching", 8200 + paper);
            setPaper(paper);
            w->ReloadWorksheet();
            w.setCounts({8, 8, 7, 7});
            w.select("optAnswers", 1);
            for (int draw = 0; draw < 4; ++draw) {
                w->Generate();
                ASSERT_EQ(w.n(), 30);
                w->Answers();
                EXPECT_TRUE(linesClearOfNextRow(*w.form, {QStringLiteral("ALine"), QStringLiteral("linLine")},
                                                labels + QStringList{QStringLiteral("lblFourthNum"), QStringLiteral("lblThirdNum")}))
                    << "Match-Up draw " << draw;
                if (draw == 0)
                    savePagePicture(*w.form, qgetenv("TV_RENDER_DIR"), QStringLiteral("gap_matchup_%1").arg(paper));
            }
        }
    }
}

TEST(ArithFit, BasicOperationsAtTheirLongest)
{
    checkPagesFit<frmBasicOps>(
        "frmBasicOps",
        [](ArithWindow<frmBasicOps>& w) {
            w.setCounts({25, 25, 25, 25});
            for (const QString& name : frmBasicOps::rangeNames())
                w.setText(name, 1, "32767");
        });
}

TEST(ArithFit, RegroupingAtItsLongest)
{
    checkPagesFit<frmAddSubRegroup>("frmAddSubRegroup", [](ArithWindow<frmAddSubRegroup>& w) {
        w.setCounts({50, 50});
        for (const char* name : {"txtRangeA", "txtRangeS"})
            w.setText(name, 1, "9999");
    });
    // Nine to a row with a random term of each question hidden: the lines that mark the
    // hidden terms (an answer line runs to the widest answer) stay inside too.
    checkPagesFit<frmAddSubRegroup>("frmAddSubRegroup", [](ArithWindow<frmAddSubRegroup>& w) {
        w.setCounts({50, 50});
        for (const char* name : {"txtRangeA", "txtRangeS"})
            w.setText(name, 1, "9999");
        w.setCheck("chkQuestionsPerRow", 0, true);
        w.setText("txtQuestionsPerRow", 0, "9");
        App().IsLoading = true;
        w.template get<ComboBox>("cboHideValues")->setListIndex(HideRandom);
        App().IsLoading = false;
    });
}

TEST(ArithFit, AdvancedOperationsAtTheirLongest)
{
    checkPagesFit<frmAdvancedOps>("frmAdvancedOps", [](ArithWindow<frmAdvancedOps>& w) {
        w.setCounts({13, 13, 12, 12});
        for (const QString& name : frmBasicOps::rangeNames())
            w.setText(name, 1, "9999");
        for (const QString& group : frmAdvancedOps::decimalGroups())
            w.setCheck(group, 3, true);
    });
    checkPagesFit<frmAdvancedOpsCurrency>("frmAdvancedOpsCurrency", [](ArithWindow<frmAdvancedOpsCurrency>& w) {
        w.setCounts({13, 13, 12, 12});
        for (const QString& name : frmBasicOps::rangeNames())
            w.setText(name, 1, "9999");
    });
}

}  // namespace test_arith_fit
