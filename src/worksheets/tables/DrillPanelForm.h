#pragma once
// The option panel that the drill worksheets share (Table Drills, Table Drills: Addition and
// Multiplication, Circle Drills): a tab per drill (SSTab1, frames fraTb(0..3)) holding the
// drill's operation buttons optOperationDrill<d>, each captioned "." with its sign's
// picture beside it, and its number boxes txtRangeDrill<d> with the plus-minus mark. A
// click on an operation button makes new drills (not while the window loads).

#include <array>

#include "app/WorksheetForm.h"
#include "worksheets/tables/TableMath.h"

namespace tv {

class Frame;
class OptionButton;
class TextBox;

class DrillPanelForm : public WorksheetForm {
public:
    static constexpr int kDrills = 4;

    explicit DrillPanelForm(const WorksheetTypeInfo& type, QWidget* parent = nullptr);

    static QString operationArray(int drill);
    static QString rangeArray(int drill);

    // The operation drill d's buttons choose: that of the first selected button.
    DrillOperation Operation(int drill) const;
    // The sign of an operation as the page writes it, from the sign preferences.
    static QString SignOf(DrillOperation op);

protected:
    // The drill tabs on the Settings tab and the Options tab's note.
    void AddDrillTabs();
    Frame* drillFrame(int drill) const;
    // A "Range" frame in drill d's tab (element drill - 1 of the array `name`).
    Frame* AddRangeFrame(int drill, const QString& name, int top, int height);
    // Operation button `index` of drill d, standing for `op`.
    void AddOperationButton(int drill, int index, DrillOperation op, int left, int top);
    // The four operation buttons of drill d from `top` down, two by two: addition above
    // subtraction on the left, multiplication above division on the right.
    void AddFourOperations(int drill, int top);
    // The designed range of the drills with one Low and one High box: 1 to 10.
    static inline const QStringList kRangeOneToTen = {QStringLiteral("1"), QStringLiteral("10")};
    // Drill d's "Range" frame from `top` down with its Low and High boxes.
    void AddLowHighRange(int drill, int top, const QStringList& designed);
    // A number box (digits and a leading minus) with the plus-minus mark beside it:
    // element `index` of the array `name`.
    TextBox* AddNumberBox(const QString& name, int index, Element* container, const QString& designed,
                          const QString& tip, int maxLength, int left, int top);
    // Range box `index` of drill d (three characters).
    TextBox* AddRangeBox(int drill, int index, Frame* frame, const QString& designed, const QString& tip, int left,
                         int top);
    // Boxes 0..count - 1 of every drill: blank or "-" becomes "1", a text that is still no
    // number the box's designed text.
    void ValidateDrillRanges(int count, const QStringList& designed);
    // The whole number in range box `index` of drill d.
    long long RangeValue(int drill, int index) const;

    // Bound as the helpers above make them: the drill frames fraTb(0..3), and per drill
    // (element d - 1) its operation buttons and range boxes.
    ElementArray<Frame> fraTb;
    std::array<ElementArray<OptionButton>, kDrills> optOperationDrill;
    std::array<ElementArray<TextBox>, kDrills> txtRangeDrill;

private:
    // The operation each button index of a drill stands for.
    std::vector<DrillOperation> m_buttonOperations;
    // The plus-minus marks made beside the number boxes so far.
    int m_signMarks = 0;
};

}  // namespace tv
