#include <gtest/gtest.h>

#include "app/QuestionFit.h"

using namespace tv;

namespace {

// A question of one part, with or without a number circle.
FitQuestion question(double l, double t, double r, double b, FitCircle circle = {})
{
    FitQuestion q;
    q.parts.push_back(FitBox::of(l, t, r, b));
    q.circle = circle;
    return q;
}

const QRectF kArea(0, 0, 100, 100);

}  // namespace

TEST(QuestionFit, QuestionsApartAndInsideTheArea)
{
    struct Case {
        const char* what;
        std::vector<FitQuestion> questions;
        bool circles;
        bool fits;
    };
    const FitCircle ring{true, 50, 50, 3};
    const FitCircle inkedRing{true, 50, 50, 3, 0.12};
    const Case cases[] = {
        {"two apart", {question(0, 0, 40, 20), question(50, 0, 90, 20)}, true, true},
        {"touching edges", {question(0, 0, 50, 20), question(50, 0, 90, 20)}, true, true},
        {"within the slack", {question(0, 0, 50.005, 20), question(50, 0, 90, 20)}, true, true},
        {"overlapping", {question(0, 0, 51, 20), question(50, 0, 90, 20)}, true, false},
        {"past the right edge", {question(60, 0, 100.5, 20)}, true, false},
        {"past the right edge by more than a hundredth of a point", {question(60, 0, 100.007, 20)}, true, false},
        {"above the top", {question(0, -1, 40, 20)}, true, false},
        {"past the bottom", {question(0, 90, 40, 101)}, true, false},
        {"an empty question is no obstacle", {FitQuestion{}, question(0, 0, 100, 100)}, true, true},
        {"a part near another's circle", {question(0, 0, 47, 20), question(60, 40, 90, 60, ring)}, true, true},
        {"a part within the gap of another's circle", {question(0, 40, 46.5, 60), question(60, 40, 90, 60, ring)},
         true, false},
        {"the same, circles not counted", {question(0, 40, 46.5, 60), question(60, 40, 90, 60, ring)}, false, true},
        {"a part level with another's circle, nearer than the gap across",
         {question(0, 40, 47 - kFitAcrossGap + 0.1, 60), question(60, 40, 90, 60, ring)}, true, false},
        {"a part level with another's circle, the gap across clear",
         {question(0, 40, 47 - kFitAcrossGap, 60), question(60, 40, 90, 60, ring)}, true, true},
        {"a part above another's circle by the row gap",
         {question(30, 0, 70, 47 - kFitRowGap), question(60, 48, 90, 60, ring)}, true, true},
        {"a question's own circle", {question(40, 40, 60, 60, ring)}, true, true},
        // Apart at the least, circles or not: no part on another's circle, no circles on
        // each other.
        {"a part on another's circle, circles not counted",
         {question(0, 40, 48, 60), question(60, 40, 90, 60, ring)}, false, false},
        {"circles on each other, circles not counted",
         {question(60, 30, 90, 45, FitCircle{true, 50, 45, 3}), question(60, 50, 90, 60, ring)}, false, false},
        {"circles a hair apart, circles not counted",
         {question(60, 30, 90, 43, FitCircle{true, 50, 43.9, 3}), question(60, 50, 90, 60, ring)}, false, true},
        // Rings print half their pen past their circles: rings a hair apart on paper.
        {"rings whose ink meets, circles not counted",
         {question(60, 30, 90, 43, FitCircle{true, 50, 43.9, 3, 0.12}), question(60, 50, 90, 60, inkedRing)}, false,
         false},
        {"a part on another's ring's ink, circles not counted",
         {question(0, 40, 46.95, 60), question(60, 40, 90, 60, inkedRing)}, false, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(QuestionsFit(c.questions, kArea, c.circles), c.fits) << c.what;
}

// A text's label reaches below its glyphs: judged by what it prints, a question whose box
// passes the area's foot may still print inside it.
TEST(QuestionFit, WhatAQuestionPrintsStandsInsideTheArea)
{
    FitQuestion q = question(0, 90, 40, 100.5);
    q.printed = FitBox::of(0, 90, 40, 99.6);
    EXPECT_FALSE(QuestionsFit({q}, kArea, true));
    EXPECT_TRUE(QuestionsFit({q}, kArea, true, true));
    q.printed = FitBox::of(0, 90, 40, 100.007);
    EXPECT_FALSE(QuestionsFit({q}, kArea, true, true));
    // Not given, what it prints is its box.
    EXPECT_FALSE(QuestionsFit({question(0, 90, 40, 100.5)}, kArea, true, true));
}

TEST(QuestionFit, APartOnlyCountsWhereItIsNearTheCircle)
{
    // The question's box reaches the circle, but its parts pass on either side of it.
    const FitCircle ring{true, 50, 50, 3};
    FitQuestion spread;
    spread.parts = {FitBox::of(0, 40, 40, 45), FitBox::of(0, 55, 40, 60), FitBox::of(40, 20, 60, 30)};
    EXPECT_TRUE(QuestionsFit({spread, question(70, 45, 90, 55, ring)}, kArea, true));
    spread.parts.push_back(FitBox::of(40, 49, 46.5, 51));
    EXPECT_FALSE(QuestionsFit({spread, question(70, 45, 90, 55, ring)}, kArea, true));
}

TEST(QuestionFit, CircleMeetsByTheNearestPointOfTheBox)
{
    const FitCircle ring{true, 10, 10, 2};
    struct Case {
        FitBox box;
        double clearance;
        bool meets;
    };
    const Case cases[] = {
        {FitBox::of(11.9, 9, 20, 11), 0, true},     // inside the ring
        {FitBox::of(12.1, 9, 20, 11), 0, false},   // just outside
        {FitBox::of(12.1, 9, 20, 11), 0.75, true},  // but within the clearance
        {FitBox::of(11.5, 11.5, 20, 20), 0, false},  // the corner, 2.12 from the centre
        {FitBox::of(11.4, 11.4, 20, 20), 0, true},   // the corner, 1.98 from the centre
        {FitBox{}, 10, false},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(CircleMeets(ring, cases[i].box, cases[i].clearance), cases[i].meets) << i;
    EXPECT_FALSE(CircleMeets(FitCircle{}, FitBox::of(0, 0, 100, 100), 1));
}

// A line's box is its path; its stroke reaches past it. An answer line passing just over
// the top of another question's ring and ending beside it is level with the ring by its
// ink alone.
TEST(QuestionFit, ALinesStrokeCountsBesideAnotherQuestionsRing)
{
    const FitCircle ring{true, 191.87, 243.95, 3};
    FitBox line = FitBox::of(155.85, 240.84, 188.72, 240.84);
    EXPECT_FALSE(CircleCrowds(ring, line));
    line.ink = 0.24;
    EXPECT_TRUE(CircleCrowds(ring, line));
    FitBox question = FitBox::of(150, 230, 160, 240);
    question.add(line);
    EXPECT_DOUBLE_EQ(question.ink, 0.24) << "a box grown by a line keeps its ink";
    EXPECT_TRUE(CircleCrowds(ring, question));
}

namespace {

FitInk textInk(double l, double t, double r, double b)
{
    FitInk ink;
    ink.kind = FitInk::Kind::Text;
    ink.box = FitBox::of(l, t, r, b);
    return ink;
}

// Ink that is neither text nor line (a box, a picture) over the box.
FitInk boxInk(double l, double t, double r, double b)
{
    FitInk ink;
    ink.box = FitBox::of(l, t, r, b);
    return ink;
}

// A line of a stroke 0.48 wide (round ends), a text kept half a unit (a point of paper)
// from its ink.
FitInk lineInk(double x1, double y1, double x2, double y2)
{
    FitInk ink;
    ink.kind = FitInk::Kind::Line;
    ink.box = FitBox::of(std::min(x1, x2) - 0.24, std::min(y1, y2) - 0.24, std::max(x1, x2) + 0.24,
                         std::max(y1, y2) + 0.24);
    ink.a = QPointF(x1, y1);
    ink.b = QPointF(x2, y2);
    ink.textRoom = 0.74;
    return ink;
}

}  // namespace

// What two questions print keeps the paper's distances: a line's ink touches nothing of the
// other question, and a text keeps a point of paper from the other's line, measured from the
// path to the glyphs (round ends, so a corner diagonally off a line's end is as far as it
// looks). Texts beside texts are the boxes' to judge.
TEST(QuestionFit, InkKeepsAPointFromAnotherQuestionsLines)
{
    struct Case {
        const char* what;
        std::vector<FitInk> a, b;
        bool crowds;
    };
    const Case cases[] = {
        {"a text a point clear under a line", {lineInk(10, 20, 40, 20)}, {textInk(12, 20.75, 30, 25)}, false},
        {"a text under a line within a point of its ink", {lineInk(10, 20, 40, 20)}, {textInk(12, 20.6, 30, 25)}, true},
        {"a text beside a line's end within a point", {textInk(0, 15, 9.4, 21)}, {lineInk(10, 20, 40, 20)}, true},
        {"a text beside a line's end a point clear", {textInk(0, 15, 9.2, 21)}, {lineInk(10, 20, 40, 20)}, false},
        {"a text's corner off a line's end, further than its box", {lineInk(10, 20, 40, 20)},
         {textInk(40.6, 20.6, 50, 25)}, false},
        {"lines end to end, their round ends meeting", {lineInk(10, 20, 40, 20)}, {lineInk(40.3, 20, 60, 20)}, true},
        {"lines end to end, their ink apart", {lineInk(10, 20, 40, 20)}, {lineInk(40.6, 20, 60, 20)}, false},
        {"a box beside a line's end, clear of its ink", {lineInk(10, 20, 40, 20)}, {boxInk(0, 20.1, 9, 30)}, false},
        {"a line's stroke over another's box", {lineInk(10, 20, 40, 20)}, {boxInk(20, 20.1, 30, 30)}, true},
        {"texts side by side", {textInk(0, 0, 10, 5)}, {textInk(10.1, 0, 20, 5)}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(InkCrowds(c.a, c.b), c.crowds) << c.what;
        EXPECT_EQ(InkCrowds(c.b, c.a), c.crowds) << c.what << ", the other way";
    }
}

TEST(QuestionFit, QuestionsWhoseBoxesStandApartMayStillCrowdByTheirInk)
{
    // The answer line ends at its box's edge; the next question's figures start a hair
    // beyond, clear of its path but not of a point past its stroke.
    FitQuestion first = question(10, 10, 40, 20);
    first.ink = {lineInk(10, 20, 40, 20)};
    FitQuestion second = question(40.1, 10, 60, 20);
    second.ink = {textInk(40.3, 12, 58, 20)};
    EXPECT_FALSE(QuestionsFit({first, second}, kArea, true));
    second.ink = {textInk(41, 12, 58, 20)};
    EXPECT_TRUE(QuestionsFit({first, second}, kArea, true));
}

TEST(QuestionFit, RowsTakeTheirHeightAndShareWhatIsLeft)
{
    // Two per row; the rows' numbers stand at 0, 20 and 40. Row 0 reaches 30 down, the
    // others 10: packed they end at 30 + 10 + 10 = 50 of 80, leaving 30, 10 after each row.
    std::vector<FitQuestion> questions = {question(0, 0, 10, 30), question(20, 0, 30, 5),
                                          question(0, 20, 10, 30), question(20, 20, 30, 30),
                                          question(0, 40, 10, 50)};
    const std::vector<double> shifts = RowShifts(questions, {0, 20, 40}, 2, 0, 80);
    ASSERT_EQ(shifts.size(), 3u);
    EXPECT_DOUBLE_EQ(shifts[0], 0);
    EXPECT_DOUBLE_EQ(shifts[1], 30 + 10 - 20);
    EXPECT_DOUBLE_EQ(shifts[2], 30 + 10 + 10 + 10 - 40);

    // Too little room: the rows keep the least gap, even past the bottom.
    const std::vector<double> tight = RowShifts(questions, {0, 20, 40}, 2, 0, 40);
    EXPECT_DOUBLE_EQ(tight[1], 30 + kFitRowGap - 20);
    EXPECT_DOUBLE_EQ(tight[2], 30 + kFitRowGap + 10 + kFitRowGap - 40);

    // A question reaching above its number (a ring) takes that room from the row above.
    questions[2] = question(0, 18, 10, 30);
    EXPECT_DOUBLE_EQ(RowShifts(questions, {0, 20, 40}, 2, 0, 40)[1], 30 + kFitRowGap + 2 - 20);

    // A first row reaching above the area's top (a numerator over its number) comes down
    // inside it, and the rows below follow.
    questions[0] = question(0, -4, 10, 30);
    const std::vector<double> first = RowShifts(questions, {0, 20, 40}, 2, 0, 80);
    EXPECT_DOUBLE_EQ(first[0], 4);
    EXPECT_GT(first[1], shifts[1]);

    // A lone row comes down inside the area as a first row does (a box round a hidden first
    // term over its number), and stays where it is inside; none per row: nothing moves.
    EXPECT_EQ(RowShifts(questions, {0}, 5, 0, 80), std::vector<double>{4});
    EXPECT_EQ(RowShifts({question(0, 0, 10, 30)}, {0}, 1, 0, 80), std::vector<double>{0});
    EXPECT_EQ(RowShifts(questions, {0, 20}, 0, 0, 80), (std::vector<double>{0, 0}));
}

TEST(QuestionFit, ScaleEstimatesTheShrinkThatFits)
{
    // Two rows of 30 high (each with the row gap) in an area 40 high: about two thirds.
    const std::vector<FitQuestion> tall = {question(0, 0, 40, 30), question(50, 0, 90, 30), question(0, 40, 40, 70)};
    EXPECT_NEAR(FitScale(tall, 2, QRectF(0, 0, 100, 40)), 40 / (2 * (30 + kFitRowGap)), 1e-9);
    // A row wider than the area: the width decides.
    EXPECT_NEAR(FitScale({question(0, 0, 200, 10)}, 1, kArea), 0.5, 1e-9);
    // Questions that fit give 1 or more.
    EXPECT_GE(FitScale({question(0, 0, 10, 10)}, 1, kArea), 1.0);
}
