// The word-problem templates: every template's question and answer on fixed draws, the
// searches and their bounds, and over many seeded generations every answer checked against
// the question's own words and numbers, read back and solved here.
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QStringList>
#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <set>

#include "support/sweep.h"
#include "lib/runtime/Random.h"
#include "worksheets/operations/NumberProblemTemplates.h"

namespace test_numberproblems_templates {

using namespace tv;
using tv::test::Sweep;

namespace {

// ---- Draws that give chosen numbers ---------------------------------------------------------

// The draw that makes floor(k x r) + base equal v.
double K(int k, int v, int base) { return (v - base + 0.5) / k; }
// The shorthand for a number from 2 to 10: nine equal slots with 2 as the lowest value. M(6) is
// 4.5 / 9 = 0.5, and floor(9 x 0.5) + 2 gives 6 back. The added half puts the draw in the middle
// of its slot, so floating-point rounding cannot tip it into a neighbour.
double M(int v) { return K(9, v, 2); }
// The same for a number from 2 to 12, in eleven slots: P(4) is 2.5 / 11, and floor(2.5) + 2 is 4.
// M and P are not interchangeable, since the same draw falls into different slots when there are 9
// or 11 of them.
double P(int v) { return K(11, v, 2); }
// Den then num of a fraction draw.
std::vector<double> Fr(int num, int den) { return {K(4, den, 2), (num - 1 + 0.5) / (den - 1)}; }
// The draw that chooses between two wordings in 1001, 1012 and 1015: 0.25 gives "decreased" and
// 0.75 gives "diminished". Both values sit well inside their half of 0 to 1.
constexpr double kDecreased = 0.25, kDiminished = 0.75;

// One row of the table below: a template run on a range with prepared draws, and the exact texts
// it has to produce.
struct Case {
    int id;
    // Has to be the range the R() pieces were made for. The same draw stands for another number in
    // a range of another size or start.
    ProblemRange range;
    // Kept in pieces because one value may take one draw (a number) or two (a fraction); the test
    // joins them into a flat list before the run.
    std::vector<std::vector<double>> draws;  // pieces, in order; a range number is given as {R(v)}
    const char* question;
    const char* answer;
};

// The usual range and the default of R(): 101 numbers from 0. R(5) is 5.5 / 101, which falls in
// slot 5 and so gives 5.
ProblemRange G{0, 100, false};
// A range of 21 numbers for the cases with negative values. R(-3, Neg10) is 7.5 / 21, slot 7
// counted from -10, which is -3. Leaving out the second argument would measure -3 from 0 and give
// a draw below 0.
ProblemRange Neg10{-10, 10, true};
// A range number v of the range.
std::vector<double> R(int v, const ProblemRange& g = G) { return {(v - g.low + 0.5) / double(g.high - g.low + 1)}; }
// Wraps a single draw so that it can stand in a row next to R() and Fr(), which return lists.
std::vector<double> one(double r) { return {r}; }

// What a run on prepared draws leaves behind: the texts, and enough about the draws to tell
// whether the template took exactly the ones it was given.
struct DrawRun {
    ProblemText text;
    // Index of the next draw to hand out. It stops at the length of the list, so on its own it
    // cannot show that a template asked for more.
    std::size_t used = 0;
    // Set when a draw was asked for after the list had run out.
    bool overrun = false;
};

// Runs one template with a random source that plays back the given draws in order. The result
// depends on nothing but the arguments, so the shared generator needs no seed here.
DrawRun runWith(int id, const ProblemRange& range, const std::vector<double>& draws)
{
    DrawRun run;
    // The source captures the run by reference, so the count and the flag it changes while the
    // question is being made are the ones returned at the end.
    run.text = MakeNumberProblem(id, range, [&] {
        // Past the end of the list the source notes the overrun and answers 0.0, a valid draw, so
        // the template can finish and the test can report the mismatch instead of reading outside
        // the vector.
        if (run.used >= draws.size()) {
            run.overrun = true;
            return 0.0;
        }
        // Hands out the draw and moves on, so each prepared draw is used at most once.
        return draws[run.used++];
    });
    return run;
}

}  // namespace

// Every template on draws chosen for known numbers: the question and answer texts exactly,
// and every draw taken in order (none missing, none left over).
TEST(NumberProblemTemplates, EveryTemplateWritesItsQuestionAndAnswer)
{
    // Draws must stand in the order the template takes them. A row with extra pieces shows a
    // rejected try: the second 1004 row first draws 1/2 and 1, which gives no whole number above
    // 0, then 2/5 and 12; the 12 comes down to 10, a multiple of 5, and two-fifths of 10 is 4. In
    // 1015 and 1017 the subtracted amount is drawn from 1 up to the product: with twice 7 that is
    // K(14, ...), so 14 less than 14 gives 0 and nothing lower.
    const std::vector<Case> cases = {
        {1000, G, {R(5), R(7)}, "A number increased by seven is 12. Find the number.", "5"},
        {1000, G, {R(3), R(12)}, "A number increased by 12 is 15. Find the number.", "3"},
        {1001, G, {R(5), R(7), one(kDecreased)}, "A number decreased by 5 is 7. Find the number.", "12"},
        {1001, G, {R(20), R(3), one(kDiminished)}, "A number diminished by 20 is 3. Find the number.", "23"},
        {1002, G, {R(5), R(7)}, "Seven more than a number is 12. What is the number?", "5"},
        {1003, G, {R(5), R(7)}, "Seven less than a number is 5. Find the number.", "12"},
        {1004, G, {Fr(3, 4), R(9)}, "Three-fourths of a number is 6. Find the number.", "8"},
        {1004, G, {Fr(1, 2), R(1), Fr(2, 5), R(12)}, "Two-fifths of a number is 4. Find the number.", "10"},
        {1005, G, {R(5), R(7)}, "The sum of a number and seven is 12. Find the number.", "5"},
        {1006, G, {R(4), one(M(6))}, "The product of six and a number is 24. What is the number?", "4"},
        {1007, G, {R(4), one(M(6))}, "The quotient of a number and six is 4. Find the number.", "24"},
        {1008, G, {R(20), one(M(6))}, "Six times a number is 18. What is the number?", "3"},
        {1008, G, {R(5), one(M(6)), R(25), one(M(3))}, "Three times a number is 24. What is the number?", "8"},
        {1008, G, {R(9), one(M(2))}, "Twice a number is 8. What is the number?", "4"},
        {1031, G, {R(4), one(M(6))}, "Twenty-four is equal to the product of six and some number. Find the number.",
         "4"},
        {1032, G, {R(5), R(7)}, "The difference of a number and seven is equal to 5. What is the number?", "12"},
        {1033, G, {R(5), one(M(3))}, "Three is equal to the quotient of a number and 5. Find the number.", "15"},
        {1033, G, {R(0), R(0), R(4), one(M(3))}, "Three is equal to the quotient of a number and 4. Find the number.",
         "12"},
        {1013, G, {Fr(1, 2), R(7), one(K(7, 3, 1))}, "One-half of a number increased by 3 is 10. What is the number?",
         "14"},
        {1012, G, {Fr(2, 3), R(10), one(K(9, 5, 1)), one(kDiminished)},
         "Two-thirds of a number diminished by 5 is 7. Find the number.", "18"},
        {1014, G, {R(5), one(M(3)), one(P(4))}, "Three times a number increased by 5 is 17. Find the number.", "4"},
        {1015, G, {one(M(2)), one(P(7)), one(K(14, 3, 1)), one(kDecreased)},
         "Twice a number decreased by 3 is 11. Find the number.", "7"},
        {1018, G, {R(5), R(4), one(M(3))},
         "The quotient of a number and three increased by 5 is 9. What is the number?", "12"},
        {1019, G, {R(5), one(M(3))}, "One number is three times another. Their sum is 20. Find the numbers.", "5, 15"},
        {1016, G, {R(25), one(M(2)), one(P(7))}, "Twenty-Five more than twice a number is 39. What is the number?", "7"},
        {1017, G, {one(M(2)), one(P(7)), one(K(14, 1, 1))}, "One less than twice a number is 13. Find the number.", "7"},
        {1017, G, {one(M(2)), one(P(7)), one(K(14, 14, 1))}, "Fourteen less than twice a number is 0. Find the number.",
         "7"},
        {1022, G, {R(5), one(M(3))},
         "One of two numbers is three more than the other. The sum of the numbers is 13. Find the numbers.", "5, 8"},
        {1020, G, {one(M(3)), R(5)},
         "The sum of two numbers is 13. One number is three less than the other. Find the numbers.", "8, 5"},
        {1021, G, {one(M(3)), R(5)},
         "The product of two numbers is 40. One number is three less than the other. What are the numbers?", "8, 5"},
        {1023, G, {R(5), one(M(3)), one(M(4))},
         "Three times the sum of a number and four times the number is 75. Find the number.", "5"},
        {1024, G, {one(M(3)), R(5)},
         "The sum of two numbers is 20. The larger number is three times the smaller number. What are the numbers?",
         "5, 15"},
        {1030, G, {one(K(5, 3, 2)), one(K(3, 2, 2)), R(5)},
         "Three times a number equals 10 less than five times the number. What is the number?", "5"},
        {1026, G, {one(M(3)), one(M(4)), R(10)}, "Three times the difference of 14 minus a number is 30. What is the number?",
         "4"},
        {1025, G, {Fr(2, 3), R(10)},
         "One of two numbers is two-thirds of the other number. The sum of the numbers is 15. Find the numbers.", "9, 6"},
        // 5 / 2 rounds to the even 2, 7 / 2 to 4.
        {1025, G, {Fr(1, 2), R(5)},
         "One of two numbers is one-half of the other number. The sum of the numbers is 6. Find the numbers.", "4, 2"},
        {1025, G, {Fr(1, 2), R(7)},
         "One of two numbers is one-half of the other number. The sum of the numbers is 12. Find the numbers.", "8, 4"},
        {1027, G, {one(M(3)), R(5)},
         "The sum of two numbers is 13. The difference of the same two numbers is three. Find the numbers.", "8, 5"},
        {1028, G, {R(5), one(M(3)), one(M(4))},
         "The difference of two numbers is 18. The larger number is 3 more than four times the smaller number. What are "
         "the numbers?",
         "5, 23"},
        {1028, Neg10, {R(-3, Neg10), one(M(3)), one(M(4))},
         "The difference of two numbers is 18. The larger number is 3 more than negative four times the smaller number. "
         "What are the numbers?",
         "-3, 15"},
        {1029, G, {one(M(3)), one(M(4)), R(5)},
         "The greater of two numbers is 3 less than four times the smaller number. Their sum is 22. Find the numbers.",
         "17, 5"},
        {1034, G, {R(5), one(M(3))},
         "The product of three and some number is equal to the sum of that number and 10. What is the number?", "5"},
        {1035, G, {one(M(3)), R(5)},
         "One number is three more than another number. The sum of the larger number and twice the smaller number is "
         "18. Find the numbers?",
         "8, 5"},
        {1036, Neg10, {R(4, Neg10), one(M(3))},
         "When a number is divided by negative three, the result is 4. What is the number?", "-12"},
        {1037, G, {one(M(3)), R(5), one(P(4))},
         "If the product of three and a number is increased by 5, the result is 17. Find the number?", "4"},
        {1038, G, {R(5), one(M(3)), one(P(4))},
         "Five more than three times a number is equal to the number increased by 13. What is the number?", "4"},
        {1044, G, {R(5), one(P(3)), one(M(2)), one(M(4))},
         "One number is 3 more than another number. The sum of twice the larger number and four times the smaller is "
         "36. What are the numbers?",
         "5, 8"},
        {1045, G, {R(5), one(K(6, 6, 5)), one(K(6, 3, 2))},
         "The sum of three numbers is 43. The largest number is six times the smallest, and the smallest is three less "
         "than the middle number. Find the numbers.",
         "5, 8, 30"},
        {1045, G, {R(0), one(K(6, 5, 5)), one(K(6, 2, 2))},
         "The sum of three numbers is 16. The largest number is five times the smallest, and the smallest is two less "
         "than the middle number. Find the numbers.",
         "2, 4, 10"},
        {1045, Neg10, {R(-2, Neg10), one(K(6, 5, 5)), one(K(6, 2, 2))},
         "The sum of three numbers is 8. The largest number is negative five times the smallest, and the smallest is two "
         "less than the middle number. Find the numbers.",
         "-2, 0, 10"},
        {1009, G, {R(4), one(K(3, 3, 2))}, "The sum of three consecutive numbers is 15. What are the numbers?", "4, 5, 6"},
        {1010, G, {R(4), one(K(3, 4, 2))}, "The sum of four consecutive odd numbers is 32. Find the numbers.",
         "5, 7, 9, 11"},
        {1011, G, {R(5), one(K(3, 2, 2))}, "The sum of two consecutive even numbers is 14. What are the numbers?", "6, 8"},
        {1011, Neg10, {R(-3, Neg10), one(K(3, 3, 2))},
         "The sum of three consecutive even numbers is 0. What are the numbers?", "-2, 0, 2"},
        {1039, G, {R(5)}, "The sum of the first and third of three consecutive numbers is 12. Find the numbers.",
         "5, 6, 7"},
        {1040, G, {R(5), one(M(3))},
         "The sum of the largest and three times the smallest of three consecutive numbers is equal to 22. Find the "
         "numbers.",
         "5, 6, 7"},
        {1041, G, {R(5), one(M(2))},
         "Find two consecutive even integers such that twice the smaller decreased by the larger is 4.", "6, 8"},
        {1042, G, {R(4), one(M(3))},
         "Find two consecutive odd integers such that three times the larger decreased by the smaller is 16.", "5, 7"},
        {1043, G, {R(6), one(M(4))},
         "Six more than the second of three consecutive even integers is the same as the difference between the third "
         "and four times the first. Find the numbers.",
         "6, 8, 10"},
    };
    // Collects the ids that had a row, for the completeness check after the loop.
    std::set<int> covered;
    for (const Case& c : cases) {
        std::vector<double> draws;
        // Joins the pieces in order: {Fr(3, 4), R(9)} becomes three draws, denominator, numerator
        // and range number.
        for (const auto& piece : c.draws)
            draws.insert(draws.end(), piece.begin(), piece.end());
        // Adds the template id to the message of any expectation that fails in this round, as the
        // texts alone do not name the row.
        SCOPED_TRACE(c.id);
        // The row's own range goes in along with the draws, because the template turns a range
        // draw back into a number with that range's limits.
        const DrawRun run = runWith(c.id, c.range, draws);
        EXPECT_EQ(run.text.question.toStdString(), c.question);
        EXPECT_EQ(run.text.answer.toStdString(), c.answer);
        // Needed beside the count below: after an overrun the count still equals the length of the
        // list, so the count alone would pass.
        EXPECT_FALSE(run.overrun);
        // Catches the opposite case, draws left over because the template stopped asking early.
        EXPECT_EQ(run.used, draws.size());
        covered.insert(c.id);
    }
    // Goes through the real list rather than the table, so a template added without a row here
    // fails with its id.
    for (const ProblemTemplate& t : NumberProblemTemplates())
        EXPECT_TRUE(covered.count(t.id)) << t.id;
}

// The list: 46 rows in their fixed order, each id once, with the list texts as shown.
TEST(NumberProblemTemplates, ListOrderAndTexts)
{
    // The ids are not in rising order, and the position in the list matters as well as the id:
    // 1031 follows 1008, and 1013 comes before 1012.
    const std::vector<int> order = {1000, 1001, 1002, 1003, 1004, 1005, 1006, 1007, 1008, 1031, 1032, 1033,
                                    1013, 1012, 1014, 1015, 1018, 1019, 1016, 1017, 1022, 1020, 1021, 1023,
                                    1024, 1030, 1026, 1025, 1027, 1028, 1029, 1034, 1035, 1036, 1037, 1038,
                                    1044, 1045, 1009, 1010, 1011, 1039, 1040, 1041, 1042, 1043};
    const auto& list = NumberProblemTemplates();
    // An ASSERT, not an EXPECT, because the loop below indexes the list by the length of the
    // expected order and would read past the end of a shorter one.
    ASSERT_EQ(list.size(), order.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        EXPECT_EQ(list[i].id, order[i]) << i;
    // A sample of list texts, compared letter by letter, spacing included: the first has two
    // blanks before its formula and the second has one. Index 11 is id 1033, 23 is 1023 and 36 is
    // 1044.
    EXPECT_EQ(list[0].listText, "A number increased by x is y.  n+x=y");
    EXPECT_EQ(list[1].listText, "A number decreased by x is y. n-x=y");
    EXPECT_EQ(list[11].listText, "x is equal to the quotient of a number and y. Find the number?  x=n/y");
    EXPECT_EQ(list[23].listText, "x times the sum of a number and y times the number is z.   x(n+y*n)=z");
    EXPECT_EQ(list[36].listText,
              "One number x more than another number. The sum of y times the larger number and z times the smaller "
              "number is w.  (y*(n+12))+(z*n)=w");
    // An id that is not in the list gives a null pointer, so callers have to test the result
    // before using it.
    EXPECT_EQ(FindProblemTemplate(999), nullptr);
    // Making a problem from the same unknown id gives an empty question.
    EXPECT_TRUE(MakeNumberProblem(999, G).question.isEmpty());
}

// Searches that cannot succeed stop after 51 draws and keep the last numbers; the divisor of
// 1033 is never 0, even when the range holds nothing else.
TEST(NumberProblemTemplates, SearchesAreBoundedAndNeverDivideByZero)
{
    // A range too small for some templates. With draws of 0 its number is 1, and neither half of 1
    // nor 1 divided by 2 reaches a whole number above 0.
    const ProblemRange oneTwo{1, 2, false};
    // Longer than the longest search below, 51 x 4 = 204 draws. The count stops at the end of the
    // list, so a list that was too short would hide how many draws a search really takes.
    const std::vector<double> zeros(400, 0.0);
    const struct {
        int id;
        ProblemRange range;
        // The exact number of draws expected, written as tries times draws per try. 1004 takes
        // denominator, numerator and range number each time, so 51 x 3 = 153. In 1033 only the
        // divisor is drawn again: 51 draws for it and one for the quotient make 52.
        std::size_t draws;
        const char* question;
        const char* answer;
    } table[] = {
        {1004, oneTwo, 51 * 3, "One-half of a number is 0. Find the number.", "0"},
        {1008, oneTwo, 51 * 2, "Twice a number is 0. What is the number?", "0"},
        {1013, {0, 0, false}, 51 * 4, "One-half of a number increased by 1 is 1. What is the number?", "0"},
        {1025, {0, 1, false}, 51 * 3, "One of two numbers is one-half of the other number. The sum of the numbers is 0. "
                                      "Find the numbers.", "0, 0"},
        {1033, {0, 0, false}, 51 + 1, "Two is equal to the quotient of a number and 1. Find the number.", "2"},
    };
    // Each row gives up its search and still has to write a question that is true: half of 0 is 0,
    // and twice 0 is 0. For 1033 the range holds nothing but 0, so the divisor becomes 1 and the
    // quotient 2 gives the answer 2.
    for (const auto& row : table) {
        SCOPED_TRACE(row.id);
        const DrawRun run = runWith(row.id, row.range, zeros);
        // Equality, not an upper limit: a search that ended sooner or ran longer would both show
        // here.
        EXPECT_EQ(run.used, row.draws);
        EXPECT_EQ(run.text.question.toStdString(), row.question);
        EXPECT_EQ(run.text.answer.toStdString(), row.answer);
    }
    // Over a range around 0 the divisor is drawn again until it is not 0.
    rng().seed(33);
    // Set for the seeded loop and put back at its end, as in the other seeded tests. The setting
    // belongs to the shared generator, so it would otherwise carry over into tests that run later.
    rng().setClockReseedEnabled(false);
    // The minus sign is optional because the range reaches below 0. Being static, the expression
    // is compiled once and not on each round.
    static const QRegularExpression divisor(QStringLiteral("quotient of a number and (-?\\d+)\\."));
    for (int k = 0; k < Sweep(2000); ++k) {
        // One of the four numbers from -1 to 2 is 0, so drawing the divisor again is a common
        // event here and not a rare one.
        const QString q = MakeNumberProblem(1033, {-1, 2, true}).question;
        const auto m = divisor.match(q);
        // Checked first because a failed match captures empty text, which toInt() turns into 0;
        // the next line would then blame the divisor for a change of wording.
        ASSERT_TRUE(m.hasMatch()) << q.toStdString();
        ASSERT_NE(m.captured(1).toInt(), 0) << q.toStdString();
    }
    rng().setClockReseedEnabled(true);
}

namespace {

// ---- Reading a question back ----------------------------------------------------------------

// A number in digits or English words ("negative twenty-five", "Three hundred six").
std::optional<long long> readNumber(const QString& text)
{
    // Anchored at both ends, so text that mixes digits and words does not count as digits. It
    // falls through to the word reader, which rejects it.
    static const QRegularExpression digits(QStringLiteral("^-?\\d+$"));
    if (digits.match(text).hasMatch())
        return text.toLongLong();
    // The words that add a value. "hundred" and "thousand" are missing on purpose: they multiply,
    // and the loop handles them itself.
    static const std::map<QString, int> words = {
        {"zero", 0},     {"one", 1},        {"two", 2},        {"three", 3},     {"four", 4},     {"five", 5},
        {"six", 6},      {"seven", 7},      {"eight", 8},      {"nine", 9},      {"ten", 10},     {"eleven", 11},
        {"twelve", 12},  {"thirteen", 13},  {"fourteen", 14},  {"fifteen", 15},  {"sixteen", 16}, {"seventeen", 17},
        {"eighteen", 18}, {"nineteen", 19}, {"twenty", 20},    {"thirty", 30},   {"forty", 40},   {"fifty", 50},
        {"sixty", 60},   {"seventy", 70},   {"eighty", 80},    {"ninety", 90}};
    // Lower case first, since a number that opens a sentence is capitalised, even after its
    // hyphen, as in "Twenty-Five more than".
    QStringList parts = text.toLower().split(QLatin1Char(' '));
    bool negative = false;
    // The sign is taken off the front and applied at the end, so the words between are added up as
    // a positive number.
    if (!parts.isEmpty() && parts.front() == QLatin1String("negative")) {
        negative = true;
        parts.pop_front();
    }
    // Reached by "negative" with nothing after it. Empty text does not end here: it splits into
    // one empty part, which fails the word lookup below.
    if (parts.isEmpty())
        return std::nullopt;
    // The group holds the part below a thousand while it is read. "Three hundred six" goes 3, 300,
    // 306.
    long long total = 0, group = 0;
    for (const QString& part : parts) {
        if (part == QLatin1String("hundred")) {
            group *= 100;
        } else if (part == QLatin1String("thousand")) {
            // Closes a group of thousands and starts afresh: "thirty-two thousand seven hundred
            // sixty-eight" moves 32 into the total as 32000, then builds 768, together 32768.
            total += group * 1000;
            group = 0;
        } else {
            long long v = 0;
            // A hyphenated word is the sum of its pieces, "twenty-five" being 20 + 5. A word
            // without a hyphen comes back as a single piece.
            for (const QString& piece : part.split(QLatin1Char('-'))) {
                const auto it = words.find(piece);
                // One unknown word rejects the whole text. That lets the loose captures of the
                // shapes be refused when they have swallowed more than a number.
                if (it == words.end())
                    return std::nullopt;
                v += it->second;
            }
            group += v;
        }
    }
    // The last group has no "thousand" after it, so it is added here.
    total += group;
    return negative ? -total : total;
}

// "twice", "Twice" or "<number> times".
std::optional<long long> readTimes(const QString& text)
{
    // Tried first because "twice" has no number word in it for readNumber to find.
    if (text.compare(QLatin1String("twice"), Qt::CaseInsensitive) == 0)
        return 2;
    if (!text.endsWith(QLatin1String(" times")))
        return std::nullopt;
    // Six characters are cut, the blank and "times": "negative four times" leaves "negative four",
    // which reads as -4.
    return readNumber(text.chopped(6));
}

// "One-half", "two-fifths": numerator and denominator.
std::optional<std::pair<long long, long long>> readFraction(const QString& text)
{
    // The last hyphen parts the numerator from the name of the denominator: "Two-fifths" gives
    // "Two" and "fifths". Text without a hyphen is no fraction.
    const qsizetype dash = text.lastIndexOf(QLatin1Char('-'));
    if (dash < 0)
        return std::nullopt;
    const auto num = readNumber(text.left(dash));
    const QString name = text.mid(dash + 1);
    // Singular and plural are separate entries so that the form can be checked against the
    // numerator below. "half" has no plural, since one-half is the one proper fraction it can
    // form.
    static const std::map<QString, long long> dens = {{"half", 2},    {"third", 3},   {"fourth", 4}, {"fifth", 5},
                                                      {"thirds", 3},  {"fourths", 4}, {"fifths", 5}};
    const auto it = dens.find(name);
    // Besides unreadable parts this refuses bad grammar and improper fractions: "two-fifth" and
    // "one-fifths" fail on the plural, "five-fifths" because the numerator has to stay below the
    // denominator.
    if (!num || it == dens.end() || (*num > 1) != name.endsWith(QLatin1Char('s')) || *num < 1 || *num >= it->second)
        return std::nullopt;
    return std::make_pair(*num, it->second);
}

using Numbers = std::vector<long long>;
// The question's pieces after reading: plain numbers, multipliers and fractions in order.
struct Read {
    // Numbers and multipliers in the order they were captured, without fractions. In 1004 the
    // total is therefore v[0], although it is the second capture.
    Numbers v;
    // Filled by an 'f' piece. Without one the fraction stays 1/1, so the denominator is never 0.
    long long num = 1, den = 1;
};
// The captured pieces of a question: 'n' a number, 't' a multiplier, 'f' a fraction.
struct Shape {
    // Written without anchors; check() adds them, so a pattern has to describe the whole question
    // from first word to last mark.
    QString pattern;
    // One letter for each capture group of the pattern, in the same order. A letter missing or too
    // many would shift or lose the numbers that the condition reads.
    QString kinds;
    // Gets the answer in the order it is printed, which differs between templates: 1024 puts the
    // smaller number first, 1027 the larger.
    std::function<bool(const Read&, const Numbers& answer)> holds;
};

// Splits an answer such as "5, 8, 30" into its numbers. When ok comes back false the list lacks
// the parts that could not be used, so callers must not rely on it.
Numbers readAnswer(const QString& text, bool* ok)
{
    Numbers out;
    *ok = true;
    for (const QString& part : text.split(QStringLiteral(", "))) {
        const auto v = readNumber(part);
        static const QRegularExpression digits(QStringLiteral("^-?\\d+$"));
        // Both tests are needed: readNumber also accepts words, and an answer must be in digits.
        // An empty answer fails as well, because it splits into one empty part.
        if (!v || !digits.match(part).hasMatch())
            *ok = false;
        else
            out.push_back(*v);
    }
    return out;
}

// Tells whether the numbers rise by exactly the given step and share a parity: 0 for even, 1 for
// odd, a negative value for either. An empty or single list passes the step test, so the
// conditions that use this also check how many numbers there are.
bool consecutive(const Numbers& a, long long step, int parity)
{
    for (std::size_t i = 1; i < a.size(); ++i)
        if (a[i] - a[i - 1] != step)
            return false;
    // In C++ the remainder of a negative odd number is -1, so 2 is added before the second
    // remainder: -3 gives -1, then 1, and counts as odd.
    for (long long x : a)
        if (parity >= 0 && (((x % 2) + 2) % 2) != parity)
            return false;
    return true;
}
long long sum(const Numbers& a)
{
    long long s = 0;
    for (long long x : a)
        s += x;
    return s;
}

// The question of each template written as a pattern, and the condition its answer must
// meet: the answer put back into the question's words.
const std::map<int, Shape>& shapes()
{
    using R = const Read&;
    using A = const Numbers&;
    // Built on first use and shared afterwards. The captures are loose on purpose, and the kind
    // letters tighten them: the pattern of 1008 also fits "The product of six and a number is 24",
    // but "The product of six and" does not read as a multiplier and is refused. A new template
    // needs an entry here, with its captures, letters and v[] indexes in step.
    static const std::map<int, Shape> s = {
        {1000, {"A number increased by (.+) is (.+)\\. Find the number\\.", "nn",
                [](R r, A a) { return a.size() == 1 && a[0] + r.v[0] == r.v[1]; }}},
        {1001, {"A number (?:decreased|diminished) by (.+) is (.+)\\. Find the number\\.", "nn",
                [](R r, A a) { return a.size() == 1 && a[0] - r.v[0] == r.v[1]; }}},
        {1002, {"(.+) more than a number is (.+)\\. What is the number\\?", "nn",
                [](R r, A a) { return a.size() == 1 && r.v[0] + a[0] == r.v[1]; }}},
        {1003, {"(.+) less than a number is (.+)\\. Find the number\\.", "nn",
                [](R r, A a) { return a.size() == 1 && a[0] - r.v[0] == r.v[1]; }}},
        {1004, {"(.+) of a number is (.+)\\. Find the number\\.", "fn",
                [](R r, A a) { return a.size() == 1 && a[0] * r.num == r.v[0] * r.den && a[0] % r.den == 0; }}},
        {1005, {"The sum of a number and (.+) is (.+)\\. Find the number\\.", "nn",
                [](R r, A a) { return a.size() == 1 && a[0] + r.v[0] == r.v[1]; }}},
        {1006, {"The product of (.+) and a number is (.+)\\. What is the number\\?", "nn",
                [](R r, A a) { return a.size() == 1 && r.v[0] != 0 && r.v[0] * a[0] == r.v[1]; }}},
        {1007, {"The quotient of a number and (.+) is (.+)\\. Find the number\\.", "nn",
                [](R r, A a) { return a.size() == 1 && r.v[0] != 0 && a[0] == r.v[1] * r.v[0]; }}},
        {1008, {"(.+) a number is (.+)\\. What is the number\\?", "tn",
                [](R r, A a) { return a.size() == 1 && r.v[0] * a[0] == r.v[1]; }}},
        {1031, {"(.+) is equal to the product of (.+) and some number\\. Find the number\\.", "nn",
                [](R r, A a) { return a.size() == 1 && r.v[1] != 0 && r.v[0] == r.v[1] * a[0]; }}},
        {1032, {"The difference of a number and (.+) is equal to (.+)\\. What is the number\\?", "nn",
                [](R r, A a) { return a.size() == 1 && a[0] - r.v[0] == r.v[1]; }}},
        {1033, {"(.+) is equal to the quotient of a number and (.+)\\. Find the number\\.", "nn",
                [](R r, A a) { return a.size() == 1 && r.v[1] != 0 && a[0] == r.v[0] * r.v[1]; }}},
        {1013, {"(.+) of a number increased by (.+) is (.+)\\. What is the number\\?", "fnn",
                [](R r, A a) {
                    // The remainder is tested first because integer division drops it. For
                    // one-half of a number increased by 3 is 10, the answer 14 gives 7 + 3;
                    // without the test 15 would also give 7 and pass.
                    return a.size() == 1 && a[0] % r.den == 0 && a[0] / r.den * r.num + r.v[0] == r.v[1];
                }}},
        {1012, {"(.+) of a number (?:decreased|diminished) by (.+) is (.+)\\. Find the number\\.", "fnn",
                [](R r, A a) {
                    // The same with the amount taken away: two-thirds of 18 is 18 / 3 x 2 = 12,
                    // and 12 - 5 is 7. The division comes first and is exact once the remainder is
                    // known to be 0.
                    return a.size() == 1 && a[0] % r.den == 0 && a[0] / r.den * r.num - r.v[0] == r.v[1];
                }}},
        {1014, {"(.+) a number increased by (.+) is (.+)\\. Find the number\\.", "tnn",
                [](R r, A a) { return a.size() == 1 && r.v[0] * a[0] + r.v[1] == r.v[2]; }}},
        {1015, {"(.+) a number (?:decreased|diminished) by (.+) is (.+)\\. Find the number\\.", "tnn",
                [](R r, A a) { return a.size() == 1 && r.v[0] * a[0] - r.v[1] == r.v[2]; }}},
        {1018, {"The quotient of a number and (.+) increased by (.+) is (.+)\\. What is the number\\?", "nnn",
                [](R r, A a) { return a.size() == 1 && a[0] % r.v[0] == 0 && a[0] / r.v[0] + r.v[1] == r.v[2]; }}},
        {1019, {"One number is (.+) times another\\. Their sum is (.+)\\. Find the numbers\\.", "nn",
                [](R r, A a) { return a.size() == 2 && a[1] == r.v[0] * a[0] && a[0] + a[1] == r.v[1]; }}},
        {1016, {"(.+) more than (.+) a number is (.+)\\. What is the number\\?", "ntn",
                [](R r, A a) { return a.size() == 1 && r.v[0] + r.v[1] * a[0] == r.v[2]; }}},
        {1017, {"(.+) less than (.+) a number is (.+)\\. Find the number\\.", "ntn",
                [](R r, A a) { return a.size() == 1 && r.v[1] * a[0] - r.v[0] == r.v[2]; }}},
        {1022, {"One of two numbers is (.+) more than the other\\. The sum of the numbers is (.+)\\. Find the "
                "numbers\\.",
                "nn", [](R r, A a) { return a.size() == 2 && a[1] - a[0] == r.v[0] && a[0] + a[1] == r.v[1]; }}},
        {1020, {"The sum of two numbers is (.+)\\. One number is (.+) less than the other\\. Find the numbers\\.", "nn",
                [](R r, A a) { return a.size() == 2 && a[0] + a[1] == r.v[0] && a[0] - a[1] == r.v[1]; }}},
        {1021, {"The product of two numbers is (.+)\\. One number is (.+) less than the other\\. What are the "
                "numbers\\?",
                "nn", [](R r, A a) { return a.size() == 2 && a[0] * a[1] == r.v[0] && a[0] - a[1] == r.v[1]; }}},
        {1023, {"(.+) times the sum of a number and (.+) times the number is (.+)\\. Find the number\\.", "nnn",
                [](R r, A a) { return a.size() == 1 && r.v[0] * (a[0] + r.v[1] * a[0]) == r.v[2]; }}},
        {1024, {"The sum of two numbers is (.+)\\. The larger number is (.+) times the smaller number\\. What are "
                "the numbers\\?",
                "nn", [](R r, A a) { return a.size() == 2 && a[0] + a[1] == r.v[0] && a[1] == r.v[1] * a[0]; }}},
        {1030, {"(.+) times a number equals (.+) less than (.+) times the number\\. What is the number\\?", "nnn",
                [](R r, A a) { return a.size() == 1 && r.v[0] * a[0] == r.v[2] * a[0] - r.v[1]; }}},
        {1026, {"(.+) times the difference of (.+) minus a number is (.+)\\. What is the number\\?", "nnn",
                [](R r, A a) { return a.size() == 1 && r.v[0] * (r.v[1] - a[0]) == r.v[2]; }}},
        {1025, {"One of two numbers is (.+) of the other number\\. The sum of the numbers is (.+)\\. Find the "
                "numbers\\.",
                "fn", [](R r, A a) { return a.size() == 2 && a[0] + a[1] == r.v[0] && a[1] * r.den == a[0] * r.num; }}},
        {1027, {"The sum of two numbers is (.+)\\. The difference of the same two numbers is (.+)\\. Find the "
                "numbers\\.",
                "nn", [](R r, A a) { return a.size() == 2 && a[0] + a[1] == r.v[0] && a[0] - a[1] == r.v[1]; }}},
        {1028, {"The difference of two numbers is (.+)\\. The larger number is (.+) more than (.+) times the smaller "
                "number\\. What are the numbers\\?",
                "nnn",
                [](R r, A a) { return a.size() == 2 && a[1] - a[0] == r.v[0] && a[1] == r.v[1] + r.v[2] * a[0]; }}},
        {1029, {"The greater of two numbers is (.+) less than (.+) times the smaller number\\. Their sum is (.+)\\. "
                "Find the numbers\\.",
                "nnn",
                [](R r, A a) { return a.size() == 2 && a[0] == r.v[1] * a[1] - r.v[0] && a[0] + a[1] == r.v[2]; }}},
        {1034, {"The product of (.+) and some number is equal to the sum of that number and (.+)\\. What is the "
                "number\\?",
                "nn", [](R r, A a) { return a.size() == 1 && r.v[0] * a[0] == a[0] + r.v[1]; }}},
        {1035, {"One number is (.+) more than another number\\. The sum of the larger number and twice the smaller "
                "number is (.+)\\. Find the numbers\\?",
                "nn", [](R r, A a) { return a.size() == 2 && a[0] - a[1] == r.v[0] && a[0] + 2 * a[1] == r.v[1]; }}},
        {1036, {"When a number is divided by (.+), the result is (.+)\\. What is the number\\?", "nn",
                [](R r, A a) { return a.size() == 1 && r.v[0] != 0 && a[0] == r.v[0] * r.v[1]; }}},
        {1037, {"If the product of (.+) and a number is increased by (.+), the result is (.+)\\. Find the "
                "number\\?",
                "nnn", [](R r, A a) { return a.size() == 1 && r.v[0] * a[0] + r.v[1] == r.v[2]; }}},
        {1038, {"(.+) more than (.+) a number is equal to the number increased by (.+)\\. What is the number\\?",
                "ntn", [](R r, A a) { return a.size() == 1 && r.v[0] + r.v[1] * a[0] == a[0] + r.v[2]; }}},
        {1044, {"One number is (.+) more than another number\\. The sum of (.+) the larger number and (.+) the "
                "smaller is (.+)\\. What are the numbers\\?",
                "nttn",
                [](R r, A a) {
                    // The smaller number is printed first, so a[1] is the larger. For "5, 8" the
                    // difference is 3, and twice 8 plus four times 5 is 36.
                    return a.size() == 2 && a[1] - a[0] == r.v[0] && r.v[1] * a[1] + r.v[2] * a[0] == r.v[3];
                }}},
        {1045, {"The sum of three numbers is (.+)\\. The largest number is (.+) the smallest, and the smallest is "
                "(.+) less than the middle number\\. Find the numbers\\.",
                "ntn",
                [](R r, A a) {
                    // The answer runs smallest, middle, largest, as in "5, 8, 30": the sum is 43,
                    // 30 is six times 5, and 8 - 5 is 3. The relations are tested as the question
                    // states them, so "-2, 0, 10" with a factor of negative five holds too.
                    return a.size() == 3 && sum(a) == r.v[0] && a[2] == r.v[1] * a[0] && a[1] - a[0] == r.v[2];
                }}},
        {1009, {"The sum of (.+) consecutive numbers is (.+)\\. What are the numbers\\?", "nn",
                [](R r, A a) { return qsizetype(a.size()) == r.v[0] && consecutive(a, 1, -1) && sum(a) == r.v[1]; }}},
        {1010, {"The sum of (.+) consecutive odd numbers is (.+)\\. Find the numbers\\.", "nn",
                [](R r, A a) { return qsizetype(a.size()) == r.v[0] && consecutive(a, 2, 1) && sum(a) == r.v[1]; }}},
        {1011, {"The sum of (.+) consecutive even numbers is (.+)\\. What are the numbers\\?", "nn",
                [](R r, A a) { return qsizetype(a.size()) == r.v[0] && consecutive(a, 2, 0) && sum(a) == r.v[1]; }}},
        {1039, {"The sum of the first and third of three consecutive numbers is (.+)\\. Find the numbers\\.", "n",
                [](R r, A a) { return a.size() == 3 && consecutive(a, 1, -1) && a[0] + a[2] == r.v[0]; }}},
        {1040, {"The sum of the largest and (.+) the smallest of three consecutive numbers is equal to (.+)\\. Find "
                "the numbers\\.",
                "tn",
                [](R r, A a) { return a.size() == 3 && consecutive(a, 1, -1) && a[2] + r.v[0] * a[0] == r.v[1]; }}},
        {1041, {"Find two consecutive even integers such that (.+) the smaller decreased by the larger is (.+)\\.",
                "tn", [](R r, A a) { return a.size() == 2 && consecutive(a, 2, 0) && r.v[0] * a[0] - a[1] == r.v[1]; }}},
        {1042, {"Find two consecutive odd integers such that (.+) the larger decreased by the smaller is (.+)\\.",
                "tn", [](R r, A a) { return a.size() == 2 && consecutive(a, 2, 1) && r.v[0] * a[1] - a[0] == r.v[1]; }}},
        {1043, {"(.+) more than the second of three consecutive even integers is the same as the difference between "
                "the third and (.+) the first\\. Find the numbers\\.",
                "nt",
                [](R r, A a) {
                    // For "6, 8, 10" with 6 more and four times: 8 + 6 is 14, and 4 x 6 - 10 is
                    // 14. The difference is taken as the multiple of the first less the third.
                    return a.size() == 3 && consecutive(a, 2, 0) && a[1] + r.v[0] == r.v[1] * a[0] - a[2];
                }}},
    };
    return s;
}

// An empty text when the question reads back and its answer holds, else what is wrong.
QString check(int id, const ProblemText& p)
{
    // at() throws for an id that has no shape, so a missing entry cannot pass as a solved
    // question.
    const Shape& shape = shapes().at(id);
    // Each shape's expression is compiled once: compiling it costs far more than a match.
    static std::map<int, QRegularExpression> compiled;
    // Looked up before anything is built, so the pattern text is put together and compiled only
    // the first time an id comes by.
    auto it = compiled.find(id);
    if (it == compiled.end())
        it = compiled.emplace(id, QRegularExpression(QStringLiteral("^") + shape.pattern + QStringLiteral("$"))).first;
    // With both anchors in place any text before or after the expected sentence makes the match
    // fail.
    const auto m = it->second.match(p.question);
    if (!m.hasMatch())
        return QStringLiteral("question has another shape");
    Read read;
    // The letters drive the loop. Capture 0 is the whole match, so letter k belongs to capture k +
    // 1.
    for (int k = 0; k < shape.kinds.size(); ++k) {
        const QString piece = m.captured(k + 1);
        const QChar kind = shape.kinds[k];
        // A fraction goes into num and den and adds nothing to v, which is why the v[] indexes in
        // the shapes count only the other pieces.
        if (kind == QLatin1Char('f')) {
            const auto f = readFraction(piece);
            if (!f)
                return QStringLiteral("no fraction: ") + piece;
            read.num = f->first;
            read.den = f->second;
        } else {
            // The two readers do not overlap: "three" is no multiplier and "three times" is no
            // number, so a question that uses the wrong form is reported here with the piece at
            // fault.
            const auto v = kind == QLatin1Char('t') ? readTimes(piece) : readNumber(piece);
            if (!v)
                return QStringLiteral("no number: ") + piece;
            read.v.push_back(*v);
        }
    }
    // readAnswer sets this in every case; it is tested before the numbers are handed to the
    // condition.
    bool ok = false;
    const Numbers answer = readAnswer(p.answer, &ok);
    if (!ok)
        return QStringLiteral("answer is not a list of numbers");
    // The condition is asked last, when both texts have been read in full, so this message means
    // wrong arithmetic and not a wording that could not be read.
    return shape.holds(read, answer) ? QString() : QStringLiteral("answer does not solve the question");
}

}  // namespace

// Thousands of seeded generations of every template over ranges from tiny to the widest the
// boxes allow, negative and upside-down ones included: each question reads back in its own
// shape and its answer solves it.
TEST(NumberProblemTemplates, EveryAnswerSolvesItsQuestion)
{
    // The narrow ranges matter as much as the wide ones: in 1 to 2 a search can run out of tries,
    // and the question it then writes must still be solved by its answer. 5 to 5 leaves the range
    // number no choice, and 10 to 2 has its ends swapped.
    const std::vector<ProblemRange> ranges = {{2, 10, false},     {5, 5, false},       {1, 2, false},
                                              {-10, 10, true},    {-50, -3, true},     {0, 100, false},
                                              {10, 1000, false},  {-32768, 32767, true}, {10, 2, false}};
    // Equal sizes, together with the lookup by id for each template in the loop, mean that no
    // shape is left without a template and no template without a shape.
    ASSERT_EQ(shapes().size(), NumberProblemTemplates().size());
    // A fixed seed before the loops makes a failure come back with the same question on the next
    // run.
    rng().seed(20261213);
    rng().setClockReseedEnabled(false);
    for (const ProblemTemplate& t : NumberProblemTemplates()) {
        for (const ProblemRange& range : ranges) {
            // At the full count of 150 this makes 46 x 9 x 150 = 62,100 questions, which is why
            // the expressions are kept between calls.
            for (int k = 0; k < Sweep(150); ++k) {
                const ProblemText p = MakeNumberProblem(t.id, range);
                const QString fault = check(t.id, p);
                // Stops at the first failure and prints the template, the range and both texts,
                // enough to work the problem out by hand.
                ASSERT_TRUE(fault.isEmpty()) << t.id << " [" << range.low << ", " << range.high
                                             << "]: " << fault.toStdString() << "\n  " << p.question.toStdString()
                                             << "\n  " << p.answer.toStdString();
            }
        }
    }
    rng().setClockReseedEnabled(true);
}

// The range number a template asks for runs from Low to High, both ends included (boxes
// the wrong way round give the same numbers), in every template whose first answer is it:
// at Low 1, High 3 each of 1, 2 and 3 comes up, High about as often as the others. The
// even and odd ones stay in the range too, High drawn included.
TEST(NumberProblemTemplates, RangeNumbersRunFromLowToHighBothIncluded)
{
    rng().seed(11);
    rng().setClockReseedEnabled(false);
    // Each template with the kind of its number: -1 any, 0 even, 1 odd.
    const std::pair<int, int> templates[] = {{1000, -1}, {1002, -1}, {1005, -1}, {1006, -1}, {1009, -1},
                                             {1019, -1}, {1022, -1}, {1023, -1}, {1028, -1}, {1031, -1},
                                             {1034, -1}, {1039, -1}, {1040, -1}, {1044, -1}, {1010, 1},
                                             {1011, 0},  {1041, 0},  {1042, 1},  {1043, 0}};
    // The first two hold the same numbers in either order. 2 to 3 leaves a single candidate for
    // the even and odd templates: 2 for the even ones and 3 for the odd ones.
    const ProblemRange ranges[] = {{1, 3, false}, {3, 1, false}, {-2, 2, true}, {-20, 20, true}, {2, 3, false}};
    for (const ProblemRange& range : ranges) {
        // Puts the ends in order for the expected set; the template still receives the range as it
        // was written.
        const long long lo = std::min(range.low, range.high), hi = std::max(range.low, range.high);
        for (const auto& [id, parity] : templates) {
            // The numbers that may come up: all of the range, or those of the right parity. For -2
            // to 2 that is -2, 0, 2 when even and -1, 1 when odd.
            std::set<long long> expected;
            for (long long v = lo; v <= hi; ++v)
                if (parity < 0 || (v % 2 + 2) % 2 == parity)
                    expected.insert(v);
            // How often each first number came up. Its size tells whether the set is complete, and
            // its counts serve the test of High below.
            std::map<long long, int> seen;
            // A short sweep runs on until every number of a small range has come up.
            int draws = 0;
            // Makes at least the sweep's count and at most 300 questions. Between the two it goes
            // on only while a set of five or fewer numbers is incomplete, so a short sweep does
            // not fail for want of luck.
            for (; draws < 300 && (draws < Sweep(300) || (expected.size() <= 5 && seen.size() < expected.size()));
                 ++draws) {
                // Takes the part of the answer before the first comma: "5, 6, 7" gives 5, and an
                // answer with one number is taken whole.
                const long long b = MakeNumberProblem(id, range).answer.section(QStringLiteral(", "), 0, 0).toLongLong();
                // Guards the limits: one number outside the range, or of the wrong parity, ends
                // the test with that number.
                ASSERT_TRUE(expected.count(b)) << id << " [" << range.low << ", " << range.high << "]: " << b;
                ++seen[b];
            }
            // The large range, -20 to 20, is left out: with up to 41 candidates, 300 draws could
            // miss one by chance.
            if (expected.size() <= 5) {
                EXPECT_EQ(seen.size(), expected.size()) << id << " [" << range.low << ", " << range.high << "]";
            }
            // Judged only after the full 300 draws, as fewer would be too few to count on. Each of
            // 1, 2 and 3 should come up about 100 times.
            if (parity < 0 && range.low == 1 && range.high == 3 && draws == 300) {
                // The limit is 300 / 5 = 60, far enough below 100 to allow for chance, yet it
                // fails when High is reached much less often than the others.
                EXPECT_GT(seen[3], draws / 5) << id;
            }
        }
    }
    rng().setClockReseedEnabled(true);
}

// Small numbers of 1000 and 1005 are written in words, larger ones in digits.
TEST(NumberProblemTemplates, WordRule)
{
    rng().seed(7);
    rng().setClockReseedEnabled(false);
    // Reaches past 9 on both sides of 0, so that negative numbers are held to the same rule as
    // positive ones.
    const ProblemRange range{-20, 20, true};
    bool sawWords = false, sawDigits = false;
    for (int k = 0; k < Sweep(3000); ++k) {
        const ProblemText p = MakeNumberProblem(1005, range);
        // Picks out the added number: "The sum of a number and seven is 12" gives "seven".
        static const QRegularExpression re(QStringLiteral("and (.+) is"));
        const QString x = re.match(p.question).captured(1);
        // Words that cannot be read become 999, a number that ought to be in digits, so the
        // comparison below fails for them instead of passing unnoticed.
        const long long v = readNumber(x).value_or(999);
        static const QRegularExpression anyDigit(QStringLiteral("\\d"));
        const bool digits = x.contains(anyDigit);
        // An equality of two conditions, so it works both ways: -9 to 9 must have no digit, and
        // anything beyond must have one.
        ASSERT_EQ(digits, v < -9 || v > 9) << p.question.toStdString();
        (digits ? sawDigits : sawWords) = true;
    }
    // Without this the loop would also pass if all its numbers had fallen on one side of the
    // limit.
    EXPECT_TRUE(sawWords && sawDigits);
    // Range 5 to 5: every range number is 5.
    for (int k = 0; k < 50; ++k)
        EXPECT_EQ(MakeNumberProblem(1039, {5, 5, false}).answer, "5, 6, 7");
    // Put back after the last use of the seeded generator, for the tests that follow in the same
    // program.
    rng().setClockReseedEnabled(true);
}

}  // namespace test_numberproblems_templates
