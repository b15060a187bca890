// Basic Facts and Operations: generator invariants over many seeded draws, answers,
// limits and messages, hidden values, layouts and in-place editing.
#include <gtest/gtest.h>

#include <map>

#include "app/PageSetup.h"
#include "platform/page/Drawing.h"
#include "support/sweep.h"
#include "test_basicops_fixture.h"

namespace test_basicops {

using namespace tv;
using namespace tv::test;

namespace {
using BasicOpsWindow = ArithWindow<frmBasicOps>;
constexpr const char* kClass = "frmBasicOps";

}  // namespace

// ArithmeticAnswerText takes the operands as caption text, so the table needs no window. Thousands
// separators must be understood on the way in and written on the way out: 1,234 + 1 gives 1,235
// and 250 x 400 gives 100,000.
TEST(BasicOpsAnswerText, ComputesFromCaptions)
{
    struct Case {
        const char* op;
        const char* a;
        const char* b;
        const char* expected;
        bool ok;
    };
    const Case cases[] = {
        {"Addition", "1,234", "1", "1,235", true},
        {"Subtraction", "5", "9", "-4", true},
        {"Multiplication", "250", "400", "100,000", true},
        {"Division", "42", "6", "7", true},
        // An edited division that no longer comes out even is not shown as exact.
        {"Division", "7", "2", "3.50", true},
        {"Division", "10", "3", "3.33", true},
        {"Division", "0", "5", "0", true},
        // A divisor edited to 0 leaves the question without an answer.
        {"Division", "5", "0", "", false},
        {"Division", "0", "0", "", false},
        // A caption that is no number gives no answer (never an earlier question's).
        {"Addition", "abc", "2", "", false},
        {"Multiplication", "3", "", "", false},
        {"Power", "3", "2", "", false},
    };
    for (const Case& c : cases) {
        // The flag starts as the opposite of the expected value, so a call that leaves it
        // untouched fails the second check.
        bool ok = !c.ok;
        EXPECT_EQ(ArithmeticAnswerText(c.op, c.a, c.b, &ok), QString::fromLatin1(c.expected)) << c.op << " " << c.a << " " << c.b;
        EXPECT_EQ(ok, c.ok) << c.op << " " << c.a << " " << c.b;
    }
}

TEST(BasicOpsQuestionsPerRow, TableAndManualSetting)
{
    // Pairs of question count and questions per row. Most counts sit on either side of a step,
    // such as 19 giving 3 and 20 giving 4, so a step moved by one question shows up. No questions
    // gives 0 per row.
    const std::pair<int, int> vertical[] = {{0, 0}, {1, 3}, {19, 3}, {20, 4}, {29, 4}, {30, 5}, {40, 5},
                                            {41, 6}, {49, 6}, {50, 7}, {69, 8}, {79, 9}, {80, 10}, {100, 10}};
    for (auto [n, q] : vertical)
        EXPECT_EQ(ArithmeticQuestionsPerRow(n, true), q) << n;
    // Questions written across take more width, so the rows hold fewer: the step from 3 to 4 comes
    // between 69 and 70 questions.
    const std::pair<int, int> across[] = {{1, 2}, {19, 2}, {20, 3}, {69, 3}, {70, 4}, {100, 4}};
    for (auto [n, q] : across)
        EXPECT_EQ(ArithmeticQuestionsPerRow(n, false), q) << n;

    BasicOpsWindow w(kClass);
    EXPECT_EQ(w->WS().Page().intQuestionsPerRow, 4);  // 20 vertical questions
    w.setCheck("chkQuestionsPerRow", 0, true);
    // With the manual setting ticked, a zero, empty or blank box counts as no setting, and the
    // table's 4 for twenty questions applies again.
    for (const char* fallsBack : {"0", "", " "}) {
        w.setText("txtQuestionsPerRow", 0, fallsBack);
        w->FinalLayout();
        EXPECT_EQ(w->WS().Page().intQuestionsPerRow, 4) << fallsBack;
    }
    // 2 differs from the table's 4, so this value can come only from the box.
    w.setText("txtQuestionsPerRow", 0, "2");
    w->FinalLayout();
    EXPECT_EQ(w->WS().Page().intQuestionsPerRow, 2);
}

TEST(BasicOpsWindow, DefaultsGiveTwentyVerticalAdditionsWithLines)
{
    BasicOpsWindow w(kClass);
    ASSERT_EQ(w.n(), 20);
    for (int i = 1; i <= 20; ++i) {
        EXPECT_EQ(w.operation(i), "Addition");
        // A Hidden tag of 0 names the answer as the hidden term; 1 and 2 stand for the first and
        // the last number.
        EXPECT_EQ(GetTagValue(w.label("lblAnswer", i), "Hidden"), "0");
        EXPECT_FALSE(w.shown("lblAnswer", i));
        EXPECT_TRUE(w.shown("ALine", i));
        EXPECT_TRUE(w.shown("linLine", i));
        EXPECT_FALSE(w.shown("lblEqualSign", i));
        for (const char* name : {"lblFirstNum", "lblLastNum"}) {
            const long long v = captionValue(w.caption(name, i));
            EXPECT_TRUE(v >= 1 && v <= 9) << name << " " << v;
        }
    }
    // Question 21 lies just past the count of 20, so its label must stay off the page.
    EXPECT_FALSE(w.shown("lblFirstNum", 21));
    EXPECT_TRUE(w->failedSteps().isEmpty()) << w->failedSteps().join(",").toStdString();
}

// Every question of every option set, over many draws: the operands lie in their ranges
// (or obey the limits that move them), divisions come out even and every answer matches
// the one computed here.
TEST(BasicOpsGenerator, AnswersAndRangesHoldOverManyDraws)
{
    // The counts and the outer list of ranges are indexed by operation: 0 addition, 1 subtraction,
    // 2 multiplication, 3 division. For division the first pair bounds the divisor and the second
    // the quotient, not the dividend.
    struct OptionSet {
        const char* name;
        std::vector<int> counts;
        std::vector<QStringList> ranges;  // per operation: low1, high1, low2, high2
        bool limitSums, limitDifferences, subtractionFacts;
        int limit;
    };
    const std::vector<QStringList> basic = {{"1", "9", "1", "9"}, {"1", "18", "1", "9"}, {"1", "9", "1", "9"}, {"1", "9", "1", "9"}};
    // The division ranges start at 0 on purpose to reach the zero divisor case. The 2 shown in its
    // place still lies within 0 to 12, so the range check on the divisor holds for it too.
    const std::vector<QStringList> wide = {{"10", "999", "0", "99"}, {"5", "500", "1", "250"}, {"2", "99", "11", "20"}, {"0", "12", "0", "40"}};
    // The counts of each set add up to 100, the most a page takes, which is what the check on the
    // question count below relies on.
    const OptionSet sets[] = {
        {"basic mixed", {25, 25, 25, 25}, basic, false, false, false, 10},
        {"wide mixed", {25, 25, 25, 25}, wide, false, false, false, 10},
        {"limits", {50, 50, 0, 0}, wide, true, true, false, 30},
        {"subtraction facts", {0, 100, 0, 0}, basic, false, false, true, 10},
    };
    for (const OptionSet& set : sets) {
        BasicOpsWindow w(kClass, 777);
        w.setCounts(set.counts);
        for (int k = 0; k < 4; ++k) {
            for (int e = 0; e < 2; ++e) {
                // rangeNames holds two boxes per operation, each with a low element 0 and a high
                // element 1. For subtraction in the basic set, k = 1 and e = 1 put 18 into the
                // high end of name 2 and 9 into the high end of name 3.
                w.setText(frmBasicOps::rangeNames()[2 * k], e, set.ranges[k][e]);
                w.setText(frmBasicOps::rangeNames()[2 * k + 1], e, set.ranges[k][2 + e]);
            }
        }
        w.setCheck("chkLimitSums", 0, set.limitSums);
        w.setCheck("chkLimitDifferences", 0, set.limitDifferences);
        // Element 1 is the subtraction preset. The set that ticks it uses the ranges 1 to 18 and 1
        // to 9, the same values the preset writes, so the range checks below hold either way.
        w.setCheck("chkBasicFacts", 1, set.subtractionFacts);
        // Both limits are filled in for every set, but they are checked only where the matching
        // box is ticked.
        w.setText("txtSumLimit", 0, QString::number(set.limit));
        w.setText("txtDiffLimit", 0, QString::number(set.limit));
        std::map<QString, int> seen;
        const int draws = Sweep(40);
        for (int draw = 0; draw < draws; ++draw) {
            w.draw();
            ASSERT_EQ(w.n(), 100);
            for (int i = 1; i <= w.n(); ++i) {
                const QString op = w.operation(i);
                // The tally runs over all draws of a set and is compared with the requested counts
                // at the end.
                ++seen[op];
                const long long a = captionValue(w.caption("lblFirstNum", i));
                const long long b = captionValue(w.caption("lblLastNum", i));
                // The expected answer is worked out from the operands shown on the page, so a
                // wrong operand caption is caught as well as a wrong answer.
                ASSERT_EQ(captionValue(w.caption("lblAnswer", i)), expectedAnswer(op, a, b)) << set.name << " " << op.toStdString();
                // Any name other than the first three is treated as division here. A misspelt
                // operation would still be noticed, because the tally of the real name would then
                // fall short.
                const int k = op == "Addition" ? 0 : op == "Subtraction" ? 1 : op == "Multiplication" ? 2 : 3;
                const QStringList& r = set.ranges[static_cast<std::size_t>(k)];
                auto in = [](long long v, const QString& lo, const QString& hi) { return v >= lo.toLongLong() && v <= hi.toLongLong(); };
                // A sum limit moves operands out of their boxes' ranges, so those ranges are not
                // checked here. With first numbers from 10 to 999 and a limit of 30, a first
                // number of 25 leaves at most 5 for the second.
                if (k == 0 && set.limitSums) {
                    EXPECT_LE(a + b, set.limit);
                    EXPECT_GE(b, 0);
                } else if (k == 0 || k == 2) {
                    EXPECT_TRUE(in(a, r[0], r[1]) && in(b, r[2], r[3])) << set.name << " " << a << " " << b;
                } else if (k == 1) {
                    // The subtrahend is not held to its own range, because it gives way to the
                    // limits: a minuend of 500 with a difference of at most 30 needs a subtrahend
                    // of 470 or more, far above the range's 250.
                    EXPECT_TRUE(in(a, r[0], r[1])) << set.name << " minuend " << a;
                    EXPECT_GE(a - b, 0) << set.name << " " << a << " - " << b;
                    if (set.limitDifferences) {
                        EXPECT_LE(a - b, set.limit);
                    }
                    if (set.subtractionFacts) {
                        // Subtraction facts have one-digit differences, so 18 - 5 = 13 must not
                        // appear although both numbers lie in their ranges.
                        EXPECT_LE(a - b, 9);
                    }
                } else {
                    // Divisor from the first range, quotient from the second, dividend their product.
                    EXPECT_TRUE(in(b, r[0], r[1])) << "divisor " << b;
                    // A drawn divisor of 0 is shown as 2: nothing is divided by 0.
                    ASSERT_NE(b, 0);
                    const long long q = captionValue(w.caption("lblAnswer", i));
                    // The dividend has no range of its own: a divisor of 12 and a quotient of 40
                    // make it 480.
                    EXPECT_EQ(a, b * q);
                    EXPECT_TRUE(in(q, r[2], r[3])) << "quotient " << q;
                }
            }
        }
        for (int k = 0; k < 4; ++k) {
            static const char* ops[] = {"Addition", "Subtraction", "Multiplication", "Division"};
            // The expected totals scale with the number of draws: 40 draws of 25 additions make
            // 1000. An operation with a count of 0 has no entry in the map, and the lookup then
            // creates one holding 0, which matches.
            EXPECT_EQ(seen[ops[k]], draws * set.counts[static_cast<std::size_t>(k)]) << set.name << " " << ops[k];
        }
    }
}

TEST(BasicOpsGenerator, GroupedAndRandomDistribution)
{
    // Questions are numbered from 1, so entry 0 is a filler and eight questions give nine entries.
    // Kinds also start at 1: two questions of each of the four operations read 1, 1, 2, 2, 3, 3,
    // 4, 4 when grouped.
    EXPECT_EQ(ArithmeticForm::AssignKinds({2, 2, 2, 2}, true), (std::vector<int>{0, 1, 1, 2, 2, 3, 3, 4, 4}));
    // A fixed seed makes the twenty shuffles the same on each run.
    rng().seed(99);
    bool someOutOfOrder = false;
    for (int draw = 0; draw < 20; ++draw) {
        std::vector<int> kinds = ArithmeticForm::AssignKinds({2, 2, 2, 2}, false);
        ASSERT_EQ(kinds.size(), 9u);
        // A single shuffle may come out sorted by chance, so it is enough that one of the twenty
        // does not. The filler at entry 0 is left out of the comparison.
        someOutOfOrder = someOutOfOrder || !std::is_sorted(kinds.begin() + 1, kinds.end());
        // Sorting the shuffled kinds must give back the grouped list: random order may move
        // questions about but not change how many each operation gets.
        std::sort(kinds.begin() + 1, kinds.end());
        EXPECT_EQ(kinds, (std::vector<int>{0, 1, 1, 2, 2, 3, 3, 4, 4}));
    }
    EXPECT_TRUE(someOutOfOrder);
}

TEST(BasicOpsWindow, TotalAboveLimitShowsMessageAndKeepsThePage)
{
    BasicOpsWindow w(kClass);
    const QString before = w.caption("lblFirstNum", 1);
    // These add up to 101, one more than the limit.
    w.setCounts({30, 30, 30, 11});
    w->Generate();
    ASSERT_EQ(w.messages.size(), 1);
    EXPECT_EQ(w.messages[0], "Total number of questions cannot exceed 100. Please adjust the question configuration and try again.");
    // The count stays with the page, so Answers shows no stale labels.
    EXPECT_EQ(w.n(), 20);
    EXPECT_EQ(w.caption("lblFirstNum", 1), before);
    w->Answers();
    EXPECT_FALSE(w.shown("lblAnswer", 21));

    // Unlike a total above the limit, a total of 0 is accepted: the page is replaced by an empty
    // one and the old first question disappears.
    w.setCounts({0, 0, 0, 0});
    w->Generate();
    EXPECT_EQ(w.n(), 0);
    EXPECT_FALSE(w.shown("lblFirstNum", 1));
}

TEST(BasicOpsWindow, CountAndRangeBoxesKeepReadableValues)
{
    BasicOpsWindow w(kClass);
    auto* count = w.get<TextBox>("txtNumQuestions", 2);
    // The count box corrects itself as soon as its text changes, without waiting for Generate: 150
    // becomes 100 and an empty text becomes 0.
    count->setText("150");
    EXPECT_EQ(count->text(), "100");
    count->setText("");
    EXPECT_EQ(count->text(), "0");
    // Digits only in count and range boxes, pasted text included.
    auto* low = w.get<TextBox>("txtA1Range", 0);
    low->setText("");
    // Typed characters pass the key filter one by one, so the minus and the x drop out and the
    // digits around them join up as 42.
    low->typeText("-4x2");
    EXPECT_EQ(low->text(), "42");

    // Texts that are no number (a damaged file) fall back to the designed range; blank is 1;
    // oversized bounds are cut to the 16-bit range.
    w.setText("txtA1Range", 0, "");
    w.setText("txtA1Range", 1, "12abc");
    w.setText("txtM2Range", 1, "99999");
    w.setText("txtSumLimit", 0, "");
    w.setCheck("chkLimitSums", 0, true);
    // Generate writes the corrected values back into the boxes, which is why they can be read from
    // there afterwards. The blank sum limit returns to 10, not to the 1 that a blank range bound
    // gets.
    w->Generate();
    EXPECT_EQ(w.get<TextBox>("txtA1Range", 0)->text(), "1");
    EXPECT_EQ(w.get<TextBox>("txtA1Range", 1)->text(), "9");
    EXPECT_EQ(w.get<TextBox>("txtM2Range", 1)->text(), "32767");
    EXPECT_EQ(w.get<TextBox>("txtSumLimit", 0)->text(), "10");
    EXPECT_TRUE(w->failedSteps().isEmpty()) << w->failedSteps().join(",").toStdString();
    EXPECT_EQ(w.n(), 20);
}

TEST(BasicOpsWindow, BasicFactsPresets)
{
    BasicOpsWindow w(kClass);
    // The high bound of 50 and the ticked limit are set first, so that the preset has something to
    // overwrite and to clear.
    w.setText("txtS1Range", 1, "50");
    w.setCheck("chkLimitDifferences", 0, true);
    w.get<CheckBox>("chkBasicFacts", 1)->setValue(vbChecked);
    EXPECT_EQ(w.get<TextBox>("txtS1Range", 0)->text(), "1");
    EXPECT_EQ(w.get<TextBox>("txtS1Range", 1)->text(), "18");
    EXPECT_EQ(w.get<TextBox>("txtS2Range", 1)->text(), "9");
    EXPECT_FALSE(w.get<TextBox>("txtS1Range", 0)->enabled());
    EXPECT_EQ(w.get<CheckBox>("chkLimitDifferences", 0)->value(), vbUnchecked);
    EXPECT_FALSE(w.get<CheckBox>("chkLimitDifferences", 0)->enabled());
    // Unticking unlocks the controls. Whether the earlier 50 and the earlier tick come back is not
    // checked here.
    w.get<CheckBox>("chkBasicFacts", 1)->setValue(vbUnchecked);
    EXPECT_TRUE(w.get<TextBox>("txtS1Range", 0)->enabled());
    EXPECT_TRUE(w.get<CheckBox>("chkLimitDifferences", 0)->enabled());
}

// Each mode and marker in both orientations: exactly the term the tag names is hidden (in
// the answer colour), the other two show, Answers shows all three and ClearAnswers hides
// exactly the named term again.
TEST(BasicOpsHiddenValues, HideExactlyTheTaggedTerm)
{
    BasicOpsWindow w(kClass);
    w.setCounts({10, 10, 10, 10});
    // The order follows the Hidden tag, so the tag's number serves as the index of the hidden
    // term.
    const QString terms[] = {"lblAnswer", "lblFirstNum", "lblLastNum"};
    for (int orientation = 0; orientation < 2; ++orientation) {
        w.select("optOrientation", orientation);
        w->Generate();
        for (int mode = 0; mode < 4; ++mode) {
            for (int marker = 0; marker < 3; ++marker) {
                // The page is generated once per orientation. Mode and marker change while the
                // loading flag is up, and the direct call to FinalLayout then applies both to the
                // questions already there.
                App().IsLoading = true;
                w.get<ComboBox>("cboHideValues", 0)->setListIndex(mode);
                w.get<OptionButton>("optLineBox", marker)->setValue(true);
                App().IsLoading = false;
                w->FinalLayout();
                std::set<QString> tags;
                for (int i = 1; i <= w.n(); ++i) {
                    const QString h = GetTagValue(w.label("lblAnswer", i), "Hidden");
                    tags.insert(h);
                    // Modes 0 to 2 hide the same term in every question and tag it with the mode's
                    // own number. Mode 3 chooses a term for each question, so its tags are checked
                    // as a set further down.
                    if (mode < 3) {
                        EXPECT_EQ(h, QString::number(mode));
                    }
                    const int which = h.toInt();
                    for (int t = 0; t < 3; ++t)
                        EXPECT_EQ(w.shown(terms[t], i), t != which) << orientation << mode << marker << i;
                    EXPECT_EQ(w.label(terms[which], i)->foreColor(), GetAnswerColor(0));
                    // Marker 1 puts a shape in place of the hidden term, while marker 2 leaves the
                    // place empty, with neither shape nor answer line.
                    if (marker == 1) {
                        EXPECT_TRUE(w.shown("shpHide", i));
                    }
                    if (marker == 2) {
                        EXPECT_FALSE(w.shown("shpHide", i));
                        EXPECT_FALSE(w.shown("ALine", i));
                    }
                }
                // With forty questions on the page, a random choice must have produced at least
                // two different tags.
                if (mode == 3) {
                    EXPECT_GT(tags.size(), 1u);
                }
                w->Answers();
                for (int i = 1; i <= w.n(); ++i) {
                    for (const QString& t : terms)
                        EXPECT_TRUE(w.shown(t, i));
                }
                w->ClearAnswers();
                for (int i = 1; i <= w.n(); ++i) {
                    // The tag is read again, because Answers and ClearAnswers have run since and
                    // the hidden term must agree with what it says now.
                    const int which = GetTagValue(w.label("lblAnswer", i), "Hidden").toInt();
                    for (int t = 0; t < 3; ++t)
                        EXPECT_EQ(w.shown(terms[t], i), t != which);
                }
            }
        }
    }
    EXPECT_TRUE(w->failedSteps().isEmpty()) << w->failedSteps().join(",").toStdString();
}

TEST(BasicOpsLayout, LongDivisionInBothStyles)
{
    for (int style = 0; style < 2; ++style) {
        BasicOpsWindow w(kClass);
        // Style 0 is the bracket and style 1 the pair of lines. It is set before Generate, so that
        // the layout made there uses it.
        App().OptionSettings.VertDivisionStyle = style;
        w.setCounts({0, 0, 0, 12});
        w->Generate();
        for (int i = 1; i <= w.n(); ++i) {
            // The same line element serves as the bar in both styles. Its DivisionCurve tag tells
            // them apart, being True only for the bracket.
            const Line* bar = w.get<Line>("linLine", i);
            EXPECT_TRUE(bar->visible());
            EXPECT_FALSE(w.shown("lblOperand", i));
            EXPECT_EQ(w.shown("linDivision", i), style == 1);
            EXPECT_EQ(GetTagValue(bar, "DivisionCurve"), style == 0 ? "True" : "");
            // The dividend stands under the bar in the bracket style, beside the vertical
            // line in the lines style; the answer line is not used for a division.
            EXPECT_FALSE(w.shown("ALine", i));
            const Label* dividend = w.label("lblFirstNum", i);
            const Label* divisor = w.label("lblLastNum", i);
            if (style == 0)
                EXPECT_LT(divisor->left() + divisor->width(), dividend->left());
            else
                EXPECT_GT(divisor->left(), dividend->left() + dividend->width());
        }
        // The curve of the bracket is a graphic drawn on the page, not an element with a name, so
        // the arcs are counted in the page's list: one for each of the twelve questions, none in
        // the lines style.
        std::size_t arcs = 0;
        for (const DrawnGraphic& g : w->picWorksheet()->graphics())
            arcs += g.kind == DrawnGraphic::Kind::Arc ? 1 : 0;
        EXPECT_EQ(arcs, style == 0 ? 12u : 0u);

        // Across, division is written like the other operations.
        w.select("optOrientation", 1);
        // The style makes no difference across: both styles must lose their lines and show the
        // operation and equal signs instead.
        w->Generate();
        for (int i = 1; i <= w.n(); ++i) {
            EXPECT_TRUE(w.shown("lblOperand", i));
            EXPECT_TRUE(w.shown("lblEqualSign", i));
            EXPECT_FALSE(w.shown("linLine", i));
            EXPECT_FALSE(w.shown("linDivision", i));
        }
    }
}

TEST(BasicOpsWindow, InPlaceEditRecomputesTheAnswer)
{
    BasicOpsWindow w(kClass);
    w.setCounts({0, 0, 0, 3});
    w->Generate();
    Label* dividend = w.label("lblFirstNum", 1);
    w.setText("txtNumQuestions", 3, "3");
    // The divisor is set by hand, so the result does not depend on the draw: once the dividend is
    // edited to 7, the answer must be 7 / 2 = 3.50.
    w.label("lblLastNum", 1)->setCaption("2");
    // Clicking a number opens the editor over the page. The new text takes effect only when
    // cmdChange is clicked, which also recomputes the answer and closes the editor.
    w->PageLabelClicked(dividend);
    ASSERT_TRUE(w->picChange()->visible());
    EXPECT_EQ(w->txtChange()->maxLength(), 6);
    w->txtChange()->setText("7");
    w->cmdChange()->click();
    EXPECT_EQ(dividend->caption(), "7");
    EXPECT_EQ(w.caption("lblAnswer", 1), "3.50");
    EXPECT_FALSE(w->picChange()->visible());

    // Text that is no number is ignored; the editor closes.
    w->PageLabelClicked(dividend);
    w->txtChange()->setText("x");
    w->cmdChange()->click();
    EXPECT_EQ(dividend->caption(), "7");
    EXPECT_FALSE(w->picChange()->visible());

    // A divisor edited to 0 leaves the question without an answer.
    w->PageLabelClicked(w.label("lblLastNum", 1));
    w->txtChange()->setText("0");
    w->cmdChange()->click();
    // The 0 itself is accepted as the new divisor, and the 3.50 of the earlier edit must be
    // cleared, not left standing.
    EXPECT_EQ(w.caption("lblLastNum", 1), "0");
    EXPECT_EQ(w.caption("lblAnswer", 1), "");
}

// A count stored in a file never reaches past the question elements of the type.
TEST(BasicOpsWindow, OpenedCountIsClampedToTheElements)
{
    {
        ArithWindow<frmBasicOps> w(kClass, 1, 32000);
        EXPECT_EQ(w.n(), 100);
        // Both calls work through the page's questions, so a count still above the number of
        // elements would make them reach for labels that do not exist.
        w->Answers();
        w->ClearAnswers();
        EXPECT_TRUE(w->failedSteps().isEmpty()) << w->failedSteps().join(",").toStdString();
    }
    {
        ArithWindow<frmAddSubRegroup> w("frmAddSubRegroup", 1, 250);
        EXPECT_EQ(w.n(), 100);
    }
    {
        // This type has 30 questions at most, not 100, and 31 is the smallest count that must be
        // cut.
        ArithWindow<frmBasicOpsMatching> w("frmBasicOpsMatching", 1, 31);
        EXPECT_EQ(w.n(), 30);
        w->Answers();
        EXPECT_TRUE(w->failedSteps().isEmpty()) << w->failedSteps().join(",").toStdString();
    }
}

// The range-box filter of the types that take negative bounds: one "-", first only.
TEST(BasicOpsRangeFilter, MinusOnlyAsTheFirstCharacter)
{
    TextBox box;
    // The key is passed by reference, so the filter can change or drop it before the box takes it.
    box.onKeyPress = [](TextBox& b, int& k) { Exposed<frmBasicOps>::RangeKeyFilter(b, k); };
    box.setBeepOnDroppedKey(false);
    box.typeText("-5-3x");
    EXPECT_EQ(box.text(), "-53");
    box.setText("12");
    // The caret stands between the 1 and the 2, where a minus is refused.
    box.setSelStart(1);
    box.typeText("-");
    EXPECT_EQ(box.text(), "12");
    box.setSelStart(0);
    box.typeText("-");
    EXPECT_EQ(box.text(), "-12");
    // The caret is at the start again, but the text already begins with a minus, so a second one
    // is refused.
    box.setSelStart(0);
    box.typeText("-");
    EXPECT_EQ(box.text(), "-12");
    // Typing over a selection that holds the sign may put a new one first.
    box.setSelStart(0);
    // The selection covers all of -12, so the old sign is about to be replaced and does not count
    // against the new one.
    box.setSelLength(3);
    box.typeText("-7");
    EXPECT_EQ(box.text(), "-7");
}

}  // namespace test_basicops
