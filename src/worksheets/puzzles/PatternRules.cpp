/*
 * Builds number sequences from a rule number and up to three values. DrawRow picks the values at
 * random and hands them to RowFor, which draws nothing itself: it gets the steps from RuleSteps,
 * runs them from the start value to get the terms, and then writes the texts. All arithmetic is
 * done in whole numbers, and decimals appear only when a term or step becomes text. The ranges in
 * DrawRow and the formulas in RuleSteps depend on each other and must be changed together.
 */
#include "worksheets/puzzles/PatternRules.h"

#include <QStringList>

#include "lib/runtime/Conversions.h"
#include "lib/runtime/Random.h"

namespace tv::patterns {

namespace {

// A whole number from a to b, all equally likely.
int drawBetween(int a, int b) { return static_cast<int>(Int((b - a + 1) * static_cast<double>(rng().next()) + a)); }

Step add(int v) { return {Step::Add, v}; }
Step sub(int v) { return {Step::Subtract, v}; }
Step twice() { return {Step::Double, 2}; }

// A term as the page shows it: a whole number, or tenths kept in single precision.
QString termText(int term, bool decimals)
{
    if (!decimals)
        return NumberText(static_cast<float>(term));
    // Narrowing to single precision drops the noise of the product: 3 * 0.1 is slightly above 0.3
    // as a double.
    return NumberText(static_cast<float>(term * 0.1));
}

QString stepText(const Step& step, bool decimals)
{
    // Doubling works the same on tenths, so its factor is not scaled.
    if (step.kind == Step::Double)
        return QStringLiteral("x 2");
    const QString number = decimals ? NumberText(step.value * 0.1) : NumberText(static_cast<double>(step.value));
    return (step.kind == Step::Add ? QStringLiteral("+ ") : QStringLiteral("- ")) + number;
}

}  // namespace

// Even j is the first step of a pair and odd j the second. Difficult rule 1 with p = 3 and q = 2
// gives + 3, - 2, + 4, - 2, + 5, - 2, + 6, - 2, since half grows by one per pair.
std::array<Step, kTerms - 1> RuleSteps(bool difficult, int rule, int p, int q)
{
    std::array<Step, kTerms - 1> steps{};
    for (int j = 0; j < kTerms - 1; ++j) {
        const int half = j / 2;  // the pair of steps j belongs to
        const bool second = j % 2 == 1;
        Step& st = steps[static_cast<std::size_t>(j)];
        if (!difficult) {
            st = rule <= 2 ? add(p) : sub(p);
            continue;
        }
        switch (rule) {
        case 1: st = second ? sub(q) : add(p + half); break;
        case 2: st = second ? add(q) : sub(p + half); break;
        case 3: st = second ? sub(q) : add(p); break;
        case 4: st = second ? add(p) : sub(q); break;
        case 5: st = second ? add(p) : twice(); break;
        case 6: st = second ? sub(p) : twice(); break;
        // The step shrinks to p - 7 at the last j, so p must be at least 7 to keep it from turning
        // negative.
        case 7: st = add(p - j); break;
        case 8: st = add(p + 2 * j); break;
        case 9: st = sub(p + 2 * j); break;
        case 10: st = add(p + j); break;
        case 11: st = second ? add(q) : add(p + half); break;
        default: st = second ? sub(q) : sub(p + half); break;
        }
    }
    return steps;
}

// The default count covers exactly the steps between the given terms: seven whole numbers have six
// steps between them, six decimals have five. An easy rule repeats one step, so naming it once is
// enough. The result must not exceed the eight steps that exist.
int ListedSteps(bool difficult, int rule, bool decimals)
{
    if (!difficult)
        return 1;
    switch (rule) {
    case 5:
    case 6: return 6;
    case 7:
    case 10: return 4;
    case 8:
    case 9: return 5;
    default: return decimals ? 5 : 6;
    }
}

Row DrawRow(const RowChoice& choice)
{
    Row row;
    // Only the mixed setting takes a number from the random sequence here, so the setting shifts
    // the draws that follow.
    row.decimals = choice.decimals == 0 || (choice.decimals == 2 && drawBetween(0, 1) == 0);
    // Easy when the options allow nothing (a file with no level selected).
    const bool easyAllowed = choice.easy || !choice.difficult;
    // Draws again until an allowed level comes up, which gives both levels an equal chance when
    // both are allowed. The loop can end because easyAllowed is true whenever difficult is not.
    for (;;) {
        const int k = drawBetween(1, 2);
        if (k == 1 && easyAllowed) {
            row.difficult = false;
            break;
        }
        if (k == 2 && choice.difficult) {
            row.difficult = true;
            break;
        }
    }
    row.rule = drawBetween(1, row.difficult ? kDifficultRules : kEasyRules);

    int s = 0, p = 0, q = 0;
    if (!row.difficult) {
        static constexpr int kStart[kEasyRules][2] = {{0, 69}, {0, 29}, {45, 84}, {75, 99}};
        s = drawBetween(kStart[row.rule - 1][0], kStart[row.rule - 1][1]);
        // Odd easy rules take small steps and even ones large steps. The start ranges allow for
        // eight of them: rule 4 at its lowest goes from 75 down to 75 - 8 * 9 = 3.
        p = row.rule % 2 == 1 ? drawBetween(2, 5) : drawBetween(6, 9);
    } else {
        // The ranges keep every term at zero or above. Where one step value limits the other, the
        // limiting one has to be drawn first: p before q in most rules, but q before p in rule 4.
        switch (row.rule) {
        case 1: s = drawBetween(10, 69); p = drawBetween(2, 8); q = drawBetween(1, p); break;
        case 2: s = drawBetween(40, 89); p = drawBetween(2, 8); q = drawBetween(1, p); break;
        case 3: s = drawBetween(10, 69); p = drawBetween(2, 6); q = drawBetween(1, p - 1); break;
        case 4: s = drawBetween(5, 64); q = drawBetween(1, 5); p = drawBetween(q + 1, q + 5); break;
        case 5: s = drawBetween(1, 4); p = drawBetween(1, 3); break;
        // Keeping p below s makes each pair of steps a gain: 2 with p = 1 runs 2, 4, 3, 6, 5, 10.
        case 6: s = drawBetween(2, 7); p = drawBetween(1, s - 1); break;
        case 7: s = drawBetween(0, 49); p = drawBetween(7, 10); break;
        case 8: s = drawBetween(0, 29); p = drawBetween(1, 6); break;
        // The largest steps, 3 + 5 + ... + 17, take away 80, so a start of 90 still ends at 10.
        case 9: s = drawBetween(90, 99); p = drawBetween(1, 3); break;
        case 10: s = drawBetween(0, 49); p = drawBetween(2, 6); break;
        case 11: s = drawBetween(10, 69); p = drawBetween(2, 8); q = drawBetween(1, p); break;
        default: s = drawBetween(50, 99); p = drawBetween(2, 5); q = drawBetween(1, p); break;
        }
    }

    return RowFor(row.difficult, row.rule, s, p, q, row.decimals);
}

// Difficult rule 1 with s = 10, p = 3, q = 2 in whole numbers shows 10, 13, 11, 15, 13, 18, 16 and
// answers 22, 20. The same row in decimals shows 1 to 1.8 and answers 1.6, 2.2, leaving the ninth
// term unused.
Row RowFor(bool difficult, int rule, int s, int p, int q, bool decimals)
{
    Row row;
    row.difficult = difficult;
    row.rule = rule;
    row.s = s;
    row.p = p;
    row.q = q;
    row.decimals = decimals;
    row.steps = RuleSteps(difficult, rule, p, q);
    row.terms[0] = s;
    for (std::size_t j = 0; j + 1 < kTerms; ++j) {
        const Step& st = row.steps[j];
        const int t = row.terms[j];
        row.terms[j + 1] = st.kind == Step::Double ? 2 * t : st.kind == Step::Add ? t + st.value : t - st.value;
    }

    // A whole-number row shows seven terms and asks for the eighth and ninth; a decimal
    // row shows six and asks for the seventh and eighth.
    const int given = row.decimals ? 6 : 7;
    for (int j = 0; j < given; ++j)
        row.shown += termText(row.terms[static_cast<std::size_t>(j)], row.decimals) + QStringLiteral(", ");
    row.answers = termText(row.terms[static_cast<std::size_t>(given)], row.decimals) + QStringLiteral(", ") +
                  termText(row.terms[static_cast<std::size_t>(given + 1)], row.decimals);
    QStringList listed;
    const int count = ListedSteps(row.difficult, row.rule, row.decimals);
    for (int j = 0; j < count; ++j)
        listed << stepText(row.steps[static_cast<std::size_t>(j)], row.decimals);
    row.ruleText = QLatin1Char('(') + listed.join(QLatin1Char(' ')) +
                   (row.difficult ? QStringLiteral("...)") : QStringLiteral(")"));
    return row;
}

}  // namespace tv::patterns
