#include <gtest/gtest.h>

#include <QWidget>

#include "app/HiddenValues.h"
#include "app/Layout.h"
#include "app/Utilities.h"
#include "lib/runtime/Random.h"
#include "platform/page/Element.h"
#include "platform/page/PageElements.h"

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
        EXPECT_DOUBLE_EQ(box->left(), first->left() - 2.25);
        EXPECT_DOUBLE_EQ(box->top(), first->top());
        EXPECT_DOUBLE_EQ(box->width(), first->width() + 4.5);
        EXPECT_DOUBLE_EQ(box->height(), first->height() - 0.75);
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
    EXPECT_DOUBLE_EQ(p.aline(1)->y1(), divisor->top() + divisor->height() - 0.75);
    EXPECT_DOUBLE_EQ(p.aline(1)->x1(), divisor->left() - 2.25);
    EXPECT_DOUBLE_EQ(p.aline(1)->x2(), divisor->left() + divisor->width() + 2.25);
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

}  // namespace
