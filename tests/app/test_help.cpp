// Help: the help object's warnings, the help window's contents, index and search, and the
// bundle that ships a page for every worksheet type.
#include "test_mainwindow_fixture.h"

#include <QTabWidget>
#include <QTextBrowser>
#include <QTreeWidget>

#include "app/Help.h"
#include "app/WorksheetForm.h"

using namespace tv;
using tv::test::MainWindowSandbox;

namespace {

// Gives each test a fresh help object and no leftover window. Both are reached through global
// functions, so a file name, a topic or an open window would otherwise carry over into the next
// test.
class HelpAccess : public MainWindowSandbox {
protected:
    void SetUp() override
    {
        MainWindowSandbox::SetUp();
        HelpObject() = clsHTMLHelp{};
    }
    void TearDown() override
    {
        // Deleting null does nothing, so this also suits tests in which no window was opened.
        delete HelpWindow();
        HelpObject() = clsHTMLHelp{};
        MainWindowSandbox::TearDown();
    }
    // A small bundle: a contents file and two pages.
    QString smallBundle()
    {
        // Indentation nests an entry under the heading above it, and the part after the bar names
        // its page. Basics has no page. The pages themselves go into help/html beside the contents
        // file.
        const QString file = makeFile("bundle/Tvale.chm", "# contents\nBasics\n  First|First.htm\n  Second|Second.htm\n");
        makeFile("bundle/help/html/First.htm",
                 "<html><head><meta name=\"keywords\" content=\"apples; pears\"><title>First</title></head>"
                 "<body><h1>First</h1><p>Counting apples and oranges.</p></body></html>");
        // With neither a title nor keywords in this page, the name Second in the index and search
        // results has to come from elsewhere than its markup.
        makeFile("bundle/help/html/Second.htm", "<html><body><p>Oranges only.</p></body></html>");
        return file;
    }
    static const QString kSource;
};

const QString HelpAccess::kSource = QStringLiteral(TV_SOURCE_DIR);

}  // namespace

TEST_F(HelpAccess, MissingHelpFileWarnsOnceForContentsAndOnceForThePage)
{
    makeMenu(false);
    HelpObject().CHMFile = folders.path("nowhere/Tvale.chm");
    ShowHelpTopic("Angles.htm");  // a worksheet window's Help button or F8
    // The contents and the page are asked for one after the other, and each request reports the
    // missing file itself, hence two boxes.
    ASSERT_EQ(boxes.size(), 2u);
    for (const auto& b : boxes) {
        EXPECT_EQ(b.title, "HTML Help Class");
        EXPECT_EQ(b.text, "The file " + folders.path("nowhere/Tvale.chm") +
                              " does not exist.\nPlease make sure the correct path and file name have been specified.");
        // The mask leaves only the icon bits of the style, so the buttons are not compared.
        EXPECT_EQ(b.style & 0x70, static_cast<int>(vbExclamation));
    }
    EXPECT_EQ(HelpWindow(), nullptr);
}

TEST_F(HelpAccess, FileNameEndingAndBareNames)
{
    const QString bundle = smallBundle();
    // A bare name is completed to the program folder.
    HelpObject().CHMFile = "Tvale.chm";
    HelpObject().HHDisplayContents();
    ASSERT_EQ(boxes.size(), 1u);
    // The completed path is written back to CHMFile, and the warning quotes it in that form.
    EXPECT_EQ(HelpObject().CHMFile, program() + "/Tvale.chm");
    EXPECT_TRUE(boxes[0].text.startsWith("The file " + program() + "/Tvale.chm does not exist."));

    // Upper-case "CHM" passes the ending check; another ending warns and still opens.
    boxes.clear();
    const QString upper = QFileInfo(bundle).absolutePath() + "/TVALE.CHM";
    // Where file names ignore case, this copy fails because Tvale.chm is already there, but the
    // upper-case name still opens that file.
    QFile::copy(bundle, upper);
    HelpObject().CHMFile = upper;
    HelpObject().HHDisplayIndex();
    EXPECT_TRUE(boxes.empty());
    ASSERT_NE(HelpWindow(), nullptr);
    // The tabs are numbered 0 for contents, 1 for index and 2 for search.
    EXPECT_EQ(HelpWindow()->navigation()->currentIndex(), 1);

    const QString other = QFileInfo(bundle).absolutePath() + "/Tvale.txt";
    QFile::copy(bundle, other);
    HelpObject().CHMFile = other;
    HelpObject().HHDisplaySearch();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, other + " is not a valid HTML Help file.");
    EXPECT_EQ(boxes[0].title, "HTML Help Class");
    ASSERT_NE(HelpWindow(), nullptr);
    EXPECT_EQ(HelpWindow()->navigation()->currentIndex(), 2);
}

TEST_F(HelpAccess, HelpWindowShowsContentsTopicIndexAndSearch)
{
    HelpObject().CHMFile = smallBundle();
    HelpObject().HHTopicURL = "html\\Second.htm";
    HelpObject().HHDisplayContents();
    // Showing the topic changes the page but leaves the contents tab in front. HHTopicURL has to
    // be set before this call.
    HelpObject().HHDisplayTopicURL();
    frmHelp* w = HelpWindow();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->navigation()->currentIndex(), 0);
    EXPECT_EQ(w->currentTopic(), "html\\Second.htm");
    EXPECT_TRUE(w->browser()->toPlainText().contains("Oranges only."));
    ASSERT_EQ(w->contentsTree()->topLevelItemCount(), 1);
    EXPECT_EQ(w->contentsTree()->topLevelItem(0)->childCount(), 2);
    // The tree's selection follows the page shown; Second is not the first entry, so a default
    // selection would not pass.
    EXPECT_EQ(w->contentsTree()->currentItem()->text(0), "Second");

    // Keywords are split at the semicolon, so "apples; pears" yields an entry for apples alone.
    EXPECT_TRUE(w->indexEntries().contains("apples|html\\First.htm"));
    EXPECT_TRUE(w->indexEntries().contains("Second|html\\Second.htm"));
    EXPECT_EQ(w->search("oranges"), (QStringList{"First|html\\First.htm", "Second|html\\Second.htm"}));
    // Case is ignored and every word must occur: both pages mention oranges, but only First.htm
    // has apples as well.
    EXPECT_EQ(w->search("ORANGES apples"), QStringList{"First|html\\First.htm"});
    EXPECT_TRUE(w->search("bananas").isEmpty());

    w->showTopic("html\\Missing.htm");
    EXPECT_TRUE(w->browser()->toPlainText().contains("Missing.htm"));
}

TEST_F(HelpAccess, ShippedBundleHasAPageForEveryTopicTheProgramAsksFor)
{
    // Reads the bundle in the source tree, not the small one made for the other tests.
    const QString helpFile = kSource + "/assets/Tvale.chm";
    const std::vector<HelpContentsEntry> contents = ReadHelpContents(helpFile);
    QStringList listed;
    for (const HelpContentsEntry& e : contents)
        if (!e.page.isEmpty())
            listed << e.page;
    // These topics are added by hand, while those of the worksheet types come from the catalogue,
    // so a new type fails here until its page is both listed and present.
    QStringList wanted{"Worksheet Preferences.htm", "Print Worksheets and Answer Key.htm", "Page Setup.htm",
                       "Customize the Header and Footer.htm", "Change Picture.htm"};
    for (const WorksheetTypeInfo& t : Catalogue::types())
        wanted << t.helpTopic;
    for (const QString& topic : wanted) {
        // Listed pages carry the html folder in front, whereas the topics are bare file names.
        const QString url = "html\\" + topic;
        EXPECT_TRUE(listed.contains(url)) << topic.toStdString();
        QFile page(HelpPagePath(helpFile, url));
        // A page that cannot be opened ends the test at once, while one missing from the contents
        // is noted and the loop goes on.
        ASSERT_TRUE(page.open(QIODevice::ReadOnly)) << topic.toStdString();
        EXPECT_TRUE(page.readAll().contains("<h1>")) << topic.toStdString();
    }
}
