#include <gtest/gtest.h>

#include <QListWidget>

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QMouseEvent>
#include <QTest>
#include <QTreeWidget>
#include <QWidget>

#include "platform/controls/Dialogs.h"
#include "platform/controls/Controls.h"
#include "platform/controls/FilteredLineEdit.h"
#include "platform/controls/PageCanvas.h"
#include "platform/controls/KeyFilters.h"
#include "support/beep_counter.h"
#include "lib/runtime/NumberLocale.h"
#include "platform/page/PageElements.h"

using namespace tv;
using tv::test::BeepCounter;

namespace {

// The number boxes' filter: digits and Backspace, optionally the minus sign.
void digitsOnly(TextBox&, int& k)
{
    if (!((k >= '0' && k <= '9') || k == Qt::Key_Backspace))
        k = 0;
}

void sendKey(QWidget* w, int key, const QString& text, Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    QKeyEvent press(QEvent::KeyPress, key, mods, text);
    QApplication::sendEvent(w, &press);
    QKeyEvent release(QEvent::KeyRelease, key, mods, text);
    QApplication::sendEvent(w, &release);
}
}  // namespace

TEST(ControlsEvents, ValuesSetFromCodeRaiseTheUsersEventOnlyWhenTheyChange)
{
    ElementHost host;
    int clicks = 0, changes = 0;

    auto* chk = host.add<CheckBox>("chkQuestionsPerRow", nullptr);
    chk->onClick = [&](CheckBox&) { ++clicks; };
    chk->setValue(vbChecked);
    chk->setValue(vbChecked);
    EXPECT_EQ(clicks, 1);
    chk->setValue(vbGrayed);
    EXPECT_EQ(chk->value(), vbGrayed);
    chk->click();  // the user's click leaves the grey state checked
    EXPECT_EQ(chk->value(), vbChecked);
    EXPECT_EQ(clicks, 3);

    clicks = 0;
    auto* txt = host.add<TextBox>("txtQuestions", nullptr);
    txt->onChange = [&](TextBox&) { ++changes; };
    txt->setText("10");
    txt->setText("10");
    EXPECT_EQ(changes, 1);

    changes = 0;
    auto* list = host.add<ComboBox>("cboList", nullptr, vbComboDropdownList);
    list->onClick = [&](ComboBox&) { ++clicks; };
    list->onChange = [&](ComboBox&) { ++changes; };
    for (const char* s : {"10", "12", "14"})
        list->addItem(s);
    EXPECT_EQ(list->listIndex(), -1);  // adding items selects none
    list->setListIndex(1);
    list->setListIndex(1);
    EXPECT_EQ(clicks, 1);
    list->setText("14");  // a drop-down list selects the item with that text
    EXPECT_EQ(list->listIndex(), 2);
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(changes, 0);

    clicks = 0;
    auto* edit = host.add<ComboBox>("cboFonts", nullptr, vbComboDropdown);
    edit->onClick = [&](ComboBox&) { ++clicks; };
    edit->onChange = [&](ComboBox&) { ++changes; };
    edit->addItem("Arial");
    edit->addItem("Times New Roman");
    EXPECT_EQ(edit->text(), "");
    edit->setText("Times New Roman");
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(edit->listIndex(), 1);
    edit->choose(0);
    EXPECT_EQ(edit->text(), "Arial");
    EXPECT_EQ(clicks, 1);

    clicks = 0;
    auto* lst = host.add<ListBox>("lstNames", nullptr);
    lst->onClick = [&](ListBox&) { ++clicks; };
    lst->addItem("b");
    lst->addItem("a");
    lst->setListIndex(1);
    EXPECT_TRUE(lst->selected(1));
    EXPECT_EQ(lst->text(), "a");
    lst->setSelected(0, true);  // without multi-select, selecting moves the one selection
    EXPECT_FALSE(lst->selected(1));
    EXPECT_EQ(lst->listIndex(), 0);
    EXPECT_EQ(clicks, 2);
}

TEST(ControlsEvents, UserActionsRaiseTheSameEvents)
{
    ElementHost host;
    QStringList log;
    auto* cbo = host.add<ComboBox>("cboFonts", nullptr, vbComboDropdown);
    cbo->onClick = [&](ComboBox& c) { log << "click " + c.text(); };
    cbo->onChange = [&](ComboBox& c) { log << "change " + c.text(); };
    cbo->addItem("Arial");
    cbo->setSorted(true);
    cbo->addItem("Aardvark");  // sorted boxes put new items in order
    EXPECT_EQ(cbo->newIndex(), 0);
    cbo->choose(1);
    cbo->typeText("X");
    EXPECT_EQ(cbo->listIndex(), -1);  // a typed text that is no item selects none
    EXPECT_EQ(log, (QStringList{"click Arial", "change ArialX"}));

    auto* lst = host.add<ListBox>("lstItems", nullptr);
    lst->setMultiSelect(vbMultiSelectSimple);
    int clicks = 0;
    lst->onClick = [&](ListBox&) { ++clicks; };
    for (const char* s : {"a", "b", "c"})
        lst->addItem(s);
    lst->clickItem(0);
    lst->clickItem(2);
    lst->clickItem(0);  // a simple multi-select list toggles
    EXPECT_FALSE(lst->selected(0));
    EXPECT_TRUE(lst->selected(2));
    EXPECT_EQ(lst->selCount(), 1);
    EXPECT_EQ(clicks, 3);
    lst->removeItem(0);
    EXPECT_TRUE(lst->selected(1));

    auto* tmr = host.add<Timer>("tmrHideToolbar", nullptr);
    int ticks = 0;
    tmr->onTimer = [&](Timer&) { ++ticks; };
    tmr->setInterval(1);
    tmr->setEnabled(true);
    for (int i = 0; i < 200 && ticks == 0; ++i)
        QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    tmr->setEnabled(false);  // the handler of the program switches it off like this
    EXPECT_GT(ticks, 0);
}

namespace {
// The item list both boxes keep: texts and data by index, edits past the end ignored, a
// sorted box placing new texts case-insensitively after equal ones, and a loaded copy
// carrying every item with its data.
template <class Box>
void checkItemList(ElementHost& host, const char* name)
{
    auto* box = host.addAt<Box>(name, 0, nullptr);
    EXPECT_EQ(box->addItem("b"), 0);
    EXPECT_EQ(box->addItem("d"), 1);
    EXPECT_EQ(box->addItem("a", 0), 0);
    EXPECT_EQ(box->addItem("z", 9), 3);  // an index past the end adds at the end
    box->setItemData(1, 42);
    box->setList(3, "c");
    box->setList(4, "nothing");  // past the end: ignored
    box->setItemData(-1, 7);
    EXPECT_EQ(box->itemData(1), 42);
    EXPECT_EQ(box->itemData(0), 0);
    EXPECT_EQ(box->itemData(4), 0);
    EXPECT_EQ(box->list(4), "");
    ASSERT_EQ(box->listCount(), 4);
    EXPECT_EQ((QStringList{box->list(0), box->list(1), box->list(2), box->list(3)}), (QStringList{"a", "b", "d", "c"}));

    box->setSorted(true);
    box->removeItem(3);
    EXPECT_EQ(box->addItem("B", 0), 2);  // after "a" and the equal "b"
    EXPECT_EQ(box->newIndex(), 2);
    EXPECT_EQ(box->addItem("0"), 0);

    auto* copy = dynamic_cast<Box*>(host.load(name, 1));
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(copy->sorted());
    ASSERT_EQ(copy->listCount(), 5);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(copy->list(i), box->list(i)) << name << i;
        EXPECT_EQ(copy->itemData(i), box->itemData(i)) << name << i;
    }
    EXPECT_EQ(copy->itemData(2), 42);  // "b", one down past the inserted "0"

    // Sorted after its items went in: the copy keeps them in the same order, each with its data.
    auto* late = host.addAt<Box>(QString(name) + "Late", 0, nullptr);
    late->addItem("b");
    late->addItem("a");
    late->setItemData(0, 2);
    late->setItemData(1, 1);
    late->setSorted(true);
    auto* lateCopy = dynamic_cast<Box*>(host.load(QString(name) + "Late", 1));
    ASSERT_NE(lateCopy, nullptr);
    EXPECT_EQ(lateCopy->list(0), "b") << name;
    EXPECT_EQ(lateCopy->itemData(0), 2) << name;
    EXPECT_EQ(lateCopy->itemData(1), 1) << name;
    EXPECT_TRUE(lateCopy->sorted());
}
}  // namespace

TEST(ControlsItems, ComboAndListBoxesKeepTextsDataAndSortedPlaces)
{
    ElementHost host;
    checkItemList<ComboBox>(host, "cboItems");
    checkItemList<ListBox>(host, "lstItems");

    // An editable combo shows the new text of its chosen item.
    auto* cbo = host.add<ComboBox>("cboFonts", nullptr, vbComboDropdown);
    cbo->addItem("Arial");
    cbo->addItem("Times");
    cbo->choose(1);
    cbo->setList(1, "Courier");
    EXPECT_EQ(cbo->text(), "Courier");
}

// A list with a check box per entry: an entry is selected while it is checked, checks are
// independent of the current entry, each change raises Click, and a loaded copy keeps them.
TEST(ControlsItems, CheckBoxListKeepsItsChecks)
{
    ElementHost host;
    auto* list = host.addAt<ListBox>("lstShapes", 0, nullptr);
    list->setStyle(vbListBoxCheckbox);
    for (const char* t : {"Square", "Rhombus", "Kite"})
        list->addItem(t);
    int clicks = 0;
    list->onClick = [&](ListBox&) { ++clicks; };
    list->setSelected(0, true);
    list->setSelected(2, true);
    list->setSelected(2, true);  // no change, no click
    EXPECT_EQ(clicks, 2);
    list->clickItem(0);  // the user's click clears the check
    list->clickItem(1);
    EXPECT_EQ(clicks, 4);
    EXPECT_FALSE(list->selected(0));
    EXPECT_TRUE(list->selected(1));
    EXPECT_TRUE(list->selected(2));
    EXPECT_EQ(list->selCount(), 2);
    QListWidgetItem* item = static_cast<QListWidget*>(list->widget())->item(0);
    item->setCheckState(Qt::Checked);  // ticked on the screen
    EXPECT_TRUE(list->selected(0));
    EXPECT_EQ(clicks, 5);
    auto* copy = dynamic_cast<ListBox*>(host.load("lstShapes", 1));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->style(), int(vbListBoxCheckbox));
    EXPECT_EQ(copy->selCount(), 3);
}

TEST(ControlsEvents, OptionButtonsGroupByContainer)
{
    ElementHost host;
    auto* panel = host.add<ControlPanelBox>("picControlPanel", nullptr);
    auto* frame = host.add<Frame>("fraTab", panel);
    std::vector<OptionButton*> layout, numbering;
    std::vector<int> clicked;
    for (int i = 0; i < 2; ++i)
        layout.push_back(host.addAt<OptionButton>("optLayout", i, panel));
    for (int i = 0; i < 3; ++i) {
        numbering.push_back(host.addAt<OptionButton>("optNumbering", i, frame));
        numbering.back()->onClick = [&](OptionButton& b) { clicked.push_back(b.index()); };
    }
    layout[0]->setValue(true);
    numbering[1]->setValue(true);
    numbering[2]->click();
    EXPECT_TRUE(layout[0]->value());  // another container's group is untouched
    EXPECT_FALSE(numbering[1]->value());
    EXPECT_TRUE(numbering[2]->value());
    numbering[2]->click();  // clicking the selected button changes nothing
    EXPECT_TRUE(numbering[2]->value());
    EXPECT_EQ(clicked, (std::vector<int>{1, 2}));
    layout[1]->setValue(true);
    EXPECT_FALSE(layout[0]->value());
    EXPECT_TRUE(numbering[2]->value());
}

TEST(ControlsKeys, KeyFilterDropsTypedAndPastedKeysWithABeep)
{
    BeepCounter beeper;
    ElementHost host;
    auto* txt = host.add<TextBox>("txtQuestions", nullptr);
    txt->onKeyPress = digitsOnly;
    QWidget* w = txt->widget();

    sendKey(w, Qt::Key_1, "1");
    sendKey(w, Qt::Key_A, "a");
    sendKey(w, Qt::Key_2, "2");
    EXPECT_EQ(txt->text(), "12");
    EXPECT_EQ(beeper.beeps, 1);
    sendKey(w, Qt::Key_Backspace, QString(QChar(8)));
    EXPECT_EQ(txt->text(), "1");

    QApplication::clipboard()->setText("3x-4");
    sendKey(w, Qt::Key_V, "v", Qt::ControlModifier);  // Ctrl+V goes through the filter
    EXPECT_EQ(txt->text(), "134");
    EXPECT_EQ(beeper.beeps, 2);  // one beep for the paste
    txt->paste();
    EXPECT_EQ(txt->text(), "13434");

    // A handler may replace a key as well as drop it.
    txt->onKeyPress = [](TextBox&, int& k) { if (k >= 'a' && k <= 'z') k -= 32; };
    txt->setText("");
    txt->typeText("ab");
    EXPECT_EQ(txt->text(), "AB");

    // Boxes that drop keys silently (the template editors) do not beep.
    txt->onKeyPress = [](TextBox&, int& k) { if (k == '|') k = 0; };
    txt->setBeepOnDroppedKey(false);
    txt->typeText("|");
    EXPECT_EQ(beeper.beeps, 3);  // the two pastes beeped, this key did not
}

// A number box selects its text when it takes the focus; the click that gives it the focus
// keeps that selection, so what the teacher types replaces the number. A click into a box
// that has the focus places the caret, and a drag selects what it passes, as in any box.
TEST(ControlsKeys, ClickThatBringsTheFocusKeepsTheSelectionMadeOnFocus)
{
    QWidget window;
    window.resize(300, 120);
    ElementHost host;
    host.setWindowWidget(&window);
    auto* other = host.add<TextBox>("txtOther", nullptr);
    other->move(0, 0, 1500, 300);
    auto* count = host.add<TextBox>("txtQuestions", nullptr);
    count->move(0, 600, 1500, 300);
    count->setText("20");
    count->onKeyPress = digitsOnly;
    count->onGotFocus = [](TextBox& b) {
        b.setSelStart(0);
        b.setSelLength(2);
    };
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QWidget* box = count->widget();
    const QPoint middle = box->rect().center();

    other->widget()->setFocus(Qt::OtherFocusReason);
    QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, middle);
    ASSERT_TRUE(box->hasFocus());
    EXPECT_EQ(count->selText(), "20");
    QTest::keyClicks(box, "7");
    EXPECT_EQ(count->text(), "7");

    // A second click into the box that has the focus only moves the caret.
    count->setText("20");
    count->setSelStart(0);
    count->setSelLength(2);
    QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(box->width() - 4, middle.y()));
    EXPECT_EQ(count->selLength(), 0);
    EXPECT_EQ(count->selStart(), 2);

    // A drag that brings the focus selects from where it began: from between "2" and "0"
    // to the end, "0".
    other->widget()->setFocus(Qt::OtherFocusReason);
    auto* edit = qobject_cast<QLineEdit*>(box);
    QPoint between(0, middle.y());
    while (between.x() < box->width() && edit->cursorPositionAt(between) < 1)
        between.rx()++;
    const QPoint end(box->width() - 4, middle.y());
    QTest::mousePress(box, Qt::LeftButton, Qt::NoModifier, between);
    EXPECT_EQ(count->selText(), "20");
    QMouseEvent move(QEvent::MouseMove, QPointF(end), box->mapToGlobal(QPointF(end)), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(box, &move);
    QTest::mouseRelease(box, Qt::LeftButton, Qt::NoModifier, end);
    EXPECT_EQ(count->selText(), "0");

    // A box without a focus selection takes the click as any box does.
    count->onGotFocus = nullptr;
    other->widget()->setFocus(Qt::OtherFocusReason);
    QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(box->width() - 4, middle.y()));
    EXPECT_EQ(count->selLength(), 0);
    QTest::keyClicks(box, "7");
    EXPECT_EQ(count->text(), "207");
}

TEST(ControlsKeys, MaxLengthBindsTheUserButNotCode)
{
    ElementHost host;
    auto* txt = host.add<TextBox>("txtChange", nullptr);
    txt->setMaxLength(6);
    txt->setText("7777777");
    EXPECT_EQ(txt->text(), "7777777");
    txt->setText("12345");
    txt->setSelStart(5);
    QApplication::clipboard()->setText("6789");
    txt->paste();
    EXPECT_EQ(txt->text(), "123456");
    txt->typeText("0");
    EXPECT_EQ(txt->text(), "123456");
    // Typing over a selection replaces it.
    txt->setSelStart(0);
    txt->setSelLength(9);
    EXPECT_EQ(txt->selLength(), 6);
    txt->typeText("9");
    EXPECT_EQ(txt->text(), "9");
}

TEST(ControlsLoad, LoadedControlIsAHiddenWorkingCopyOnTheTemplatesContainer)
{
    QWidget window;
    ElementHost host;
    host.setWindowWidget(&window);
    auto* panel = host.add<ControlPanelBox>("picControlPanel", nullptr);
    panel->move(0, 0, 3000, 6000);
    auto* tmpl = host.addAt<TextBox>("txtRange", 0, panel);
    tmpl->setMaxLength(4);
    tmpl->setAlignment(vbCenter);
    tmpl->setToolTipText("Low");
    tmpl->setTag("range");
    tmpl->move(285, 105, 405, 285);
    std::vector<int> keysFrom;
    tmpl->onKeyPress = [&](TextBox& t, int& k) {
        keysFrom.push_back(t.index());
        digitsOnly(t, k);
    };
    auto* chk = host.addAt<CheckBox>("chkOp", 0, panel);
    chk->setCaption("Addition");
    chk->setValue(vbChecked);
    auto* cbo = host.addAt<ComboBox>("cboSize", 0, panel, vbComboDropdownList);
    cbo->addItem("10");
    cbo->addItem("12");

    auto* copy = dynamic_cast<TextBox*>(host.load("txtRange", 1));
    ASSERT_NE(copy, nullptr);
    EXPECT_FALSE(copy->visible());
    EXPECT_EQ(copy->container(), panel);
    EXPECT_EQ(copy->widget()->parentWidget(), panel->widget());
    EXPECT_EQ(copy->maxLength(), 4);
    EXPECT_EQ(copy->alignment(), vbCenter);
    EXPECT_EQ(copy->toolTipText(), "Low");
    EXPECT_EQ(copy->tag(), "range");
    EXPECT_EQ(copy->width(), 405);
    copy->typeText("1x");
    EXPECT_EQ(copy->text(), "1");
    EXPECT_EQ(keysFrom, (std::vector<int>{1, 1}));  // the shared handler sees the copy's index

    auto* chk1 = dynamic_cast<CheckBox*>(host.load("chkOp", 1));
    ASSERT_NE(chk1, nullptr);
    EXPECT_EQ(chk1->caption(), "Addition");
    auto* cbo1 = dynamic_cast<ComboBox*>(host.load("cboSize", 1));
    ASSERT_NE(cbo1, nullptr);
    EXPECT_EQ(cbo1->listCount(), 2);
    EXPECT_EQ(cbo1->list(1), "12");

    // Geometry is in twips: 1440 to the logical inch.
    const int dpi = window.logicalDpiX();
    copy->setVisible(true);
    EXPECT_EQ(copy->widget()->geometry(),
              QRect(qRound(285.0 * dpi / 1440), qRound(105.0 * dpi / 1440), qRound(405.0 * dpi / 1440),
                    qRound(285.0 * dpi / 1440)));
    EXPECT_FALSE(copy->widget()->isHidden());
}

TEST(ControlsLoad, ControlsInAPagePictureBoxSitOnTheWidgetTheCanvasStandsOverIt)
{
    QWidget window;
    ElementHost host;
    host.setWindowWidget(&window);
    auto* page = host.add<PictureBox>("picWorksheet", nullptr);
    page->move(0, 0, 300, 400);
    auto* picChange = host.add<PictureBox>("picChange", page);
    picChange->move(10, 10, 60, 20);
    auto* txtChange = host.add<TextBox>("txtChange", picChange);
    txtChange->setText("7777777");
    PageCanvas canvas(&window);
    canvas.setPage(&host, page);
    QWidget* over = canvas.widgetFor(picChange);  // appears after the control was added
    txtChange->setVisible(true);
    EXPECT_EQ(txtChange->widget()->parentWidget(), over);
}

TEST(ControlsTabs, ControlsShowOnTheirTabAndTabsNest)
{
    QWidget window;
    ElementHost host;
    host.setWindowWidget(&window);
    auto* tabs = host.add<TabControl>("tabControls", nullptr, 2);
    tabs->setTabCaption(0, "Settings");
    tabs->setTabCaption(1, "Options");
    std::vector<int> previous;
    tabs->onClick = [&](TabControl& t, int prev) {
        previous.push_back(prev);
        // The window's handler: only the current tab's frame takes input.
        for (int i = 0; i < 2; ++i)
            if (Element* f = t.host()->find("fraTab", i))
                f->setEnabled(i == t.tab());
    };
    auto* f0 = host.addAt<Frame>("fraTab", 0, tabs);
    auto* inner = host.add<TabControl>("tabOps", f0, 4);
    auto* opPage = host.add<Frame>("fraOp", inner);
    inner->placeOnTab(opPage, 2);
    tabs->setTab(1);
    auto* f1 = host.addAt<Frame>("fraTab", 1, tabs);  // added while tab 1 is current
    EXPECT_EQ(f0->tabIndex(), 0);
    EXPECT_EQ(f1->tabIndex(), 1);
    EXPECT_TRUE(f0->widget()->isHidden());
    EXPECT_FALSE(f1->widget()->isHidden());
    EXPECT_EQ(previous, (std::vector<int>{0}));

    tabs->clickTab(0);
    EXPECT_FALSE(f0->widget()->isHidden());
    EXPECT_TRUE(f1->widget()->isHidden());
    EXPECT_TRUE(f0->enabled());
    EXPECT_FALSE(f1->enabled());
    EXPECT_EQ(tabs->tabCaption(0), "Settings");
    EXPECT_TRUE(opPage->widget()->isHidden());  // inner tab 0 is current
    inner->setTab(2);
    EXPECT_FALSE(opPage->widget()->isHidden());
    EXPECT_EQ(inner->controlsOnTab(2), (std::vector<OptionControl*>{opPage}));
    tabs->setTab(0);  // the current tab again: no event
    EXPECT_EQ(previous.size(), 2u);
}

TEST(ControlsTree, NodesCountFromOneAndCodeChangesRaiseNoEvents)
{
    ElementHost host;
    auto* tree = host.add<TreeView>("tvUnits", nullptr);
    tree->setCheckboxes(true);
    int checks = 0, expands = 0;
    tree->onNodeCheck = [&](TreeView&, TreeNode&) { ++checks; };
    tree->onExpand = [&](TreeView&, TreeNode&) { ++expands; };
    ASSERT_NE(tree->addNode("", "Length", "Length"), nullptr);
    ASSERT_NE(tree->addNode("Length", "in", "Inches"), nullptr);
    ASSERT_NE(tree->addNode("", "Weight", "Weight"), nullptr);
    EXPECT_EQ(tree->addNode("", "in", "Again"), nullptr);      // keys are unique
    EXPECT_EQ(tree->addNode("nope", "x", "Orphan"), nullptr);  // unknown parent
    EXPECT_EQ(tree->nodeCount(), 3);
    EXPECT_EQ(tree->node(2)->key(), "in");
    EXPECT_EQ(tree->node(2)->parent(), tree->node(1));
    EXPECT_EQ(tree->node("Weight")->index(), 3);

    tree->node(2)->setChecked(true);
    tree->node(1)->setExpanded(true);
    EXPECT_TRUE(tree->node(1)->expanded());
    EXPECT_EQ(checks + expands, 0);
    tree->clickCheck(tree->node(3));
    EXPECT_TRUE(tree->node(3)->checked());
    EXPECT_EQ(checks, 1);
    tree->toggleExpand(tree->node(1));  // collapse
    tree->toggleExpand(tree->node(1));  // expand, as the user
    EXPECT_EQ(expands, 1);
}

namespace {
// A left click at a point of a widget, as the window system delivers it.
void leftClick(QWidget* w, QPoint at)
{
    const QPointF local(at), global(w->mapToGlobal(at));
    QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, local, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &release);
}
}  // namespace

// A real click on a node's check box: NodeCheck first, then Click and MouseUp, which
// already see the new check state; a rewritten key keeps the node's place and states.
TEST(ControlsTree, MouseClickOnACheckBoxReportsInOrderAfterTheTick)
{
    QWidget window;
    ElementHost host;
    host.setWindowWidget(&window);
    auto* tree = host.add<TreeView>("tvUnits", nullptr);
    tree->setCheckboxes(true);
    tree->move(0, 0, 3000, 3000);
    tree->addNode("", "Volume", "Volume");
    TreeNode* litre = tree->addNode("Volume", "l", "l - litre");
    tree->node(1)->setExpanded(true);
    window.resize(300, 300);
    window.show();
    QStringList events;
    tree->onNodeCheck = [&](TreeView&, TreeNode& n) { events << "check " + n.key() + (n.checked() ? " on" : " off"); };
    tree->onNodeClick = [&](TreeView&, TreeNode& n) { events << "node " + n.key(); };
    tree->onClick = [&](TreeView&) { events << QString("click ") + (litre->checked() ? "on" : "off"); };
    tree->onMouseUp = [&](TreeView&) { events << "up"; };

    auto* view = qobject_cast<QTreeWidget*>(tree->widget());
    ASSERT_TRUE(view);
    QTreeWidgetItem* item = view->topLevelItem(0)->child(0);
    QStyleOptionViewItem option;
    option.initFrom(view);
    option.rect = view->visualItemRect(item);
    option.features |= QStyleOptionViewItem::HasCheckIndicator;
    const QRect box = view->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, view);
    leftClick(view->viewport(), box.center());
    EXPECT_EQ(events, (QStringList{"check l on", "click on", "up"}));

    events.clear();
    leftClick(view->viewport(), view->visualItemRect(item).center() + QPoint(20, 0));
    EXPECT_EQ(events, (QStringList{"node l", "click on", "up"}));

    EXPECT_FALSE(tree->node(1)->setKey("l"));  // taken by another node
    EXPECT_TRUE(litre->setKey("L"));
    EXPECT_EQ(tree->node("L"), litre);
    EXPECT_EQ(tree->node("l"), nullptr);
    EXPECT_EQ(litre->index(), 2);
    EXPECT_TRUE(litre->checked());
}

TEST(ControlsToolbar, ButtonsAndMenuItemsReportTheirKeys)
{
    ElementHost host;
    ImageList off, on;
    QPixmap red(16, 16), blue(16, 16);
    red.fill(Qt::red);
    blue.fill(Qt::blue);
    off.add("Generate", red);
    on.add("Generate", blue);
    auto* tb = host.add<Toolbar>("tbSecondary", nullptr);
    tb->setImageList(&off);
    tb->setHotImageList(&on);
    tb->addButton("Generate", "", tbrDefault, "Generate").setToolTipText("Generate  F5");
    ToolbarButton& style = tb->addButton("LineStyle", "", tbrDropdown);
    for (int w = 2; w <= 16; w += 2)
        style.addMenu(QString::number(w), QStringLiteral("%1 Pt").arg(w), QString::number(w));
    QStringList log;
    tb->onButtonClick = [&](Toolbar&, ToolbarButton& b) { log << b.key(); };
    tb->onButtonMenuClick = [&](Toolbar&, ToolbarButtonMenu& m) { log << m.parent->key() + ":" + m.tag; };

    EXPECT_EQ(tb->button(1)->toolTipText(), "Generate  F5");
    EXPECT_EQ(tb->button("LineStyle")->menuCount(), 8);
    tb->clickButton(*tb->button(1));
    tb->clickButtonMenu(style, *style.menu("8"));
    tb->button(1)->setEnabled(false);
    tb->clickButton(*tb->button(1));  // a disabled button does nothing
    EXPECT_EQ(log, (QStringList{"Generate", "LineStyle:8"}));
}

TEST(ControlsDialogs, FileDialogsAnswerThroughTheSinkAndCancelIsAValue)
{
    std::vector<FileDialogRequest> seen;
    std::optional<QString> answer = QString("/tmp/sheet");
    FileDialogSink old = setFileDialogSink([&](const FileDialogRequest& r) {
        seen.push_back(r);
        return answer;
    });
    CommonDialog dlg;
    dlg.Filter = "Dodarorevav Worksheet (*.tvw)|*.tvw";
    dlg.DefaultExt = "tvw";
    dlg.Flags = cdlOFNOverwritePrompt | cdlOFNHideReadOnly;
    dlg.FileName = "Worksheet.tvw";
    dlg.InitDir = "/tmp";
    ASSERT_TRUE(dlg.ShowSave());
    EXPECT_EQ(dlg.FileName, "/tmp/sheet.tvw");  // the default extension is added
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_TRUE(seen[0].save);
    EXPECT_EQ(seen[0].fileName, "Worksheet.tvw");
    EXPECT_EQ(seen[0].flags, 6);
    EXPECT_EQ(seen[0].initDir, "/tmp");

    answer = QString("/tmp/list.txt");
    ASSERT_TRUE(dlg.ShowOpen());
    EXPECT_EQ(dlg.FileName, "/tmp/list.txt");  // a name with an extension keeps it
    EXPECT_FALSE(seen[1].save);

    answer.reset();
    EXPECT_FALSE(dlg.ShowOpen());
    EXPECT_EQ(dlg.FileName, "/tmp/list.txt");
    setFileDialogSink(old);

    EXPECT_EQ(CommonDialog::qtFilters("Text Document (*.txt)|*.txt|Pictures|*.bmp;*.gif"),
              (QStringList{"Text Document (*.txt)", "Pictures (*.bmp *.gif)"}));
}

TEST(ControlsDialogs, ColourDialogStartsOnTheLastColourChosenInTheRun)
{
    std::vector<VbColor> startedOn;
    std::optional<VbColor> answer = 255;
    ColorDialogSink old = setColorDialogSink([&](const ColorDialogRequest& r) {
        startedOn.push_back(r.color);
        return answer;
    });
    CommonDialog& shared = CommonDialog::shared();
    shared.Flags = cdlCCRGBInit;
    shared.Color = 0;
    ASSERT_TRUE(shared.ShowColor());
    EXPECT_EQ(shared.Color, 255);
    answer = 0xFF0000;
    ASSERT_TRUE(CommonDialog::shared().ShowColor());  // another command, the same dialog
    answer.reset();
    EXPECT_FALSE(CommonDialog::shared().ShowColor());
    EXPECT_EQ(CommonDialog::shared().Color, 0xFF0000);  // cancel keeps the colour
    EXPECT_EQ(startedOn, (std::vector<VbColor>{0, 255, 0xFF0000}));
    setColorDialogSink(old);
}

// Renders an option panel as a worksheet window lays it out, for a look at the picture
// (written beside the build) and a check that the controls are drawn where placed.
TEST(ControlsRender, OptionPanelDrawsItsControls)
{
    QWidget window;
    window.resize(220, 330);
    ElementHost host;
    host.setWindowWidget(&window);
    auto* panel = host.add<ControlPanelBox>("picControlPanel", nullptr);
    panel->move(0, 0, 3300, 4950);

    ImageList images;
    const QColor colours[] = {Qt::darkGreen, Qt::darkBlue, Qt::darkRed, Qt::darkYellow};
    const char* keys[] = {"Generate", "Answers", "ClearAnswers", "Help"};
    for (int i = 0; i < 4; ++i) {
        QPixmap p(16, 16);
        p.fill(colours[i]);
        images.add(keys[i], p);
    }
    auto* tb = host.add<Toolbar>("tbWorksheet", panel);
    tb->setImageList(&images);
    tb->setFlat(true);
    for (const char* k : keys)
        tb->addButton(k, "", tbrDefault, k);
    tb->move(960, 30, 1875, 420);

    auto* txtQ = host.addAt<TextBox>("txtQuestions", 0, panel);
    txtQ->setText("10");
    txtQ->setAlignment(vbCenter);
    txtQ->move(285, 105, 405, 285);

    auto* tabs = host.add<TabControl>("tabControls", panel, 2);
    tabs->setTabCaption(0, "Settings");
    tabs->setTabCaption(1, "Options");
    tabs->move(-15, 585, 2915, 4300);
    auto* fra = host.addAt<Frame>("fraTab", 0, tabs);
    fra->move(60, 420, 2790, 3800);
    auto* range = host.add<Frame>("fraRange", fra);
    range->setCaption("Range");
    range->move(90, 60, 2600, 800);
    for (int i = 0; i < 2; ++i) {
        auto* t = host.addAt<TextBox>("txtRange", i, range);
        t->setText(i == 0 ? "10" : "100");
        t->move(150 + i * 1200, 330, 1000, 300);
    }
    const char* opts[] = {"Vertical", "Horizontal"};
    for (int i = 0; i < 2; ++i) {
        auto* o = host.addAt<OptionButton>("optLayout", i, fra);
        o->setCaption(opts[i]);
        o->move(150, 950 + i * 300, 1600, 280);
    }
    host.get<OptionButton>("optLayout", 0)->setValue(true);
    auto* chk = host.addAt<CheckBox>("chkQuestionsPerRow", 0, fra);
    chk->setCaption("Questions Per Row:");
    chk->setValue(vbChecked);
    chk->move(150, 1600, 2000, 280);
    auto* cbo = host.add<ComboBox>("cboSize", fra, vbComboDropdownList);
    for (const char* s : {"10", "12", "14", "16"})
        cbo->addItem(s);
    cbo->setListIndex(3);
    cbo->move(150, 2000, 1200, 315);

    window.show();
    QApplication::processEvents();
    const QImage img = window.grab().toImage();
    img.save(QStringLiteral(TV_BUILD_DIR "/controls_panel.png"));

    // The checked box and the typed text leave dark pixels inside their rectangles.
    auto hasInk = [&](QWidget* w) {
        const QRect r(w->mapTo(&window, QPoint(0, 0)), w->size());
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                if (qGray(img.pixel(x, y)) < 90)
                    return true;
        return false;
    };
    EXPECT_TRUE(hasInk(chk->widget()));
    EXPECT_TRUE(hasInk(txtQ->widget()));
    EXPECT_TRUE(hasInk(host.get<TextBox>("txtRange", 1)->widget()));
    EXPECT_TRUE(hasInk(tb->widget()));
}

TEST(ControlsKeyFilters, DecimalBoxesTakeDigitsAndOneSeparatorOfTheLocale)
{
    struct Case {
        NumberLocale locale;
        QString before;
        int selStart, selLength;
        char key;
        QString after;
        int beeps;
    };
    const NumberLocale en = NumberLocale::english(), de = NumberLocale::german();
    const Case cases[] = {
        {en, "12", 2, 0, '.', "12.", 0},
        {en, "12.5", 4, 0, '.', "12.5", 1},   // one separator only
        {en, "12.5", 2, 2, '.', "12.", 0},    // typing over the separator
        {en, "12", 2, 0, ',', "12", 1},       // the grouping character is no separator here
        {en, "12", 2, 0, 'a', "12", 1},
        {en, "12", 2, 0, '-', "12", 1},
        {en, "12", 2, 0, '7', "127", 0},
        {de, "12", 2, 0, ',', "12,", 0},
        {de, "12", 2, 0, '.', "12,", 0},      // the number pad's "." writes the locale's separator
        {de, "12,5", 4, 0, '.', "12,5", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.before + QLatin1Char(c.key) + c.locale.decimalSeparator).toStdString());
        ScopedNumberLocale locale(c.locale);
        ElementHost host;
        auto* box = host.add<TextBox>("txtChange", nullptr);
        box->onKeyPress = [](TextBox& b, int& k) { DecimalKeyFilter(b, k); };
        box->setText(c.before);
        box->setSelStart(c.selStart);
        box->setSelLength(c.selLength);
        BeepCounter beeper;
        box->typeText(QString(QLatin1Char(c.key)));
        EXPECT_EQ(box->text(), c.after);
        EXPECT_EQ(beeper.beeps, c.beeps);
    }
}
