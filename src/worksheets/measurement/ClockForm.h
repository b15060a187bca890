#pragma once
// What the two time worksheets share: the "Increments" and "Clock Faces" options, the clock
// cells of the page, the faces drawn on the clocks and the hands set to a time.
//
// A clock's hands point exactly at their time. Worksheet files keep line ends in whole
// units, which would turn a short hand by degrees, so the time a pair of hands shows is
// kept in the hour hand's tag (TIME=h:mm) and every layout sets the hands again from it.

#include <QString>

#include "app/WorksheetForm.h"

namespace tv {

class Frame;
class Image;
class Line;
class Shape;

class ClockForm : public WorksheetForm {
public:
    // The steps of the "Increments" options in minutes (1, 5, 10, 15, 30, 60).
    int IncrementMinutes() const;

    // The time a pair of hands shows, read from the hour hand's tag; false when the tag
    // holds none.
    static bool HandsTime(const Line& hourHand, int& hour, int& minute);

    // A header or footer change draws new times, and so does a page set-up change.
    void AdjustLayout() override;
    void ReloadWorksheet() override;

protected:
    ClockForm(const WorksheetTypeInfo& type, QWidget* parent);

    // The array of the clock cells.
    static inline const QString kCell = QStringLiteral("Shape1");

    // optIncrements(0..5) in a frame "Increments" at the given twips.
    void AddIncrementOptions(Element* container, int left, int top);
    // chkClockFace(0..2) in a frame "Clock Faces" ("Standard" checked); at least one stays
    // checked, and a click makes a new set.
    void AddClockFaceOptions(Element* container, int left, int top);

    // A face for a new clock: one of the checked "Clock Faces" boxes, drawn at random.
    int DrawClockFace() const;
    // Shows the face a clock's CLOCKFACE tag names (a tag naming none leaves the picture).
    static void ShowClockFace(Image& clock, const QString& faceTag);

    // Puts the clock inside the square at (left, top) of the side given, on whole units with
    // a side of an even number of them: the hands turn about the whole unit nearest the
    // clock's centre, which is then the face's own centre.
    static void PlaceClock(Image& clock, double left, double top, double side);
    // Sets the hands to h:m on the clock and keeps the time in the hour hand's tag (minute
    // 60 is the next full hour).
    static void SetHands(Image& clock, Line& hourHand, Line& minuteHand, int hour, int minute);
    // Sets the hands again to the time their tag keeps (after the clock moved or a file
    // opened); hands without a time stay as they are.
    static void SetHandsFromTime(Image& clock, Line& hourHand, Line& minuteHand);
    // Screen width 1 and the printed widths of both hands.
    static void SetHandWidths(Line& hourHand, Line& minuteHand, int hourPrint, int minutePrint);

    // The clock cells cells(1..n): per-row across the work space; every cell (work-space
    // height + 6) / rows high, the first row 6 above the work space, each later row one
    // work-space height / rows below the row above. Sets WS.Page's per-row and row counts.
    void LayoutClockCells(const ElementArray<Shape>& cells, int perRow);

private:
    // Bound by the builders that make them.
    ElementArray<OptionButton> m_increments;
    ElementArray<CheckBox> m_faces;
};

}  // namespace tv
