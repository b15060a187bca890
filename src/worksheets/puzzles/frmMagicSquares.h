#pragma once
// The "Magic Squares" worksheet window (worksheet key "MagicSquares"): four magic squares,
// one per quadrant of the question area, all 3 x 3 or all 4 x 4, each built from its own
// base and increment. Numbers can be blanked for the pupil: a blank number keeps its text
// but is drawn white and tagged "2" (a shown one is tagged "1" and drawn in the worksheet
// font colour). Answers draws the blank numbers in the answer colour and completes the
// label under each square with its magic number.
//
// Square s has the numbers lblFirstNum .. lblFourthNum (index = cell), the invisible cell
// boxes Shape<s>, the grid lines linVQuad<s> and linHQuad<s>, the square number
// lblFifthNum(s) and the label lblMagicNumber(s).

#include <array>

#include "worksheets/puzzles/PuzzleForm.h"
#include "worksheets/puzzles/MagicSquareTables.h"

namespace tv {

class Label;
class Line;
class OptionButton;
class Shape;
class TextBox;

class frmMagicSquares : public PuzzleForm {
public:
    static inline const QString kShownTag = QStringLiteral("1");
    static inline const QString kHiddenTag = QStringLiteral("2");

    explicit frmMagicSquares(const WorksheetTypeInfo& type, QWidget* parent = nullptr);

    void Answers() override;
    void ClearAnswers() override;
    void FinalLayout() override;

    // The square size the size option selects: 3 or 4 (0 when neither is selected).
    int SquareSize() const;
    // Random Hide: one more number of each square blanked, if a draw finds a shown one.
    void HideRandomNumbers();
    // Reset: every number shown again.
    void ResetNumbers();
    // The magic numbers the last Answers worked out (empty when a square's numbers are no
    // numbers).
    const std::array<QString, magic::kSquares>& MagicNumbers() const { return m_magic; }

protected:
    void LoadControls() override;
    void ClearControls() override;
    void LoadWorksheetSettings() override;
    void DrawGrids() override;
    void Questions() override;
    void ValidateRanges() override;
    void PageLabelClicked(Label* label) override;

private:
    struct Square {
        std::array<Label*, 17> number{};
        std::array<Shape*, 17> cell{};
        std::array<Line*, 6> v{}, h{};
        Label* squareNumber = nullptr;
        Label* magicLabel = nullptr;
        TextBox* base = nullptr;
        TextBox* increment = nullptr;
    };

    void BuildOptionPanel();
    void BuildPage();
    void BindPage();
    Square& square(int s) { return m_squares[static_cast<std::size_t>(s - 1)]; }
    const Square& square(int s) const { return m_squares[static_cast<std::size_t>(s - 1)]; }
    QString MagicLabelText() const;
    // The 3 x 3 (SquareA .. SquareD) and 4 x 4 (Square4x4A .. Square4x4D) builders.
    void BuildSquare3x3(int s);
    void BuildSquare4x4(int s);
    // The magic number of each square as its numbers stand (empty where they are no numbers).
    std::array<QString, magic::kSquares> MagicNumbersOfSquares() const;
    void SetMagicNumbers();
    // The labels under the squares with the magic numbers given (none: the bare text), each
    // wrapped within its grid's width where it is wider.
    void CaptionMagicLabels(const std::array<QString, magic::kSquares>& numbers);
    // The labels at the largest print size, from the worksheet's down, at which every label
    // with its magic number stands in the band below its grid; captioned bare.
    void FitMagicLabels();
    bool IsHidden(const Label* number) const;

    // The page arrays of one square: its numbers and their cells (1..16), its grid lines
    // (1..5).
    struct SquareArrays {
        ElementArray<Label> numbers;
        ElementArray<Shape> cells;
        ElementArray<Line> v, h;
    };

    std::array<Square, magic::kSquares> m_squares;
    std::array<SquareArrays, magic::kSquares> m_squareArrays;
    ElementArray<TextBox> txtStartNum, txtStep;
    ElementArray<OptionButton> optSquareSize;
    TextBox* txtMagicNumber = nullptr;
    ElementArray<Label> lblMagicNumber, lblFifthNum, lblSixthNum;
    std::array<QString, magic::kSquares> m_magic;
};

}  // namespace tv
