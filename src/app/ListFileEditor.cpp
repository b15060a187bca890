/*
 * Shows a list kept in a text file as a grid in a modal window, with commands to open, save,
 * insert and delete rows. The path of the current file lives in the program's option settings, and
 * optionPath gives access to it there. Rows come in through readRows and go out through writeRows.
 * Edits set mblnChanged, which a finished load or write clears and settleChanges tests before
 * another list replaces this one. Place the grid before loadOptionFile, because loading works out
 * the column widths from the grid's width at that moment.
 */
#include "app/ListFileEditor.h"

#include <QDir>
#include <QFileInfo>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>
#include <algorithm>
#include <cmath>

#include "app/WorksheetForm.h"
#include "platform/controls/Dialogs.h"
#include "platform/controls/ListGrid.h"
#include "platform/controls/MessageBox.h"

namespace tv {

namespace {

const QString kNotSaved = QStringLiteral("Your changes have not been saved.");

// The file a path names, for comparing two paths: the same file by another spelling
// (a relative path, "..", a link) counts as the same.
QString sameFileKey(const QString& path)
{
    const QFileInfo info(path);
    const QString canonical = info.canonicalFilePath();
    // canonicalFilePath is empty for a file that does not exist, such as a new name typed in Save
    // As, so the cleaned absolute path stands in for it.
    return canonical.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : canonical;
}

CommonDialog& listFileDialog()
{
    CommonDialog& dlg = CommonDialog::forCommand();
    dlg.Filter = QStringLiteral("Text Document (*.txt)|*.txt");
    dlg.DefaultExt = QStringLiteral("txt");
    dlg.InitDir = App().DataFolders.MyDocsPath;
    // The overwrite prompt belongs to the dialog; writeTo itself does not ask before it replaces a
    // file.
    dlg.Flags = cdlOFNHideReadOnly | cdlOFNOverwritePrompt;
    return dlg;
}

}  // namespace

ListFileEditor::ListFileEditor(ListFileSetup setup, QWidget* parent) : FileEditorDialog(parent), m_setup(std::move(setup))
{
    // The argument has been moved into m_setup, so everything from here on has to read the member.
    setWindowTitle(m_setup.caption);
    setModal(true);
    m_menu = new QMenuBar(this);
    QMenu* file = m_menu->addMenu(QStringLiteral("&File"));
    file->addAction(QStringLiteral("&Open..."), this, [this] { OpenList(); })->setObjectName("mnuFile_Open");
    file->addAction(QStringLiteral("&Save"), this, [this] { SaveList(); })->setObjectName("mnuFile_Save");
    file->addAction(QStringLiteral("Save &As..."), this, [this] { SaveListAs(); })->setObjectName("mnuFile_SaveAs");
    file->addSeparator();
    file->addAction(QStringLiteral("&Close"), this, [this] { close(); })->setObjectName("mnuFile_Close");
    QMenu* edit = m_menu->addMenu(QStringLiteral("&Edit"));
    edit->addAction(QStringLiteral("&Delete Row"), this, [this] { DeleteRows(); })->setObjectName("mnuEdit_DeleteRow");
    edit->addAction(QStringLiteral("&Insert Row"), this, [this] { InsertRow(); })->setObjectName("mnuEdit_InsertRow");
    m_menu->addAction(QStringLiteral("&Help"), this, [this] { ShowHelp(); })->setObjectName("mnuHelp");

    m_area = new QWidget(this);
    m_area->move(0, m_menu->sizeHint().height());
    m_host.setWindowWidget(m_area);

    m_fg = m_host.add<ListGrid>(QStringLiteral("fg"), nullptr);
    // Column 0 holds the row numbers, so header c stands in column c + 1.
    m_fg->setCols(static_cast<int>(m_setup.headers.size()) + 1);
    m_fg->setFixedCols(1);
    m_fg->setFixedRows(1);
    m_fg->setRows(1);
    for (int c = 0; c < m_setup.headers.size(); ++c)
        m_fg->setTextMatrix(0, c + 1, m_setup.headers[c]);
    m_fg->setSelectionMode(flexSelectionListBox);
    m_fg->setEditable(true);
    m_fg->setVisible(true);

    m_close = new QPushButton(QStringLiteral("&Close"), m_area);
    m_close->setObjectName(QStringLiteral("cmdCancel"));
    m_close->setToolTip(QStringLiteral("Cancels changes and closes window."));
    // In a dialog Qt makes push buttons auto-default, and Enter could then press Close.
    m_close->setAutoDefault(false);
    connect(m_close, &QPushButton::clicked, this, [this] { close(); });
}

ListFileEditor::~ListFileEditor() = default;

// Returns a reference to the setting itself, so assigning to the result changes which file the
// option names.
QString& ListFileEditor::optionPath() const { return App().OptionSettings.*(m_setup.option); }

void ListFileEditor::placeGrid(int left, int top, int width, int height) { m_fg->move(left, top, width, height); }

void ListFileEditor::placeCloseButton(int left, int top, int width, int height)
{
    m_close->setGeometry(twipsToPixels(left), twipsToPixels(top), twipsToPixels(width), twipsToPixels(height));
}

void ListFileEditor::setAreaSize(int width, int height)
{
    m_area->resize(twipsToPixels(width), twipsToPixels(height));
    // The menu bar sits above the area, so the window is taller than the area by the bar's height,
    // the same offset the constructor moves the area down by.
    resize(m_area->width(), m_area->height() + m_menu->sizeHint().height());
}

void ListFileEditor::loadOptionFile()
{
    {
        const LoadingGuard loading;
        LoadList(optionPath());
    }
    // Cleared only after the load, so that filling the grid does not count as an edit.
    mblnChanged = false;
}

void ListFileEditor::numberRows()
{
    for (int r = 1; r < m_fg->rows(); ++r)
        m_fg->setTextMatrix(r, 0, QString::number(r));
}

// Shares the width out by widthPercent, whose entry 0 is for the row-number column, not the first
// header. With w = 5000, an entry of 10 gives 500.
void ListFileEditor::setColumnWidths()
{
    // The grid's width less room for its vertical scroll bar and frame, so that the columns
    // fit side by side.
    QTableView* view = m_fg->view();
    const int room = view->width() - 2 * view->frameWidth() - view->verticalScrollBar()->sizeHint().width();
    const double w = std::round(std::min(m_fg->width() - 210, pixelsToTwips(room, view)));
    const int n = static_cast<int>(m_setup.widthPercent.size());
    int used = 0, widest = 0;
    for (int c = 0; c < n; ++c) {
        m_fg->setColWidth(c, std::round(w * m_setup.widthPercent[static_cast<std::size_t>(c)] / 100.0));
        used += view->columnWidth(c);
        if (view->columnWidth(c) > view->columnWidth(widest))
            widest = c;
    }
    // Rounding and the smallest width a column can have may take a few pixels more: the
    // widest column gives them back.
    if (n > 0 && used > room)
        view->setColumnWidth(widest, view->columnWidth(widest) - (used - room));
}

void ListFileEditor::LoadList(const QString& path)
{
    m_fg->finishEdit();
    m_fg->setRows(1);
    const FileReadResult read = readRows(path);
    // A missing file is an empty list; one that is there but cannot be read is worth a word.
    m_fileNotRead = read.status == FileReadStatus::TooLarge || read.status == FileReadStatus::Unreadable;
    if (m_fileNotRead)
        MsgBox(DataFileReadMessage(path, read.status, read.systemReason), vbExclamation);
    setColumnWidths();
    numberRows();
}

void ListFileEditor::DeleteRows()
{
    m_fg->finishEdit();
    std::vector<int> rows;
    for (int i = 0; i < m_fg->selectedRows(); ++i)
        if (m_fg->selectedRow(i) >= 1)
            rows.push_back(m_fg->selectedRow(i));
    if (rows.empty()) {
        MsgBox(QStringLiteral("No rows have been selected for deletion."), vbInformation);
        return;
    }
    // Highest row first, since each removal moves the rows below it up. With 2 and 5 selected,
    // removing 2 first would turn row 5 into row 4, and the next removal would take the wrong one.
    std::sort(rows.begin(), rows.end(), std::greater<int>());
    for (int r : rows)
        m_fg->removeItem(r);
    numberRows();
    mblnChanged = true;
}

// The new row takes the index of the highest-numbered selected row: with 2 and 4 selected it
// becomes row 4.
void ListFileEditor::InsertRow()
{
    m_fg->finishEdit();
    int highest = 0;
    for (int i = 0; i < m_fg->selectedRows(); ++i)
        highest = std::max(highest, m_fg->selectedRow(i));
    // With no row selected the blank row goes to the top of the list, below the header.
    const int at = std::max(highest, 1);
    m_fg->insertRow(at);
    rowInserted(at);
    numberRows();
    mblnChanged = true;
}

bool ListFileEditor::isProgramCopy(const QString& path) const
{
    return sameFileKey(path) == sameFileKey(m_setup.programCopy());
}

bool ListFileEditor::writeTo(const QString& path)
{
    // An edit still open in a cell has to be finished before the rows are written.
    m_fg->finishEdit();
    const FileWriteResult written = writeRows(path);
    if (!written.ok) {
        QString text = QStringLiteral("The %1 could not be saved to %2.").arg(m_setup.what, QDir::toNativeSeparators(path));
        if (!written.systemReason.isEmpty())
            text += u' ' + written.systemReason;
        MsgBox(text, vbExclamation);
        return false;
    }
    // Reached only after a successful write; a failed one leaves the edits marked as unsaved.
    mblnChanged = false;
    return true;
}

// Returns true only when the list was written. A blank path, the program's own copy and a file
// that could not be read all go to Save As instead.
bool ListFileEditor::SaveList()
{
    const QString path = optionPath();
    if (path.trimmed().isEmpty() || isProgramCopy(path) || m_fileNotRead)
        return SaveListAs();
    return writeTo(path);
}

bool ListFileEditor::SaveListAs()
{
    CommonDialog& dlg = listFileDialog();
    dlg.FileName = m_setup.saveAsName;
    if (!dlg.ShowSave()) {
        // Set only for a cancelled dialog. The other ways to fail show their own message, so
        // settleChanges adds none for them.
        m_saveCancelled = true;
        return false;
    }
    if (isProgramCopy(dlg.FileName)) {
        MsgBox(QStringLiteral("The list that comes with the program cannot be replaced. "
                              "Please save your list under another name."),
               vbInformation);
        return false;
    }
    // The option moves to the new file only once the file is written.
    if (!writeTo(dlg.FileName))
        return false;
    optionPath() = dlg.FileName;
    // The option now names a file just written from the grid, so later saves may go straight to
    // it.
    m_fileNotRead = false;
    return true;
}

void ListFileEditor::OpenList()
{
    if (!settleChanges())
        return;
    CommonDialog& dlg = listFileDialog();
    if (!dlg.ShowOpen())
        return;
    // A file that cannot be read, or is no list of this kind, changes nothing.
    const FileReadResult probe = probeFile(dlg.FileName);
    if (!probe.ok()) {
        MsgBox(DataFileReadMessage(dlg.FileName, probe.status, probe.systemReason), vbExclamation);
        return;
    }
    // Set only after the probe succeeds, so a refused file leaves both the option and the grid as
    // they were.
    optionPath() = dlg.FileName;
    LoadList(dlg.FileName);
    mblnChanged = false;
}

FileReadResult ListFileEditor::probeFile(const QString& path) const
{
    FileReadResult read = ReadWholeFile(path);
    // Only the status and the system's reason matter to the caller, so the contents are dropped.
    read.bytes.clear();
    return read;
}

void ListFileEditor::ShowHelp() { ShowHelpTopic(m_setup.helpTopic); }

// Returns true when the caller may go on and replace the list.
bool ListFileEditor::settleChanges()
{
    // Comes before the test, as finishing an open edit may itself be what changes the list.
    m_fg->finishEdit();
    if (!mblnChanged)
        return true;
    // A Save As cancelled earlier from the menu may have left this set, and would otherwise bring
    // up the message wrongly.
    m_saveCancelled = false;
    const bool settled = SaveChangesFirst([this] { return SaveList(); });
    // A save that did not happen keeps the window and its edits. A failed write has said
    // so already; a cancelled Save As says it here.
    if (!settled && m_saveCancelled)
        MsgBox(kNotSaved, vbInformation);
    return settled;
}

}  // namespace tv
