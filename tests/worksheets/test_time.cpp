// Telling Time and Time Passages: every clock's hands point at the time its texts say
// (directions read back from the line ends), the digital texts, day marks, spans and end
// times against the test's own clock arithmetic over seeded pages of every option set on
// Letter, A4 and Legal; unique times; what the worksheet and the answer key show; the
// pages saved and opened; the pages drawn to look at.
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <cmath>
#include <set>

#include "page_output.h"
#include "platform/page/Drawing.h"
#include "support/sweep.h"
#include "window_fixture.h"
#include "worksheets/measurement/frmTime1.h"
#include "worksheets/measurement/frmTime2.h"
#include "worksheets/page_check.h"

namespace test_time {

using namespace tv;
using namespace tv::test;

namespace {

// ---- The test's own clock ----------------------------------------------------------------

// The direction of a hand, degrees clockwise from 12, from its line's ends.
double clockwiseOf(const Line* hand)
{
    // The sine goes first and the y difference is negated because y grows down the page, so 0
    // degrees is straight up and angles grow clockwise. A hand running from (10, 10) to (15, 10)
    // gives atan2(5, 0), which is 90 degrees, the place of the 3.
    const double a = std::atan2(hand->x2() - hand->x1(), -(hand->y2() - hand->y1())) * 180 / M_PI;
    // atan2 answers from -180 to 180, so hands in the left half of the dial come out negative. A
    // hand pointing at the 9 gives -90 and becomes 270.
    return a < 0 ? a + 360 : a;
}

// The remainder brings the difference into -180..180 before the sign is dropped, so directions on
// either side of 12 count as neighbours. 350 and 10 degrees differ by 340, which turns into -20
// and then 20. A plain difference would reject a hand a hair short of 12.
double turnBetween(double a, double b) { return std::abs(std::remainder(a - b, 360.0)); }

// The hands show h:m (h on any dial hour, m 0..59): both start at the clock's centre, the
// hour hand at 30 degrees an hour plus half a degree a minute, the minute hand at 6 a minute.
::testing::AssertionResult handsShow(const Image* clock, const Line* hour, const Line* minute, int h, int m)
{
    // The centre comes from the image's box, and each hand's first end must lie within half a unit
    // of it on both axes. The directions below are measured from that first end, so they mean a
    // time on this dial only once this holds.
    const double cx = clock->left() + clock->width() / 2, cy = clock->top() + clock->height() / 2;
    for (const Line* hand : {hour, minute})
        if (std::abs(hand->x1() - cx) > 0.5 || std::abs(hand->y1() - cy) > 0.5)
            return ::testing::AssertionFailure() << "a hand starts off the clock's centre";
    // Reducing the hour by 12 lets callers pass 12, 0 or an hour of the 24 hour clock alike. For
    // 15:20 the hour hand is expected at 3 * 30 + 20 * 0.5 = 100 degrees and the minute hand at
    // 120.
    const double hourDeg = (h % 12) * 30 + m * 0.5;
    const double minuteDeg = m * 6;
    // The tolerance only absorbs floating point error. One minute moves the hour hand half a
    // degree, so an hour hand that stayed on the full hour, or was a single minute off, fails
    // here.
    if (turnBetween(clockwiseOf(hour), hourDeg) > 1e-6 || turnBetween(clockwiseOf(minute), minuteDeg) > 1e-6)
        return ::testing::AssertionFailure() << "the hands point at " << clockwiseOf(hour) << " and "
                                             << clockwiseOf(minute) << " degrees, not " << hourDeg << " and "
                                             << minuteDeg << " for " << h << ":" << m;
    // Equal lengths fail too, since a reader could then not tell which hand is which.
    if (std::hypot(minute->x2() - minute->x1(), minute->y2() - minute->y1()) <=
        std::hypot(hour->x2() - hour->x1(), hour->y2() - hour->y1()))
        return ::testing::AssertionFailure() << "the minute hand is not the longer one";
    return ::testing::AssertionSuccess();
}

// A digital text read back: hours as written (0..23) and minutes; false when it is not one
// of the forms the options ask for.
bool readDigital(const QString& text, bool hour24, bool colon, int& hours, int& minutes)
{
    // The patterns are anchored and strict about leading zeros. The 12 hour clock takes "3:05" but
    // not "03:05" or "0:05", while both 24 hour forms need two digits for the hour, as in "03:05"
    // or "0305".
    static const QRegularExpression twelve(QStringLiteral("^([1-9]|1[0-2]):([0-5][0-9])$"));
    static const QRegularExpression withColon(QStringLiteral("^([01][0-9]|2[0-3]):([0-5][0-9])$"));
    static const QRegularExpression plain(QStringLiteral("^([01][0-9]|2[0-3])([0-5][0-9])$"));
    // The colon option matters only on the 24 hour clock. The 12 hour pattern is used whatever its
    // value.
    const QRegularExpressionMatch m = (!hour24 ? twelve : colon ? withColon : plain).match(text);
    if (!m.hasMatch())
        return false;
    // The outputs are written only after a match, so on false the caller's values stay as they
    // were.
    hours = m.captured(1).toInt();
    minutes = m.captured(2).toInt();
    return true;
}

// Takes hours 0..23. Noon and Midnight belong to the exact minute only: 12:00 is Noon but 12:01 is
// PM, and 0:00 is Midnight but 0:01 is AM.
QString expectedDayMark(int hours, int minutes)
{
    if (minutes == 0 && hours == 12)
        return QStringLiteral("Noon");
    if (minutes == 0 && hours == 0)
        return QStringLiteral("Midnight");
    return hours >= 12 ? QStringLiteral("PM") : QStringLiteral("AM");
}

// The small slack lets a box that touches the edge of its cell pass despite rounding in the layout
// sums.
bool within(const QRectF& inner, const QRectF& outer)
{
    return inner.left() >= outer.left() - 1e-6 && inner.right() <= outer.right() + 1e-6 &&
           inner.top() >= outer.top() - 1e-6 && inner.bottom() <= outer.bottom() + 1e-6;
}

QRectF boxOf(const Element* e) { return QRectF(e->left(), e->top(), e->width(), e->height()); }

void select(WorksheetForm& f, const char* name, int index)
{
    f.host().get<OptionButton>(QString::fromLatin1(name), index)->setValue(true);
}

// ---- Telling Time ---------------------------------------------------------------------------

using Time1Window = FormWindow<frmTime1>;
using T = frmTime1::ClockTime;

TEST(TellingTimeTexts, TwelveAndTwentyFourHourClocks)
{
    // The hour of a ClockTime runs on the dial and its last value tells the half of the day: 12:00
    // with false is "00:00" and Midnight, with true it is "12:00" and Noon. On the 24 hour clock
    // {1, 5, true} adds twelve hours and reads "1305" without the colon. The 12 hour clock carries
    // no day mark.
    const struct {
        T t;
        bool hour24, colon;
        const char *text, *mark;
    } cases[] = {
        {{3, 5, false}, false, true, "3:05", ""},
        {{12, 0, true}, false, true, "12:00", ""},
        {{12, 0, false}, true, true, "00:00", "Midnight"},
        {{12, 0, true}, true, true, "12:00", "Noon"},
        {{12, 30, false}, true, true, "00:30", "AM"},
        {{12, 30, true}, true, true, "12:30", "PM"},
        {{1, 5, true}, true, false, "1305", "PM"},
        {{9, 0, false}, true, false, "0900", "AM"},
        {{11, 59, true}, true, true, "23:59", "PM"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(frmTime1::DigitalText(c.t, c.hour24, c.colon), QString::fromLatin1(c.text));
        EXPECT_EQ(frmTime1::DayMark(c.t, c.hour24, c.colon), QString::fromLatin1(c.mark)) << c.text;
    }
}

// One set of choices for the Telling Time window. The increment indexes the steps 1, 5, 10, 15, 30
// and 60 minutes. Activity 0 gives the digital text and asks for the hands, 1 gives the hands, and
// 2 lets each clock be either. In faces, 5 is binary 101 and checks faces 0 and 2.
struct Time1Options {
    const char* name;
    int increment;  // option index
    bool hour24, colon;
    int activity;
    int count;
    int faces;  // bits of the checked faces
};

// The names become part of the test names, so they must be unique and hold only letters, digits or
// underscores. The counts lie on both sides of 9, where the printed hand widths change.
const Time1Options kTime1Sets[] = {
    {"OneMinute12Digital", 0, false, true, 0, 16, 1},
    {"FiveMinutes12Analog", 1, false, true, 1, 12, 2},
    {"TenMinutes24Mixed", 2, true, true, 2, 16, 7},
    {"FifteenMinutes24PlainAnalog", 3, true, false, 1, 9, 4},
    {"ThirtyMinutes24Digital", 4, true, true, 0, 6, 5},
    {"SixtyMinutes12Mixed", 5, false, true, 2, 10, 3},
    {"OneMinute24PlainMixed", 0, true, false, 2, 16, 6},
    {"SixtyMinutes24Mixed", 5, true, true, 2, 3, 1},
};

class TellingTimeSweep : public ::testing::TestWithParam<Time1Options> {};

void setTime1Options(frmTime1& f, const Time1Options& o)
{
    // The controls are changed with the loading flag raised, and the flag must come down again
    // before the window is used. No page is drawn here: callers call Generate afterwards to get
    // one that follows these options.
    App().IsLoading = true;
    f.txtQuestions()->setText(QString::number(o.count));
    select(f, "optIncrements", o.increment);
    select(f, "optClock", o.hour24 ? 1 : 0);
    select(f, "opt24HourFormat", o.colon ? 0 : 1);
    select(f, "optActivity", o.activity);
    for (int k = 0; k < 3; ++k)
        f.host().get<CheckBox>(QStringLiteral("chkClockFace"), k)->setValue(o.faces & (1 << k) ? vbChecked : vbUnchecked);
    App().IsLoading = false;
}

// One page of Telling Time checked against the test's own reading of it.
void checkTime1Page(Time1Window& w, const Time1Options& o, std::set<QString>* faces = nullptr)
{
    // The order must match the option buttons of the increments, since the option index picks the
    // step directly.
    static const int steps[6] = {1, 5, 10, 15, 30, 60};
    const int step = steps[o.increment];
    const int n = w->WS().Page().intQuestions;
    ASSERT_EQ(n, o.count);
    // The number of different times the options allow: 24 * 60 = 1440 for one-minute steps on the
    // 24 hour clock, but only 12 for 60 minutes on the 12 hour clock. It decides below whether
    // repeats can be held against the page.
    const int distinct = (o.hour24 ? 24 : 12) * (60 / step);
    std::set<QString> texts;
    for (int i = 1; i <= n; ++i) {
        SCOPED_TRACE(QStringLiteral("clock %1 of %2").arg(i).arg(n).toStdString());
        const Label* digital = w.label("lblDigital", i);
        const Label* mark = w.label("lblAMPM", i);
        const Image* clock = w.get<Image>("imgClock", i);
        const Line* hour = w.line("linHour", i);
        const Line* minute = w.line("linMinute", i);
        int hours = 0, minutes = 0;
        // The text is the reference for the hands and the day mark, so an unreadable one ends the
        // check of this page. Going on would compare the hands with 0:00 and bury the real cause.
        ASSERT_TRUE(readDigital(digital->caption(), o.hour24, o.colon, hours, minutes)) << digital->caption().toStdString();
        EXPECT_EQ(minutes % step, 0) << digital->caption().toStdString();
        // The hands are measured whether or not they are visible. On a clock that gives only its
        // digital text they are the hidden answer, and a wrong one would otherwise surface only on
        // the answer key.
        ASSERT_TRUE(handsShow(clock, hour, minute, hours, minutes)) << digital->caption().toStdString();
        EXPECT_EQ(mark->caption(), o.hour24 ? expectedDayMark(hours, minutes) : QString());
        texts.insert(digital->caption());
        // The worksheet copy: the given representation only.
        const bool digitalGiven = digital->visible();
        // The hands and the text exclude each other on the worksheet copy: one is the question,
        // the other the answer. With activity 2 either may be given, so only this rule applies and
        // not the two fixed ones below.
        EXPECT_EQ(hour->visible(), !digitalGiven);
        EXPECT_EQ(minute->visible(), !digitalGiven);
        if (o.activity == 0) {
            EXPECT_TRUE(digitalGiven);
        }
        if (o.activity == 1) {
            EXPECT_FALSE(digitalGiven);
        }
        // A dial looks the same at 3:00 and 15:00, so on the 24 hour clock the mark must accompany
        // given hands. When the digital text is given it already tells the half of the day and the
        // mark stays hidden until the answers are shown.
        EXPECT_EQ(mark->visible(), o.hour24 && !digitalGiven);
        // Pages of up to nine clocks print hands of width 15 and 10, fuller pages 11 and 7. The
        // hour hand is the thicker one in both cases.
        EXPECT_EQ(hour->tagValue(u"PrintWidth"), n <= 9 ? "15" : "11");
        EXPECT_EQ(minute->tagValue(u"PrintWidth"), n <= 9 ? "10" : "7");
        // The clock and its day mark inside the cell, the mark left of the clock.
        const QRectF cell = boxOf(w.get<Shape>("Shape1", i));
        EXPECT_TRUE(within(boxOf(clock), cell));
        EXPECT_TRUE(clock->visible() && clock->hasPicture());
        if (faces)
            faces->insert(clock->tagValue(u"ClockFace"));
        // The mark needs a gap of at least 3 units before the clock's left edge, besides lying
        // inside the cell.
        if (o.hour24) {
            EXPECT_TRUE(within(boxOf(mark), cell)) << mark->caption().toStdString();
            EXPECT_LE(mark->left() + mark->width(), clock->left() - 3 + 1e-6);
        }
    }
    // Uniqueness is demanded only when there are at least twice as many times as clocks. Three
    // clocks on the hour of a 24 hour clock must differ, as 24 is at least 6; ten clocks on the 12
    // hour clock are let off, as 12 is less than 20.
    if (distinct >= 2 * n) {
        EXPECT_EQ(int(texts.size()), n) << "times repeat";
    }
    // The answer key: hands, texts and day marks all shown.
    w->Answers();
    // The day marks follow the clock type alone here, since the hands are now shown on each clock,
    // even where the text was the given part.
    for (int i = 1; i <= n; ++i) {
        EXPECT_TRUE(w.label("lblDigital", i)->visible());
        EXPECT_TRUE(w.line("linHour", i)->visible() && w.line("linMinute", i)->visible());
        EXPECT_EQ(w.label("lblAMPM", i)->visible(), o.hour24);
    }
    // Hands the window back as the worksheet copy, so that what a caller reads next is not the
    // answer key.
    w->ClearAnswers();
}

TEST_P(TellingTimeSweep, HandsTextsAndDayMarksAgree)
{
    const Time1Options& o = GetParam();
    // The pages are dealt out in turn: Letter takes 0, 3, 6 and so on, A4 starts at 1 and Legal at
    // 2. The total stays that of one sweep, and each paper has its own seed, so a failing page can
    // be reached again.
    const int papers[3] = {Letter, A4, Legal};
    std::set<QString> faces;
    for (int p = 0; p < 3; ++p) {
        SCOPED_TRACE(p);
        Time1Window w("frmTime1", papers[p], false, 7100 + p);
        setTime1Options(*w, o);
        for (int page = p; page < Sweep(1000); page += 3) {
            SCOPED_TRACE(page);
            w->Generate();
            checkTime1Page(w, o, &faces);
            // A fatal assertion leaves only checkTime1Page, not this loop, so the failure has to
            // be looked for here. Stopping at the first bad page also keeps later pages from
            // flooding the report.
            if (HasFatalFailure() || HasFailure())
                return;
        }
    }
    // Only the checked faces, and each of them.
    std::set<QString> checked;
    // The sets are compared both ways: an unchecked face that was drawn fails, and so does a
    // checked face that never came up. The second half needs enough pages for each face to have
    // had its chance, which is why faces are gathered over the three papers.
    for (int k = 0; k < 3; ++k)
        if (o.faces & (1 << k))
            checked.insert(QString::number(k));
    EXPECT_EQ(faces, checked);
}

INSTANTIATE_TEST_SUITE_P(OptionSets, TellingTimeSweep, ::testing::ValuesIn(kTime1Sets),
                         [](const ::testing::TestParamInfo<Time1Options>& info) { return std::string(info.param.name); });

TEST(TellingTimeWindow, MinuteSixtyIsTheNextHourAndSixtyMinutesStayOnTheHour)
{
    // Increment 5 is 60 minutes. Fifty pages of twelve clocks give 600 draws from only twelve
    // possible texts, so each hour is expected to turn up and a missing one points to the drawing
    // of times, not to chance.
    Time1Window w("frmTime1");
    setTime1Options(*w, {"", 5, false, true, 2, 12, 1});
    std::set<QString> texts;
    for (int page = 0; page < 50; ++page) {
        w->Generate();
        for (int i = 1; i <= 12; ++i)
            texts.insert(w.label("lblDigital", i)->caption());
    }
    // With 60 Minutes the twelve texts on the hour, and only those.
    EXPECT_EQ(int(texts.size()), 12);
    for (const QString& t : texts)
        EXPECT_TRUE(t.endsWith(QLatin1String(":00"))) << t.toStdString();
    // 12:00 and 1:00 are named because they stand on either side of the point where the dial's
    // hours start again, where carrying 60 minutes into the next hour is easiest to get wrong.
    EXPECT_TRUE(texts.count(QStringLiteral("12:00")) && texts.count(QStringLiteral("1:00")));
}

TEST(TellingTimeWindow, TheLastCheckedFaceStaysAndNumberingKeepsTheTimes)
{
    // The click tries to clear the checked face and must leave it checked, so there remains a face
    // to draw.
    Time1Window w("frmTime1");
    CheckBox* standard = w.check("chkClockFace", 0);
    ASSERT_EQ(standard->value(), vbChecked);
    standard->click();
    EXPECT_EQ(standard->value(), vbChecked);
    QStringList before;
    for (int i = 1; i <= 6; ++i)
        before << w.label("lblDigital", i)->caption();
    // Numbering is a matter of looks, so changing it must not draw new times: a teacher's page
    // would otherwise change under an unrelated option. The captions are compared in order, so
    // swapped clocks would fail as well.
    w.get<OptionButton>("optNumbering", 2)->click();
    QStringList after;
    for (int i = 1; i <= 6; ++i)
        after << w.label("lblDigital", i)->caption();
    EXPECT_EQ(before, after);
    EXPECT_EQ(w->WS().Page().intNumbering, 2);
    // The count box keeps to 1..16.
    w->txtQuestions()->setText(QStringLiteral("40"));
    EXPECT_EQ(w->txtQuestions()->text(), QStringLiteral("16"));
}

// A page set-up change and a header change lay out new times, on the new paper.
TEST(TellingTimeWindow, ReloadAndAdjustDrawNewTimesThatStillAgree)
{
    Time1Window w("frmTime1");
    const Time1Options o{"", 0, true, true, 2, 16, 7};
    setTime1Options(*w, o);
    w->Generate();
    QStringList before;
    for (int i = 1; i <= 16; ++i)
        before << w.label("lblDigital", i)->caption();
    // The new height is put straight into the settings, as a page set-up change would leave it,
    // and ReloadWorksheet has to pick it up from there.
    App().PrintSettings.PaperHeight = 504;  // Legal
    w->ReloadWorksheet();
    checkTime1Page(w, o);
    QStringList after;
    for (int i = 1; i <= 16; ++i)
        after << w.label("lblDigital", i)->caption();
    // Sixteen times out of 1440 in the same order are practically impossible to draw twice, so
    // equal lists would mean that nothing was drawn anew. After AdjustLayout only the agreement of
    // the page is checked.
    EXPECT_NE(before, after);
    w->AdjustLayout();
    checkTime1Page(w, o);
    EXPECT_TRUE(w->picWorksheet()->visible());
}

TEST(TellingTimeWindow, SavedAndOpenedTheHandsStillPointAtTheirTimes)
{
    for (int paper : {Letter, A4}) {
        Time1Window w("frmTime1", paper);
        const Time1Options o{"", 0, true, true, 2, 16, 7};
        setTime1Options(*w, o);
        w->Generate();
        // The opened page is a second form beside the one that was saved, which lets the
        // visibility of each element be compared between the two.
        const auto opened = w.saveAndOpen();
        for (int i = 1; i <= 16; ++i) {
            const auto* digital = opened->host().get<Label>(QStringLiteral("lblDigital"), i);
            int hours = 0, minutes = 0;
            // The two true values must agree with the options above, a 24 hour clock with a colon,
            // or the text would not be read. The expected time comes from the opened page itself,
            // so its text and its hands must both have come through the file.
            ASSERT_TRUE(readDigital(digital->caption(), true, true, hours, minutes));
            EXPECT_TRUE(handsShow(opened->host().get<Image>(QStringLiteral("imgClock"), i),
                                  opened->host().get<Line>(QStringLiteral("linHour"), i),
                                  opened->host().get<Line>(QStringLiteral("linMinute"), i), hours, minutes));
            // The worksheet copy shows what it showed before.
            for (const char* name : {"lblDigital", "linHour", "linMinute", "lblAMPM", "imgClock"})
                EXPECT_EQ(opened->host().find(QString::fromLatin1(name), i)->visible(),
                          w->host().find(QString::fromLatin1(name), i)->visible())
                    << name << i;
            EXPECT_TRUE(opened->host().get<Image>(QStringLiteral("imgClock"), i)->hasPicture());
        }
    }
}

TEST(TellingTimeRender, PagesToPictures)
{
    // Without a folder to write to, the test is skipped. It makes pictures for a person to look at
    // and asserts nothing about them.
    TV_RENDER_DIR_OR_SKIP(dir);
    {
        Time1Window w("frmTime1");
        w->Answers();
        w.savePage(dir, QStringLiteral("time1_default_key"));
    }
    {
        Time1Window w("frmTime1");
        setTime1Options(*w, {"", 0, true, true, 2, 16, 7});
        w->Generate();
        w.savePage(dir, QStringLiteral("time1_24h_mixed_sheet"));
        w->Answers();
        w.savePage(dir, QStringLiteral("time1_24h_mixed_key"));
        printPdfs(*w, QString::fromLocal8Bit(dir) + QStringLiteral("/time1_sheet.pdf"),
                  QString::fromLocal8Bit(dir) + QStringLiteral("/time1_key.pdf"));
    }
    // One clock, and three on the 24 hour clock without a colon.
    for (const Time1Options& o : {Time1Options{"one", 0, false, true, 0, 1, 4}, Time1Options{"three", 5, true, false, 1, 3, 2}}) {
        Time1Window w("frmTime1", Legal);
        setTime1Options(*w, o);
        w->Generate();
        w->Answers();
        w.savePage(dir, QStringLiteral("time1_%1_legal_key").arg(QString::fromLatin1(o.name)));
    }
}

}  // namespace

// ---- Time Passages --------------------------------------------------------------------------

namespace {

using Time2Window = FormWindow<frmTime2>;

TEST(TimePassagesTexts, SentencesKeepTheirBlanks)
{
    // A part of zero is left out together with its unit. Each part ends in a blank, which is why
    // the forward sentence has one before its "?", while the backward sentence closes with "ago?".
    // The reader below depends on exactly these blanks.
    EXPECT_EQ(frmTime2::Sentence(2, 15, false), "What time will it be in 2 hr 15 min ?");
    EXPECT_EQ(frmTime2::Sentence(2, 30, true), "What time was it 2 hr 30 min ago?");
    EXPECT_EQ(frmTime2::Sentence(0, 45, false), "What time will it be in 45 min ?");
    EXPECT_EQ(frmTime2::Sentence(3, 0, true), "What time was it 3 hr ago?");
}

// A sentence read back: hours, minutes and whether it goes back in time.
bool readSentence(const QString& text, int& hours, int& minutes, bool& backwards)
{
    // Both parts are optional in the patterns, so a sentence without any span matches too and is
    // turned away at the end of the function.
    static const QRegularExpression forward(QStringLiteral("^What time will it be in (?:(\\d+) hr )?(?:(\\d+) min )?\\?$"));
    static const QRegularExpression back(QStringLiteral("^What time was it (?:(\\d+) hr )?(?:(\\d+) min )?ago\\?$"));
    QRegularExpressionMatch m = forward.match(text);
    // Also true when neither pattern matches, so the direction means something only when the
    // function returns true.
    backwards = !m.hasMatch();
    if (backwards)
        m = back.match(text);
    if (!m.hasMatch())
        return false;
    // A part that did not take part in the match captures nothing, and toInt makes 0 of that: "45
    // min" reads as 0 hours and 45 minutes.
    hours = m.captured(1).toInt();
    minutes = m.captured(2).toInt();
    return m.capturedLength(1) > 0 || m.capturedLength(2) > 0;
}

// The time a pair of hands shows, read from their directions (h 1..12, m 0..59).
void readHands(const Line* hour, const Line* minute, int& h, int& m)
{
    // Rounding can give 60 when the hand stands a hair before 12, and the remainder turns that
    // into 0.
    m = int(std::lround(clockwiseOf(minute) / 6)) % 60;
    // The hour hand's drift is taken off before rounding. At 3:40 it stands at 110 degrees; less
    // 20 for the minutes that is 90, hour 3. Rounding 110 / 30 directly would give 4.
    const int k = int(std::lround((clockwiseOf(hour) - m * 0.5) / 30));
    // The double remainder keeps the hour in 0..11 even for a negative k, and 0 is then written as
    // 12, the way the dial shows it.
    h = ((k % 12) + 12) % 12;
    if (h == 0)
        h = 12;
}

// One set of choices for the Time Passages window. Activity 0 asks forward, 1 backward, and 2
// mixes both. The bounds are hours kept as text because they are typed into the range boxes.
struct Time2Options {
    const char* name;
    int increment;
    int activity;
    const char *low, *high;
    int count;
};

// The ranges take in the awkward cases: a lower bound of 0, where a span could come out empty,
// equal bounds, and a low bound above the high one.
const Time2Options kTime2Sets[] = {
    {"OneMinuteForward", 0, 0, "1", "6", 6},
    {"FiveMinutesBack", 1, 1, "0", "23", 10},
    {"TenMinutesMixedZeroOrOneHour", 2, 2, "0", "1", 10},
    {"FifteenMinutesMixedEqualBounds", 3, 2, "2", "2", 8},
    {"ThirtyMinutesBack", 4, 1, "0", "3", 10},
    {"SixtyMinutesMixed", 5, 2, "0", "4", 10},
    {"LowAboveHighMixed", 0, 2, "9", "3", 10},
    {"OneMinuteWideMixed", 0, 2, "0", "23", 9},
};

class TimePassagesSweep : public ::testing::TestWithParam<Time2Options> {};

void setTime2Options(frmTime2& f, const Time2Options& o)
{
    App().IsLoading = true;
    f.txtQuestions()->setText(QString::number(o.count));
    select(f, "optIncrements", o.increment);
    select(f, "optActivity", o.activity);
    f.txtRange(0)->setText(QString::fromLatin1(o.low));
    f.txtRange(1)->setText(QString::fromLatin1(o.high));
    for (int k = 0; k < 3; ++k)
        f.host().get<CheckBox>(QStringLiteral("chkClockFace"), k)->setValue(vbChecked);
    App().IsLoading = false;
}

void checkTime2Page(Time2Window& w, const Time2Options& o)
{
    static const int steps[6] = {1, 5, 10, 15, 30, 60};
    const int step = steps[o.increment];
    const int n = w->WS().Page().intQuestions;
    ASSERT_EQ(n, o.count);
    // The boxes must still hold what was put in. "9" and "3" stay in that order on screen, while
    // the range is taken below as 3 to 9.
    ASSERT_EQ(w->txtRange(0)->text(), QString::fromLatin1(o.low));
    ASSERT_EQ(w->txtRange(1)->text(), QString::fromLatin1(o.high));
    const int lowest = std::min(QString::fromLatin1(o.low).toInt(), QString::fromLatin1(o.high).toInt());
    const int highest = std::max(QString::fromLatin1(o.low).toInt(), QString::fromLatin1(o.high).toInt());
    const auto& page = w->WS().Page();
    const double rowStep = page.sngWrkSpcHeight / page.intRowsPerPage;
    std::set<QString> starts;
    std::set<int> spanHours;
    for (int i = 1; i <= n; ++i) {
        SCOPED_TRACE(QStringLiteral("question %1 of %2: %3").arg(i).arg(n).arg(w.label("lblQuestion", i)->caption()).toStdString());
        const Image* startClock = w.get<Image>("imgClock1", i);
        const Image* endClock = w.get<Image>("imgClock2", i);
        int h = 0, m = 0;
        readHands(w.line("linHour1", i), w.line("linMinute1", i), h, m);
        // readHands rounds to the nearest time, so it returns one even for hands that are slightly
        // off. This check makes that reading exact and ties the hands to their own clock.
        ASSERT_TRUE(handsShow(startClock, w.line("linHour1", i), w.line("linMinute1", i), h, m));
        EXPECT_EQ(m % step, 0);
        // Stricter than the remainder check: with 30 minutes a start on the full hour would pass
        // that one, but starts are expected at half past only.
        if (step == 30) {
            EXPECT_EQ(m, 30);
        }
        starts.insert(QStringLiteral("%1:%2").arg(h).arg(m));
        int hours = 0, minutes = 0;
        bool backwards = false;
        ASSERT_TRUE(readSentence(w.label("lblQuestion", i)->caption(), hours, minutes, backwards));
        if (o.activity == 0) {
            EXPECT_FALSE(backwards);
        }
        if (o.activity == 1) {
            EXPECT_TRUE(backwards);
        }
        // The span: whole hours of the range (a span of 0 hours has minutes, or is 1 hour
        // with 60 Minutes), minutes by the increment.
        if (step == 60 && lowest == 0 && hours == 1 && minutes == 0)
            ;
        else {
            EXPECT_GE(hours, lowest);
            EXPECT_LE(hours, highest);
        }
        // With 60 minutes this leaves only 0, so those spans are whole hours. With 15 it allows 0,
        // 15, 30 and 45.
        EXPECT_EQ(minutes % step, 0);
        EXPECT_LT(minutes, 60);
        EXPECT_TRUE(hours > 0 || minutes > 0);
        spanHours.insert(hours);
        // The end time on a 12-hour dial.
        const int start = (h % 12) * 60 + m;
        const int span = hours * 60 + minutes;
        // The sum is kept within the 720 minutes of the dial, and 720 is added because the
        // remainder of a negative number is negative. From 1:10 back 2 hr 30 min: 70 - 150 = -80,
        // then 640, which is 10:40.
        const int end = (((backwards ? start - span : start + span) % 720) + 720) % 720;
        EXPECT_TRUE(handsShow(endClock, w.line("linHour2", i), w.line("linMinute2", i), end / 60, end % 60));
        EXPECT_TRUE(w.line("linHour1", i)->visible() && w.line("linMinute1", i)->visible());
        // The end hands are the answer and stay hidden on the worksheet copy, though their
        // position has just been checked.
        EXPECT_FALSE(w.line("linHour2", i)->visible() || w.line("linMinute2", i)->visible());
        EXPECT_EQ(w.line("linHour1", i)->tagValue(u"PrintWidth"), n <= 9 ? "12" : "8");
        EXPECT_EQ(w.line("linMinute2", i)->tagValue(u"PrintWidth"), n <= 9 ? "7" : "5");
        // Both clocks of a question wear the same face, whichever of the checked ones was drawn.
        EXPECT_EQ(startClock->tagValue(u"Picture"), endClock->tagValue(u"Picture"));
        // The sentence inside its cell, clear of the clocks of the row below.
        const Shape* cell = w.get<Shape>("Shape1", i);
        const Label* q = w.label("lblQuestion", i);
        EXPECT_GE(q->left(), cell->left() + 9 - 1e-6);
        EXPECT_LE(q->left() + q->width(), cell->left() + cell->width() - 9 + 1e-6);
        EXPECT_GE(q->top(), startClock->top() + startClock->height());
        EXPECT_LE(q->top() + q->height(), cell->top() + rowStep + 6);
        EXPECT_TRUE(within(boxOf(endClock), boxOf(cell)));
    }
    // From 30 minutes on, each hour has a single possible start, which leaves 12. Fifteen minutes
    // give 48, so eight questions must all differ, as 48 is at least 16.
    const int startTexts = 12 * (step >= 30 ? 1 : 60 / step);
    if (startTexts >= 2 * n) {
        EXPECT_EQ(int(starts.size()), n) << "start times repeat";
    }
    // Hours of the spans follow the same rule. The range 0 to 23 has 24 values, enough to ask nine
    // questions for nine different ones; 1 to 6 is too narrow for six questions, so repeats are
    // allowed there.
    if (highest - lowest + 1 >= 2 * n) {
        EXPECT_EQ(int(spanHours.size()), n) << "span hours repeat";
    }
    w->Answers();
    for (int i = 1; i <= n; ++i)
        EXPECT_TRUE(w.line("linHour2", i)->visible() && w.line("linMinute2", i)->visible());
    w->ClearAnswers();
}

TEST_P(TimePassagesSweep, EndTimesAreTheSpansFromTheStartTimes)
{
    const Time2Options& o = GetParam();
    const int papers[3] = {Letter, A4, Legal};
    for (int p = 0; p < 3; ++p) {
        SCOPED_TRACE(p);
        Time2Window w("frmTime2", papers[p], false, 7200 + p);
        setTime2Options(*w, o);
        for (int page = p; page < Sweep(1000); page += 3) {
            SCOPED_TRACE(page);
            w->Generate();
            checkTime2Page(w, o);
            if (HasFailure())
                return;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(OptionSets, TimePassagesSweep, ::testing::ValuesIn(kTime2Sets),
                         [](const ::testing::TestParamInfo<Time2Options>& info) { return std::string(info.param.name); });

TEST(TimePassagesWindow, RangeBoxesKeepToTheirLimits)
{
    Time2Window w("frmTime2");
    // The cases run one after another in the same window. The first box keeps to 0..23 and the
    // second to 1..23, so a range of 0 to 0 cannot be entered; an emptied second box comes back as
    // 1.
    const struct {
        int box;
        const char *typed, *kept;
    } cases[] = {{0, "30", "23"}, {1, "0", "1"}, {0, "0", "0"}, {1, "", "1"}, {0, "12", "12"}, {1, "24", "23"}};
    for (const auto& c : cases) {
        w->txtRange(c.box)->setText(QString::fromLatin1(c.typed));
        EXPECT_EQ(w->txtRange(c.box)->text(), QString::fromLatin1(c.kept)) << c.box << " " << c.typed;
    }
    w->txtQuestions()->setText(QStringLiteral("11"));
    EXPECT_EQ(w->txtQuestions()->text(), QStringLiteral("10"));
}

TEST(TimePassagesWindow, SavedAndOpenedBothClocksKeepTheirTimes)
{
    Time2Window w("frmTime2", A4);
    // The set is picked by its position: the last one, with nine questions, which the loop below
    // counts on. A set inserted before it would change what is tested here.
    setTime2Options(*w, kTime2Sets[7]);
    w->Generate();
    const auto opened = w.saveAndOpen();
    for (int i = 1; i <= 9; ++i) {
        for (const char* suffix : {"1", "2"}) {
            const QString hour = QStringLiteral("linHour") + QLatin1String(suffix);
            const QString minute = QStringLiteral("linMinute") + QLatin1String(suffix);
            int h = 0, m = 0;
            // The expected time is read from the hands of the saved window, so a clock that
            // changed in the file fails even if its two hands still agree with each other.
            readHands(w.line(hour, i), w.line(minute, i), h, m);
            EXPECT_TRUE(handsShow(opened->host().get<Image>(QStringLiteral("imgClock") + QLatin1String(suffix), i),
                                  opened->host().get<Line>(hour, i), opened->host().get<Line>(minute, i), h, m));
        }
        EXPECT_FALSE(opened->host().get<Line>(QStringLiteral("linHour2"), i)->visible());
        EXPECT_EQ(opened->host().get<Label>(QStringLiteral("lblQuestion"), i)->caption(), w.label("lblQuestion", i)->caption());
    }
}

// A sentence too long for its cell wraps with its last words together: the "?" never stands
// alone on a line, no number stands apart from its unit; and the answer line runs a point
// below the sentence's last line, clear of the tails of "g" and "y" and the foot of "?".
TEST(TimePassagesWindow, AWrappedSentenceKeepsItsMarkAndNumbersWithTheirWordsAboveItsLine)
{
    const struct {
        int count;
        const char* sentence;
        bool wraps;
    } cases[] = {
        {1, "What time will it be in 3 hr 3 min ?", true},
        {6, "What time will it be in 17 hr 46 min ?", true},
        {10, "What time was it 23 hr ago?", false},
        {1, "What time was it 23 hr ago?", false},
        {6, "What time was it 17 hr 46 min ago?", true},
    };
    for (const PaperSheet& paper : Papers()) {
        for (const auto& c : cases) {
            SCOPED_TRACE(QStringLiteral("%1, %2 questions: %3")
                             .arg(QLatin1String(paper.name))
                             .arg(c.count)
                             .arg(QLatin1String(c.sentence))
                             .toStdString());
            TypeWindow w(QStringLiteral("frmTime2"), paper.code);
            // The window is opened by its type name, and the cast to a reference throws if that
            // name ever yields another form, so the test cannot go on with the wrong one.
            auto& form = dynamic_cast<frmTime2&>(*w.form());
            setTime2Options(form, {"", 0, 0, "3", "3", c.count});
            form.Generate();
            for (int i = 1; i <= c.count; ++i)
                form.host().get<Label>(QStringLiteral("lblQuestion"), i)->setCaption(QString::fromLatin1(c.sentence));
            // The captions were replaced after Generate had placed the drawn sentences, so the
            // layout has to run again before anything is measured. The answers are shown after it,
            // so the page is judged with the end hands on it.
            form.FinalLayout();
            form.Answers();
            const Label* question = form.host().get<Label>(QStringLiteral("lblQuestion"), 1);
            if (c.wraps) {
                // A guard on the case itself: a label less than one and a half lines high holds
                // one line, and then the rules of wrapping would not be put to the test.
                ASSERT_GT(question->height(), 1.5 * lineHeight(question->font())) << "the sentence fits one line";
            }
            const QStringList faults = page_check::pageFaults(form, printedSheet(paper.code));
            EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
        }
    }
}

TEST(TimePassagesRender, PagesToPictures)
{
    TV_RENDER_DIR_OR_SKIP(dir);
    for (int count : {1, 6, 10}) {
        Time2Window w("frmTime2");
        setTime2Options(*w, {"", 0, 2, "0", "23", count});
        w->Generate();
        w->Answers();
        w.savePage(dir, QStringLiteral("time2_%1_key").arg(count));
    }
}

}  // namespace

// ---- Both: the hands and the numerals of every face ----------------------------------------

namespace {

// The clocks of a page by their elements: the face and its hour and minute hands.
struct ClockParts {
    // These are the names of element arrays. The number of the clock on the page is the index into
    // each of them.
    const char *clock, *hour, *minute;
};

// Every numeral of the answer key's faces stands at least its share of the face high, and
// the hands of every clock turned through the twelve hours, `step` minutes from one clock
// to the next and on over as many pages as it takes: no hand as it prints comes within a
// point of a numeral's ink.
template <class Window>
void handsClearOfNumerals(Window& w, const std::vector<ClockParts>& parts, int count, int paper, int step)
{
    // With the answers shown, hands that the worksheet hides are on the page as well, so the check
    // covers them. The size of the numerals is checked once, since turning the hands does not
    // alter the faces.
    w->Answers();
    const PrintedSheet sheet = printedSheet(paper);
    const QStringList small = page_check::clockNumeralsTooSmall(page_check::WholePage(*w.form, sheet));
    ASSERT_TRUE(small.isEmpty()) << small.join(QLatin1Char('\n')).toStdString();
    // The time advances in the inner loop, one step for each clock, so a page covers as many times
    // as it has clocks. Sixteen clocks at one minute need 720 / 16 = 45 pages. Step and count must
    // be above 0, or the loop would not end.
    for (int t = 0; t < 720;) {
        const int first = t;
        // All parts of one question get the same time, so a start clock and its end clock are
        // swept together. The remainder matters on the last page, where t may run past 720 before
        // the outer test sees it.
        for (int i = 1; i <= count; ++i, t += step)
            for (const ClockParts& c : parts)
                SetClockHands((t % 720) / 60, t % 60, *w.template get<Image>(c.clock, i), *w.line(c.hour, i),
                              *w.line(c.minute, i));
        const QStringList faults = page_check::linesOnClockNumerals(page_check::WholePage(*w.form, sheet));
        // The message gives the first time set on this page; the faulty clock lies up to count - 1
        // steps further on.
        ASSERT_TRUE(faults.isEmpty()) << "times from " << first / 60 << ":" << first % 60 << "\n"
                                      << faults.join(QLatin1Char('\n')).toStdString();
    }
}

class ClockHands : public ::testing::TestWithParam<int> {};

TEST_P(ClockHands, NumeralsStandLargeAndNoHandComesNearThemOnAnyFaceOrPaper)
{
    const int face = GetParam();
    for (const PaperSheet& paper : Papers()) {
        // The fewest, a middling and the most clocks of a page: the clocks' sizes and the
        // hands' printed widths change with them; and the 24 hour clock, its day marks beside.
        for (const auto& [count, hour24] : {std::pair{1, false}, std::pair{9, false}, std::pair{16, false}, std::pair{16, true}}) {
            SCOPED_TRACE(QStringLiteral("Telling Time, %1, %2 clocks%3")
                             .arg(QLatin1String(paper.name))
                             .arg(count)
                             .arg(hour24 ? QStringLiteral(", 24 hour") : QString())
                             .toStdString());
            Time1Window w("frmTime1", paper.code);
            setTime1Options(*w, {"", 0, hour24, true, 1, count, 1 << face});
            // A page with one clock would need 720 checks at one minute. With 7 it takes 103, and
            // since 7 does not divide 60 the minute hand still stops at many different places
            // between the numerals.
            w->Generate();
            handsClearOfNumerals(w, {{"imgClock", "linHour", "linMinute"}}, count, paper.code, count == 1 ? 7 : 1);
        }
        {
            // A few clocks made small by the tallest header the header editor takes: every
            // text of 500 characters at the largest size.
            SCOPED_TRACE(QStringLiteral("Telling Time, %1, 6 clocks under the tallest header").arg(QLatin1String(paper.name)).toStdString());
            Time1Window w("frmTime1", paper.code);
            setTime1Options(*w, {"", 0, false, true, 1, 6, 1 << face});
            // The header is set before Generate, so that the clocks are laid out in the room it
            // leaves.
            SetTallestHeader(*w.form);
            w->Generate();
            handsClearOfNumerals(w, {{"imgClock", "linHour", "linMinute"}}, 6, paper.code, 1);
        }
        for (int count : {1, 9, 10}) {
            SCOPED_TRACE(QStringLiteral("Time Passages, %1, %2 questions").arg(QLatin1String(paper.name)).arg(count).toStdString());
            Time2Window w("frmTime2", paper.code);
            setTime2Options(*w, {"", 0, 2, "0", "23", count});
            // setTime2Options checks all three faces, so the choice is narrowed to one afterwards
            // and before Generate. The wanted face stays checked throughout the loop, so there is
            // no moment without a checked face.
            App().IsLoading = true;
            for (int k = 0; k < 3; ++k)
                w.check("chkClockFace", k)->setValue(k == face ? vbChecked : vbUnchecked);
            App().IsLoading = false;
            w->Generate();
            handsClearOfNumerals(w, {{"imgClock1", "linHour1", "linMinute1"}, {"imgClock2", "linHour2", "linMinute2"}}, count,
                                 paper.code, count == 1 ? 7 : 1);
        }
    }
}

// The values are the indexes of the face check boxes, and the names only label the tests.
INSTANTIATE_TEST_SUITE_P(Faces, ClockHands, ::testing::Values(0, 1, 2), [](const ::testing::TestParamInfo<int>& info) {
    return std::string(info.param == 0 ? "Standard" : info.param == 1 ? "ReducedHours" : "Roman");
});

}  // namespace

}  // namespace test_time
