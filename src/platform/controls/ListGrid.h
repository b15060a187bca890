#pragma once
// The list grid: rows and columns of text cells, the first rows and columns optionally
// fixed (a header row, a row-number column: fixed cells are not data). Cells may show a
// check box (state 1 checked, 2 unchecked, 0 no box) and carry a data value; rows carry
// a data value too. The user selects one or several rows and edits a cell in place on a
// click; the edit has a maximum length and a per-key event whose filter can drop keys
// (pasted text obeys it too). The grid loads and saves its non-fixed cells as text:
// "|" between cells, a carriage return between rows. It works as an invisible element.

#include <QString>
#include <QStringList>
#include <QVariant>
#include <vector>

#include "platform/controls/OptionControl.h"

class QTableView;
class QItemSelection;

namespace tv {

class FilteredLineEdit;
class ListGridModel;

// Check-box states of a cell.
enum GridCheck : int { flexNoCheckbox = 0, flexChecked = 1, flexUnchecked = 2 };
// Selection modes.
enum GridSelectionMode : int { flexSelectionFree = 0, flexSelectionByRow = 1, flexSelectionListBox = 3 };

class ListGrid : public OptionControl {
public:
    ListGrid();
    ~ListGrid() override;
    ElementKind kind() const override { return ElementKind::ListGrid; }
    std::unique_ptr<Element> cloneForLoad() const override;

    int rows() const;
    void setRows(int n);  // new rows are blank; fixed rows stay
    int cols() const;
    void setCols(int n);
    int fixedRows() const;
    void setFixedRows(int n);
    int fixedCols() const;
    void setFixedCols(int n);
    // The check states a worksheet file gave for the rows of its list, kept while the grid
    // holds fewer rows than they name (its list could not be read), so that a sheet saved
    // again keeps them; a new list (setRows) ends them.
    void setFileRowChecks(std::vector<int> states);
    const std::vector<int>& fileRowChecks() const { return m_fileRowChecks; }

    // Cell text; reading outside the grid gives the empty text, writing there is ignored.
    QString textMatrix(int row, int col) const;
    void setTextMatrix(int row, int col, const QString& text);
    int cellChecked(int row, int col) const;
    void setCellChecked(int row, int col, int state);
    // The colour of a cell's text (0x00BBGGRR); -1 for the grid's own.
    VbColor cellForeColor(int row, int col) const;
    void setCellForeColor(int row, int col, VbColor color);
    QVariant cellData(int row, int col) const;
    void setCellData(int row, int col, const QVariant& v);
    QVariant rowData(int row) const;
    void setRowData(int row, const QVariant& v);

    // Appends a row (or inserts it before row `before`) with the given cells from column 0.
    void addItem(const QStringList& cells, int before = -1);
    // Inserts a blank row before the given row.
    void insertRow(int before);
    void removeItem(int row);
    // Removes the non-fixed rows.
    void clearRows();

    // Selection.
    int selectionMode() const { return m_selectionMode; }
    void setSelectionMode(int m);
    int row() const;  // current row (-1 for none)
    int col() const;
    void select(int row, int col = -1);  // makes the row current and the only selected one
    bool isSelected(int row) const;
    void setIsSelected(int row, bool s);
    int selectedRows() const;
    int selectedRow(int i) const;  // the i-th selected row, top to bottom

    // Editing in place.
    bool editable() const { return m_editable; }
    void setEditable(bool e);
    int editMaxLength() const { return m_editMaxLength; }
    void setEditMaxLength(int n);  // 0: no limit
    // Starts editing a cell (as a click on an editable cell does); false when refused.
    bool editCell(int row, int col);
    // The in-place editor while an edit is open, else nullptr.
    FilteredLineEdit* editor() const;
    // Ends the open edit, keeping its text.
    void finishEdit();
    // As the user's click on a cell: selects it, toggles a check box cell of an
    // editable grid, or opens the editor on an editable text cell.
    void clickCell(int row, int col);

    // Column widths in twips; autoSize fits columns c0..c1 to their contents.
    double colWidth(int col) const;
    void setColWidth(int col, double twips);
    void autoSize(int col0, int col1 = -1);
    // Shows every text of the column whole: the column takes the width the other columns
    // leave, its texts wrap in it, and each row grows to hold its text.
    void wrapColumn(int col);
    void showCell(int row, int col);

    // Text load and save of the non-fixed cells. Load resizes the rows to the lines of
    // the file (a missing or empty file gives no rows) and returns false when the file
    // cannot be read; save returns false when the file cannot be written whole.
    bool loadText(const QString& path);
    bool saveText(const QString& path) const;
    // Files hold Windows-1252 text. The same as text in memory:
    void fromText(const QString& text);
    QString toText() const;

    // Events. StartEdit may cancel the edit (and set the edit's maximum length);
    // KeyPressEdit sees each key typed or pasted into the editor (set it to 0 to drop it).
    std::function<void(ListGrid&, int row, int col, bool& cancel)> onStartEdit;
    std::function<void(ListGrid&, int row, int col, int& keyAscii)> onKeyPressEdit;
    std::function<void(ListGrid&, int row, int col)> onAfterEdit;
    // Typed or pasted text of the edit was cut at the edit's maximum length.
    std::function<void(ListGrid&, int row, int col)> onEditLimitReached;
    std::function<void(ListGrid&)> onClick;
    std::function<void(ListGrid&)> onSelChange;

    QTableView* view() const { return m_view; }
    // Whether a dropped key in the editor beeps (off by default).
    bool beepOnDroppedKey = false;

private:
    friend class ListGridDelegate;
    void selectionChanged();
    // A click's action on a cell: toggles a check box or opens the editor (editable grid).
    void activateCell(int row, int col);
    ListGridModel* m_model;
    QTableView* m_view;
    int m_selectionMode = flexSelectionFree;
    bool m_editable = false;
    int m_editMaxLength = 0;
    int m_editRow = -1, m_editCol = -1;
    bool m_fromCode = false;
    std::vector<int> m_fileRowChecks;
};

}  // namespace tv
