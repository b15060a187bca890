/*
 * Builds the option frames of the time worksheets, lays out their clock cells and puts faces and
 * hands on single clocks. The time a clock shows lives in the hour hand's tag: SetHands writes it
 * there, and SetHandsFromTime reads it back through HandsTime to set the hands again after a move.
 * The two option builders bind the arrays that IncrementMinutes and DrawClockFace read, so they
 * have to run first. The clock helpers hold no state of their own and work on the elements passed
 * to them.
 */
#include "worksheets/measurement/ClockForm.h"

#include <algorithm>
#include <cmath>

#include "app/AppState.h"
#include "app/PageSetup.h"
#include "app/Utilities.h"
#include "lib/runtime/Random.h"
#include "platform/controls/Controls.h"
#include "platform/page/Drawing.h"
#include "platform/page/PageElements.h"
#include "platform/page/Pictures.h"
#include "worksheets/measurement/ClockFaces.h"

namespace tv {

namespace {

const QString kIncrements = QStringLiteral("optIncrements");
const QString kFaces = QStringLiteral("chkClockFace");
// Minutes by option index, in the order of the captions in AddIncrementOptions; the two lists must
// change together.
constexpr int kSteps[6] = {1, 5, 10, 15, 30, 60};

}  // namespace

ClockForm::ClockForm(const WorksheetTypeInfo& type, QWidget* parent) : WorksheetForm(type, parent) {}

void ClockForm::AdjustLayout()
{
    runStep("AdjustLayout", [&] { picWorksheet()->setVisible(false); });
    runStep("Generate", [&] { Generate(); });
}

// Runs the steps one at a time instead of through Generate. PreLayoutHook comes before Questions
// and FinalLayout.
void ClockForm::ReloadWorksheet()
{
    runStep("ReloadWorksheet", [&] { picWorksheet()->setVisible(false); });
    runStep("SetupForm", [&] { SetupForm(*this); });
    runStep("SetupHdrFtr", [&] { SetupHdrFtr(*this); });
    runStep("LayoutClockCells", [&] { PreLayoutHook(); });
    runStep("Questions", [&] { Questions(); });
    runStep("FinalLayout", [&] { FinalLayout(); });
}

void ClockForm::AddIncrementOptions(Element* container, int left, int top)
{
    Frame* frame = AddFrame(QStringLiteral("fraIncrements"), container, QStringLiteral("Increments"), left, top, 2600, 2150);
    AddOptionGroup(kIncrements, frame,
                   {QStringLiteral("1 Minute"), QStringLiteral("5 Minutes"), QStringLiteral("10 Minutes"),
                    QStringLiteral("15 Minutes"), QStringLiteral("30 Minutes"), QStringLiteral("60 Minutes")},
                   QStringList(6, QStringLiteral("Time increments.")), 0);
    m_increments = Bind<OptionButton>(kIncrements);
}

void ClockForm::AddClockFaceOptions(Element* container, int left, int top)
{
    Frame* frame = AddFrame(QStringLiteral("fraClockFaces"), container, QStringLiteral("Clock Faces"), left, top, 2400, 1200);
    AddCheckGroup(kFaces, 0, frame, {QStringLiteral("Standard"), QStringLiteral("Reduced Hours"), QStringLiteral("Roman Numeral")},
                  QString(), 0, 1);
    m_faces = Bind<CheckBox>(kFaces);
    // The group was given an empty tip, so each box gets its own here.
    const char* tips[3] = {"Standard clock face.", "Hours 3, 6, 9, 12.", "Roman numeral clock face."};
    for (int k = 0; k < 3; ++k)
        m_faces[k].setToolTipText(QString::fromLatin1(tips[k]));
}

// The index of the selected option picks the step: the third option gives 10. With none selected
// the step is 1 minute.
int ClockForm::IncrementMinutes() const
{
    for (int k = 0; k < 6; ++k)
        if (IsSelected(m_increments, k))
            return kSteps[k];
    return 1;
}

int ClockForm::DrawClockFace() const
{
    // The group keeps one box checked (opening a file that has none mends it); with none the
    // draw takes standard faces rather than wait for a box.
    if (!IsChecked(m_faces, 0) && !IsChecked(m_faces, 1) && !IsChecked(m_faces, 2))
        return StandardFace;
    // Draws again until it hits a checked box, which the test above guarantees exists. With boxes
    // 0 and 2 checked a draw of 1 is thrown away, so both stay equally likely.
    for (;;) {
        const int k = static_cast<int>(rng().between(0, 2));
        if (IsChecked(m_faces, k))
            return k;
    }
}

void ClockForm::ShowClockFace(Image& clock, const QString& faceTag)
{
    bool ok = false;
    // A failed toInt also gives 0, which is the standard face, so ok has to be tested as well. A
    // number out of range, such as 7, ends in an empty name and leaves the picture alone.
    const int kind = faceTag.toInt(&ok);
    const QString name = ok ? ClockFacePictureName(kind) : QString();
    if (name.isEmpty())
        return;
    clock.setStretch(true);
    BindPicture(clock, name);
}

void ClockForm::PlaceClock(Image& clock, double left, double top, double side)
{
    // Rounds the corner inwards, then takes the loss off the side. Left 100.4, top 50, side 60: x
    // is 101, y is 50, 59.4 remain, and the side becomes 2 * 29 = 58 with its centre at (130, 79).
    // The 1e-9 keeps rounding noise from costing a whole unit.
    const double x = std::ceil(left - 1e-9), y = std::ceil(top - 1e-9);
    const double whole = 2 * std::floor((side - std::max(x - left, y - top)) / 2 + 1e-9);
    clock.move(x, y, std::max(whole, 2.0), std::max(whole, 2.0));
}

bool ClockForm::HandsTime(const Line& hourHand, int& hour, int& minute)
{
    const QString time = hourHand.tagValue(u"Time");
    // Zero or less covers both a tag without a colon and one with no hour before it. Past this
    // point hour and minute are overwritten even when the result is false, so callers must check
    // it.
    const int colon = time.indexOf(u':');
    if (colon <= 0)
        return false;
    bool okH = false, okM = false;
    hour = time.left(colon).toInt(&okH);
    minute = time.mid(colon + 1).toInt(&okM);
    return okH && okM && hour >= 1 && hour <= 12 && minute >= 0 && minute <= 59;
}

void ClockForm::SetHands(Image& clock, Line& hourHand, Line& minuteHand, int hour, int minute)
{
    // Minute 60 is the next hour on the hour; hours go round the dial.
    if (minute >= 60) {
        // 12:60 becomes 13:00 here and 1:00 below.
        hour += minute / 60;
        minute %= 60;
    }
    // A remainder in C++ can be negative, hence the added 12: hour 0 gives -1, then 11, then 12.
    hour = ((hour - 1) % 12 + 12) % 12 + 1;
    // Written after the hour and minute are brought into range, in the form HandsTime accepts: 3
    // and 5 give "3:05".
    hourHand.setTagValue(u"Time", QStringLiteral("%1:%2").arg(hour).arg(minute, 2, 10, QLatin1Char('0')));
    SetClockHands(hour, minute, clock, hourHand, minuteHand);
}

void ClockForm::SetHandsFromTime(Image& clock, Line& hourHand, Line& minuteHand)
{
    int hour = 0, minute = 0;
    if (HandsTime(hourHand, hour, minute))
        SetClockHands(hour, minute, clock, hourHand, minuteHand);
}

void ClockForm::SetHandWidths(Line& hourHand, Line& minuteHand, int hourPrint, int minutePrint)
{
    hourHand.setBorderWidth(1);
    minuteHand.setBorderWidth(1);
    hourHand.setTagValue(u"PrintWidth", QString::number(hourPrint));
    minuteHand.setTagValue(u"PrintWidth", QString::number(minutePrint));
}

void ClockForm::LayoutClockCells(const ElementArray<Shape>& cells, int perRow)
{
    auto& page = WS().Page();
    const int n = std::clamp<int>(page.intQuestions, 0, 16);
    perRow = std::max(perRow, 1);
    // At least one row, because the heights below are divided by it even when there are no
    // questions.
    const int rows = std::max(GetRowCount(n, perRow), 1);
    page.intQuestionsPerRow = static_cast<Integer>(perRow);
    page.intRowsPerPage = static_cast<Integer>(rows);
    const double width = page.sngWrkSpcWidth / perRow;
    // Cells are a little taller than the step between rows. With a work space 600 high and 3 rows,
    // a cell is 202 high and the step 200, so neighbouring rows overlap by 2.
    const double height = (page.sngWrkSpcHeight + 6) / rows;
    const double step = page.sngWrkSpcHeight / rows;
    for (int i = 1; i <= n; ++i) {
        Shape* cell = cells.at(i);
        if (!cell)
            break;
        // Later cells take their position from the one to the left or the one above, so the loop
        // must run upwards and stop at the first cell that does not exist.
        if (i == 1)
            cell->move(page.sngWrkSpcLeft, page.sngWrkSpcTop - 6, width, height);
        else if (i <= perRow)
            cell->move(cells[i - 1].left() + width, page.sngWrkSpcTop - 6, width, height);
        else
            cell->move(cells[i - perRow].left(), cells[i - perRow].top() + step, width, height);
    }
}

}  // namespace tv
