/*
 * Presents a grid of text and check cells through a QTableView, with the cells held in
 * ListGridModel and in-place editing run by ListGridDelegate. A click raises Click and then goes
 * to activateCell, which toggles a check cell or opens the editor; both ways end in AfterEdit once
 * the model holds the new value. Setters called from code write the cells directly and only ask
 * for a repaint, so they raise no AfterEdit. Row and column numbers count the fixed rows and
 * columns, which come first. The data cells can also be turned into delimited text and back.
 */
#include "platform/controls/ListGrid.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QFile>
#include <QHeaderView>
#include <QMouseEvent>
#include <QPalette>
#include <QPointer>
#include <QSaveFile>
#include <QStyledItemDelegate>
#include <QTableView>
#include <set>

#include "lib/FileDisk.h"
#include "lib/Win1252.h"
#include "platform/controls/FilteredLineEdit.h"
#include "platform/page/PagePainter.h"

namespace tv {

// The grid's cells. Fixed rows and columns are painted as headers and never selected
// or edited.
class ListGridModel : public QAbstractTableModel {
public:
    // The check state decides the kind of cell: with flexNoCheckbox it is a text cell that can be
    // edited, otherwise a click toggles it.
    struct GridCell {
        QString text;
        int check = flexNoCheckbox;
        QVariant data;
        VbColor foreColor = -1;  // -1: the grid's own text colour
    };

    // The cells vector has to hold nRows rows of nCols cells and rowData has to hold nRows
    // entries. The code indexes them without further checks, so size changes go through resize,
    // insertAt and removeAt, which keep them in step.
    int nRows = 0, nCols = 0, fixedRows = 0, fixedCols = 0;
    bool editable = false;
    std::vector<std::vector<GridCell>> cells;  // [row][col]
    std::vector<QVariant> rowData;
    // Called after a check state has changed through setData, which is the way a click takes;
    // direct writes to the cells do not reach it.
    std::function<void(int, int)> userChecked;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override { return parent.isValid() ? 0 : nRows; }
    int columnCount(const QModelIndex& parent = QModelIndex()) const override { return parent.isValid() ? 0 : nCols; }

    bool valid(int r, int c) const { return r >= 0 && r < nRows && c >= 0 && c < nCols; }
    bool isFixed(int r, int c) const { return r < fixedRows || c < fixedCols; }

    QVariant data(const QModelIndex& idx, int role) const override
    {
        if (!valid(idx.row(), idx.column()))
            return {};
        const GridCell& cell = cells[idx.row()][idx.column()];
        switch (role) {
        case Qt::DisplayRole:
        case Qt::EditRole:
            return cell.text;
        case Qt::CheckStateRole:
            // An invalid value makes the view draw no check box, whereas Unchecked would draw an
            // empty one.
            if (cell.check == flexNoCheckbox)
                return {};
            return cell.check == flexChecked ? Qt::Checked : Qt::Unchecked;
        case Qt::BackgroundRole:
            if (isFixed(idx.row(), idx.column()))
                return QApplication::palette().button();
            return {};
        case Qt::ForegroundRole:
            if (cell.foreColor < 0)
                return {};
            return vbToQColor(cell.foreColor);
        default:
            return {};
        }
    }

    Qt::ItemFlags flags(const QModelIndex& idx) const override
    {
        if (!valid(idx.row(), idx.column()))
            return Qt::NoItemFlags;
        if (isFixed(idx.row(), idx.column()))
            return Qt::ItemIsEnabled;
        // Check boxes are toggled by the grid itself (one click anywhere on the cell), so
        // the view is not told they are checkable.
        Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
        if (editable && cells[idx.row()][idx.column()].check == flexNoCheckbox)
            f |= Qt::ItemIsEditable;
        return f;
    }

    // Serves the user's changes: the editor writes its text here, and a click writes a check
    // state. Text raises no event from here, because the delegate does that after the write.
    bool setData(const QModelIndex& idx, const QVariant& v, int role) override
    {
        if (!valid(idx.row(), idx.column()))
            return false;
        GridCell& cell = cells[idx.row()][idx.column()];
        if (role == Qt::EditRole) {
            cell.text = v.toString();
        } else if (role == Qt::CheckStateRole) {
            cell.check = v.toInt() == Qt::Checked ? flexChecked : flexUnchecked;
            emit dataChanged(idx, idx);
            if (userChecked)
                userChecked(idx.row(), idx.column());
            return true;
        } else {
            return false;
        }
        emit dataChanged(idx, idx);
        return true;
    }

    // Tells the view about a cell that was written directly; the indices must be valid.
    void changed(int r, int c)
    {
        const QModelIndex i = index(r, c);
        emit dataChanged(i, i);
    }

    // Settles the columns before the rows, so that added rows are built with the final width.
    // Cells that stay inside the new size keep their contents, and negative sizes count as 0.
    void resize(int rowsWanted, int colsWanted)
    {
        rowsWanted = std::max(0, rowsWanted);
        colsWanted = std::max(0, colsWanted);
        if (colsWanted != nCols) {
            // A change of column count resets the model, which clears the selection and the
            // current cell in the view; the row changes below announce just the rows they touch.
            beginResetModel();
            nCols = colsWanted;
            for (auto& r : cells)
                r.resize(nCols);
            fixedCols = std::min(fixedCols, nCols);
            endResetModel();
        }
        if (rowsWanted > nRows) {
            beginInsertRows({}, nRows, rowsWanted - 1);
            cells.resize(rowsWanted, std::vector<GridCell>(nCols));
            rowData.resize(rowsWanted);
            nRows = rowsWanted;
            endInsertRows();
        } else if (rowsWanted < nRows) {
            // The range is inclusive: going from 50 rows to 3 removes rows 3 to 49.
            beginRemoveRows({}, rowsWanted, nRows - 1);
            cells.resize(rowsWanted);
            rowData.resize(rowsWanted);
            nRows = rowsWanted;
            endRemoveRows();
        }
        // The fixed rows can never outnumber the rows; the columns got the same bound above.
        fixedRows = std::min(fixedRows, nRows);
    }

    // Needs a position from 0 to nRows, where nRows appends. The fixed count stays as it is, so a
    // row inserted at 0 in a grid with one fixed row becomes the fixed one and pushes the old one
    // among the data.
    void insertAt(int before)
    {
        beginInsertRows({}, before, before);
        cells.insert(cells.begin() + before, std::vector<GridCell>(nCols));
        rowData.insert(rowData.begin() + before, QVariant());
        ++nRows;
        endInsertRows();
    }

    // Needs a valid row. Fixed rows go by position, so removing one makes the next row fixed, as
    // far as there are rows left.
    void removeAt(int row)
    {
        beginRemoveRows({}, row, row);
        cells.erase(cells.begin() + row);
        rowData.erase(rowData.begin() + row);
        --nRows;
        fixedRows = std::min(fixedRows, nRows);
        endRemoveRows();
    }

    // Clamps to the present size, so the rows and columns have to be set before the fixed counts.
    // The reset makes the view ask again for the background and flags of the cells.
    void setFixed(int fr, int fc)
    {
        beginResetModel();
        fixedRows = std::clamp(fr, 0, nRows);
        fixedCols = std::clamp(fc, 0, nCols);
        endResetModel();
    }

    void setEditable(bool e)
    {
        beginResetModel();
        editable = e;
        endResetModel();
    }
};

// Opens the in-place editor: a one-line box with the grid's maximum length whose keys
// pass the grid's KeyPressEdit event.
class ListGridDelegate : public QStyledItemDelegate {
public:
    explicit ListGridDelegate(ListGrid* g) : QStyledItemDelegate(g->view()), grid(g) {}

    // Returning null leaves the cell without an editor, which is how a StartEdit handler refuses
    // the edit. Otherwise the cell and the editor are noted, so that the grid can find, finish or
    // limit the open edit later.
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& idx) const override
    {
        const int r = idx.row(), c = idx.column();
        bool cancel = false;
        raiseEvent("StartEdit", grid->onStartEdit, *grid, r, c, cancel);
        if (cancel)
            return nullptr;
        auto* ed = new FilteredLineEdit(parent);
        ed->setFrame(false);
        ed->limit = grid->m_editMaxLength;
        ed->beepOnDrop = grid->beepOnDroppedKey;
        ListGrid* g = grid;
        // The row and column are captured by value: the events name the cell on which the editor
        // was opened.
        ed->keyFilter = [g, r, c](int& k) {
            raiseEvent("KeyPressEdit", g->onKeyPressEdit, *g, r, c, k);
        };
        ed->limitReached = [g, r, c] {
            raiseEvent("EditLimitReached", g->onEditLimitReached, *g, r, c);
        };
        grid->m_editRow = r;
        grid->m_editCol = c;
        editor = ed;
        return ed;
    }

    void setEditorData(QWidget* w, const QModelIndex& idx) const override
    {
        if (auto* ed = qobject_cast<QLineEdit*>(w))
            ed->setText(idx.data(Qt::EditRole).toString());
    }

    void setModelData(QWidget* w, QAbstractItemModel* model, const QModelIndex& idx) const override
    {
        auto* ed = qobject_cast<QLineEdit*>(w);
        if (!ed)
            return;
        // The model is written before the event, so an AfterEdit handler reads the new text from
        // textMatrix. The event comes with each commit, whether or not the text differs.
        model->setData(idx, ed->text(), Qt::EditRole);
        raiseEvent("AfterEdit", grid->onAfterEdit, *grid, idx.row(), idx.column());
    }

    void destroyEditor(QWidget* w, const QModelIndex& idx) const override
    {
        // An older editor may be destroyed after a new one has opened; the comparison keeps it
        // from wiping the new one's record.
        if (w == editor.data()) {
            grid->m_editRow = grid->m_editCol = -1;
            editor = nullptr;
        }
        QStyledItemDelegate::destroyEditor(w, idx);
    }

    ListGrid* grid;
    // Mutable because the delegate's overrides that set it are const; the QPointer also turns null
    // if the editor is deleted by other means.
    mutable QPointer<FilteredLineEdit> editor;
};

namespace {
// Remembers the keyboard modifiers of the last mouse press on the grid.
class PressWatcher : public QObject {
public:
    explicit PressWatcher(QObject* parent) : QObject(parent) {}
    Qt::KeyboardModifiers modifiers;

protected:
    // The clicked signal carries no modifiers, so they are noted at the press. Returning false
    // lets the event go on to the view.
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::MouseButtonPress)
            modifiers = static_cast<QMouseEvent*>(e)->modifiers();
        return false;
    }
};

// The cast holds only as long as the view keeps the delegate that the constructor installed.
ListGridDelegate* delegateOf(const QTableView* v)
{
    return static_cast<ListGridDelegate*>(v->itemDelegate());
}
}  // namespace

ListGrid::ListGrid() : OptionControl(new QTableView), m_model(nullptr), m_view(static_cast<QTableView*>(widget()))
{
    m_model = new ListGridModel;
    m_model->setParent(m_view);
    // The usual defaults of a new grid: 50 rows, 10 columns, one fixed row and column.
    m_model->resize(50, 10);
    // Has to follow the resize, because on an empty model both counts would be clamped to 0.
    m_model->setFixed(1, 1);
    m_view->setModel(m_model);
    m_view->setItemDelegate(new ListGridDelegate(this));
    m_view->horizontalHeader()->hide();
    m_view->verticalHeader()->hide();
    m_view->verticalHeader()->setDefaultSectionSize(m_view->fontMetrics().height() + 6);
    m_view->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_view->setSelectionBehavior(QAbstractItemView::SelectItems);
    m_view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Check cells have no editor to report their change, so AfterEdit is raised from here, unless
    // m_fromCode is set.
    m_model->userChecked = [this](int r, int c) {
        if (!m_fromCode)
            raiseEvent("AfterEdit", onAfterEdit, *this, r, c);
    };
    // The selection model exists only once setModel has run, so this connection has to come after
    // it.
    QObject::connect(m_view->selectionModel(), &QItemSelectionModel::selectionChanged, m_view,
                     [this] { selectionChanged(); });
    auto* watcher = new PressWatcher(m_view->viewport());
    m_view->viewport()->installEventFilter(watcher);
    QObject::connect(m_view, &QTableView::clicked, m_view, [this, watcher](const QModelIndex& i) {
        raiseEvent("Click", onClick, *this);
        // A plain click acts on the cell; Shift and Ctrl clicks only select rows.
        if (!(watcher->modifiers & (Qt::ShiftModifier | Qt::ControlModifier)))
            activateCell(i.row(), i.column());
    });
}

ListGrid::~ListGrid() = default;

// Sets the size first, then the fixed counts that are clamped to it, and then copies the cell and
// row data whole, which fits because the dimensions already match. The grid's own handlers go over
// last, so the steps before raise none of those events on the copy.
std::unique_ptr<Element> ListGrid::cloneForLoad() const
{
    auto c = std::make_unique<ListGrid>();
    copyControlTo(*c);
    c->setCols(cols());
    c->setRows(rows());
    c->setFixedRows(fixedRows());
    c->setFixedCols(fixedCols());
    c->m_model->cells = m_model->cells;
    c->m_model->rowData = m_model->rowData;
    for (int col = 0; col < cols(); ++col)
        c->m_view->setColumnWidth(col, m_view->columnWidth(col));
    c->setSelectionMode(m_selectionMode);
    c->setEditable(m_editable);
    c->setEditMaxLength(m_editMaxLength);
    c->beepOnDroppedKey = beepOnDroppedKey;
    c->onStartEdit = onStartEdit;
    c->onKeyPressEdit = onKeyPressEdit;
    c->onAfterEdit = onAfterEdit;
    c->onEditLimitReached = onEditLimitReached;
    c->onClick = onClick;
    c->onSelChange = onSelChange;
    return c;
}

int ListGrid::rows() const { return m_model->nRows; }
void ListGrid::setRows(int n)
{
    // The stored states belong to the earlier row count, so a new count discards them.
    m_fileRowChecks.clear();
    m_model->resize(n, m_model->nCols);
}

// Keeps the states only when there are more of them than rows: with 3 rows, 5 states are stored,
// while 3 states leave the list empty. Since setRows clears the list, this has to be called after
// the rows are set.
void ListGrid::setFileRowChecks(std::vector<int> states)
{
    m_fileRowChecks = static_cast<int>(states.size()) > rows() ? std::move(states) : std::vector<int>();
}
int ListGrid::cols() const { return m_model->nCols; }
void ListGrid::setCols(int n) { m_model->resize(m_model->nRows, n); }
int ListGrid::fixedRows() const { return m_model->fixedRows; }
void ListGrid::setFixedRows(int n) { m_model->setFixed(n, m_model->fixedCols); }
int ListGrid::fixedCols() const { return m_model->fixedCols; }
void ListGrid::setFixedCols(int n) { m_model->setFixed(m_model->fixedRows, n); }

// A cell outside the grid reads as empty text; the other cell getters likewise answer with a
// neutral value, and the setters ignore such a cell.
QString ListGrid::textMatrix(int row, int col) const
{
    return m_model->valid(row, col) ? m_model->cells[row][col].text : QString();
}

void ListGrid::setTextMatrix(int row, int col, const QString& text)
{
    if (!m_model->valid(row, col))
        return;
    m_model->cells[row][col].text = text;
    m_model->changed(row, col);
}

int ListGrid::cellChecked(int row, int col) const
{
    return m_model->valid(row, col) ? m_model->cells[row][col].check : flexNoCheckbox;
}

void ListGrid::setCellChecked(int row, int col, int state)
{
    if (!m_model->valid(row, col))
        return;
    // Any state other than checked or unchecked turns the cell back into a text cell.
    m_model->cells[row][col].check = (state == flexChecked || state == flexUnchecked) ? state : flexNoCheckbox;
    m_model->changed(row, col);
}

VbColor ListGrid::cellForeColor(int row, int col) const
{
    return m_model->valid(row, col) ? m_model->cells[row][col].foreColor : -1;
}

void ListGrid::setCellForeColor(int row, int col, VbColor color)
{
    if (!m_model->valid(row, col))
        return;
    // All negative colours are stored as -1, the mark for the grid's own text colour.
    m_model->cells[row][col].foreColor = color < 0 ? -1 : color;
    m_model->changed(row, col);
}

QVariant ListGrid::cellData(int row, int col) const
{
    return m_model->valid(row, col) ? m_model->cells[row][col].data : QVariant();
}

// The attached value is not displayed, so no repaint is requested.
void ListGrid::setCellData(int row, int col, const QVariant& v)
{
    if (m_model->valid(row, col))
        m_model->cells[row][col].data = v;
}

QVariant ListGrid::rowData(int row) const
{
    return row >= 0 && row < rows() ? m_model->rowData[row] : QVariant();
}

void ListGrid::setRowData(int row, const QVariant& v)
{
    if (row >= 0 && row < rows())
        m_model->rowData[row] = v;
}

// A position outside the grid appends: with 5 rows, both -1 and 9 give row 5. insertRow clamps
// instead, so there -1 gives row 0. Texts beyond the last column are ignored.
void ListGrid::addItem(const QStringList& cells, int before)
{
    const int at = (before < 0 || before > rows()) ? rows() : before;
    m_model->insertAt(at);
    for (int c = 0; c < cells.size() && c < cols(); ++c)
        m_model->cells[at][c].text = cells[c];
    // The row was announced while still blank, so its texts need a signal of their own; one covers
    // the whole row.
    if (!cells.isEmpty())
        emit m_model->dataChanged(m_model->index(at, 0), m_model->index(at, cols() - 1));
}

void ListGrid::insertRow(int before)
{
    m_model->insertAt(std::clamp(before, 0, rows()));
}

void ListGrid::removeItem(int row)
{
    if (row >= 0 && row < rows())
        m_model->removeAt(row);
}

// Cutting down to the fixed rows removes the data rows together with their checks and attached
// values, and keeps the column setup.
void ListGrid::clearRows()
{
    setRows(fixedRows());
}

void ListGrid::setSelectionMode(int m)
{
    m_selectionMode = m;
    m_view->setSelectionBehavior(m == flexSelectionFree ? QAbstractItemView::SelectItems
                                                        : QAbstractItemView::SelectRows);
}

// Reports the current cell, which is not the same as the selection: Ctrl clicks can leave several
// rows selected or the current one deselected. It is -1 when there is no current cell.
int ListGrid::row() const
{
    const QModelIndex i = m_view->currentIndex();
    return i.isValid() ? i.row() : -1;
}

int ListGrid::col() const
{
    const QModelIndex i = m_view->currentIndex();
    return i.isValid() ? i.column() : -1;
}

void ListGrid::select(int row, int col)
{
    if (row < 0 || row >= rows())
        return;
    // Without a usable column the first data column is taken: column 1 of 10 when one column is
    // fixed. If all columns are fixed it is the last one, and a grid without columns gives -1 and
    // selects nothing.
    const int c = (col >= 0 && col < cols()) ? col : std::min(fixedCols(), cols() - 1);
    if (c < 0)
        return;
    QItemSelectionModel::SelectionFlags flags = QItemSelectionModel::ClearAndSelect;
    // The selection model does not know the view's row behaviour, so whole rows have to be asked
    // for explicitly.
    if (m_selectionMode != flexSelectionFree)
        flags |= QItemSelectionModel::Rows;
    m_view->selectionModel()->setCurrentIndex(m_model->index(row, c), flags);
}

// One selected data cell is enough to count the row, and fixed cells are left out, so a fixed row
// is never reported as selected.
bool ListGrid::isSelected(int row) const
{
    for (int c = 0; c < cols(); ++c)
        if (m_view->selectionModel()->isSelected(m_model->index(row, c)) && !m_model->isFixed(row, c))
            return true;
    return false;
}

// Adds or removes just this row's data cells and leaves the selection of other rows alone, unlike
// select, which replaces it.
void ListGrid::setIsSelected(int row, bool s)
{
    if (row < fixedRows() || row >= rows() || fixedCols() >= cols())
        return;
    const QItemSelection range(m_model->index(row, fixedCols()), m_model->index(row, cols() - 1));
    m_view->selectionModel()->select(range, s ? QItemSelectionModel::Select : QItemSelectionModel::Deselect);
}

int ListGrid::selectedRows() const
{
    int n = 0;
    for (int r = fixedRows(); r < rows(); ++r)
        if (isSelected(r))
            ++n;
    return n;
}

// Takes i as a zero-based position among the selected rows, from the top. With rows 2 and 5
// selected, i = 1 is counted down to 0 at row 2 and matches at row 5. A position past the last
// one, or a negative one, gives -1.
int ListGrid::selectedRow(int i) const
{
    for (int r = fixedRows(); r < rows(); ++r)
        if (isSelected(r) && i-- == 0)
            return r;
    return -1;
}

void ListGrid::selectionChanged()
{
    raiseEvent("SelChange", onSelChange, *this);
}

// Both halves are needed: the model's flags say which cells may be edited, and the triggers say
// which keys start an edit.
void ListGrid::setEditable(bool e)
{
    m_editable = e;
    m_model->setEditable(e);
    // Clicks open the editor through activateCell; keys (typing, F2) open it here.
    m_view->setEditTriggers(e ? (QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed)
                              : QAbstractItemView::NoEditTriggers);
}

// Reaches an editor that is already open as well as later ones; 0 means no limit, and negative
// values are taken as 0.
void ListGrid::setEditMaxLength(int n)
{
    m_editMaxLength = std::max(0, n);
    if (FilteredLineEdit* ed = editor())
        ed->limit = m_editMaxLength;
}

bool ListGrid::editCell(int row, int col)
{
    if (!m_editable || !m_model->valid(row, col) || m_model->isFixed(row, col)
        || cellChecked(row, col) != flexNoCheckbox)
        return false;
    // Commits the open edit to its own cell before the current cell moves. That can run an
    // AfterEdit handler which changes the grid, so the indexes below are made only afterwards.
    finishEdit();
    m_view->setCurrentIndex(m_model->index(row, col));
    m_view->edit(m_model->index(row, col));
    // Still false here when a StartEdit handler refused the edit.
    return editor() != nullptr;
}

FilteredLineEdit* ListGrid::editor() const
{
    return delegateOf(m_view)->editor.data();
}

// Commits first and closes second, because closing alone would throw the typed text away. NoHint
// keeps the view from opening an editor on a neighbouring cell. Without an open editor nothing
// happens.
void ListGrid::finishEdit()
{
    ListGridDelegate* d = delegateOf(m_view);
    if (FilteredLineEdit* ed = d->editor.data()) {
        emit d->commitData(ed);
        emit d->closeEditor(ed, QAbstractItemDelegate::NoHint);
    }
}

// Plays a plain click from code in the same order as a real one: Click first, then the action on
// the cell. A fixed cell raises Click but is neither selected nor activated.
void ListGrid::clickCell(int row, int col)
{
    if (!m_model->valid(row, col))
        return;
    finishEdit();
    if (!m_model->isFixed(row, col))
        select(row, col);
    raiseEvent("Click", onClick, *this);
    activateCell(row, col);
}

void ListGrid::activateCell(int row, int col)
{
    if (!m_editable || !m_model->valid(row, col) || m_model->isFixed(row, col))
        return;
    if (cellChecked(row, col) != flexNoCheckbox) {
        const bool wasChecked = cellChecked(row, col) == flexChecked;
        // Goes through setData rather than setCellChecked, because only that way reaches
        // userChecked and so AfterEdit.
        m_model->setData(m_model->index(row, col), wasChecked ? Qt::Unchecked : Qt::Checked, Qt::CheckStateRole);
    } else if (!editor() || m_editRow != row || m_editCol != col) {
        editCell(row, col);
    }
}

double ListGrid::colWidth(int col) const
{
    return pixelsToTwips(m_view->columnWidth(col), m_view);
}

void ListGrid::setColWidth(int col, double twips)
{
    if (col >= 0 && col < cols())
        m_view->setColumnWidth(col, twipsToPixels(twips, m_view));
}

// Sizes the columns from col0 to col1 inclusive, as far as they exist. A col1 before col0 means
// one column: autoSize(3, 0) sizes column 3 only.
void ListGrid::autoSize(int col0, int col1)
{
    if (col1 < col0)
        col1 = col0;
    for (int c = std::max(0, col0); c <= col1 && c < cols(); ++c)
        m_view->resizeColumnToContents(c);
}

// The column stretches over the width that the others leave, so its text wraps instead of running
// on, and the rows are then sized to the height of the wrapped lines.
void ListGrid::wrapColumn(int col)
{
    m_view->setWordWrap(true);
    m_view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_view->horizontalHeader()->setSectionResizeMode(col, QHeaderView::Stretch);
    m_view->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
}

void ListGrid::showCell(int row, int col)
{
    if (m_model->valid(row, col))
        m_view->scrollTo(m_model->index(row, col));
}

// Writes the data cells' text only, leaving out the fixed cells, checks, colours and attached
// values. Two rows of two cells give "a|b", a carriage return and "c|d", with no break at the end.
QString ListGrid::toText() const
{
    QStringList lines;
    for (int r = fixedRows(); r < rows(); ++r) {
        QStringList cells;
        for (int c = fixedCols(); c < cols(); ++c)
            cells << m_model->cells[r][c].text;
        lines << cells.join(QLatin1Char('|'));
    }
    return lines.join(QLatin1Char('\r'));
}

void ListGrid::fromText(const QString& text)
{
    // An open editor has to commit to its old cell now, or its text could land in a newly loaded
    // row.
    finishEdit();
    QString t = text;
    // Lines end in a carriage return; a line feed (alone or after the carriage return)
    // from files written elsewhere ends a line as well.
    t.replace(QLatin1String("\r\n"), QLatin1String("\r"));
    t.replace(QLatin1Char('\n'), QLatin1Char('\r'));
    QStringList lines = t.split(QLatin1Char('\r'));
    // Drops one empty line at most: "a" followed by two breaks still gives two rows, the second
    // blank.
    if (!lines.isEmpty() && lines.back().isEmpty())
        lines.removeLast();  // the break after the last line, or an empty text
    int widest = 0;
    // A line has one more cell than it has bars: "a|b|c" has 2 bars and 3 cells.
    for (const QString& l : lines)
        widest = std::max(widest, static_cast<int>(l.count(QLatin1Char('|'))) + 1);
    const int fr = fixedRows(), fc = fixedCols();
    setRows(fr);  // drop the old data rows with their checks and data
    // The grid widens when the text needs it and never narrows: with 1 fixed column and 3 cells in
    // the widest line, it gets at least 4 columns.
    if (fc + widest > cols())
        setCols(fc + widest);
    // Comes after the columns are set, so each new row has a cell for each part written below.
    setRows(fr + static_cast<int>(lines.size()));
    for (int i = 0; i < lines.size(); ++i) {
        const QStringList cells = lines[i].split(QLatin1Char('|'));
        for (int j = 0; j < cells.size(); ++j)
            m_model->cells[fr + i][fc + j].text = cells[j];
    }
    if (!lines.isEmpty())
        emit m_model->dataChanged(m_model->index(fr, 0), m_model->index(rows() - 1, cols() - 1));
}

// A file that cannot be read leaves the grid without data rows and returns false; the old contents
// are not kept.
bool ListGrid::loadText(const QString& path)
{
    const FileReadResult read = ReadWholeFile(path);
    fromText(read.ok() ? win1252::decode(read.bytes) : QString());
    return read.ok();
}

// The text goes out in the Windows-1252 encoding that loadText decodes, and the result tells
// whether the write succeeded.
bool ListGrid::saveText(const QString& path) const
{
    return WriteWholeFile(path, win1252::encode(toText())).ok;
}

}  // namespace tv
