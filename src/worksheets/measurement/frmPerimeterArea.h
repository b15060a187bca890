#pragma once
// The "Perimeter and Area" worksheet window (worksheet key "PerimeterAndArea"): labelled
// figures (rectangles, right and isosceles triangles, L shapes) whose side numbers are
// their drawn lengths scaled, with an answer line beside each question number for the
// perimeter, the area or both. The answers are worked out exactly from the side labels.

#include <QPointF>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "app/QuestionBlock.h"
#include "app/WorksheetForm.h"
#include "lib/runtime/Random.h"

namespace tv {

class CheckBox;
class Label;
class Line;
class OptionButton;
class Shape;
struct PageFont;

class frmPerimeterArea : public WorksheetForm {
public:
    static constexpr int kMaxQuestions = 12;
    static constexpr int kElements = 15;
    enum Activity : int { Perimeter = 0, Area = 1, PerimeterAndArea = 2 };
    enum Size : int { Small = 0, Medium = 1, Large = 2 };
    // What a figure's numbers are: a rectangle's height and width; a right triangle's
    // height, base and hypotenuse; an isosceles triangle's height, base and slant side; an
    // L shape's height, width and its notch's height and width.
    enum Figure : int { Rectangle = 0, RightTriangle = 1, IsoscelesTriangle = 2, LShape = 3 };

    // The answer of a figure from the texts of its side labels (first to last), as the
    // activity asks; with a unit in use each text ends in its two-character unit. ""
    // when a side is no number.
    static QString AnswerFor(int activity, int figure, const QStringList& sides, bool unitInUse, bool decimals);
    // The answer text of the activity from its perimeter and area texts and the unit ("" for
    // none).
    static QString AnswerText(int activity, const QString& perimeter, const QString& area, const QString& unit);

    explicit frmPerimeterArea(const WorksheetTypeInfo& type, QWidget* parent = nullptr);

    void FinalLayout() override;
    void AdjustLayout() override;
    void ReloadWorksheet() override;

    // The question whose figure a builder works on.
    int CurrentQuestion = 0;

    int ActivityOption() const;
    int SizeOption() const;

    // A side number's ink on the canvas and as printed (PrintedInkReach).
    static QRectF NumberInk(const Label& number);

    // What side number k must keep clear of: the ink of the other visible numbers and the
    // visible edges (with k = 0, of every visible number).
    struct NumberObstacles {
        std::vector<QRectF> numbers;
        std::vector<std::pair<QPointF, QPointF>> edges;
        // How much farther than from a number ink keeps from each edge: a point of paper from
        // the edge's printed stroke, however wide the worksheet's lines print.
        std::vector<double> edgeExtra;
        // True when `ink` keeps `clearance` from the numbers and `clearance` plus its extra
        // from each edge (all but the number `skip`).
        bool keptClearBy(const QRectF& ink, double clearance, std::size_t skip = static_cast<std::size_t>(-1));
        // The stretches of a slide where ink surely comes within `clearance` of an
        // obstacle, by more than any rounding of keptClearBy: ink moved by `offset` and
        // then s units along `along` (a unit step along an axis) is in the way of one for
        // every s of a stretch [from, to]. None for a slide along no axis.
        std::vector<std::pair<double, double>> surelyInWay(const QRectF& ink, double clearance, QPointF along,
                                                           QPointF offset) const;

    private:
        double extraOf(std::size_t edge) const { return edge < edgeExtra.size() ? edgeExtra[edge] : 0; }
        // Whether obstacle j (numbers first, then edges) comes into `room`.
        bool meets(std::size_t j, const QRectF& room) const;
        // The obstacle that stood in the way last is asked first: a search's next place,
        // half a unit on, is mostly in the way of the same one. Whether ink keeps clear
        // does not depend on the order in which the obstacles are asked.
        std::size_t m_lastInWay = 0;
    };

protected:
    void LoadControls() override;
    void ClearControls() override;
    void PreLayoutHook() override;  // the question cells
    void Questions() override;
    int DefaultQuestionsPerRow() override;

private:
    // The question cells: numbers on their grid, each figure cell Shape1 below its number.
    void LayoutQuestionCells();
    // Builds the figure of every question from the random draws as they stand: all of them
    // again from the same draws, none with its numbers larger, where one takes them smaller
    // than another.
    void BuildFigures();
    void BuildRectangle();
    void BuildTriangle();
    void BuildLShape();
    // Runs `place` (which draws the figure with its box at (left, top) within width and
    // height) and keeps the figure and its numbers inside the cell of the current
    // question: what reaches out of the cell narrows the room and the figure is drawn
    // again, with the same draws.
    // The side numbers take the largest print size, up to m_sizeCeiling (when above 0), at
    // which they stand clear of each other and of the figure's edges, each by its own side;
    // where no size allows that, the largest at which they stand clear (the smallest when none
    // does), noted in m_sizesTaken; false when none does. At each size a figure too low or
    // too narrow for its numbers (or so small that a side's number is 0) grows towards the
    // room its cell leaves (GrownLength) before its numbers are set smaller.
    bool FitInCell(const std::function<void(double left, double top, double width, double height)>& place);
    // A figure's length as its draws make it (whole units), grown by the share m_growth of
    // the way to the whole room (its floor).
    double GrownLength(double drawn, double room) const;
    void PlaceInCell(const std::function<void(double left, double top, double width, double height)>& place);
    // The cell of the current question, within the question area (a page stood in the
    // middle of it may take its last cells' feet below it).
    QRectF CellRoom();
    // True when side number k (1 to 4) of the current question keeps clear of the other
    // numbers and of the edges.
    bool NumberStandsClear(int k) const;
    // True when every side number keeps clear of the other numbers and of the edges, and
    // stands by its own side (NumberBySide).
    bool NumbersStandClear() const;
    // The edges (1 to 6) side number k (1 to 4) of the figure being built gives the length
    // of: a builder names them before it places the numbers.
    void NameSides(const std::vector<std::vector<int>>& edges);
    // True when side number k, with the ink `ink`, stands nearer an edge it names than any
    // other edge of the figure, by kSideMargin at least, so that it is clear which side it
    // gives (always true while FitInCell places the numbers only clear of the rest).
    bool NumberBySide(int k, const QRectF& ink) const;
    // True when side number k keeps `clearance` from the other numbers and the edges.
    bool NumberKeepsClear(int k, double clearance) const;
    NumberObstacles ObstaclesFor(int k) const;
    // Where a side number may move to from the place its figure gives it: any distance
    // from alongMin to alongMax along its side (the unit vector `along`) and up to awayMax
    // away from it (`away`).
    struct NumberRoom {
        QPointF along;
        double alongMin = 0, alongMax = 0;
        QPointF away;
        double awayMax = 0;
    };
    // Moves side number k, when it does not stand clear with room to spare, to the nearest
    // place within `room` where it does (sliding along its side before stepping away from
    // it), else to the nearest where it stands clear; a number that finds none keeps its
    // place. True when it stands clear.
    bool PlaceClear(int k, const NumberRoom& room);
    // The box around the visible edges and side numbers of the current question.
    QRectF FigureExtent() const;
    // The widest answer the options can give for figures in cells of that size, measured in
    // the font: the most figures the largest side numbers give, each the font's widest, with
    // the most decimals and the widest unit.
    QString WidestAnswer(double cellWidth, double cellHeight, const PageFont& font) const;
    // The unit text of a figure (" mm" ... " mi", or "" when no unit box is checked).
    QString GetUnitText();
    // The decimals rule: 0 places without it, else 1 or 2 (the factor 0.1 or 0.01) drawn
    // once per figure.
    int DecimalPlaces();
    // Writes the side numbers (whole numbers, times the decimals factor) with the unit and
    // shows them.
    void WriteSides(const std::vector<double>& numbers, int places, const QString& unit);
    // Sets the answer of the current question from its side numbers as they stand: once,
    // when its figure has found its size, not at every size it tries.
    void WriteAnswer(int figure, const QString& unit);

    Label* side(int k) const;     // lblFirstNum .. lblFourthNum of the current question
    Line* edge(int k) const;      // linVQuad1 .. linVQuad6 of the current question
    Shape* cell() const;          // Shape1 of the current question
    Shape* box() const;           // Shape2 of the current question
    // Every array of a question, in the order their elements 2..15 are made.
    std::vector<ElementArray<>> questionArrays() const;

    ElementArray<OptionButton> optActivity, optNumbers;
    ElementArray<CheckBox> chkShapes, chkUnits, chkDecimals;
    ElementArray<Label> lblNumber, lblAnswer;
    std::array<ElementArray<Label>, 4> m_sides;  // lblFirstNum .. lblFourthNum
    ElementArray<Line> ALine;
    ElementArray<Shape> Shape1, Shape2;
    std::array<ElementArray<Line>, 6> m_edges;   // linVQuad1 .. linVQuad6
    // The numbers and cells, and the figures built in them.
    FigureBlock m_block;
    // The side texts written for the current question's figure by their whole numbers: its
    // unit and decimals stay as drawn while it tries its sizes.
    std::vector<std::pair<long long, QString>> m_sideTexts;
    // The largest print size a figure's side numbers may take (0: the worksheet's), and the
    // smallest and largest sizes the figures built so far took.
    double m_sizeCeiling = 0;
    std::pair<double, double> m_sizesTaken;
    // The edges each side number of the figure being built names, one bit an edge (bit 0
    // linVQuad1), for numbers 1 to 4.
    std::array<unsigned, 5> m_namedEdges{};
    // Whether a figure's numbers are placed by their own sides (FitInCell first tries every
    // size so, then places them only clear of the rest).
    bool m_bySide = true;
    // How far the figure being placed has grown from its drawn size towards its room (0 to 1).
    double m_growth = 0;
    // Whether a side of the figure last written has the number 0 (a figure drawn too small
    // for its divisor): it does not fit, however its numbers stand.
    bool m_zeroSide = false;
    // Where a builder last drew its figure (the room it was given, from its cell's top left,
    // and how far it had grown), and where each question's figure was drawn.
    struct FigurePlace {
        double left = 0, top = 0, width = 0, height = 0, growth = 0;
    };
    FigurePlace m_lastPlace;
    std::array<FigurePlace, kElements + 1> m_figurePlaces{};
    // The draws the page's figures were built from (none for a page opened from a file), and
    // the font and lines their numbers were placed for (PlacedFor). A layout for another font
    // or other lines builds the same figures from the same draws and places only their
    // numbers again (m_replacing: each figure drawn where it was).
    std::optional<RandomSource> m_figureDraws;
    QString m_placedFor;
    bool m_replacing = false;
    bool m_replaceFailed = false;  // a figure placed again could not hold its numbers
    QString PlacedFor();
};

}  // namespace tv
