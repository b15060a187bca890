#pragma once
// What the two number-line windows share: up to ten horizontal lines one under the other,
// each divided into equal units by tick marks, drawn from the teacher's settings per line
// (no random draw). "Number Lines" numbers every tick (Start + j x Increment); "Fraction
// Lines" splits every unit into 1 to 12 parts with short ticks, gives the whole units longer
// ticks and numbers those (Start + j).
//
// The option panel: the count box (the number of lines), the "Line Settings" grid of ten
// rows of three boxes (Units, Start and the type's third box), "Set All Same as Line 1" and
// "Show Unit Numbers". The page: lblNumber and linHorizontal 1..10, the ticks linVertical
// and their numbers lblLineUnit numbered consecutively line after line.
//
// DrawLines (the window's PreLayoutHook: it runs on the new path, in Generate, in
// ReloadWorksheet and on the open path before the file's elements come back) reads the
// boxes, writes the captions, shows the elements and records on linHorizontal(k) the
// values line k is drawn with (tags Units, Start, Step), so that these travel in the file.
// FinalLayout places everything from those recorded values, never from the boxes, which
// the teacher may have edited since: a layout on its own (a font change) then lengthens
// and numbers exactly the ticks that were drawn.
//
// Geometry (page units; L, T, W, H the question area, n lines): line k at
// y = T + d + 6 + (k - 1) H / n from x = L + 12 to L + 12 + a, a = W - 15 rounded to a whole
// number (halves to even); its m ticks' spaces equal, tick j at x0 + (a / m) j, 2.25 above
// and below the line (whole-unit ticks of fraction lines 3.75); each number label hangs
// from its tick's lower end, centred on it; the line's number left at L, top y - 5. Where
// the first or last number of any line would reach out of the question area, all lines
// start or end that much further in. Numbers that would run into each other, into the next
// line or out of the bottom of the question area take smaller print sizes, down to "8",
// until they keep apart. d stands the block of lines in the middle of the question area:
// the lines are placed once with d = 0, and again, at the size found, with d half of what
// the block leaves below itself beyond what it leaves above.

#include <vector>

#include "worksheets/NumerationForm.h"

namespace tv {

class TextBox;

class NumberLineForm : public NumerationForm {
public:
    // What a type of number line states.
    struct LineOptions {
        // Generate shows the hourglass itself.
        bool hourglassInGenerate = false;
        // The third box of each row: its array, column caption, tip, designed text, most
        // characters and largest value (its smallest is 1).
        QString stepBox, stepCaption, stepTip, stepDesigned;
        int stepMaxLength = 2;
        int stepMax = 99;
        // The Units box: tip, designed text, most characters, largest value (smallest 2).
        QString unitsTip, unitsDesigned;
        int unitsMaxLength = 3;
        int unitsMax = 20;
        // The Start box: tip and most characters (its values are those the box can hold).
        QString startTip;
        int startMaxLength = 4;
        // Elements of the tick and number arrays.
        int maxTicks = 210;
        int maxLabels = 210;
        // The step splits a unit into parts (fraction lines) instead of counting from tick to tick.
        bool stepIsParts = false;
        // Indexes of the ten plus-minus pictures of the grid.
        std::vector<int> signPictures;
    };

    NumberLineForm(const WorksheetTypeInfo& type, LineOptions options, QWidget* parent = nullptr);

    void FinalLayout() override;

    // The settings of one line as it is drawn.
    struct LineValues {
        int units = 2;
        long long start = 1;
        int step = 1;
    };
    // The values the boxes of row k (1..10) give: a text that is no number takes the
    // fall-back of an empty box (Units 2, Start 1, the third box 1), and every value is kept
    // to what its box can hold.
    LineValues BoxValues(int k) const;
    // The values line k was last drawn with (the boxes' values when it carries none).
    LineValues DrawnValues(int k) const;
    // The ticks a line of these values has, and the number of its first tick's label.
    int TickCount(const LineValues& v) const;

    // The largest and smallest Start a box holds with `maxLength` characters.
    static long long LargestStart(int maxLength);
    static long long SmallestStart(int maxLength);

    // The least room between two numbers of a line, and between a line's numbers and what
    // stands above the next line.
    static constexpr double kLabelGap = 1.0;
    // How far above its line a line's ticks and the ring of its number reach.
    static constexpr double kAboveLine = 6.0;

protected:
    void NewQuestions() override {}
    void LoadControls() override;
    void ClearControls() override;
    void ValidateRanges() override;
    void PreLayoutHook() override { DrawLines(); }

    const LineOptions& options() const { return m_options; }

private:
    void buildGrid();
    void DrawLines();
    // Places lines, ticks and numbers at the numbers' current size, `drop` below the places
    // the geometry gives from the question area's top; true when no two numbers of a line
    // run into each other.
    bool placeLines(double drop);
    int lineCount();

    LineOptions m_options;
    ElementArray<TextBox> txtUnits, txtStartAt, txtStep;
    ElementArray<Label> lblLineUnit;
    ElementArray<Line> linHorizontal, linVertical;
    // The ticks the last DrawLines drew.
    int m_tickCount = 0;
};

}  // namespace tv
