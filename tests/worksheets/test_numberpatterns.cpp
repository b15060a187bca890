// Number Patterns: every row of many seeded pages per level and decimals option read back
// from the page and matched against the rules worked out here (start, steps, bounds, the
// next two terms and the rule text), the option boxes, the row layout, the answers and
// worksheet files.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <vector>

#include "app/Appliers.h"
#include "app/PageSetup.h"
#include "app/Utilities.h"
#include "lib/runtime/NumberLocale.h"
#include "puzzle_fixture.h"
#include "support/sweep.h"
#include "worksheets/puzzles/frmPatterns.h"

namespace test_numberpatterns {

using namespace tv;
using namespace tv::test;

namespace {

using PatternsWindow = PuzzleWindow<frmPatterns>;
constexpr const char* kClass = "frmPatterns";
const int kPages = Sweep(1000);

// A rule as a teacher would write it down: where its start and step values may lie and
// the step from term j to term j + 1 (j from 0) for them.
struct RuleCase {
    bool difficult;
    int rule;
    int sLow, sHigh;
    int pLow, pHigh;       // p's bounds (for rule 4 taken from q, for rule 6 from s)
    bool hasQ;
    int listedWhole, listedDecimal;
};

// A step: '+', '-' or 'x' (doubling) and its amount.
struct Move {
    char op;
    int amount;
};

Move moveOf(const RuleCase& r, int j, int p, int q)
{
    const int pair = j / 2;
    const bool odd = j % 2 == 1;
    if (!r.difficult)
        return {r.rule <= 2 ? '+' : '-', p};
    switch (r.rule) {
    case 1: return odd ? Move{'-', q} : Move{'+', p + pair};
    case 2: return odd ? Move{'+', q} : Move{'-', p + pair};
    case 3: return odd ? Move{'-', q} : Move{'+', p};
    case 4: return odd ? Move{'+', p} : Move{'-', q};
    case 5: return odd ? Move{'+', p} : Move{'x', 2};
    case 6: return odd ? Move{'-', p} : Move{'x', 2};
    case 7: return {'+', p - j};
    case 8: return {'+', p + 2 * j};
    case 9: return {'-', p + 2 * j};
    case 10: return {'+', p + j};
    case 11: return odd ? Move{'+', q} : Move{'+', p + pair};
    default: return odd ? Move{'-', q} : Move{'-', p + pair};
    }
}

const RuleCase kRules[] = {
    {false, 1, 0, 69, 2, 5, false, 1, 1},   {false, 2, 0, 29, 6, 9, false, 1, 1},
    {false, 3, 45, 84, 2, 5, false, 1, 1},  {false, 4, 75, 99, 6, 9, false, 1, 1},
    {true, 1, 10, 69, 2, 8, true, 6, 5},    {true, 2, 40, 89, 2, 8, true, 6, 5},
    {true, 3, 10, 69, 2, 6, true, 6, 5},    {true, 4, 5, 64, 0, 0, true, 6, 5},
    {true, 5, 1, 4, 1, 3, false, 6, 6},     {true, 6, 2, 7, 0, 0, false, 6, 6},
    {true, 7, 0, 49, 7, 10, false, 4, 4},   {true, 8, 0, 29, 1, 6, false, 5, 5},
    {true, 9, 90, 99, 1, 3, false, 5, 5},   {true, 10, 0, 49, 2, 6, false, 4, 4},
    {true, 11, 10, 69, 2, 8, true, 6, 5},   {true, 12, 50, 99, 2, 5, true, 6, 5},
};

// The bounds of p and q a rule draws them from.
bool drawnInBounds(const RuleCase& r, int s, int p, int q)
{
    if (s < r.sLow || s > r.sHigh)
        return false;
    if (r.difficult && r.rule == 4)
        return q >= 1 && q <= 5 && p >= q + 1 && p <= q + 5;
    if (r.difficult && r.rule == 6)
        return p >= 1 && p <= s - 1 && q == 0;
    if (p < r.pLow || p > r.pHigh)
        return false;
    if (!r.hasQ)
        return q == 0;
    const int qHigh = r.difficult && r.rule == 3 ? p - 1 : p;
    return q >= 1 && q <= qHigh;
}

QString number(int tenthsOrWhole, bool decimals, const NumberLocale& loc)
{
    // Written by hand: tenths with the locale's separator, no trailing zero.
    if (!decimals)
        return QString::number(tenthsOrWhole);
    const int whole = tenthsOrWhole / 10, tenth = tenthsOrWhole % 10;
    return tenth == 0 ? QString::number(whole) : QString::number(whole) + loc.decimalSeparator + QString::number(tenth);
}

// The texts of a row for a rule, start and steps, worked out here.
struct Texts {
    QString shown, answers, rule;
    int low = 0, high = 0;  // the smallest and largest of the nine terms
};

// The nine terms of a row (tenths in a decimal row) from its start and steps.
void patternTerms(const RuleCase& r, int s, int p, int q, int (&terms)[9])
{
    terms[0] = s;
    for (int j = 0; j < 8; ++j) {
        const Move m = moveOf(r, j, p, q);
        terms[j + 1] = m.op == 'x' ? terms[j] * 2 : m.op == '+' ? terms[j] + m.amount : terms[j] - m.amount;
    }
}

Texts textsFor(const RuleCase& r, int s, int p, int q, bool decimals, const NumberLocale& loc)
{
    int terms[9];
    patternTerms(r, s, p, q, terms);
    Texts t;
    t.low = *std::min_element(terms, terms + 9);
    t.high = *std::max_element(terms, terms + 9);
    const int given = decimals ? 6 : 7;
    for (int j = 0; j < given; ++j)
        t.shown += number(terms[j], decimals, loc) + ", ";
    t.answers = number(terms[given], decimals, loc) + ", " + number(terms[given + 1], decimals, loc);
    QStringList steps;
    const int listed = decimals ? r.listedDecimal : r.listedWhole;
    for (int j = 0; j < listed; ++j) {
        const Move m = moveOf(r, j, p, q);
        steps << (m.op == 'x' ? QStringLiteral("x 2") : QString(QChar::fromLatin1(m.op)) + " " + number(m.amount, decimals, loc));
    }
    t.rule = "(" + steps.join(' ') + (r.difficult ? "...)" : ")");
    return t;
}

// The rule, start and steps that give a row exactly, or nothing.
struct Match {
    const RuleCase* rule;
    int p, q;
};

std::optional<Match> matchRow(const QString& shown, const QString& answers, const QString& rule, bool decimals,
                              const NumberLocale& loc, Texts* texts)
{
    // The first term gives s; p and q are tried over every value a rule could draw. The terms
    // read from the row pass over the rules whose numbers differ before any text is written.
    std::vector<int> read;
    for (QString term : shown.split(QStringLiteral(", "), Qt::SkipEmptyParts)) {
        term.replace(loc.decimalSeparator, QStringLiteral("."));
        read.push_back(static_cast<int>(std::lround(term.toDouble() * (decimals ? 10 : 1))));
    }
    if (read.empty())
        return std::nullopt;
    const int s = read.front();
    for (const RuleCase& r : kRules)
        for (int p = 0; p <= 10; ++p)
            for (int q = 0; q <= 10; ++q) {
                if (!drawnInBounds(r, s, p, q))
                    continue;
                int terms[9];
                patternTerms(r, s, p, q, terms);
                if (read.size() > 9 || !std::equal(read.begin(), read.end(), terms))
                    continue;
                const Texts t = textsFor(r, s, p, q, decimals, loc);
                if (t.shown == shown && t.answers == answers && t.rule == rule) {
                    *texts = t;
                    return Match{&r, p, q};
                }
            }
    return std::nullopt;
}

struct OptionSet {
    const char* name;
    int level;     // 0 easy, 1 difficult, 2 both
    int decimals;  // 0 decimals, 1 none, 2 mixed
    bool comma;
};

void PrintTo(const OptionSet& set, std::ostream* os) { *os << set.name; }

const OptionSet kSets[] = {
    {"Easy", 0, 1, false},          {"Difficult", 1, 1, false},         {"Both", 2, 1, false},
    {"EasyDecimals", 0, 0, false},  {"DifficultDecimals", 1, 0, false}, {"BothDecimals", 2, 0, true},
    {"EasyMixed", 0, 2, true},      {"DifficultMixed", 1, 2, false},    {"BothMixed", 2, 2, false},
};

class NumberPatternsPages : public ::testing::TestWithParam<OptionSet> {};

QString caption(const PatternsWindow& w, const char* array, int i)
{
    return w.label(QString::fromLatin1(array), i)->caption();
}

}  // namespace

// Over many seeded pages of each option set, every row follows one of the rules the
// options allow, from a start and steps within the rule's bounds; its answers are the
// next two terms, its rule text lists the rule's first steps, every term lies in 0..139
// (tenths in a decimal row), and the rows of a mixed sheet come with and without
// decimals.
TEST_P(NumberPatternsPages, EveryRowFollowsItsRule)
{
    const OptionSet& set = GetParam();
    const NumberLocale loc = set.comma ? NumberLocale::german() : NumberLocale::english();
    ScopedNumberLocale scope(loc);
    PatternsWindow w(kClass, 900 + set.level * 3 + set.decimals);
    App().IsLoading = true;
    w.option(QStringLiteral("optLevels"), set.level)->setValue(true);
    w.option(QStringLiteral("optDecimals"), set.decimals)->setValue(true);
    w.box(QStringLiteral("txtQuestions"), 0)->setText(QStringLiteral("20"));
    App().IsLoading = false;
    int kinds[2] = {}, decimalRows[2] = {};
    for (int page = 0; page < kPages; ++page) {
        w->Generate();
        for (int i = 1; i <= 20; ++i) {
            const QString shown = caption(w, "lblFirstNum", i), answers = caption(w, "lblAnswer", i),
                          rule = caption(w, "lblAnswer2", i);
            const int given = static_cast<int>(shown.count(QStringLiteral(", ")));
            ASSERT_TRUE(given == 6 || given == 7) << shown.toStdString();
            const bool decimals = given == 6;
            if (set.decimals != 2) {
                ASSERT_EQ(decimals, set.decimals == 0) << shown.toStdString();
            }
            Texts texts;
            const std::optional<Match> m = matchRow(shown, answers, rule, decimals, loc, &texts);
            ASSERT_TRUE(m) << "page " << page << " row " << i << ": " << shown.toStdString() << " | "
                           << answers.toStdString() << " | " << rule.toStdString();
            ASSERT_TRUE(set.level == 2 || m->rule->difficult == (set.level == 1)) << rule.toStdString();
            ASSERT_GE(texts.low, 0);
            ASSERT_LE(texts.high, 139);
            ++kinds[m->rule->difficult];
            ++decimalRows[decimals];
            ASSERT_FALSE(w.label(QStringLiteral("lblAnswer"), i)->visible());
            ASSERT_TRUE(w.label(QStringLiteral("lblFirstUnit"), i)->visible());
        }
    }
    if (set.level == 2) {
        EXPECT_TRUE(kinds[0] > 0 && kinds[1] > 0);
    }
    if (set.decimals == 2) {
        EXPECT_TRUE(decimalRows[0] > 0 && decimalRows[1] > 0);
    }
    EXPECT_TRUE(w->failedSteps().isEmpty()) << w->failedSteps().join(',').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Options, NumberPatternsPages, ::testing::ValuesIn(kSets),
                         [](const auto& info) { return std::string(info.param.name); });

// The worked examples: texts of given rules and values, in both separators.
TEST(NumberPatternsRules, WorkedExamples)
{
    struct Example {
        bool difficult;
        int rule, s, p, q;
        bool decimals;
        const char *shown, *answers, *text;
    };
    const Example examples[] = {
        {false, 2, 20, 6, 0, true, "2, 2.6, 3.2, 3.8, 4.4, 5, ", "5.6, 6.2", "(+ 0.6)"},
        {false, 1, 0, 3, 0, false, "0, 3, 6, 9, 12, 15, 18, ", "21, 24", "(+ 3)"},
        {true, 1, 10, 3, 2, false, "10, 13, 11, 15, 13, 18, 16, ", "22, 20", "(+ 3 - 2 + 4 - 2 + 5 - 2...)"},
        {true, 7, 0, 10, 0, true, "0, 1, 1.9, 2.7, 3.4, 4, ", "4.5, 4.9", "(+ 1 + 0.9 + 0.8 + 0.7...)"},
        {true, 5, 4, 3, 0, true, "0.4, 0.8, 1.1, 2.2, 2.5, 5, ", "5.3, 10.6", "(x 2 + 0.3 x 2 + 0.3 x 2 + 0.3...)"},
        {true, 6, 7, 1, 0, false, "7, 14, 13, 26, 25, 50, 49, ", "98, 97", "(x 2 - 1 x 2 - 1 x 2 - 1...)"},
    };
    for (const Example& e : examples) {
        SCOPED_TRACE(e.text);
        for (bool comma : {false, true}) {
            ScopedNumberLocale scope(comma ? NumberLocale::german() : NumberLocale::english());
            const patterns::Row made = patterns::RowFor(e.difficult, e.rule, e.s, e.p, e.q, e.decimals);
            EXPECT_EQ(made.shown, comma ? QString::fromLatin1(e.shown).replace('.', ',') : QString::fromLatin1(e.shown));
            EXPECT_EQ(made.answers, comma ? QString::fromLatin1(e.answers).replace('.', ',') : QString::fromLatin1(e.answers));
            QString text = QString::fromLatin1(e.text);
            if (comma) {
                text.replace(QStringLiteral("...)"), QStringLiteral("#"));
                text.replace('.', ',');
                text.replace(QStringLiteral("#"), QStringLiteral("...)"));
            }
            EXPECT_EQ(made.ruleText, text);
        }
    }
}

// The option panel as designed; the count box keeps 1..20 and takes digits only; a level
// or decimals click draws new rows, a new count waits for Generate.
TEST(NumberPatternsWindow, OptionsAndCountBox)
{
    PatternsWindow w(kClass);
    struct Opt {
        const char* array;
        int index;
        const char *caption, *tip;
        bool selected;
    };
    const Opt opts[] = {
        {"optLevels", 0, "Easy Patterns", "Generates easy number patterns.", true},
        {"optLevels", 1, "Difficult Patterns", "Generates more difficult number patterns.", false},
        {"optLevels", 2, "Easy and Difficult Patterns", "Generates a mix of easy and difficult number patterns.", false},
        {"optDecimals", 0, "Decimals", "Includes decimals in number patterns.", false},
        {"optDecimals", 1, "No Decimals", "Does not include decimals in number patterns.", true},
        {"optDecimals", 2, "Mixed", "Decimals are included in some number patterns.", false},
        {"optNumbering", 0, "No Numbering", "Question numbering format.", false},
        {"optNumbering", 1, "By Row", "Question numbering format.", true},
    };
    for (const Opt& o : opts) {
        const OptionButton* b = w.option(QString::fromLatin1(o.array), o.index);
        ASSERT_TRUE(b) << o.caption;
        EXPECT_EQ(b->caption(), o.caption);
        EXPECT_EQ(b->toolTipText(), o.tip);
        EXPECT_EQ(b->value(), o.selected) << o.caption;
    }
    EXPECT_EQ(w.get<Frame>(QStringLiteral("Frame2"), 0)->caption(), "Level of Difficulty");
    EXPECT_EQ(w.get<Frame>(QStringLiteral("Frame2"), 1)->caption(), "Decimals");
    TextBox* count = w.box(QStringLiteral("txtQuestions"), 0);
    EXPECT_EQ(count->text(), "10");
    EXPECT_EQ(count->toolTipText(), "Number of Questions");
    EXPECT_EQ(w->WS().Page().intQuestions, 10);
    EXPECT_TRUE(w.label(QStringLiteral("lblFirstNum"), 10)->visible());
    EXPECT_FALSE(w.label(QStringLiteral("lblFirstNum"), 11)->visible());

    int beeps = 0;
    auto oldBeep = setBeepSink([&] { ++beeps; });
    count->setText(QStringLiteral("25"));
    EXPECT_EQ(count->text(), "20");
    count->setText(QString());
    EXPECT_EQ(count->text(), "1");
    count->setText(QStringLiteral("5"));
    count->typeText(QStringLiteral("x-"));
    EXPECT_EQ(count->text(), "5");
    EXPECT_EQ(beeps, 2);
    setBeepSink(oldBeep);

    // A new count waits for Generate; a level or decimals click draws at once.
    count->setText(QStringLiteral("3"));
    const QString first = caption(w, "lblFirstNum", 1);
    EXPECT_EQ(w->WS().Page().intQuestions, 10);
    w.option(QStringLiteral("optDecimals"), 2)->click();
    EXPECT_EQ(w->WS().Page().intQuestions, 3);
    EXPECT_NE(caption(w, "lblFirstNum", 1), first);
    EXPECT_FALSE(w.label(QStringLiteral("lblFirstNum"), 4)->visible());
    // A fraction a paste brings is rounded half to even.
    for (auto [text, rows] : {std::pair{"2.5", 2}, std::pair{"3.5", 4}}) {
        count->setText(QString::fromLatin1(text));
        w->Generate();
        EXPECT_EQ(w->WS().Page().intQuestions, rows) << text;
    }
    EXPECT_TRUE(w->failedSteps().isEmpty()) << w->failedSteps().join(',').toStdString();
}

// Rows one pitch apart in the middle of the question area, each label a fixed gap right of
// the one before for any font size; numbering hides or shows the numbers only.
TEST(NumberPatternsWindow, RowLayout)
{
    for (int paper : {Letter, A4, Legal}) {
        PatternsWindow w(kClass, 5, paper);
        for (const char* count : {"20", "1"}) {
            SCOPED_TRACE(testing::Message() << paper << " count " << count);
            w.box(QStringLiteral("txtQuestions"), 0)->setText(QString::fromLatin1(count));
            w->Generate();
            const auto& page = w->WS().Page();
            const int n = page.intQuestions;
            EXPECT_EQ(page.intQuestionsPerRow, 1);
            EXPECT_EQ(page.intRowsPerPage, n);
            const double pitch = page.sngWrkSpcHeight / n;
            // One pitch apart, the rows lowered as one into the middle of the area.
            const double first = w.label(QStringLiteral("lblNumber"), 1)->top();
            EXPECT_GE(first, page.sngWrkSpcTop);
            for (int i = 1; i <= n; ++i) {
                const Label* number = w.label(QStringLiteral("lblNumber"), i);
                const Label* terms = w.label(QStringLiteral("lblFirstNum"), i);
                const Label* answer = w.label(QStringLiteral("lblAnswer"), i);
                const Label* rule = w.label(QStringLiteral("lblAnswer2"), i);
                const Label* blank = w.label(QStringLiteral("lblFirstUnit"), i);
                EXPECT_NEAR(number->top(), first + (i - 1) * pitch, 1e-3);
                EXPECT_EQ(number->caption(), QString::number(i));
                EXPECT_NEAR(terms->left(), number->left() + number->width() + 6, 1e-9);
                EXPECT_NEAR(answer->left(), terms->left() + terms->width() + 6, 1e-9);
                EXPECT_NEAR(rule->left(), answer->left() + answer->width() + 9, 1e-9);
                EXPECT_EQ(blank->left(), answer->left());
                EXPECT_EQ(blank->caption(), " __ , __");
                for (const Label* l : {terms, answer, rule, blank})
                    EXPECT_EQ(l->top(), number->top());
                EXPECT_TRUE(terms->visible() && blank->visible() && number->visible());
            }
        }
    }

    PatternsWindow w(kClass);
    QStringList before;
    for (int i = 1; i <= 10; ++i)
        before << caption(w, "lblFirstNum", i);
    const double top5 = w.label(QStringLiteral("lblFirstNum"), 5)->top();
    w.option(QStringLiteral("optNumbering"), 0)->click();
    EXPECT_EQ(w->WS().Page().intNumbering, 0);
    EXPECT_FALSE(w.label(QStringLiteral("lblNumber"), 5)->visible());
    // The rows keep their places; the block stands again in the middle without the numbers'
    // rings, which reach a little above the first row (less than half a unit of a change).
    EXPECT_NEAR(w.label(QStringLiteral("lblFirstNum"), 5)->top(), top5, 0.5);
    w.option(QStringLiteral("optNumbering"), 2)->click();
    EXPECT_TRUE(w.label(QStringLiteral("lblNumber"), 5)->visible());
    QStringList after;
    for (int i = 1; i <= 10; ++i)
        after << caption(w, "lblFirstNum", i);
    EXPECT_EQ(after, before);

    // A larger font after Answers: the answers stay shown, the rules 9 right of them.
    w->Answers();
    w->WS().Font().sngSize = 12.75;
    ApplyFontSettings(*w);
    w->FinalLayout();
    for (int i = 1; i <= 10; ++i) {
        const Label* answer = w.label(QStringLiteral("lblAnswer"), i);
        const Label* rule = w.label(QStringLiteral("lblAnswer2"), i);
        EXPECT_TRUE(answer->visible() && rule->visible());
        EXPECT_FALSE(w.label(QStringLiteral("lblFirstUnit"), i)->visible());
        EXPECT_NEAR(rule->left(), answer->left() + answer->width() + 9, 1e-9);
    }
}

// The answers in the answer colour with the answer-key mark; Clear Answers brings the
// blanks back; header and page changes keep the rows, Generate draws new ones hidden.
TEST(NumberPatternsWindow, AnswersAndRelayout)
{
    PatternsWindow w(kClass);
    App().OptionSettings.AnswerColor = 0;
    w->WS().Font().lngColor = 0x00008000;
    ApplyFontSettings(*w);
    w->Answers();
    EXPECT_TRUE(w->imgAnswerKey1()->visible() || w->imgAnswerKey2()->visible());
    for (int i = 1; i <= 10; ++i) {
        for (const char* a : {"lblAnswer", "lblAnswer2"}) {
            EXPECT_TRUE(w.label(QString::fromLatin1(a), i)->visible());
            EXPECT_EQ(w.label(QString::fromLatin1(a), i)->foreColor(), 255);
        }
        EXPECT_EQ(w.label(QStringLiteral("lblFirstNum"), i)->foreColor(), 0x00008000);
        EXPECT_FALSE(w.label(QStringLiteral("lblFirstUnit"), i)->visible());
    }
    QStringList before;
    for (int i = 1; i <= 10; ++i)
        before << caption(w, "lblFirstNum", i) + caption(w, "lblAnswer", i) + caption(w, "lblAnswer2", i);
    auto rows = [&] {
        QStringList now;
        for (int i = 1; i <= 10; ++i)
            now << caption(w, "lblFirstNum", i) + caption(w, "lblAnswer", i) + caption(w, "lblAnswer2", i);
        return now;
    };
    PatternsWindow::setPaper(A4);
    w->ReloadWorksheet();
    EXPECT_EQ(rows(), before);
    w->AdjustLayout();
    EXPECT_EQ(rows(), before);
    EXPECT_TRUE(w.label(QStringLiteral("lblAnswer"), 1)->visible());
    w->ClearAnswers();
    EXPECT_FALSE(w->imgAnswerKey1()->visible() || w->imgAnswerKey2()->visible());
    EXPECT_TRUE(w.label(QStringLiteral("lblFirstUnit"), 1)->visible());
    w->Answers();
    w->Generate();
    EXPECT_NE(rows(), before);
    EXPECT_FALSE(w.label(QStringLiteral("lblAnswer2"), 1)->visible());
    EXPECT_TRUE(w.label(QStringLiteral("lblFirstUnit"), 1)->visible());
    EXPECT_TRUE(w->failedSteps().isEmpty()) << w->failedSteps().join(',').toStdString();
}

// A sheet saved with its answers shown opens with the same rows and options, laid out for
// its page, answers hidden; a file that selects no level draws easy rows instead of
// stopping.
TEST(NumberPatternsWindow, SavedSheetAndNoLevel)
{
    PatternsWindow w(kClass);
    w.option(QStringLiteral("optLevels"), 2)->click();
    w.option(QStringLiteral("optNumbering"), 2)->click();
    w->Answers();
    const WorksheetFileRecord record = w.saved();
    auto opened = w.open(record);
    for (int i = 1; i <= 10; ++i)
        for (const char* a : {"lblFirstNum", "lblAnswer", "lblAnswer2"})
            EXPECT_EQ(opened->host().get<Label>(QString::fromLatin1(a), i)->caption(), caption(w, a, i));
    EXPECT_FALSE(opened->host().get<Label>(QStringLiteral("lblAnswer"), 1)->visible());
    EXPECT_TRUE(opened->host().get<Label>(QStringLiteral("lblFirstUnit"), 1)->visible());
    EXPECT_TRUE(opened->host().get<OptionButton>(QStringLiteral("optLevels"), 2)->value());
    EXPECT_TRUE(opened->host().get<OptionButton>(QStringLiteral("optNumbering"), 2)->value());
    EXPECT_EQ(opened->WS().Page().intNumbering, 2);
    EXPECT_TRUE(opened->failedSteps().isEmpty()) << opened->failedSteps().join(',').toStdString();

    App().IsLoading = true;
    for (int i = 0; i < 3; ++i)
        opened->host().get<OptionButton>(QStringLiteral("optLevels"), i)->setValue(false);
    App().IsLoading = false;
    opened->Generate();
    for (int i = 1; i <= 10; ++i) {
        const QString rule = opened->host().get<Label>(QStringLiteral("lblAnswer2"), i)->caption();
        EXPECT_FALSE(rule.endsWith(QLatin1String("...)"))) << rule.toStdString();
    }
}

// Long difficult rows with their answers in a large font on narrow paper: every row keeps
// inside the question area and clear of the next, in a smaller print size where needed;
// rows that fit keep the worksheet font.
TEST(NumberPatternsWindow, RowsStayOnThePage)
{
    for (int paper : {Letter, A4}) {
        for (double size : {8.25, 12.75}) {
            SCOPED_TRACE(testing::Message() << paper << " size " << size);
            PatternsWindow w(kClass, 3, paper);
            w->WS().Font().sngSize = size;
            ApplyFontSettings(*w);
            w.box(QStringLiteral("txtQuestions"), 0)->setText(QStringLiteral("20"));
            App().IsLoading = true;
            w.option(QStringLiteral("optLevels"), 1)->setValue(true);
            w.option(QStringLiteral("optDecimals"), 2)->setValue(true);
            App().IsLoading = false;
            bool shrunk = false, kept = false;
            for (int page = 0; page < 60; ++page) {
                w->Generate();
                w->Answers();
                const auto& ws = w->WS().Page();
                for (int i = 1; i <= 20; ++i) {
                    const Label* rule = w.label(QStringLiteral("lblAnswer2"), i);
                    ASSERT_LE(rule->left() + rule->width(), ws.sngWrkSpcRight + 1e-6) << "page " << page << " row " << i;
                    if (i < 20) {
                        ASSERT_LE(rule->top() + rule->height(), w.label(QStringLiteral("lblAnswer2"), i + 1)->top() + 1e-6);
                    }
                    ASSERT_NEAR(rule->left(), w.label(QStringLiteral("lblAnswer"), i)->left() +
                                                  w.label(QStringLiteral("lblAnswer"), i)->width() + 9, 1e-9);
                }
                const double used = w.label(QStringLiteral("lblFirstNum"), 1)->fontSize();
                (used < size ? shrunk : kept) = true;
            }
            if (size > 10)
                EXPECT_TRUE(shrunk);
            else
                EXPECT_TRUE(kept);
        }
    }
}

}  // namespace test_numberpatterns
