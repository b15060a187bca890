#pragma once
// A window that edits a list file in a grid: `fg` with a header row and a row-number
// column, the menus File ("&Open...", "&Save", "Save &As...", "&Close"), Edit ("&Delete Row",
// "&Insert Row") and "&Help", and a "&Close" button. What the list holds, its entry boxes
// and how its file is read and written belong to each window; the file steps are shared:
//
// - Save writes to the file the window's path option names. A blank path, the copy that
//   comes with the program, or a file that is there but was not read as a list (no list of
//   this kind, unreadable, far too large) turns Save into Save As: neither the program's copy
//   nor a file of another kind is written over unasked.
// - Open takes only a file that reads as a list of this kind; any other is named and changes
//   nothing.
// - A write goes whole or not at all (the old file stays as it was); a failure is reported
//   and the edits stay marked unsaved.
// - Closing, or opening another file, with unsaved edits asks "Save your changes?" first;
//   when the save does not happen (Save As cancelled, a failed write) the window stays open
//   with its edits.

#include <QString>
#include <vector>

#include "app/AppState.h"
#include "lib/FileDisk.h"
#include "platform/controls/FileEditorDialog.h"
#include "platform/page/Element.h"

class QMenuBar;
class QPushButton;
class QWidget;

namespace tv {

class ListGrid;

// What tells one list file editor from another.
struct ListFileSetup {
    QString caption;
    QString OptionSettingsRecord::*option = nullptr;  // the path option of the list file
    QString (*programCopy)() = nullptr;                // the copy that comes with the program
    QString saveAsName;                               // the name Save As proposes
    QString helpTopic;
    QStringList headers;           // header texts of columns 1..n
    std::vector<int> widthPercent;  // column widths, column 0 first, in percent of the grid
    QString what = QStringLiteral("list");  // what the file holds, for messages
};

class ListFileEditor : public FileEditorDialog {
public:
    ~ListFileEditor() override;

    ListGrid* fg() const { return m_fg; }
    QPushButton* cmdClose() const { return m_close; }
    QMenuBar* menuBar() const { return m_menu; }
    const ListFileSetup& setup() const { return m_setup; }
    // The grid holds changes not yet saved.
    bool changed() const { return mblnChanged; }
    // The file the list is read from and saved to.
    QString& optionPath() const;

    // Menu operations. SaveList and SaveListAs return true when the list was written;
    // false when the user cancelled the file dialog or the file could not be written
    // (reported).
    bool SaveList();
    bool SaveListAs();
    void OpenList();
    void DeleteRows();
    void InsertRow();
    void ShowHelp();

protected:
    // Builds the frame: menus, the grid in the twips rectangle given, the close button.
    ListFileEditor(ListFileSetup setup, QWidget* parent);
    ElementHost& host() { return m_host; }
    QWidget* area() const { return m_area; }
    void placeGrid(int left, int top, int width, int height);
    void placeCloseButton(int left, int top, int width, int height);
    // Sizes the window to the twips area below the menu bar.
    void setAreaSize(int width, int height);
    // Reads the list of the option path into the grid: at opening the window.
    void loadOptionFile();

    // The window's own: fills the grid's data rows from a file's rows (rows 1..n, column
    // 0 left for the numbers); a file that cannot be read gives no rows. The result says
    // whether it was read.
    virtual FileReadResult readRows(const QString& path) = 0;
    virtual FileWriteResult writeRows(const QString& path) const = 0;
    // Whether a file reads as a list of this kind, without touching the grid: by default
    // whether it can be read at all. The result carries no bytes.
    virtual FileReadResult probeFile(const QString& path) const;
    // A blank row has just been inserted at `row`.
    virtual void rowInserted(int row) {}

    // Column 0 numbered 1..n and the column widths of the setup.
    void numberRows();
    void setColumnWidths();
    // Called for every change of the list.
    void setChanged() { mblnChanged = true; }
    void LoadList(const QString& path);

    bool settleChanges() override;

private:
    bool writeTo(const QString& path);
    bool isProgramCopy(const QString& path) const;

    ListFileSetup m_setup;
    ElementHost m_host;
    QWidget* m_area = nullptr;
    ListGrid* m_fg = nullptr;
    QPushButton* m_close = nullptr;
    QMenuBar* m_menu = nullptr;
    bool mblnChanged = false;
    bool m_saveCancelled = false;  // the last Save As dialog was cancelled
    bool m_fileNotRead = false;    // the option path names a file that was there but not read
};

}  // namespace tv
