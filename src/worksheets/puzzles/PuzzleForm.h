#pragma once
// The frame the four puzzle windows share (Secret Trails, Across-Downs, Magic Squares,
// Number Patterns): a thin layer on WorksheetForm that states, per type, the steps where
// the puzzle windows' new, open, reload and header-change paths differ from the base's.
// The life cycle itself (Form_Load, activation, closing, keys, toolbar, help) is the
// base's.

#include "app/WorksheetForm.h"

namespace tv {

// Where a puzzle type's paths differ, as values.
struct PuzzleSteps {
    // New path: the whole worksheet is generated once more after the first layout.
    bool generateAfterNew = false;
    // Open path: the page is laid out again and the answers hidden after the file's
    // elements are restored (false: the elements stay where the file put them).
    bool openLaysOut = true;
    // AdjustLayout (after a header or footer change): new puzzles for the new question
    // area (true), or the same ones laid out again (false).
    bool adjustGenerates = true;
    // ReloadWorksheet (after a page set-up change): new puzzles are drawn after the grids.
    bool reloadDrawsNew = false;
};

class PuzzleForm : public WorksheetForm {
public:
    PuzzleForm(const WorksheetTypeInfo& type, const PuzzleSteps& steps, QWidget* parent = nullptr);

    void AdjustLayout() override;
    void ReloadWorksheet() override;

protected:
    // The grids of the type's puzzles, drawn for the current question area before the
    // numbers are drawn or placed (no-op for types without grids).
    virtual void DrawGrids() {}
    // Called first by the FinalLayout of a type with grids: while a file opens, the grids
    // are drawn again for the file's page and size, since the file keeps the places of
    // lines and boxes in whole units only; the numbers are then placed in cells exactly as
    // on the page that was saved.
    void DrawGridsIfOpening();

    // The rules of grid k: the vertical lines linVQuad<k> and the horizontal linHQuad<k>.
    static QString vLines(int grid) { return QStringLiteral("linVQuad%1").arg(grid); }
    static QString hLines(int grid) { return QStringLiteral("linHQuad%1").arg(grid); }

    void LoadWorksheet() override;
    void LoadSavedWorksheet() override;
    void PreLayoutHook() final { DrawGrids(); }

private:
    PuzzleSteps m_steps;
    bool m_opening = false;
};

// A plain mark kept as the first item of an element's tag: the text before the first "|"
// ("2|PRINTWIDTH=8" reads "2"); the line settings append their items behind it.
QString PlainTagValue(const QString& tag);

}  // namespace tv
