/*
 * Builds the four operation tabs with their ranges, presets and limits, and turns those settings
 * into the captions of arithmetic questions. Questions clears the old answers, has DrawQuestions
 * check the ranges, choose the kind of each question and write its operands, and calls
 * ComputeAnswers last. Tabs, range pairs and defaults share one numbering: operation k, counted
 * from 0, owns pairs 2k and 2k + 1, while question kinds count from 1. BuildOperationTabs binds
 * the controls, so it has to run before the methods that read them.
 */
#include "worksheets/operations/frmBasicOps.h"

#include <algorithm>

#include "app/AppState.h"
#include "lib/RandomNumbers.h"
#include "lib/runtime/Conversions.h"
#include "lib/runtime/Random.h"
#include "platform/controls/Controls.h"
#include "platform/page/PageElements.h"

namespace tv {

// ---- frmBasicOps --------------------------------------------------------------------------

const QStringList& frmBasicOps::rangeNames()
{
    // The order matters: operation k (add, subtract, multiply, divide) owns entries 2k and 2k + 1.
    // A reordering here has to be matched in rangeDefaults() and in the operand captions of
    // BuildOperationTabs.
    static const QStringList names = {QStringLiteral("txtA1Range"), QStringLiteral("txtA2Range"),
                                      QStringLiteral("txtS1Range"), QStringLiteral("txtS2Range"),
                                      QStringLiteral("txtM1Range"), QStringLiteral("txtM2Range"),
                                      QStringLiteral("txtD1Range"), QStringLiteral("txtD2Range")};
    return names;
}

// Pair p has its low value at 2p and its high value at 2p + 1. The minuend is pair 2, so it reads
// entries 4 and 5, which are 1 and 18; 18 still leaves 9 when the highest subtrahend, 9, is taken
// away.
const QStringList& frmBasicOps::rangeDefaults()
{
    // Low and high of each range pair, in the order of rangeNames().
    static const QStringList values = {QStringLiteral("1"), QStringLiteral("9"),  QStringLiteral("1"), QStringLiteral("9"),
                                       QStringLiteral("1"), QStringLiteral("18"), QStringLiteral("1"), QStringLiteral("9"),
                                       QStringLiteral("1"), QStringLiteral("9"),  QStringLiteral("1"), QStringLiteral("9"),
                                       QStringLiteral("1"), QStringLiteral("9"),  QStringLiteral("1"), QStringLiteral("9")};
    return values;
}

// The operation tabs already stand when this body runs, because the delegated constructor builds
// them. Match-Up delegates to that same constructor and adds its own options instead of these.
frmBasicOps::frmBasicOps(const WorksheetTypeInfo& type, QWidget* parent) : frmBasicOps(type, 100, parent)
{
    AddQuestionMix(120);
    AddOrientation(1100);
    AddNumberingOptions();
    BindOne<Frame>(u"fraNumbering").move(120, 2080, 2500, 1200);
    AddQuestionsPerRowOption(QStringLiteral("2"), 3400);
    AddHiddenValueOptions(3850);
    AddQuestionElements();
    AddChangeEditor();
}

frmBasicOps::frmBasicOps(const WorksheetTypeInfo& type, int maxQuestions, QWidget* parent)
    : ArithmeticForm(type, maxQuestions, parent)
{
    BuildOperationTabs();
}

void frmBasicOps::BuildOperationTabs()
{
    // The operands of each operation, in the order of the tabs.
    static const char* const operands[4][2] = {
        {"1st Addend:", "2nd Addend:"}, {"Minuend:", "Subtrahend:"}, {"1st Factor:", "2nd Factor:"}, {"Divisor:", "Quotient:"}};
    AddOperationTabs({QStringLiteral(" + "), QStringLiteral(" ") + App().MinusSign + QStringLiteral("  "),
                      QStringLiteral(" \u00D7 "), QStringLiteral(" \u00F7 ")},
                     [this](int k, Frame& frame) {
                         auto* facts = host().addAt<CheckBox>(QStringLiteral("chkBasicFacts"), k, &frame);
                         facts->setCaption(QStringLiteral("Basic Facts"));
                         facts->setToolTipText(QStringLiteral("Basic facts only."));
                         facts->move(120, 700, 2200, 300);
                         facts->onClick = [this, k](CheckBox&) {
                             // The preset goes into the boxes before Generate runs, so the new
                             // questions use it. While IsLoading is set the boxes still follow the
                             // check mark, but no questions are made.
                             ApplyBasicFacts(k);
                             if (!App().IsLoading)
                                 runStep("Generate", [&] { Generate(); });
                         };
                         auto* range = host().addAt<Frame>(QStringLiteral("fraRange"), k, &frame);
                         range->setCaption(QStringLiteral("Range"));
                         range->move(60, 1150, 2500, 1350);
                         // The boxes stand right enough for "2nd Addend:" before them.
                         AddPanelCaption(range, QStringLiteral("Low"), 1380, 240, 500);
                         AddPanelCaption(range, QStringLiteral("High"), 2000, 240, 450);
                         for (int r = 0; r < 2; ++r) {
                             // Pair index of this row: tab 3 with r = 1 gives pair 7, the
                             // quotient, whose defaults are entries 14 and 15.
                             const int p = 2 * k + r;
                             AddRangePair(rangeNames()[p], range, 560 + r * 400, QString::fromLatin1(operands[k][r]),
                                          rangeDefaults()[2 * p], rangeDefaults()[2 * p + 1],
                                          QStringLiteral("Low number range."), QStringLiteral("High number range."),
                                          false, 1260, 550);
                         }
                     });
    chkBasicFacts = Bind<CheckBox>(u"chkBasicFacts");
    // The sum and difference limits.
    struct Limit {
        int tab;
        const char* check;
        const char* box;
        const char* caption;
        const char* tip;
        const char* boxTip;
    };
    const Limit limits[] = {
        {0, "chkLimitSums", "txtSumLimit", "Limit Sums:", "Limit sums to selected limit.", "Limit for sums."},
        {1, "chkLimitDifferences", "txtDiffLimit", "Limit Differences:", "Limit differences to selected limit.",
         "Limit for differences."},
    };
    for (const Limit& l : limits) {
        Frame* frame = &operationFrames[l.tab];
        auto* chk = host().addAt<CheckBox>(QString::fromLatin1(l.check), 0, frame);
        chk->setCaption(QString::fromLatin1(l.caption));
        chk->setToolTipText(QString::fromLatin1(l.tip));
        chk->move(120, 2700, 1900, 300);
        auto* box = host().addAt<TextBox>(QString::fromLatin1(l.box), 0, frame);
        box->setText(QStringLiteral("10"));
        box->setToolTipText(QString::fromLatin1(l.boxTip));
        box->setEnabled(false);
        box->move(2040, 2700, 420, 300);
        box->onKeyPress = [](TextBox&, int& key) { DigitsOnly(key); };
        // The pointer `box` is captured by value, since the local variable ends with this pass of
        // the loop while the handler lives on.
        chk->onClick = [this, box](CheckBox& c) {
            box->setEnabled(c.value() == vbChecked);
            if (!App().IsLoading)
                runStep("Generate", [&] { Generate(); });
        };
    }
    chkLimitSums = &BindOne<CheckBox>(u"chkLimitSums");
    chkLimitDifferences = &BindOne<CheckBox>(u"chkLimitDifferences");
    txtSumLimit = &BindOne<TextBox>(u"txtSumLimit");
    txtDiffLimit = &BindOne<TextBox>(u"txtDiffLimit");
    // Filled in the order of rangeNames(), so ranges[p][0] is the low box and ranges[p][1] the
    // high box of pair p. Until this loop has run the vector is empty, which WidestOperands allows
    // for.
    for (const QString& name : rangeNames())
        ranges.push_back(Bind<TextBox>(name));
}

// Switching the preset on overwrites both ranges with their defaults and locks the boxes.
// Switching it off only unlocks them: the default values stay, as the earlier entries are not
// kept.
void frmBasicOps::ApplyBasicFacts(int k)
{
    const bool on = chkBasicFacts[k].value() == vbChecked;
    for (int r = 0; r < 2; ++r) {
        const int p = 2 * k + r;
        for (int e = 0; e < 2; ++e) {
            TextBox& box = ranges[static_cast<std::size_t>(p)][e];
            if (on)
                box.setText(rangeDefaults()[2 * p + e]);
            box.setEnabled(!on);
        }
    }
    // On the subtraction tab the preset also rules out the difference limit, which is unticked and
    // locked. The sum limit has no such tie to the addition preset.
    if (k == 1) {
        if (on)
            chkLimitDifferences->setValue(vbUnchecked);
        chkLimitDifferences->setEnabled(!on);
    }
}

void frmBasicOps::ValidateRanges()
{
    ValidateRangePairs(ranges, rangeDefaults());
    // An emptied limit box means the designed limit.
    for (TextBox* box : {txtSumLimit, txtDiffLimit}) {
        if (!IsNumeric(box->text()))
            box->setText(QStringLiteral("10"));
        ClampTo16Bit(box);
    }
}

QStringList frmBasicOps::questionArrays() const
{
    return {QStringLiteral("lblNumber"),    QStringLiteral("lblFirstNum"), QStringLiteral("lblLastNum"),
            QStringLiteral("lblAnswer"),    QStringLiteral("lblOperand"),  QStringLiteral("lblEqualSign"),
            QStringLiteral("linLine"),      QStringLiteral("linDivision"), QStringLiteral("ALine"),
            QStringLiteral("shpHide")};
}

void frmBasicOps::DrawQuestions(bool zeroToTwo)
{
    rng().reseedFromClock();
    ValidateRanges();
    std::vector<int> counts;
    for (int k = 0; k < 4; ++k)
        counts.push_back(CountOf(k));
    const std::vector<int> kinds = AssignKinds(counts, Grouped());
    // Entry 0 of kinds is not a question, so there is one question fewer than there are entries.
    const int n = static_cast<int>(kinds.size()) - 1;

    auto text = [this](int pair, int e) { return ranges[static_cast<std::size_t>(pair)][e].text(); };
    auto limit = [](const TextBox* box) {
        // Text without a whole number counts as 10, the value ValidateRanges also falls back on.
        // The clamp has to precede the cast, because converting a double that does not fit in
        // qint16 is undefined.
        const auto v = WholeNumberOfCaption(box->text());
        return static_cast<qint16>(std::clamp(v.value_or(10), -32768.0, 32767.0));
    };
    std::vector<std::vector<qint16>> firsts(4), seconds(4);
    for (int k = 0; k < 4; ++k) {
        // One slot more than the count, because the pairs are read from index 1. An operation with
        // no questions still gets a valid array.
        firsts[k].assign(static_cast<std::size_t>(counts[k]) + 1, 0);
        seconds[k].assign(static_cast<std::size_t>(counts[k]) + 1, 0);
        const int r1 = 2 * k, r2 = 2 * k + 1;
        const bool limitSum = k == 0 && chkLimitSums->value() == vbChecked;
        const bool below = k == 1;
        const bool limitDiff = k == 1 && chkLimitDifferences->value() == vbChecked;
        const bool facts = k == 1 && chkBasicFacts[1].value() == vbChecked;
        // Operations that a flag or limit does not concern pass false or 0 for it; `below` is set
        // for every subtraction draw, whatever its check boxes say.
        GetTwoNumbers(Bound(text(r1, 0)), Bound(text(r1, 1)), Bound(text(r2, 0)), Bound(text(r2, 1)), firsts[k],
                      seconds[k], static_cast<qint16>(counts[k]), limitSum, k == 0 ? limit(txtSumLimit) : qint16(0),
                      below, limitDiff, k == 1 ? limit(txtDiffLimit) : qint16(0), facts);
    }
    std::vector<int> taken(4, 0);
    for (int i = 1; i <= n; ++i) {
        const int k = kinds[static_cast<std::size_t>(i)] - 1;
        // Each operation uses up its own pairs in turn. With kinds 1, 3, 1 the first and third
        // questions take addition pairs 1 and 2, and the second takes multiplication pair 1. An
        // operation must not occur more often than counts[k], or the read would run past its
        // arrays.
        const int q = ++taken[static_cast<std::size_t>(k)];
        double a = firsts[k][static_cast<std::size_t>(q)];
        double b = seconds[k][static_cast<std::size_t>(q)];
        if (k + 1 == OpDivision) {
            // a is the divisor and b the quotient: the dividend is their product, so every
            // division comes out even.
            // No question divides by 0 (0 ÷ 0 has no one answer): a divisor range that
            // takes in 0 shows 2 for a drawn 0, as Match-Up does with quotients too.
            a = a == 0 ? 2 : a;
            // Divisor 3 and quotient 4 are written as 12 and 3. A quotient of 0 gives 0 and 3, or
            // 6 and 3 when zeroToTwo is set.
            if (zeroToTwo)
                b = b == 0 ? 2 : b;
            WriteQuestion(i, OpDivision, a * b, a);
        } else {
            WriteQuestion(i, k + 1, a, b);
        }
    }
}

void frmBasicOps::Questions()
{
    ClearAnswers();
    DrawQuestions(false);
    ComputeAnswers();
}

// Pairs every widest value of the first range with every one of the second, for measuring the
// longest question. Kinds count from 1, so kind 4 reads pairs 6 and 7; a kind beyond the bound
// ranges gives an empty list.
std::vector<std::pair<double, double>> frmBasicOps::WidestOperands(int kind) const
{
    const auto k = static_cast<std::size_t>(kind - 1);
    if (2 * k + 1 >= ranges.size())
        return {};
    std::vector<std::pair<double, double>> operands;
    for (double a : WidestOfPair(ranges[2 * k]))
        for (double b : WidestOfPair(ranges[2 * k + 1]))
            // A division's dividend is the divisor times the quotient.
            operands.push_back(kind == OpDivision ? std::pair{a * b, a} : std::pair{a, b});
    return operands;
}

void frmBasicOps::FinalLayout() { LayoutArithmetic(true); }

}  // namespace tv
