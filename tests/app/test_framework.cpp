// The worksheet window family and the explorer, driven as the user drives them: clicks on
// explorer leaves, function keys sent to the window, typing into its boxes.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTemporaryDir>
#include <stdexcept>
#include <typeinfo>

#include "platform/controls/MessageBox.h"
#include "app/AppState.h"
#include "app/Catalogue.h"
#include "app/Explorer.h"
#include "app/MainWindow.h"
#include "app/Settings.h"
#include "app/Utilities.h"
#include "app/WorksheetFiles.h"
#include "app/WorksheetForm.h"
#include "platform/page/Fonts.h"
#include "platform/controls/PageCanvas.h"
#include "platform/controls/Controls.h"
#include "platform/page/PageElements.h"
#include "worksheets/WorksheetTypes.h"
#include "worksheets/operations/frmAddition.h"
#include "worksheets/tables/frmTableDrills.h"

using namespace tv;

namespace {

// A Multiple Addends window that records its steps and can be told to fail one.
class ProbeAddition : public frmAddition {
public:
    using frmAddition::frmAddition;
    // Steps in the order they ran. Tests clear it before an action to see only that action's
    // steps.
    QStringList calls;
    // Name of the step that should throw; left empty, it matches none.
    QString failIn;

    void FinalLayout() override
    {
        note("FinalLayout");
        frmAddition::FinalLayout();
    }
    void ClearAnswers() override
    {
        note("ClearAnswers");
        frmAddition::ClearAnswers();
    }

protected:
    // Records first and throws second, so a failing step still appears in `calls`. The overrides
    // call this before their base version, so the base work of a failing step is skipped.
    void note(const char* step)
    {
        calls << QString::fromLatin1(step);
        if (failIn == QLatin1String(step))
            throw std::runtime_error("probe failure");
    }
    void LoadControls() override
    {
        note("LoadControls");
        frmAddition::LoadControls();
    }
    void ClearControls() override
    {
        note("ClearControls");
        frmAddition::ClearControls();
    }
    // Does not call the base version, so the probe's type-specific settings are not loaded; the
    // same goes for PreLayoutHook and ComputeAnswers, which only record.
    void LoadWorksheetSettings() override { note("LoadWorksheetSettings"); }
    void PreLayoutHook() override { note("PreLayoutHook"); }
    void Questions() override
    {
        note("Questions");
        frmAddition::Questions();
    }
    void ComputeAnswers() override { note("ComputeAnswers"); }
    void ValidateRanges() override
    {
        note("ValidateRanges");
        frmAddition::ValidateRanges();
    }
};

// The loading steps run inside LoadNewWorksheet, before a test holds the probe. The factory copies
// this value into the new window, so it must be set before opening.
QString g_failIn;

class FrameworkWindows : public ::testing::Test {
protected:
    void SetUp() override
    {
        App() = AppState{};
        // Windows read and write their type's defaults: keep them out of the user's store.
        setSettingsFile(store.filePath(QStringLiteral("store.ini")));
        RegisterWorksheetTypes(catalogue);
        // Comes after the registration so that the probe replaces the factory registered for this
        // class.
        catalogue.setFactory(QStringLiteral("frmAddition"), [](const WorksheetTypeInfo& t) {
            auto* p = new ProbeAddition(t);
            p->failIn = g_failIn;
            return p;
        });
        menu = std::make_unique<frmMenu>();
        menu->setCatalogue(&catalogue);
        menu->loadExplorer();
        oldHelp = setHelpTopicHandler([this](const QString& url) { helpPages << url; });
        oldBeep = setBeepSink([this] { ++beeps; });
        // Types whose template file is missing say so in a box: answer it instead of waiting.
        oldBox = setMsgBoxSink([](const MsgBoxRequest&) { return int(vbOK); });
    }
    // The handlers hold `this` and are put back first. The main window goes before the settings
    // path is cleared, so defaults written by closing windows still land in the temporary store.
    void TearDown() override
    {
        setHelpTopicHandler(oldHelp);
        setBeepSink(oldBeep);
        setMsgBoxSink(oldBox);
        g_failIn.clear();
        menu.reset();
        setSettingsFile(QString());
        App() = AppState{};
    }

    // Opens a window and activates it by hand, which clears App().IsLoading. Gives null if the
    // window is not a probe, so tests check the result before using it where they can.
    ProbeAddition* openAddition()
    {
        auto* f = dynamic_cast<ProbeAddition*>(LoadNewWorksheet(QStringLiteral("MultipleAddends")));
        if (f)
            f->Form_Activate();
        return f;
    }
    // Sends a key release, not a press, straight to the target, so the tests need neither focus
    // nor a visible window.
    static void keyUp(QWidget* target, Qt::Key key)
    {
        QKeyEvent ev(QEvent::KeyRelease, key, Qt::NoModifier);
        QApplication::sendEvent(target, &ev);
    }
    int openWindows() const { return static_cast<int>(menu->mdiArea()->subWindowList().size()); }

    QTemporaryDir store;
    Catalogue catalogue;
    std::unique_ptr<frmMenu> menu;
    QStringList helpPages;
    int beeps = 0;
    HelpTopicHandler oldHelp;
    std::function<void()> oldBeep;
    MsgBoxSink oldBox;
};

}  // namespace

TEST_F(FrameworkWindows, EveryLeafOpensItsWindowTypeNumberedPerType)
{
    TreeView* tree = menu->explorer()->TreeView1();
    // The total includes the category nodes, which open nothing, so it is larger than the 61
    // windows counted at the end.
    ASSERT_EQ(tree->nodeCount(), 74);
    for (const auto& type : Catalogue::types()) {
        TreeNode* leaf = tree->node(type.key);
        ASSERT_NE(leaf, nullptr) << type.key.toStdString();
        EXPECT_EQ(leaf->image(), "Leaf");
        EXPECT_EQ(leaf->text(), type.leafText);
        tree->clickNode(leaf);
        auto* form = App().CurrentWorksheetForm.data();
        ASSERT_NE(form, nullptr) << type.key.toStdString();
        // This compares only the type data given to the window. The check below looks at the real
        // C++ class; typeid names may be mangled, so the class name is searched for as a
        // substring.
        EXPECT_EQ(form->typeInfo().className, type.className);
        // The window is an instance of the type's own class (the test's probe stands in for
        // Multiple Addends).
        if (type.className == "frmAddition")
            EXPECT_NE(dynamic_cast<frmAddition*>(form), nullptr);
        else
            EXPECT_NE(std::string(typeid(*form).name()).find(type.className.toStdString()), std::string::npos)
            << typeid(*form).name();
        EXPECT_EQ(form->windowTitle(), type.title + " 1");
        EXPECT_EQ(form->WS().General().strWSName, type.wsName);
        EXPECT_TRUE(form->picWorksheet()->visible()) << type.key.toStdString();
    }
    EXPECT_EQ(openWindows(), 61);

    // Clicking the same leaf again opens another window instead of returning to the first one.
    tree->clickNode(tree->node("MultipleAddends"));
    EXPECT_EQ(App().CurrentWorksheetForm->windowTitle(), "Multiple Addends 2");
    EXPECT_EQ(WorksheetCount("frmAddition"), 2);
    EXPECT_EQ(WorksheetCount("frmTables"), 1);  // counted apart
}

TEST_F(FrameworkWindows, OlderKeysAndOtherKeys)
{
    // The spelling with a space and the one without lead to the same type, so both windows draw on
    // one count.
    auto* a = LoadNewWorksheet("MultipleAddends");
    auto* b = LoadNewWorksheet("Multiple Addends");
    ASSERT_NE(b, nullptr);
    EXPECT_NE(dynamic_cast<frmAddition*>(b), nullptr);
    EXPECT_EQ(b->windowTitle(), "Multiple Addends 2");
    EXPECT_EQ(b->InstanceIndex(), 2);
    EXPECT_EQ(a->InstanceIndex(), 1);

    auto* t1 = LoadNewWorksheet("Table Drills");
    auto* t2 = LoadNewWorksheet("TableDrills");
    ASSERT_TRUE(t1 && t2);
    EXPECT_NE(dynamic_cast<frmTableDrills*>(t2), nullptr);
    EXPECT_EQ(t2->windowTitle(), "Table Drills 2");
    EXPECT_EQ(t1->WS().General().strWSName, "TableDrills");

    const int before = openWindows();
    // Keys are matched exactly: one of these differs from a valid key only in case, and "Algebra"
    // is a category node. Each must give null and leave the number of windows unchanged.
    for (const char* key : {"Algebra", "multipleaddends", "", "NumberOperations", "Counting Coins"})
        EXPECT_EQ(LoadNewWorksheet(QString::fromUtf8(key)), nullptr) << key;
    EXPECT_EQ(openWindows(), before);

    // Closing windows neither lowers the count nor frees a slot.
    menu->mdiArea()->closeAllSubWindows();
    // Deferred deletions wait for the event loop, which does not run here. Delivering them by hand
    // destroys the windows, so the guarded pointers turn null.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Slot 1 belonged to the first window. It stays empty rather than being reused, so the next
    // window takes number 3.
    EXPECT_TRUE(WorksheetInstances("frmAddition")[1].isNull());
    EXPECT_EQ(LoadNewWorksheet("MultipleAddends")->windowTitle(), "Multiple Addends 3");
}

TEST_F(FrameworkWindows, CategoryClickTogglesAndCreatesNothing)
{
    TreeView* tree = menu->explorer()->TreeView1();
    TreeNode* cat = tree->node("Fractions");
    EXPECT_FALSE(cat->expanded());
    EXPECT_EQ(cat->image(), "Closed");
    // The expanded flag and the picture must change together, in both directions.
    tree->clickNode(cat);
    EXPECT_TRUE(cat->expanded());
    EXPECT_EQ(cat->image(), "Open");
    tree->clickNode(cat);
    EXPECT_FALSE(cat->expanded());
    EXPECT_EQ(cat->image(), "Closed");
    EXPECT_EQ(openWindows(), 0);
}

TEST_F(FrameworkWindows, ExplorerKeys)
{
    TreeView* tree = menu->explorer()->TreeView1();
    QWidget* w = tree->widget();
    tree->setSelectedItem(tree->node("Fractions"));
    // Qt item views normally jump to an entry matching a typed letter. Here the selection has to
    // stay where it was.
    QKeyEvent letter(QEvent::KeyPress, Qt::Key_M, Qt::NoModifier, QStringLiteral("m"));
    QApplication::sendEvent(w, &letter);
    EXPECT_EQ(tree->selectedItem()->key(), "Fractions");

    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QApplication::sendEvent(w, &enter);
    EXPECT_EQ(openWindows(), 0);  // Enter on a category opens nothing
    // Enter acts on the selected node, so the same event that did nothing on a category now opens
    // a leaf.
    tree->setSelectedItem(tree->node("Roots"));
    QApplication::sendEvent(w, &enter);
    ASSERT_EQ(openWindows(), 1);
    EXPECT_EQ(App().CurrentWorksheetForm->windowTitle(), "Roots 1");
}

TEST_F(FrameworkWindows, ExpandedCategoriesTravelThroughTheOptions)
{
    TreeView* tree = menu->explorer()->TreeView1();
    // -1 is Visual Basic's True. The checks after saving accept any nonzero value as expanded.
    App().OptionSettings.ExpandedNode[2] = -1;  // Fractions
    App().OptionSettings.ExpandedNode[13] = -1;  // Puzzles
    menu->explorer()->PanelNodesExpandedOpen();
    EXPECT_TRUE(tree->node("Fractions")->expanded());
    EXPECT_EQ(tree->node("Fractions")->image(), "Open");
    EXPECT_TRUE(tree->node("Puzzles")->expanded());
    EXPECT_FALSE(tree->node("Algebra")->expanded());
    EXPECT_EQ(tree->node("Algebra")->image(), "Closed");

    tree->clickNode(tree->node("Fractions"));  // closed by the user
    tree->clickNode(tree->node("Time"));       // opened by the user
    // Saving has to write zeros as well as set flags: slot 2 held -1 and must drop to 0 because
    // the user closed that category.
    menu->explorer()->PanelNodesExpandedSave();
    EXPECT_EQ(App().OptionSettings.ExpandedNode[2], 0);
    EXPECT_NE(App().OptionSettings.ExpandedNode[11], 0);
    EXPECT_NE(App().OptionSettings.ExpandedNode[13], 0);
    EXPECT_EQ(App().OptionSettings.ExpandedNode[14], 0);
}

TEST_F(FrameworkWindows, NewOpenAndReloadPathsRunTheirStepsInOrder)
{
    auto* f = openAddition();
    ASSERT_NE(f, nullptr);
    // The generator clears the answers first and computes them last.
    EXPECT_EQ(f->calls, QStringList({"LoadControls", "LoadWorksheetSettings", "PreLayoutHook", "Questions",
                                     "ClearAnswers", "ComputeAnswers", "FinalLayout"}));
    EXPECT_EQ(f->WS().Page().intQuestions, 10);
    EXPECT_FLOAT_EQ(f->WS().Font().sngSize, 8.25f);
    EXPECT_EQ(f->WS().Page().sngWrkSpcWidth, 270);
    // The template's tag went to every created answer label.
    ASSERT_TRUE(f->host().isLoaded("lblAnswer", 25));
    EXPECT_EQ(f->host().find("lblAnswer", 25)->tag(), "|ANSWERCOLOR=True");
    EXPECT_FALSE(App().IsLoading);  // cleared by the activation

    f->calls.clear();
    // A reload lays the existing questions out again: neither Questions nor ComputeAnswers runs,
    // so the numbers on the page are kept.
    f->ReloadWorksheet();
    EXPECT_EQ(f->calls, QStringList({"PreLayoutHook", "FinalLayout"}));
    f->calls.clear();
    f->AdjustLayout();
    EXPECT_EQ(f->calls, QStringList({"FinalLayout"}));

    // The window is given a pointer to this local object, so it is detached with
    // setOpening(nullptr) once loading is done. The flag must be on during the load itself.
    WorksheetOpening opening;
    App().IsOpeningFile = true;
    auto* g = dynamic_cast<ProbeAddition*>(LoadNewWorksheet("MultipleAddends", &opening));
    App().IsOpeningFile = false;
    ASSERT_NE(g, nullptr);
    g->setOpening(nullptr);
    // Restoring the file's elements hides the answers too.
    EXPECT_EQ(g->calls, QStringList({"LoadControls", "PreLayoutHook", "ClearAnswers", "FinalLayout", "ClearAnswers"}));
    EXPECT_TRUE(App().IsLoading);  // until the window's first activation
}

TEST_F(FrameworkWindows, FailingStepNeverStopsTheWindow)
{
    // Must be set before the window opens, since the probe gets its copy when it is built.
    g_failIn = "Questions";
    auto* f = openAddition();
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->failedSteps().contains("Questions"));
    // The failure is noted under the step's name and the remaining steps still run, so the page is
    // laid out and shown even without its questions.
    EXPECT_EQ(f->calls.last(), "FinalLayout");
    EXPECT_TRUE(f->picWorksheet()->visible());

    f->calls.clear();
    // Replaces the earlier failing step, so Questions succeeds this time and only the clearing
    // fails.
    f->failIn = "ClearControls";
    int key = Qt::Key_F5;
    // The key is passed by reference and set to 0 once handled, which tells the caller not to act
    // on it again.
    HandleWorksheetKeys(key);
    EXPECT_EQ(key, 0);
    EXPECT_EQ(f->calls, QStringList({"ValidateRanges", "ClearControls", "PreLayoutHook", "Questions", "ClearAnswers",
                                     "ComputeAnswers", "FinalLayout"}));
    EXPECT_TRUE(f->picWorksheet()->visible());
}

TEST_F(FrameworkWindows, FunctionKeysActOnTheWindow)
{
    auto* f = openAddition();
    ASSERT_NE(f, nullptr);
    // The key goes to a box inside the window, as when the user is typing there; the window must
    // still receive it.
    QWidget* inside = f->txtQuestions()->widget();

    f->calls.clear();
    keyUp(inside, Qt::Key_F5);
    EXPECT_EQ(f->calls, QStringList({"ValidateRanges", "ClearControls", "PreLayoutHook", "Questions", "ClearAnswers",
                                     "ComputeAnswers", "FinalLayout"}));
    EXPECT_TRUE(f->picWorksheet()->visible());

    keyUp(inside, Qt::Key_F6);
    for (int i = 1; i <= 10; ++i)
        EXPECT_TRUE(f->host().find("lblAnswer", i)->visible()) << i;
    // Label 11 exists but lies beyond the 10 default questions, so showing the answers must leave
    // it hidden.
    EXPECT_FALSE(f->host().find("lblAnswer", 11)->visible());
    // The mark sits over the header picture when it shows, else beside the header rules.
    const bool overPicture = f->WS().HdrFtr().Picture().blnVisible;
    EXPECT_TRUE((overPicture ? f->imgAnswerKey2() : f->imgAnswerKey1())->visible());

    keyUp(inside, Qt::Key_F7);
    for (int i = 1; i <= 10; ++i)
        EXPECT_FALSE(f->host().find("lblAnswer", i)->visible()) << i;
    EXPECT_FALSE(f->imgAnswerKey1()->visible());
    EXPECT_FALSE(f->imgAnswerKey2()->visible());

    keyUp(f, Qt::Key_F8);
    // The page name is the type's title plus ".htm". The handler gets it with the folder in front,
    // while App().HelpTopic keeps the bare name.
    EXPECT_EQ(helpPages, QStringList({"html\\Multiple Addends.htm"}));
    EXPECT_EQ(App().HelpTopic, "Multiple Addends.htm");

    // The toolbar's buttons do the same.
    f->calls.clear();
    f->tbWorksheet()->clickButton(*f->tbWorksheet()->button("Generate"));
    EXPECT_TRUE(f->calls.contains("Questions"));
    f->tbWorksheet()->clickButton(*f->tbWorksheet()->button("Help"));
    EXPECT_EQ(helpPages.size(), 2);
}

TEST_F(FrameworkWindows, HelpTopicsFollowTheType)
{
    auto* w = LoadNewWorksheet("FractionsWholeNum");
    ASSERT_NE(w, nullptr);
    w->Form_Activate();
    keyUp(w, Qt::Key_F8);
    // The page is named after the full title, not after the shorter key used to open the window.
    EXPECT_EQ(helpPages, QStringList({"html\\Fractions of Whole Numbers.htm"}));
}

TEST_F(FrameworkWindows, NumberBoxesFilterAndClamp)
{
    auto* f = openAddition();
    TextBox* count = f->txtQuestions();
    struct Case {
        const char* typed;
        const char* shown;
    };
    // Limits are 1 and 25: "30" falls to 25 and "0" rises to 1. In "7x" the letter is refused and
    // the 7 stays.
    for (const Case& c : {Case{"30", "25"}, Case{"0", "1"}, Case{"12", "12"}, Case{"7x", "7"}}) {
        count->setSelStart(0);
        // Selects the whole content, so the typed text replaces the old number instead of being
        // added to it.
        count->setSelLength(9);  // as the box's focus does
        count->typeText(QString::fromUtf8(c.typed));
        EXPECT_EQ(count->text(), c.shown) << c.typed;
    }
    count->setText("");
    EXPECT_EQ(count->text(), "1");  // an emptied box
    // Restarted here so that only the refused minus sign is counted, not beeps from the typing
    // above.
    beeps = 0;
    count->typeText("-");
    EXPECT_EQ(beeps, 1);

    f->txtRange(0)->setText("");
    f->txtRange(0)->typeText("-5");  // range boxes take the minus sign
    EXPECT_EQ(f->txtRange(0)->text(), "-5");
    f->txtQuestionsPerRow()->setText("");
    // Unlike the range boxes, this one drops the minus sign and keeps the digit.
    f->txtQuestionsPerRow()->typeText("-3");
    EXPECT_EQ(f->txtQuestionsPerRow()->text(), "3");

    // A blank or lone "-" range box becomes "1" when generating; nothing is clamped.
    f->txtRange(0)->setText("-");
    f->txtRange(1)->setText("-40");
    f->Generate();
    EXPECT_EQ(f->txtRange(0)->text(), "1");
    EXPECT_EQ(f->txtRange(1)->text(), "-40");
}

TEST_F(FrameworkWindows, QuestionsPerRow)
{
    auto* f = openAddition();
    struct Case {
        const char* count;
        bool manual;
        const char* perRow;
        int expected;
    };
    // Without a manual value the row length is the square root of the count, rounded up: 9 gives
    // 3, 10 gives 4, 17 gives 5, and the "2" in the box is ignored. A manual "0" or blank falls
    // back to the same rule, so 12 gives 4. A manual 7 stands even for 5 questions.
    const Case cases[] = {{"9", false, "2", 3}, {"10", false, "2", 4}, {"16", false, "2", 4}, {"17", false, "2", 5},
                          {"12", true, "0", 4}, {"12", true, " ", 4},  {"5", true, "7", 7}};
    for (const auto& c : cases) {
        f->txtQuestions()->setText(c.count);
        f->txtQuestionsPerRow()->setText(c.perRow);
        // Changing the check box would otherwise generate at once; the explicit Generate below
        // should be the only run that matters.
        App().IsLoading = true;  // set the box without regenerating
        f->chkQuestionsPerRow()->setValue(c.manual ? vbChecked : vbUnchecked);
        App().IsLoading = false;
        f->Generate();
        EXPECT_EQ(f->WS().Page().intQuestionsPerRow, c.expected) << c.count << " " << c.perRow;
        EXPECT_EQ(f->txtQuestionsPerRow()->enabled(), c.manual);
    }
    // Holds for the last case: 5 questions at 7 to a row fit in a single row.
    EXPECT_EQ(f->WS().Page().intRowsPerPage, 1);
}

TEST_F(FrameworkWindows, InPlaceEditorKeepsOldCaptionOnBadText)
{
    auto* f = openAddition();
    auto* label = f->host().get<Label>("lblFirstNum", 3);
    label->setCaption("1234");
    label->move(100, 200);
    // Calls the canvas callback directly, so the test does not depend on where the label is drawn.
    f->canvas()->onLabelClicked(label);
    PictureBox* pic = f->picChange();
    ASSERT_TRUE(pic->visible());
    EXPECT_EQ(f->mlblSelected, label);
    // The editor sits 0.75 above the label's top edge and is centred on it. With the label at left
    // 100, half its width is added and half the editor's width taken away.
    EXPECT_DOUBLE_EQ(pic->top(), 200 - pic->height() - 0.75);
    EXPECT_DOUBLE_EQ(pic->left(), 100 + label->width() / 2 - pic->width() / 2);
    EXPECT_EQ(f->txtChange()->text(), "1234");
    EXPECT_EQ(f->txtChange()->maxLength(), 6);

    // Not a number, so the caption must survive; the editor closes all the same.
    f->txtChange()->setText("12a");
    f->cmdChange()->click();
    EXPECT_EQ(label->caption(), "1234");
    EXPECT_FALSE(pic->visible());

    ShowChangeBox(label, 6);
    f->txtChange()->setText("42");
    f->calls.clear();
    f->cmdChange()->click();
    EXPECT_EQ(label->caption(), "42");
    // An accepted edit recomputes the answers and lays out the page without calling Questions,
    // which would replace the number just typed.
    EXPECT_EQ(f->calls, QStringList({"ComputeAnswers", "FinalLayout"}));

    // Operators are not edited.
    f->canvas()->onLabelClicked(f->host().get<Label>("lblOperand", 3));
    EXPECT_FALSE(pic->visible());
}

TEST_F(FrameworkWindows, NumberingTabsAndActivation)
{
    auto* f = openAddition();
    f->calls.clear();
    f->optNumbering(2)->click();
    EXPECT_EQ(f->WS().Page().intNumbering, 2);
    EXPECT_EQ(f->calls, QStringList({"FinalLayout"}));
    f->calls.clear();
    // While this flag is on, setting an option must neither change the worksheet nor start a
    // layout. Numbering therefore stays 2 although button 0 is now chosen.
    App().IsSyncingControls = true;
    f->optNumbering(0)->setValue(true);
    App().IsSyncingControls = false;
    EXPECT_TRUE(f->calls.isEmpty());
    EXPECT_EQ(f->WS().Page().intNumbering, 2);

    f->tabControls()->clickTab(1);
    // Only the frame of the chosen tab is enabled.
    EXPECT_FALSE(f->fraTab(0)->enabled());
    EXPECT_TRUE(f->fraTab(1)->enabled());

    auto* other = LoadNewWorksheet("Roots");
    other->WS().Font().strName = "Times New Roman";
    // The font box shows a nominal size while the worksheet stores a converted one: "20" goes
    // through GetScreenFontSize and comes back as "20" on activation. Likewise the first window's
    // stored 8.25 is shown as "16".
    other->WS().Font().sngSize = GetScreenFontSize("20");
    other->Form_Activate();
    EXPECT_EQ(menu->fontBoxText(), "Times New Roman");
    EXPECT_EQ(menu->fontSizeBoxText(), "20");
    // Activation must leave the flag off, or later clicks by the user would be ignored.
    EXPECT_FALSE(App().IsSyncingControls);
    f->Form_Activate();
    EXPECT_EQ(App().CurrentWorksheetForm.data(), f);
    EXPECT_EQ(menu->fontSizeBoxText(), "16");
}

TEST_F(FrameworkWindows, PlaceholderTypesSaySoOnTheirPage)
{
    // The first type whose questions are not built yet (types leave this list as they are
    // built).
    WorksheetForm* w = nullptr;
    Label* note = nullptr;
    for (const WorksheetTypeInfo& type : Catalogue::types()) {
        if (catalogue.isBuilt(type.className))
            continue;
        w = LoadNewWorksheet(type.key);
        note = w ? w->host().get<Label>("lblNotAvailable") : nullptr;
        if (note)
            break;
        // Closes windows that carry no such note, so the search does not leave a pile of them
        // open.
        if (w)
            w->close();
    }
    if (!note)
        GTEST_SKIP() << "every worksheet type is built";
    EXPECT_TRUE(note->visible());
    EXPECT_TRUE(note->caption().contains("not available yet"));
    // The note must end within the printable width; 0.01 absorbs floating-point rounding.
    EXPECT_LE(note->left() + note->width(), w->WS().Page().sngWrkSpcRight + 0.01);
}

TEST_F(FrameworkWindows, MainWindowPicture)
{
    App().OptionSettings.ExpandedNode[8] = -1;  // Number Operations
    menu->explorer()->PanelNodesExpandedOpen();
    menu->resize(1100, 760);
    menu->show();
    auto* f = openAddition();
    ASSERT_NE(f, nullptr);
    // Lets pending layout and paint events run, so the picture shows the finished window.
    QApplication::processEvents();
    const QImage img = menu->grab().toImage();
    ASSERT_FALSE(img.isNull());
    // The pictures are there to be looked at. The test itself checks only that they are not null
    // and that one page pixel is white.
    img.save(QStringLiteral(TV_BUILD_DIR "/framework_main_window.png"));
    // The page is white where the worksheet window shows it.
    const QPoint pageCorner = f->canvas()->mapTo(menu.get(), QPoint(5, 5));
    EXPECT_EQ(img.pixelColor(pageCorner), QColor(Qt::white));

    f->tabControls()->clickTab(1);
    QApplication::processEvents();
    const QImage options = f->grab().toImage();
    options.save(QStringLiteral(TV_BUILD_DIR "/framework_options_tab.png"));
    EXPECT_FALSE(options.isNull());

    // The in-place editor over a number of the page.
    auto* number = f->host().get<Label>("lblFirstNum", 1);
    // Text, place and visibility are fixed by hand, so the picture does not depend on the
    // generated question.
    number->setCaption("4821");
    number->move(120, 150);
    number->setVisible(true);
    f->ShowChangeBox(number, 6);
    QApplication::processEvents();
    f->canvas()->renderToImage().save(QStringLiteral(TV_BUILD_DIR "/framework_change_box.png"));
}

namespace {
// A window with a check-box group of three operations, as several types have.
class GroupProbe : public WorksheetForm {
public:
    explicit GroupProbe(const WorksheetTypeInfo& t) : WorksheetForm(t)
    {
        // The boxes are checked before any handler is attached, so building the window does not
        // count as clicks.
        for (int i = 0; i < 3; ++i)
            host().addAt<CheckBox>("chkOperation", i, fraTab(0))->setValue(vbChecked);
        const ElementArray<CheckBox> group = Bind<CheckBox>(u"chkOperation");
        // The group is captured by value because the local variable is gone by the time a click
        // arrives.
        for (int i = 0; i < 3; ++i)
            group[i].onClick = [this, group](CheckBox& box) { CheckGroupClicked(box, group); };
    }
    // Counts generator runs, since each one calls Questions once.
    int generated = 0;

protected:
    void Questions() override { ++generated; }
};
}  // namespace

TEST_F(FrameworkWindows, CheckBoxGroupKeepsOneChecked)
{
    // Must come before the window is opened, as the factory is consulted when the window is
    // created.
    catalogue.setFactory("frmBasicOps", [](const WorksheetTypeInfo& t) { return new GroupProbe(t); });
    EXPECT_FALSE(IsWorksheetOpen());
    auto* w = dynamic_cast<GroupProbe*>(LoadNewWorksheet("BasicOperations"));
    ASSERT_NE(w, nullptr);
    menu->show();
    // Here the main window is shown and the subwindow activated through Qt, in place of a direct
    // Form_Activate call. Activation must clear IsLoading, as the next checks require.
    menu->mdiArea()->setActiveSubWindow(menu->mdiArea()->subWindowList().value(0));
    EXPECT_TRUE(IsWorksheetOpen());
    EXPECT_FALSE(App().IsLoading);
    auto box = [&](int i) { return w->host().get<CheckBox>("chkOperation", i); };
    // Opening the window already generated once, so counting starts afresh.
    w->generated = 0;
    // Each click unchecks a box and generates: three checked become two, then one.
    box(0)->click();
    box(1)->click();
    EXPECT_EQ(w->generated, 2);
    box(2)->click();  // the last one: it stays checked and the worksheet is new once more
    EXPECT_EQ(box(2)->value(), vbChecked);
    EXPECT_EQ(w->generated, 3);
}

TEST_F(FrameworkWindows, ClosingStoresTheWindowsOwnDefaults)
{
    auto* roots = LoadNewWorksheet("Roots");
    ASSERT_NE(roots, nullptr);
    roots->WS().Font().strName = "Times New Roman";
    roots->WS().Font().sngSize = GetScreenFontSize("20");
    // The closing window must save its own font, not that of the window that happens to be
    // current.
    auto* other = openAddition();  // another window is current when Roots closes
    ASSERT_EQ(App().CurrentWorksheetForm.data(), other);
    QMdiSubWindow* sub = nullptr;
    for (QMdiSubWindow* s : menu->mdiArea()->subWindowList())
        if (s->widget() == roots)
            sub = s;
    ASSERT_NE(sub, nullptr);
    sub->close();
    // Completes the deferred deletion, so the old window is really gone before the next one of its
    // type opens.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    auto* next = LoadNewWorksheet("Roots");
    ASSERT_NE(next, nullptr);
    // Number 2 shows this is a new window, so the font below can only have come from the stored
    // defaults.
    EXPECT_EQ(next->windowTitle(), "Roots 2");
    EXPECT_EQ(next->WS().Font().strName, "Times New Roman");
    EXPECT_FLOAT_EQ(next->WS().Font().sngSize, GetScreenFontSize("20"));
    // Defaults are kept per type: the font saved for Roots must not reach another type.
    EXPECT_NE(LoadNewWorksheet("MultipleAddends")->WS().Font().strName, "Times New Roman");
}
