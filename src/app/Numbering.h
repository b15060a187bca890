#pragma once
// Question numbers (small bold numbers in drawn circles, counted by row or by column, or
// none), the answer bank above the footer, and the answer lines of fraction questions.
// Element arrays are named and indexed 1..n as the worksheet types have them.

#include <QString>

#include "app/WorksheetSettings.h"
#include "platform/page/Element.h"

namespace tv {

class Label;
class Line;
class OptionButton;
class PictureBox;

// Numbering modes of WS.Page.intNumbering.
enum NumberingMode : int { NumberingNone = 0, NumberingByRow = 1, NumberingByColumn = 2 };

// Captions, circles and the numbering option for number labels 1..n whose positions the
// caller has set: size 3.75 bold (a caption too wide for the ring, such as 100, a quarter
// point smaller at a time until it stands inside); by row label i shows i; by column the
// count runs down each column; with no numbering the labels are hidden and no circle is
// drawn. Each circle
// (radius 3, question colour) is drawn on the canvas and the label tagged Draw = "Circle",
// Radius = "3". The window's numbering option `numbering`(mode) is selected without raising
// its handler (a window without numbering options passes an unbound array).
void SetupQuestionNumbers(const ElementArray<OptionButton>& numbering, PictureBox* canvas,
                          const ElementArray<Label>& numbers, int n, int perRow, int mode, Long questionColor);

// How far a number's printed ring reaches past its circle on either side (half its printed
// pen), in page units.
double NumberRingInkReach();

// SetupQuestionNumbers with the labels placed on the question grid: label 1 centred 3 in
// from the work-space left at its top; the first row steps width / perRow across, later
// rows height / rows down, each centred under the number one row up.
void ArrangeQuestionNumbers(const ElementArray<OptionButton>& numbering, PictureBox* canvas,
                            const ElementArray<Label>& numbers, int n, int perRow, int mode, double left, double top,
                            double width, double height, int rows, Long questionColor);

// The answer bank above the footer: the answer labels it shows, its own labels and its rule.
struct AnswerBankArrays {
    ElementArray<Label> answers;
    ElementArray<Label> labels;
    ElementArray<Line> rule;
};

// The answers of labels answers(1..n) shuffled into the bank's labels(1..n), five columns
// filled down ("A1=..." with the count running down the columns), in a block ending 1.5
// above the footer rule, with the bank's rule(1) 2.25 above the block across the question
// area. The columns stand a fifth of the question area apart where their widest entries
// fit so, else spread by their widest entries over the area's width; entries too wide for
// five columns side by side take fewer columns. Missing bank labels are loaded from the
// array's template.
void SetupAnswerBank(const AnswerBankArrays& bank, const Line* footerRule, const clsPage& page, int n);

// Answer lines answerLines(1..n) of fraction questions: across after the equals sign to 6
// before the cell's end, or under the fraction bar in the vertical layout. show: 1 shows,
// 0 hides, anything else leaves the visibility.
void LayoutFractionAnswerLines(int show, const ElementArray<Line>& answerLines, const ElementArray<Label>& equals,
                               const ElementArray<Label>& numbers, double workSpaceWidth, int perRow, int n,
                               bool vertical, const ElementArray<Line>& bars);

}  // namespace tv
