/*
 * Checks how a worksheet type's look is read from and written to the settings store, using a
 * temporary INI file. Some tests put text into the file and read it into a settings object; others
 * save a page or a real window, then look at the stored text or load it into a new object or
 * window. Header captions, sizes and visibility are saved from the page's labels, the rest from
 * the settings object. Sizes are stored as print sizes and used as smaller canvas sizes, and
 * booleans are stored as -1 and 0.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QSettings>
#include <QTemporaryDir>

#include "app/AppState.h"
#include "app/Catalogue.h"
#include "app/MainCommands.h"
#include "app/MainWindow.h"
#include "app/PageSetup.h"
#include "app/Settings.h"
#include "app/WorksheetDefaults.h"
#include "app/WorksheetForm.h"
#include "page_fixture.h"
#include "platform/controls/MessageBox.h"
#include "platform/page/PageElements.h"
#include "worksheets/WorksheetTypes.h"

using namespace tv;
using tv::test::PageFixture;

namespace {

// Gives each test an empty store in its own temporary folder and a fresh program state.
class DefaultsStore : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The store is pointed at the file after the reset; tests that build a PageFixture, which
        // resets the state again, repeat that step.
        App() = AppState{};
        ini = dir.filePath(QStringLiteral("store.ini"));
        setSettingsFile(ini);
    }
    void TearDown() override
    {
        // The temporary folder goes away with the fixture, so the path must not stay behind for
        // later tests.
        setSettingsFile(QString());
        App() = AppState{};
    }
    // Reads the raw text under a full key, past the program's own conversions. A key that is
    // absent gives an empty string.
    QString stored(const QString& key) const { return QSettings(ini, QSettings::IniFormat).value(key).toString(); }
    void store(const QString& key, const QString& value) const
    {
        // The QSettings object is local so that its destructor writes the value out before the
        // code under test reads the file.
        QSettings s(ini, QSettings::IniFormat);
        s.setValue(key, value);
    }
    QTemporaryDir dir;
    QString ini;
};

TEST_F(DefaultsStore, FreshStoreGivesTheDefaults)
{
    App().OptionSettings.CopyrightText = QStringLiteral("Notice");
    clsWorkSheetSettings ws;
    // A size no default would give by chance: the store has none, so the read has to leave this
    // one alone.
    ws.Font().sngSize = 6.75f;  // the window's start size stays
    ws.Font().lngColor = 0;
    QueryRegistryWorksheet(ws, QStringLiteral("MultipleAddends"));
    EXPECT_EQ(ws.Font().strName, QStringLiteral("Arial"));
    EXPECT_FLOAT_EQ(ws.Font().sngSize, 6.75f);
    EXPECT_EQ(ws.Page().intNumbering, 1);
    EXPECT_EQ(ws.Lines().intBorderWidth, 1);
    EXPECT_EQ(ws.Lines().intPrintWidth, 4);
    clsHdrFtr& h = ws.HdrFtr();
    EXPECT_TRUE(h.General().blnAutoQuote);
    EXPECT_FALSE(h.General().blnAutoDate);
    EXPECT_EQ(h.General().strQuoteType, QStringLiteral("Riddle"));
    EXPECT_EQ(h.General().intDateField, 1);
    EXPECT_EQ(h.General().intLineStyle, 1);
    EXPECT_EQ(h.General().intLinePrintWidth, 4);
    EXPECT_TRUE(h.Picture().blnVisible);
    EXPECT_FALSE(h.Picture().blnLeft);
    const char* captions[] = {"Name:", "Date:", "Class:", "Teacher:", "Math Challenge",
                              "Why didn't the ocean say hello? Because it waves.", "Complete the Activity.",
                              "Notice", "WS#:", "Score:"};
    const bool visible[] = {true, true, false, false, true, true, true, true, false, true};
    // These are canvas sizes, about half the print size in steps of 0.75: print sizes 9, 10, 12
    // and 20 become 4.5, 5.25, 6 and 9.75.
    const float sizes[] = {6, 6, 6, 6, 9.75f, 4.5f, 5.25f, 4.5f, 6, 6};
    for (int i = 0; i <= 9; ++i) {
        clsHdrFtr& hh = ws.HdrFtr();
        EXPECT_EQ(hh.Labels(i).strCaption, QString::fromLatin1(captions[i])) << i;
        EXPECT_EQ(hh.Labels(i).blnVisible, visible[i]) << i;
        EXPECT_FLOAT_EQ(hh.Labels(i).sngFontSize, sizes[i]) << i;
    }
}

// A type with no picture of its own starts with the school house of the clip art beside the
// program, so no new page shows an empty picture box; without that file it has none, and a
// picture of its own wins.
TEST_F(DefaultsStore, TheHeaderPictureStartsAsOurOwnClipArt)
{
    const QString assets = QStringLiteral(TV_SOURCE_DIR "/assets");
    setProgramFolder(assets);
    clsWorkSheetSettings ws;
    QueryRegistryWorksheet(ws, QStringLiteral("QuickFacts"));
    EXPECT_EQ(ws.HdrFtr().Picture().strPath, assets + QStringLiteral("/clipart/schoolhouse.png"));
    // Loading the image proves that the path leads to a readable picture and is not merely well
    // formed.
    EXPECT_FALSE(QImage(ws.HdrFtr().Picture().strPath).isNull());
    EXPECT_TRUE(ws.HdrFtr().Picture().blnVisible);

    // The second read goes into the same object, so the stored path has to replace the clip art
    // path already there.
    store(QStringLiteral("Worksheets/QuickFacts/HdrFtr/Picture/Path"), QStringLiteral("/pictures/owl.png"));
    QueryRegistryWorksheet(ws, QStringLiteral("QuickFacts"));
    EXPECT_EQ(ws.HdrFtr().Picture().strPath, QStringLiteral("/pictures/owl.png"));

    // Another type and a new settings object are used here, because QuickFacts now has a stored
    // picture and ws still holds its path.
    setProgramFolder(dir.path());  // no clip art here
    clsWorkSheetSettings bare;
    QueryRegistryWorksheet(bare, QStringLiteral("BasicOperations"));
    // Put back before the check, since TearDown does not reset the program folder.
    setProgramFolder(QString());
    EXPECT_EQ(bare.HdrFtr().Picture().strPath, QString());
}

TEST_F(DefaultsStore, StoredValuesAndTheirOddCases)
{
    App().OptionSettings.CopyrightText = QStringLiteral("Notice");
    const QString base = QStringLiteral("Worksheets/QuickFacts/");
    // Stored values are text. The print size 14 comes back as 6.75 on the canvas, and the decimal
    // 16711680 is the colour 0xFF0000.
    store(base + "Font/Size", "14");
    store(base + "Font/Color", "16711680");
    store(base + "Lines/PrintWidth", "abc");      // does not convert: the type's own
    store(base + "Lines/BorderWidth", "");        // empty: the default
    store(base + "HdrFtr/Labels/Caption7", "Old notice");
    store(base + "HdrFtr/Labels/Caption4", "Fractions Fun");
    store(base + "HdrFtr/Labels/FontSize4", "20");
    store(base + "HdrFtr/Labels/Visible2", "-1");
    store(base + "HdrFtr/General/AutoQuote", "0");
    clsWorkSheetSettings ws;
    // Both start at values that are neither stored nor default, so the 4 and 1 expected below show
    // that the read replaced them and did not just leave them.
    ws.Lines().intPrintWidth = 6;
    ws.Lines().intBorderWidth = 3;
    QueryRegistryWorksheet(ws, QStringLiteral("QuickFacts"));
    EXPECT_FLOAT_EQ(ws.Font().sngSize, 6.75f);
    EXPECT_EQ(ws.Font().lngColor, 0xFF0000);
    EXPECT_EQ(ws.Lines().intPrintWidth, 4);
    EXPECT_EQ(ws.Lines().intBorderWidth, 1);
    EXPECT_EQ(ws.HdrFtr().Labels(7).strCaption, QStringLiteral("Notice"));
    EXPECT_EQ(ws.HdrFtr().Labels(4).strCaption, QStringLiteral("Fractions Fun"));
    EXPECT_FLOAT_EQ(ws.HdrFtr().Labels(4).sngFontSize, 9.75f);
    // Label 2 is hidden and automatic quotes are on by default, so both checks can only pass if
    // the stored -1 and 0 were read.
    EXPECT_TRUE(ws.HdrFtr().Labels(2).blnVisible);
    EXPECT_FALSE(ws.HdrFtr().General().blnAutoQuote);
    // Another type's key is untouched by this one.
    clsWorkSheetSettings other;
    QueryRegistryWorksheet(other, QStringLiteral("MultipleAddends"));
    EXPECT_EQ(other.HdrFtr().Labels(4).strCaption, QStringLiteral("Math Challenge"));
}

TEST_F(DefaultsStore, SavedPageRoundTripsThroughTheStore)
{
    PageFixture f;  // resets the program state: point the store again
    setSettingsFile(ini);
    // The header settings have to be in place before the two setup calls put them on the page; the
    // labels are changed only after that.
    f.defaultHeader();
    SetupForm(f.page);
    SetupHdrFtr(f.page);
    clsWorkSheetSettings& ws = f.ws;
    ws.Font().strName = QStringLiteral("Times New Roman");
    ws.Font().sngSize = 6.75f;
    ws.Font().lngColor = 0x0000FF;
    // The order is colour, border width, print width.
    ws.Lines() = clsLines{0x00FF00, 2, 8};
    ws.Page().intNumbering = 2;
    clsHeaderFooterGeneral& g = ws.HdrFtr().General();
    g.blnAutoDate = true;
    g.intDateField = 3;
    g.strQuoteType = QStringLiteral("Quotation");
    g.lngFontColor = 0x808080;
    g.intLineStyle = 2;
    g.intLinePrintWidth = 6;
    // The order is visible, left, path.
    ws.HdrFtr().Picture() = clsHeaderFooterPicture{true, true, QStringLiteral("/pictures/owl.png")};
    // These changes are made on the page's labels and not in ws, which is why the save is given
    // both.
    f.label(4)->setCaption(QStringLiteral("Speed Sums"));
    f.label(4)->setFontSize(11.25);
    f.label(2)->setVisible(true);
    f.label(6)->setFontSize(4.5);
    SaveWorksheetRegistry(f.page.elements.headerLabels, ws, QStringLiteral("MultipleAddends"));

    // Canvas sizes are turned back into print sizes on the way out: 6.75 is stored as 14 and 11.25
    // as 22.
    EXPECT_EQ(stored("Worksheets/MultipleAddends/Font/Size"), QStringLiteral("14"));
    EXPECT_EQ(stored("Worksheets/MultipleAddends/HdrFtr/Labels/FontSize4"), QStringLiteral("22"));
    EXPECT_EQ(stored("Worksheets/MultipleAddends/HdrFtr/Labels/Visible2"), QStringLiteral("-1"));
    EXPECT_EQ(stored("Worksheets/MultipleAddends/HdrFtr/Picture/Left"), QStringLiteral("-1"));

    // A new object, so whatever it holds beyond its own start values came from the store.
    clsWorkSheetSettings next;
    QueryRegistryWorksheet(next, QStringLiteral("MultipleAddends"));
    EXPECT_EQ(next.Font().strName, QStringLiteral("Times New Roman"));
    EXPECT_FLOAT_EQ(next.Font().sngSize, 6.75f);
    EXPECT_EQ(next.Font().lngColor, 0x0000FF);
    EXPECT_EQ(next.Lines().lngColor, 0x00FF00);
    EXPECT_EQ(next.Lines().intBorderWidth, 2);
    EXPECT_EQ(next.Lines().intPrintWidth, 8);
    EXPECT_EQ(next.Page().intNumbering, 2);
    const clsHeaderFooterGeneral& ng = next.HdrFtr().General();
    EXPECT_TRUE(ng.blnAutoDate);
    EXPECT_EQ(ng.intDateField, 3);
    EXPECT_EQ(ng.strQuoteType, QStringLiteral("Quotation"));
    EXPECT_EQ(ng.lngFontColor, 0x808080);
    EXPECT_EQ(ng.intLineStyle, 2);
    EXPECT_EQ(ng.intLinePrintWidth, 6);
    EXPECT_TRUE(next.HdrFtr().Picture().blnLeft);
    EXPECT_EQ(next.HdrFtr().Picture().strPath, QStringLiteral("/pictures/owl.png"));
    // Every label's print size comes back as the canvas size it was.
    for (int i = 0; i <= 9; ++i) {
        // Compared with the page and not with constants, so the labels left unchanged are checked
        // as well. A conversion that did not reverse exactly would make a size drift with every
        // save and load.
        EXPECT_FLOAT_EQ(next.HdrFtr().Labels(i).sngFontSize, static_cast<float>(f.label(i)->fontSize())) << i;
        EXPECT_EQ(next.HdrFtr().Labels(i).blnVisible, f.label(i)->visible()) << i;
    }
    EXPECT_EQ(next.HdrFtr().Labels(4).strCaption, QStringLiteral("Speed Sums"));
}

// What the save below leaves in the store file.
const char* const kSavedStoreFile = R"([Options]
CR=Notice

[Worksheets]
Table%20Drills\Font\Color=0
Table%20Drills\Font\Name=Times New Roman
Table%20Drills\Font\Size=14
Table%20Drills\HdrFtr\General\AutoDate=0
Table%20Drills\HdrFtr\General\AutoQuote=0
Table%20Drills\HdrFtr\General\DateField=1
Table%20Drills\HdrFtr\General\Font=Liberation Sans
Table%20Drills\HdrFtr\General\FontColor=0
Table%20Drills\HdrFtr\General\LineColor=0
Table%20Drills\HdrFtr\General\LinePrintWidth=4
Table%20Drills\HdrFtr\General\LineStyle=1
Table%20Drills\HdrFtr\General\QuoteType=Riddle
Table%20Drills\HdrFtr\Labels\Caption0=Name:
Table%20Drills\HdrFtr\Labels\Caption1=Date:
Table%20Drills\HdrFtr\Labels\Caption2=Class:
Table%20Drills\HdrFtr\Labels\Caption3=Teacher:
Table%20Drills\HdrFtr\Labels\Caption4="Speed Sums, Week 2"
Table%20Drills\HdrFtr\Labels\Caption5=Why didn't the ocean say hello? Because it waves.
Table%20Drills\HdrFtr\Labels\Caption6=Complete the Activity.
Table%20Drills\HdrFtr\Labels\Caption7=Made with care
Table%20Drills\HdrFtr\Labels\Caption8=WS#:
Table%20Drills\HdrFtr\Labels\Caption9=Score:
Table%20Drills\HdrFtr\Labels\FontSize0=12
Table%20Drills\HdrFtr\Labels\FontSize1=12
Table%20Drills\HdrFtr\Labels\FontSize2=12
Table%20Drills\HdrFtr\Labels\FontSize3=12
Table%20Drills\HdrFtr\Labels\FontSize4=20
Table%20Drills\HdrFtr\Labels\FontSize5=9
Table%20Drills\HdrFtr\Labels\FontSize6=10
Table%20Drills\HdrFtr\Labels\FontSize7=9
Table%20Drills\HdrFtr\Labels\FontSize8=12
Table%20Drills\HdrFtr\Labels\FontSize9=12
Table%20Drills\HdrFtr\Labels\Visible0=-1
Table%20Drills\HdrFtr\Labels\Visible1=-1
Table%20Drills\HdrFtr\Labels\Visible2=0
Table%20Drills\HdrFtr\Labels\Visible3=-1
Table%20Drills\HdrFtr\Labels\Visible4=-1
Table%20Drills\HdrFtr\Labels\Visible5=-1
Table%20Drills\HdrFtr\Labels\Visible6=-1
Table%20Drills\HdrFtr\Labels\Visible7=-1
Table%20Drills\HdrFtr\Labels\Visible8=0
Table%20Drills\HdrFtr\Labels\Visible9=-1
Table%20Drills\HdrFtr\Picture\Left=0
Table%20Drills\HdrFtr\Picture\Path=/pictures/owl.png
Table%20Drills\HdrFtr\Picture\Visible=-1
Table%20Drills\Lines\BorderWidth=0
Table%20Drills\Lines\Color=0
Table%20Drills\Lines\PrintWidth=0
Table%20Drills\Page\Numbering=2
)";

// A window's save writes the store file in one go; what it leaves is the file as it has
// always been: the other groups kept, the type's values in their text forms, in order.
TEST_F(DefaultsStore, SavedDefaultsLeaveTheStoreFileAsItWas)
{
    PageFixture f;
    setSettingsFile(ini);
    // A value in another group, written first, shows that the save keeps what it does not own. It
    // does not feed caption 7, which is saved as the label shows it.
    store(QStringLiteral("Options/CR"), QStringLiteral("Notice"));
    f.defaultHeader();
    SetupForm(f.page);
    SetupHdrFtr(f.page);
    f.ws.Font().strName = QStringLiteral("Times New Roman");
    f.ws.Font().sngSize = 6.75f;
    f.ws.Page().intNumbering = 2;
    f.ws.HdrFtr().Picture() = clsHeaderFooterPicture{true, false, QStringLiteral("/pictures/owl.png")};
    // The comma is deliberate: it makes QSettings put the value in quotes, which the expected text
    // includes.
    f.label(4)->setCaption(QStringLiteral("Speed Sums, Week 2"));
    f.label(3)->setVisible(true);
    EXPECT_EQ(SaveWorksheetRegistry(f.page.elements.headerLabels, f.ws, QStringLiteral("Table Drills")), kRegistryOk);

    // Read as raw bytes, without text mode, so key order, escapes such as %20, quoting and line
    // ends all count. A setting added to the save needs its line in the expected text too.
    QFile file(ini);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll().toStdString(), std::string(kSavedStoreFile));
}

// A store that cannot be written (here a file below a plain file: neither its folder nor
// the file can be made) is reported when a window's settings are saved: once, not again at
// every window closed, until a save has worked again.
TEST_F(DefaultsStore, AStoreThatCannotBeWrittenIsReported)
{
    // The menu is given the catalogue's address, so the catalogue is declared first and outlives
    // it. Both are ready before a worksheet is loaded.
    Catalogue catalogue;
    RegisterWorksheetTypes(catalogue);
    auto menu = std::make_unique<frmMenu>();
    menu->setCatalogue(&catalogue);
    QStringList messages;
    // Catches the message boxes and answers them with OK, so the test can count them and nothing
    // waits for a user. The sink refers to the local list and has to be replaced before the test
    // ends.
    const MsgBoxSink previous = setMsgBoxSink([&](const MsgBoxRequest& r) {
        messages << r.text;
        return int(vbOK);
    });
    QFile blocker(dir.filePath(QStringLiteral("blocker")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const QString unwritable = dir.filePath(QStringLiteral("blocker/store.ini"));

    WorksheetForm* form = LoadNewWorksheet(QStringLiteral("MultipleAddends"));
    ASSERT_NE(form, nullptr);
    const QString key = form->WS().General().strWSName;
    setSettingsFile(unwritable);
    SaveWorksheetRegistry(*form, key);
    // Stops the test if there is no message, since the next lines read the first one. The text has
    // to name the file, in the platform's own path style.
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains(QStringLiteral("could not be saved"))) << messages[0].toStdString();
    EXPECT_TRUE(messages[0].contains(QDir::toNativeSeparators(unwritable))) << messages[0].toStdString();
    // A second failure in a row adds no message.
    SaveWorksheetRegistry(*form, key);
    EXPECT_EQ(messages.size(), 1);

    // A save that works is silent and makes the next failure count as new, which is why the total
    // then rises to 2.
    setSettingsFile(ini);
    SaveWorksheetRegistry(*form, key);
    EXPECT_EQ(messages.size(), 1);
    EXPECT_FALSE(stored(QStringLiteral("Worksheets/") + key + QStringLiteral("/Font/Name")).isEmpty());
    setSettingsFile(unwritable);
    SaveWorksheetRegistry(*form, key);
    EXPECT_EQ(messages.size(), 2);

    // The writable path returns before the menu is destroyed, so no save during the teardown can
    // meet the bad path once the sink is gone.
    setSettingsFile(ini);
    setMsgBoxSink(previous);
    menu.reset();
}

// Closing a window and opening a new one of the same type carries its look over.
TEST_F(DefaultsStore, NewWindowStartsFromTheLastClosedOne)
{
    Catalogue catalogue;
    RegisterWorksheetTypes(catalogue);
    auto menu = std::make_unique<frmMenu>();
    menu->setCatalogue(&catalogue);
    App().OptionSettings.CopyrightText = QStringLiteral("Notice");

    WorksheetForm* first = LoadNewWorksheet(QStringLiteral("MultipleAddends"));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->lblHdrFtr(0)->caption(), QStringLiteral("Name:"));
    EXPECT_FALSE(first->lblHdrFtr(2)->visible());
    EXPECT_EQ(first->lblHdrFtr(7)->caption(), QStringLiteral("Notice"));
    // Automatic quotes are on in a fresh store, so label 5 already shows something other than its
    // default caption.
    EXPECT_NE(first->lblHdrFtr(5)->caption(), DefaultHeaderCaption(5));  // an automatic riddle

    first->WS().Font().strName = QStringLiteral("Times New Roman");
    first->WS().Font().sngSize = 6.75f;
    first->WS().Lines().intPrintWidth = 10;
    first->WS().Page().intNumbering = 0;
    // Turned off because label 5 is the one automatic quotes fill; the caption given to it below
    // is expected to reach the second window.
    first->WS().HdrFtr().General().blnAutoQuote = false;
    first->lblHdrFtr(4)->setCaption(QStringLiteral("Adding Up"));
    first->lblHdrFtr(5)->setCaption(QStringLiteral("A riddle of my own"));
    first->lblHdrFtr(3)->setVisible(true);
    first->lblHdrFtr(9)->setFontSize(8.25);
    // Called directly, this is the step that stores the look; the test makes no save call of its
    // own.
    first->Form_Unload();

    // The same key is loaded again, so the new window reads the group the first one wrote. Values
    // from both sources are checked: the settings object and the header labels.
    WorksheetForm* second = LoadNewWorksheet(QStringLiteral("MultipleAddends"));
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->WS().Font().strName, QStringLiteral("Times New Roman"));
    EXPECT_FLOAT_EQ(second->WS().Font().sngSize, 6.75f);
    EXPECT_EQ(second->WS().Lines().intPrintWidth, 10);
    EXPECT_EQ(second->WS().Page().intNumbering, 0);
    EXPECT_EQ(second->lblHdrFtr(4)->caption(), QStringLiteral("Adding Up"));
    EXPECT_EQ(second->lblHdrFtr(5)->caption(), QStringLiteral("A riddle of my own"));
    EXPECT_TRUE(second->lblHdrFtr(3)->visible());
    EXPECT_DOUBLE_EQ(second->lblHdrFtr(9)->fontSize(), 8.25);
    menu.reset();
}

}  // namespace
