#pragma once
// The template editors: frmMultOpTemplates keeps the operation templates of Multiple
// Operations, frmAlgebraEquationTemplates the equation templates of the equations
// worksheet. The two are one window that differs by kind: captions, key rules and the
// template file option. The list fg holds the templates (column 0 row numbers, column 1
// the template, row 0 the header); txtInput takes a new template.
//
// Edits are never lost silently: closing or opening another file with unsaved edits asks
// "Save your changes?", a cancelled Save As keeps the window open with its edits, and a
// save that fails is reported and leaves the edits marked unsaved.

#include <QStringList>

#include "platform/page/Element.h"
#include "platform/controls/FileEditorDialog.h"
#include "worksheets/operations/TemplateFiles.h"

class QMenuBar;
class QAction;
class QLabel;
class QPushButton;

namespace tv {

class CommonDialog;
class ListGrid;
class TextBox;

class TemplateEditor : public FileEditorDialog {
    Q_OBJECT
public:
    explicit TemplateEditor(TemplateKind kind, QWidget* parent = nullptr);
    ~TemplateEditor() override;

    TemplateKind kind() const { return m_kind; }
    ListGrid* fg() const { return m_fg; }
    ListGrid* fgSymbols() const { return m_symbols; }
    TextBox* txtInput() const { return m_input; }
    QPushButton* cmdAddNew() const { return m_add; }
    QPushButton* cmdCancel() const { return m_close; }
    QMenuBar* menuBar() const { return m_menu; }
    bool changed() const { return blnChanged; }
    int operatorCount() const { return intOperatorCount; }
    // The templates of the list, rows 1..n.
    QStringList templates() const;

    // Menu and button operations.
    void LoadTemplateFile(const QString& path);
    void AddTemplate();
    void DeleteSelectedRows();
    void InsertRow();
    // Both return true when the list was written; false when the user cancelled the file
    // dialog or the file could not be written (reported).
    bool SaveTemplates();
    bool SaveTemplatesAs();
    void OpenTemplateFile();
    void ShowHelp();

private:
    void build();
    void numberRows();
    bool writeTo(const QString& path);
    // The shared file dialog set for template files.
    CommonDialog& prepareDialog() const;
    // The key rules of a template being typed into `text` (with `selected` characters
    // about to be replaced).
    void filterKey(const QString& text, int selected, int& keyAscii);
    // "Save your changes?" when there are unsaved edits; false when the user cancels
    // or the save did not happen.
    bool settleChanges() override;

    TemplateKind m_kind;
    ElementHost m_host;
    ListGrid* m_fg = nullptr;
    ListGrid* m_symbols = nullptr;
    TextBox* m_input = nullptr;
    QLabel* m_inputTitle = nullptr;
    QPushButton* m_add = nullptr;
    QPushButton* m_close = nullptr;
    QMenuBar* m_menu = nullptr;
    bool blnChanged = false;
    int intOperatorCount = 0;
    // Operators accepted from the text being inserted (a paste) since the text last changed.
    int m_pasteOperators = 0;
    QString m_lastFilterText;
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
