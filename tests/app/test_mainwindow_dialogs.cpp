// The tips, copyright and About windows of the main window.
#include "test_mainwindow_fixture.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <set>

#include "app/About.h"
#include "app/Copyright.h"
#include "app/Tips.h"

using namespace tv;
using tv::test::MainWindowSandbox;

using MainWindowDialogs = MainWindowSandbox;

TEST_F(MainWindowDialogs, NextTipVisitsEveryTipOnceAndWrapsAround)
{
    const int n = static_cast<int>(TipTexts().size());
    ASSERT_EQ(n, 44);
    frmTips tips;
    const int first = tips.tipIndex();
    ASSERT_GE(first, 0);
    ASSERT_LT(first, n);
    std::set<int> seen;
    for (int i = 0; i < n; ++i) {
        tips.cmdNextTip()->click();
        seen.insert(tips.tipIndex());
        EXPECT_EQ(tips.tipText(), TipTexts().at(tips.tipIndex()));
        if (tips.tipIndex() == 0) // the tip after the last one is the first one
            EXPECT_EQ(TipTexts().at(n - 1), TipTexts().at((first + i) % n));
    }
    EXPECT_EQ(static_cast<int>(seen.size()), n);
    EXPECT_EQ(tips.tipIndex(), first);
}

TEST_F(MainWindowDialogs, ShowTipsBoxFollowsAndChangesThePreferenceOnly)
{
    App().OptionSettings.ShowTips = true;
    frmTips tips;
    EXPECT_TRUE(tips.chkLoadTipsAtStartup()->isChecked());
    tips.chkLoadTipsAtStartup()->click();
    EXPECT_FALSE(App().OptionSettings.ShowTips);
    EXPECT_FALSE(QFileInfo::exists(storePath()));
}

TEST_F(MainWindowDialogs, CopyrightOkAndEscStoreAtOnceTheCloseBoxDoesNot)
{
    App().OptionSettings.CopyrightText = "Old notice";
    {
        auto* w = new frmCopyright;
        EXPECT_EQ(w->windowTitle(), "Copyright Setting");
        EXPECT_EQ(w->txtCopyright()->text(), "Old notice");
        EXPECT_EQ(w->txtCopyright()->maxLength(), 75);
        w->txtCopyright()->setText("Mrs Avery's class");
        w->close();  // the close box
    }
    EXPECT_EQ(App().OptionSettings.CopyrightText, "Old notice");
    EXPECT_EQ(stored("Options", "CR"), "<missing>");

    auto* ok = new frmCopyright;
    ok->show();
    ok->txtCopyright()->setText("Mrs Avery's class");
    ok->cmdOK()->click();
    EXPECT_EQ(App().OptionSettings.CopyrightText, "Mrs Avery's class");
    EXPECT_EQ(stored("Options", "CR"), "Mrs Avery's class");

    auto* esc = new frmCopyright;
    esc->show();
    esc->txtCopyright()->setText("");
    QKeyEvent key(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(esc, &key);
    EXPECT_EQ(App().OptionSettings.CopyrightText, "");
    EXPECT_EQ(stored("Options", "CR"), "");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_F(MainWindowDialogs, AboutShowsTheVersion)
{
    frmAbout about;
    EXPECT_EQ(about.windowTitle(), "About Dodarorevav Tallyvale 3.0");
    EXPECT_EQ(about.lblVersion()->text(), "Version  3.0.2178");
    EXPECT_TRUE(about.isModal());
}
