#include <gtest/gtest.h>

#include <QWidget>

#include "app/HiddenValues.h"
#include "app/Layout.h"
#include "app/Utilities.h"
#include "lib/runtime/Random.h"
#include "platform/page/Element.h"
#include "platform/page/PageElements.h"
#include "platform/page/TextMetrics.h"

using namespace tv;

namespace {

// n problems laid out by the shared placements: even questions are additions, odd ones
// divisions (tagged Operation), vertical or across.
struct Problems {
    ElementHost host;
    PictureBox* page = host.add<PictureBox>(QStringLiteral("picWorksheet"), nullptr);
    int n;

    Problems(int count, bool vertical) : n(count)
    {
        auto label = [&](const char* name, int i, const QString& caption) {
            auto* l = host.addAt<Label>(QString::fromLatin1(name), i, page);
            l->setAutoSize(true);
            l->setCaption(caption);
            l->setVisible(false);
            return l;
        };
        for (int i = 1; i <= n; ++i) {
            Label* first = label("lblFirstNum", i, QString::number(100 + i));
            Label* second = label("lblLastNum", i, QString::number(i));
            Label* op = label("lblOperand", i, i % 2 ? QStringLiteral("\u00F7") : QStringLiteral("+"));
            SetTagValue(*op, QStringLiteral("Operation"), i % 2 ? QStringLiteral("Division") : QStringLiteral("Addition"));
            Label* answer = label("lblAnswer", i, QString::number(100 + 2 * i));
            Label* equals = label("lblEqualSign", i, QStringLiteral("="));
            auto* rule = host.addAt<Line>(QStringLiteral("linLine"), i, page);
            auto* aline = host.addAt<Line>(QStringLiteral("ALine"), i, page);
            auto* box = host.addAt<Shape>(QStringLiteral("shpHide"), i, page);
            aline->setVisible(false);
            box->setVisible(false);
            if (vertical)
                LayoutVerticalProblem(20 + 60 * i, 100, first, second, op, answer, rule, aline);
            else
                LayoutHorizontalProblem(18, 40 * i, first, second, op, answer, equals, aline, 1, 270);
        }
    }
    // The arrays the hidden values work on, bound once the problems are made.
    HiddenValueArrays arrays() const
    {
        return {host.array<Label>(QStringLiteral("lblFirstNum")), host.array<Label>(QStringLiteral("lblLastNum")),
                host.array<Label>(QStringLiteral("lblAnswer")),   host.array<Label>(QStringLiteral("lblOperand")),
                host.array<Line>(QStringLiteral("ALine")),        host.array<Shape>(QStringLiteral("shpHide"))};
    }
    Label* first(int i) const { return arrays().first.at(i); }
    Label* second(int i) const { return arrays().second.at(i); }
    Label* answer(int i) const { return arrays().answers.at(i); }
    Line* aline(int i) const { return arrays().answerLines.at(i); }
    Shape* box(int i) const { return arrays().hideBoxes.at(i); }
    QString hidden(int i) const { return GetTagValue(*answer(i), QStringLiteral("Hidden")); }
};

TEST(LayoutHiddenValues, AnswersHiddenWithLinesExceptUnderDivisions)
{
    Problems p(4, true);
    const double lineX1 = p.aline(2)->x1();
    SetupHiddenValues(p.arrays(), 4, 255, 0x112233, HideAnswer, MarkerLine, true);
    for (int i = 1; i <= 4; ++i) {
        EXPECT_EQ(p.hidden(i), QStringLiteral("0"));
        EXPECT_FALSE(p.answer(i)->visible());
        EXPECT_EQ(p.answer(i)->foreColor(), 255);
        EXPECT_TRUE(p.first(i)->visible() && p.second(i)->visible());
        EXPECT_EQ(p.first(i)->foreColor(), 0x112233);
        // The long-division bar serves as the answer's line.
        EXPECT_EQ(p.aline(i)->visible(), i % 2 == 0) << i;
        EXPECT_FALSE(p.box(i)->visible());
    }
    EXPECT_DOUBLE_EQ(p.aline(2)->x1(), lineX1);
}

TEST(LayoutHiddenValues, FirstValuesBoxed)
{
    Problems p(3, false);
    SetupHiddenValues(p.arrays(), 3, 255, 0, HideFirst, MarkerBox, false);
    for (int i = 1; i <= 3; ++i) {
        Label* first = p.first(i);
        EXPECT_FALSE(first->visible());
        EXPECT_EQ(first->foreColor(), 255);
        EXPECT_TRUE(p.answer(i)->visible());
        Shape* box = p.box(i);
        EXPECT_TRUE(box->visible());
        EXPECT_LE(box->left(), first->left() - 2.25);
        EXPECT_LE(box->top(), first->top());
        EXPECT_GE(box->left() + box->width(), first->left() + first->width() + 2.25);
        EXPECT_GE(box->top() + box->height(), first->top() + first->height() - 0.75);
        EXPECT_FALSE(p.aline(i)->visible());
    }
}

TEST(LayoutHiddenValues, RandomModeRecordsEachQuestionsTerm)
{
    rng().seed(5);
    Problems p(30, false);
    SetupHiddenValues(p.arrays(), 30, 255, 0, HideRandom, MarkerBlank, false);
    int seen[3] = {0, 0, 0};
    for (int i = 1; i <= 30; ++i) {
        const int h = p.hidden(i).toInt();
        ASSERT_GE(h, 0);
        ASSERT_LE(h, 2);
        ++seen[h];
        Label* terms[3] = {p.answer(i), p.first(i), p.second(i)};
        for (int t = 0; t < 3; ++t)
            EXPECT_EQ(terms[t]->visible(), t != h) << i;
        // Blank: nothing marks the gap.
        EXPECT_FALSE(p.aline(i)->visible());
        EXPECT_FALSE(p.box(i)->visible());
    }
    EXPECT_GT(seen[0], 0);
    EXPECT_GT(seen[1], 0);
    EXPECT_GT(seen[2], 0);
}

TEST(LayoutHiddenValues, SecondValueLineOnlyUnderADivisor)
{
    Problems p(2, true);
    SetupHiddenValues(p.arrays(), 2, 255, 0, HideSecond, MarkerLine, true);
    EXPECT_TRUE(p.aline(1)->visible());  // division
    EXPECT_FALSE(p.aline(2)->visible()); // addition: the problem rule lies under it
    Label* divisor = p.second(1);
    EXPECT_GE(p.aline(1)->y1(), divisor->top() + divisor->height() - 0.75);
    EXPECT_LE(p.aline(1)->x1(), divisor->left());
    EXPECT_GE(p.aline(1)->x2(), divisor->left() + divisor->width());
}

TEST(LayoutHiddenValues, AcrossTheAnswerMarkersTakeTheWidestAnswer)
{
    Problems p(2, false);
    p.answer(1)->setCaption(QStringLiteral("1000000"));
    const double widest = p.answer(1)->width();
    SetupHiddenValues(p.arrays(), 2, 255, 0, HideAnswer, MarkerBox, false);
    EXPECT_DOUBLE_EQ(p.box(2)->width(), widest + 3);
    EXPECT_DOUBLE_EQ(p.box(2)->left(), p.answer(2)->left() - 1.5);
}

// The marks of a hidden term keep a point of paper from its ink and from the texts beside it,
// in small print too, where a fixed distance from the term's box would run through the
// figures and the tails of their commas: a line under the term stands below the foot of its figures,
// and a box round it clears all of its ink. In a column, the row under a marked first value
// moves down clear of the mark.
TEST(LayoutHiddenValues, MarksKeepAPointFromTheInk)
{
    struct Case {
        bool vertical;
        int mode;
        int marker;
        double size;
    };
    const Case cases[] = {{false, HideFirst, MarkerLine, 8}, {false, HideSecond, MarkerLine, 4.5},
                          {false, HideFirst, MarkerBox, 4.5}, {false, HideSecond, MarkerBox, 8},
                          {false, HideAnswer, MarkerBox, 4.5}, {true, HideFirst, MarkerLine, 4.5},
                          {true, HideFirst, MarkerBox, 4.5},  {true, HideSecond, MarkerBox, 8},
                          {true, HideAnswer, MarkerBox, 4.5}, {true, HideFirst, MarkerBox, 6},
                          {true, HideFirst, MarkerLine, 6},   {false, HideFirst, MarkerBox, 6}};
    // The ink as the canvas paints it and as the printer sets it: at 6 the printer's size is
    // not twice the canvas's, and its figures stand a little higher.
    const auto inkOf = [](const Label& l) {
        return textInk(l.caption(), l.font()).united(PrintedTextInk(l.caption(), l.font())).translated(l.left(), l.top());
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.vertical ? "stacked" : "across") << " mode " << c.mode << " marker "
                                        << c.marker << " size " << c.size);
        Problems p(2, c.vertical);
        // Question 2 is an addition: large numbers with commas, in small print.
        for (Label* l : {p.first(2), p.second(2), p.answer(2)})
            l->setFontSize(c.size);
        p.first(2)->setCaption(QStringLiteral("12,345"));
        p.second(2)->setCaption(QStringLiteral("6,789"));
        p.answer(2)->setCaption(QStringLiteral("19,134"));
        Label* op = p.arrays().operators.at(2);
        op->setFontSize(c.size);
        if (c.vertical)
            LayoutVerticalProblem(140, 100, p.first(2), p.second(2), op, p.answer(2),
                                  p.host.array<Line>(QStringLiteral("linLine")).at(2), p.aline(2));
        else
            LayoutHorizontalProblem(18, 80, p.first(2), p.second(2), op, p.answer(2),
                                    p.host.array<Label>(QStringLiteral("lblEqualSign")).at(2), p.aline(2), 1, 270);
        HiddenValueArrays arrays = p.arrays();
        arrays.equals = p.host.array<Label>(QStringLiteral("lblEqualSign"));
        arrays.rules = p.host.array<Line>(QStringLiteral("linLine"));
        SetupHiddenValues(arrays, 2, 255, 0, c.mode, c.marker, c.vertical, true);
        Label* hidden = c.mode == HideFirst ? p.first(2) : c.mode == HideSecond ? p.second(2) : p.answer(2);
        const QRectF ink = inkOf(*hidden);
        if (c.marker == MarkerLine) {
            const Line* line = p.aline(2);
            ASSERT_TRUE(line->visible());
            const double room = TextRoomFromRule(*line);
            const double foot = textInk(QStringLiteral("0123456789"), hidden->font()).bottom() + hidden->top();
            EXPECT_GE(line->y1(), foot + room - 1e-9);
            // The signs beside the term keep clear of the line's ends.
            for (const Label* other : {op, arrays.equals.at(2)}) {
                if (!other || !other->visible())
                    continue;
                const QRectF o = inkOf(*other);
                const bool level = o.bottom() > line->y1() - room && o.top() < line->y1() + room;
                if (level) {
                    EXPECT_TRUE(line->x2() <= o.left() - room + 1e-9 || line->x1() >= o.right() + room - 1e-9)
                        << other->caption().toStdString();
                }
            }
            if (c.vertical) {
                EXPECT_GE(inkOf(*p.second(2)).top(), line->y1() + room - 1e-9);
            }
        } else {
            const Shape* box = p.box(2);
            ASSERT_TRUE(box->visible());
            const double room = TextRoomFromRule(*box);
            EXPECT_LE(box->left(), ink.left() - room + 1e-9);
            EXPECT_GE(box->left() + box->width(), ink.right() + room - 1e-9);
            EXPECT_LE(box->top(), ink.top() - room + 1e-9);
            EXPECT_GE(box->top() + box->height(), ink.bottom() + room - 1e-9);
            if (c.vertical && c.mode == HideFirst) {
                EXPECT_GE(inkOf(*p.second(2)).top(), box->top() + box->height() + room - 1e-9);
            }
            if (c.vertical && c.mode == HideSecond) {
                EXPECT_LE(inkOf(*p.first(2)).bottom(), box->top() - room + 1e-9);
            }
        }
    }
}

// A problem written across on two lines ("= answer" under the terms): the line under a
// hidden first or second value, or the box round it, keeps a point of paper from the ink
// of the line below, and nothing on the upper line moves.
TEST(LayoutHiddenValues, TheLowerLineOfAProblemOnTwoLinesClearsTheMark)
{
    struct Case {
        int mode;
        int marker;
        double size;
    };
    const Case cases[] = {{HideFirst, MarkerLine, 3.75}, {HideSecond, MarkerLine, 3.75}, {HideFirst, MarkerLine, 6},
                          {HideSecond, MarkerLine, 8},     {HideFirst, MarkerBox, 6}};
    const auto inkOf = [](const Label& l) {
        return textInk(l.caption(), l.font()).united(PrintedTextInk(l.caption(), l.font())).translated(l.left(), l.top());
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << " marker " << c.marker << " size " << c.size);
        Problems p(1, false);
        HiddenValueArrays arrays = p.arrays();
        arrays.equals = p.host.array<Label>(QStringLiteral("lblEqualSign"));
        Label* op = arrays.operators.at(1);
        Label* equals = arrays.equals.at(1);
        SetTagValue(*op, QStringLiteral("Operation"), QStringLiteral("Addition"));
        op->setCaption(QStringLiteral("+"));
        p.first(1)->setCaption(QStringLiteral("12,345"));
        p.second(1)->setCaption(QStringLiteral("$6,789.25"));
        p.answer(1)->setCaption(QStringLiteral("$19,134.25"));
        for (Label* l : {p.first(1), op, p.second(1), equals, p.answer(1)})
            l->setFontSize(c.size);
        LayoutHorizontalProblem(18, 80, p.first(1), p.second(1), op, p.answer(1), equals, p.aline(1), 1, 270);
        // The equals sign and the answer start a line of their own, as close under the terms
        // as their boxes allow.
        const double below = p.first(1)->top() + p.first(1)->height();
        equals->move(18, below);
        p.answer(1)->move(equals->left() + equals->width() + 3, below);
        const double y = RuleBelowText(p.answer(1)->top() + p.answer(1)->height(), *p.answer(1), *p.aline(1));
        p.aline(1)->setPoints(p.answer(1)->left(), y, p.answer(1)->left() + p.answer(1)->width(), y);
        const double firstTop = p.first(1)->top();
        SetupHiddenValues(arrays, 1, 255, 0, c.mode, c.marker, false, true);
        EXPECT_DOUBLE_EQ(p.first(1)->top(), firstTop);
        EXPECT_DOUBLE_EQ(op->top(), firstTop);
        double foot = 0, room = 0;
        if (c.marker == MarkerLine) {
            ASSERT_TRUE(p.aline(1)->visible());
            foot = p.aline(1)->y1();
            room = TextRoomFromRule(*p.aline(1));
        } else {
            ASSERT_TRUE(p.box(1)->visible());
            foot = p.box(1)->top() + p.box(1)->height();
            room = TextRoomFromRule(*p.box(1));
        }
        for (const Label* l : {equals, p.answer(1)})
            EXPECT_GE(inkOf(*l).top(), foot + room - 1e-9) << l->caption().toStdString();
    }
}

}  // namespace
