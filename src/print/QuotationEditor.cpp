/*
 * Lets the user edit a text file of quotations, each row of a grid being one line of the file.
 * LoadQuotes fills the grid from the path in the program's options, the edit commands change rows
 * or the entry box, and writeTo sends the rows back to disk. Changes to rows set mblnChanged; a
 * successful write or the opening of another file clears it, and settleChanges reads it to decide
 * whether to offer a save. When a file could not be read, m_fileNotRead sends Save to Save As. An
 * open cell edit has to be finished before rows are saved or deleted.
 */
#include "print/QuotationEditor.h"

#include <QAbstractItemView>
#include <QClipboard>
#include <QCloseEvent>
#include <QDir>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMimeData>
#include <QPushButton>
#include <QTableView>
#include <algorithm>

#include "app/AppState.h"
#include "app/HeaderFooter.h"
#include "app/Icons.h"
#include "app/Utilities.h"
#include "app/WorksheetForm.h"
#include "platform/controls/Dialogs.h"
#include "platform/page/Element.h"
#include "platform/controls/MessageBox.h"
#include "lib/FileDisk.h"
#include "lib/Strings.h"
#include "platform/controls/BasicControls.h"
#include "platform/controls/ListGrid.h"
#include "platform/controls/Toolbar.h"
#include "print/Quotations.h"

namespace tv {

namespace {

// The shared file dialog set for quotation files.
CommonDialog& quoteFileDialog()
{
    // Filter, extension and flags are set afresh on each call. FileName and InitDir are left
    // alone, so a caller that needs them sets them afterwards, as SaveQuotesAs does.
    CommonDialog& dlg = CommonDialog::forCommand();
    dlg.Filter = QStringLiteral("Text Document (*.txt)|*.txt");
    dlg.DefaultExt = QStringLiteral("txt");
    dlg.Flags = cdlOFNHideReadOnly | cdlOFNOverwritePrompt;
    return dlg;
}

// An entry is one line of the file: a line break inside it becomes a blank.
QString oneLine(QString text)
{
    // The pair goes first so that it gives one blank: "a\r\nb" becomes "a b", where replacing the
    // two characters singly would leave two blanks.
    text.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    text.replace(u'\r', u' ');
    text.replace(u'\n', u' ');
    return text;
}

}  // namespace

frmCustomQuote::frmCustomQuote(QWidget* parent) : FileEditorDialog(parent), m_host(std::make_unique<ElementHost>())
{
    // The controls must exist before LoadQuotes fills them, and m_host is made in the initializer
    // list because build adds the controls to it.
    build();
    {
        const LoadingGuard loading;
        LoadQuotes(App().OptionSettings.CustomQuotesPath);
    }
    // Filling the grid is not an edit by the user, so the window starts with nothing to save.
    mblnChanged = false;
}

frmCustomQuote::~frmCustomQuote() = default;

void frmCustomQuote::build()
{
    setObjectName(QStringLiteral("frmCustomQuote"));
    setWindowTitle(QStringLiteral("Custom Quotation and Riddle Editor"));
    setModal(true);

    menuBar = new QMenuBar(this);
    QMenu* file = menuBar->addMenu(QStringLiteral("&File"));
    file->setObjectName(QStringLiteral("mnuFile"));
    file->addAction(QStringLiteral("&Open..."), this, [this] { OpenQuotes(); })->setObjectName("mnuFile_Open");
    file->addAction(QStringLiteral("&Save"), this, [this] { SaveQuotes(); })->setObjectName("mnuFile_Save");
    file->addAction(QStringLiteral("Save &As..."), this, [this] { SaveQuotesAs(); })->setObjectName("mnuFile_SaveAs");
    file->addSeparator();
    file->addAction(QStringLiteral("&Close"), this, [this] { close(); })->setObjectName("mnuFile_Close");
    QMenu* edit = menuBar->addMenu(QStringLiteral("&Edit"));
    edit->setObjectName(QStringLiteral("mnuEdit"));
    QAction* cut = edit->addAction(QStringLiteral("Cu&t"), this, [this] { CutText(); });
    cut->setObjectName("mnuEdit_Cut");
    cut->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_X));
    QAction* copy = edit->addAction(QStringLiteral("&Copy"), this, [this] { CopyText(); });
    copy->setObjectName("mnuEdit_Copy");
    copy->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
    QAction* paste = edit->addAction(QStringLiteral("&Paste"), this, [this] { PasteText(); });
    paste->setObjectName("mnuEdit_Paste");
    paste->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_V));
    edit->addSeparator();
    edit->addAction(QStringLiteral("&Delete Selected Rows"), this, [this] { DeleteSelectedRows(); })
        ->setObjectName("mnuEdit_Delete");
    // Measured after the menus are added, since the size hint depends on them. The work area
    // starts below this height, and the final resize adds it to the window.
    const int menuHeight = menuBar->sizeHint().height();

    auto* area = new QWidget(this);
    area->move(0, menuHeight);
    m_host->setWindowWidget(area);

    // Toolbar.
    m_images = std::make_unique<ImageList>();
    // Both lists are filled under the same keys, which the buttons use to name their pictures. The
    // toolbar is given bare pointers, so the lists are members that live as long as the window.
    m_hotImages = std::make_unique<ImageList>();
    struct ButtonSpec {
        const char *key, *icon, *tip;
    };
    const ButtonSpec buttons[] = {{"Save", "save", "Save Text"},
                                  {"Cut", "cut", "Cut Text"},
                                  {"Copy", "copy", "Copy Text"},
                                  {"Paste", "paste", "Paste Text"},
                                  {"Help", "help", "Provides help for this dialog."}};
    for (const ButtonSpec& b : buttons) {
        m_images->add(QString::fromLatin1(b.key), IconPixmap(QString::fromLatin1(b.icon), 20, true));
        m_hotImages->add(QString::fromLatin1(b.key), IconPixmap(QString::fromLatin1(b.icon), 20, false));
    }
    Toolbar1 = m_host->add<Toolbar>(QStringLiteral("Toolbar1"), nullptr);
    Toolbar1->setImageList(m_images.get());
    Toolbar1->setHotImageList(m_hotImages.get());
    Toolbar1->setButtonSize(20, 20);
    Toolbar1->setFlat(true);
    for (const ButtonSpec& b : buttons) {
        const QString key = QString::fromLatin1(b.key);
        // A separator goes before Cut and before Help, giving the groups Save, then Cut, Copy and
        // Paste, then Help. Its key is the button's key with "Gap" added, so keys stay distinct.
        if (key == QLatin1String("Cut") || key == QLatin1String("Help"))
            Toolbar1->addButton(key + QStringLiteral("Gap"), QString(), tbrSeparator);
        Toolbar1->addButton(key, QString(), tbrDefault, key).setToolTipText(QString::fromLatin1(b.tip));
    }
    // Dispatch goes by key, so a button added to the table above also needs a branch here. The
    // branches call the same methods as the menu.
    Toolbar1->onButtonClick = [this](Toolbar&, ToolbarButton& b) {
        const QString& key = b.key();
        if (key == QLatin1String("Save"))
            SaveQuotes();
        else if (key == QLatin1String("Cut"))
            CutText();
        else if (key == QLatin1String("Copy"))
            CopyText();
        else if (key == QLatin1String("Paste"))
            PasteText();
        else if (key == QLatin1String("Help"))
            ShowHelp();
    };
    Toolbar1->move(0, 0, 7200, 420);

    // The list of entries.
    FlexGrid = m_host->add<ListGrid>(QStringLiteral("FlexGrid"), nullptr);
    // Column 0 holds the row number and column 1 the text. Row 0 is the heading, so entries run
    // from row 1 to rows() - 1 and a count of 1 means an empty list.
    FlexGrid->setCols(2);
    FlexGrid->setFixedCols(1);
    FlexGrid->setFixedRows(1);
    FlexGrid->setRows(1);
    FlexGrid->setTextMatrix(0, 1, QStringLiteral("Quotation or Riddle"));
    FlexGrid->setSelectionMode(flexSelectionListBox);
    FlexGrid->setEditable(true);
    FlexGrid->move(120, 480, 6960, 3840);
    FlexGrid->setColWidth(1, 6120);
    // Only the text column can be edited. Clearing m_toldLimit lets the length message appear once
    // more for each new edit.
    FlexGrid->onStartEdit = [this](ListGrid& g, int, int col, bool& cancel) {
        cancel = col != 1;
        g.setEditMaxLength(kMaxHeaderTextLength);
        m_toldLimit = false;
    };
    FlexGrid->onEditLimitReached = [this](ListGrid&, int, int) { sayLimit(); };
    FlexGrid->onAfterEdit = [this](ListGrid& g, int row, int col) {
        // Whatever reaches a cell stays one line of the file.
        const QString text = g.textMatrix(row, col);
        // The cell is written back only when a line break was really replaced.
        if (oneLine(text) != text)
            g.setTextMatrix(row, col, oneLine(text));
        mblnChanged = true;
        fitRows();
    };
    FlexGrid->view()->horizontalHeader()->setStretchLastSection(true);

    // The new entry.
    txtInput = m_host->add<TextBox>(QStringLiteral("txtInput"), nullptr);
    txtInput->setBeepOnDroppedKey(false);
    txtInput->setMaxLength(kMaxHeaderTextLength);
    txtInput->onLimitReached = [this](TextBox&) { sayLimit(); };
    txtInput->move(120, 4440, 4320, 330);
    // Enter adds the entry; a line break never reaches the box (a pasted one is dropped
    // too, without adding anything).
    txtInput->onKeyDown = [this](TextBox&, int& key, int) {
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            key = 0;
            if (!isMinimized())
                AddQuote();
        }
    };
    txtInput->onKeyPress = [](TextBox&, int& keyAscii) {
        if (keyAscii == Qt::Key_Return || keyAscii == '\n')
            keyAscii = 0;
    };
    auto button = [area](const char* name, const QString& caption, const QString& tip, double left) {
        auto* b = new QPushButton(caption, area);
        b->setObjectName(QString::fromLatin1(name));
        b->setToolTip(tip);
        // In a dialog Qt makes push buttons auto-default, and Enter would then press one of them;
        // with this off, Enter in the entry box is left to its own handler.
        b->setAutoDefault(false);
        b->setGeometry(twipsToPixels(left, area), twipsToPixels(4420, area), twipsToPixels(1200, area),
                       twipsToPixels(375, area));
        return b;
    };
    cmdAddNew = button("cmdAddNew", QStringLiteral("&Add"), QStringLiteral("Add word to list."), 4620);
    cmdCancel = button("cmdCancel", QStringLiteral("&Close"), QStringLiteral("Cancels changes and closes window."), 5880);
    connect(cmdAddNew, &QPushButton::clicked, this, [this] { AddQuote(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { close(); });

    // The casts give the list a single element type, which the loop needs to deduce it.
    for (OptionControl* c : {static_cast<OptionControl*>(Toolbar1), static_cast<OptionControl*>(FlexGrid),
                             static_cast<OptionControl*>(txtInput)})
        c->setVisible(true);
    // At 96 dpi a pixel is 15 twips, so the area is 480 by 328 pixels.
    area->resize(twipsToPixels(7200, area), twipsToPixels(4920, area));
    resize(area->width(), area->height() + menuHeight);
    SetupGrid();
}

QStringList frmCustomQuote::quotes() const
{
    QStringList list;
    // Starts at 1 to pass over the heading. Line breaks are replaced here too, so an entry can't
    // split into two lines of the file whatever way it reached the grid.
    for (int r = 1; r < FlexGrid->rows(); ++r)
        list << oneLine(FlexGrid->textMatrix(r, 1));
    return list;
}

void frmCustomQuote::numberRows()
{
    // An entry's number is its row index, so this has to run after rows are loaded or removed.
    for (int r = 1; r < FlexGrid->rows(); ++r)
        FlexGrid->setTextMatrix(r, 0, QString::number(r));
}

void frmCustomQuote::fitRows() { FlexGrid->view()->resizeRowsToContents(); }

void frmCustomQuote::SetupGrid()
{
    // Runs at the end of build and again whenever the window is activated, so it must stay
    // harmless to repeat. Wrapping without elision shows an entry whole, and fitRows then gives
    // the rows the height for it.
    FlexGrid->view()->setWordWrap(true);
    FlexGrid->view()->setTextElideMode(Qt::ElideNone);
    fitRows();
    FlexGrid->setColWidth(0, 500);
}

void frmCustomQuote::LoadQuotes(const QString& path)
{
    // A blank path leaves the grid and m_fileNotRead as they were.
    if (path.trimmed().isEmpty())
        return;
    QStringList lines;
    const QuoteFileStatus status = ReadCustomQuoteFile(path, lines);
    // A file far too large or no quotation file at all is named, as the worksheets name it,
    // and shows no lines; Save then asks for a name rather than write over it.
    m_fileNotRead = status == QuoteFileStatus::TooLarge || status == QuoteFileStatus::NotQuotations ||
                    status == QuoteFileStatus::ReadError;
    // A read error sets the flag above but gives no message here; OpenQuotes reports that case
    // itself before it calls this method.
    if (status == QuoteFileStatus::TooLarge || status == QuoteFileStatus::NotQuotations)
        MsgBox(QuoteFileReadMessage(path, status), vbExclamation);
    // Drops the old entries and keeps the heading row.
    FlexGrid->setRows(1);
    std::vector<int> longer;
    for (const QString& line : lines) {
        // Blank lines take no row, so row numbers can differ from line numbers in the file: "A", a
        // blank line and "B" give rows 1 and 2. The list of longer lines holds these row numbers.
        if (line.trimmed().isEmpty())
            continue;
        // The number cell stays empty until numberRows fills it after the loop.
        FlexGrid->addItem({QString(), line});
        if (line.size() > kMaxHeaderTextLength)
            longer.push_back(FlexGrid->rows() - 1);
    }
    numberRows();
    fitRows();
    // Longer lines stay whole here, so that nothing of the file is lost; a page takes only
    // what a header text holds, and says no more than its file keeps.
    if (!longer.empty())
        MsgBox(LongQuoteLinesText(longer, QStringLiteral("this file")), vbInformation);
}

void frmCustomQuote::AddQuote()
{
    // Blanks at both ends are cut first, so an entry of blanks alone adds nothing.
    const QString text = txtInput->text().trimmed();
    if (text.isEmpty())
        return;
    m_toldLimit = false;
    // The count before the row is added is the new row's number: a heading and three entries make
    // 4, and the new entry becomes row 4.
    FlexGrid->addItem({QString::number(FlexGrid->rows()), oneLine(text)});
    FlexGrid->select(FlexGrid->rows() - 1, 1);
    FlexGrid->showCell(FlexGrid->rows() - 1, 1);
    txtInput->setText(QString());
    txtInput->setFocus();
    mblnChanged = true;
    fitRows();
}

void frmCustomQuote::DeleteSelectedRows()
{
    // Ends an open cell edit while its row still exists and has its old index.
    FlexGrid->finishEdit();
    QList<int> rows;
    for (int i = 0; i < FlexGrid->selectedRows(); ++i)
        if (FlexGrid->selectedRow(i) >= 1)
            rows << FlexGrid->selectedRow(i);
    if (rows.isEmpty()) {
        MsgBox(QStringLiteral("No rows have been selected for deletion."), vbInformation);
        return;
    }
    // Rows go from the bottom up, because a removal shifts the rows below it. For rows 2 and 5,
    // removing 2 first would move 5 to 4, and the next removal would hit the wrong entry.
    std::sort(rows.begin(), rows.end(), std::greater<int>());
    for (int r : rows)
        FlexGrid->removeItem(r);
    // Closes the gaps that the removed rows left in the number column.
    numberRows();
    mblnChanged = true;
}

void frmCustomQuote::OpenQuotes()
{
    // Unsaved edits are settled before another file replaces them.
    if (!settleChanges())
        return;
    CommonDialog& dlg = quoteFileDialog();
    if (!dlg.ShowOpen())
        return;
    // A trial read whose lines are thrown away: a refused file leaves the grid and the stored path
    // untouched. LoadQuotes reads the file again once it is accepted.
    QStringList probe;
    const QuoteFileStatus status = ReadCustomQuoteFile(dlg.FileName, probe);
    if (status == QuoteFileStatus::TooLarge || status == QuoteFileStatus::NotQuotations) {
        MsgBox(QuoteFileReadMessage(dlg.FileName, status), vbExclamation);
        return;
    }
    if (status == QuoteFileStatus::ReadError) {
        MsgBox(QStringLiteral("The file ") + QDir::toNativeSeparators(dlg.FileName) + QStringLiteral(" could not be read."),
               vbExclamation);
        return;
    }
    // From here on Save writes to this file.
    App().OptionSettings.CustomQuotesPath = dlg.FileName;
    LoadQuotes(dlg.FileName);
    mblnChanged = false;
}

bool frmCustomQuote::writeTo(const QString& path)
{
    // Text still being typed in a cell goes into the grid first, otherwise quotes() would miss it.
    FlexGrid->finishEdit();
    QString why;
    if (!WriteCustomQuoteFile(path, quotes(), &why)) {
        QString text = QStringLiteral("The quotations could not be saved to ") + QDir::toNativeSeparators(path) + u'.';
        if (!why.isEmpty())
            text += u' ' + why;
        MsgBox(text, vbExclamation);
        return false;
    }
    // Cleared only after a successful write, so after a failed one settleChanges still offers to
    // save.
    mblnChanged = false;
    return true;
}

bool frmCustomQuote::SaveQuotes()
{
    // Returns true only when the file was written. A cancelled Save As or a failed write gives
    // false, which settleChanges hands on as the result of its save callback.
    const QString path = App().OptionSettings.CustomQuotesPath;
    if (path.trimmed().isEmpty() || m_fileNotRead)
        return SaveQuotesAs();
    if (!writeTo(path))
        return false;
    OpenCustomQuotes();
    return true;
}

bool frmCustomQuote::SaveQuotesAs()
{
    CommonDialog& dlg = quoteFileDialog();
    dlg.InitDir = App().DataFolders.MyDocsPath;
    dlg.FileName = QStringLiteral("Custom Quotes.txt");
    if (!dlg.ShowSave())
        return false;
    // The option moves to the new file only once the file is written.
    if (!writeTo(dlg.FileName))
        return false;
    App().OptionSettings.CustomQuotesPath = dlg.FileName;
    // The stored path now names a file written from this grid, so the next Save may write to it
    // directly.
    m_fileNotRead = false;
    OpenCustomQuotes();
    return true;
}

void frmCustomQuote::CutText()
{
    // Works on the entry box, not on the grid, and leaves mblnChanged alone because the box is no
    // part of the list until AddQuote.
    const QString sel = txtInput->selText();
    QClipboard* clip = QGuiApplication::clipboard();
    clip->clear();
    clip->setText(sel);
    const QString text = txtInput->text();
    const int start = txtInput->selStart();
    // Joins what stands before and after the selection: "abcdef" with "cd" selected at 2 becomes
    // "abef", and the caret is put back at 2.
    txtInput->setText(text.left(start) + text.mid(start + sel.size()));
    txtInput->setSelStart(start);
}

void frmCustomQuote::CopyText()
{
    QClipboard* clip = QGuiApplication::clipboard();
    clip->clear();
    clip->setText(txtInput->selText());
}

void frmCustomQuote::PasteText()
{
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    if (!data || !data->hasText())
        return;
    // The entry is one line: the clipboard's line breaks and other control characters
    // are dropped.
    QString piece;
    // Codes below 32 and code 127 go, tabs included. Unlike oneLine this leaves no blank behind:
    // "a", a line break and "b" paste as "ab".
    for (QChar c : QGuiApplication::clipboard()->text())
        if (c.unicode() >= 32 && c.unicode() != 127)
            piece += c;
    const QString text = txtInput->text();
    const int start = txtInput->selStart();
    // The selected text is about to be replaced, so its length counts as free. If the limit were
    // 100, with 95 characters in the box and 10 of them selected, the room would be 15.
    const int room = kMaxHeaderTextLength - int(text.size()) + txtInput->selLength();
    if (piece.size() > room) {
        // Negative room counts as 0, and then nothing is pasted.
        piece.truncate(std::max(room, 0));
        // Cleared so that each paste that is cut short is reported, even if the limit was already
        // mentioned for this entry.
        m_toldLimit = false;
        sayLimit();
    }
    txtInput->setText(text.left(start) + piece + text.mid(start + txtInput->selLength()));
    // Replacing the text loses the caret position, so it is set just behind the pasted piece.
    txtInput->setSelStart(start + int(piece.size()));
}

void frmCustomQuote::sayLimit()
{
    if (m_toldLimit)
        return;
    // Set before the box opens, so a further limit event while it is showing doesn't open a second
    // one.
    m_toldLimit = true;
    MsgBox(QuoteLimitText(), vbInformation);
}

void frmCustomQuote::ShowHelp() { ShowHelpTopic(QStringLiteral("Customize the Header and Footer.htm")); }

bool frmCustomQuote::settleChanges()
{
    // Finishing a cell edit can itself set mblnChanged through onAfterEdit, so it must come before
    // the test. With no changes the result is true and nothing is asked; otherwise
    // SaveChangesFirst decides, with SaveQuotes as its way to save.
    FlexGrid->finishEdit();
    return !mblnChanged || SaveChangesFirst([this] { return SaveQuotes(); });
}

bool frmCustomQuote::event(QEvent* e)
{
    // The grid is set up in passing; the event still goes on to the dialog's own handling.
    if (e->type() == QEvent::WindowActivate)
        SetupGrid();
    return QDialog::event(e);
}

void ShowCustomQuoteEditor(QWidget* parent)
{
    {
        // The inner block destroys the editor before the quotations are opened again. That call is
        // made however the window was closed, because OpenQuotes can change the stored path
        // without a save.
        frmCustomQuote editor(parent);
        editor.exec();
    }
    OpenCustomQuotes();
}

}  // namespace tv
