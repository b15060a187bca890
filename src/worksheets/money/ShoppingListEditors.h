#pragma once
// The two list editors of the Money: Shopping worksheet: frmItems ("Item List") keeps the
// item list, frmNameList ("Name List") the name list (ShoppingLists.h has the rows and the
// files). They are one window that differs by its list: the grid's columns, the entry boxes
// below it and their key rules are data of the list. The worksheet opens them modally from
// its "Edit Item List" and "Edit Name List" buttons; the generator reads the saved files,
// so edits that were never saved never reach a worksheet.
//
// No cell ever takes "|", a carriage return or a line feed, typed or pasted, in the grid or
// in an entry box: they would shift the fields of the line when the list is read back.

#include <vector>

#include "app/ListFileEditor.h"
#include "worksheets/money/ShoppingLists.h"

class QPushButton;

namespace tv {

class TextBox;

enum class ShoppingList { Items, Names };

class ShoppingListEditor : public ListFileEditor {
public:
    ShoppingListEditor(ShoppingList list, QWidget* parent);
    ~ShoppingListEditor() override;

    ShoppingList list() const { return m_list; }
    // The entry boxes in order: items txtInput(0), txtInput(1), txtRange(0), txtRange(1);
    // names txtName, txtGender.
    const std::vector<TextBox*>& entries() const { return m_entries; }
    QPushButton* cmdAdd() const { return m_add; }

    // The "&Add" button: a new row at the end from the entry boxes.
    void AddToGrid();

    // The list as the grid holds it.
    std::vector<ItemRow> itemRows() const;
    std::vector<NameRow> nameRows() const;
    ItemRow itemRow(int row) const;

protected:
    FileReadResult readRows(const QString& path) override;
    FileWriteResult writeRows(const QString& path) const override;
    // An item list file must read as one (ReadItemList), as the worksheet asks.
    FileReadResult probeFile(const QString& path) const override;
    void rowInserted(int row) override;

private:
    void buildEntries();
    void setUpCellEditing();
    // Marks the cells of a row that worksheets cannot take as they stand: an item name
    // longer than a name may be, a price that is no amount of money, a person's name or
    // gender that is no printable text.
    void markRow(int row);
    // Says, once for each entry or edit, that a typed name was cut at the limit.
    void sayNameLimit();

    ShoppingList m_list;
    std::vector<TextBox*> m_entries;
    QPushButton* m_add = nullptr;
    QString m_textBeforeEdit;
    bool m_toldNameLimit = false;
};

class frmItems : public ShoppingListEditor {
public:
    explicit frmItems(QWidget* parent = nullptr) : ShoppingListEditor(ShoppingList::Items, parent) {}
};
class frmNameList : public ShoppingListEditor {
public:
    explicit frmNameList(QWidget* parent = nullptr) : ShoppingListEditor(ShoppingList::Names, parent) {}
};

// Shows the editor of the list modally and waits for it to close.
void ShowShoppingListEditor(ShoppingList list, QWidget* parent = nullptr);

// Key rules of the list cells, for a KeyPress handler (a code set to 0 is dropped):
// any text but "|", a carriage return or a line feed; a price takes digits, ",", "." and
// Backspace; a gender "m", "f" and Backspace.
void ListTextKey(int& keyAscii);
void PriceKey(int& keyAscii);
void GenderKey(int& keyAscii);

}  // namespace tv
