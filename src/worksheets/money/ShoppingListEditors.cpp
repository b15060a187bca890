/*
 * Builds one editor window for two different lists, the shopping items and the names, from a table
 * per list. The constructor takes texts, positions, columns and key rules from layoutOf, wires the
 * grid and the entry boxes, and loads the list file last. Rows reach the grid from readRows or
 * from AddToGrid, and both pass them to markRow, which colours the cells a worksheet cannot use.
 * The grid itself is the only store of the rows: itemRows and nameRows read them back from it when
 * writeRows saves. Cell edits and entry boxes share the key rules and the flag that limits the
 * message about long names.
 */
#include "worksheets/money/ShoppingListEditors.h"

#include <QLabel>
#include <QPushButton>

#include "app/Utilities.h"
#include "lib/Strings.h"
#include "platform/controls/Controls.h"
#include "platform/controls/ListGrid.h"
#include "platform/controls/MessageBox.h"

namespace tv {

namespace {

// Each rule stands for one of the key functions ListTextKey, PriceKey and GenderKey; applyRule
// makes the link, so a new rule needs a case there.
enum class KeyRule { Text, Price, Gender };
// What Enter does in an entry box besides being dropped.
enum class EnterAdds { No, OnKeyUp, OnKeyPress };

// Values are twips. Plain Qt widgets get them through twipsToPixels, while the grid, the frames
// and the entry boxes are handed them unconverted.
struct Rect {
    int left, top, width, height;
};

// One entry box with its label. Both rectangles count from the frame when there is one, otherwise
// from the window area.
struct EntryBox {
    const char* name;
    int index;    // -1: the box is no array
    int frame;    // the frame it sits in (-1: the window)
    const char* label;
    const char* tip;  // "" for none
    int maxLength;
    KeyRule rule;
    bool selectOnFocus;
    EnterAdds enter;
    Rect labelAt, boxAt;
};

struct EntryFrame {
    const char* caption;
    Rect at;
};

// An editable column of the grid: the edit's length limit (0 none) and its keys.
struct Column {
    int maxLength;
    KeyRule rule;
};

// All that differs between the two windows. The order of the entries matters: AddToGrid reads the
// boxes by position, and the tab order follows it too.
struct ListLayout {
    ListFileSetup setup;
    const char* gridTip;
    const char* addTip;
    // The vector starts at 0 and the grid's editable columns at 1, so grid column c is found at
    // columns[c - 1].
    std::vector<Column> columns;  // columns 1..n
    std::vector<EntryFrame> frames;
    std::vector<EntryBox> entries;
    Rect grid, add, close;
    int areaWidth, areaHeight;
};

// Both tables are static and are built once, so the references handed out stay valid while editors
// open and close.
const ListLayout& layoutOf(ShoppingList list)
{
    // The five columns are the use mark, two names and two prices. Their order has to agree with
    // kUseColumn to kHighColumn and with the cells AddToGrid puts together.
    static const ListLayout items{
        {QStringLiteral("Item List"), &OptionSettingsRecord::ListItemsPath, &DefaultItemListPath,
         QStringLiteral("Items List.txt"), QStringLiteral("Money - Shopping.htm"),
         {QString(), QStringLiteral("Singular Item"), QStringLiteral("Pural Item"), QStringLiteral(" Low Price"),
          QStringLiteral("High Price")},
         {5, 5, 30, 30, 15, 15}},
        "Items.",
        "Add item to list.",
        {{0, KeyRule::Text}, {50, KeyRule::Text}, {50, KeyRule::Text}, {9, KeyRule::Price}, {9, KeyRule::Price}},
        {{"Item", {120, 4140, 5200, 1140}}, {"Price Range", {5440, 4140, 3140, 1140}}},
        {
            {"txtInput", 0, 0, "Singular:", "Item in singular form.", 50, KeyRule::Text, true, EnterAdds::No,
             {150, 350, 850, 260}, {1050, 320, 3950, 315}},
            {"txtInput", 1, 0, "Plural:", "Item in plural form.", 50, KeyRule::Text, true, EnterAdds::No,
             {150, 750, 850, 260}, {1050, 720, 3950, 315}},
            {"txtRange", 0, 1, "Low:", "", 9, KeyRule::Price, false, EnterAdds::No, {150, 350, 600, 260},
             {800, 320, 2140, 315}},
            {"txtRange", 1, 1, "High:", "", 9, KeyRule::Price, false, EnterAdds::OnKeyUp, {150, 750, 600, 260},
             {800, 720, 2140, 315}},
        },
        {120, 120, 8460, 3900},
        {5980, 5420, 1200, 380},
        {7380, 5420, 1200, 380},
        8700,
        5950};
    // Names have no frames, so their boxes carry frame -1 and sit in the window; index -1 makes
    // each a single control instead of a member of an array.
    static const ListLayout names{
        {QStringLiteral("Name List"), &OptionSettingsRecord::ListNamesPath, &DefaultNameListPath,
         QStringLiteral("Names List.txt"), QStringLiteral("Money - Shopping.htm"),
         {QStringLiteral("Name"), QStringLiteral("Gender")},
         {5, 80, 15}},
        "Names.",
        "Add name to list.",
        {{0, KeyRule::Text}, {0, KeyRule::Text}},
        {},
        {
            {"txtName", -1, -1, "Name", "Name", 30, KeyRule::Text, true, EnterAdds::No, {120, 4140, 3300, 260},
             {120, 4420, 3300, 315}},
            {"txtGender", -1, -1, "Gender (m or f)", "Gender.", 1, KeyRule::Gender, true, EnterAdds::OnKeyPress,
             {3540, 4140, 1700, 260}, {3540, 4420, 600, 315}},
        },
        {120, 120, 6400, 3900},
        {3920, 4960, 1200, 380},
        {5320, 4960, 1200, 380},
        6640,
        5500};
    return list == ShoppingList::Items ? items : names;
}

// Works on the caller's key code in place: a refused key becomes 0, an accepted one is left as it
// was.
void applyRule(KeyRule rule, int& keyAscii)
{
    switch (rule) {
    case KeyRule::Text:
        ListTextKey(keyAscii);
        break;
    case KeyRule::Price:
        PriceKey(keyAscii);
        break;
    case KeyRule::Gender:
        GenderKey(keyAscii);
        break;
    }
}

// Qt reports the main Return key and the keypad's Enter as two codes; both count as Enter here.
// The character code 13 does not, so ListTextKey tests for it separately.
bool isEnter(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter; }

// Columns of the item grid: the use mark, the names and the prices.
constexpr int kUseColumn = 1;
// Column 0 lies before these and takes no edits; AddToGrid leaves it empty and calls numberRows
// afterwards.
constexpr int kSingularColumn = 2, kPluralColumn = 3, kLowColumn = 4, kHighColumn = 5;
// The colour that marks a cell the worksheets cannot take as it stands.
constexpr VbColor kMarkColor = 0x0000FF;

QString nameLimitMessage()
{
    return QStringLiteral("An item name holds at most %1 characters.").arg(kMaxItemNameLength);
}

}  // namespace

void ListTextKey(int& keyAscii)
{
    // A "|" would split a cell and a line end would split a row when the file is parsed again, so
    // neither may be typed.
    if (keyAscii == '|' || keyAscii == '\r' || keyAscii == '\n' || isEnter(keyAscii))
        keyAscii = 0;
}

void PriceKey(int& keyAscii)
{
    // A minus sign and letters are refused while typing, though PriceCents accepts some letters
    // around a price that comes from a file.
    const bool accepted = (keyAscii >= '0' && keyAscii <= '9') || keyAscii == ',' || keyAscii == '.'
                          || keyAscii == Qt::Key_Backspace;
    if (!accepted)
        keyAscii = 0;
}

void GenderKey(int& keyAscii)
{
    // Only the small letters pass. Enter is refused as well, so a handler that gives Enter a
    // meaning must look at it before this rule runs.
    if (keyAscii != 'm' && keyAscii != 'f' && keyAscii != Qt::Key_Backspace)
        keyAscii = 0;
}

// The base class is built first and m_list is not set by then, so the setup comes from the
// parameter. The entry boxes must exist before the tab order is chained through them.
ShoppingListEditor::ShoppingListEditor(ShoppingList list, QWidget* parent)
    : ListFileEditor(layoutOf(list).setup, parent), m_list(list)
{
    const ListLayout& l = layoutOf(list);
    placeGrid(l.grid.left, l.grid.top, l.grid.width, l.grid.height);
    fg()->setToolTipText(QString::fromLatin1(l.gridTip));
    setUpCellEditing();
    buildEntries();
    m_add = new QPushButton(QStringLiteral("&Add"), area());
    m_add->setObjectName(QStringLiteral("cmdAdd"));
    m_add->setToolTip(QString::fromLatin1(l.addTip));
    // Qt lets Enter press an auto-default button of a dialog. Turned off, Enter adds a row only
    // where a box's own handler says so.
    m_add->setAutoDefault(false);
    m_add->setGeometry(twipsToPixels(l.add.left), twipsToPixels(l.add.top), twipsToPixels(l.add.width),
                       twipsToPixels(l.add.height));
    connect(m_add, &QPushButton::clicked, this, [this] { AddToGrid(); });
    placeCloseButton(l.close.left, l.close.top, l.close.width, l.close.height);
    // Tab order: the entry boxes, Add, Close, then the grid.
    QWidget* previous = nullptr;
    for (TextBox* box : m_entries) {
        if (previous)
            setTabOrder(previous, box->widget());
        previous = box->widget();
    }
    // Here previous is the last entry box. It is never null because both tables have entries; a
    // list without any would need its own case.
    setTabOrder(previous, m_add);
    setTabOrder(m_add, cmdClose());
    setTabOrder(cmdClose(), fg()->widget());
    setAreaSize(l.areaWidth, l.areaHeight);
    // Comes last because reading fills the grid and marks its rows. It also has to run in this
    // constructor rather than the base one, where this class's overrides would not be reached yet.
    loadOptionFile();
}

ShoppingListEditor::~ShoppingListEditor() = default;

// Creates the frames first, since the entries refer to them by index, then each box with its
// handlers and its label, and collects the boxes in table order.
void ShoppingListEditor::buildEntries()
{
    const ListLayout& l = layoutOf(m_list);
    std::vector<Frame*> frames;
    for (std::size_t i = 0; i < l.frames.size(); ++i) {
        auto* frame = host().addAt<Frame>(QStringLiteral("Frame1"), static_cast<int>(i), nullptr);
        frame->setCaption(QString::fromLatin1(l.frames[i].caption));
        const Rect& r = l.frames[i].at;
        frame->move(r.left, r.top, r.width, r.height);
        frame->setVisible(true);
        frames.push_back(frame);
    }
    for (const EntryBox& e : l.entries) {
        Frame* frame = e.frame >= 0 ? frames[static_cast<std::size_t>(e.frame)] : nullptr;
        const QString name = QString::fromLatin1(e.name);
        TextBox* box = e.index >= 0 ? host().addAt<TextBox>(name, e.index, frame) : host().add<TextBox>(name, frame);
        box->move(e.boxAt.left, e.boxAt.top, e.boxAt.width, e.boxAt.height);
        box->setMaxLength(e.maxLength);
        if (*e.tip)
            box->setToolTipText(QString::fromLatin1(e.tip));
        box->setBeepOnDroppedKey(false);
        // The rule and the Enter choice are copied into the handlers, which run long after this
        // loop has ended.
        const KeyRule rule = e.rule;
        const EnterAdds enter = e.enter;
        box->onKeyPress = [this, rule, enter](TextBox&, int& keyAscii) {
            // Enter is tested before the key rule, which would otherwise turn it into 0 and the
            // row would never be added. This is the way of the gender box.
            if (enter == EnterAdds::OnKeyPress && isEnter(keyAscii)) {
                keyAscii = 0;
                if (!isMinimized())
                    AddToGrid();
                return;
            }
            applyRule(rule, keyAscii);
        };
        // The High box adds when Enter is released: PriceKey has already dropped the key press,
        // but the key-up event still carries the Qt key code.
        if (enter == EnterAdds::OnKeyUp)
            box->onKeyUp = [this](TextBox&, int& key, int) {
                if (isEnter(key) && !isMinimized())
                    AddToGrid();
            };
        // The message is tied to the limit itself: a name box whose length in the table differs
        // from kMaxItemNameLength would cut the text without a word.
        if (rule == KeyRule::Text && e.maxLength == kMaxItemNameLength && m_list == ShoppingList::Items)
            box->onLimitReached = [this](TextBox&) { sayNameLimit(); };
        if (e.selectOnFocus)
            box->onGotFocus = [](TextBox& b) {
                b.setSelStart(0);
                b.setSelLength(static_cast<int>(b.text().size()));
            };
        box->setVisible(true);
        auto* label = new QLabel(QString::fromLatin1(e.label), frame ? frame->childArea() : area());
        label->setGeometry(twipsToPixels(e.labelAt.left), twipsToPixels(e.labelAt.top), twipsToPixels(e.labelAt.width),
                           twipsToPixels(e.labelAt.height));
        // The position in this vector is what AddToGrid relies on: for items 0 and 1 are the
        // names, 2 and 3 the prices.
        m_entries.push_back(box);
    }
}

// Sets the four handlers of a cell edit. They run in order: the start notes the old text and the
// limit, keys are filtered, and the end cleans, compares and marks.
void ShoppingListEditor::setUpCellEditing()
{
    fg()->onStartEdit = [this](ListGrid& g, int row, int col, bool& cancel) {
        const std::vector<Column>& columns = layoutOf(m_list).columns;
        // Only columns with an entry in the table can be edited, so column 0 is refused. The test
        // also guards the index: column 4 of the items reads columns[3], a price with 9
        // characters.
        if (col < 1 || col > static_cast<int>(columns.size())) {
            cancel = true;
            return;
        }
        g.setEditMaxLength(columns[static_cast<std::size_t>(col - 1)].maxLength);
        // Kept for onAfterEdit, so that opening a cell and leaving it with the same text does not
        // count as a change.
        m_textBeforeEdit = g.textMatrix(row, col);
        // A new edit may tell about the name limit again.
        m_toldNameLimit = false;
    };
    fg()->onEditLimitReached = [this](ListGrid&, int, int col) {
        if (m_list == ShoppingList::Items && (col == kSingularColumn || col == kPluralColumn))
            sayNameLimit();
    };
    fg()->onKeyPressEdit = [this](ListGrid&, int, int col, int& keyAscii) {
        // Enter ends the edit.
        if (isEnter(keyAscii))
            return;
        const std::vector<Column>& columns = layoutOf(m_list).columns;
        if (col >= 1 && col <= static_cast<int>(columns.size()))
            applyRule(columns[static_cast<std::size_t>(col - 1)].rule, keyAscii);
    };
    fg()->onAfterEdit = [this](ListGrid& g, int row, int col) {
        // A cell with a checkbox has no text to clean or mark; switching it is a change in itself.
        if (g.cellChecked(row, col) != flexNoCheckbox) {
            setChanged();
            return;
        }
        // Pasted text does not have to pass the key rule, so separators are replaced here once
        // more. A price is not rewritten as in AddToGrid: it stays as typed and is at most marked.
        const QString clean = CleanListCell(g.textMatrix(row, col));
        if (clean != g.textMatrix(row, col))
            g.setTextMatrix(row, col, clean);
        if (clean != m_textBeforeEdit)
            setChanged();
        markRow(row);
    };
}

ItemRow ShoppingListEditor::itemRow(int r) const
{
    return {fg()->cellChecked(r, kUseColumn) == flexChecked, fg()->textMatrix(r, kSingularColumn),
            fg()->textMatrix(r, kPluralColumn), fg()->textMatrix(r, kLowColumn), fg()->textMatrix(r, kHighColumn)};
}

std::vector<ItemRow> ShoppingListEditor::itemRows() const
{
    std::vector<ItemRow> rows;
    // Row 0 holds the headings, so the rows of the list start at 1; nameRows counts the same way.
    for (int r = 1; r < fg()->rows(); ++r)
        rows.push_back(itemRow(r));
    return rows;
}

// Sets the colour in both directions: a cell in order gets -1, so a corrected cell loses its mark.
// It has to be called after the texts of the row are in place.
void ShoppingListEditor::markRow(int row)
{
    if (row < 1 || row >= fg()->rows())
        return;
    if (m_list == ShoppingList::Names) {
        // HasPrintableName judges name and gender together, so both cells are coloured even when
        // just one of them is at fault.
        const VbColor color = HasPrintableName({fg()->textMatrix(row, 1), fg()->textMatrix(row, 2)}) ? -1 : kMarkColor;
        for (int col : {1, 2})
            fg()->setCellForeColor(row, col, color);
        return;
    }
    for (int col : {kSingularColumn, kPluralColumn}) {
        const QString name = fg()->textMatrix(row, col);
        fg()->setCellForeColor(row, col, name.size() > kMaxItemNameLength || !IsPrintableText(name) ? kMarkColor : -1);
    }
    // The test is whether there is an amount, not how large it is: a price of 0 yields a value and
    // stays unmarked.
    for (int col : {kLowColumn, kHighColumn})
        fg()->setCellForeColor(row, col, PriceCents(fg()->textMatrix(row, col)) ? -1 : kMarkColor);
}

void ShoppingListEditor::sayNameLimit()
{
    if (m_toldNameLimit)
        return;
    // Set before the message box opens, so that reaching the limit again meanwhile opens no second
    // one. onStartEdit and AddToGrid clear it.
    m_toldNameLimit = true;
    MsgBox(nameLimitMessage(), vbInformation);
}

std::vector<NameRow> ShoppingListEditor::nameRows() const
{
    std::vector<NameRow> rows;
    for (int r = 1; r < fg()->rows(); ++r)
        rows.push_back({fg()->textMatrix(r, 1), fg()->textMatrix(r, 2)});
    return rows;
}

// Appends to the grid without emptying it. The line numbers in the messages fit the grid's rows
// only when it holds nothing but its heading row at the start. A failed read gives no rows, hence
// no message, and the status goes back to the caller.
FileReadResult ShoppingListEditor::readRows(const QString& path)
{
    FileReadResult read;
    if (m_list == ShoppingList::Items) {
        // Lines the worksheets cannot take as they stand are marked and named; they stay
        // as they are, so that nothing of the file is lost. A file that is no item list at
        // all gives no rows, and is named as the worksheet names it.
        const std::vector<ItemRow> rows = ReadItemList(path, &read);
        std::vector<int> longName;
        for (const ItemRow& row : rows) {
            fg()->addItem({QString(), QString(), row.singular, row.plural, row.low, row.high});
            const int r = fg()->rows() - 1;
            fg()->setCellChecked(r, kUseColumn, row.used ? flexChecked : flexUnchecked);
            markRow(r);
            if (HasLongName(row))
                longName.push_back(r);
        }
        QStringList told;
        // With false, rows without a use mark are reported too, since they can be checked at any
        // time later.
        const LeftOutItems leftOut = LeftOutItemsOf(rows, false);
        if (!leftOut.empty())
            told << CapitalizeFirstLetter(leftOut.reasons().join(QStringLiteral(" and "))) +
                        QStringLiteral(": worksheets leave %1 out until %2 are corrected.")
                            .arg(leftOut.lines() == 1 ? QStringLiteral("that item") : QStringLiteral("those items"),
                                 leftOut.toCorrect());
        // A long name is no reason to leave an item out, so it is collected apart and gets its own
        // paragraph in the same message box.
        if (!longName.empty())
            told << nameLimitMessage() +
                        QStringLiteral(" The names of %1 are longer: worksheets shorten them to %2 characters.")
                            .arg(LineNumbersText(longName))
                            .arg(kMaxItemNameLength);
        if (!told.isEmpty())
            MsgBox(told.join(QStringLiteral("\n\n")), vbInformation);
    } else {
        std::vector<int> noText;
        for (const NameRow& row : ReadNameList(path, &read)) {
            fg()->addItem({QString(), row.name, row.gender});
            markRow(fg()->rows() - 1);
            if (!HasPrintableName(row))
                noText.push_back(fg()->rows() - 1);
        }
        if (!noText.empty())
            MsgBox(noText.size() == 1
                       ? QStringLiteral("The name of %1 is not printable text: worksheets leave it out until it is "
                                        "corrected.")
                             .arg(LineNumbersText(noText))
                       : QStringLiteral("The names of %1 are not printable text: worksheets leave them out until they "
                                        "are corrected.")
                             .arg(LineNumbersText(noText)),
                   vbInformation);
    }
    return read;
}

FileWriteResult ShoppingListEditor::writeRows(const QString& path) const
{
    return m_list == ShoppingList::Items ? WriteItemList(path, itemRows()) : WriteNameList(path, nameRows());
}

// Tests a file without touching the grid or showing a message: the rows are thrown away and only
// the status counts. Names need no test of their own, as ReadNameList takes any text it can read.
FileReadResult ShoppingListEditor::probeFile(const QString& path) const
{
    if (m_list == ShoppingList::Names)
        return ListFileEditor::probeFile(path);
    FileReadResult read;
    ReadItemList(path, &read);
    return read;
}

// A row inserted into the item grid starts unused, while one added through AddToGrid starts
// checked.
void ShoppingListEditor::rowInserted(int row)
{
    if (m_list == ShoppingList::Items)
        fg()->setCellChecked(row, kUseColumn, flexUnchecked);
}

// Checks all boxes before anything changes, so a blank one leaves grid and boxes as they were.
// Afterwards the boxes are emptied and the first has the focus, ready for the next entry.
void ShoppingListEditor::AddToGrid()
{
    for (TextBox* box : m_entries) {
        if (box->text().trimmed().isEmpty()) {
            MsgBox(QStringLiteral("All fields must be filled before adding to grid."), vbInformation);
            return;
        }
    }
    // An edit still open in the grid is ended before the new row goes in.
    fg()->finishEdit();
    // The first empty cell is column 0; items get a second one for the use column, whose checkbox
    // is set once the row exists.
    QStringList cells{QString()};
    if (m_list == ShoppingList::Items) {
        // A price without digits stays as typed, marked.
        cells << QString() << CleanListCell(m_entries[0]->text()) << CleanListCell(m_entries[1]->text())
              << ListPriceText(m_entries[2]->text()) << ListPriceText(m_entries[3]->text());
    } else {
        cells << CleanListCell(m_entries[0]->text()) << CleanListCell(m_entries[1]->text());
    }
    fg()->addItem(cells);
    const int last = fg()->rows() - 1;
    if (m_list == ShoppingList::Items)
        fg()->setCellChecked(last, kUseColumn, flexChecked);
    markRow(last);
    m_toldNameLimit = false;
    numberRows();
    fg()->showCell(last, 1);
    setChanged();
    for (TextBox* box : m_entries)
        box->setText(QString());
    m_entries.front()->setFocus();
}

// Returns when the window closes; the editor lives on the stack, so its unsaved rows go with it.
void ShowShoppingListEditor(ShoppingList list, QWidget* parent)
{
    ShoppingListEditor editor(list, parent);
    editor.exec();
}

}  // namespace tv
