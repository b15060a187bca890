#pragma once
// The number work of the Number Patterns worksheet, apart from its window: the 4 easy
// and 12 difficult rules, the draw of one row's rule, start and steps, its nine terms and
// the three texts a row shows (the terms given, the two to find, the rule).

#include <QString>
#include <array>

namespace tv::patterns {

constexpr int kEasyRules = 4;
constexpr int kDifficultRules = 12;
constexpr int kTerms = 9;

// What the level and decimals options allow (a damaged file may select no level: the
// rows are then easy).
struct RowChoice {
    bool easy = true;
    bool difficult = false;
    // 0 "Decimals", 1 "No Decimals", 2 "Mixed" (decided anew for every row).
    int decimals = 1;
};

// One step from a term to the next.
struct Step {
    enum Kind { Add, Subtract, Double } kind = Add;
    int value = 0;
};

// One drawn row: its rule, start and step values, terms and texts.
struct Row {
    bool difficult = false;
    int rule = 1;  // 1..4 easy, 1..12 difficult
    bool decimals = false;
    int s = 0, p = 0, q = 0;
    std::array<Step, kTerms - 1> steps{};
    std::array<int, kTerms> terms{};  // whole numbers; a decimal row shows tenths of them
    QString shown;    // the terms given, each followed by ", "
    QString answers;  // the next two terms, joined by ", "
    QString ruleText; // "(+ 3)", "(+ 3 - 2 + 4 - 2 + 5 - 2...)"
};

// The eight steps of a rule for its start and step values.
std::array<Step, kTerms - 1> RuleSteps(bool difficult, int rule, int p, int q);
// How many of the first steps the rule text names.
int ListedSteps(bool difficult, int rule, bool decimals);

// The row of a rule for its start and step values: terms and texts.
Row RowFor(bool difficult, int rule, int s, int p, int q, bool decimals);

// Draws one row from the program's running random sequence (no reseeding): the decimals
// flag, the kind, the rule number, then s, p and q in the rule's order.
Row DrawRow(const RowChoice& choice);

}  // namespace tv::patterns
