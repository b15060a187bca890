// Pages of the one-step arithmetic types at their most questions with their longest
// numbers, on Letter, A4 and Legal, stacked and across: over seeded draws, with the answers
// shown, every question stays inside the question area and apart from every other one.
#include <gtest/gtest.h>

#include <functional>

#include "app/HiddenValues.h"
#include "layout_check.h"
#include "test_basicops_fixture.h"
#include "window_fixture.h"
#include "worksheets/operations/frmAdvancedOps.h"
#include "worksheets/operations/frmAdvancedOpsCurrency.h"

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

}  // namespace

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
