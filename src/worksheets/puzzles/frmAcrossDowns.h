#pragma once
// The "Across-Downs" worksheet window (worksheet key "AcrossDowns"): four cross-sum
// puzzles, two by two. A puzzle is a 7 x 7 grid of boxed cells: a 3 x 3 block of numbers
// joined by "+" or "-", the result of every number row at its right end and of every
// number column at its foot, and a total in the bottom-right cell that both the results
// column and the results row lead to. The six results and the total are the answers,
// shown in the worksheet's own text colour.
//
// Puzzle n has the cell texts lblLetter<n>(1..49), the invisible cell boxes shpSquare<n>,
// the four edges of every cell linSquare<n>R (left), L (right), T (top) and B (bottom),
// its number lblNumber(n) and the grey squares imgGraySquare(9(n - 1) + 1 .. 9n) on its
// nine blank cells.

#include <array>

#include "worksheets/puzzles/AcrossDownsBuilder.h"
#include "worksheets/puzzles/PuzzleForm.h"

namespace tv {

class Image;
class Label;
class Line;
class OptionButton;
class Shape;
class TextBox;

class frmAcrossDowns : public PuzzleForm {
public:
    // The side of a grey square, whatever the cell size.
    static constexpr double kGraySquareSide = 16.5;
    static inline const QString kGraySquarePicture = QStringLiteral("GraySquare");

    explicit frmAcrossDowns(const WorksheetTypeInfo& type, QWidget* parent = nullptr);

    void Answers() override;
    void ClearAnswers() override;
    void FinalLayout() override;

    // The mode puzzle n's options choose.
    acrossdowns::Mode PuzzleMode(int n) const;

protected:
    void LoadControls() override;
    void Questions() override;
    void ValidateRanges() override;
    void ReadQuestionCount() override;
    int DefaultQuestionsPerRow() override { return 2; }
    int GetQuestionsPerRow() override { return 2; }
    std::vector<ElementArray<>> answerArrays() const override { return {}; }

private:
    struct Puzzle {
        std::array<Label*, acrossdowns::kCells + 1> cell{};
        std::array<Shape*, acrossdowns::kCells + 1> box{};
        std::array<Line*, acrossdowns::kCells + 1> left{}, right{}, top{}, bottom{};
        std::array<Image*, 10> gray{};
        Label* number = nullptr;
        std::array<OptionButton*, 3> op{};
        ElementArray<TextBox> range;  // low and high
    };

    void BuildOptionPanel();
    void BuildPage();
    void BindPage();
    void ShowAnswerCells(bool show);
    Puzzle& puzzle(int n) { return m_puzzles[static_cast<std::size_t>(n - 1)]; }
    const Puzzle& puzzle(int n) const { return m_puzzles[static_cast<std::size_t>(n - 1)]; }

    // The page arrays of one puzzle: its cells, their boxes and their left, right, top and
    // bottom edges.
    struct PuzzleArrays {
        ElementArray<Label> cells;
        ElementArray<Shape> boxes;
        ElementArray<Line> edgeL, edgeR, edgeT, edgeB;
    };

    std::array<Puzzle, acrossdowns::kPuzzles> m_puzzles;
    std::array<PuzzleArrays, acrossdowns::kPuzzles> m_puzzleArrays;
    ElementArray<Label> lblNumber;
    ElementArray<Image> imgGraySquare;
};

}  // namespace tv
