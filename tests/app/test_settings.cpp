/*
 * Checks how the program's settings travel between App() and the text store. QueryRegistrySettings
 * fills App() from the store, replaces what it cannot accept and tells the user in one message,
 * while the Write functions put the parts of App() back as text. The fixture gives each test a
 * clean App(), a store path in a temporary folder and a message sink that collects texts instead
 * of opening a box. A later program start is imitated by clearing App() and reading again, so
 * whatever is then found must have come from the store.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <functional>
#include <memory>
#include <QSettings>
#include <QTemporaryDir>

#include "app/AppState.h"
#include "app/Settings.h"
#include "app/WorksheetDefaults.h"
#include "app/WorksheetFiles.h"
#include "app/WorksheetSettings.h"
#include "platform/page/PageElements.h"
#include "lib/runtime/NumberLocale.h"
#include "platform/controls/MessageBox.h"

using namespace tv;

namespace {
// A fresh program state over an empty store in a temporary folder.
class AppSettingsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        App() = AppState{};
        ini = dir.filePath("store.ini");
        // The path names a file that does not exist yet, so a test that writes nothing reads an
        // empty store.
        setSettingsFile(ini);
        // Answers OK at once, so a message can never leave the test run waiting for a click, and
        // keeps the text for the test to examine.
        previousSink = setMsgBoxSink([this](const MsgBoxRequest& r) {
            messages << r.text;
            return int(vbOK);
        });
    }
    // Runs before the fixture's members are destroyed. The sink captures this and the store path
    // points into the temporary folder, so both have to be replaced while they are still valid.
    void TearDown() override
    {
        setMsgBoxSink(previousSink);
        setSettingsFile(QString());
        App() = AppState{};
    }
    void writeStore(const QByteArray& text)
    {
        // Opening for writing empties the file, so each call replaces the whole store. The file is
        // closed on return, which puts the text on disk before a test reads it.
        QFile f(ini);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    }
    QString stored(const QString& key)
    {
        // Reads the file through its own QSettings, so a test sees the text as stored and not as
        // the program's readers convert it. An absent key comes back as an empty string.
        QSettings s(ini, QSettings::IniFormat);
        return s.value(key).toString();
    }
    QTemporaryDir dir;
    QString ini;
    QStringList messages;  // what the reader told the teacher
    MsgBoxSink previousSink;
};

// Shared by the empty store and the garbage store: both have to end in the same state.
void expectDefaults(const AppState& app)
{
    const PrintSettingsRecord& p = app.PrintSettings;
    EXPECT_EQ(p.PaperSize, 1);
    EXPECT_EQ(p.PaperWidth, 306.0f);
    EXPECT_EQ(p.PaperHeight, 396.0f);
    // In units of 36 to the inch, as the paper's 306 for 8.5 inches shows: 18 is half an inch, and
    // the bottom margin of 27 is three quarters.
    EXPECT_EQ(p.LMargin, 18.0f);
    EXPECT_EQ(p.RMargin, 18.0f);
    EXPECT_EQ(p.TMargin, 18.0f);
    EXPECT_EQ(p.BMargin, 27.0f);
    EXPECT_FALSE(p.BWPrinting);
    const OptionSettingsRecord& o = app.OptionSettings;
    EXPECT_TRUE(o.Cascade);
    EXPECT_EQ(o.CopyrightText, kDefaultCopyrightText);
    EXPECT_TRUE(o.ShowTips);
    EXPECT_EQ(o.AlternateChrs, 0);
    EXPECT_EQ(o.CharSet, "Western");
    EXPECT_EQ(o.CharSetNumber, 0);
    EXPECT_EQ(o.HorizDivisionStyle, 0);
    EXPECT_EQ(o.VertDivisionStyle, 0);
    EXPECT_EQ(o.AnswerColor, 0);
    EXPECT_EQ(o.PanelPosition, 2475.0f);
    EXPECT_EQ(o.PanelWidth, 2475.0f);
    EXPECT_TRUE(o.PanelVisible);
    for (int i = 1; i <= 20; ++i)
        EXPECT_EQ(o.ExpandedNode[i], 0) << i;
    for (const QString& p2 : {o.CustomQuotesPath, o.ListNamesPath, o.ListItemsPath, o.MultipleOpsPath,
                              o.AlgebraEquationsPath})
        EXPECT_EQ(p2, "");
}
}  // namespace

TEST_F(AppSettingsTest, FreshStoreGivesEveryDefaultAndWritesThemBackAsText)
{
    QueryRegistrySettings();
    expectDefaults(App());

    // Each writer covers its own part of App(), so all five are needed before the store holds a
    // full set.
    WriteOptionSettings();
    WritePanelSettings();
    WritePageSetupSettings();
    WriteBWPrinting();
    WriteCopyrightText();
    // True is stored as -1 and false as 0, the forms RegistryText gives.
    EXPECT_EQ(stored("Options/Cascade"), "-1");
    EXPECT_EQ(stored("Options/CharSet"), "Western");
    EXPECT_EQ(stored("Options/Panel/PanelWidth"), "2475");
    EXPECT_EQ(stored("Options/Panel/ExpandedNode20"), "0");
    EXPECT_EQ(stored("Printing/PaperWidth"), "306");
    EXPECT_EQ(stored("Printing/BWPrinting"), "0");

    App() = AppState{};
    App().PrintSettings.PaperSize = 99;  // the reader must overwrite every field
    // No MRU entry has been stored, so the reader has to blank the slot itself; skipping absent
    // keys would leave the old text standing.
    App().OptionSettings.MRUFiles[3] = "left over";
    QueryRegistrySettings();
    expectDefaults(App());
    EXPECT_EQ(App().OptionSettings.MRUFiles[3], "");
}

TEST_F(AppSettingsTest, ChangedValuesRoundTrip)
{
    // The file has to exist, since the reader keeps a template path only if its file is there.
    QFile tpl(dir.filePath("ops.txt"));
    ASSERT_TRUE(tpl.open(QIODevice::WriteOnly));
    tpl.close();
    AppState& app = App();
    // The four margins are given in the order left, top, right, bottom, so 20.5 is the left one
    // and 23 the bottom one.
    app.PrintSettings = {9, 291.6f, 421.2f, 20.5f, 21, 22, 23, true};  // A4, as Page Setup sets it
    app.OptionSettings.Cascade = false;
    app.OptionSettings.ShowTips = false;
    app.OptionSettings.AlternateChrs = 2;
    app.OptionSettings.CharSet = "Cyrillic";
    app.OptionSettings.AnswerColor = 2;
    app.OptionSettings.ExpandedNode[3] = -1;
    app.OptionSettings.ExpandedNode[15] = -1;  // beyond the 13 categories: written as "0"
    app.OptionSettings.MultipleOpsPath = tpl.fileName();
    app.OptionSettings.CopyrightText = "(c) Room 12, Hill School";
    WriteOptionSettings();
    WritePanelSettings();
    WritePageSetupSettings();
    WriteBWPrinting();
    WriteCopyrightText();

    // Cleared so that the values checked below can only have come from the store.
    App() = AppState{};
    QueryRegistrySettings();
    EXPECT_EQ(App().PrintSettings.PaperSize, 9);
    EXPECT_EQ(App().PrintSettings.PaperWidth, 291.6f);
    EXPECT_EQ(App().PrintSettings.LMargin, 20.5f);
    EXPECT_TRUE(App().PrintSettings.BWPrinting);
    EXPECT_FALSE(App().OptionSettings.Cascade);
    EXPECT_FALSE(App().OptionSettings.ShowTips);
    EXPECT_EQ(App().OptionSettings.AlternateChrs, 2);
    // Never set above: the number is worked out from the script's name, "Cyrillic".
    EXPECT_EQ(App().OptionSettings.CharSetNumber, 204);
    EXPECT_EQ(App().OptionSettings.AnswerColor, 2);
    EXPECT_EQ(App().OptionSettings.ExpandedNode[3], -1);
    EXPECT_EQ(App().OptionSettings.ExpandedNode[15], 0);
    EXPECT_EQ(App().OptionSettings.MultipleOpsPath, tpl.fileName());
    EXPECT_EQ(App().OptionSettings.CopyrightText, "(c) Room 12, Hill School");

    // A template path whose file has gone reads as "".
    ASSERT_TRUE(QFile::remove(tpl.fileName()));
    // App() still holds the path from the read before, so the reader has to clear it, not just
    // decline to set it.
    QueryRegistrySettings();
    EXPECT_EQ(App().OptionSettings.MultipleOpsPath, "");
}

TEST_F(AppSettingsTest, GarbageValuesGiveDefaults)
{
    // A backslash in an ini key separates groups, so Panel\PanelWidth under [Options] is read as
    // Options/Panel/PanelWidth.
    writeStore("[Printing]\nPaperSize=abc\nPaperWidth=abc\nPaperHeight=\nLMargin=1e999\nTMargin=nan\n"
               "BWPrinting=yes\nBMargin=@ByteArray(\\0\\x1)\n"
               "[Options]\nCascade=maybe\nShowTips=-1x\nAlternateChrs=99999\nCharSet=\nCR=\n"
               "AnswerColor=1.5.6.7\n"
               "[Options]\nPanel\\PanelWidth=\xff\xfe\nPanel\\ExpandedNode1=junk\n");
    QueryRegistrySettings();
    // Text that is no usable number takes the default and not the nearest limit: LMargin=1e999
    // ends at 18, whereas a readable but excessive 500 is cut to 72 in the next test.
    expectDefaults(App());
}

// Numbers that are no paper or margin Page Setup takes never reach a new worksheet: the paper
// of the code (else Letter) with its own sides, margins held to 0.25 to 2 inches, and the
// teacher told once what was reset; sound values stand as stored, with no message.
TEST_F(AppSettingsTest, PaperAndMarginsNoPageSetupTakesAreResetAndTold)
{
    // The sides and the code are judged together. Code 5 with unusable sides gets Legal's 306 by
    // 504; A4 lying on its side, 421.2 by 291.6, is accepted; code -1 with Legal's sides becomes
    // 5. Margins are cut to the nearer limit: 500 to 72, 2 to 9 and 0 to 9. The last column lists
    // what the message has to name, and an empty list means no message.
    const struct {
        const char* store;
        PrintSettingsRecord read;
        QStringList told;
    } cases[] = {
        {"PaperSize=77\nPaperWidth=0\nPaperHeight=0\n", {1, 306, 396, 18, 18, 18, 27, false}, {"paper"}},
        {"PaperSize=5\nPaperWidth=0\nPaperHeight=-4\n", {5, 306, 504, 18, 18, 18, 27, false}, {"paper"}},
        {"PaperSize=9\nPaperWidth=421.2\nPaperHeight=291.6\nLMargin=500\nTMargin=2\n",
         {9, 421.2f, 291.6f, 72, 9, 18, 27, false}, {"margins"}},
        {"PaperSize=-1\nPaperWidth=306\nPaperHeight=504\nBMargin=0\n", {5, 306, 504, 18, 18, 18, 9, false},
         {"paper", "margins"}},
        {"PaperSize=5\nPaperWidth=306\nPaperHeight=504\nLMargin=36\nRMargin=72\nTMargin=9\nBMargin=36\n",
         {5, 306, 504, 36, 9, 72, 36, false}, {}},
    };
    int store = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.store);
        App() = AppState{};
        // A store of its own: one of the same size written within the same second reads as
        // the one before.
        ini = dir.filePath(QStringLiteral("store%1.ini").arg(++store));
        setSettingsFile(ini);
        writeStore(QByteArray("[Printing]\n") + c.store);
        messages.clear();
        QueryRegistrySettings();
        const PrintSettingsRecord& p = App().PrintSettings;
        EXPECT_EQ(p.PaperSize, c.read.PaperSize);
        EXPECT_FLOAT_EQ(p.PaperWidth, c.read.PaperWidth);
        EXPECT_FLOAT_EQ(p.PaperHeight, c.read.PaperHeight);
        // Compared as one vector, so a failure prints all four margins together.
        EXPECT_EQ((std::vector<float>{p.LMargin, p.TMargin, p.RMargin, p.BMargin}),
                  (std::vector<float>{c.read.LMargin, c.read.TMargin, c.read.RMargin, c.read.BMargin}));
        if (c.told.isEmpty()) {
            EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();
            continue;
        }
        // Has to stop the test on failure, because the lines below index the first message.
        ASSERT_EQ(messages.size(), 1);
        for (const QString& setting : c.told)
            EXPECT_TRUE(messages[0].contains("\n    " + setting)) << messages[0].toStdString();
        // Each setting stands on its own line indented by four blanks, so counting those line
        // starts proves that nothing beyond the expected ones was named.
        EXPECT_EQ(messages[0].count("\n    "), c.told.size()) << messages[0].toStdString();
    }
}

// Preferences edited by hand, or brought from another machine, that are none of the choices
// Preferences offers take their defaults, and the teacher is told at start-up, in one message,
// which were reset, each once; the choices it offers stand as stored without a word.
TEST_F(AppSettingsTest, HandEditedPreferencesAreResetToTheirDefaultsAndNamed)
{
    using Check = std::function<bool(const AppState&)>;
    // Each row holds a store with one bad value, the words the message must use for it, and a
    // check that the default was taken. Script names are matched by case, so "cyrillic" is
    // refused. AnswerColor=1.5 is reset too, although rounding it would give 2, a choice that
    // exists.
    const struct {
        const char* store;
        const char* named;
        Check reset;
    } cases[] = {
        {"[Options]\nCascade=7\n", "startup position", [](const AppState& a) { return a.OptionSettings.Cascade; }},
        {"[Options]\nShowTips=maybe\n", "tips at start-up", [](const AppState& a) { return a.OptionSettings.ShowTips; }},
        {"[Options]\nAlternateChrs=99\n", "alternate characters",
         [](const AppState& a) { return a.OptionSettings.AlternateChrs == 0; }},
        {"[Options]\nCharSet=-1\n", "script",
         [](const AppState& a) { return a.OptionSettings.CharSet == "Western" && a.OptionSettings.CharSetNumber == 0; }},
        {"[Options]\nCharSet=cyrillic\n", "script", [](const AppState& a) { return a.OptionSettings.CharSet == "Western"; }},
        {"[Options]\nHorizDivisionStyle=1e9\n", "division (horizontal)",
         [](const AppState& a) { return a.OptionSettings.HorizDivisionStyle == 0; }},
        {"[Options]\nVertDivisionStyle=-7\n", "division (vertical)",
         [](const AppState& a) { return a.OptionSettings.VertDivisionStyle == 0; }},
        {"[Options]\nAnswerColor=-5\n", "answer colour", [](const AppState& a) { return a.OptionSettings.AnswerColor == 0; }},
        {"[Options]\nAnswerColor=1.5\n", "answer colour", [](const AppState& a) { return a.OptionSettings.AnswerColor == 0; }},
        {"[Options]\nPanel\\PanelWidth=abc\n", "explorer panel",
         [](const AppState& a) { return a.OptionSettings.PanelWidth == 2475.0f; }},
        {"[Options]\nPanel\\PanelVisible=3\n", "explorer panel",
         [](const AppState& a) { return a.OptionSettings.PanelVisible; }},
        {"[Options]\nPanel\\ExpandedNode3=5\n", "explorer categories",
         [](const AppState& a) { return a.OptionSettings.ExpandedNode[3] == 0; }},
        {"[Printing]\nBWPrinting=yes\n", "black-and-white printing",
         [](const AppState& a) { return !a.PrintSettings.BWPrinting; }},
        {"[Options]\nListNamesPath=/no/such/folder/names.txt\n", "name list file \"/no/such/folder/names.txt\"",
         [](const AppState& a) { return a.OptionSettings.ListNamesPath.isEmpty(); }},
    };
    int store = 0;
    QByteArray all;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.store);
        App() = AppState{};
        ini = dir.filePath(QStringLiteral("store%1.ini").arg(++store));
        setSettingsFile(ini);
        writeStore(c.store);
        // The joined text repeats sections and keys, such as AnswerColor=-5 and AnswerColor=1.5.
        // Each repeated key has only bad values, so the outcome is the same whichever of them is
        // kept.
        all += c.store;
        messages.clear();
        QueryRegistrySettings();
        EXPECT_TRUE(c.reset(App()));
        ASSERT_EQ(messages.size(), 1);
        EXPECT_TRUE(messages[0].contains("\n    " + QString::fromUtf8(c.named))) << messages[0].toStdString();
        EXPECT_EQ(messages[0].count("\n    "), 1) << messages[0].toStdString();
    }

    // All at once: one message, each setting once; what the program writes back reads again
    // without a word.
    App() = AppState{};
    ini = dir.filePath(QStringLiteral("all.ini"));
    setSettingsFile(ini);
    writeStore(all);
    messages.clear();
    QueryRegistrySettings();
    ASSERT_EQ(messages.size(), 1);
    QStringList named;
    // Rows that share a name count once: the 14 rows give 11 names, since script, answer colour
    // and explorer panel each appear twice.
    for (const auto& c : cases)
        if (!named.contains(QString::fromUtf8(c.named)))
            named << QString::fromUtf8(c.named);
    for (const QString& n : named)
        EXPECT_EQ(messages[0].count("\n    " + n), 1) << n.toStdString() << ": " << messages[0].toStdString();
    EXPECT_EQ(messages[0].count("\n    "), named.size()) << messages[0].toStdString();
    for (const auto& c : cases)
        EXPECT_TRUE(c.reset(App())) << c.store;
    // ListNamesPath and the others are now at their defaults in memory; writing them and reading
    // again shows that the writers never produce text the reader would refuse.
    WriteOptionSettings();
    WritePanelSettings();
    WriteBWPrinting();
    messages.clear();
    QueryRegistrySettings();
    EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();

    // The choices Preferences offers stand as stored.
    App() = AppState{};
    ini = dir.filePath(QStringLiteral("sound.ini"));
    setSettingsFile(ini);
    // Mixes the spellings a flag may have: 0 and -1 as the program writes them, and True and false
    // as words.
    writeStore("[Options]\nCascade=0\nShowTips=True\nAlternateChrs=2\nCharSet=Cyrillic\nHorizDivisionStyle=1\n"
               "VertDivisionStyle=1\nAnswerColor=2\nPanel\\PanelVisible=false\nPanel\\ExpandedNode3=-1\n"
               "[Printing]\nBWPrinting=-1\n");
    messages.clear();
    QueryRegistrySettings();
    EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();
    const OptionSettingsRecord& o = App().OptionSettings;
    EXPECT_FALSE(o.Cascade);
    EXPECT_TRUE(o.ShowTips);
    EXPECT_EQ((std::vector<int>{o.AlternateChrs, o.HorizDivisionStyle, o.VertDivisionStyle, o.AnswerColor}),
              (std::vector<int>{2, 1, 1, 2}));
    EXPECT_EQ(o.CharSetNumber, 204);
    EXPECT_FALSE(o.PanelVisible);
    EXPECT_EQ(o.ExpandedNode[3], -1);
    EXPECT_TRUE(App().PrintSettings.BWPrinting);
}

// What start-up resets is kept so in the store at once: the next start finds the values the
// program writes and says nothing. The message says what happened in true words: data files
// that are no longer there are told as such, not among the settings the program does not save.
TEST_F(AppSettingsTest, ResetsAtStartAreWrittenBackAndToldOnceInTrueWords)
{
    // One store with each kind of trouble: values out of range, a data file that does not exist,
    // and a footer notice of 2000 characters.
    writeStore("[Printing]\nBWPrinting=2\nPaperSize=9999\nLMargin=-5\n"
               "[Options]\nListNamesPath=/no/such/folder/names.txt\nCR=" +
               QByteArray(2000, 'x') + "\n");
    QueryRegistrySettings();
    ASSERT_EQ(messages.size(), 1);
    const QString message = messages[0];
    // The message is cut in two at this phrase: the settings that were reset come before it, the
    // data files after it.
    const qsizetype files = message.indexOf("no longer there");
    // Without the phrase the index would be -1, and left(-1) returns the whole string, so the
    // checks on the first half would prove nothing.
    ASSERT_GE(files, 0) << message.toStdString();
    const QString settings = message.left(files);
    for (const char* named : {"\n    black-and-white printing", "\n    paper", "\n    margins"})
        EXPECT_TRUE(settings.contains(QLatin1String(named))) << named << ": " << message.toStdString();
    EXPECT_TRUE(settings.contains("were not ones it saves")) << message.toStdString();
    EXPECT_FALSE(settings.contains("names.txt")) << message.toStdString();
    EXPECT_TRUE(message.mid(files).contains("\n    name list file \"/no/such/folder/names.txt\"")) << message.toStdString();
    EXPECT_TRUE(message.contains("footer notice")) << message.toStdString();
    EXPECT_FALSE(App().PrintSettings.BWPrinting);
    EXPECT_EQ(App().PrintSettings.PaperSize, 1);
    // -5 is a readable number, so it goes to the lower limit of 9 and not to the default of 18.
    EXPECT_EQ(App().PrintSettings.LMargin, 9.0f);
    // The test has called no Write function, so these texts were put in the store by the read
    // itself.
    EXPECT_EQ(stored("Printing/BWPrinting"), "0");
    EXPECT_EQ(stored("Printing/PaperSize"), "1");
    EXPECT_EQ(stored("Printing/LMargin"), "9");
    EXPECT_EQ(stored("Options/ListNamesPath"), "");

    // The next start.
    App() = AppState{};
    setSettingsFile(ini);
    messages.clear();
    QueryRegistrySettings();
    EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();
    // Still 9 and not 18: the corrected value was kept in the store and now passes as an ordinary
    // margin.
    EXPECT_EQ(App().PrintSettings.LMargin, 9.0f);
}

// What is reset and a footer notice that loses characters are told together, in one message.
TEST_F(AppSettingsTest, ResetsAndTheFooterNoticeAreToldInOneMessage)
{
    // Two settings to reset and a notice too long to keep, which would make two messages if each
    // were reported by itself.
    writeStore("[Options]\nAnswerColor=9\nCR=" + QByteArray(2000, 'x') + "\n[Printing]\nPaperSize=77\n");
    QueryRegistrySettings();
    ASSERT_EQ(messages.size(), 1) << messages.join('|').toStdString();
    // The line break after "paper" makes it match a whole line, with more of the message
    // following.
    for (const char* part : {"\n    paper\n", "\n    answer colour", "Page Setup now shows", "footer notice"})
        EXPECT_TRUE(messages[0].contains(QLatin1String(part))) << part << ": " << messages[0].toStdString();
}

TEST_F(AppSettingsTest, JunkInTheFileIsReadPastAndDroppedAtTheFirstSave)
{
    // Besides broken bytes this holds well-formed keys that the program does not use, such as
    // PanelWidth2 and Nmae, some of them inside sections it does use. Those have to go as well.
    QByteArray junk = "[\x01\x02]\n\xff\xfe=\x01\nkey=\xc3\x28\nbin=@ByteArray(\\0\\x1)\nnum=@Variant(\\0\\0\\0\\x2\\0\\0\\0\\x5)\n"
                      "bell=ring\x07\n[Options]\nPanel\\\x7fX=1\nPanel\\PanelWidth2=2475\n"
                      "[Worksheets]\nk1=v1\nMultipleAddends\\Font\\Nmae=Arial\n";
    // A fixed seed gives the same bytes on every run, so a failure can be repeated.
    QRandomGenerator random(22);
    for (int i = 0; i < 16384; ++i)
        junk.append(char(random.bounded(256)));
    // The sound settings stand ahead of the junk, and the junk opens a section of its own, so it
    // cannot attach itself to the last good value.
    const QByteArray text = "[Options]\nAnswerColor=1\nCR=Room 12\n[Printing]\nPaperSize=5\n";
    writeStore(text + junk);

    QueryRegistrySettings();
    EXPECT_EQ(App().PrintSettings.PaperSize, 5);
    EXPECT_EQ(App().OptionSettings.AnswerColor, 1);
    EXPECT_EQ(App().OptionSettings.CopyrightText, "Room 12");
    QFile f(ini);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Every value the program knows here is acceptable, so there is nothing to reset and no reason
    // to write; compare the test above, where resets are stored during the read.
    EXPECT_EQ(f.readAll(), text + junk);  // reading writes nothing
    f.close();

    // The first save writes back what can be read, and nothing else.
    WriteBWPrinting();
    QSettings back(ini, QSettings::IniFormat);
    // Three of these keys were in the sound text; Printing/BWPrinting is new and comes from the
    // save that triggered the clean-up.
    EXPECT_EQ(back.allKeys(), QStringList({"Options/AnswerColor", "Options/CR", "Printing/BWPrinting", "Printing/PaperSize"}));
    EXPECT_EQ(back.value("Options/CR").toString(), "Room 12");
    EXPECT_EQ(back.value("Printing/PaperSize").toString(), "5");
    // More than 16384 bytes of junk were in the file before, so a size this small shows that they
    // are gone and not just hidden from QSettings.
    EXPECT_LT(QFileInfo(ini).size(), 200);
}

// The counterpart of the junk test: a key that the program writes but the clean-up does not
// recognise would be lost at the next save. A new kind of key therefore belongs in this test too.
TEST_F(AppSettingsTest, EveryValueTheProgramWritesOutlivesTheDropOfJunk)
{
    App().RegistryRoot = QString::fromLatin1(kRegistryRoot);
    WriteOptionSettings();
    WritePanelSettings();
    WritePageSetupSettings();
    WriteBWPrinting();
    WriteCopyrightText();
    // SaveWorksheetRegistry takes the header labels as an array, so ten of them, 0 to 9, are set
    // up on a bare host without a window.
    ElementHost host;
    auto* page = host.add<PictureBox>(QStringLiteral("picWorksheet"), nullptr);
    for (int i = 0; i <= 9; ++i)
        host.addAt<Label>(QStringLiteral("lblHdrFtr"), i, page)->setCaption(QStringLiteral("Name:"));
    clsWorkSheetSettings ws;
    SaveWorksheetRegistry(host.array<Label>(QStringLiteral("lblHdrFtr")), ws,
                          QStringLiteral("Table Drills"));  // a key with a blank
    for (const char* name : {"PrintWSCopies", "PrintAKCopies", "SavePrintSettings"})
        SetRegistryKeyValue(QStringLiteral("Printing"), QString::fromLatin1(name), QStringLiteral("1"));
    SetRegistryKeyValue(QStringLiteral("Options"), QStringLiteral("Clipart"), dir.path());
    const QString file = dir.filePath("a.tvw");
    // The temporary QFile creates an empty file and closes it again, so the path given to AddToMRU
    // exists.
    QFile(file).open(QIODevice::WriteOnly);
    AddToMRU(file);
    const QStringList written = QSettings(ini, QSettings::IniFormat).allKeys();
    // Guards the comparison at the end, which would also hold for two nearly empty lists.
    ASSERT_GT(written.size(), 100);

    setSettingsFile(ini);  // as in the next run
    // The first save after the store is set again is the one that drops unknown keys. BWPrinting
    // is already among the written keys, so this save adds nothing to the list.
    WriteBWPrinting();
    EXPECT_EQ(QSettings(ini, QSettings::IniFormat).allKeys(), written);
}

TEST_F(AppSettingsTest, TextFormsReadTolerantly)
{
    // The default passed in is true, so "0" and "False" are the rows where the text has to
    // override it.
    const struct { const char* text; bool expected; } bools[] = {
        {"-1", true}, {"True", true}, {"true", true}, {"1", true}, {"0", false}, {"False", false},
        {"", true}, {"abc", true},  // default true
    };
    for (const auto& c : bools)
        EXPECT_EQ(RegistryToBool(QString::fromLatin1(c.text), true), c.expected) << c.text;

    // The default is 7, which none of the texts spells, so a 7 means the text was refused. A lone
    // comma counts as a decimal sign, but "1.234,5" with both signs is refused, as are trailing
    // letters and 1e40, which is beyond the range of a float.
    const struct { const char* text; float expected; } singles[] = {
        {"306", 306}, {"291.6", 291.6f}, {"291,6", 291.6f}, {" 18 ", 18}, {"-4.5", -4.5f},
        {"1.234,5", 7}, {"abc", 7}, {"", 7}, {"12abc", 7}, {"1e40", 7},
    };
    for (const auto& c : singles)
        EXPECT_EQ(RegistryToSingle(QString::fromLatin1(c.text), 7), c.expected) << c.text;

    EXPECT_EQ(RegistryToInt(QString("255"), 3), 255);
    EXPECT_EQ(RegistryToInt(QString("2.5"), 3), 2);  // half to even
    EXPECT_EQ(RegistryToInt(QString("40000"), 3), 3);  // beyond a 16-bit whole number
    // The same text that the 16-bit reader refuses is within range here, so callers have to pick
    // the reader that suits the value.
    EXPECT_EQ(RegistryToLong(QString("40000"), 3), 40000);
    // An invalid QVariant, as a missing key gives, takes the default like unreadable text.
    EXPECT_EQ(RegistryToInt(QVariant(), 3), 3);
    EXPECT_EQ(RegistryText(true), "-1");
    EXPECT_EQ(RegistryText(false), "0");
    EXPECT_EQ(RegistryText(-12), "-12");
}

TEST_F(AppSettingsTest, DecimalSeparatorFollowsTheLocaleAndSurvivesAChange)
{
    // Held by pointer so that the German locale can be ended in mid-test, before the English one
    // starts.
    auto german = std::make_unique<ScopedNumberLocale>(NumberLocale::german());
    App().PrintSettings.PaperSize = 9;
    App().PrintSettings.PaperWidth = 291.6f;
    App().PrintSettings.PaperHeight = 421.2f;
    WritePageSetupSettings();
    EXPECT_EQ(stored("Printing/PaperWidth"), "291,6");
    App() = AppState{};
    QueryRegistrySettings();
    EXPECT_EQ(App().PrintSettings.PaperWidth, 291.6f);

    // Read under a locale with a decimal point, the value keeps its size.
    german.reset();
    ScopedNumberLocale english(NumberLocale::english());
    App() = AppState{};
    // The store still holds "291,6". Were the comma taken as a thousands sign the width would be
    // 2916, so it has to be read as a decimal sign under either locale.
    QueryRegistrySettings();
    EXPECT_EQ(App().PrintSettings.PaperWidth, 291.6f);
    EXPECT_EQ(RegistryText(291.6f), "291.6");
    // A misread width would no longer match A4 and would have been reset with a message, so
    // silence confirms both reads.
    EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();
}

TEST_F(AppSettingsTest, KeyPathsBecomeGroups)
{
    // The root is dropped and backslashes become slashes, so a full path, a relative one and one
    // already written with slashes all lead to the same kind of group.
    EXPECT_EQ(RegistryGroup(QString(kRegistryRoot) + "\\Options\\Panel"), "Options/Panel");
    EXPECT_EQ(RegistryGroup("Options\\Panel"), "Options/Panel");
    EXPECT_EQ(RegistryGroup("Worksheets/Tables/Font"), "Worksheets/Tables/Font");
    // Returns a status, where 0 means the value was stored.
    EXPECT_EQ(SetRegistryKeyValue(QString(kRegistryRoot) + "\\Worksheets\\Tables\\HdrFtr\\General", "FontName",
                                  QString("Arial")),
              0);
    EXPECT_EQ(stored("Worksheets/Tables/HdrFtr/General/FontName"), "Arial");
    const RegistryRead found =
        QueryRegistryKeyValue(QString(kRegistryRoot) + "\\Worksheets\\Tables\\HdrFtr\\General", "FontName");
    EXPECT_EQ(found.status, 0);
    EXPECT_EQ(found.value.toString(), "Arial");
    // The group exists and only the name is missing. The separate status and the invalid value let
    // a caller tell an absent key from one stored as empty text.
    const RegistryRead missing = QueryRegistryKeyValue("Worksheets\\Tables\\HdrFtr\\General", "Missing");
    EXPECT_EQ(missing.status, kRegistryNotFound);
    EXPECT_FALSE(missing.value.isValid());
    // Nothing in this store gives an address, so the built-in one is returned.
    EXPECT_EQ(SupportAddress(), kDefaultSupportAddress);
}
