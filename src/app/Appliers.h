#pragma once
// The question font, text colours and line style of a worksheet pushed onto its page
// elements. Only direct children of the page picWorksheet are touched (elements inside the
// header picture box or the in-place editor keep theirs), and every element tagged
// Group = "HdrFtr" is left alone: the header and footer have their own settings. Answer
// elements (tag AnswerColor = "True") take the answer colour.

#include "app/WorksheetSettings.h"

namespace tv {

struct WorksheetPage;

// The colour of answers for the answer-colour preference: 0 red (255), 1 black, 2 the
// worksheet's question colour; any other value black.
Long GetAnswerColor(int preference, Long questionColor);

// Worksheet font (name, size, the program's character set; bold and italic off) on the
// question labels and text boxes, then ApplyFontColors.
void ApplyFontSettings(const WorksheetPage& page);
// Question colour on the question labels and text boxes, answer colour on the answers.
void ApplyFontColors(const WorksheetPage& page);
// Colour, on-screen width and printed width (tag PrintWidth) of the question lines.
void ApplyLineSettings(const WorksheetPage& page);

}  // namespace tv
