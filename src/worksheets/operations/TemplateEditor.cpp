#include "worksheets/operations/TemplateEditor.h"

#include <QCloseEvent>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>

#include "app/AppState.h"
#include "app/WorksheetForm.h"
#include "platform/controls/Dialogs.h"
#include "platform/controls/MessageBox.h"
#include "platform/controls/BasicControls.h"
#include "platform/controls/FilteredLineEdit.h"
#include "platform/controls/ListGrid.h"
#include "platform/controls/OptionControl.h"

namespace tv {

namespace {

struct KindTexts {
    QString caption, header, gridTip, inputTitle, inputTip, addTip, help;
    QStringList symbols, meanings;
};

KindTexts textsOf(TemplateKind kind)
{
    if (kind == TemplateKind::Operations)
        return {QStringLiteral("Multiple Operation Templates"),
                QStringLiteral("Operation Templates"),
                QStringLiteral("Operation templates."),
                QStringLiteral("Operation Template"),
                QStringLiteral("Operation template."),
                QStringLiteral("Add operation template to list."),
                QStringLiteral("Multiple Operations.htm"),
                {"n", "d", "^e", "+", "-", "*", "/", "( )"},
                {"integer number", "decimal number", "exponent", "addition", "subtraction", "multiplication",
                 "division", "parentheses"}};
    return {QStringLiteral("Equation Templates: Single Variable, One Side"),
            QStringLiteral("Template"),
            QStringLiteral("Equation templates."),
            QStringLiteral("Equation Template"),
            QStringLiteral("New equation template."),
            QStringLiteral("Add template to list."),
            QStringLiteral("Equations.htm"),
            {"v", "n", "d", "^e", "+", "-", "*", "( )"},
            {"variable", "integer number", "decimal number", "exponent", "addition", "subtraction", "multiplication",
             "parentheses"}};
}

bool isOperator(QChar c) { return c == u'*' || c == u'+' || c == u'-' || c == u'/'; }

int operatorsIn(const QString& text)
{
    int n = 0;
    for (QChar c : text)
        n += isOperator(c) ? 1 : 0;
    return n;
}

}  // namespace

TemplateEditor::TemplateEditor(TemplateKind kind, QWidget* parent) : FileEditorDialog(parent), m_kind(kind)
{
    build();
    {
        const LoadingGuard loading;
        LoadTemplateFile(TemplateOptionPath(m_kind));
    }
    blnChanged = false;
    intOperatorCount = 0;
}

TemplateEditor::~TemplateEditor() = default;

void TemplateEditor::build()
{
    const KindTexts t = textsOf(m_kind);
    setWindowTitle(t.caption);
    setModal(true);
    m_menu = new QMenuBar(this);
    QMenu* file = m_menu->addMenu(QStringLiteral("&File"));
    file->addAction(QStringLiteral("&Open..."), this, [this] { OpenTemplateFile(); })->setObjectName("mnuFile_Open");
    file->addAction(QStringLiteral("&Save"), this, [this] { SaveTemplates(); })->setObjectName("mnuFile_Save");
    file->addAction(QStringLiteral("Save &As..."), this, [this] { SaveTemplatesAs(); })->setObjectName("mnuFile_SaveAs");
    file->addSeparator();
    file->addAction(QStringLiteral("&Close"), this, [this] { close(); })->setObjectName("mnuFile_Close");
    QMenu* edit = m_menu->addMenu(QStringLiteral("&Edit"));
    edit->addAction(QStringLiteral("&Delete Row"), this, [this] { DeleteSelectedRows(); })->setObjectName("mnuEdit_DeleteRow");
    edit->addAction(QStringLiteral("&Insert Row"), this, [this] { InsertRow(); })->setObjectName("mnuEdit_InsertRow");
    m_menu->addAction(QStringLiteral("&Help"), this, [this] { ShowHelp(); })->setObjectName("mnuHelp");

    auto* area = new QWidget(this);
    const int menuHeight = m_menu->sizeHint().height();
    area->move(0, menuHeight);
    m_host.setWindowWidget(area);

    // Template list.
    m_fg = m_host.add<ListGrid>(QStringLiteral("fg"), nullptr);
    m_fg->setCols(2);
    m_fg->setFixedCols(1);
    m_fg->setFixedRows(1);
    m_fg->setRows(1);
    m_fg->setTextMatrix(0, 1, t.header);
    m_fg->setSelectionMode(flexSelectionListBox);
    m_fg->setEditable(true);
    m_fg->setToolTipText(t.gridTip);
    m_fg->move(120, 120, 3600, 4200);
    m_fg->setColWidth(1, 3000);
    m_fg->onStartEdit = [](ListGrid& g, int, int col, bool& cancel) {
        if (col != 1)
            cancel = true;
        else
            g.setEditMaxLength(25);
    };
    m_fg->onKeyPressEdit = [this](ListGrid& g, int, int col, int& keyAscii) {
        if (col != 1)
            return;
        FilteredLineEdit* ed = g.editor();
        filterKey(ed ? ed->text() : QString(), ed ? ed->selectedText().size() : 0, keyAscii);
    };
    m_fg->onAfterEdit = [this](ListGrid&, int, int) { blnChanged = true; };

    // Legend.
    auto* frame = new QLabel(QStringLiteral("Recognized Symbols"), area);
    frame->setObjectName(QStringLiteral("Frame1"));
    frame->setGeometry(twipsToPixels(3900), twipsToPixels(120), twipsToPixels(2600), twipsToPixels(260));
    m_symbols = m_host.add<ListGrid>(QStringLiteral("fgSymbols"), nullptr);
    m_symbols->setCols(2);
    m_symbols->setFixedRows(0);
    m_symbols->setFixedCols(0);
    m_symbols->setRows(15);
    m_symbols->move(3900, 420, 2600, 3000);
    m_symbols->setColWidth(0, 500);
    m_symbols->setColWidth(1, 1650);

    // New template.
    m_inputTitle = new QLabel(t.inputTitle, area);
    m_inputTitle->setObjectName(QStringLiteral("lblItems"));
    m_inputTitle->setGeometry(twipsToPixels(120), twipsToPixels(4420), twipsToPixels(3600), twipsToPixels(260));
    m_input = m_host.add<TextBox>(QStringLiteral("txtInput"), nullptr);
    m_input->setMaxLength(50);
    m_input->setToolTipText(t.inputTip);
    m_input->setBeepOnDroppedKey(false);
    m_input->move(120, 4700, 3600, 330);
    m_input->onKeyPress = [this](TextBox& box, int& keyAscii) {
        if (keyAscii == Qt::Key_Return) {
            keyAscii = 0;
            if (!isMinimized())
                AddTemplate();
            return;
        }
        filterKey(box.text(), box.selLength(), keyAscii);
    };
    m_add = new QPushButton(QStringLiteral("&Add"), area);
    m_add->setObjectName(QStringLiteral("cmdAddNew"));
    m_add->setToolTip(t.addTip);
    m_add->setAutoDefault(false);
    m_add->setGeometry(twipsToPixels(3900), twipsToPixels(4680), twipsToPixels(1200), twipsToPixels(380));
    connect(m_add, &QPushButton::clicked, this, [this] { AddTemplate(); });
    m_close = new QPushButton(QStringLiteral("&Close"), area);
    m_close->setObjectName(QStringLiteral("cmdCancel"));
    m_close->setToolTip(QStringLiteral("Cancels changes and closes window."));
    m_close->setAutoDefault(false);
    m_close->setGeometry(twipsToPixels(5300), twipsToPixels(4680), twipsToPixels(1200), twipsToPixels(380));
    connect(m_close, &QPushButton::clicked, this, [this] { close(); });

    for (OptionControl* c : {static_cast<OptionControl*>(m_fg), static_cast<OptionControl*>(m_symbols),
                             static_cast<OptionControl*>(m_input)})
        c->setVisible(true);
    area->resize(twipsToPixels(6700), twipsToPixels(5250));
    resize(area->width(), area->height() + menuHeight);
}

void TemplateEditor::filterKey(const QString& text, int selected, int& keyAscii)
{
    switch (ClassifyTemplateKey(m_kind, keyAscii)) {
    case TemplateKey::Refused:
        keyAscii = 0;
        return;
    case TemplateKey::Accepted:
        return;
    case TemplateKey::Counted:
        break;
    }
    // The operators of the text being edited plus those of a paste accepted so far; a
    // selection about to be replaced still counts, so the count is never too low.
    Q_UNUSED(selected);
    if (text != m_lastFilterText) {
        m_lastFilterText = text;
        m_pasteOperators = 0;
    }
    intOperatorCount = operatorsIn(text) + m_pasteOperators + 1;
    if (intOperatorCount > kMaxTemplateOperators) {
        keyAscii = 0;
        MsgBox(TooManyOperatorsMessage(), vbOKOnly);
        return;
    }
    ++m_pasteOperators;
}

void TemplateEditor::numberRows()
{
    for (int r = 1; r < m_fg->rows(); ++r)
        m_fg->setTextMatrix(r, 0, QString::number(r));
    m_fg->setColWidth(0, 360);
}

QStringList TemplateEditor::templates() const
{
    QStringList list;
    for (int r = 1; r < m_fg->rows(); ++r)
        list << m_fg->textMatrix(r, 1);
    return list;
}

void TemplateEditor::LoadTemplateFile(const QString& path)
{
    m_fg->setRows(1);
    FileReadResult read;
    for (const QString& t : ReadTemplateFile(path, &read))
        m_fg->addItem({QString(), t});
    // A missing or empty file just gives an empty list; a file far too large to be one is
    // worth a word.
    if (read.status == FileReadStatus::TooLarge)
        MsgBox(DataFileReadMessage(path, read.status), vbExclamation);
    numberRows();
    const KindTexts t = textsOf(m_kind);
    for (int i = 0; i < t.symbols.size(); ++i) {
        m_symbols->setTextMatrix(i, 0, t.symbols[i]);
        m_symbols->setTextMatrix(i, 1, t.meanings[i]);
    }
}

void TemplateEditor::AddTemplate()
{
    const QString text = m_input->text();
    if (text.trimmed().isEmpty())
        return;
    m_fg->addItem({QString::number(m_fg->rows()), text});
    intOperatorCount = 0;
    m_fg->showCell(m_fg->rows() - 1, 1);
    m_input->setText(QString());
    m_input->setFocus();
    blnChanged = true;
}

void TemplateEditor::DeleteSelectedRows()
{
    QList<int> rows;
    for (int i = 0; i < m_fg->selectedRows(); ++i)
        if (m_fg->selectedRow(i) >= 1)
            rows << m_fg->selectedRow(i);
    if (rows.isEmpty()) {
        MsgBox(QStringLiteral("No rows have been selected for deletion."), vbInformation);
        return;
    }
    std::sort(rows.begin(), rows.end(), std::greater<int>());
    for (int r : rows)
        m_fg->removeItem(r);
    numberRows();
    blnChanged = true;
}

void TemplateEditor::InsertRow()
{
    int highest = -1;
    for (int i = 0; i < m_fg->selectedRows(); ++i)
        highest = std::max(highest, m_fg->selectedRow(i));
    // With no row selected the blank row goes to the end; the header always stays.
    if (highest < 1)
        m_fg->addItem({QString(), QString()});
    else
        m_fg->insertRow(highest);
    numberRows();
    blnChanged = true;
}

bool TemplateEditor::writeTo(const QString& path)
{
    if (!WriteTemplateFile(path, templates())) {
        MsgBox(QStringLiteral("The templates could not be saved to ") + QDir::toNativeSeparators(path) + u'.',
               vbExclamation);
        return false;
    }
    blnChanged = false;
    return true;
}

bool TemplateEditor::SaveTemplates()
{
    const QString path = TemplateOptionPath(m_kind);
    if (path.trimmed().isEmpty() || path == DefaultTemplatePath(m_kind))
        return SaveTemplatesAs();
    return writeTo(path);
}

CommonDialog& TemplateEditor::prepareDialog() const
{
    CommonDialog& dlg = CommonDialog::shared();
    dlg.Filter = QStringLiteral("Text Document (*.txt)|*.txt");
    dlg.DefaultExt = QStringLiteral("txt");
    dlg.InitDir = App().DataFolders.MyDocsPath;
    dlg.FileName = TemplateSaveAsName(m_kind);
    dlg.Flags = cdlOFNHideReadOnly | cdlOFNOverwritePrompt;
    return dlg;
}

bool TemplateEditor::SaveTemplatesAs()
{
    CommonDialog& dlg = prepareDialog();
    if (!dlg.ShowSave())
        return false;
    // The option moves to the new file only once the file is written.
    if (!writeTo(dlg.FileName))
        return false;
    TemplateOptionPath(m_kind) = dlg.FileName;
    return true;
}

void TemplateEditor::OpenTemplateFile()
{
    if (!settleChanges())
        return;
    CommonDialog& dlg = prepareDialog();
    if (!dlg.ShowOpen())
        return;
    TemplateOptionPath(m_kind) = dlg.FileName;
    LoadTemplateFile(dlg.FileName);
    blnChanged = false;
}

void TemplateEditor::ShowHelp() { ShowHelpTopic(textsOf(m_kind).help); }

bool TemplateEditor::settleChanges()
{
    m_fg->finishEdit();
    return !blnChanged || SaveChangesFirst([this] { return SaveTemplates(); });
}

void ShowTemplateEditor(TemplateKind kind, QWidget* parent)
{
    TemplateEditor editor(kind, parent);
    editor.exec();
}

}  // namespace tv
