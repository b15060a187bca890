#pragma once
// Missing-term questions: per question, which of the three terms (first value, second
// value, answer) is the blank to fill in. The choice is kept in the answer label's tag
// Hidden ("0" answer, "1" first value, "2" second value); the hidden term is hidden and
// coloured in the answer colour so that Answers can show it, and its place is marked with
// an answer line, a box, or nothing.

#include <QString>
#include <QStringList>
#include <functional>

#include "app/WorksheetSettings.h"
#include "platform/page/Element.h"

namespace tv {

class ComboBox;
class Label;
class Line;
class OptionButton;
class Shape;

// The bound element arrays of the calling worksheet type (each indexed 1..n).
struct HiddenValueArrays {
    ElementArray<Label> first;      // first values
    ElementArray<Label> second;     // second values
    ElementArray<Label> answers;    // answers (carry the Hidden tag)
    ElementArray<Label> operators;  // operator signs (carry the Operation tag)
    ElementArray<Line> answerLines;
    ElementArray<Shape> hideBoxes;  // rectangle shapes
    ElementArray<Label> equals = {};  // equals signs of problems written across (none: nothing to keep clear)
    ElementArray<Line> rules = {};    // rules under stacked problems (none: no rule to lengthen)
};

enum HideMode : int { HideAnswer = 0, HideFirst = 1, HideSecond = 2, HideRandom = 3 };
enum HideMarker : int { MarkerLine = 0, MarkerBox = 1, MarkerBlank = 2 };

// Decides, hides, colours and marks the hidden terms of questions 1..n. In random mode each
// question draws its term from the program's random source; with `draw` false the terms
// chosen before (the answers' "Hidden" tags) stand and are only marked again. A box has
// room for three figures whatever the width of the term it hides, and keeps clear of the
// sign and the equals sign beside it: the terms after it move right to make room (across),
// or the figures of a stacked problem move right with the end of its rule (stacked; a long
// division keeps its boxes as they are).
void SetupHiddenValues(const HiddenValueArrays& arrays, int n, Long hiddenColor, Long questionColor, int mode,
                       int marker, bool vertical, bool draw = true);

// The controls of the "Hidden Values" frame, bound when the frame is made.
struct HiddenValueControls {
    ComboBox* list = nullptr;          // cboHideValues(0)
    ElementArray<OptionButton> marks;  // optLineBox(0..2)
    // The term to hide (HideMode; HideAnswer without a list) and the mark (HideMarker).
    int mode() const;
    int marker() const;
};

// The "Hidden Values" frame of the missing-term types in `tab` (twips): the list
// cboHideValues(0) ("Answer", "1st Value", "2nd Value", "Random") and the marks
// optLineBox(0..2) ("Lines", "Boxes", "Blank", tooltips as given, "Lines" selected); a
// change calls `relayout` (the caller lays the same questions out again unless the window
// is loading).
HiddenValueControls AddHiddenValuesFrame(ElementHost& host, Element* tab, int top, const QStringList& markTips,
                                         const std::function<void()>& relayout);

}  // namespace tv
