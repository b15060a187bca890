#pragma once
// The "Secret Trails" worksheet window (worksheet key "SecretTrails"): four trails, one per
// quadrant of the question area. A trail is a 3 x 3 or 4 x 4 grid of numbers with a ">>>"
// marker at its start row and an end box below its bottom-right cell; a hidden path leads
// from the start cell through side-sharing cells to the bottom-right cell and into the end
// box. The end box shows the sum of the path's numbers (a subtraction trail shows the sum
// in its start cell and the start cell's own number in the end box). The answer key draws
// the path.
//
// Trail t has the cell labels lblFirstNum .. lblFourthNum (index = cell), the grid lines
// linVQuad<t> and linHQuad<t> (1 to n + 1), the end box ALine(t) and lblSixthNum(t), the
// marker lblFifthNum(t), the caption lblNumber(t) and the path segments BuildLine<t>(1..16)
// tagged "2" on the path and "1" off it.

#include <array>
#include <optional>
#include <utility>
#include <vector>

#include "worksheets/puzzles/PuzzleForm.h"
#include "worksheets/puzzles/TrailPaths.h"

namespace tv {

class CheckBox;
class Label;
class Line;
class OptionButton;
class TextBox;

class frmSecretTrail : public PuzzleForm {
public:
    explicit frmSecretTrail(const WorksheetTypeInfo& type, QWidget* parent = nullptr);

    void FinalLayout() override;

    // The grid size the size option selects: 3 or 4 (0 when neither button is selected).
    int GridSize() const;

protected:
    void LoadControls() override;
    void ClearControls() override;
    void LoadWorksheetSettings() override;
    void DrawGrids() override;
    void Questions() override;
    void ValidateRanges() override;
    std::vector<ElementArray<>> answerArrays() const override { return {}; }
    void AnswersExtra() override;
    void ClearAnswersExtra() override;

private:
    // The elements of one trail (page elements from 1; unloaded ones are nullptr).
    struct Trail {
        std::array<Label*, trails::kSegments + 1> cell{};
        std::array<Line*, 6> v{}, h{};
        std::array<Line*, trails::kSegments + 1> segment{};
        Line* endLine = nullptr;
        Label* endBox = nullptr;
        Label* marker = nullptr;
        Label* caption = nullptr;
        std::array<OptionButton*, 2> op{};
        ElementArray<TextBox> range;  // low and high
        ElementArray<CheckBox> decimals;  // 0 to 2 places
    };

    void BuildOptionPanel();
    void BuildPage();
    void BindPage();
    Trail& trail(int t) { return m_trails[static_cast<std::size_t>(t - 1)]; }
    const Trail& trail(int t) const { return m_trails[static_cast<std::size_t>(t - 1)]; }

    // The grids, each h tall, with their end boxes, markers and captions, `drop` below the
    // places the question area's top and middle give them.
    void DrawTrailGrids(double drop, double h);
    // How far up and down the grids, end boxes, markers and captions of the trails reach.
    std::pair<double, double> TrailsReach() const;
    void FillTrailNumbers();
    void PlaceTrailNumbers();
    void PlaceCell(int t, int cell);
    void PlaceEndBox(int t);
    void BuildTrailPath(int t);
    // The path of trail t read back from its segments marked 2 on the grid as it stands:
    // the cells their ends lie on, the end box as cell n x n + 1. Empty when the trail shows
    // no whole path.
    std::vector<int> PathOnGrid(int t) const;
    // Segments 1 to k of trail t from the centre of path cell j to that of cell j + 1, the
    // last into the end box.
    void PlaceSegments(int t, const std::vector<int>& path);
    QPointF CellCentreOnGrid(int t, int cell) const;

    // The page arrays of one trail: its cells and segments (1..kSegments), its grid lines
    // (1..5).
    struct TrailArrays {
        ElementArray<Label> cells;
        ElementArray<Line> segments, v, h;
    };

    std::array<Trail, trails::kTrails> m_trails;
    std::array<TrailArrays, trails::kTrails> m_trailArrays;
    ElementArray<OptionButton> optSquareSize;
    ElementArray<Line> ALine;
    ElementArray<Label> lblFifthNum, lblSixthNum, lblNumber;
    Label* lblLastNum = nullptr;
    // Paths read back before the grids moved without new numbers; FinalLayout puts their
    // segments back on the same cells.
    std::array<std::optional<std::vector<int>>, trails::kTrails> m_pathsToKeep;
};

}  // namespace tv
