// The answer-key mark goes with the answers: on every built worksheet type, after the
// header and footer editor's OK and after Page Setup's, the mark shows exactly when the
// answers do, with the header picture shown or hidden.
#include <QApplication>
#include <QComboBox>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTimer>
#include <functional>

#include "app/Catalogue.h"
#include "app/MainWindow.h"
#include "app/PageSetup.h"
#include "app/WorksheetForm.h"
#include "platform/page/PageElements.h"
#include "print/HeaderFooterDialog.h"
#include "print/PageSetupDialog.h"
#include "print_test_env.h"
#include "worksheets/WorksheetTypes.h"

using namespace tv;

namespace {

bool markShown(WorksheetForm& f)
{
    return f.imgAnswerKey1()->visible() || f.imgAnswerKey2()->visible();
}

// Whether the page shows the answers: all that Answers shows of the first question.
bool answersShown(WorksheetForm& f)
{
    bool any = false;
    for (const ElementArray<>& answers : f.AnswerArrays()) {
        if (const Element* e = answers.at(1)) {
            if (!e->visible())
                return false;
            any = true;
        }
    }
    return any;
}

bool answersShownAfterAnswers(WorksheetForm& f)
{
    f.Answers();
    const bool shown = answersShown(f);
    f.ClearAnswers();
    return shown;
}

class AnswerKeyMark : public test::PrintDialogEnv {
protected:
    void SetUp() override
    {
        PrintDialogEnv::SetUp();
        RegisterWorksheetTypes(catalogue);
        menu = std::make_unique<frmMenu>();
        menu->setCatalogue(&catalogue);
        const QString templates = QStringLiteral(TV_SOURCE_DIR "/assets/Problem Templates/");
        App().OptionSettings.MultipleOpsPath = templates + QStringLiteral("multiple operations templates.txt");
        App().OptionSettings.AlgebraEquationsPath = templates + QStringLiteral("algebra equations templates.txt");
    }
    void TearDown() override
    {
        menu.reset();
        PrintDialogEnv::TearDown();
    }
    // Runs `check` on a window of every built type that shows its answers as answer
    // elements, the window active, with the header picture shown and hidden, the answers
    // and the mark shown; each check ends with the answers cleared again.
    void forEachTypeWithAnswersShown(const std::function<void(WorksheetForm&, bool picture)>& check)
    {
        int built = 0;
        for (const WorksheetTypeInfo& type : Catalogue::types()) {
            WorksheetForm* f = LoadNewWorksheet(type.key);
            ASSERT_NE(f, nullptr) << type.key.toStdString();
            const Element* notice = f->host().find(QStringLiteral("lblNotAvailable"));
            // Types that show their answers by colour, not as answer elements, keep their
            // mark with their own answer state.
            if ((notice && notice->visible()) || !answersShownAfterAnswers(*f))
                continue;
            ++built;
            SCOPED_TRACE(type.title.toStdString());
            menu->mdiArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(f->parentWidget()));
            f->Form_Activate();
            for (bool picture : {true, false}) {
                SCOPED_TRACE(picture ? "picture shown" : "picture hidden");
                f->WS().HdrFtr().Picture().blnVisible = picture;
                SetupHdrFtr(*f);
                f->Answers();
                ASSERT_TRUE(answersShown(*f));
                ASSERT_TRUE(markShown(*f));
                check(*f, picture);
                f->ClearAnswers();
            }
        }
        EXPECT_GE(built, 10);
    }

    Catalogue catalogue;
    std::unique_ptr<frmMenu> menu;
};

// The header rules stop before the mark when it stands on them, and run to the right edge
// of the question area when it does not (to the nearest whole unit: some types keep their
// page positions in the units a worksheet file stores).
void expectRulesClearOfTheMark(WorksheetForm& f, bool picture)
{
    const double right = f.WS().Page().sngWrkSpcRight;
    const bool keyOnRules = f.imgAnswerKey1()->visible();
    for (int i = 0; i < 3; ++i)
        if (f.linHdrFtr(i)->visible() && !picture) {
            EXPECT_NEAR(f.linHdrFtr(i)->x2(), keyOnRules ? right - f.imgAnswerKey1()->width() - 6 : right, 0.5)
                << "rule " << i;
        }
}

}  // namespace

TEST_F(AnswerKeyMark, GoesWithTheAnswersAfterTheHeaderAndFooterEditor)
{
    forEachTypeWithAnswersShown([](WorksheetForm& f, bool picture) {
        frmHeaderFooter d(&f);
        d.cmdOK_Click();
        EXPECT_EQ(markShown(f), answersShown(f));
        expectRulesClearOfTheMark(f, picture);
    });
}

// Page Setup's OK sets the worksheet up again for the new paper: the page still says what
// it is, the mark standing with the answers at the new right edge of the question area.
TEST_F(AnswerKeyMark, GoesWithTheAnswersAfterPageSetup)
{
    int paper = 0;
    forEachTypeWithAnswersShown([&](WorksheetForm& f, bool picture) {
        const int code = PaperChoices()[static_cast<std::size_t>(paper)].code;
        paper = (paper + 1) % 3;
        QTimer::singleShot(0, [code] {
            auto* d = dynamic_cast<frmPageSetup*>(QApplication::activeModalWidget());
            ASSERT_NE(d, nullptr);
            d->cboSize->setCurrentIndex(PaperListIndex(code));
            d->cmdOK_Click();
        });
        ShowPageSetupDialog(menu.get());
        ASSERT_EQ(f.WS().Page().intPaperSize, code);
        EXPECT_EQ(markShown(f), answersShown(f));
        if (f.imgAnswerKey1()->visible()) {
            EXPECT_NEAR(f.imgAnswerKey1()->left() + f.imgAnswerKey1()->width(), f.WS().Page().sngWrkSpcRight, 0.5);
        }
        expectRulesClearOfTheMark(f, picture);
    });
}
