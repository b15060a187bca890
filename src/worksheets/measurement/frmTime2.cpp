/*
 * Draws elapsed-time questions and lays them out as pairs of clock faces, with a sentence and an
 * answer line beneath. Questions settles each direction first, then the start time, then the span,
 * because the end time depends on all three. The direction travels in a tag on the question's
 * number label and the start time in two member vectors. Layout works outwards from the cell
 * shapes: clocks are placed from the cells, sentences from the clocks and answer lines from the
 * sentences. FinalLayout can therefore shift a whole set by moving its cells and laying out again.
 */
#include "worksheets/measurement/frmTime2.h"

#include <algorithm>
#include <utility>

#include "app/AppState.h"
#include "app/Layout.h"
#include "app/Numbering.h"
#include "app/QuestionBlock.h"
#include "app/Utilities.h"
#include "app/WorksheetFileMapping.h"
#include "lib/ClockTime.h"
#include "lib/RandomNumbers.h"
#include "lib/runtime/Conversions.h"
#include "lib/runtime/Random.h"
#include "platform/controls/Controls.h"
#include "platform/page/PageElements.h"
#include "worksheets/ElementNames.h"

namespace tv {

// A part that is zero is left out with its unit, so 0 and 45 backwards gives "What time was it 45
// min ago?". Both parts zero would leave no span in the sentence; GenerateElapsedTimes keeps at
// least one of them above zero.
QString frmTime2::Sentence(int hours, int minutes, bool backwards)
{
    // The parts keep their blanks: "What time will it be in 2 hr 15 min ?"
    const QString hoursPart = hours != 0 ? QString::number(hours) + QStringLiteral(" hr ") : QString();
    const QString minutesPart = minutes != 0 ? QString::number(minutes) + QStringLiteral(" min ") : QString();
    if (backwards)
        return QStringLiteral("What time was it ") + hoursPart + minutesPart + QStringLiteral("ago?");
    return QStringLiteral("What time will it be in ") + hoursPart + minutesPart + QStringLiteral("?");
}

frmTime2::frmTime2(const WorksheetTypeInfo& type, QWidget* parent) : ClockForm(type, parent)
{
    AddQuestionCountBox(QStringLiteral("6"), kMaxQuestions, 2)
        ->setToolTipText(QStringLiteral("Enter the number of questions to generate."));

    // ---- Settings ----
    AddOptionGroup(QStringLiteral("optActivity"),
                   AddFrame(QStringLiteral("fraActivity"), fraTab(0), QStringLiteral("Acitivity"), 60, 120, 2600, 1200),
                   {QStringLiteral("What Time Will It Be?"), QStringLiteral("What Time Was It?"), QStringLiteral("Mixed")},
                   {QStringLiteral("Determine future time."), QStringLiteral("Determine past time."),
                    QStringLiteral("Mixed activities.")},
                   0);
    AddIncrementOptions(fraTab(0), 60, 1420);
    AddRangeBoxes(QStringLiteral("1"), QStringLiteral("6"), false);
    Frame& range = BindOne<Frame>(u"fraNumbers");
    range.setCaption(QStringLiteral("Range in Hours"));
    range.move(60, 3670, 2600, 1000);
    // Both boxes share one handler, which tells them apart by index: 0 is the low bound, 1 the
    // high one.
    for (int k = 0; k < 2; ++k)
        txtRange(k)->onChange = [this](TextBox& box) { RangeChanged(box); };

    // ---- Options ----
    AddNumberingOptions();
    BindOne<Frame>(u"fraNumbering").move(120, 120, 2400, 1200);
    for (int k = 0; k < 3; ++k) {
        optNumbering(k)->onClick = [this](OptionButton& o) {
            // Setting the options from code must not start a layout of its own.
            if (App().IsSyncingControls)
                return;
            // The page stays hidden while its parts move; the last step of layOutCells shows it
            // again.
            runStep("optNumbering", [&] { picWorksheet()->setVisible(false); });
            WS().Page().intNumbering = static_cast<Integer>(o.index());
            runStep("FinalLayout", [&] { FinalLayout(); });
        };
    }
    AddClockFaceOptions(fraTab(1), 120, 1420);
    optActivity = Bind<OptionButton>(u"optActivity");

    // ---- Page ----
    host().addAt<Shape>(kCell, 1, picWorksheet())->setVisible(false);
    Shape1 = Bind<Shape>(kCell);
    for (const char* name : {"imgClock1", "imgClock2"}) {
        auto* clock = host().addAt<Image>(QString::fromLatin1(name), 1, picWorksheet());
        // Stretching lets the face fill whatever square PlaceClocks gives it, as the side shrinks
        // until the sentences fit.
        clock->setStretch(true);
        clock->setVisible(false);
    }
    imgClock1 = Bind<Image>(u"imgClock1");
    imgClock2 = Bind<Image>(u"imgClock2");
    for (const char* name : {"linHour1", "linMinute1", "linHour2", "linMinute2"})
        AddPageLine(QString::fromLatin1(name), 1);
    linHour1 = Bind<Line>(u"linHour1");
    linMinute1 = Bind<Line>(u"linMinute1");
    linHour2 = Bind<Line>(u"linHour2");
    linMinute2 = Bind<Line>(u"linMinute2");
    AddPageLabel(kQuestion, 1, QString());
    lblQuestion = Bind<Label>(kQuestion);
    AddPageLine(kAnswerLine, 1);
    linAnswer = Bind<Line>(kAnswerLine);
    AddPageLabel(kNumber, 1, QStringLiteral("1."));
    lblNumber = Bind<Label>(kNumber);
}

// Low 0 or more, High 1 or more, neither above 23; a text that is no number becomes "1".
void frmTime2::RangeChanged(TextBox& box)
{
    const QString text = box.text();
    // Decimals within the bounds are left as typed, and a low bound above the high one is accepted
    // here because GenerateElapsedTimes swaps the two.
    QString fixed = text;
    if (!IsNumeric(text))
        fixed = QStringLiteral("1");
    else if (Val(text) > 23)
        fixed = QStringLiteral("23");
    else if (box.index() == 0 && Val(text) < 0)
        fixed = QStringLiteral("0");
    else if (box.index() == 1 && Val(text) < 1)
        fixed = QStringLiteral("1");
    // Each replacement passes the tests above for its own box, so if setting the text raises
    // onChange again, the second call changes nothing. "30" becomes "23" in either box, while "0"
    // stays in the low box and becomes "1" in the high one.
    if (fixed != text)
        box.setText(fixed);
}

// Only the second clock's hands are answers. The ruled line under the sentence belongs to the
// question and is shown by the layout itself.
std::vector<ElementArray<>> frmTime2::answerArrays() const { return {linHour2, linMinute2}; }

void frmTime2::LoadControls()
{
    // The arrays go up to 16 elements although a set has at most 10 questions, so loops clamped to
    // kMaxQuestions stay inside them.
    LoadArrays({Shape1, imgClock1, linHour1, linMinute1, imgClock2, linHour2, linMinute2, lblQuestion, linAnswer, lblNumber},
               kElements);
}

void frmTime2::ClearControls()
{
    // Shape1 is not listed: its cells serve only as layout frames and nothing here shows them.
    ShowArrays({lblNumber, lblQuestion, imgClock1, imgClock2, linHour1, linMinute1, linHour2, linMinute2, linAnswer},
               kElements, false);
}

double frmTime2::ClockSide() const
{
    // The first cell stands for all, so every clock gets the same side, and the cells must be laid
    // out before this is called. A cell 300 wide and 100 high is limited by its height and gives
    // 81.25; one 180 wide and 100 high is limited by its width and gives 80.25, two clocks and
    // their gap taking 163.5 of the 180.
    const Shape& cell = Shape1[1];
    return cell.width() > 2 * cell.height() ? cell.height() - 18.75 : cell.width() / 2 - 9.75;
}

void frmTime2::PlaceClocks(double side)
{
    const int n = std::clamp<int>(WS().Page().intQuestions, 0, kMaxQuestions);
    for (int i = 1; i <= n; ++i) {
        const Shape& cell = Shape1[i];
        // 6 below the cell's top, and never above the question area, which the first row's
        // cells overhang by 6.
        const double top = std::max<double>(cell.top() + 6, WS().Page().sngWrkSpcTop);
        PlaceClock(imgClock1[i], cell.left(), top, side);
        // Placed from the first clock's left edge and width, so the first clock has to be placed
        // before it.
        PlaceClock(imgClock2[i], imgClock1[i].left() + imgClock1[i].width() + 3, top, side);
        imgClock1[i].setVisible(true);
        imgClock2[i].setVisible(true);
    }
}

void frmTime2::PreLayoutHook()
{
    LayoutClockCells(Shape1, 2);
    // ClockSide reads the first cell, which means something only when there is a question.
    if (WS().Page().intQuestions >= 1)
        PlaceClocks(ClockSide());
}

void frmTime2::Questions()
{
    ClearAnswers();
    const int n = std::clamp<int>(WS().Page().intQuestions, 0, kMaxQuestions);
    rng().reseedFromClock();
    // The face is kept on the first clock alone; layOutCells reads it from there for both clocks,
    // so the pair always matches.
    for (int i = 1; i <= n; ++i)
        runStep("AssignClockFaces", [&] { imgClock1[i].setTagValue(u"ClockFace", QString::number(DrawClockFace())); });
    for (int i = 1; i <= n; ++i) {
        // Option 1 makes every question look back, option 2 tosses for each question, and
        // otherwise all look forward.
        const bool backwards = IsSelected(optActivity, 1) ||
                               (IsSelected(optActivity, 2) && PickBelow(2) == 1);
        lblNumber[i].setTagValue(u"Format", backwards ? QStringLiteral("1") : QStringLiteral("0"));
    }
    // The spans are added to or subtracted from the start times, so these come first; both need
    // the loops above to have run.
    GenerateStartTimes();
    GenerateElapsedTimes();
    m_newQuestions = true;
}

void frmTime2::GenerateStartTimes()
{
    rng().reseedFromClock();
    const int n = std::clamp<int>(WS().Page().intQuestions, 0, kMaxQuestions);
    const int step = IncrementMinutes();
    // One entry more than the questions, because the index runs from 1 and entry 0 stays unused.
    m_startHour.assign(std::size_t(n + 1), 12);
    m_startMinute.assign(std::size_t(n + 1), 0);
    QStringList used;
    for (int i = 1; i <= n; ++i) {
        int h = 12, m = 0;
        // Looks for a start time not yet in the set. After 30 failed tries the last draw is kept
        // even though it repeats, so the loop ends whatever the increment allows.
        for (int attempt = 1; attempt <= 30; ++attempt) {
            h = PickBelow(12) + 1;
            // An increment of 30 puts every start at half past and one of 60 on the hour, leaving
            // twelve different times for at most ten questions. An increment of 15 gives 0, 15, 30
            // or 45.
            m = step == 30 ? 30 : step == 60 ? 0 : PickBelow(60 / step) * step;
            const QString text = QStringLiteral("%1:%2").arg(h).arg(m, 2, 10, QLatin1Char('0'));
            if (!used.contains(text)) {
                used << text;
                break;
            }
        }
        m_startHour[std::size_t(i)] = h;
        m_startMinute[std::size_t(i)] = m;
        SetHands(imgClock1[i], linHour1[i], linMinute1[i], h, m);
        linHour1[i].setVisible(true);
        linMinute1[i].setVisible(true);
    }
}

void frmTime2::GenerateElapsedTimes()
{
    rng().reseedFromClock();
    const int n = std::clamp<int>(WS().Page().intQuestions, 0, kMaxQuestions);
    if (n < 1)
        return;
    const int step = IncrementMinutes();
    // Spans from the lower bound to the higher whichever box holds it, so that no span
    // leaves the range the boxes give.
    QString low = txtRange(0)->text().trimmed();
    QString high = txtRange(1)->text().trimmed();
    // Compared as numbers: as texts, "10" would sort before "6".
    if (Val(low) > Val(high))
        std::swap(low, high);
    std::vector<qint16> spans(std::size_t(n + 1), 0);
    GetNumbers(low, high, spans, static_cast<qint16>(n));
    for (int i = 1; i <= n; ++i) {
        int hours = spans[std::size_t(i)];
        int minutes = 0;
        // Whole hours may come with any step of minutes, none included: 2 hours at an increment of
        // 15 gives 2 hr to 2 hr 45 min. A drawn 0 must still become a real span, so it turns into
        // 1 hour when only full hours are allowed, and otherwise into 15, 30 or 45 minutes, never
        // 0.
        if (hours != 0)
            minutes = step == 60 ? 0 : PickBelow(60 / step) * step;
        else if (step == 60)
            hours = 1;
        else
            minutes = (PickBelow(60 / step - 1) + 1) * step;
        // Reads back the direction that Questions stored on the number label.
        const bool backwards = lblNumber[i].tagValue(u"Format") == QLatin1String("1");
        int endHour = 12, endMinute = 0;
        if (backwards)
            SubtractClockTimes(m_startHour[std::size_t(i)], hours, m_startMinute[std::size_t(i)], minutes, endHour, endMinute);
        else
            AddClockTimes(m_startHour[std::size_t(i)], hours, m_startMinute[std::size_t(i)], minutes, endHour, endMinute);
        // From 11:30, 2 hr 45 min later puts these hands at 2:15. Unlike the start hands they are
        // not made visible here, since they give the answer away.
        SetHands(imgClock2[i], linHour2[i], linMinute2[i], endHour, endMinute);
        lblQuestion[i].setCaption(Sentence(hours, minutes, backwards));
        lblQuestion[i].setVisible(true);
    }
}

void frmTime2::FinalLayout()
{
    layOutCells();
    // New questions stand their block in the middle of the question area: the cells go down
    // by whole units (a file keeps them so, and an opened page lays its clocks, numbers and
    // questions out again from them) and everything is placed again from them. A later
    // layout (a new print size, numbering) keeps the cells where they are.
    const int n = std::clamp<int>(WS().Page().intQuestions, 0, kMaxQuestions);
    // The flag is cleared by the exchange even when there are no questions, so the centring is
    // tried once per drawn set and cannot push the cells down again on a later layout.
    if (!std::exchange(m_newQuestions, false) || n < 1)
        return;
    // Measured on the finished layout, which is why layOutCells has already run once.
    const double drop = WholeUnitCentringDrop(*this, Shape1[1].top());
    if (drop == 0)
        return;
    for (int i = 1; i <= n; ++i)
        LowerElement(Shape1[i], drop);
    layOutCells();
}

double frmTime2::answerLineY(int i) const
{
    // At the sentence's foot, and a point clear of its ink: the tails of "g", "y" and the
    // foot of "?" reach down to the foot of the label.
    const Label& question = lblQuestion[i];
    // Reads the label's present position and height, so the sentence must be wrapped, sized and
    // moved before this is called.
    return RuleBelowInk(question.top() + question.height(), question, linAnswer[i]);
}

void frmTime2::layOutCells()
{
    auto& page = WS().Page();
    const int n = std::clamp<int>(page.intQuestions, 0, kMaxQuestions);
    runStep("FinalLayout", [&] { KeepPagePositionsInFileUnits(host(), picWorksheet()); });
    // Run before the sentences are fitted and once more after the page is cleared.
    const auto numbers = [&] {
        SetupQuestionNumbers(optNumberings(), picWorksheet(), lblNumber, n, 2, page.intNumbering, WS().Font().lngColor);
    };
    runStep("SetupQuestionNumbers", numbers);
    // Each sentence under the clocks, measured on one line and wrapped within its cell;
    // it must end above the clocks of the row below. The sentences are set smaller first;
    // when even the smallest size does not fit, the clocks are made smaller.
    const double rowStep = page.sngWrkSpcHeight / std::max<int>(page.intRowsPerPage, 1);
    // Lays out every question for one clock side and reports whether all fit. The loop goes on
    // after a misfit, so no question keeps positions from an earlier try.
    const auto place = [&](double side) {
        PlaceClocks(side);
        bool fits = true;
        for (int i = 1; i <= n; ++i) {
            const Shape& cell = Shape1[i];
            const double below = imgClock1[i].top() + side + 3;
            lblNumber[i].move(cell.left(), below);
            Label& question = lblQuestion[i];
            const QString text = question.caption();
            // An earlier try may have left the sentence wrapped, so it goes back to a single line
            // with its caption set afresh before it is wrapped to this width.
            question.setWordWrap(false);
            question.setCaption(QString());
            question.setCaption(text);
            WrapWithin(&question, cell.width() - 18, QStringLiteral("False"));
            // The move comes before the test because answerLineY depends on it. Clocks start 6
            // below their cell's top, so a limit of 4.5 into the next row keeps the line at least
            // 1.5 above them. The tiny tolerance on the width absorbs floating-point rounding.
            question.move(cell.left() + 9, below);
            // The answer line under the sentence must end above the clocks below as well.
            fits = fits && answerLineY(i) <= cell.top() + rowStep + 4.5 &&
                   question.width() <= cell.width() - 18 + 1e-9;
        }
        return fits;
    };
    runStep("FinalLayout", [&] {
        if (n < 1)
            return;
        const std::vector<Label*> sentences = ArrayLabels({lblQuestion});
        // For each side all sentence sizes are tried before the clocks lose another 3: 80.25, then
        // 77.25 and so on. When no side above 12 fits, the page keeps what the last try left. The
        // return leaves only this step; the drawing below still runs.
        for (double side = ClockSide(); side > 12; side -= 3)
            if (FitBySize(sentences, [&] { return place(side); }))
                return;
    });
    runStep("FinalLayout", [&] { picWorksheet()->cls(); });
    runStep("SetupQuestionNumbers", numbers);
    for (int i = 1; i <= n; ++i) {
        runStep("FinalLayout", [&] {
            const Shape& cell = Shape1[i];
            const double y = answerLineY(i);
            linAnswer[i].setPoints(cell.left() + 9, y, cell.left() + cell.width() - 9, y);
            linAnswer[i].setVisible(true);
            // With ten questions the clocks are small, so their hands are drawn thinner.
            const int hourPrint = n <= 9 ? 12 : 8;
            const int minutePrint = n <= 9 ? 7 : 5;
            SetHandWidths(linHour1[i], linMinute1[i], hourPrint, minutePrint);
            SetHandWidths(linHour2[i], linMinute2[i], hourPrint, minutePrint);
            // Hands are lines of their own and do not follow the images, so they are set again now
            // that the clocks have their final place and side.
            SetHandsFromTime(imgClock1[i], linHour1[i], linMinute1[i]);
            SetHandsFromTime(imgClock2[i], linHour2[i], linMinute2[i]);
            const QString face = imgClock1[i].tagValue(u"ClockFace");
            ShowClockFace(imgClock1[i], face);
            ShowClockFace(imgClock2[i], face);
        });
    }
    runStep("FinalLayout", [&] { picWorksheet()->setVisible(true); });
}

}  // namespace tv
