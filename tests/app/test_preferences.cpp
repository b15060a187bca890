// The Preferences dialog: filled from the preferences, OK writes them back into memory with
// the operator glyphs, Cancel changes nothing, and the store is left alone.
#include "test_mainwindow_fixture.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QRegularExpression>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include "app/Preferences.h"
#include "app/Tips.h"
#include "app/WorksheetForm.h"

using namespace tv;
using tv::test::MainWindowSandbox;

using PreferencesDialog = MainWindowSandbox;

// Each field is set away from its default first, so a dialog that opened on defaults instead of
// the stored choices would write those defaults back and fail.
TEST_F(PreferencesDialog, OkWithoutChangesKeepsEveryValue)
{
    OptionSettingsRecord& o = App().OptionSettings;
    o.Cascade = false;
    o.HorizDivisionStyle = 1;
    o.VertDivisionStyle = 1;
    o.AlternateChrs = 2;
    o.AnswerColor = 1;
    o.CharSet = "Greek";
    o.CharSetNumber = 161;
    // Built only after the preferences are set, because the dialog fills its controls while it is
    // constructed.
    frmOptions d;
    // Index 1 is the choice that stands for Cascade being false.
    EXPECT_TRUE(d.optCascadeWorksheets(1)->isChecked());
    EXPECT_EQ(d.cboScript()->currentText(), "Greek");
    d.cmdOK()->click();
    EXPECT_FALSE(o.Cascade);
    EXPECT_EQ(o.HorizDivisionStyle, 1);
    EXPECT_EQ(o.VertDivisionStyle, 1);
    EXPECT_EQ(o.AlternateChrs, 2);
    EXPECT_EQ(o.AnswerColor, 1);
    EXPECT_EQ(o.CharSetNumber, 161);
    // The glyphs were not set by the test: OK derives them from the choices, here alternate
    // characters 2 and horizontal division 1.
    EXPECT_EQ(App().TimesSign, "x");
    EXPECT_EQ(App().DivisionSign, ":");
}

TEST_F(PreferencesDialog, OkSetsGlyphsScriptAndAnswerColourInMemoryOnly)
{
    // From the first row to the second the division glyph changes while times and minus stay; from
    // the second to the third, where only alt changes, times and minus change and division stays.
    const struct {
        int alt, horiz;
        const char* times;
        const char* minus;
        const char* division;
    } cases[] = {{2, 1, "x", "-", ":"}, {1, 0, "x", "-", "\u00F7"}, {0, 0, "\u00D7", "\u2013", "\u00F7"}};
    for (const auto& c : cases) {
        // Each pass opens a new dialog on what the last OK left in memory, so the later rows also
        // prove that a choice can be switched back.
        frmOptions d;
        d.optAlternateCharacters(c.alt)->setChecked(true);
        d.optDivisionHorizontal(c.horiz)->setChecked(true);
        d.optAnswerColor(2)->setChecked(true);
        d.cboScript()->setCurrentText("Cyrillic");
        d.cmdOK()->click();
        EXPECT_EQ(App().TimesSign, QString::fromUtf8(c.times)) << c.alt;
        EXPECT_EQ(App().MinusSign, QString::fromUtf8(c.minus)) << c.alt;
        EXPECT_EQ(App().DivisionSign, QString::fromUtf8(c.division)) << c.alt;
        EXPECT_EQ(App().OptionSettings.AlternateChrs, c.alt);
    }
    EXPECT_EQ(App().OptionSettings.CharSet, "Cyrillic");
    // The test picks only the script's name; OK has to look up the number that belongs to it.
    EXPECT_EQ(App().OptionSettings.CharSetNumber, 204);
    EXPECT_EQ(App().OptionSettings.AnswerColor, 2);
    // Three OKs have gone by and there is still no store file, so saving is left to the code that
    // calls the Write functions.
    EXPECT_FALSE(QFileInfo::exists(storePath()));
}

TEST_F(PreferencesDialog, CancelAfterChangingEveryTabChangesNothing)
{
    // A copy, not a reference: a reference would follow the dialog's changes and compare each
    // field with itself.
    const OptionSettingsRecord before = App().OptionSettings;
    const QString times = App().TimesSign;
    frmOptions d;
    d.optCascadeWorksheets(1)->setChecked(true);
    d.optDivisionHorizontal(1)->setChecked(true);
    d.optDivisionVertical(1)->setChecked(true);
    d.optAlternateCharacters(2)->setChecked(true);
    d.optAnswerColor(1)->setChecked(true);
    d.cboScript()->setCurrentText("Hebrew");
    d.cmdCancel()->click();
    const OptionSettingsRecord& o = App().OptionSettings;
    EXPECT_EQ(o.Cascade, before.Cascade);
    EXPECT_EQ(o.HorizDivisionStyle, before.HorizDivisionStyle);
    EXPECT_EQ(o.VertDivisionStyle, before.VertDivisionStyle);
    EXPECT_EQ(o.AlternateChrs, before.AlternateChrs);
    EXPECT_EQ(o.AnswerColor, before.AnswerColor);
    EXPECT_EQ(o.CharSet, before.CharSet);
    // The glyphs live outside OptionSettings, so they are checked on their own.
    EXPECT_EQ(App().TimesSign, times);
}

TEST_F(PreferencesDialog, OnlyTheSelectedTabIsEnabledAndHelpShowsItsPage)
{
    frmOptions d;
    // Has to stop the test on failure, because widget(i) returns null past the last tab and the
    // loop below dereferences it.
    ASSERT_EQ(d.SSTab1()->count(), 6);
    EXPECT_EQ(d.SSTab1()->tabText(0), " Startup Position");
    d.SSTab1()->setCurrentIndex(4);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(d.SSTab1()->widget(i)->isEnabled(), i == 4) << i;

    QStringList pages;
    // The handler holds a reference to the local list, so the old one is put back as soon as the
    // click is done and before the list goes out of scope.
    const HelpTopicHandler old = setHelpTopicHandler([&](const QString& url) { pages << url; });
    d.cmdHelp()->click();
    setHelpTopicHandler(old);
    EXPECT_EQ(pages, QStringList{"html\\Worksheet Preferences.htm"});
    EXPECT_EQ(App().HelpTopic, "Worksheet Preferences.htm");
}

// The program runs on any desktop: no text sends the teacher to another system's Control
// Panel, Start menu or settings. The dialog's texts, the tips and every help page are read.
TEST_F(PreferencesDialog, NoTextNamesAnotherSystemsSettings)
{
    // Names as the other system writes them (a window of ours is a "window").
    static const QRegularExpression foreign(
        QStringLiteral("\\bWindows\\b(?!-1252)|Control Panel|Start menu|click on Start|Regional Settings"));
    QStringList texts;
    frmOptions d;
    // findChildren searches the whole tree, so labels on tabs that are not showing are read as
    // well.
    for (const QLabel* label : d.findChildren<QLabel*>())
        texts << label->text() << label->toolTip();
    for (const QAbstractButton* button : d.findChildren<QAbstractButton*>())
        texts << button->text() << button->toolTip();
    texts << TipTexts();
    const QDir help(QStringLiteral(TV_SOURCE_DIR "/assets/help/html"));
    const QStringList pages = help.entryList({QStringLiteral("*.htm")});
    // A wrong folder gives an empty list, and the loop would then pass without having read a page.
    ASSERT_FALSE(pages.isEmpty());
    for (const QString& page : pages) {
        QFile f(help.filePath(page));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << page.toStdString();
        // The page's name goes in front of its text so that the 300 characters shown on a failure
        // say which page it was.
        texts << page + QStringLiteral(": ") + QString::fromUtf8(f.readAll());
    }
    // The match is case-sensitive, so "windows" passes and "Windows" fails; the lookahead lets
    // through "Windows-1252", the name of a text encoding.
    for (const QString& text : texts)
        EXPECT_FALSE(foreign.match(text).hasMatch()) << text.left(300).toStdString();
    // The formats tab names where the formats are set.
    bool namesRegion = false;
    for (const QLabel* label : d.findChildren<QLabel*>())
        namesRegion = namesRegion || label->text().contains(QStringLiteral("region settings of your desktop"));
    EXPECT_TRUE(namesRegion);
}
