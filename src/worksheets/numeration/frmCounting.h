#pragma once
// The "Counting Patterns" worksheet window: up to ten rows of ten squares, each row counting
// from a start number by a fixed step, up or down, under a caption that names the step, the
// start and the last number. The pupil writes the missing numbers; the teacher can give some
// of them as hints. Each cell's state travels in its Setting1 tag: "2" blank (the pupil
// fills it), "3" hint (the number is given). A blank cell is written in white, so it cannot
// be read, until the answers show it in the answer colour; a hint stands in black.

#include <QString>

#include "worksheets/NumerationForm.h"

namespace tv {

class PictureBox;
class Shape;

class frmCounting : public NumerationForm {
public:
    explicit frmCounting(const WorksheetTypeInfo& type, QWidget* parent = nullptr);

    static constexpr int kRows = 10;
    static constexpr int kColumns = 10;
    static constexpr int kCells = kRows * kColumns;
    // The cell states of Setting1.
    static inline const QString kBlank = QStringLiteral("2");
    static inline const QString kHint = QStringLiteral("3");
    // Hints: a row's search for a blank cell gives up after this many draws.
    static constexpr int kHintDraws = 39;

    // Random Generate: random steps and starts for every row, new rows, one hint per row.
    void RandomGenerate();
    // One more hint per row, top down; the first row whose search finds no blank cell ends
    // the round (that row and those below it get none).
    void ShowHints();
    // Every cell blank again.
    void ClearHints();
    // Whether the answers are shown (blank cells in the answer colour).
    bool answersShown() const { return m_answersShown; }

    // The row numbers circled, the cells centred in their squares (set smaller when a number
    // is too wide for its square), the captions over the rows, the cells painted by state.
    void FinalLayout() override;

protected:
    // Every Count By and From box holds a whole number when the rows are filled: a blank or
    // "-" box, or a text that is no whole number, becomes "1"; a number longer than the box
    // takes is brought back within it.
    void ValidateRanges() override;
    void LoadControls() override;
    void ClearControls() override;
    // Places the row numbers, squares, edges, cells and captions for the count.
    void PreLayoutHook() override { LayoutSquares(); }
    void NewQuestions() override;
    void AnswersExtra() override;
    void ClearAnswersExtra() override;
    std::vector<ElementArray<>> answerArrays() const override { return {}; }
    int GetQuestionsPerRow() override;
    void PageLabelClicked(Label* label) override;

private:
    void BuildPanel();
    void LayoutSquares();
    // The rows in use (the count kept within 0..kRows).
    int rowCount();
    Label* cell(int row, int column) const;
    // Paints every cell of rows 1..n by its state and whether the answers show.
    void PaintCells();
    void setCellState(Label& cell, const QString& state);
    // The caption editor.
    void EditCaption(Label& caption);
    void EditorChanged();

    bool m_answersShown = false;
    // What the last placing of the squares chose: the captions' size and the squares' height.
    double m_captionSize = 6.75;
    double m_squareHeight = 15;
    // Room between each caption and its squares, and that of the first row (see LayoutSquares).
    double m_captionGap = 0, m_firstCaptionGap = 0;
    ElementArray<Label> lblCountBy, lblLetter1;
    ElementArray<Shape> shpSquare;
    ElementArray<Line> linSquare1T, linSquare1B, linSquare1L, linSquare1R;
    ElementArray<TextBox> txtCountBy, txtFrom;
    ElementArray<OptionButton> optUp, optDown;
    PictureBox* picEdit = nullptr;
    TextBox* txtEdit = nullptr;
};

}  // namespace tv
