#pragma once
// The custom quotation editor (frmCustomQuote, "Custom Quotation and Riddle Editor"):
// the user's custom quotations, one per row, kept in the plain text file named by the
// custom quotation path option. The header and footer editor opens it from its
// "Custom..." button. Each save reloads the quotations in use, so a new line can be
// drawn at once; closing reloads them too.
//
// Edits are never lost silently: closing or opening another file with unsaved edits asks
// "Save your changes?", a cancelled Save As keeps the window open with its edits, and a
// save that fails is reported and leaves the edits marked unsaved. Each entry stays one
// line of the file whatever it holds ("|", tabs; line breaks become blanks). An entry typed,
// pasted or edited holds at most what a header text holds (kMaxHeaderTextLength), and the
// editor says so; a longer line of the file is named when the editor opens and kept whole,
// while a page draws only that much of it. A file that is no quotation file is named and
// shows no lines; Open leaves such a file alone, and Save never writes over it unasked.

#include <QStringList>
#include <memory>

#include "platform/controls/FileEditorDialog.h"


class QMenuBar;
class QPushButton;

namespace tv {

class ElementHost;
class ImageList;
class ListGrid;
class TextBox;
class Toolbar;

class frmCustomQuote : public FileEditorDialog {
public:
    explicit frmCustomQuote(QWidget* parent = nullptr);
    ~frmCustomQuote() override;

    ListGrid* FlexGrid = nullptr;
    TextBox* txtInput = nullptr;
    QPushButton* cmdAddNew = nullptr;
    QPushButton* cmdCancel = nullptr;
    Toolbar* Toolbar1 = nullptr;
    QMenuBar* menuBar = nullptr;

    // The grid holds changes not yet saved.
    bool changed() const { return mblnChanged; }
    // The entries of the grid, rows 1..n.
    QStringList quotes() const;

    // Menu, button and toolbar operations.
    void LoadQuotes(const QString& path);
    void AddQuote();
    void DeleteSelectedRows();
    void OpenQuotes();
    // Both return true when the grid was written; false when the user cancelled the file
    // dialog or the file could not be written (reported).
    bool SaveQuotes();
    bool SaveQuotesAs();
    void CutText();
    void CopyText();
    void PasteText();
    void ShowHelp();
    // Word wrap on, row heights fitted to the entries, the number column 500 wide.
    void SetupGrid();

protected:
    bool event(QEvent* e) override;

private:
    void build();
    void numberRows();
    void fitRows();
    bool writeTo(const QString& path);
    // Tells the most characters an entry holds, once until the next entry or edit.
    void sayLimit();
    // "Save your changes?" when there are unsaved edits; false when the user cancels or
    // the save did not happen.
    bool settleChanges() override;

    std::unique_ptr<ElementHost> m_host;
    std::unique_ptr<ImageList> m_images;
    std::unique_ptr<ImageList> m_hotImages;
    bool mblnChanged = false;
    bool m_toldLimit = false;
    // The custom quotation file is there but was not read (far too large, no quotation file,
    // unreadable): Save asks for a name rather than write over it.
    bool m_fileNotRead = false;
};

// Runs the editor modally; when it closes the custom quotations are loaded again from
// the custom quotation file (OpenCustomQuotes).
void ShowCustomQuoteEditor(QWidget* parent = nullptr);

}  // namespace tv
