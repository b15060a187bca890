// Between windows and worksheet file records: what each element kind writes, the settings
// slots, and what a record restores into option controls and page elements.
#include "app/WorksheetFileMapping.h"

#include "app/WorksheetSettings.h"
#include "platform/page/Element.h"
#include "platform/controls/Controls.h"
#include "platform/page/PageElements.h"

#include <QWidget>
#include <gtest/gtest.h>

namespace tv {
namespace {

// A window's elements in miniature: the page with array and single elements on it, and
// an option panel beside it.
struct MiniWindow {
    // Declared first because the two pointers below are made by calling it, and members are
    // initialised in order of declaration.
    ElementHost host;
    PictureBox* page = host.add<PictureBox>(QStringLiteral("picWorksheet"), nullptr);
    ControlPanelBox* panel = host.add<ControlPanelBox>(QStringLiteral("picControlPanel"), nullptr);
};

// Positions become whole numbers in a record, with halves going to the even neighbour, while
// widths and heights stay as they are. Fields that a kind does not keep stay at the blank record's
// 0, false or empty text.
TEST(AppWorksheetFileMapping, PageElementsWriteTheirKindsFields)
{
    MiniWindow w;
    auto* label = w.host.addAt<Label>(QStringLiteral("lblAnswer"), 1, w.page);
    label->setCaption(QStringLiteral("12"));
    label->setFont(PageFont{QStringLiteral("Arial"), 8.25, true, false, false, 0});
    // One half of each sort: 24.5 goes down to 24 and 25.5 up to 26, as both go to the even
    // number.
    label->move(24.5, 25.5, 30.25, 12.75);
    label->setTag(QStringLiteral("AnswerColor=True"));
    label->setForeColor(0x0000FF);
    auto* line = w.host.addAt<Line>(QStringLiteral("linLine"), 2, w.page);
    // The four coordinates are rounded one by one: -3.5 goes to -4, 7.5 to 8, and 100.49 is simply
    // nearest to 100.
    line->setPoints(24.5, -3.5, 100.49, 7.5);
    line->setBorderWidth(2);
    line->setBorderColor(0x808080);
    line->setVisible(false);
    auto* shape = w.host.add<Shape>(QStringLiteral("shpBox"), w.page);
    shape->move(1, 2, 3.5, 4.5);

    const ElementRecord l = ElementToRecord(*label);
    EXPECT_EQ(l.typeName, QStringLiteral("Label"));
    EXPECT_EQ(l.index, 1);
    EXPECT_EQ(l.caption, QStringLiteral("12"));
    EXPECT_EQ(l.left, 24);  // halves to the even neighbour
    EXPECT_EQ(l.top, 26);
    EXPECT_EQ(l.width, 30.25);  // sizes keep their fractions
    EXPECT_EQ(l.height, 12.75);
    EXPECT_TRUE(l.visible);
    EXPECT_TRUE(l.enabled);
    EXPECT_EQ(l.tag, QStringLiteral("AnswerColor=True"));
    EXPECT_EQ(l.fontName, QStringLiteral("Arial"));
    EXPECT_EQ(l.fontSize, 8.25f);
    EXPECT_TRUE(l.fontBold);
    EXPECT_EQ(l.foreColor, 0x0000FF);
    // A label has no list, so the array is absent, not empty.
    EXPECT_FALSE(l.listItems);

    const ElementRecord ln = ElementToRecord(*line);
    EXPECT_EQ(ln.index, 2);
    EXPECT_EQ(ln.x1, 24);
    EXPECT_EQ(ln.y1, -4);
    EXPECT_EQ(ln.x2, 100);
    EXPECT_EQ(ln.y2, 8);
    EXPECT_EQ(ln.borderWidth, 2);
    EXPECT_EQ(ln.borderColor, 0x808080);
    EXPECT_FALSE(ln.visible);
    EXPECT_FALSE(ln.enabled);  // lines keep no Enabled
    EXPECT_EQ(ln.left, 0);     // nor a box
    EXPECT_EQ(ln.fontName, QString());

    const ElementRecord s = ElementToRecord(*shape);
    // 0 is also a valid array index, so the record alone does not tell a single element from the
    // first of an array.
    EXPECT_EQ(s.index, 0);  // not in an array
    EXPECT_EQ(s.left, 1);
    EXPECT_EQ(s.width, 3.5);
    EXPECT_FALSE(s.enabled);
}

// The arrays are one entry longer than the count, but the spare entry sits in different places: at
// the end for lists and grids, in front for trees, whose nodes are counted from 1.
TEST(AppWorksheetFileMapping, ListsTreesAndGridsWriteOneSpareEntry)
{
    MiniWindow w;
    auto* list = w.host.addAt<ListBox>(QStringLiteral("lstNumbers"), 1, w.panel);
    // Needed before the selections below: a list that allows one choice could not hold both 0 and
    // 2.
    list->setMultiSelect(vbMultiSelectSimple);
    for (const char* t : {"a", "b", "c"})
        list->addItem(QString::fromLatin1(t));
    list->setSelected(0, true);
    list->setSelected(2, true);
    auto* tree = w.host.add<TreeView>(QStringLiteral("tvwTopics"), w.panel);
    tree->setCheckboxes(true);
    tree->addNode(QString(), QStringLiteral("a"), QStringLiteral("A"));
    // Only b is checked and nothing is expanded, so the expected pairs are {false, false} for
    // entry 0, the same for a, and {true, false} for b.
    tree->addNode(QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("B"))->setChecked(true);
    auto* grid = w.host.add<ListGrid>(QStringLiteral("grdRows"), w.panel);
    grid->setCols(2);
    grid->setRows(5);
    // Row 0 is left alone and writes 0. Row 2 is checked and writes 1, the other rows write 2 for
    // unchecked, and the spare entry gives the last 0.
    for (int r = 1; r < 5; ++r)
        grid->setCellChecked(r, 1, r == 2 ? flexChecked : flexUnchecked);

    const ElementRecord l = ElementToRecord(*list);
    EXPECT_EQ(l.itemCount, 3);
    ASSERT_TRUE(l.listItems);
    ASSERT_EQ(l.listItems->size(), 4u);
    EXPECT_TRUE((*l.listItems)[0].selected);
    EXPECT_FALSE((*l.listItems)[1].selected);
    EXPECT_TRUE((*l.listItems)[2].selected);
    EXPECT_FALSE((*l.listItems)[3].selected);
    EXPECT_FALSE(l.visible);  // lists keep no visibility

    const ElementRecord t = ElementToRecord(*tree);
    EXPECT_EQ(t.nodeCount, 2);
    ASSERT_TRUE(t.nodes);
    EXPECT_EQ(*t.nodes, (std::vector<NodeState>{{false, false}, {false, false}, {true, false}}));

    const ElementRecord g = ElementToRecord(*grid);
    EXPECT_EQ(g.itemCount, 5);
    ASSERT_TRUE(g.rowChecks);
    EXPECT_EQ(*g.rowChecks, (std::vector<qint16>{0, 2, 1, 2, 2, 0}));
}

// A plain function for each type, so that makers of different element classes share one pointer
// type and fit into the table of kinds. This one puts the element on the page, the next one on the
// panel.
template <class T>
Element* pageElementOfKind(MiniWindow& w)
{
    return w.host.add<T>(QStringLiteral("x"), w.page);
}

template <class T>
Element* panelControlOfKind(MiniWindow& w)
{
    return w.host.add<T>(QStringLiteral("x"), w.panel);
}

TEST(AppWorksheetFileMapping, EveryKindWritesTheCommonFieldsItsKindKeeps)
{
    // What the file keeps of the properties every element has, by kind name.
    struct Kind {
        const char* name;
        Element* (*make)(MiniWindow&);
        // True where the record carries the property; box covers left, top, width and height
        // together.
        bool enabled, box, visible, tag;
    };
    // Different classes can write one kind name: PageTextBox on the page and TextBox on the panel
    // are both TextBox. OptionButton and CheckBox keep no box although they keep their tag, while
    // ComboBox, TreeView and VSFlexGrid keep none of the four.
    const Kind kinds[] = {
        {"Label", pageElementOfKind<Label>, true, true, true, true},
        {"TextBox", pageElementOfKind<PageTextBox>, true, true, true, true},
        {"Image", pageElementOfKind<Image>, true, true, true, true},
        {"PictureBox", pageElementOfKind<PictureBox>, false, true, true, true},
        {"Shape", pageElementOfKind<Shape>, false, true, true, true},
        {"Line", pageElementOfKind<Line>, false, false, true, true},
        {"TextBox", panelControlOfKind<TextBox>, true, true, true, true},
        {"Image", panelControlOfKind<PanelImage>, true, true, true, true},
        {"PictureBox", panelControlOfKind<ControlPanelBox>, false, true, true, true},
        {"OptionButton", panelControlOfKind<OptionButton>, true, false, true, true},
        {"CheckBox", panelControlOfKind<CheckBox>, true, false, true, true},
        {"ListBox", panelControlOfKind<ListBox>, false, false, false, true},
        {"ComboBox", panelControlOfKind<ComboBox>, false, false, false, false},
        {"TreeView", panelControlOfKind<TreeView>, false, false, false, false},
        {"VSFlexGrid", panelControlOfKind<ListGrid>, false, false, false, false},
        {"CommandButton", panelControlOfKind<CommandButton>, true, false, true, false},
        {"Frame", panelControlOfKind<Frame>, true, false, true, false},
        {"Timer", panelControlOfKind<Timer>, true, false, true, false},
        {"SSTab", panelControlOfKind<TabControl>, true, false, true, false},
        {"Toolbar", panelControlOfKind<Toolbar>, true, false, true, false},
    };
    for (const Kind& k : kinds) {
        // A new window each time, because every maker uses the same name x.
        MiniWindow w;
        Element* e = k.make(w);
        // The properties get values a blank record does not have, so a false, 0 or empty text in
        // the record means that the kind leaves the property out.
        e->setEnabled(true);
        e->setVisible(true);
        e->setTag(QStringLiteral("T"));
        e->move(150, 300, 450, 600);
        const ElementRecord r = ElementToRecord(*e);
        EXPECT_EQ(r.typeName, QString::fromLatin1(k.name));
        EXPECT_EQ(r.enabled, k.enabled) << k.name;
        EXPECT_EQ(r.left, k.box ? 150 : 0) << k.name;
        EXPECT_EQ(r.top, k.box ? 300 : 0) << k.name;
        EXPECT_EQ(r.width, k.box ? 450 : 0) << k.name;
        EXPECT_EQ(r.height, k.box ? 600 : 0) << k.name;
        EXPECT_EQ(r.visible, k.visible) << k.name;
        EXPECT_EQ(r.tag, k.tag ? QStringLiteral("T") : QString()) << k.name;
    }
}

TEST(AppWorksheetFileMapping, OptionControlsAndPageTextBoxesWriteTheirValues)
{
    MiniWindow w;
    auto* box = w.host.addAt<TextBox>(QStringLiteral("txtRange"), 1, w.panel);
    box->setText(QStringLiteral("42"));
    box->setFontBold(true);
    auto* pageBox = w.host.addAt<PageTextBox>(QStringLiteral("txtNote"), 1, w.page);
    pageBox->setText(QStringLiteral("note"));
    pageBox->setForeColor(0x00FF00);
    auto* check = w.host.addAt<CheckBox>(QStringLiteral("chkOperation"), 1, w.panel);
    // The third state, which shows that the field holds more than yes or no.
    check->setValue(vbGrayed);
    auto* option = w.host.addAt<OptionButton>(QStringLiteral("optNumbering"), 1, w.panel);
    option->setValue(true);
    auto* combo = w.host.add<ComboBox>(QStringLiteral("cboFont"), w.panel, vbComboDropdownList);
    for (const char* t : {"a", "b", "c"})
        combo->addItem(QString::fromLatin1(t));
    combo->setListIndex(2);

    const ElementRecord b = ElementToRecord(*box);
    EXPECT_EQ(b.text, QStringLiteral("42"));
    // The control was given no font name, so its own default is the expected value, and it must
    // not be empty.
    EXPECT_EQ(b.fontName, box->fontName());
    EXPECT_FALSE(b.fontName.isEmpty());
    EXPECT_TRUE(b.fontBold);
    // A text box's content goes into text; caption stays blank.
    EXPECT_EQ(b.caption, QString());
    const ElementRecord p = ElementToRecord(*pageBox);
    EXPECT_EQ(p.text, QStringLiteral("note"));
    EXPECT_EQ(p.foreColor, 0x00FF00);
    EXPECT_EQ(ElementToRecord(*check).checkValue, vbGrayed);
    // Check boxes and option buttons have a field each, and writing one leaves the other at its
    // blank value.
    EXPECT_FALSE(ElementToRecord(*check).optionValue);
    EXPECT_TRUE(ElementToRecord(*option).optionValue);
    EXPECT_EQ(ElementToRecord(*option).checkValue, 0);
    EXPECT_EQ(ElementToRecord(*combo).listIndex, 2);
}

// Fills every kept WS field with a distinct value.
void fillSettings(clsWorkSheetSettings& ws)
{
    ws.General().strWSName = QStringLiteral("MultipleAddends");
    ws.General().strWSPath = QStringLiteral("/home/teacher/old.tvw");
    ws.Font() = {};
    ws.Font().strName = QStringLiteral("Times New Roman");
    ws.Font().sngSize = 9.75f;
    ws.Font().lngColor = 0x123456;
    auto& g = ws.HdrFtr().General();
    g.blnAutoDate = true;
    g.blnAutoQuote = false;
    g.intDateField = 3;
    g.intLinePrintWidth = 6;
    g.intLineStyle = 2;
    g.lngFontColor = 0xFF;
    g.lngLineColor = 0xFF00;
    g.strFontName = QStringLiteral("Arial");
    g.strQuoteType = QStringLiteral("Riddle");
    ws.HdrFtr().Picture().blnLeft = true;
    ws.HdrFtr().Picture().blnVisible = true;
    ws.HdrFtr().Picture().strPath = QStringLiteral("/pics/owl.png");
    ws.Lines().intBorderWidth = 2;
    ws.Lines().intPrintWidth = 8;
    ws.Lines().lngColor = 0x654321;
    auto& p = ws.Page();
    p.intNumbering = 2;
    p.intOrientation = 1;
    p.intPaperSize = 9;
    p.intQuestions = 20;
    p.intQuestionsPerRow = 4;
    p.intRowsPerPage = 5;
    p.sngBMargin = 27;
    p.sngLMargin = 18.5f;
    p.sngPaperHeight = 420.75f;
    p.sngPaperWidth = 297.5f;
    p.sngRMargin = 18;
    p.sngTMargin = 19;
    p.sngWrkSpcCenterH = 100.25f;
    p.sngWrkSpcCenterW = 130.5f;
    p.sngWrkSpcHeight = 300;
    p.sngWrkSpcLeft = 18.5f;
    p.sngWrkSpcTop = 60;
    p.sngWrkSpcWidth = 260;
    p.sngWrkSpcRight = 278.5f;  // has no slot
}

// Takes the settings to a record, to bytes, back to a record and into new settings. The record is
// checked with its value types, as a number written as another number type would still convert on
// reading and hide the mistake.
TEST(AppWorksheetFileMapping, SettingsSlotsComeBackWithTheirTypes)
{
    ElementHost none;
    clsWorkSheetSettings ws;
    fillSettings(ws);
    const WorksheetFileRecord r = BuildWorksheetRecord(none, ws);
    EXPECT_EQ(r.worksheetKey, QStringLiteral("MultipleAddends"));
    // fillSettings sets no revision; building the record puts it in, and with it the choice of the
    // current layout.
    EXPECT_EQ(r.values[SlotRevision], FileValue::ofInteger(2178));
    EXPECT_EQ(r.layout(), WorksheetFileLayout::Current);
    EXPECT_EQ(r.values[SlotFontSize], FileValue::ofSingle(9.75f));
    EXPECT_EQ(r.values[SlotFontColor], FileValue::ofLong(0x123456));
    EXPECT_EQ(r.values[SlotHFAutoDate], FileValue::ofBoolean(true));
    EXPECT_EQ(r.values[SlotPageQuestions], FileValue::ofInteger(20));
    EXPECT_EQ(r.values[SlotWSPath], FileValue::ofString(QStringLiteral("/home/teacher/old.tvw")));
    // Slots left without a value. A setting that starts to use one of them has to leave this list.
    for (int slot : {0, 9, 10, 11, 12, 13, 14, 53, 60, 70})
        EXPECT_TRUE(r.values[std::size_t(slot)].isEmpty()) << slot;
    EXPECT_FALSE(r.elements);

    const auto read = readWorksheetFileRecord(writeWorksheetFileRecord(r));
    ASSERT_TRUE(read.ok());
    clsWorkSheetSettings back;
    // The arguments after the settings are the installed fonts, the font to fall back on, and the
    // limit for the question count. Both saved fonts are in the list and 20 is below 25, so
    // nothing is adjusted here.
    ApplyRecordSettings(read.record, back, {QStringLiteral("Arial"), QStringLiteral("Times New Roman")},
                        QStringLiteral("Arial"), 25);
    // Filled anew, not taken from ws, so that the comparison does not depend on what the calls did
    // with ws.
    clsWorkSheetSettings expected;
    fillSettings(expected);
    EXPECT_EQ(back.General().strWSName, expected.General().strWSName);
    EXPECT_EQ(back.General().strWSPath, expected.General().strWSPath);
    EXPECT_EQ(back.Font().strName, expected.Font().strName);
    EXPECT_EQ(back.Font().sngSize, expected.Font().sngSize);
    EXPECT_EQ(back.Font().lngColor, expected.Font().lngColor);
    const auto& g = back.HdrFtr().General();
    const auto& eg = expected.HdrFtr().General();
    // std::tie makes tuples of references, so one check compares the whole group; both lists have
    // to name the same fields in the same order.
    EXPECT_EQ(std::tie(g.blnAutoDate, g.blnAutoQuote, g.intDateField, g.intLinePrintWidth, g.intLineStyle,
                       g.lngFontColor, g.lngLineColor, g.strFontName, g.strQuoteType),
              std::tie(eg.blnAutoDate, eg.blnAutoQuote, eg.intDateField, eg.intLinePrintWidth, eg.intLineStyle,
                       eg.lngFontColor, eg.lngLineColor, eg.strFontName, eg.strQuoteType));
    EXPECT_TRUE(back.HdrFtr().Picture().blnLeft);
    EXPECT_TRUE(back.HdrFtr().Picture().blnVisible);
    EXPECT_EQ(back.HdrFtr().Picture().strPath, QStringLiteral("/pics/owl.png"));
    EXPECT_EQ(back.Lines().intBorderWidth, 2);
    EXPECT_EQ(back.Lines().intPrintWidth, 8);
    EXPECT_EQ(back.Lines().lngColor, 0x654321);
    const auto& p = back.Page();
    const auto& ep = expected.Page();
    EXPECT_EQ(std::tie(p.intNumbering, p.intOrientation, p.intPaperSize, p.intQuestions, p.intQuestionsPerRow,
                       p.intRowsPerPage),
              std::tie(ep.intNumbering, ep.intOrientation, ep.intPaperSize, ep.intQuestions, ep.intQuestionsPerRow,
                       ep.intRowsPerPage));
    EXPECT_EQ(std::tie(p.sngBMargin, p.sngLMargin, p.sngPaperHeight, p.sngPaperWidth, p.sngRMargin, p.sngTMargin,
                       p.sngWrkSpcCenterH, p.sngWrkSpcCenterW, p.sngWrkSpcHeight, p.sngWrkSpcLeft, p.sngWrkSpcTop,
                       p.sngWrkSpcWidth),
              std::tie(ep.sngBMargin, ep.sngLMargin, ep.sngPaperHeight, ep.sngPaperWidth, ep.sngRMargin, ep.sngTMargin,
                       ep.sngWrkSpcCenterH, ep.sngWrkSpcCenterW, ep.sngWrkSpcHeight, ep.sngWrkSpcLeft, ep.sngWrkSpcTop,
                       ep.sngWrkSpcWidth));
    // The saved value was 278.5, which is left plus width, 18.5 + 260, so it can be worked out
    // from slots that are kept.
    EXPECT_EQ(p.sngWrkSpcRight, 0.0f);  // not kept in files
}

// A record can parse and still hold settings that do not fit this computer or the field's type.
// These are replaced by a fallback, a limit or 0, and the record as a whole is not refused.
TEST(AppWorksheetFileMapping, SettingsFromADoubtfulRecordStaySane)
{
    WorksheetFileRecord r;
    r.values[SlotFontName] = FileValue::ofString(QStringLiteral("Comic Neue"));  // not installed
    r.values[SlotHFFontName] = FileValue::ofString(QStringLiteral("arial"));     // wrong case
    r.values[SlotPageQuestions] = FileValue::ofInteger(500);
    r.values[SlotPagePaperWidth] = FileValue::ofSingle(std::numeric_limits<float>::infinity());
    r.values[SlotFontSize] = FileValue::ofString(QStringLiteral("big"));  // wrong type
    r.values[SlotLinesColor] = FileValue::ofSingle(255.5f);               // another number type converts
    clsWorkSheetSettings ws;
    // Set beforehand to show that the infinite width is replaced by 0 and does not leave the old
    // 306 standing.
    ws.Page().sngPaperWidth = 306;
    // Arial is both the only installed font and the fallback, so both font settings end there.
    ApplyRecordSettings(r, ws, {QStringLiteral("Arial")}, QStringLiteral("Arial"), 25);
    EXPECT_EQ(ws.Font().strName, QStringLiteral("Arial"));
    EXPECT_EQ(ws.HdrFtr().General().strFontName, QStringLiteral("Arial"));
    EXPECT_EQ(ws.Page().intQuestions, 25);
    EXPECT_EQ(ws.Page().sngPaperWidth, 0.0f);
    EXPECT_EQ(ws.Font().sngSize, 0.0f);
    EXPECT_EQ(ws.Lines().lngColor, 256);

    // The first font of the list is found like any other.
    r.values[SlotFontName] = FileValue::ofString(QStringLiteral("Arial"));
    // The fallback is now Courier, so Arial can only come from the list, where it has position 0;
    // a search that took 0 for not found would fail here. The last argument 0 means no limit.
    ApplyRecordSettings(r, ws, {QStringLiteral("Arial"), QStringLiteral("Courier")}, QStringLiteral("Courier"), 0);
    EXPECT_EQ(ws.Font().strName, QStringLiteral("Arial"));
    EXPECT_EQ(ws.Page().intQuestions, 500);  // no count box: nothing to keep it to
}

// The stored key wins only if it names the same worksheet type as the leading key, even in another
// spelling. When it is empty, unknown or of another type, the leading key stays.
TEST(AppWorksheetFileMapping, TheWindowKeepsTheKeyOfTheTypeItOpenedAs)
{
    // Leading key, the key in the settings, the key the window keeps.
    const struct { const char* leading; const char* stored; const char* kept; } cases[] = {
        {"MultipleAddends", "MultipleAddends", "MultipleAddends"},
        {"Multiple Addends", "Multiple Addends", "Multiple Addends"},  // an older key, as written
        {"Multiple Addends", "MultipleAddends", "MultipleAddends"},    // two keys of one type
        {"MultipleAddends", "QuickFacts", "MultipleAddends"},          // another type
        {"MultipleAddends", "", "MultipleAddends"},
        {"MultipleAddends", "NoSuchWorksheet", "MultipleAddends"},
    };
    for (const auto& c : cases) {
        WorksheetFileRecord r;
        r.worksheetKey = QString::fromLatin1(c.leading);
        r.values[SlotWSName] = FileValue::ofString(QString::fromLatin1(c.stored));
        clsWorkSheetSettings ws;
        ApplyRecordSettings(r, ws, {QStringLiteral("Arial")}, QStringLiteral("Arial"), 25);
        EXPECT_EQ(ws.General().strWSName, QString::fromLatin1(c.kept)) << c.leading << " / " << c.stored;
    }
}

// Saves one window and restores the record into another that was set up separately. Elements are
// matched by name and index, and only those that belong to an array and have the page as direct
// parent are changed.
TEST(AppWorksheetFileMapping, PageElementsOfArraysDirectlyOnThePageAreRestored)
{
    MiniWindow saved;
    auto* a = saved.host.addAt<Label>(QStringLiteral("lblFirstNum"), 1, saved.page);
    // With automatic size the width follows from caption and font, which is compared further down.
    a->setAutoSize(true);
    a->setCaption(QStringLiteral("345"));
    a->move(40, 50);
    a->setTag(QStringLiteral("Print"));
    a->setFontItalic(true);
    a->setForeColor(0xFF);
    auto* b = saved.host.addAt<Line>(QStringLiteral("linLine"), 1, saved.page);
    b->setPoints(10, 20, 30, 20);
    b->setBorderWidth(3);
    auto* single = saved.host.add<Label>(QStringLiteral("lblSpacer"), saved.page);
    single->setCaption(QStringLiteral("from the file"));
    auto* holder = saved.host.addAt<PictureBox>(QStringLiteral("picImageContainer"), 0, saved.page);
    // Its parent is the container, not the page, so the 50 by 50 size must not come back.
    auto* inner = saved.host.addAt<Image>(QStringLiteral("imgPicture"), 0, holder);
    inner->move(5, 5, 50, 50);
    // An array element at index 0 is restored, although a single element writes index 0 as well.
    auto* text = saved.host.addAt<PageTextBox>(QStringLiteral("txtHdrFtr"), 0, saved.page);
    text->setText(QStringLiteral("Name:"));
    text->move(7, 8, 90.5, 14);
    saved.host.addAt<Label>(QStringLiteral("lblGone"), 1, saved.page)->setCaption(QStringLiteral("x"));
    clsWorkSheetSettings ws;
    const auto read = readWorksheetFileRecord(writeWorksheetFileRecord(BuildWorksheetRecord(saved.host, ws)));
    ASSERT_TRUE(read.ok());

    // The window as its set-up makes it: a later design without lblGone, with lblNew.
    MiniWindow opened;
    auto* a2 = opened.host.addAt<Label>(QStringLiteral("lblFirstNum"), 1, opened.page);
    a2->setAutoSize(true);
    // Another caption than the saved one, so an equal width later shows that the size was worked
    // out again.
    a2->setCaption(QStringLiteral("0000"));
    auto* b2 = opened.host.addAt<Line>(QStringLiteral("linLine"), 1, opened.page);
    auto* single2 = opened.host.add<Label>(QStringLiteral("lblSpacer"), opened.page);
    single2->setCaption(QStringLiteral("S"));
    auto* holder2 = opened.host.addAt<PictureBox>(QStringLiteral("picImageContainer"), 0, opened.page);
    auto* inner2 = opened.host.addAt<Image>(QStringLiteral("imgPicture"), 0, holder2);
    auto* text2 = opened.host.addAt<PageTextBox>(QStringLiteral("txtHdrFtr"), 0, opened.page);
    auto* fresh = opened.host.addAt<Label>(QStringLiteral("lblNew"), 1, opened.page);
    fresh->setCaption(QStringLiteral("set-up"));

    RestorePageElements(read.record, opened.host, opened.page);
    EXPECT_EQ(a2->caption(), QStringLiteral("345"));
    EXPECT_EQ(a2->left(), 40);
    EXPECT_EQ(a2->width(), a->width());  // auto-sized to the same caption and font
    EXPECT_EQ(a2->tag(), QStringLiteral("Print"));
    EXPECT_TRUE(a2->fontItalic());
    EXPECT_EQ(a2->foreColor(), 0xFF);
    EXPECT_EQ(b2->x2(), 30);
    EXPECT_EQ(b2->borderWidth(), 3);
    EXPECT_EQ(single2->caption(), QStringLiteral("S"));  // not in an array: never restored
    EXPECT_EQ(inner2->width(), 0);                       // not directly on the page
    EXPECT_EQ(text2->text(), QStringLiteral("Name:"));
    EXPECT_EQ(text2->width(), 90.5);
    EXPECT_EQ(fresh->caption(), QStringLiteral("set-up"));  // no record: keeps its set-up
}

// A page laid out in two steps: the first places a line from the settings, the second (the
// final layout, which an opened page runs again on the positions its file brought back)
// places a caption from that line. The opened page comes back as it was saved only when the
// second step starts from positions as the file holds them.
TEST(AppWorksheetFileMapping, ALayoutFromRestoredPositionsGivesTheSavedPage)
{
    const auto build = [](MiniWindow& w) {
        w.host.addAt<Line>(QStringLiteral("linEdge"), 1, w.page);
        w.host.addAt<Label>(QStringLiteral("lblCaption"), 1, w.page);
    };
    const auto finalLayout = [](MiniWindow& w) {
        // Has to come first. The line at 62.7, 199.6 goes to 63, 200, and the caption is placed at
        // 63.4, 187.7. The opened page starts from the stored 63, 200 and gets the same. Without
        // this call the saved caption would be at 187.3 and written as 187, while the opened one
        // would come to 187.7 and be written as 188.
        KeepPagePositionsInFileUnits(w.host, w.page);
        const auto* line = w.host.get<Line>(QStringLiteral("linEdge"), 1);
        w.host.find(QStringLiteral("lblCaption"), 1)->move(line->x1() + 0.4, line->y1() - 12.3, 40.25, 12.3);
    };
    MiniWindow saved;
    build(saved);
    // Stands for the first layout step; the opened window skips it and gets the line from the
    // file.
    saved.host.get<Line>(QStringLiteral("linEdge"), 1)->setPoints(62.7, 199.6, 310.35, 199.6);
    finalLayout(saved);
    clsWorkSheetSettings ws;
    const auto read = readWorksheetFileRecord(writeWorksheetFileRecord(BuildWorksheetRecord(saved.host, ws)));
    ASSERT_TRUE(read.ok());

    MiniWindow opened;
    build(opened);
    // Restoring comes before the layout, because the layout reads the line's position.
    RestorePageElements(read.record, opened.host, opened.page);
    finalLayout(opened);
    for (const char* name : {"linEdge", "lblCaption"}) {
        const Element* a = saved.host.find(QString::fromLatin1(name), 1);
        const Element* b = opened.host.find(QString::fromLatin1(name), 1);
        EXPECT_TRUE(ElementToRecord(*a) == ElementToRecord(*b)) << name;
        // Compared unrounded too: equal records would only show that both round to the same unit.
        EXPECT_EQ(a->left(), b->left()) << name;
        EXPECT_EQ(a->top(), b->top()) << name;
    }

    // Positions are taken to whole units as the file writes them, halves to the even
    // neighbour; sizes, elements of no array, elements off the page and the header and
    // footer (set up on the page's margins) keep their values.
    const struct { double set, kept; } cases[] = {
        {0.5, 0}, {1.5, 2}, {2.5, 2}, {-2.5, -2}, {199.6, 200}, {187.3, 187}, {-0.4, 0},
    };
    // One element of each sort: label and rule lie on the page as array members and are rounded,
    // while the header and footer pair, the single shape and the image nested in the holder are
    // not.
    MiniWindow w;
    auto* label = w.host.addAt<Label>(QStringLiteral("lblProbe"), 1, w.page);
    auto* rule = w.host.addAt<Line>(QStringLiteral("linProbe"), 1, w.page);
    auto* footerRule = w.host.addAt<Line>(QStringLiteral("linHdrFtr"), 3, w.page);
    auto* footerText = w.host.addAt<Label>(QStringLiteral("lblHdrFtr"), 9, w.page);
    auto* single = w.host.add<Shape>(QStringLiteral("shpSingle"), w.page);
    auto* holder = w.host.addAt<PictureBox>(QStringLiteral("picHolder"), 1, w.page);
    auto* inner = w.host.addAt<Image>(QStringLiteral("imgInner"), 1, holder);
    for (const auto& c : cases) {
        for (Element* e : {static_cast<Element*>(label), static_cast<Element*>(single), static_cast<Element*>(inner)})
            e->move(c.set, c.set, 10.25, 10.25);
        rule->setPoints(c.set, c.set + 1, c.set + 2, c.set);
        footerRule->setPoints(c.set, c.set, c.set + 273.6, c.set);
        footerText->move(c.set, c.set);
        KeepPagePositionsInFileUnits(w.host, w.page);
        EXPECT_EQ(footerRule->x1(), c.set);
        EXPECT_EQ(footerRule->x2(), c.set + 273.6);
        EXPECT_EQ(footerText->left(), c.set);
        EXPECT_EQ(footerText->top(), c.set);
        // For -0.4 the result may be a negative zero, which compares equal to 0.
        EXPECT_EQ(label->left(), c.kept) << c.set;
        EXPECT_EQ(label->top(), c.kept) << c.set;
        EXPECT_EQ(label->width(), 10.25);
        EXPECT_EQ(rule->x1(), c.kept) << c.set;
        EXPECT_EQ(rule->y2(), c.kept) << c.set;
        // The record holds whole units, so this is equal only if x2 itself is whole: 0.5 + 2 = 2.5
        // becomes 2 in both.
        EXPECT_EQ(rule->x2(), double(ElementToRecord(*rule).x2)) << c.set;
        EXPECT_EQ(single->left(), c.set);
        EXPECT_EQ(inner->top(), c.set);
    }
}

// Each bad value is dropped alone, and the element keeps what it had before; the rest of the same
// record is still applied.
TEST(AppWorksheetFileMapping, DamagedPageValuesAreSkipped)
{
    MiniWindow w;
    auto* l = w.host.addAt<Label>(QStringLiteral("lblAnswer"), 1, w.page);
    l->move(1, 2, 30, 10);
    l->setFontSize(8.25);
    auto* line = w.host.addAt<Line>(QStringLiteral("linLine"), 1, w.page);
    line->setBorderWidth(2);

    ElementRecord r;
    r.typeName = QStringLiteral("Label");
    r.name = QStringLiteral("lblAnswer");
    r.index = 1;
    // The label was given width 30, height 10 and font size 8.25 above; the next three values must
    // not replace them.
    r.width = -5;
    r.height = std::numeric_limits<double>::quiet_NaN();
    r.fontSize = 0;
    ElementRecord lr;
    lr.typeName = QStringLiteral("Line");
    lr.name = QStringLiteral("linLine");
    lr.index = 1;
    lr.borderWidth = 0;
    ElementRecord mismatch = lr;  // a label's name under another kind
    mismatch.name = QStringLiteral("lblAnswer");
    // Comes after the label's own record, whose tag is empty, so the later t is what remains.
    mismatch.tag = QStringLiteral("t");
    WorksheetFileRecord rec;
    rec.elements = std::vector<ElementRecord>{r, lr, mismatch, ElementRecord{}};
    rec.lastElement = 2;

    RestorePageElements(rec, w.host, w.page);
    EXPECT_EQ(l->width(), 30);
    EXPECT_EQ(l->height(), 10);
    EXPECT_EQ(l->fontSize(), 8.25);
    EXPECT_EQ(line->borderWidth(), 2);
    EXPECT_EQ(l->tag(), QStringLiteral("t"));  // what fits the element is still set
}

// Both windows are built alike, the saved one is changed, and its record is damaged before it goes
// through bytes. What can be used must come back, and a group of option buttons must not end with
// no choice.
TEST(AppWorksheetFileMapping, OptionControlsAreRestoredAndChoiceGroupsKeepOneSelected)
{
    MiniWindow saved, opened;
    auto build = [](MiniWindow& w) {
        auto* frame = w.host.addAt<Frame>(QStringLiteral("fraTab"), 0, w.panel);
        for (int i = 0; i < 3; ++i)
            w.host.addAt<OptionButton>(QStringLiteral("optLayout"), i, frame);
        for (int i = 0; i < 2; ++i)
            w.host.addAt<OptionButton>(QStringLiteral("optNumbering"), i, w.panel);
        w.host.addAt<CheckBox>(QStringLiteral("chkBorrow"), 0, frame);
        w.host.addAt<TextBox>(QStringLiteral("txtQuestions"), 0, w.panel)->setText(QStringLiteral("10"));
        auto* combo = w.host.addAt<ComboBox>(QStringLiteral("cboDigits"), 0, w.panel);
        for (const char* t : {"1", "2", "3"})
            combo->addItem(QString::fromLatin1(t));
        combo->setListIndex(0);
        auto* list = w.host.addAt<ListBox>(QStringLiteral("lstNumbers"), 0, w.panel);
        list->setMultiSelect(vbMultiSelectSimple);
        for (const char* t : {"a", "b"})
            list->addItem(QString::fromLatin1(t));
        // The starting choices: 0 in the layout group and 1 in the numbering group.
        w.host.get<OptionButton>(QStringLiteral("optLayout"), 0)->setValue(true);
        w.host.get<OptionButton>(QStringLiteral("optNumbering"), 1)->setValue(true);
    };
    build(saved);
    build(opened);
    saved.host.get<OptionButton>(QStringLiteral("optLayout"), 2)->setValue(true);
    saved.host.get<CheckBox>(QStringLiteral("chkBorrow"), 0)->setValue(vbChecked);
    saved.host.get<TextBox>(QStringLiteral("txtQuestions"), 0)->setText(QStringLiteral("18"));
    saved.host.get<ComboBox>(QStringLiteral("cboDigits"), 0)->setListIndex(2);
    saved.host.get<ListBox>(QStringLiteral("lstNumbers"), 0)->setSelected(0, true);

    clsWorkSheetSettings ws;
    WorksheetFileRecord rec = BuildWorksheetRecord(saved.host, ws);
    // A damaged file: the numbering group selects nothing and the list claims more items
    // than it has.
    for (ElementRecord& e : *rec.elements) {
        // This turns off both buttons of the group, so the record names no choice for it.
        if (e.name == QLatin1String("optNumbering"))
            e.optionValue = false;
        // The count is stored apart from the list array, which still has its 3 entries, so the
        // record reads without error and the restore has to limit itself.
        if (e.name == QLatin1String("lstNumbers"))
            e.itemCount = 30000;
    }
    const auto read = readWorksheetFileRecord(writeWorksheetFileRecord(rec));
    ASSERT_TRUE(read.ok());

    RestoreOptionElements(read.record, opened.host, opened.page);
    EXPECT_TRUE(opened.host.get<OptionButton>(QStringLiteral("optLayout"), 2)->value());
    // Choosing button 2 must also turn off the 0 chosen at set-up.
    EXPECT_FALSE(opened.host.get<OptionButton>(QStringLiteral("optLayout"), 0)->value());
    // Nothing was selected in the file, so the set-up's choice stays.
    EXPECT_TRUE(opened.host.get<OptionButton>(QStringLiteral("optNumbering"), 1)->value());
    EXPECT_EQ(opened.host.get<CheckBox>(QStringLiteral("chkBorrow"), 0)->value(), vbChecked);
    EXPECT_EQ(opened.host.get<TextBox>(QStringLiteral("txtQuestions"), 0)->text(), QStringLiteral("18"));
    EXPECT_EQ(opened.host.get<ComboBox>(QStringLiteral("cboDigits"), 0)->listIndex(), 2);
    EXPECT_TRUE(opened.host.get<ListBox>(QStringLiteral("lstNumbers"), 0)->selected(0));
    EXPECT_FALSE(opened.host.get<ListBox>(QStringLiteral("lstNumbers"), 0)->selected(1));

    // Values no control can take are skipped.
    for (ElementRecord& e : *rec.elements) {
        // 7 is none of a check box's three states, and index 3 below is one past the last of three
        // entries.
        if (e.name == QLatin1String("chkBorrow"))
            e.checkValue = 7;
        if (e.name == QLatin1String("cboDigits"))
            e.listIndex = 3;
    }
    RestoreOptionElements(rec, opened.host, opened.page);
    EXPECT_EQ(opened.host.get<CheckBox>(QStringLiteral("chkBorrow"), 0)->value(), vbChecked);
    EXPECT_EQ(opened.host.get<ComboBox>(QStringLiteral("cboDigits"), 0)->listIndex(), 2);
}

// The tree's record claims more than the tree holds; entries without a node must be passed over.
TEST(AppWorksheetFileMapping, TreeAndGridStatesComeBackWithinWhatTheyHave)
{
    MiniWindow w;
    auto* tree = w.host.addAt<TreeView>(QStringLiteral("tvwTopics"), 0, w.panel);
    tree->setCheckboxes(true);
    tree->addNode(QString(), QStringLiteral("a"), QStringLiteral("A"));
    tree->addNode(QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("B"));
    auto* grid = w.host.addAt<ListGrid>(QStringLiteral("grdRows"), 0, w.panel);
    grid->setCols(2);
    grid->setRows(3);
    grid->setCellChecked(1, 1, flexUnchecked);
    grid->setCellChecked(2, 1, flexUnchecked);

    ElementRecord t;
    t.typeName = QStringLiteral("TreeView");
    t.name = QStringLiteral("tvwTopics");
    t.nodeCount = 5;  // more than the tree has
    // Entry 0 belongs to no node, entries 1 and 2 go to a and b, and entry 3 has no node to go to.
    // The count of 5 runs past both the tree and this array.
    t.nodes = std::vector<NodeState>{{true, true}, {true, true}, {true, false}, {true, true}};
    ElementRecord g;
    g.typeName = QStringLiteral("VSFlexGrid");
    g.name = QStringLiteral("grdRows");
    g.itemCount = 3;
    g.rowChecks = std::vector<qint16>{0, 1, 9};  // 9: not a state, reads as unchecked
    WorksheetFileRecord rec;
    rec.elements = std::vector<ElementRecord>{t, g, ElementRecord{}};
    // Index 1 is the grid; the blank record behind it is not used.
    rec.lastElement = 1;
    RestoreOptionElements(rec, w.host, w.page);
    EXPECT_TRUE(tree->node(1)->checked());
    EXPECT_TRUE(tree->node(1)->expanded());
    EXPECT_TRUE(tree->node(2)->checked());
    EXPECT_EQ(grid->cellChecked(1, 1), flexChecked);
    EXPECT_EQ(grid->cellChecked(2, 1), flexUnchecked);

    // An older file keeps no row checks: the grid keeps its set-up.
    rec.elements->at(1).rowChecks.reset();
    // Takes back what the first restore did, so that a wrongly applied old state would show.
    grid->setCellChecked(1, 1, flexUnchecked);
    RestoreOptionElements(rec, w.host, w.page);
    EXPECT_EQ(grid->cellChecked(1, 1), flexUnchecked);
}

// The file's bytes can be made in two ways: straight from the elements, or by building the whole
// record and writing it. The two must agree byte for byte, so a change to what one writes has to
// show in the other.
TEST(AppWorksheetFileMapping, BytesMadeElementByElementAreTheBytesOfTheWholeRecord)
{
    clsWorkSheetSettings ws;
    fillSettings(ws);
    ProgramInfo program;
    program.title = QStringLiteral("Title");
    program.folder = QStringLiteral("/opt/program");
    {
        // Such a record ends with the absent-array marker and LastElement, not with an array of
        // count 0.
        ElementHost empty;  // no element array at all
        EXPECT_EQ(WorksheetRecordBytes(empty, ws, program),
                  writeWorksheetFileRecord(BuildWorksheetRecord(empty, ws, program)));
    }
    MiniWindow w;
    for (int i = 1; i <= 3; ++i) {
        auto* label = w.host.addAt<Label>(QStringLiteral("lblAnswer"), i, w.page);
        // The euro sign is outside ASCII, so the text encoding has to match as well.
        label->setCaption(QString::fromUtf8("\u20AC%1").arg(i));
        w.host.addAt<Line>(QStringLiteral("linLine"), i, w.page)->setPoints(i, 2 * i, 3 * i, 4 * i);
    }
    // The list and the grid add records with arrays inside, whose size depends on the content: 1
    // item gives 2 entries and 3 rows give 4.
    auto* list = w.host.addAt<ListBox>(QStringLiteral("lstNumbers"), 1, w.panel);
    list->addItem(QStringLiteral("a"));
    w.host.add<ListGrid>(QStringLiteral("grdRows"), w.panel)->setRows(3);
    const QByteArray bytes = WorksheetRecordBytes(w.host, ws, program);
    EXPECT_EQ(bytes, writeWorksheetFileRecord(BuildWorksheetRecord(w.host, ws, program)));
    const WorksheetFileReadResult read = readWorksheetFileRecord(bytes);
    ASSERT_TRUE(read.ok());
    // Ten elements here: page, panel, three labels, three lines, list and grid. LastElement must
    // then be the index 9.
    EXPECT_EQ(read.record.usedElementCount(), int(w.host.elements().size()));
}

}  // namespace
}  // namespace tv
