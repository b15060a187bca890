// The item-list and name-list editors of Money: Shopping: files through the editor byte for
// byte, rows dropped and prices rewritten on loading, the key rules of the boxes and cells
// (typed and pasted), Add, Insert Row and Delete Row, the close and save decisions, Open,
// and the worksheet's buttons with the generator reading only saved lists.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>
#include <cerrno>
#include <optional>

#include "app/AppState.h"
#include "app/MainCommands.h"
#include "app/WorksheetForm.h"
#include "lib/Win1252.h"
#include "lib/runtime/NumberLocale.h"
#include "platform/controls/Controls.h"
#include "platform/controls/Dialogs.h"
#include "platform/controls/FilteredLineEdit.h"
#include "platform/controls/ListGrid.h"
#include "platform/controls/MessageBox.h"
#include "tables_fixture.h"
#include "worksheets/money/ShoppingListEditors.h"
#include "worksheets/money/frmMoneyShopping.h"

namespace test_shopping_editors {

using namespace tv;

namespace {

const char kItemFile[] = "True|pencil|pencils|$0.25|$0.75\rFalse|euro coin \x80|euro coins \x80|$1,000.00|$1,999.99";
const char kNameFile[] = "Ana|f\rBen|m\rAlex|";

// Editors on list files of a temporary program folder, with recorded boxes and a scripted
// file dialog.
struct ListsFixture {
    QTemporaryDir dir;
    QStringList messages;
    int answer = vbNo;  // the button "Save your changes?" gets
    std::optional<QString> dialogAnswer;
    std::vector<FileDialogRequest> dialogs;
    MsgBoxSink oldBox;
    FileDialogSink oldDialog;
    ScopedNumberLocale us{NumberLocale::english()};

    ListsFixture()
    {
        App() = AppState{};
        setProgramFolder(dir.path());
        App().DataFolders.MyDocsPath = dir.path();
        QDir(dir.path()).mkdir("Lists");
        oldBox = setMsgBoxSink([this](const MsgBoxRequest& r) {
            messages << r.text;
            return r.text == "Save your changes?" ? answer : int(vbOK);
        });
        oldDialog = setFileDialogSink([this](const FileDialogRequest& r) {
            dialogs.push_back(r);
            return dialogAnswer;
        });
        write(DefaultItemListPath(), kItemFile);
        write(DefaultNameListPath(), kNameFile);
        App().OptionSettings.ListItemsPath = write(path("items.txt"), kItemFile);
        App().OptionSettings.ListNamesPath = write(path("names.txt"), kNameFile);
    }
    ~ListsFixture()
    {
        setMsgBoxSink(oldBox);
        setFileDialogSink(oldDialog);
        setProgramFolder(QString());
        App() = AppState{};
    }
    QString path(const QString& name) const { return dir.filePath(name); }
    static QString write(const QString& p, const QByteArray& bytes)
    {
        QFile f(p);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return p;
    }
    static QByteArray read(const QString& p)
    {
        QFile f(p);
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }
};

QStringList rowTexts(const ListGrid& g, int row)
{
    QStringList cells;
    for (int c = 1; c < g.cols(); ++c)
        cells << g.textMatrix(row, c);
    return cells;
}

void press(QWidget* w, int key, const QString& text = QString())
{
    QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(w, &down);
    QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(w, &up);
}

}  // namespace

TEST(ShoppingListEditors, FilesGoThroughTheEditorByteForByte)
{
    ListsFixture fx;
    // The program's own files, "€" and cells with blanks and punctuation, come back the same.
    const QByteArray items = QByteArray(kItemFile) + "\rTrue| a (big) box, 'red' | boxes & more |$0.05|$0.10";
    ListsFixture::write(fx.path("items.txt"), items);
    for (ShoppingList list : {ShoppingList::Items, ShoppingList::Names}) {
        ShoppingListEditor ed(list, nullptr);
        const QString p = ed.optionPath();
        const QByteArray before = ListsFixture::read(p);
        ed.fg()->clickCell(1, list == ShoppingList::Items ? 1 : 2);  // toggle a mark, or open an edit...
        ed.fg()->clickCell(1, list == ShoppingList::Items ? 1 : 2);  // ...and back
        ed.fg()->finishEdit();
        ASSERT_TRUE(ed.SaveList());
        EXPECT_EQ(ListsFixture::read(p), before) << int(list);
        EXPECT_TRUE(fx.dialogs.empty());
    }
    ShoppingListEditor ed(ShoppingList::Items, nullptr);
    EXPECT_EQ(ed.itemRows()[1].singular, QStringLiteral(u"euro coin \u20AC"));
    EXPECT_EQ(ed.fg()->textMatrix(3, 2), " a (big) box, 'red' ");

    // Line feeds and CR LF pairs read as line ends; the list is written with carriage returns.
    ListsFixture::write(fx.path("names.txt"), "Ana|f\r\nBen|m\nCy|f\r\n");
    {
        ShoppingListEditor names(ShoppingList::Names, nullptr);
        EXPECT_EQ(names.fg()->rows(), 4);
        names.fg()->clickCell(1, 1);
        names.fg()->editor()->end(false);
        names.fg()->editor()->typeText("x");  // a real edit
        names.fg()->finishEdit();
        EXPECT_TRUE(names.changed());
        ASSERT_TRUE(names.SaveList());
    }
    EXPECT_EQ(ListsFixture::read(fx.path("names.txt")), QByteArray("Anax|f\rBen|m\rCy|f"));
}

TEST(ShoppingListEditors, LoadingDropsBlankRowsAndReadsPricesByTheirDigits)
{
    ListsFixture fx;
    ListsFixture::write(fx.path("items.txt"),
                        "True|pencil|pencils|1.5|2\r|  |blank|1|2\rFalse|ruler|rulers|$1,234,567.89|12345678901\r"
                        "|pen|pens|0,99|x\r");
    ListsFixture::write(fx.path("names.txt"), "  |m\rAna|f\r|f\rBo|");
    frmItems items;
    EXPECT_EQ(items.windowTitle(), "Item List");
    ASSERT_EQ(items.fg()->rows(), 4);
    EXPECT_EQ(rowTexts(*items.fg(), 0), QStringList({"", "Singular Item", "Pural Item", " Low Price", "High Price"}));
    // "1.5" is 15 cents; more than nine digits is no price at all, and stays as written.
    EXPECT_EQ(rowTexts(*items.fg(), 1), QStringList({"", "pencil", "pencils", "$0.15", "$0.02"}));
    EXPECT_EQ(rowTexts(*items.fg(), 2), QStringList({"", "ruler", "rulers", "$1,234,567.89", "12345678901"}));
    EXPECT_EQ(rowTexts(*items.fg(), 3), QStringList({"", "pen", "pens", "$0.99", "x"}));
    EXPECT_EQ(items.fg()->cellChecked(1, 1), flexChecked);
    EXPECT_EQ(items.fg()->cellChecked(2, 1), flexUnchecked);
    EXPECT_EQ(items.fg()->cellChecked(3, 1), flexUnchecked);  // an empty mark
    EXPECT_EQ(items.fg()->textMatrix(3, 0), "3");
    EXPECT_EQ(items.fg()->toolTipText(), "Items.");
    // Column widths 5, 5, 30, 30, 15 and 15 % of the grid's room, side by side within it.
    double total = 0;
    for (int c = 0; c < 6; ++c)
        total += items.fg()->colWidth(c);
    EXPECT_LE(total, items.fg()->width() - 210);
    EXPECT_GE(total, items.fg()->width() - 600);
    EXPECT_NEAR(items.fg()->colWidth(2), total * 0.30, 20);
    EXPECT_NEAR(items.fg()->colWidth(5), total * 0.15, 20);
    EXPECT_FALSE(items.changed());
    fx.messages.clear();  // the prices that are no money (below)

    frmNameList names;
    EXPECT_EQ(names.windowTitle(), "Name List");
    EXPECT_EQ(rowTexts(*names.fg(), 0), QStringList({"Name", "Gender"}));
    ASSERT_EQ(names.fg()->rows(), 3);
    EXPECT_EQ(rowTexts(*names.fg(), 1), QStringList({"Ana", "f"}));
    EXPECT_EQ(rowTexts(*names.fg(), 2), QStringList({"Bo", ""}));
    EXPECT_EQ(names.fg()->toolTipText(), "Names.");

    // A file written in a dollar locale keeps its amounts in a comma-decimal one.
    {
        ScopedNumberLocale de(NumberLocale::german());
        frmItems again;
        EXPECT_EQ(PriceCents(again.fg()->textMatrix(2, 3 + 1)), 123456789);
        EXPECT_EQ(again.fg()->textMatrix(1, 4), QStringLiteral(u"0,15 \u20AC"));
        fx.messages.clear();
    }
    // A missing file is an empty list, without a word.
    App().OptionSettings.ListNamesPath = fx.path("none.txt");
    frmNameList empty;
    EXPECT_EQ(empty.fg()->rows(), 1);
    EXPECT_TRUE(fx.messages.isEmpty());
}

// Lines that worksheets cannot take as they stand (prices that are no amounts of money,
// names longer than a name may hold) are named when the editor opens and their cells
// marked; their texts stay as they are, so saving loses nothing, and a corrected cell loses
// its mark. A name typed past the limit is cut there, and the editor says so once.
TEST(ShoppingListEditors, LinesWorksheetsCannotTakeAreMarkedAndNamed)
{
    ListsFixture fx;
    const QString longName = QStringLiteral("extra large box of coloured pencils with a sharpener");  // 52
    const QByteArray file = "True|pencil|pencils|$0.25|$0.75\rTrue|doll|dolls|$abc|$2.00\rTrue|" + longName.toLatin1() +
                            "|boxes|$1.00|$2.00\rFalse|drum|drums|nan|$99999999999.99";
    ListsFixture::write(fx.path("items.txt"), file);
    frmItems items;
    ASSERT_EQ(items.fg()->rows(), 5);
    EXPECT_EQ(fx.messages,
              QStringList{"The prices of lines 2 and 4 are not amounts of money: worksheets leave those items out until "
                          "the prices are corrected.\n\nAn item name holds at most 50 characters. The names of line 3 "
                          "are longer: worksheets shorten them to 50 characters."});
    const VbColor red = 0x0000FF;
    const struct {
        int row, col;
        VbColor color;
    } marks[] = {{1, 2, -1}, {1, 4, -1}, {2, 4, red}, {2, 5, -1}, {3, 2, red}, {3, 3, -1}, {4, 4, red}, {4, 5, red}};
    for (const auto& m : marks)
        EXPECT_EQ(items.fg()->cellForeColor(m.row, m.col), m.color) << m.row << "," << m.col;
    EXPECT_EQ(items.fg()->textMatrix(2, 4), "$abc");
    EXPECT_EQ(items.fg()->textMatrix(3, 2), longName);
    ASSERT_TRUE(items.SaveList());
    EXPECT_EQ(ListsFixture::read(fx.path("items.txt")), file);

    ASSERT_TRUE(items.fg()->editCell(2, 4));
    items.fg()->editor()->setText("1.25");
    items.fg()->finishEdit();
    EXPECT_EQ(items.fg()->cellForeColor(2, 4), -1);

    fx.messages.clear();
    items.entries()[0]->typeText(QString(60, 'x'));
    EXPECT_EQ(items.entries()[0]->text(), QString(50, 'x'));
    ASSERT_TRUE(items.fg()->editCell(1, 3));
    items.fg()->editor()->typeText(QString(60, 'y'));
    items.fg()->finishEdit();
    EXPECT_EQ(items.fg()->textMatrix(1, 3).size(), 50);
    EXPECT_EQ(fx.messages, QStringList(2, "An item name holds at most 50 characters."));
}

// The lines a worksheet leaves out are marked and named when the list opens, and kept as
// they are: prices with figures that are no amounts of money ("-5", "1e308"), names that
// are no printable text (random bytes).
TEST(ShoppingListEditors, PricesAndNamesNoWorksheetTakesAreKeptMarkedAndNamed)
{
    ListsFixture fx;
    const QByteArray items = "True|pencil|pencils|$0.25|$0.75\rTrue|glue stick|glue sticks|-5|$1.00\r"
                             "True|stapler|staplers|$1.00|1e308";
    ListsFixture::write(fx.path("items.txt"), items);
    {
        frmItems editor;
        EXPECT_EQ(fx.messages, QStringList{"The prices of lines 2 and 3 are not amounts of money: worksheets leave "
                                           "those items out until the prices are corrected."});
        EXPECT_EQ(editor.fg()->textMatrix(2, 4), "-5");
        EXPECT_EQ(editor.fg()->textMatrix(3, 5), "1e308");
        const VbColor red = 0x0000FF;
        for (const auto& [row, col, color] : std::vector<std::tuple<int, int, VbColor>>{
                 {1, 4, -1}, {2, 4, red}, {2, 5, -1}, {3, 4, -1}, {3, 5, red}})
            EXPECT_EQ(editor.fg()->cellForeColor(row, col), color) << row << "," << col;
        ASSERT_TRUE(editor.SaveList());
        EXPECT_EQ(ListsFixture::read(fx.path("items.txt")), items);
    }

    QFile fixture(QStringLiteral(TV_TEST_DATA_DIR "/lists/names_random_bytes.txt"));
    ASSERT_TRUE(fixture.open(QIODevice::ReadOnly));
    const QByteArray names = "Ana|f\r" + fixture.readAll() + "\rBen|m";
    ListsFixture::write(fx.path("names.txt"), names);
    fx.messages.clear();
    frmNameList editor;
    ASSERT_EQ(editor.fg()->rows(), 7);
    EXPECT_EQ(fx.messages, QStringList{"The names of lines 2, 3, 4 and 5 are not printable text: worksheets leave "
                                       "them out until they are corrected."});
    for (int row = 1; row <= 6; ++row)
        EXPECT_EQ(editor.fg()->cellForeColor(row, 1), row == 1 || row == 6 ? -1 : 0x0000FF) << row;
    const auto texts = [](const std::vector<NameRow>& rows) {
        QStringList out;
        for (const NameRow& r : rows)
            out << r.name + u'|' + r.gender;
        return out;
    };
    const QStringList before = texts(editor.nameRows());
    ASSERT_TRUE(editor.SaveList());
    EXPECT_EQ(texts(ReadNameList(fx.path("names.txt"))), before);
}

// Item names that are no printable text (random bytes) are marked and named with the
// prices that are no money, in one sentence, and kept as they are; a corrected name loses
// its mark.
TEST(ShoppingListEditors, ItemNamesThatAreNoTextAreKeptMarkedAndNamed)
{
    ListsFixture fx;
    QFile fixture(QStringLiteral(TV_TEST_DATA_DIR "/lists/items_random_names.txt"));
    ASSERT_TRUE(fixture.open(QIODevice::ReadOnly));
    ListsFixture::write(fx.path("items.txt"), fixture.readAll());
    fx.messages.clear();
    frmItems editor;
    ASSERT_EQ(editor.fg()->rows(), 7);
    EXPECT_EQ(fx.messages, QStringList{"The prices of lines 4 and 5 are not amounts of money and the names of lines 2, "
                                       "3, 4 and 5 are not printable text: worksheets leave those items out until the "
                                       "prices and names are corrected."});
    const VbColor red = 0x0000FF;
    for (const auto& [row, col, color] : std::vector<std::tuple<int, int, VbColor>>{
             {1, 2, -1}, {1, 3, -1}, {2, 2, red}, {2, 3, red}, {3, 2, -1}, {3, 3, red}, {4, 2, red}, {4, 3, -1},
             {4, 4, red}, {5, 2, red}, {6, 2, -1}, {6, 3, -1}})
        EXPECT_EQ(editor.fg()->cellForeColor(row, col), color) << row << "," << col;
    const auto texts = [](const std::vector<ItemRow>& rows) {
        QStringList out;
        for (const ItemRow& r : rows)
            out << QStringList{r.singular, r.plural, r.low, r.high}.join(u'|');
        return out;
    };
    const QStringList before = texts(editor.itemRows());
    EXPECT_EQ(editor.fg()->textMatrix(3, 3), QStringLiteral("cray\aons"));
    ASSERT_TRUE(editor.SaveList());
    EXPECT_EQ(texts(ReadItemList(fx.path("items.txt"))), before);

    ASSERT_TRUE(editor.fg()->editCell(3, 3));
    editor.fg()->editor()->setText("crayons");
    editor.fg()->finishEdit();
    EXPECT_EQ(editor.fg()->cellForeColor(3, 3), -1);
}

// Prices written by hand ("25c", "5e", "$1.25 each") are taken as the worksheet takes them:
// rewritten from their figures, unmarked; only a price that is no money is named.
TEST(ShoppingListEditors, HandWrittenPricesAreTakenAsTheWorksheetTakesThem)
{
    ListsFixture fx;
    ListsFixture::write(fx.path("items.txt"),
                        "True|pencil|pencils|25c|75 cents\rTrue|bead|beads|5e|50p\rTrue|kite|kites|$1.25 each|5-6");
    frmItems items;
    ASSERT_EQ(items.fg()->rows(), 4);
    EXPECT_EQ(fx.messages, QStringList{"The prices of line 3 are not amounts of money: worksheets leave that item out "
                                       "until the prices are corrected."});
    EXPECT_EQ(rowTexts(*items.fg(), 1), QStringList({"", "pencil", "pencils", "$0.25", "$0.75"}));
    EXPECT_EQ(rowTexts(*items.fg(), 2), QStringList({"", "bead", "beads", "$0.05", "$0.50"}));
    EXPECT_EQ(rowTexts(*items.fg(), 3), QStringList({"", "kite", "kites", "$1.25", "5-6"}));
    for (int row = 1; row <= 3; ++row)
        for (int col : {4, 5})
            EXPECT_EQ(items.fg()->cellForeColor(row, col), row == 3 && col == 5 ? 0x0000FF : -1) << row << "," << col;
}

// A file that is no item list (random bytes, a text of another kind) is named as the
// worksheet names it and shows no rows: opened as the list's file, Save asks for a name
// rather than write over it; chosen with Open, it changes nothing.
TEST(ShoppingListEditors, AFileThatIsNoItemListIsNamedAndNeverWrittenOver)
{
    ListsFixture fx;
    QFile fixture(QStringLiteral(TV_TEST_DATA_DIR "/lists/items_random_bytes.txt"));
    ASSERT_TRUE(fixture.open(QIODevice::ReadOnly));
    const QByteArray junk = fixture.readAll();
    const QByteArray notes = "Shopping notes\r\nmilk, bread\r\n";
    for (const QByteArray& bytes : {junk, notes}) {
        const QString path = ListsFixture::write(fx.path("items.txt"), bytes);
        fx.messages.clear();
        fx.dialogs.clear();
        frmItems ed;
        EXPECT_EQ(fx.messages, QStringList{DataFileReadMessage(path, FileReadStatus::Unreadable, NotAnItemListText())});
        EXPECT_EQ(ed.fg()->rows(), 1);
        ed.entries()[0]->setText("kite");
        ed.entries()[1]->setText("kites");
        ed.entries()[2]->setText("1.00");
        ed.entries()[3]->setText("2.00");
        ed.AddToGrid();
        fx.dialogAnswer.reset();
        EXPECT_FALSE(ed.SaveList());
        ASSERT_EQ(fx.dialogs.size(), 1u);
        EXPECT_TRUE(fx.dialogs[0].save);
        EXPECT_EQ(ListsFixture::read(path), bytes);
        EXPECT_EQ(App().OptionSettings.ListItemsPath, path);
        // Saved under another name, the list goes there, and Save writes there from then on.
        fx.dialogAnswer = fx.path("mine.txt");
        ASSERT_TRUE(ed.SaveList());
        EXPECT_EQ(App().OptionSettings.ListItemsPath, fx.path("mine.txt"));
        EXPECT_EQ(ListsFixture::read(fx.path("mine.txt")), QByteArray("True|kite|kites|$1.00|$2.00"));
        EXPECT_EQ(ListsFixture::read(path), bytes);
        const std::size_t asked = fx.dialogs.size();
        ed.fg()->clickCell(1, 1);
        ASSERT_TRUE(ed.SaveList());
        EXPECT_EQ(fx.dialogs.size(), asked);
        EXPECT_EQ(ListsFixture::read(fx.path("mine.txt")), QByteArray("False|kite|kites|$1.00|$2.00"));
        App().OptionSettings.ListItemsPath = path;
    }

    // Chosen with Open: named, and the grid and the list's file stay.
    const QString list = ListsFixture::write(fx.path("items.txt"), kItemFile);
    frmItems ed;
    for (const QByteArray& bytes : {junk, notes}) {
        const QString other = ListsFixture::write(fx.path("other.txt"), bytes);
        fx.messages.clear();
        fx.dialogAnswer = other;
        ed.OpenList();
        EXPECT_EQ(fx.messages, QStringList{DataFileReadMessage(other, FileReadStatus::Unreadable, NotAnItemListText())});
        EXPECT_EQ(ed.fg()->rows(), 3);
        EXPECT_EQ(App().OptionSettings.ListItemsPath, list);
    }
}

TEST(ShoppingListEditors, BoxesAndCellsTakeOnlyTheirKeys)
{
    ListsFixture fx;
    frmItems items;
    frmNameList names;
    const QString fifty(60, 'w');
    struct Case {
        TextBox* box;
        QString typed, kept;
        const char* tip;
        int maxLength;
    } cases[] = {
        {items.entries()[0], "a|b\rc\nd", "abcd", "Item in singular form.", 50},
        {items.entries()[1], fifty, fifty.left(50), "Item in plural form.", 50},
        {items.entries()[2], "$1.2a5,x|", "1.25,", "", 9},
        {items.entries()[3], "12345678901", "123456789", "", 9},
        {names.entries()[0], "Ann|Marie\r" + fifty, ("AnnMarie" + fifty).left(30), "Name", 30},
        {names.entries()[1], "Mxfm", "f", "Gender.", 1},
        {names.entries()[1], "\bm", "m", "Gender.", 1},
    };
    for (const Case& c : cases) {
        c.box->setText(QString());
        c.box->typeText(c.typed);
        EXPECT_EQ(c.box->text(), c.kept) << c.typed.toStdString();
        EXPECT_EQ(c.box->toolTipText(), c.tip);
        EXPECT_EQ(c.box->maxLength(), c.maxLength);
    }
    // Pasted text obeys the same rules.
    QApplication::clipboard()->setText("x|y\r\nz");
    items.entries()[0]->setText(QString());
    items.entries()[0]->paste();
    EXPECT_EQ(items.entries()[0]->text(), "xyz");

    // In-place edits: lengths and keys by column, pasted text included.
    struct CellCase {
        ShoppingListEditor* ed;
        int col;
        QString typed, kept;
    } cells[] = {
        {&items, 2, "ab|c" + fifty, ("abc" + fifty).left(50)},
        {&items, 4, "$2.5|0x9999999", "2.5099999"},
        {&names, 1, "Zoe|Q" + fifty, "ZoeQ" + fifty},
        {&names, 2, "M|x", "Mx"},
    };
    for (const CellCase& c : cells) {
        ASSERT_TRUE(c.ed->fg()->editCell(1, c.col));
        FilteredLineEdit* ed = c.ed->fg()->editor();
        ASSERT_NE(ed, nullptr);
        ed->setText(QString());
        ed->typeText(c.typed);
        EXPECT_EQ(ed->text(), c.kept) << c.typed.toStdString();
        QApplication::clipboard()->setText("|\r\n7");
        ed->filteredPaste();
        c.ed->fg()->finishEdit();
        EXPECT_FALSE(c.ed->fg()->textMatrix(1, c.col).contains('|'));
        EXPECT_TRUE(c.ed->changed());
    }
    EXPECT_EQ(items.fg()->textMatrix(1, 4), "2.5099999");  // 9 characters: the pasted 7 no longer fits
    EXPECT_FALSE(items.fg()->editCell(1, 0));              // the row number is fixed
    // The use mark toggles with a click and counts as a change.
    ListsFixture::write(fx.path("items.txt"), kItemFile);
    frmItems fresh;
    fresh.fg()->clickCell(2, 1);
    EXPECT_EQ(fresh.fg()->cellChecked(2, 1), flexChecked);
    EXPECT_TRUE(fresh.changed());
    // Opening a cell and leaving it unchanged is no change.
    frmNameList untouched;
    untouched.fg()->clickCell(1, 1);
    untouched.fg()->finishEdit();
    EXPECT_FALSE(untouched.changed());
}

TEST(ShoppingListEditors, AddInsertAndDeleteRows)
{
    ListsFixture fx;
    frmItems items;
    // Each box must be filled.
    items.entries()[0]->setText("kite");
    items.entries()[1]->setText("kites");
    items.entries()[2]->setText("  ");
    items.entries()[3]->setText("12.99");
    items.AddToGrid();
    EXPECT_EQ(fx.messages, QStringList{"All fields must be filled before adding to grid."});
    EXPECT_EQ(items.fg()->rows(), 3);
    EXPECT_FALSE(items.changed());
    // Enter released in the High box adds the item: marked used, prices as money.
    items.entries()[2]->setText("7.5");
    press(items.entries()[3]->widget(), Qt::Key_Return, "\r");
    ASSERT_EQ(items.fg()->rows(), 4);
    EXPECT_EQ(rowTexts(*items.fg(), 3), QStringList({"", "kite", "kites", "$0.75", "$12.99"}));
    EXPECT_EQ(items.fg()->cellChecked(3, 1), flexChecked);
    EXPECT_EQ(items.fg()->textMatrix(3, 0), "3");
    EXPECT_TRUE(items.changed());
    for (TextBox* box : items.entries())
        EXPECT_TRUE(box->text().isEmpty());
    EXPECT_EQ(items.cmdAdd()->toolTip(), "Add item to list.");

    frmNameList names;
    names.entries()[0]->setText("Zoe");
    names.entries()[1]->typeText("f");
    press(names.entries()[1]->widget(), Qt::Key_Return, "\r");
    EXPECT_EQ(rowTexts(*names.fg(), 4), QStringList({"Zoe", "f"}));
    EXPECT_EQ(names.cmdAdd()->toolTip(), "Add name to list.");
    EXPECT_EQ(names.cmdClose()->toolTip(), "Cancels changes and closes window.");

    // Delete Row needs a selection.
    fx.messages.clear();
    names.DeleteRows();
    EXPECT_EQ(fx.messages, QStringList{"No rows have been selected for deletion."});
    // Insert Row: above the lowest selected row; with none selected, at the top.
    names.fg()->select(2);
    names.fg()->setIsSelected(3, true);
    names.InsertRow();
    EXPECT_EQ(rowTexts(*names.fg(), 3), QStringList({"", ""}));
    EXPECT_EQ(rowTexts(*names.fg(), 4), QStringList({"Alex", ""}));
    EXPECT_EQ(names.fg()->textMatrix(0, 1), "Name");
    names.fg()->view()->clearSelection();
    names.InsertRow();
    EXPECT_EQ(rowTexts(*names.fg(), 1), QStringList({"", ""}));
    EXPECT_EQ(rowTexts(*names.fg(), 2), QStringList({"Ana", "f"}));
    EXPECT_EQ(names.fg()->textMatrix(6, 0), "6");
    items.fg()->view()->clearSelection();
    items.InsertRow();
    EXPECT_EQ(items.fg()->cellChecked(1, 1), flexUnchecked);
    EXPECT_EQ(items.fg()->textMatrix(2, 2), "pencil");
    // Deleting several rows; blank rows are written and dropped at the next reading.
    names.fg()->select(2);
    names.fg()->setIsSelected(3, true);
    names.DeleteRows();
    EXPECT_EQ(names.nameRows().size(), 4u);
    ASSERT_TRUE(names.SaveList());
    EXPECT_EQ(ListsFixture::read(names.optionPath()), QByteArray("|\r|\rAlex|\rZoe|f"));
    frmNameList again;
    EXPECT_EQ(again.fg()->rows(), 3);
}

TEST(ShoppingListEditors, ClosingAndSavingNeverLoseEdits)
{
    enum Where { UserFile, ProgramCopy };
    enum SaveAs { NoDialog, Cancelled, Fails, ToProgramCopy, Written };
    struct Case {
        bool changed;
        int answer;
        Where where;
        SaveAs saveAs;
        bool writeFails;  // the write to the user's file
        bool closes;
        const char* lastMessage;
    } cases[] = {
        {false, vbYes, ProgramCopy, NoDialog, false, true, nullptr},
        {true, vbNo, UserFile, NoDialog, false, true, "Save your changes?"},
        {true, vbNo, ProgramCopy, NoDialog, false, true, "Save your changes?"},
        {true, vbCancel, UserFile, NoDialog, false, false, "Save your changes?"},
        {true, vbYes, UserFile, NoDialog, false, true, "Save your changes?"},
        {true, vbYes, UserFile, NoDialog, true, false, "The list could not be saved to"},
        {true, vbYes, ProgramCopy, Cancelled, false, false, "Your changes have not been saved."},
        {true, vbYes, ProgramCopy, Fails, false, false, "The list could not be saved to"},
        {true, vbYes, ProgramCopy, ToProgramCopy, false, false, "The list that comes with the program cannot be"},
        {true, vbYes, ProgramCopy, Written, false, true, "Save your changes?"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "changed " << c.changed << " answer " << c.answer << " where " << c.where
                                        << " save as " << c.saveAs << " fails " << c.writeFails);
        ListsFixture fx;
        if (c.where == ProgramCopy)
            App().OptionSettings.ListNamesPath = DefaultNameListPath();
        const QString start = App().OptionSettings.ListNamesPath;
        const QString chosen = c.saveAs == ToProgramCopy ? DefaultNameListPath() : fx.path("mine.txt");
        if (c.saveAs != NoDialog && c.saveAs != Cancelled)
            fx.dialogAnswer = chosen;
        fx.answer = c.answer;
        const FileWriteFault oldFault = setFileWriteFault([&](const QString&) {
            return c.writeFails || c.saveAs == Fails ? EACCES : 0;
        });
        frmNameList ed;
        if (c.changed) {
            ed.entries()[0]->setText("Zoe");
            ed.entries()[1]->setText("f");
            ed.AddToGrid();
        }
        ed.show();
        EXPECT_EQ(ed.close(), c.closes);
        setFileWriteFault(oldFault);
        if (c.lastMessage)
            EXPECT_TRUE(!fx.messages.isEmpty() && fx.messages.last().startsWith(c.lastMessage))
                << fx.messages.join(" / ").toStdString();
        else
            EXPECT_TRUE(fx.messages.isEmpty());
        const bool saved = c.changed && c.closes && c.answer == vbYes;
        EXPECT_EQ(ed.changed(), c.changed && !saved);
        // The program's copy is never written; a failed or refused save leaves files whole.
        EXPECT_EQ(ListsFixture::read(DefaultNameListPath()), QByteArray(kNameFile));
        const QString written = c.where == UserFile ? start : chosen;
        if (c.where == UserFile)
            EXPECT_EQ(ListsFixture::read(start), saved ? QByteArray(kNameFile) + "\rZoe|f" : QByteArray(kNameFile));
        else
            EXPECT_EQ(QFile::exists(chosen) && chosen != DefaultNameListPath(), saved);
        EXPECT_EQ(App().OptionSettings.ListNamesPath, saved ? written : start);
        if (c.saveAs != NoDialog) {
            ASSERT_EQ(fx.dialogs.size(), 1u);
            const FileDialogRequest& d = fx.dialogs[0];
            EXPECT_TRUE(d.save);
            EXPECT_EQ(d.fileName, "Names List.txt");
            EXPECT_EQ(d.filter, "Text Document (*.txt)|*.txt");
            EXPECT_EQ(d.defaultExt, "txt");
            EXPECT_EQ(d.initDir, fx.dir.path());
        }
        ed.hide();
    }
}

TEST(ShoppingListEditors, OpenAsksFirstAndTheNewFileIsSavedWithoutAsking)
{
    ListsFixture fx;
    const QString other = ListsFixture::write(fx.path("other.txt"), "True|kite|kites|$1.00|$2.00");
    frmItems ed;
    ed.entries()[0]->setText("yo-yo");
    ed.entries()[1]->setText("yo-yos");
    ed.entries()[2]->setText("1.00");
    ed.entries()[3]->setText("2.00");
    ed.AddToGrid();
    // Cancel keeps the edits and shows no dialog.
    fx.answer = vbCancel;
    ed.OpenList();
    EXPECT_TRUE(fx.dialogs.empty());
    EXPECT_EQ(ed.fg()->rows(), 4);
    // No, then a cancelled dialog: the edits stay in the grid.
    fx.answer = vbNo;
    ed.OpenList();
    EXPECT_EQ(ed.fg()->rows(), 4);
    // A file that cannot be read changes nothing.
    QDir(fx.dir.path()).mkdir("folder.txt");
    fx.dialogAnswer = fx.path("folder.txt");
    ed.OpenList();
    EXPECT_EQ(ed.fg()->rows(), 4);
    EXPECT_EQ(App().OptionSettings.ListItemsPath, fx.path("items.txt"));
    EXPECT_TRUE(fx.messages.last().contains("folder.txt"));
    // Another file replaces the grid and becomes the list's file.
    fx.dialogAnswer = other;
    ed.OpenList();
    EXPECT_FALSE(fx.dialogs.back().save);
    EXPECT_TRUE(fx.dialogs.back().fileName.isEmpty());
    EXPECT_EQ(App().OptionSettings.ListItemsPath, other);
    ASSERT_EQ(ed.fg()->rows(), 2);
    EXPECT_FALSE(ed.changed());
    EXPECT_EQ(ListsFixture::read(fx.path("items.txt")), QByteArray(kItemFile));
    ed.fg()->clickCell(1, 1);
    const std::size_t dialogs = fx.dialogs.size();
    ASSERT_TRUE(ed.SaveList());
    EXPECT_EQ(fx.dialogs.size(), dialogs);
    EXPECT_EQ(ListsFixture::read(other), QByteArray("False|kite|kites|$1.00|$2.00"));

    // Help shows the worksheet's page.
    QString topic;
    const HelpTopicHandler oldHelp = setHelpTopicHandler([&](const QString& t) { topic = t; });
    ed.ShowHelp();
    setHelpTopicHandler(oldHelp);
    EXPECT_TRUE(topic.endsWith("Money - Shopping.htm")) << topic.toStdString();
}

TEST(ShoppingListEditors, TheWorksheetButtonsOpenThemAndOnlySavedListsReachAPage)
{
    using Window = test::TablesWindow<frmMoneyShopping>;
    ScopedNumberLocale us(NumberLocale::english());
    Window w("frmMoneyShopping", 5);
    QTemporaryDir dir;
    App().OptionSettings.ListItemsPath = ListsFixture::write(dir.filePath("items.txt"), "True|a|as|$1.00|$2.00");
    App().OptionSettings.ListNamesPath = ListsFixture::write(dir.filePath("names.txt"), "Kim|f");
    w.messages.clear();
    int answer = vbNo;
    const MsgBoxSink old = setMsgBoxSink([&](const MsgBoxRequest& r) {
        w.messages << r.text;
        return r.text == "Save your changes?" ? answer : int(vbOK);
    });
    // Adds eight items in the editor the button shows, then closes it.
    auto addEightAndClose = [&](const char* button) {
        QTimer::singleShot(0, [&] {
            ShoppingListEditor* ed = nullptr;
            for (QWidget* top : QApplication::topLevelWidgets())
                if (auto* e = dynamic_cast<ShoppingListEditor*>(top); e && e->isVisible())
                    ed = e;
            ASSERT_NE(ed, nullptr);
            EXPECT_TRUE(ed->isModal());
            EXPECT_EQ(ed->windowTitle(), "Item List");
            for (int i = 0; i < 8; ++i) {
                ed->entries()[0]->setText(QStringLiteral("thing%1").arg(i));
                ed->entries()[1]->setText(QStringLiteral("things%1").arg(i));
                ed->entries()[2]->setText("1.00");
                ed->entries()[3]->setText("2.00");
                ed->AddToGrid();
            }
            ed->cmdClose()->click();
        });
        CommandButton* cmd = w.get<CommandButton>(button);
        ASSERT_NE(cmd, nullptr);
        cmd->click();
    };
    EXPECT_EQ(w.get<CommandButton>("cmdItems")->caption(), "Edit Item List");
    EXPECT_EQ(w.get<CommandButton>("cmdNames")->toolTipText(), "Edit name list.");
    // Closed without saving: the page still has too few items.
    addEightAndClose("cmdItems");
    w.messages.clear();
    w->Generate();
    EXPECT_EQ(w.messages, QStringList{"At least 8 items must be selected from the items list."});
    // Saved on closing: the next page draws from the new items.
    answer = vbYes;
    addEightAndClose("cmdItems");
    w.messages.clear();
    w->Generate();
    EXPECT_TRUE(w.messages.isEmpty()) << w.messages.join("; ").toStdString();
    EXPECT_TRUE(w.caption("lblItem", 1).startsWith("thing") || w.caption("lblItem", 1).startsWith("a ="));
    setMsgBoxSink(old);
}

TEST(ShoppingListEditors, EditorsAndThePanelToPictures)
{
    TV_RENDER_DIR_OR_SKIP(dir);
    const QString folder = QString::fromLocal8Bit(dir);
    ListsFixture fx;
    App().OptionSettings.ListItemsPath = QStringLiteral(TV_SOURCE_DIR "/assets/Lists/itemlist.txt");
    App().OptionSettings.ListNamesPath = QStringLiteral(TV_SOURCE_DIR "/assets/Lists/namelist.txt");
    frmItems items;
    items.entries()[0]->setText("kite");
    items.show();
    items.grab().save(folder + "/shopping_item_list.png");
    frmNameList names;
    names.show();
    names.grab().save(folder + "/shopping_name_list.png");
    test::TablesWindow<frmMoneyShopping> w("frmMoneyShopping", 3);
    w->picControlPanel()->widget()->grab().save(folder + "/shopping_panel.png");
}

}  // namespace test_shopping_editors
