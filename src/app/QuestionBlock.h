#pragma once
// The question block of a worksheet page: everything that stands in the question area, the
// questions and what goes with them (a table's heads, a price box), as opposed to the header
// and footer, the answer bank and the answer-key mark.

namespace tv {

class Element;
class WorksheetForm;

// Moves an element down by dy (up when dy is below 0); a line by both of its ends.
void LowerElement(Element& e, double dy);

// Moves the question block of the window's page up or down so that it stands in the middle of the
// question area: as far below its last row as above its first, its answers counted whether
// shown or not and the number circles with them. Those elements move, and so do the page's
// drawings; any other hidden element is left for the layout that shows it to place (one kept
// in place from a worksheet file would drift). A block taller than the area (a number's ring
// reaching above it) stays where it is.
void CentreQuestionBlock(WorksheetForm& form);

}  // namespace tv
