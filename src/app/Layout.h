#pragma once
// Placements that several worksheet types share: one arithmetic problem across a line or
// stacked in a column, a long division in either division style, a fraction stacked over
// its bar, grids of shapes, numbers and squares, circles around labels, and the check of
// the number-range boxes before generating.
//
// The routines only position and show elements; sizes come from the labels themselves
// (auto-sized to caption and font), so the spacing follows the worksheet font. All
// coordinates are page units. A missing element (nullptr) is skipped and the rest of the
// placement goes on.

#include <QMarginsF>
#include <QRectF>
#include <QString>
#include <functional>
#include <vector>

#include "platform/page/Element.h"

namespace tv {

struct PageFont;

class ElementHost;
class Label;
class Line;
class OutlinedElement;
class PictureBox;
class Shape;
class TextBox;

// What elements show, kept while others (a type's widest question) stand in their place
// and put back after: captions, tags, visibility and a wrapped label's width (places and
// sizes the next placing sets anyway). Each element is kept once.
class ShownElements {
public:
    explicit ShownElements(const std::vector<Element*>& elements);
    // The elements of questions 1..n of the arrays, an element named by two arrays once.
    ShownElements(const std::vector<ElementArray<>>& arrays, int n);
    void putBack() const;

private:
    void keep(Element* e);
    struct Kept {
        Element* element;
        QString caption;
        QString tag;
        bool visible;
        bool wordWrap;
        double width;
    };
    std::vector<Kept> m_kept;
};

// Range boxes `first` .. `first + count - 1` of a bound text-box array, before generating:
// a blank or lone "-" box becomes "1" (minimum <= 0) or the minimum; with minimum > 0 a
// value below it, or a text that is not a number, becomes the minimum; with maximum > 0 a
// value above it (or, with minimum <= 0, a text that is not a number) becomes the maximum.
// Numbers are read as the locale reads them ("5-" is minus five).
void ValidateTextBoxRange(const ElementArray<TextBox>& boxes, int count, double minimum, double maximum, int first);

// A problem stacked in a column: first value over the second with the sign at x, the
// problem rule under them, the answer under the rule and the answer line under the answer.
// All rows end at one right edge, set by the widest of the first value, the sign with the
// second value, and the answer, so the rule and answer line span every row. Shows first, second, sign and rule; the answer and
// its line keep their visibility.
void LayoutVerticalProblem(double x, double y, Label* first, Label* second, Label* sign, Label* answer, Line* rule,
                           Line* answerLine);

// A problem written across: first, sign, second, equals and answer at top y, half an
// equals width apart; the answer line ends 18 before the end of the question's cell
// (x + width / perRow), or further where the answer, or `answerRoom` from the answer's left
// (the width of the widest answer the options give), reaches further.
// Shows first, second, sign and equals.
void LayoutHorizontalProblem(double x, double y, Label* first, Label* second, Label* sign, Label* answer,
                             Label* equals, Line* answerLine, int perRow, double width, double answerRoom = 0);

// The equals signs of problems written across, questions[k] standing in column k % perRow,
// brought to one x per column (the rightmost of the column), each answer and the start of
// its answer line moved with its sign; the ends of the lines stay, or go on to hold the
// answer and `answerRoom` from its left, as LayoutHorizontalProblem's do.
struct HorizontalAnswer {
    Label* equals = nullptr;
    Label* answer = nullptr;
    Line* answerLine = nullptr;
};
void AlignAnswerColumns(const std::vector<HorizontalAnswer>& questions, int perRow, double answerRoom = 0);

// Long division with the curved bracket: divisor at x, quotient above the bar, dividend
// under the bar leaving room for the curve. A quotient no wider than the dividend ends
// with it; a wider one ends its whole part where the dividend's whole part ends, its
// decimals or remainder running on to the right under a longer bar. Shows dividend,
// divisor and bar.
void LayoutDivisionCurve(double x, double y, Label* dividend, Label* divisor, Label* quotient, Line* bar,
                         Label* equals);

// Long division with straight lines: dividend at (x, y), a vertical line after it, the
// divisor right of the line and the quotient under a bar below the divisor. Shows
// dividend, divisor, bar and vertical line. `equals` is not used.
void LayoutDivisionLines(double x, double y, Label* dividend, Label* divisor, Label* quotient, Line* bar,
                         Line* vertical, Label* equals);

// A fraction over its bar at height y: the bar centred on x (centred) or starting at x,
// both labels centred on it; a numerator above size 6 overlaps the bar by 0.75.
// Visibility is the caller's.
void LayoutStackedFraction(Line* bar, Label* numerator, Label* denominator, double x, double y, bool centred);

// The ink of a fraction term as it stands: from the top of the numerator's figures to the
// foot of the denominator's, across the wider of them and the bar. A label without a caption
// adds nothing.
QRectF StackedFractionInk(const Line& bar, const Label& numerator, const Label& denominator);

// A fraction term in the middle of a box (a table cell): LayoutStackedFraction in its centred
// form on the box's middle. Where the figures then come nearer than `clearance` to the box's
// top or bottom, the numerator moves down towards the bar and the denominator up, neither
// nearer to the bar's middle than `barGap`. Returns how many times too big the term is for
// the box less `clearance` above and below and `pad` at each side: 1 or less when it fits.
double LayoutStackedFractionInBox(Line* bar, Label* numerator, Label* denominator, const QRectF& box, double clearance,
                                  double barGap, double pad);

// A grid of `count` cell shapes (`perRow` a row, `rows` rows) over the area, each with a
// square inner shape near its top. Elements are given as arrays indexed 1..count (index 0
// unused); shorter arrays end the grid.
void LayoutShapeGrid(double x, double y, double width, double height, int count, int perRow, int rows,
                     const std::vector<Shape*>& inner, const std::vector<Shape*>& cells);

// The width of a rule's (or a shape's outline's) printed pen (page units): its PrintWidth tag
// in printer dots (the printer's own pen where it has none), the printed page being the
// canvas at twice its size.
double RulePrintedWidth(const OutlinedElement& rule);

// The width a rule's ink takes on the page (page units): the wider of its pen on the canvas
// and its printed pen.
double RuleInkWidth(const Line& rule);

// How far a text's ink keeps from the path of a rule (or a box's side) beside it (page
// units): a point of paper from the printed rule's ink, and clear of the rule on the canvas.
double TextRoomFromRule(const OutlinedElement& rule);

// The ink of a line of text as the printer sets a label of that font (page units, from the
// text's top left): at PrintedLabelSize, which is not always twice the canvas's size.
QRectF PrintedTextInk(const QString& text, const PageFont& font);

// How far the ink of a line of text as printed (PrintedTextInk) reaches past its ink on the
// canvas, on each side (page units): nothing where the printer sets it at twice the size.
QMarginsF PrintedInkReach(const QString& text, const PageFont& font);

// The height of a rule that one line of text is written on, given the height `y` its layout
// asks: lower where `y` would bring the rule within TextRoomFromRule of the foot of the text's
// figures (round ones reach a little below the baseline), as a fixed distance under the
// text's box does in small print. Only the tails of letters and commas reach nearer.
double RuleBelowText(double y, const Label& text, const Line& rule);

// RuleBelowText for a rule that closes off the text above it (a long division's bar under
// its quotient) or that is drawn under a text not written on it (a question over the line its
// answer goes on): a point of paper clear of all of the text's ink as painted, every line of
// it, the tails of its letters, commas and currency signs too.
double RuleBelowInk(double y, const Label& text, const Line& rule);

// The top of a text written under a rule (an answer under a sum's rule, a dividend under
// its bar), given the top `y` its layout asks: lower where `y` would bring the tops of its
// figures, or of its caption where they reach higher, within TextRoomFromRule of the rule.
double TextBelowRule(double y, const Label& text, const Line& rule);

// The step from one number to the next in a column of numbers stacked on one edge (a sum's
// addends, numbers to put in order): `overlap` less than a row's height, and in small print
// more, so that the commas, points and signs of one row keep half a point of paper from the
// figures of the next. `characters` are all those the numbers may be written with.
double NumberColumnStep(const Label& row, double overlap, const QString& characters);

// The number of questions per row nearest the `asked` one at which `holds` says a page's
// cells hold their questions: `asked` itself, else the most below it (also more than there
// are questions: a row of 5 in 7 columns is narrower than in 5), else the fewest above it up
// to `most`; 0 when none does. `count`, where given, is the number of questions: more than
// one above it to a row set them all in one row, in columns the narrower the more are asked
// for, so where one above it does not hold no larger number does, and a number typed in the
// thousands is looked below from there.
int NearestPerRowThatHolds(int asked, int most, const std::function<bool(int)>& holds, int count = 0);

// The whole numbers from `low` to `high` (either way round) whose texts may be the widest
// the range gives: its ends and the numbers next to them, for a type that says what its
// widest question is. A number that ends in zeros may write shorter than the one below
// it once decimals are moved in and trailing zeros dropped (10000 with four decimals is 1,
// 9999 is 0.9999), and -99 with two decimals, -0.99, is wider than -100, -1.
std::vector<double> WidestRangeValues(double low, double high);

// The text with every figure written as the widest figure of the font (a proportional
// font's 8 may be wider than its 1): what a number of that many figures takes at most.
QString WidestFigures(const QString& text, const PageFont& font);

// Circles of radius size / 2 + 0.75 drawn on the canvas around labels 1..count, each label
// tagged Draw = "Circle" and its Radius so that the printer draws them too.
void CircleLabels(PictureBox* canvas, const std::vector<Label*>& labels, int count, double size);

// Labels 1..count as a grid of "8"s at size 3.75, left-aligned, `perRow` a row.
void LayoutNumberGrid(double x, double y, double width, double height, int count, int perRow, int rows,
                      const std::vector<Label*>& labels);

// Square cells of side `cellSize` filling `areaWidth` with borders overlapping by 0.75:
// columns = areaWidth / (cellSize - 0.6) and rows = columns / 2 (both rounded half to
// even), count = rows x columns. Each label sits in the middle of its cell, 0.75 down and
// 0.75 left. Cells and labels are indexed 1..count.
void LayoutSquareGrid(double cellSize, double areaWidth, double x, double y, int& rows, int& columns, int& count,
                      const std::vector<Shape*>& cells, const std::vector<Label*>& labels);

}  // namespace tv
