// Regrouping and Borrowing: the digit rules over many seeded draws for every combination
// of boxes, worked examples, the window's answers, ranges, distribution and messages.
#include <gtest/gtest.h>

#include "app/HiddenValues.h"
#include "platform/page/TextMetrics.h"
#include "platform/page/Fonts.h"
#include "support/every_type.h"
#include "support/sweep.h"
#include "test_basicops_fixture.h"
#include "window_fixture.h"

namespace test_regroup {

using namespace tv;
using namespace tv::test;

namespace {
using RegroupWindow = ArithWindow<frmAddSubRegroup>;
constexpr const char* kClass = "frmAddSubRegroup";

int digit(long long v, int place)
{
    for (int p = 1; p < place; ++p)
        v /= 10;
    return static_cast<int>(v % 10);
}
int places(long long v)
{
    int n = 1;
    while (v >= 10) {
        v /= 10;
        ++n;
    }
    return n;
}
}  // namespace

// Carries out of exactly the checked places: a checked place carries unless its top digit
// is 0, an unchecked place's two digits stay below ten; no digit above the top number.
TEST(RegroupDigits, AdditionCarriesWhereAskedOverManyDraws)
{
    rng().seed(2024);
    const std::array<int, 5> maxDigits{9, 9, 9, 9, 9};
    for (int mask = 0; mask < 16; ++mask) {
        std::array<bool, 4> regroup{};
        for (int p = 0; p < 4; ++p)
            regroup[static_cast<std::size_t>(p)] = (mask >> p) & 1;
        for (int draw = 0; draw < Sweep(1500); ++draw) {
            const int top = static_cast<int>(rng().between(0, 9999));
            const int b = frmAddSubRegroup::AdditionPartner(top, regroup, maxDigits);
            ASSERT_GE(b, 0);
            ASSERT_LE(b, 9999);
            for (int p = 1; p <= 4; ++p) {
                const int t = digit(top, p);
                const int d = digit(b, p);
                if (p > places(top)) {
                    EXPECT_EQ(d, 0) << top << " + " << b;
                } else if (regroup[static_cast<std::size_t>(p - 1)]) {
                    EXPECT_TRUE(t == 0 ? d >= 1 : t + d >= 10) << mask << ": " << top << " + " << b << " place " << p;
                } else {
                    EXPECT_LE(t + d, 9) << mask << ": " << top << " + " << b << " place " << p;
                }
            }
        }
    }
}

TEST(RegroupDigits, HighBoundLimitsTheLeadingDigit)
{
    // High bound 500 without the "100s" box: the hundreds digit lies from 1 to 5 - t(3),
    // and is 1 for the top number 500.
    rng().seed(5);
    const std::array<int, 5> maxDigits{9, 9, 9, 5, 9};
    for (int draw = 0; draw < Sweep(2000); ++draw) {
        const int top = static_cast<int>(rng().between(100, 500));
        const int h = digit(frmAddSubRegroup::AdditionPartner(top, {}, maxDigits), 3);
        EXPECT_GE(h, 1);
        EXPECT_LE(h, std::max(1, 5 - digit(top, 3)));
    }
    EXPECT_EQ(digit(frmAddSubRegroup::AdditionPartner(500, {}, maxDigits), 3), 1);
}

// Borrows at exactly the checked places, zeros where asked (never the leading digit), and
// a result never below zero; checked against the digits drawn.
TEST(RegroupDigits, SubtractionBorrowsAndZerosOverManyDraws)
{
    rng().seed(77);
    for (int mask = 0; mask < 64; ++mask) {
        std::array<bool, 3> borrow{};
        std::array<bool, 4> zeros{};
        for (int p = 0; p < 3; ++p) {
            borrow[static_cast<std::size_t>(p)] = (mask >> p) & 1;
            zeros[static_cast<std::size_t>(p + 1)] = (mask >> (p + 3)) & 1;
        }
        for (int draw = 0; draw < Sweep(400); ++draw) {
            const int drawn = static_cast<int>(rng().between(0, 9999));
            const auto [m, s] = frmAddSubRegroup::SubtractionPair(drawn, borrow, zeros);
            const int n = places(drawn);
            ASSERT_GE(m - s, 0) << drawn << ": " << m << " - " << s;
            ASSERT_LE(m, drawn);
            EXPECT_EQ(places(m), n);
            EXPECT_LE(places(s), n);
            for (int p = 1; p < n; ++p) {
                const int t = digit(m, p);
                const int b = digit(s, p);
                if (p <= 3 && zeros[static_cast<std::size_t>(p)]) {
                    EXPECT_EQ(t, 0) << drawn << " place " << p;
                }
                if (borrow[static_cast<std::size_t>(p - 1)])
                    EXPECT_GT(b, t) << mask << ": " << m << " - " << s << " place " << p;
                else
                    EXPECT_LE(b, t) << mask << ": " << m << " - " << s << " place " << p;
            }
        }
    }
}

TEST(RegroupDigits, WorkedSubtractions)
{
    rng().seed(3);
    for (int draw = 0; draw < Sweep(200); ++draw) {
        // "10s" borrow with a ones digit of 9: the minuend shows 8 in the ones.
        EXPECT_EQ(digit(frmAddSubRegroup::SubtractionPair(349, {true, false, false}, {}).first, 1), 8);
        // 10 to 19 without borrows: the subtrahend's tens digit is 1; with the "10s"
        // borrow the subtrahend has one digit.
        const int m = static_cast<int>(rng().between(10, 19));
        EXPECT_EQ(digit(frmAddSubRegroup::SubtractionPair(m, {}, {}).second, 2), 1);
        EXPECT_LT(frmAddSubRegroup::SubtractionPair(m, {true, false, false}, {}).second, 10);
        // Zeros in the ones with the "10s" borrow: two-digit minuends end in 0 and borrow.
        const auto [z, s] = frmAddSubRegroup::SubtractionPair(m + 40, {true, false, false}, {false, true, false, false});
        EXPECT_EQ(z % 10, 0);
        EXPECT_GT(s % 10, 0);
    }
}

TEST(RegroupWindow, AnswersRangesAndGroupingOverManyDraws)
{
    RegroupWindow w(kClass);
    w.setCounts({50, 50});
    w.setText("txtRangeA", 0, "10");
    w.setText("txtRangeA", 1, "2500");
    w.setText("txtRangeS", 0, "10");
    w.setText("txtRangeS", 1, "9999");
    w.setCheck("chkRegroupA", 1, true);
    w.setCheck("chkRegroupS", 0, true);
    for (int grouped = 0; grouped < 2; ++grouped) {
        w.select("optQuestionMix", grouped);
        for (int draw = 0; draw < Sweep(25); ++draw) {
            w.draw();
            ASSERT_EQ(w.n(), 100);
            int additions = 0;
            for (int i = 1; i <= 100; ++i) {
                const bool add = w.operation(i) == "Addition";
                additions += add;
                if (grouped) {
                    EXPECT_EQ(add, i <= 50);
                }
                const long long a = captionValue(w.caption("lblFirstNum", i));
                const long long b = captionValue(w.caption("lblLastNum", i));
                EXPECT_EQ(captionValue(w.caption("lblAnswer", i)), add ? a + b : a - b);
                EXPECT_EQ(w.caption("lblOperand", i), add ? QString("+") : App().MinusSign);
                if (add) {
                    EXPECT_TRUE(a >= 10 && a <= 2500) << a;
                } else {
                    EXPECT_LE(a, 9999);
                    EXPECT_GE(a - b, 0);
                }
            }
            EXPECT_EQ(additions, 50);
        }
    }
}

TEST(RegroupWindow, DefaultsAndLimits)
{
    RegroupWindow w(kClass);
    EXPECT_EQ(w.n(), 20);
    EXPECT_EQ(w.get<TabControl>("SSTab1")->tabCaption(1), " " + App().MinusSign + "  ");
    for (int i = 1; i <= 20; ++i) {
        EXPECT_EQ(w.operation(i), "Addition");
        EXPECT_FALSE(w.shown("lblAnswer", i));
        EXPECT_TRUE(w.shown("ALine", i));
        const long long a = captionValue(w.caption("lblFirstNum", i));
        EXPECT_TRUE(a >= 10 && a <= 100);
    }

    w.setCounts({60, 50});
    w->Generate();
    ASSERT_EQ(w.messages.size(), 1);
    EXPECT_EQ(w.messages[0], "Total number of questions cannot exceed 100. Please adjust the question configuration and try again.");
    EXPECT_EQ(w.n(), 20);

    // A range read from a file that is no number takes the designed range; a low bound above
    // the high bound is swapped rather than giving negative digits.
    w.setCounts({30, 30});
    w.setText("txtRangeA", 0, "abc");
    w.setText("txtRangeA", 1, "");
    w.setText("txtRangeS", 0, "900");
    w.setText("txtRangeS", 1, "50");
    w->Generate();
    // "abc" became "10", the blank high bound "1", and the two were swapped.
    EXPECT_EQ(w.get<TextBox>("txtRangeA", 0)->text(), "1");
    EXPECT_EQ(w.get<TextBox>("txtRangeA", 1)->text(), "10");
    EXPECT_EQ(w.get<TextBox>("txtRangeS", 0)->text(), "50");
    EXPECT_EQ(w.get<TextBox>("txtRangeS", 1)->text(), "900");
    EXPECT_EQ(w.n(), 60);
    for (int i = 1; i <= 60; ++i) {
        const long long a = captionValue(w.caption("lblFirstNum", i));
        const long long b = captionValue(w.caption("lblLastNum", i));
        EXPECT_GE(b, 0);
        EXPECT_EQ(captionValue(w.caption("lblAnswer", i)), w.operation(i) == "Addition" ? a + b : a - b);
    }
    EXPECT_TRUE(w->failedSteps().isEmpty()) << w->failedSteps().join(",").toStdString();
}

TEST(RegroupWindow, EditedOperandThatCannotBeReadGivesNoAnswer)
{
    RegroupWindow w(kClass);
    w.label("lblFirstNum", 2)->setCaption("??");
    w->ComputeAnswers();
    EXPECT_EQ(w.caption("lblAnswer", 2), "");
    EXPECT_FALSE(w.caption("lblAnswer", 3).isEmpty());
}

namespace {

// The box over a hidden term: whether it comes within a point of a label beside it on the
// same line (the sign, the equals sign), and whether it is at least as wide as three figures
// in the value's own size with room on both sides.
struct BoxFault {
    bool crossesNeighbour = false;
    bool tooNarrow = false;
};

BoxFault boxFault(const RegroupWindow& w, int i, const Label& hidden)
{
    BoxFault f;
    const Shape* box = w.get<Shape>("shpHide", i);
    const double l = box->left(), r = box->left() + box->width();
    const double t = box->top(), b = box->top() + box->height();
    for (const char* name : {"lblOperand", "lblEqualSign", "lblFirstNum", "lblLastNum", "lblAnswer"}) {
        const Label* other = w.label(name, i);
        if (other == &hidden || !other->visible())
            continue;
        // The box keeps clear of the ink of the texts beside it (a box reaches a little above
        // and below its term's box, as far as the ink asks).
        const QRectF ink = textInk(other->caption(), other->font()).translated(other->left(), other->top());
        if (ink.intersects(QRectF(QPointF(l - 1, t), QPointF(r + 1, b))))
            f.crossesNeighbour = true;
    }
    f.tooNarrow = box->width() < textWidth(QStringLiteral("888"), hidden.font()) + 1.5;
    return f;
}

}  // namespace

// Boxes over the hidden terms, at the most questions and at a default page, stacked and
// across: each box keeps clear of the sign and the equals sign beside it and has room for a
// three-figure answer, whatever the width of the term it hides.
TEST(RegroupPage, HiddenTermBoxesClearTheSignAndHoldThreeFigures)
{
    const QByteArray dir = qgetenv("TV_RENDER_DIR");
    for (int counts : {10, 50}) {
        for (int orientation = 0; orientation < 2; ++orientation) {
            SCOPED_TRACE(QStringLiteral("%1 of each, %2").arg(counts).arg(orientation ? "across" : "stacked").toStdString());
            RegroupWindow w(kClass, 91 + orientation);
            w.setCounts({counts, counts});
            w.setText("txtRangeA", 0, "1");
            w.setText("txtRangeA", 1, "999");
            w.setText("txtRangeS", 0, "1");
            w.setText("txtRangeS", 1, "999");
            w.select("optOrientation", orientation);
            w.select("optLineBox", MarkerBox);
            App().IsLoading = true;
            w.get<ComboBox>("cboHideValues", 0)->setListIndex(HideRandom);
            App().IsLoading = false;
            w->Generate();
            int boxes = 0;
            for (int i = 1; i <= w.n(); ++i) {
                const int which = GetTagValue(w.label("lblAnswer", i), "Hidden").toInt();
                const Label* hidden = w.label(which == 0 ? "lblAnswer" : which == 1 ? "lblFirstNum" : "lblLastNum", i);
                ASSERT_TRUE(w.get<Shape>("shpHide", i)->visible()) << i;
                ++boxes;
                const BoxFault f = boxFault(w, i, *hidden);
                EXPECT_FALSE(f.crossesNeighbour) << "question " << i << " hides term " << which;
                EXPECT_FALSE(f.tooNarrow) << "question " << i << " hides term " << which;
            }
            EXPECT_EQ(boxes, w.n());
            savePagePicture(*w.form, dir, QStringLiteral("regroup_boxes_%1_%2").arg(counts).arg(orientation));
        }
    }
}

// A crowded page prints as large as its questions fill the area: a hundred questions take
// fewer than the 10 a row the type starts from where that prints them larger, and no number
// per row a teacher could ask for prints them larger still: never 10 a row at the smallest
// size, with wide empty bands between the rows.
TEST(RegroupPage, AHundredQuestionsPrintAtTheLargestSizeThatFillsThePage)
{
    for (const PaperSheet& paper : Papers()) {
        SCOPED_TRACE(paper.name);
        TypeWindow w(QString::fromLatin1(kClass), paper.code);
        ASSERT_TRUE(w.form());
        WorksheetForm& form = *w.form();
        w.generateAtMaximum(false);
        ASSERT_EQ(form.WS().Page().intQuestions, 100);
        const Label* figures = form.host().get<Label>(QStringLiteral("lblFirstNum"), 1);
        const double chosen = figures->fontSize();
        EXPECT_GT(chosen, FittingFontSizes(form.WS().Font().sngSize).back());
        double asked = 0;
        for (int perRow = 1; perRow <= 10; ++perRow) {
            {
                const LoadingGuard loading;
                TypeWindow::askPerRow(form, perRow);
            }
            form.FinalLayout();
            if (form.WS().Page().intQuestionsPerRow == perRow)
                asked = std::max(asked, figures->fontSize());
        }
        EXPECT_GE(chosen, asked);
        EXPECT_TRUE(w.messages.isEmpty()) << w.messages.join(QLatin1Char('\n')).toStdString();
    }
}

}  // namespace test_regroup
