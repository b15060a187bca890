// The tips, copyright and About windows of the main window.
#include "test_mainwindow_fixture.h"

#include <QAction>
#include <QCheckBox>
#include <QImageReader>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <algorithm>
#include <set>

#include "app/About.h"
#include "app/Copyright.h"
#include "app/Tips.h"
#include "platform/page/Metafile.h"
#include "print/PictureChooser.h"
#include "support/wmf_clip_art.h"

using namespace tv;
using tv::test::MainWindowSandbox;

using MainWindowDialogs = MainWindowSandbox;

TEST_F(MainWindowDialogs, NextTipVisitsEveryTipOnceAndWrapsAround)
{
    const int n = static_cast<int>(TipTexts().size());
    ASSERT_EQ(n, 44);
    frmTips tips;
    // The first tip is not taken to be a particular one; it only has to lie in the range, and the
    // loop works from wherever it starts.
    const int first = tips.tipIndex();
    ASSERT_GE(first, 0);
    ASSERT_LT(first, n);
    std::set<int> seen;
    for (int i = 0; i < n; ++i) {
        tips.cmdNextTip()->click();
        seen.insert(tips.tipIndex());
        EXPECT_EQ(tips.tipText(), TipTexts().at(tips.tipIndex()));
        // Before click i the window showed tip (first + i) % n, which must be the last one if 0
        // comes next. With first at 40, clicks 0 to 2 show 41, 42 and 43, click 3 shows 0, and (40
        // + 3) % 44 is 43.
        if (tips.tipIndex() == 0) { // the tip after the last one is the first one
            EXPECT_EQ(TipTexts().at(n - 1), TipTexts().at((first + i) % n));
        }
    }
    // As many different tips as clicks means that none came twice, and the last click has led back
    // to the start.
    EXPECT_EQ(static_cast<int>(seen.size()), n);
    EXPECT_EQ(tips.tipIndex(), first);
}

// The tips are the program's own 44, in their fixed order.
TEST_F(MainWindowDialogs, TipsAreTheBuiltInTipsInTheirOrder)
{
    const QStringList& tips = TipTexts();
    ASSERT_EQ(tips.size(), 44);
    // Samples from the start, the middle and the end would reveal a tip that was added, lost or
    // moved. The size check above keeps the highest index, 43, in range.
    const struct {
        int index;
        const char* text;
    } spots[] = {
        {0, "You can customize the questions on some worksheets even more by changing individual numbers. Just click "
            "on any number and type in a new number."},
        {2, "Quickly generate a page of problems with the Number Problems worksheet. Select from over 40 templates and "
            "set an appropriate number range for your students."},
        {16, "When printing a Magic Squares worksheet, the printed answer key will display both the magic number and "
             "the numbers for the blank squares."},
        {21, "You can use clip art from other programs or compilations for the math worksheets as long as they have "
             "one of the following extensions: .wmf, .png, .svg, .gif, .jpg, .bmp."},
        {34, "The Comparing Numbers worksheet can be used to reinforce number position when first teaching negative "
             "numbers. Simply type in a number range that includes negative numbers like Low  -99,  High  99."},
        {40, "The Counting Coins worksheet gives students practice in adding up coins to find a total. Options include "
             "currency type, answer format and whether \"heads\" (obverse) or \"tails\" (reverse) are displayed on "
             "the worksheet."},
        {43, "The Equations: Single Variable, One Side worksheet provides you with an opportunity to create a variety "
             "of simple pre-algebra and algebra equations. Select from the pre-entered templates, or create your own "
             "single variable, one side equations."},
    };
    // A failure prints the number counted from 1, while the table counts from 0.
    for (const auto& spot : spots)
        EXPECT_EQ(tips.at(spot.index), QString::fromUtf8(spot.text)) << spot.index + 1;
}

// No tip sends the teacher to a shortcut, a menu command or a kind of picture the program
// does not have: every "Ctrl-x" is a shortcut of the main window, every "File/Reopen" or
// "Tools,Preferences" an item of that menu, and every picture extension one the picture
// chooser lists and the program can read.
TEST_F(MainWindowDialogs, TipsNameOnlyWhatTheProgramHas)
{
    frmMenu& m = makeMenu();
    // The shortcuts are collected as portable text, such as "Ctrl+P", so the comparison does not
    // change with the platform or the language.
    std::set<QString> shortcuts;
    for (const QAction* a : m.findChildren<QAction*>())
        if (!a->shortcut().isEmpty())
            shortcuts.insert(a->shortcut().toString(QKeySequence::PortableText));
    // The ampersands that mark access keys are removed from titles and items, since the tips do
    // not have them. An unknown menu gives an empty list, which then fails the search for the
    // item.
    auto itemsOf = [&](const QString& menuCaption) {
        QStringList items;
        for (const QMenu* menu : m.findChildren<QMenu*>())
            if (menu->title().remove(QLatin1Char('&')) == menuCaption)
                for (const QAction* a : menu->actions())
                    items << a->text().remove(QLatin1Char('&'));
        return items;
    };
    const QStringList patterns = PictureFilePatterns();
    // The kinds the platform's readers decode, and metafiles, which the program reads itself.
    QList<QByteArray> readable = QImageReader::supportedImageFormats();
    // The reader must really produce a drawing from a sample clip before wmf counts as readable.
    if (ReadMetafile(test::PlaceableClipArt(), QStringLiteral("clip.wmf")).drawing)
        readable << "wmf";

    // The match ignores case and the captured key is raised to a capital, so "Ctrl-p" in a tip is
    // looked up as "Ctrl+P".
    static const QRegularExpression shortcut(QStringLiteral("\\bCtrl-(\\w)\\b"),
                                             QRegularExpression::CaseInsensitiveOption);
    // Only the first word after the separator is captured, so the item is compared by its
    // beginning: "Reopen" would also match a longer caption.
    static const QRegularExpression menuPath(QStringLiteral("\\b(File|Tools|Window|Help)\\s*[/,>]\\s*(\\w+)"));
    // The dot must open the text or follow a space, which keeps the full stop of a sentence out.
    // The clip art tip yields six matches, from wmf to bmp.
    static const QRegularExpression extension(QStringLiteral("(?:^|\\s)\\.(\\w{3,4})\\b"));
    // The counter goes up with every match of the three patterns, so a pattern that has stopped
    // matching altogether cannot make the whole test pass unnoticed if the others find nothing
    // either.
    int named = 0;
    for (const QString& tip : TipTexts()) {
        SCOPED_TRACE(tip.toStdString());
        for (auto it = shortcut.globalMatch(tip); it.hasNext(); ++named) {
            const QString key = QStringLiteral("Ctrl+") + it.next().captured(1).toUpper();
            EXPECT_TRUE(shortcuts.count(key)) << "no shortcut " << key.toStdString();
        }
        for (auto it = menuPath.globalMatch(tip); it.hasNext(); ++named) {
            const QRegularExpressionMatch match = it.next();
            const QStringList items = itemsOf(match.captured(1));
            EXPECT_TRUE(std::any_of(items.begin(), items.end(),
                                    [&](const QString& item) { return item.startsWith(match.captured(2)); }))
                << "no item " << match.captured(2).toStdString() << " in the menu " << match.captured(1).toStdString();
        }
        for (auto it = extension.globalMatch(tip); it.hasNext(); ++named) {
            const QString ext = it.next().captured(1).toLower();
            EXPECT_TRUE(patterns.contains(QStringLiteral("*.") + ext))
                << "the chooser does not list ." << ext.toStdString();
            EXPECT_TRUE(readable.contains(ext.toLatin1())) << "the program cannot show ." << ext.toStdString();
        }
    }
    EXPECT_GT(named, 0);  // the patterns find what they look for
}

// Every tip shows whole in the tips window, the longest as well.
TEST_F(MainWindowDialogs, EveryTipShowsWhole)
{
    frmTips tips;
    // The label gets its real size only when the window is shown and the layout has run, so both
    // come before measuring.
    tips.show();
    QApplication::processEvents();
    const auto* label = tips.findChild<QLabel*>(QStringLiteral("Label1"));
    ASSERT_NE(label, nullptr);
    // One click for each tip is enough to see them all, because the button goes round the full
    // list from any start.
    for (int i = 0; i < TipTexts().size(); ++i) {
        tips.cmdNextTip()->click();
        QApplication::processEvents();
        // The height the wrapped text needs at the label's present width is compared with the
        // height available; a larger need would mean that lines are cut off.
        EXPECT_LE(label->heightForWidth(label->contentsRect().width()), label->contentsRect().height())
            << tips.tipIndex() + 1;
    }
}

TEST_F(MainWindowDialogs, ShowTipsBoxFollowsAndChangesThePreferenceOnly)
{
    App().OptionSettings.ShowTips = true;
    frmTips tips;
    EXPECT_TRUE(tips.chkLoadTipsAtStartup()->isChecked());
    tips.chkLoadTipsAtStartup()->click();
    EXPECT_FALSE(App().OptionSettings.ShowTips);
    // Ticking the box changes the option in memory, and no store may come into being from it.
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
        // The typed text must be lost here, so neither the option nor the store may show it below.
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
    // The key goes to the window itself and not to the text box, as it is the window's handling of
    // Esc that is tested.
    QKeyEvent key(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(esc, &key);
    EXPECT_EQ(App().OptionSettings.CopyrightText, "");
    // An emptied notice is stored as an empty value, which differs from "<missing>" and so shows
    // that the write took place.
    EXPECT_EQ(stored("Options", "CR"), "");
    // The closed windows were made with new and are not deleted by the test, so pending deletes
    // are sent before it ends.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Every new worksheet's file keeps the notice in its footer: the box takes what a worksheet
// file keeps, an accent typed after its letter as one character, and names and leaves out a
// character the file has no place for.
TEST_F(MainWindowDialogs, CopyrightTakesWhatAWorksheetFileKeeps)
{
    auto* w = new frmCopyright;
    w->show();
    w->txtCopyright()->clear();
    for (const QString& key : {QString::fromUtf8("\u00a9"), QStringLiteral(" "), QString::fromUtf8("\u0141"),
                               QStringLiteral("e"), QString::fromUtf8("\u0301")}) {
        // Each character is sent as a key press with its text, so it takes the path of real
        // typing, which setText would bypass.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, key);
        QApplication::sendEvent(w->txtCopyright(), &press);
    }
    // Five keys leave three characters: the third is refused, and the last two become the single
    // character U+00E9.
    EXPECT_EQ(w->txtCopyright()->text(), QString::fromUtf8("\u00a9 \u00e9"));
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, QString::fromUtf8("\u0141 cannot be kept in a worksheet file: it is left out."));
    w->cmdOK()->click();
    EXPECT_EQ(App().OptionSettings.CopyrightText, QString::fromUtf8("\u00a9 \u00e9"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_F(MainWindowDialogs, AboutShowsTheVersion)
{
    frmAbout about;
    EXPECT_EQ(about.windowTitle(), "About Dodarorevav Tallyvale 3.0");
    EXPECT_EQ(about.lblVersion()->text(), "Version  3.0.2178");
    // The dialog is modal from its construction on, as it has not been shown here.
    EXPECT_TRUE(about.isModal());
}
