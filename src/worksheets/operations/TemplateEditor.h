#pragma once
// The template editors: frmMultOpTemplates keeps the operation templates of Multiple
// Operations, frmAlgebraEquationTemplates the equation templates of the equations
// worksheet. The two are one window that differs by kind: captions, key rules and the
// template file option. The list fg holds the templates (column 0 row numbers, column 1
// the template, row 0 the header); txtInput takes a new template. The menus, the file
// steps and the close question are those of every list file editor (ListFileEditor.h).

#include <QStringList>

#include "app/ListFileEditor.h"
#include "worksheets/operations/TemplateFiles.h"

class QLabel;
class QPushButton;

namespace tv {

class ListGrid;
class TextBox;

class TemplateEditor : public ListFileEditor {
    Q_OBJECT
public:
    explicit TemplateEditor(TemplateKind kind, QWidget* parent = nullptr);
    ~TemplateEditor() override;

    TemplateKind kind() const { return m_kind; }
    ListGrid* fgSymbols() const { return m_symbols; }
    TextBox* txtInput() const { return m_input; }
    QPushButton* cmdAddNew() const { return m_add; }
    int operatorCount() const { return intOperatorCount; }
    // The templates of the list, rows 1..n.
    QStringList templates() const;

    // The "&Add" button: the typed template at the end of the list, when it is one the
    // worksheet can draw (else a message says what is wrong with it).
    void AddTemplate();

protected:
    FileReadResult readRows(const QString& path) override;
    FileWriteResult writeRows(const QString& path) const override;

private:
    void build();
    // The key rules of a template being typed into `text` (with `selected` characters
    // about to be replaced).
    void filterKey(const QString& text, int selected, int& keyAscii);

    TemplateKind m_kind;
    ListGrid* m_symbols = nullptr;
    TextBox* m_input = nullptr;
    QLabel* m_inputTitle = nullptr;
    QPushButton* m_add = nullptr;
    int intOperatorCount = 0;
    // Operators accepted from the text being inserted (a paste) since the text last changed.
    int m_pasteOperators = 0;
    QString m_lastFilterText;
    // The text of the cell being edited in place, put back when the edit gives a line the
    // worksheet would leave out; set while the teacher is told so.
    QString m_textBeforeEdit;
    bool m_refusingEdit = false;
};

// The two editors by their window names.
class frmMultOpTemplates : public TemplateEditor {
public:
    explicit frmMultOpTemplates(QWidget* parent = nullptr) : TemplateEditor(TemplateKind::Operations, parent) {}
};
class frmAlgebraEquationTemplates : public TemplateEditor {
public:
    explicit frmAlgebraEquationTemplates(QWidget* parent = nullptr) : TemplateEditor(TemplateKind::Equations, parent) {}
};

// Shows the editor of the kind modally and waits for it to close.
void ShowTemplateEditor(TemplateKind kind, QWidget* parent = nullptr);

}  // namespace tv
