/*
 * Runs the window in which a teacher keeps a list of worksheet templates; the template kind picks
 * its texts, file paths and key rules. Characters typed into the new-template box or into a grid
 * cell pass through one key filter, which drops unknown symbols and limits the operators. A new or
 * changed line is then judged as a whole before it may stay in the grid. The grid itself is the
 * store: loading appends rows to it, saving collects them again, and an accepted line marks the
 * list as changed.
 */
#include "worksheets/operations/TemplateEditor.h"

#include <QLabel>
#include <QPushButton>

#include "app/AppState.h"
#include "platform/controls/BasicControls.h"
#include "platform/controls/FilteredLineEdit.h"
#include "platform/controls/ListGrid.h"
#include "platform/controls/MessageBox.h"
#include "platform/controls/OptionControl.h"

namespace tv {

namespace {

// symbols and meanings run in parallel: the legend loop in build() indexes both by the length of
// symbols, so a symbol added to one list needs its meaning at the same place in the other.
struct KindTexts {
    QString caption, header, gridTip, inputTitle, inputTip, addTip, help;
    QStringList symbols, meanings;
};

// The legends differ where ClassifyTemplateKey differs: "/" is listed for Operations only and "v"
// for Equations only.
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

// option is a pointer to member, which names a settings field without tying it to one record. It
// has to be the field TemplateOptionPath picks for the same kind. programCopy is a function, so
// the default path is worked out when it is called.
ListFileSetup setupOf(TemplateKind kind)
{
    const KindTexts t = textsOf(kind);
    ListFileSetup s;
    s.caption = t.caption;
    s.what = QStringLiteral("templates");
    if (kind == TemplateKind::Operations) {
        s.option = &OptionSettingsRecord::MultipleOpsPath;
        s.programCopy = [] { return DefaultTemplatePath(TemplateKind::Operations); };
    } else {
        s.option = &OptionSettingsRecord::AlgebraEquationsPath;
        s.programCopy = [] { return DefaultTemplatePath(TemplateKind::Equations); };
    }
    s.saveAsName = TemplateSaveAsName(kind);
    s.helpTopic = t.help;
    s.headers = {t.header};
    return s;
}

// The same four characters that ClassifyTemplateKey can report as Counted, so the count taken from
// a text and the limit at the keyboard agree. "^" and parentheses do not count: "n*(n+n)^e" holds
// 2 operators.
bool isOperator(QChar c) { return c == u'*' || c == u'+' || c == u'-' || c == u'/'; }

int operatorsIn(const QString& text)
{
    int n = 0;
    for (QChar c : text)
        n += isOperator(c) ? 1 : 0;
    return n;
}

}  // namespace

TemplateEditor::TemplateEditor(TemplateKind kind, QWidget* parent) : ListFileEditor(setupOf(kind), parent), m_kind(kind)
{
    // A virtual call made inside the base constructor would not reach this class's readRows; from
    // this body it does. The grid also needs its columns and handlers before rows go in.
    build();
    loadOptionFile();
    intOperatorCount = 0;
}

TemplateEditor::~TemplateEditor() = default;

void TemplateEditor::build()
{
    const KindTexts t = textsOf(m_kind);

    // Template list.
    fg()->setToolTipText(t.gridTip);
    placeGrid(120, 120, 3600, 4200);
    fg()->setColWidth(0, 360);
    fg()->setColWidth(1, 3000);
    fg()->onStartEdit = [this](ListGrid& g, int row, int col, bool& cancel) {
        if (col != 1) {
            cancel = true;
            return;
        }
        g.setEditMaxLength(25);
        // Kept before the first keystroke, because by the time onAfterEdit runs the cell already
        // holds the new text.
        m_textBeforeEdit = g.textMatrix(row, col);
    };
    fg()->onKeyPressEdit = [this](ListGrid& g, int, int col, int& keyAscii) {
        if (col != 1)
            return;
        FilteredLineEdit* ed = g.editor();
        filterKey(ed ? ed->text() : QString(), ed ? ed->selectedText().size() : 0, keyAscii);
    };
    // An edit in place keeps to the rule Add keeps to: a line the worksheet would leave out
    // is refused and the template is put back as it was.
    fg()->onAfterEdit = [this](ListGrid& g, int row, int col) {
        if (m_refusingEdit)
            return;  // the edit closing while the teacher reads why it was refused
        const QString text = g.textMatrix(row, col);
        // Only a changed text is tested. Loading does not test lines, so an unusable one that came
        // from the file can be opened and left again without a message.
        if (text != m_textBeforeEdit) {
            if (const TemplateFault fault = TemplateFaultOf(m_kind, text); fault != TemplateFault::None) {
                m_refusingEdit = true;
                MsgBox(UnusableTemplateMessage(text, fault, m_textBeforeEdit), vbInformation);
                m_refusingEdit = false;
                g.setTextMatrix(row, col, m_textBeforeEdit);
                return;
            }
        }
        setChanged();
    };

    // Legend.
    auto* frame = new QLabel(QStringLiteral("Recognized Symbols"), area());
    frame->setObjectName(QStringLiteral("Frame1"));
    frame->setGeometry(twipsToPixels(3900), twipsToPixels(120), twipsToPixels(2600), twipsToPixels(260));
    m_symbols = host().add<ListGrid>(QStringLiteral("fgSymbols"), nullptr);
    m_symbols->setCols(2);
    m_symbols->setFixedRows(0);
    m_symbols->setFixedCols(0);
    // More rows than either kind has symbols; the rest stay blank.
    m_symbols->setRows(15);
    m_symbols->move(3900, 420, 2600, 3000);
    m_symbols->setColWidth(0, 500);
    m_symbols->setColWidth(1, 1650);
    for (int i = 0; i < t.symbols.size(); ++i) {
        m_symbols->setTextMatrix(i, 0, t.symbols[i]);
        m_symbols->setTextMatrix(i, 1, t.meanings[i]);
    }

    // New template.
    m_inputTitle = new QLabel(t.inputTitle, area());
    m_inputTitle->setObjectName(QStringLiteral("lblItems"));
    m_inputTitle->setGeometry(twipsToPixels(120), twipsToPixels(4420), twipsToPixels(3600), twipsToPixels(260));
    m_input = host().add<TextBox>(QStringLiteral("txtInput"), nullptr);
    m_input->setMaxLength(50);
    m_input->setToolTipText(t.inputTip);
    m_input->setBeepOnDroppedKey(false);
    m_input->move(120, 4700, 3600, 330);
    m_input->onKeyPress = [this](TextBox& box, int& keyAscii) {
        if (keyAscii == Qt::Key_Return) {
            // A key set to 0 is dropped. Return acts as the Add button instead of reaching the
            // filter, and adds nothing while the window is minimized.
            keyAscii = 0;
            if (!isMinimized())
                AddTemplate();
            return;
        }
        filterKey(box.text(), box.selLength(), keyAscii);
    };
    m_add = new QPushButton(QStringLiteral("&Add"), area());
    m_add->setObjectName(QStringLiteral("cmdAddNew"));
    m_add->setToolTip(t.addTip);
    // Qt makes push buttons in a dialog auto-default, so Return could press this one as well as
    // run the key handler of the box.
    m_add->setAutoDefault(false);
    m_add->setGeometry(twipsToPixels(3900), twipsToPixels(4680), twipsToPixels(1200), twipsToPixels(380));
    connect(m_add, &QPushButton::clicked, this, [this] { AddTemplate(); });
    placeCloseButton(5300, 4680, 1200, 380);

    m_symbols->setVisible(true);
    m_input->setVisible(true);
    setAreaSize(6700, 5250);
}

// Called for one character at a time, with the text as it stands before that character goes in.
// Setting keyAscii to 0 drops the character; leaving it alone lets it through.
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
    // During a paste the characters arrive while the text is still the old one, so the operators
    // already let through are remembered apart. Once the text differs it contains them, and
    // keeping the extra count would count them twice.
    if (text != m_lastFilterText) {
        m_lastFilterText = text;
        m_pasteOperators = 0;
    }
    // With "n+n" in the box, pasting "*n-n" gives 1 + 0 + 1 = 2 at the "*" and 1 + 1 + 1 = 3 at
    // the "-". A text that already holds eight operators gives 9 for the next one, which is
    // refused.
    intOperatorCount = operatorsIn(text) + m_pasteOperators + 1;
    if (intOperatorCount > kMaxTemplateOperators) {
        keyAscii = 0;
        MsgBox(TooManyOperatorsMessage(), vbOKOnly);
        return;
    }
    ++m_pasteOperators;
}

QStringList TemplateEditor::templates() const
{
    QStringList list;
    // Row 0 is the header, so a grid with nothing else gives an empty list.
    for (int r = 1; r < fg()->rows(); ++r)
        list << fg()->textMatrix(r, 1);
    return list;
}

// Rows are appended; nothing here clears the grid. An empty file and a failed read both add no
// rows, and only the returned result tells them apart.
FileReadResult TemplateEditor::readRows(const QString& path)
{
    FileReadResult read;
    for (const QString& t : ReadTemplateFile(path, &read))
        fg()->addItem({QString(), t});
    return read;
}

FileWriteResult TemplateEditor::writeRows(const QString& path) const
{
    FileWriteResult written;
    // WriteTemplateFile reports a bare bool, so ok is the one field filled in; a blank path also
    // gives false.
    written.ok = WriteTemplateFile(path, templates());
    return written;
}

// A blank box is passed over without a message. Other text is stored as typed, blanks included,
// since TemplateTokens skips them.
void TemplateEditor::AddTemplate()
{
    const QString text = m_input->text();
    if (text.trimmed().isEmpty())
        return;
    // A line the worksheet would leave out of its list is not added: it stays in the box to
    // be corrected.
    if (const TemplateFault fault = TemplateFaultOf(m_kind, text); fault != TemplateFault::None) {
        MsgBox(UnusableTemplateMessage(text, fault), vbInformation);
        m_input->setFocus();
        return;
    }
    // The row count before the insertion is the number of the new row, as the header takes row 0:
    // with three templates rows() is 4, and the new line becomes number 4.
    fg()->addItem({QString::number(fg()->rows()), text});
    intOperatorCount = 0;
    fg()->showCell(fg()->rows() - 1, 1);
    m_input->setText(QString());
    m_input->setFocus();
    setChanged();
}

void ShowTemplateEditor(TemplateKind kind, QWidget* parent)
{
    // exec() blocks until the window closes, and the editor is destroyed on return, so no pointer
    // to it or its controls may be kept beyond this call.
    TemplateEditor editor(kind, parent);
    editor.exec();
}

}  // namespace tv
