// Quick Facts: the generator checked against an independent computation over many seeded
// draws (answers, operands from their value rows, sum limits, no repeats while unused facts
// remain, operation shares and rows), the value-row buttons and handlers, empty rows from a
// file, in-place editing, answer lines and the per-row table.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "app/Utilities.h"
#include "app/WorksheetFileMapping.h"
#include "app/WorksheetFiles.h"
#include "support/sweep.h"
#include "test_basicops_fixture.h"
#include "worksheets/operations/frmQuickFacts.h"

namespace test_quickfacts {

using namespace tv;
using namespace tv::test;

namespace {
using QuickWindow = ArithWindow<frmQuickFacts>;
constexpr const char* kClass = "frmQuickFacts";
const QString kOps[] = {"Addition", "Subtraction", "Multiplication", "Division"};

// A caption read back as a whole number here (the captions carry no separators); a caption
// that is not one reads as a value no check accepts.
long long valueOf(const QString& caption)
{
    bool ok = false;
    const long long v = caption.toLongLong(&ok);
    return ok ? v : -999999;
}

QString opOf(const QuickWindow& w, int i) { return GetTagValue(w.label("lblFirstNum", i), "Operation"); }

void setRow(QuickWindow& w, const char* row, const std::set<int>& values)
{
    for (int v = 0; v <= 20; ++v)
        w.setCheck(row, v, values.count(v) > 0);
}

void setOps(QuickWindow& w, const std::set<int>& ops)
{
    for (int k = 0; k < 4; ++k)
        w.setCheck("chkOperations", k, ops.count(k) > 0);
}

void setLimit(QuickWindow& w, int upTo)
{
    App().IsLoading = true;
    w.get<ComboBox>("cboLimitSums", 0)->setListIndex(upTo == 0 ? 0 : upTo - 4);
    App().IsLoading = false;
}

// Every fact an operation can give, computed here from the rows and the limit: the pairs
// (first drawn value, second drawn value) as the repeat lists key them.
std::set<std::pair<int, int>> factPool(int op, const std::set<int>& F, const std::set<int>& S, int limit)
{
    std::set<std::pair<int, int>> pool;
    auto range = [](int top) {
        std::set<int> r;
        for (int v = 0; v <= top; ++v)
            r.insert(v);
        return r;
    };
    if (op == 0 && limit > 0) {
        std::set<int> firsts;
        for (int f : F)
            if (f < limit)
                firsts.insert(f);
        if (firsts.empty())
            firsts = {limit - 1};
        for (int f : firsts) {
            std::set<int> seconds;
            for (int s : S)
                if (s <= limit - f)
                    seconds.insert(s);
            if (seconds.empty())
                seconds = range(limit - f);
            for (int s : seconds)
                pool.insert({f, s});
        }
    } else if (op == 1) {
        for (int f : F) {
            std::set<int> seconds;
            for (int s : S)
                if (s <= f)
                    seconds.insert(s);
            if (seconds.empty())
                seconds = range(f);
            for (int s : seconds)
                pool.insert({f, s});
        }
    } else {
        for (int f : F)
            for (int s : S)
                pool.insert(op == 3 ? std::pair{f == 0 ? 2 : f, s == 0 ? 2 : s} : std::pair{f, s});
    }
    return pool;
}

}  // namespace

TEST(QuickFactsWindow, NewSheetIsTwentyVerticalAdditionsFromTheDesignedRows)
{
    QuickWindow w(kClass);
    ASSERT_EQ(w.n(), 20);
    const auto& page = w->WS().Page();
    EXPECT_EQ(page.intQuestionsPerRow, 4);
    EXPECT_EQ(page.intRowsPerPage, 5);
    EXPECT_EQ(page.intNumbering, 1);
    std::set<QString> facts;
    for (int i = 1; i <= 20; ++i) {
        EXPECT_EQ(opOf(w, i), "Addition");
        EXPECT_EQ(w.caption("lblOperand", i), "+");
        const long long a = valueOf(w.caption("lblFirstNum", i));
        const long long b = valueOf(w.caption("lblLastNum", i));
        EXPECT_TRUE(a >= 1 && a <= 10 && b >= 1 && b <= 5) << a << " " << b;
        EXPECT_EQ(w.caption("lblAnswer", i), QString::number(a + b));
        facts.insert(w.caption("lblFirstNum", i) + "," + w.caption("lblLastNum", i));
        EXPECT_FALSE(w.shown("lblAnswer", i));
        EXPECT_TRUE(w.shown("ALine", i));
        EXPECT_TRUE(w.shown("linLine", i));
    }
    EXPECT_EQ(facts.size(), 20u);
    EXPECT_FALSE(w.shown("lblFirstNum", 21));
    w->Answers();
    EXPECT_TRUE(w.shown("lblAnswer", 20));
    w->ClearAnswers();
    EXPECT_FALSE(w.shown("lblAnswer", 20));
    EXPECT_TRUE(w.messages.isEmpty());
    EXPECT_TRUE(w->failedSteps().isEmpty()) << w->failedSteps().join(",").toStdString();
}

// Over 1,000 seeded pages per option set: every answer equals the one computed here, every
// operand comes from its row (or, only when no checked value fits, from the stand-in the
// rules name), sums keep to the limit, differences are never negative, divisions come out
// even, and a fact repeats within its operation only once every fact of the pool is used.
TEST(QuickFactsGenerator, AnswersOperandsAndRepeatsHoldOverManyDraws)
{
    struct OptionSet {
        const char* name;
        std::set<int> ops, F, S;
        int limit, n;
        bool byRow;
    };
    std::set<int> all, low, teens;
    for (int v = 0; v <= 20; ++v)
        all.insert(v);
    for (int v = 1; v <= 10; ++v)
        low.insert(v);
    for (int v = 15; v <= 20; ++v)
        teens.insert(v);
    const OptionSet sets[] = {
        {"designed", {0}, low, {1, 2, 3, 4, 5}, 0, 20, false},
        {"every fact of a small pool", {0}, low, {1, 2, 3, 4, 5}, 0, 50, false},
        {"all operations, all values", {0, 1, 2, 3}, all, all, 0, 100, false},
        {"limited sums and differences", {0, 1}, low, low, 10, 60, true},
        {"limit below every first value", {0}, teens, {9, 10, 11, 12}, 8, 30, false},
        {"differences from small minuends", {1}, {1, 2}, teens, 0, 12, false},
        {"division by zero rows", {3}, {0}, {0, 3}, 0, 10, false},
        {"products of one factor", {2, 3}, {3}, {4, 5, 6}, 0, 17, true},
    };
    for (const OptionSet& set : sets) {
        SCOPED_TRACE(set.name);
        QuickWindow w(kClass, 4242);
        setOps(w, set.ops);
        setRow(w, "chkFirstNum", set.F);
        setRow(w, "chkSecondNum", set.S);
        setLimit(w, set.limit);
        w.setText("txtQuestions", 0, QString::number(set.n));
        w.select("optQuestionMix", set.byRow ? 1 : 0);
        std::map<int, std::set<std::pair<int, int>>> pools;
        for (int op : set.ops)
            pools[op] = factPool(op, set.F, set.S, set.limit);
        int failures = 0;
        for (int run = 0; run < Sweep(1000) && failures < 5; ++run) {
            w->WS().Page().intQuestions = static_cast<Integer>(set.n);
            w->Questions();
            ASSERT_EQ(w.n(), set.n);
            std::map<int, std::set<std::pair<int, int>>> seen;
            for (int i = 1; i <= set.n; ++i) {
                const QString opName = opOf(w, i);
                const int op = static_cast<int>(std::find(std::begin(kOps), std::end(kOps), opName) - std::begin(kOps));
                ASSERT_TRUE(set.ops.count(op)) << opName.toStdString();
                const long long a = valueOf(w.caption("lblFirstNum", i));
                const long long b = valueOf(w.caption("lblLastNum", i));
                const QString answer = w.caption("lblAnswer", i);
                // The drawn pair: for a division the divisor is the second caption and the
                // quotient the answer.
                std::pair<int, int> fact{int(a), int(b)};
                bool ok = answer == QString::number(expectedAnswer(opName, a, b));
                if (op == 3) {
                    fact = {int(b), int(a / std::max(b, 1LL))};
                    ok = ok && b != 0 && a % b == 0;
                }
                if (op == 0 && set.limit > 0)
                    ok = ok && a + b <= set.limit;
                if (op == 1)
                    ok = ok && a >= b;
                ok = ok && pools[op].count(fact);
                // A repeat only once the operation's pool is used up.
                if (seen[op].count(fact))
                    ok = ok && seen[op].size() == pools[op].size();
                seen[op].insert(fact);
                if (!ok) {
                    ++failures;
                    ADD_FAILURE() << "run " << run << " question " << i << ": " << opName.toStdString() << " "
                                  << a << ", " << b << " = " << answer.toStdString();
                }
            }
        }
    }
}

TEST(QuickFactsGenerator, OperationSharesAndRows)
{
    // "Random": every checked operation gets at most n / m rounded up questions.
    struct Share {
        std::set<int> ops;
        int n;
        int cap;
    };
    const Share shares[] = {{{0, 1}, 20, 10}, {{0, 1, 2}, 20, 7}, {{0, 1, 2, 3}, 99, 25}, {{3}, 13, 13}};
    for (const Share& s : shares) {
        std::array<bool, 4> checked{};
        for (int k : s.ops)
            checked[std::size_t(k)] = true;
        for (int seed = 0; seed < Sweep(200); ++seed) {
            rng().seed(std::uint64_t(seed));
            const auto kinds = frmQuickFacts::AssignOperations(s.n, checked, false, 4);
            std::map<int, int> count;
            for (int j = 1; j <= s.n; ++j) {
                ASSERT_TRUE(checked[std::size_t(kinds[std::size_t(j)] - 1)]);
                ++count[kinds[std::size_t(j)] - 1];
            }
            for (auto [k, c] : count)
                EXPECT_LE(c, s.cap) << "op " << k;
            if (s.ops.size() == 2) {
                EXPECT_EQ(count[0], 10);
            }
        }
    }
    // "By Row": each row one operation, the checked operations in turn, either direction.
    std::set<int> firstKinds;
    for (int seed = 0; seed < Sweep(40); ++seed) {
        rng().seed(std::uint64_t(seed));
        const auto kinds = frmQuickFacts::AssignOperations(22, {true, false, true, true}, true, 4);
        const bool forward = kinds[1] == 1;
        firstKinds.insert(kinds[1]);
        const std::vector<int> cycle = forward ? std::vector<int>{1, 3, 4} : std::vector<int>{4, 3, 1};
        for (int j = 1; j <= 22; ++j)
            ASSERT_EQ(kinds[std::size_t(j)], cycle[std::size_t(((j - 1) / 4) % 3)]) << seed << " " << j;
    }
    EXPECT_EQ(firstKinds, (std::set<int>{1, 4}));

    // In the window: "+" and "×" by row, vertical, 20 questions: rows of 4 alternate.
    QuickWindow w(kClass, 99);
    setOps(w, {0, 2});
    w.select("optQuestionMix", 1);
    w->Generate();
    ASSERT_EQ(w->WS().Page().intQuestionsPerRow, 4);
    for (int row = 0; row < 5; ++row) {
        for (int c = 2; c <= 4; ++c)
            EXPECT_EQ(opOf(w, row * 4 + c), opOf(w, row * 4 + 1));
        if (row > 0) {
            EXPECT_NE(opOf(w, row * 4 + 1), opOf(w, row * 4 - 3));
        }
    }
}

TEST(QuickFactsWindow, RowButtonsAndBoxesKeepAValueChecked)
{
    QuickWindow w(kClass);
    auto checked = [&](const char* row) {
        std::set<int> values;
        for (int v = 0; v <= 20; ++v)
            if (w.get<CheckBox>(row, v)->value() == vbChecked)
                values.insert(v);
        return values;
    };
    w.get<CommandButton>("cmdNoneTopNum")->click();
    EXPECT_EQ(checked("chkFirstNum"), std::set<int>{0});
    for (int i = 1; i <= w.n(); ++i)
        EXPECT_EQ(w.caption("lblFirstNum", i), "0");
    EXPECT_FALSE(w->IsSettingValues);

    w.get<CommandButton>("cmdAllBottomNumC")->click();  // adds 11 to 20 to 1 to 5
    std::set<int> expected = {1, 2, 3, 4, 5};
    for (int v = 11; v <= 20; ++v)
        expected.insert(v);
    EXPECT_EQ(checked("chkSecondNum"), expected);
    for (int i = 1; i <= w.n(); ++i)
        EXPECT_TRUE(expected.count(int(valueOf(w.caption("lblLastNum", i)))));

    // The last checked box of a row, or of the operations, cannot be unchecked.
    w.get<CheckBox>("chkFirstNum", 0)->setValue(vbUnchecked);
    EXPECT_EQ(checked("chkFirstNum"), std::set<int>{0});
    w.get<CheckBox>("chkOperations", 0)->setValue(vbUnchecked);
    EXPECT_EQ(w.get<CheckBox>("chkOperations", 0)->value(), vbChecked);
    w.get<CheckBox>("chkOperations", 2)->setValue(vbChecked);  // generates with × too
    EXPECT_EQ(w.get<CommandButton>("cmdAllTopNum")->caption(), "1 - 10");
    w.get<CommandButton>("cmdAllTopNum")->click();
    EXPECT_EQ(checked("chkFirstNum").size(), 11u);
    std::set<QString> ops;
    for (int i = 1; i <= w.n(); ++i)
        ops.insert(opOf(w, i));
    EXPECT_EQ(ops, (std::set<QString>{"Addition", "Multiplication"}));
    EXPECT_TRUE(w.messages.isEmpty());
}

// Boxes restored from a damaged file may leave a row or the operations empty: generating
// says why and the page keeps its questions; the generator itself makes none.
TEST(QuickFactsWindow, EmptySelectionSaysWhyAndMakesNothing)
{
    struct Case {
        const char* row;
        int index;
        const char* says;
    };
    const Case cases[] = {{"chkFirstNum", -1, "First Value"}, {"chkSecondNum", -1, "Second Value"},
                          {"chkOperations", 0, "operation"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        QuickWindow w(kClass);
        const QString before = w.caption("lblFirstNum", 7);
        if (c.index < 0)
            setRow(w, c.row, {});
        else
            setOps(w, {});
        w.setText("txtQuestions", 0, "30");
        w->Generate();
        ASSERT_EQ(w.messages.size(), 1);
        EXPECT_TRUE(w.messages[0].contains(c.says)) << w.messages[0].toStdString();
        EXPECT_EQ(w.n(), 20);
        EXPECT_EQ(w.caption("lblFirstNum", 7), before);
        w->Questions();
        EXPECT_EQ(w.messages.size(), 2);
        EXPECT_EQ(w.n(), 0);
        EXPECT_TRUE(w->failedSteps().isEmpty()) << w->failedSteps().join(",").toStdString();
    }
}

TEST(QuickFactsWindow, InPlaceEditsAndUnreadableCaptions)
{
    QuickWindow w(kClass);
    setOps(w, {2, 3});
    w->Generate();
    int mul = 0, div = 0;
    for (int i = 1; i <= w.n(); ++i)
        (opOf(w, i) == "Multiplication" ? mul : div) = i;
    ASSERT_TRUE(mul && div);
    auto edit = [&](const char* name, int i, const QString& text) {
        w->PageLabelClicked(w.label(name, i));
        ASSERT_TRUE(w->picChange()->visible());
        EXPECT_EQ(w->txtChange()->maxLength(), 3);
        w->txtChange()->setText(text);
        w->cmdChange()->click();
        EXPECT_FALSE(w->picChange()->visible());
    };
    edit("lblFirstNum", mul, "999");
    edit("lblLastNum", mul, "999");
    EXPECT_EQ(w.caption("lblAnswer", mul), "998001");
    edit("lblLastNum", mul, "abc");  // not a number: nothing changes
    EXPECT_EQ(w.caption("lblLastNum", mul), "999");
    // An edited division that no longer comes out even shows its quotient, not a
    // rounded whole number that looks exact.
    edit("lblFirstNum", div, "8");
    edit("lblLastNum", div, "3");
    EXPECT_EQ(w.caption("lblAnswer", div), "2.67");
    // A divisor edited to 0 leaves the question without an answer.
    edit("lblLastNum", div, "0");
    EXPECT_EQ(w.caption("lblAnswer", div), "");
    // A caption that cannot be read (a damaged file) gives no answer.
    w.label("lblFirstNum", mul)->setCaption("x1");
    edit("lblLastNum", div, "4");
    EXPECT_EQ(w.caption("lblAnswer", mul), "");
    EXPECT_EQ(w.caption("lblAnswer", div), "2");
}

TEST(QuickFactsLayout, QuestionsPerRowAndAnswerLines)
{
    const std::pair<int, int> vertical[] = {{1, 3}, {19, 3}, {20, 4}, {39, 4}, {40, 5}, {49, 5}, {50, 6},
                                            {69, 7}, {70, 8}, {89, 9}, {90, 10}, {100, 10}};
    for (auto [n, q] : vertical)
        EXPECT_EQ(frmQuickFacts::QuickFactsQuestionsPerRow(n, true), q) << n;
    const std::pair<int, int> across[] = {{1, 2}, {19, 2}, {20, 3}, {69, 3}, {70, 4}, {100, 4}};
    for (auto [n, q] : across)
        EXPECT_EQ(frmQuickFacts::QuickFactsQuestionsPerRow(n, false), q) << n;

    QuickWindow w(kClass);
    setOps(w, {0, 1, 2, 3});
    w.setText("txtQuestions", 0, "100");
    w->Generate();
    // A hundred questions take 9 a row, one fewer than the table's 10: so they print larger.
    const int perRow = w->WS().Page().intQuestionsPerRow;
    EXPECT_EQ(perRow, 9);
    EXPECT_EQ(w->WS().Page().intRowsPerPage, GetRowCount(100, perRow));
    int divisions = 0;
    for (int i = 1; i <= 100; ++i) {
        const bool division = opOf(w, i) == "Division";
        divisions += division;
        EXPECT_EQ(w.shown("ALine", i), !division) << i;
    }
    EXPECT_GT(divisions, 0);
    w.get<CheckBox>("chkAnswerLine", 0)->setValue(vbUnchecked);
    for (int i = 1; i <= 100; ++i)
        EXPECT_FALSE(w.shown("ALine", i)) << i;
    w.get<CheckBox>("chkAnswerLine", 0)->setValue(vbChecked);
    w.get<OptionButton>("optOrientation", 1)->click();
    EXPECT_EQ(w->WS().Page().intQuestionsPerRow, 4);
    EXPECT_EQ(w->WS().Page().intRowsPerPage, 25);
    for (int i = 1; i <= 100; ++i) {
        EXPECT_TRUE(w.shown("ALine", i)) << i;
        EXPECT_TRUE(w.shown("lblEqualSign", i)) << i;
    }
    EXPECT_TRUE(w->failedSteps().isEmpty()) << w->failedSteps().join(",").toStdString();
}

TEST(QuickFactsWindow, CountsAreKeptToTheQuestionElements)
{
    QuickWindow opened(kClass, 1, 500);
    EXPECT_EQ(opened.n(), 100);
    opened->Answers();
    QuickWindow w(kClass);
    w.get<TextBox>("txtQuestions", 0)->setText("250");
    EXPECT_EQ(w.get<TextBox>("txtQuestions", 0)->text(), "100");
    w.get<TextBox>("txtQuestions", 0)->setText("");
    EXPECT_EQ(w.get<TextBox>("txtQuestions", 0)->text(), "1");
    w->Generate();
    EXPECT_EQ(w.n(), 1);
}

// "By Row" on a crowded page (100 vertical questions with straight division bars): each row
// of the count the page is laid out with holds one operation, and the page opened from its
// file keeps that count and its rows.
TEST(QuickFactsLayout, ByRowRowsHoldOneOperationAtTheCountThePageUses)
{
    auto rowsMixed = [](frmQuickFacts& f) {
        const int perRow = f.WS().Page().intQuestionsPerRow;
        std::string mixed;
        for (int i = 2; i <= f.WS().Page().intQuestions; ++i)
            if ((i - 1) % perRow != 0 && GetTagValue(f.host().get<Label>("lblFirstNum", i), "Operation") !=
                                             GetTagValue(f.host().get<Label>("lblFirstNum", i - 1), "Operation"))
                mixed += " " + std::to_string(i);
        return mixed;
    };
    for (int seed : {1, 2, 3}) {
        QuickWindow w(kClass, std::uint64_t(seed));
        App().OptionSettings.VertDivisionStyle = 1;
        setOps(w, {0, 1, 2, 3});
        w.select("optQuestionMix", 1);
        w.setText("txtQuestions", 0, "100");
        w->Generate();
        const int perRow = w->WS().Page().intQuestionsPerRow;
        EXPECT_EQ(rowsMixed(*w.form), "") << "seed " << seed << ", " << perRow << " per row";
        EXPECT_EQ(w->WS().Page().intRowsPerPage, GetRowCount(100, perRow));

        const WorksheetFileRecord record = BuildWorksheetRecord(w->host(), w->WS());
        Exposed<frmQuickFacts> opened(*Catalogue::findByClass(QString::fromLatin1(kClass)));
        LoadWindowFromRecord(opened, record);
        EXPECT_EQ(opened.WS().Page().intQuestionsPerRow, perRow) << "seed " << seed;
        EXPECT_EQ(rowsMixed(opened), "") << "seed " << seed;
        EXPECT_TRUE(w->failedSteps().isEmpty()) << w->failedSteps().join(",").toStdString();
    }
}

}  // namespace test_quickfacts
