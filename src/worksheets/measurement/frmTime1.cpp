/*
 * Makes a page of clock questions in which a time is given either as clock hands or as digital
 * text, and the other form is the answer. Questions draws the clock faces and then calls
 * GenerateClockTimes, which writes both forms of each time and notes in State tags which one is
 * given. AnswersExtra and ClearAnswersExtra show and hide the answer half by these tags.
 * FinalLayout places everything from the cells in Shape1, so the cells must be laid out first.
 */
#include "worksheets/measurement/frmTime1.h"

#include <algorithm>
#include <initializer_list>

#include "app/AppState.h"
#include "app/Numbering.h"
#include "app/Utilities.h"
#include "app/WorksheetFileMapping.h"
#include "lib/RandomNumbers.h"
#include "lib/runtime/Random.h"
#include "platform/controls/Controls.h"
#include "platform/page/PageElements.h"
#include "worksheets/ElementNames.h"

namespace tv {

namespace {

const QString kClock = QStringLiteral("imgClock");
const QString kHour = QStringLiteral("linHour");
const QString kMinute = QStringLiteral("linMinute");
const QString kDigital = QStringLiteral("lblDigital");
const QString kDayMark = QStringLiteral("lblAMPM");
// Values of the State tag: On marks the form given in the question, Off the form that is the
// answer. ClearAnswersExtra hides only what is marked Off.
const QString kOn = QStringLiteral("On");
const QString kOff = QStringLiteral("Off");

// The least side of a clock whose hands print wide. From this side up the minute hand, its
// length rounded to a whole unit, keeps a point clear of the numerals at the wide width;
// below it, at some sides (32, 24, 22 units), the rounding takes it nearer.
constexpr double kWideHandsLeastSide = 34;

// Pads with a zero to two digits: 5 becomes "05".
QString twoDigits(int v) { return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0')); }

// The hour text of the 24-hour clock: afternoon hours 13 to 23 and 12, morning hours 01 to
// 11 and 00.
QString hourText24(const frmTime1::ClockTime& t)
{
    // 3 in the afternoon gives 15, while 12 stays 12, as adding 12 would make it 24.
    if (t.pm)
        return QString::number(t.hour == 12 ? 12 : t.hour + 12);
    // 12 in the morning is the hour "00"; 7 gives "07".
    return t.hour == 12 ? QStringLiteral("00") : twoDigits(t.hour);
}

}  // namespace

QString frmTime1::DigitalText(const ClockTime& t, bool hour24, bool colon)
{
    // The hour is not padded here, only the minute: "7:05". The colon setting matters for the
    // 24-hour clock only.
    if (!hour24)
        return QString::number(t.hour) + QLatin1Char(':') + twoDigits(t.minute);
    // Five past three in the afternoon gives "15:05" with the colon and "1505" without.
    return hourText24(t) + (colon ? QStringLiteral(":") : QString()) + twoDigits(t.minute);
}

QString frmTime1::DayMark(const ClockTime& t, bool hour24, bool)
{
    if (!hour24)
        return QString();
    // Noon and Midnight stand for the full hour only: 12:00 is "Noon" but 12:15 is "PM", and 00:00
    // is "Midnight" but 00:15 is "AM".
    const QString hour = hourText24(t);
    if (t.minute == 0 && hour == QLatin1String("12"))
        return QStringLiteral("Noon");
    if (t.minute == 0 && hour == QLatin1String("00"))
        return QStringLiteral("Midnight");
    return t.pm ? QStringLiteral("PM") : QStringLiteral("AM");
}

frmTime1::frmTime1(const WorksheetTypeInfo& type, QWidget* parent) : ClockForm(type, parent)
{
    AddQuestionCountBox(QStringLiteral("6"), kMaxQuestions, 2)
        ->setToolTipText(QStringLiteral("Enter the number of questions to generate."));

    // ---- Settings ----
    AddOptionGroup(QStringLiteral("optActivity"),
                   AddFrame(QStringLiteral("fraActivity"), fraTab(0), QStringLiteral("Acitivity"), 60, 120, 2600, 1200),
                   {QStringLiteral("Digital to Analog"), QStringLiteral("Analog to Digital"), QStringLiteral("Mixed")},
                   {QStringLiteral("Digital to analog conversion."), QStringLiteral("Analog to digital conversion."),
                    QStringLiteral("Mixed conversions.")},
                   0);
    AddIncrementOptions(fraTab(0), 60, 1420);
    AddOptionGroup(QStringLiteral("optClock"),
                   AddFrame(QStringLiteral("fraClock"), fraTab(0), QStringLiteral("Clock"), 60, 3670, 2600, 900),
                   {QStringLiteral("12 hour"), QStringLiteral("24 hour")},
                   {QStringLiteral("12 hour clock."), QStringLiteral("24 hour clock.")}, 0);

    // ---- Options ----
    AddNumberingOptions();
    // Sets the frame to end at 1320, which leaves a gap of 100 above the time format frame at
    // 1420; that one ends at 2320, with the same gap above the clock face options at 2420.
    BindOne<Frame>(u"fraNumbering").move(120, 120, 2400, 1200);
    AddOptionGroup(QStringLiteral("opt24HourFormat"),
                   AddFrame(QStringLiteral("fra24HourFormat"), fraTab(1), QStringLiteral("24 Hour Time Format"), 120,
                            1420, 2400, 900),
                   {QStringLiteral("12:00"), QStringLiteral("1200")},
                   {QStringLiteral("24 hour time format with colon."), QStringLiteral("24 hour time format without colon.")},
                   0);
    AddClockFaceOptions(fraTab(1), 120, 2420);
    optActivity = Bind<OptionButton>(u"optActivity");
    optClock = Bind<OptionButton>(u"optClock");
    opt24HourFormat = Bind<OptionButton>(u"opt24HourFormat");

    // ---- Page ----
    host().addAt<Shape>(kCell, 1, picWorksheet())->setVisible(false);
    // Element 1 of each page array is made here and then bound by its name; LoadControls takes the
    // arrays up to kMaxQuestions.
    Shape1 = Bind<Shape>(kCell);
    auto* clock = host().addAt<Image>(kClock, 1, picWorksheet());
    clock->setStretch(true);
    clock->setVisible(false);
    imgClock = Bind<Image>(kClock);
    AddPageLine(kHour, 1);
    linHour = Bind<Line>(kHour);
    AddPageLine(kMinute, 1);
    linMinute = Bind<Line>(kMinute);
    AddPageLabel(kDigital, 1, QString());
    lblDigital = Bind<Label>(kDigital);
    AddPageLabel(kDayMark, 1, QString());
    lblAMPM = Bind<Label>(kDayMark);
    AddPageLine(kAnswerLine, 1);
    linAnswer = Bind<Line>(kAnswerLine);
    AddPageLabel(kNumber, 1, QStringLiteral("1."));
    lblNumber = Bind<Label>(kNumber);
}

// Gives the index of the selected option, or 0 (digital to analog) when none is selected.
int frmTime1::Activity() const
{
    for (int k = 0; k < 3; ++k)
        if (IsSelected(optActivity, k))
            return k;
    return 0;
}

// Names no array, because in a mixed page the same array holds answers for some questions and
// given times for others; AnswersExtra and ClearAnswersExtra decide for each element instead.
std::vector<ElementArray<>> frmTime1::answerArrays() const { return {}; }

void frmTime1::LoadControls()
{
    // Each clock before its hands, so that the hands are drawn over the face.
    LoadArrays({Shape1, lblNumber, imgClock, linHour, linMinute, lblDigital, linAnswer, lblAMPM}, kMaxQuestions);
}

void frmTime1::ClearControls()
{
    ShowArrays({lblNumber, lblDigital, imgClock, linHour, linMinute, linAnswer, lblAMPM}, kMaxQuestions, false);
    // Hiding leaves the tags in place, so the Answer tag is emptied here; otherwise AnswersExtra
    // would show the mark of a question that is gone.
    for (int i = 1; i <= kMaxQuestions; ++i)
        if (Label* mark = &lblAMPM[i])
            mark->setTag(QString());
}

void frmTime1::PreLayoutHook()
{
    const int n = WS().Page().intQuestions;
    // The cells come first, since PlaceClocks takes each clock's size and place from its cell.
    LayoutClockCells(Shape1, n <= 2 ? 1 : n <= 6 ? 2 : n <= 12 ? 3 : 4);
    PlaceClocks();
}

// Each clock a square near the top of its cell, centred across it.
void frmTime1::PlaceClocks()
{
    const int n = std::clamp<int>(WS().Page().intQuestions, 0, kMaxQuestions);
    for (int i = 1; i <= n; ++i) {
        const Shape* cell = &Shape1[i];
        Image* clock = &imgClock[i];
        // The shorter side of the cell, less 21 units: 9 above the clock and at least 12 below it
        // for the answer line. A cell 120 wide and 100 high gets a clock of 79, starting 20.5 from
        // its left and ending 12 above its bottom.
        const double side = (cell->width() > cell->height() ? cell->height() : cell->width()) - 21;
        PlaceClock(*clock, cell->left() + (cell->width() - side) / 2, cell->top() + 9, side);
        clock->setVisible(true);
    }
}

void frmTime1::Questions()
{
    rng().reseedFromClock();
    ClearAnswers();
    const int n = std::clamp<int>(WS().Page().intQuestions, 0, kMaxQuestions);
    for (int i = 1; i <= n; ++i)
        runStep("AssignClockFaces", [&] {
            // The face is kept as a tag and only shown in FinalLayout, so a new layout keeps the
            // face each clock was given.
            imgClock[i].setTagValue(u"ClockFace", QString::number(DrawClockFace()));
        });
    GenerateClockTimes();
}

// Draws a time for each question, preferring times not yet on the page, and writes it as text, day
// mark and hands. Both forms are filled in whichever is given; only visibility and tags tell the
// question from the answer.
void frmTime1::GenerateClockTimes()
{
    rng().reseedFromClock();
    QStringList used;
    const int n = std::clamp<int>(WS().Page().intQuestions, 0, kMaxQuestions);
    const int step = IncrementMinutes();
    const bool hour24 = IsSelected(optClock, 1);
    const bool colon = !IsSelected(opt24HourFormat, 1);
    const int activity = Activity();
    for (int i = 1; i <= n; ++i) {
        ClockTime t;
        QString text;
        // After 30 tries the last time drawn stands, even if it repeats one, so the loop ends also
        // when the times run out: whole hours on a 12-hour clock offer only twelve.
        for (int attempt = 1; attempt <= 30; ++attempt) {
            // Counts steps from 1, so the full hour comes out as 60 and not 0: a step of 15 gives
            // 15, 30, 45 or 60. The step must lie between 1 and 60.
            const int m = (PickBelow(60 / step) + 1) * step;
            const int h = PickBelow(12) + 1;
            // Minute 60 is the next hour on the hour.
            t.hour = m == 60 ? h % 12 + 1 : h;
            // With minute 60 the hour has moved on above: 11 becomes 12, and 12 becomes 12 % 12 +
            // 1 = 1, so the time is 1:00.
            t.minute = m == 60 ? 0 : m;
            // Stays false on the 12-hour clock, which has no day mark.
            t.pm = hour24 && PickBelow(2) == 1;
            text = DigitalText(t, hour24, colon);
            // Times are compared by their text, so on the 24-hour clock 03:00 and 15:00 count as
            // different although their hands stand alike.
            if (!used.contains(text)) {
                used << text;
                break;
            }
        }
        Label* digital = &lblDigital[i];
        Label* mark = &lblAMPM[i];
        Line* hour = &linHour[i];
        Line* minute = &linMinute[i];
        digital->setCaption(text);
        // Removes an Answer tag left by the questions before; it must come ahead of the line below
        // that may set it anew.
        mark->setTag(QString());
        mark->setCaption(DayMark(t, hour24, colon));
        SetHands(*&imgClock[i], *hour, *minute, t.hour, t.minute);
        // A mixed page decides for each question by itself, so either kind may come up more often.
        const bool digitalGiven = activity == 0 || (activity == 2 && PickBelow(2) == 0);
        digital->setTagValue(u"State", digitalGiven ? kOn : kOff);
        digital->setVisible(digitalGiven);
        for (Line* hand : {hour, minute}) {
            hand->setTagValue(u"State", digitalGiven ? kOff : kOn);
            hand->setVisible(!digitalGiven);
        }
        // Hands cannot tell morning from afternoon, so on the 24-hour clock a question given by
        // hands shows its mark at once. Where the digital time is given, the mark belongs to the
        // answer and waits, tagged, for AnswersExtra.
        if (hour24 && digitalGiven)
            mark->setTagValue(u"Answer", kTrue);
        mark->setVisible(hour24 && !digitalGiven);
    }
}

void frmTime1::AnswersExtra()
{
    const int n = std::clamp<int>(WS().Page().intQuestions, 0, kMaxQuestions);
    for (int i = 1; i <= n; ++i) {
        // Shows both forms without asking for their State, as the given one is visible already.
        for (Element* e : std::initializer_list<Element*>{&lblDigital[i], &linHour[i], &linMinute[i]})
            e->setVisible(true);
        Label* mark = &lblAMPM[i];
        if (mark->tagValue(u"Answer") == kTrue)
            mark->setVisible(true);
    }
}

void frmTime1::ClearAnswersExtra()
{
    const int n = std::clamp<int>(WS().Page().intQuestions, 0, kMaxQuestions);
    for (int i = 1; i <= n; ++i) {
        // Undoes AnswersExtra: only the form marked Off disappears, so the question itself stays
        // on the page.
        for (Element* e : std::initializer_list<Element*>{&lblDigital[i], &linHour[i], &linMinute[i]}) {
            if (e->tagValue(u"State") == kOff)
                e->setVisible(false);
        }
        Label* mark = &lblAMPM[i];
        if (mark->tagValue(u"Answer") == kTrue)
            mark->setVisible(false);
    }
}

void frmTime1::FinalLayout()
{
    auto& page = WS().Page();
    const int n = std::clamp<int>(page.intQuestions, 0, kMaxQuestions);
    // Everything is placed from the cells, as a file brings them back.
    runStep("FinalLayout", [&] { KeepPagePositionsInFileUnits(host(), picWorksheet()); });
    // Starts again from centred clocks, so that a shift or a smaller size an earlier layout chose
    // for its day marks does not carry over.
    runStep("FinalLayout", [&] { PlaceClocks(); });
    // The day marks stand left of their clocks inside the cells: set smaller while they do
    // not fit beside a centred clock; in the smallest size the clocks move right (and, in
    // a narrow cell, shrink) to make room.
    runStep("FinalLayout", [&] {
        std::vector<Label*> marks;
        for (int i = 1; i <= n; ++i)
            if (Label* mark = &lblAMPM[i]; !mark->caption().isEmpty())
                marks.push_back(mark);
        // Without day marks, as on the 12-hour clock, the centred clocks stay as they are.
        if (marks.empty())
            return;
        // The width a mark may take left of its clock, less 1.5 to the cell's edge and 3 to the
        // clock. For the clock at 20.5 in its cell that is 16.
        const auto room = [&](int i) {
            return imgClock[i].left() - Shape1[i].left() - 1.5 - 3;
        };
        // All marks must fit at one common size. The tiny allowance keeps a rounding difference
        // from counting as too wide.
        const bool fits = FitBySize(marks, [&] {
            for (int i = 1; i <= n; ++i)
                if (lblAMPM[i].width() > room(i) + 1e-9 &&
                    !lblAMPM[i].caption().isEmpty())
                    return false;
            return true;
        });
        if (fits)
            return;
        // The widest mark sets the shift for every clock, so that clocks in equal cells stay in
        // line.
        double widest = 0;
        for (const Label* mark : marks)
            widest = std::max(widest, mark->width());
        for (int i = 1; i <= n; ++i) {
            const Shape* cell = &Shape1[i];
            Image* clock = &imgClock[i];
            const double left = std::max(clock->left(), cell->left() + 1.5 + widest + 3);
            // Shrinks the clock only where it would pass the cell's right edge, less 0.75. In a
            // cell of 100 by 100 with a widest mark of 25, the clock moves from 10.5 to 29.5 and
            // its side goes from 79 to 69.75.
            const double side = std::min(clock->width(), cell->left() + cell->width() - 0.75 - left);
            PlaceClock(*clock, left, clock->top(), side);
        }
    });
    const auto placeNumbers = [&] {
        for (int i = 1; i <= n; ++i) {
            const Shape* cell = &Shape1[i];
            Label* number = &lblNumber[i];
            // Uses the number's height, so it has to run after the numbers have their size.
            number->move(cell->left(), cell->top() + cell->height() - number->height());
        }
    };
    // The numbers take their small size first, so that each stands on its cell's bottom.
    runStep("SetupQuestionNumbers", [&] {
        SetupQuestionNumbers(optNumberings(), picWorksheet(), lblNumber, n, page.intQuestionsPerRow, page.intNumbering,
                             WS().Font().lngColor);
    });
    runStep("FinalLayout", placeNumbers);
    runStep("FinalLayout", [&] { picWorksheet()->cls(); });
    // This second run finds the numbers in their final places; the first was needed for the
    // heights placeNumbers reads.
    runStep("SetupQuestionNumbers", [&] {
        SetupQuestionNumbers(optNumberings(), picWorksheet(), lblNumber, n, page.intQuestionsPerRow, page.intNumbering,
                             WS().Font().lngColor);
    });
    for (int i = 1; i <= n; ++i) {
        runStep("FinalLayout", [&] {
            const Shape* cell = &Shape1[i];
            const double bottom = cell->top() + cell->height();
            Line* rule = &linAnswer[i];
            rule->setPoints(cell->left() + 12, bottom, cell->left() + cell->width() - 9, bottom);
            rule->setVisible(true);
            Label* digital = &lblDigital[i];
            // The digital time stands on the answer line, starting 3 units inside its left end.
            digital->move(cell->left() + 15, bottom - digital->height());
            Image* clock = &imgClock[i];
            Label* mark = &lblAMPM[i];
            // Just left of the clock and centred on its height, measured from where the clock
            // stands after the fitting above.
            mark->move(clock->left() - 3 - mark->width(), clock->top() + clock->height() / 2 - mark->height() / 2);
            Line* hour = &linHour[i];
            Line* minute = &linMinute[i];
            // A page of few clocks prints its hands wide, but only on a clock large enough
            // that a wide minute hand, its length rounded up to a whole unit, keeps clear of
            // the numerals: a tall header can leave even a few clocks small.
            if (n <= 9 && clock->width() >= kWideHandsLeastSide)
                SetHandWidths(*hour, *minute, 15, 10);
            else
                SetHandWidths(*hour, *minute, 11, 7);
            // The hands are set only now, as they must follow a clock that was moved or made
            // smaller.
            SetHandsFromTime(*clock, *hour, *minute);
            ShowClockFace(*clock, clock->tagValue(u"ClockFace"));
        });
    }
    // The sheet appears only when everything on it is in place.
    runStep("FinalLayout", [&] { picWorksheet()->setVisible(true); });
}

}  // namespace tv
