#pragma once
// The question block of a worksheet page: everything that stands in the question area, the
// questions and what goes with them (a table's heads, a price box), as opposed to the header
// and footer, the answer bank and the answer-key mark.

#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "platform/page/Element.h"

namespace tv {

class WorksheetForm;

// How far a block reaching from top to bottom must go down (up when below 0) to stand as far
// above the area's bottom as below its top; 0 when it stands within a quarter unit of that.
double CentringDrop(double top, double bottom, double areaTop, double areaBottom);

// CentringDrop for a block that fits the area; a block taller than the area (a number's ring
// reaching above it) has no room to move in and gets 0.
double CentringDropWithin(double top, double bottom, double areaTop, double areaBottom);

// How far up and down an element of the block reaches: a line between its ends, a number
// drawn in a circle to the circle's edge, anything else its box.
std::pair<double, double> BlockReachOf(const Element& e);

// How far up and down the question block of the window's page reaches as it stands (the
// elements CentreQuestionBlock counts); nothing when the page shows no block.
std::optional<std::pair<double, double>> QuestionBlockReach(WorksheetForm& form);

// How far the window's question block, counted as CentreQuestionBlock counts it, must go down
// (up when below 0) to stand in the middle of the question area: CentringDropWithin of its
// reach, 0 for a page without one.
double QuestionBlockDrop(WorksheetForm& form);

// How far a figure whose top is `top` goes down (up when below 0) so that the window's
// question block stands in the middle of the question area (QuestionBlockDrop) and the
// figure's top on a whole unit of the page, which a worksheet file keeps exactly. For pages
// whose figures keep the places their questions were made with: the layout places them again
// from the new top, and an opened file lays the page out from the top it keeps. Within the
// slack of CentringDrop (or for a block taller than the area) only to the nearest whole unit.
double WholeUnitCentringDrop(WorksheetForm& form, double top);

// Moves an element down by dy (up when dy is below 0); a line by both of its ends.
void LowerElement(Element& e, double dy);

// Whether an element that is hidden now goes with its question when the block moves: one of
// the question's elements that stands in the question area (a hidden term, an answer shown
// later). One elsewhere was left where the window was designed and is placed again by the
// layout that shows it; moved, one that a worksheet file keeps would drift on every opening.
bool HiddenElementMovesWithBlock(const Element& e, double areaTop, double areaBottom);

// Moves the question block of the window's page up or down so that it stands in the middle of the
// question area: as far below its last row as above its first, its answers counted whether
// shown or not and the number circles with them. Those elements move, the hidden elements of
// questions 1 to n that HiddenElementMovesWithBlock takes, and the page's drawings. A block
// taller than the area (a number's ring reaching above it) stays where it is.
void CentreQuestionBlock(WorksheetForm& form);

// The drop to the nearest whole unit, halves towards 0: a block that was stood in the middle
// on whole units gives 0 when it is measured again.
double WholeUnitDrop(double drop);

// The figures of a page that are placed with its questions (cells, squares, rectangles) from
// the question area's top, and stand on whole units as a worksheet file keeps them. Opened
// from a file, they keep the places the file gives; laid out again (a new numbering, an
// edited answer), they keep where they stand.
class FigureBlock {
public:
    // The figures were just placed from the area's top: the new page, Generate, a reload.
    void placed() { m_placed = true; }
    // After the page's layout, when its figures were just placed (and no file is being
    // opened): the block is measured as it prints (its labels to their glyphs, what is
    // drawn on the page with it), elements 1 to n of `figures` go down by the whole-unit
    // drop that stands it in the middle of the question area, and `layOut` lays what stands
    // on and around them again from their new places, as it does for an opened file. A
    // block taller than the area stays where it is.
    void centre(WorksheetForm& form, const std::vector<ElementArray<>>& figures, const std::function<void()>& layOut);

private:
    bool m_placed = false;
};

}  // namespace tv
