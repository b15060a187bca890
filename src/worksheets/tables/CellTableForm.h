#pragma once
// The shown and hidden cells that the Tables and Hundred Table worksheets share. Each used
// body cell is a label whose tag holds its state: "2" shown, in the worksheet font
// colour; "1" hidden, drawn white so that it prints blank while it keeps its number.
// Answers draws the hidden cells in the answer colour (the answer key prints them so),
// ClearAnswers white again. Hide All, Hide Random and Show All act on every cell; a click
// on a white cell shows it, a click on any other cell hides it.
//
// The open path brings every element back from the file (numbers, states, places) and
// only draws the hidden cells white again; a header or footer change generates a fresh
// table, in order and with every cell shown.

#include "app/WorksheetForm.h"

namespace tv {

class CommandButton;

class CellTableForm : public WorksheetForm {
public:
    // Shown and hidden cell tags.
    static inline const QString kShownTag = QStringLiteral("2");
    static inline const QString kHiddenTag = QStringLiteral("1");

    explicit CellTableForm(const WorksheetTypeInfo& type, QWidget* parent = nullptr);

    void Answers() override;
    void ClearAnswers() override;
    void AdjustLayout() override;

    // The body cell i (1..intQuestions); nullptr outside the loaded cells.
    Label* cell(int i) const;
    const ElementArray<Label>& cellLabels() const { return m_cells; }
    bool CellHidden(int i) const;
    void HideCell(int i);
    void ShowCell(int i);
    // A white cell becomes shown; a cell in any other colour becomes hidden.
    void ToggleCell(int i);
    void HideAllCells();
    // Every cell shown (ShowAllCells of the Parts' steps).
    void ShowAllCells();
    // 20 draws of a cell from 1 to `cells`, each hidden (draws may repeat; cells hidden
    // before stay hidden). Draws from the running random sequence without reseeding.
    void HideRandomCells(int cells);

protected:
    // Binds the body cells (the type calls it once it made them).
    void BindCells(QStringView cellArray);
    // The Settings tab's Hide All, Hide Random and Show All buttons with the tip under
    // them, from `top` (twips) down, and the Options tab's note.
    void AddCellButtons(int top);
    // The number of cells Hide Random draws from.
    virtual int RandomCellRange() { return WS().Page().intQuestions; }
    void LoadSavedWorksheet() override;
    void PageLabelClicked(Label* label) override;
    // Hidden cells drawn white again, or in the answer colour while the answers show
    // (the main window's font commands colour every label alike).
    void RepaintHiddenCells();
    std::vector<ElementArray<>> answerArrays() const override { return {}; }

private:
    void paintHidden(VbColor color);
    ElementArray<Label> m_cells;
    bool m_answersShown = false;
};

}  // namespace tv
