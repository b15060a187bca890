/*
 * Builds and runs the advanced arithmetic worksheet, in a plain and a money form that share one
 * class and branch on m_currency. Questions draws whole-number pairs for each operation, adjusts
 * them and hands each to WriteOperands or WriteCurrencyOperands, which set the decimal point and
 * write the captions. AnswerText works from those caption strings, so a format that drops digits
 * changes the answer too. Operation k, counted from 0, owns the range pairs, decimal groups and
 * operand frames 2k and 2k + 1, while the kind passed between methods is k + 1.
 */
#include "worksheets/operations/frmAdvancedOps.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "app/AppState.h"
#include "app/Numbering.h"
#include "app/PageSetup.h"
#include "app/Utilities.h"
#include "lib/NumberFormat.h"
#include "lib/RandomNumbers.h"
#include "lib/Rounding.h"
#include "lib/runtime/Conversions.h"
#include "lib/runtime/Random.h"
#include "platform/controls/Controls.h"
#include "platform/page/PageElements.h"

namespace tv {

namespace {

// These strings are compared with the operation name given to AnswerText and with the Operation
// tag of lblOperand, so they must match the tag text exactly.
const QString kAddition = QStringLiteral("Addition");
const QString kSubtraction = QStringLiteral("Subtraction");
const QString kMultiplication = QStringLiteral("Multiplication");
const QString kDivision = QStringLiteral("Division");

// The exact value of a caption as the user's locale writes it (grouping and a currency
// symbol accepted); nothing when it is no number.
std::optional<Decimal> captionValue(const QString& caption)
{
    if (!IsNumeric(caption))
        return std::nullopt;
    // CDec can fail on its own account even after IsNumeric has accepted the text; the error is
    // turned into "no number" here so that callers only have to test the optional.
    try {
        return CDec(QVariant(caption));
    } catch (const VbError&) {
        return std::nullopt;
    }
}

// Decimals of the value's plain text (no trailing zeros).
int decimalsOf(const Decimal& x)
{
    const QString text = x.toString();
    const qsizetype dot = text.indexOf(QLatin1Char('.'));
    // For "10.25" the size is 5 and the dot is at 2, so 5 - 2 - 1 gives 2 decimals.
    return dot < 0 ? 0 : static_cast<int>(text.size() - dot - 1);
}

// v x 10^-k exactly.
Decimal scaled(long long v, int k)
{
    // The sign is split off because fromParts takes an unsigned magnitude. Negating in 128 bits
    // keeps even the smallest long long from overflowing. For example v = -125 with k = 2 gives
    // -1.25.
    const bool negative = v < 0;
    const auto magnitude = static_cast<Decimal::u128>(negative ? -static_cast<__int128>(v) : static_cast<__int128>(v));
    return Decimal::fromParts(negative && v != 0, magnitude, k);
}

// The grouped form with exactly d decimals, and with the value's own decimals (at most 9).
QString fixedForm(const Decimal& x, int d) { return Format(x, NumberPattern(std::clamp(d, 0, 9))); }
QString ownDecimalsForm(const Decimal& x) { return fixedForm(x, decimalsOf(x)); }
// The plain form: no grouping, the value's own decimals.
QString plainForm(const Decimal& x)
{
    // The pattern is built from the value: two decimals give "0.00", none gives "0". Quotients and
    // remainders use this form, so 1234.5 stays without a group separator.
    const int d = decimalsOf(x);
    return Format(x, d > 0 ? QStringLiteral("0.") + QString(d, QLatin1Char('0')) : QStringLiteral("0"));
}

// The decimals of a drawn place value 10^-k.
int placeDecimals(double p)
{
    // v runs through 1, 0.1, 0.01 and so on, and picks up binary rounding errors from the repeated
    // division, hence the relative tolerance instead of ==. A p of 0.01 matches at k = 2; a value
    // matching none of the seven places counts as no decimals.
    double v = 1;
    for (int k = 0; k <= 6; ++k, v /= 10) {
        if (std::abs(p - v) <= v * 1e-9)
            return k;
    }
    return 0;
}

}  // namespace

Decimal RoundHalfUp(const Decimal& value, int decimals)
{
    // Shifts the wanted digit to the units, adds one half and takes the floor. 0.125 at 2 places
    // becomes 12.5, then 13, then 0.13. Since floor goes down for negative values as well, -0.125
    // becomes -12 and then -0.12. Negative decimals are treated as 0.
    const Decimal unit = PowerOfTen(std::max(decimals, 0));
    return (value * unit + Decimal::fromParts(false, 5, 1)).floor() / unit;
}

QString AdvancedAnswerText(const QString& operation, const QString& first, const QString& second, bool vertical,
                           int roundDecimals, int remainders)
{
    // Operands are read back from their captions, not from the drawn integers, so an edited
    // caption is answered as it now reads. One unreadable operand is enough to leave the answer
    // blank.
    const auto a = captionValue(first);
    const auto b = captionValue(second);
    if (!a || !b)
        return QString();
    const int k = std::clamp(roundDecimals, 0, 6);
    try {
        if (operation == kAddition || operation == kSubtraction || operation == kMultiplication) {
            Decimal s = operation == kAddition ? *a + *b : operation == kSubtraction ? *a - *b : *a * *b;
            // Rounding is skipped when the result has no more decimals than asked for. 1.25 x 0.5
            // = 0.625 at 2 places gives 0.63, while 0.5 at 2 places stays 0.5.
            if (k > 0 && k < decimalsOf(s))
                s = RoundHalfUp(s, k);
            // A column of sums keeps the places of the numbers above it.
            if (vertical && operation == kAddition)
                return fixedForm(s, CountDecimalPlaces(QVariant(first)));
            // The places are counted in the caption text, where trailing zeros still stand. They
            // also apply after rounding: a vertical 1.25 + 2.50 rounded to 1 place is 3.8 and is
            // written 3.80.
            if (vertical && operation == kSubtraction)
                return fixedForm(s, CountDecimalPlaces(QVariant(second)));
            return ownDecimalsForm(s);
        }
        if (operation != kDivision)
            return QString();
        // A divisor edited to 0 leaves the question without an answer.
        if (remainders == WholeNumberRemainders) {
            // Both operands are made whole first, and the divisor is tested after that step,
            // because 0.4 is not zero but rounds to zero. The rounding choice k plays no part in
            // this mode.
            const Decimal dividend = a->roundHalfEven(0);
            const Decimal divisor = b->roundHalfEven(0);
            if (divisor.isZero())
                return QString();
            // Truncation goes towards zero, which is what gives the remainder the dividend's sign:
            // 47 / 5 gives 9 r2, and -7 / 2 gives -3 r-1.
            const Decimal q = dividend.isZero() ? Decimal(0) : (dividend / divisor).truncate();
            // Remainder with the dividend's sign.
            const Decimal m = dividend - divisor * q;
            return ownDecimalsForm(q) + QStringLiteral(" r") + plainForm(m);
        }
        if (b->isZero())
            return QString();
        if (a->isZero())
            return QStringLiteral("0");
        // 10 / 3 has no operand decimals, so the minimum of 3 applies and the answer is 3.333;
        // with k = 2 it is 3.33. For 1 / 16 = 0.0625, k = 2 gives 0.06, while k = 0 or k = 3 takes
        // the half-even path and gives 0.062.
        const int places = std::max(decimalsOf(*a) + decimalsOf(*b), 3);
        const Decimal q = *a / *b;
        // A rounding coarser than the shown places rounds half up; otherwise the quotient
        // goes to its places half to even in one step.
        return plainForm(k > 0 && k < places ? RoundHalfUp(q, k) : q.roundHalfEven(places));
    } catch (const VbError&) {
        // An arithmetic error raised as VbError, such as an overflow, ends in a blank answer and
        // does not stop the work on the other questions.
        return QString();
    }
}

QString CurrencyAnswerText(const QString& operation, const QString& first, const QString& second)
{
    // Follows the same reading rules as AdvancedAnswerText but takes no rounding, direction or
    // remainder choice; the result goes to CurrencyText as calculated.
    const auto a = captionValue(first);
    const auto b = captionValue(second);
    if (!a || !b)
        return QString();
    try {
        Decimal r;
        if (operation == kAddition)
            r = *a + *b;
        else if (operation == kSubtraction)
            r = *a - *b;
        else if (operation == kMultiplication)
            r = *a * *b;
        else if (operation == kDivision && b->isZero())
            return QString();  // a divisor edited to 0 leaves the question without an answer
        else if (operation == kDivision)
            r = a->isZero() ? Decimal(0) : *a / *b;
        else
            return QString();
        return CurrencyText(r);
    } catch (const VbError&) {
        return QString();
    }
}

// ---- frmAdvancedOps -------------------------------------------------------------------------

const QStringList& frmAdvancedOps::rangeDefaults(bool currency)
{
    // Flat list of texts: pair p has its low end at 2p and its high end at 2p + 1. The two lists
    // differ only in pair 6, the divisor, which runs from 2 to 50 here and from 1 to 100 for
    // money.
    static const QStringList plain = {"10", "100", "10", "100", "10", "100", "10", "100",
                                      "100", "1000", "10", "50", "2", "50", "100", "1000"};
    static const QStringList money = {"10", "100", "10", "100", "10", "100", "10", "100",
                                      "100", "1000", "10", "50", "1", "100", "100", "1000"};
    return currency ? money : plain;
}

const QStringList& frmAdvancedOps::decimalGroups()
{
    // A group's position here is its pair number p, which BuildSettingsTab, SyncRemainderBoxes and
    // the draw functions all use as an index. Reordering the names would attach decimals to the
    // wrong operand.
    static const QStringList names = {QStringLiteral("chkADecimals"), QStringLiteral("chkABDecimals"),
                                      QStringLiteral("chkSDecimals"), QStringLiteral("chkSBDecimals"),
                                      QStringLiteral("chkMDecimals"), QStringLiteral("chkMBDecimals"),
                                      QStringLiteral("chkDDecimals"), QStringLiteral("chkDBDecimals")};
    return names;
}

// Groups 5 and 6 are the second factor and the divisor; they offer 0 to 3 decimals and the others
// 0 to 5. Loops over a group must use this count, since the box arrays differ in length.
int frmAdvancedOps::decimalBoxes(int group) { return group == 5 || group == 6 ? 4 : 6; }

frmAdvancedOps::frmAdvancedOps(const WorksheetTypeInfo& type, QWidget* parent) : frmAdvancedOps(type, false, parent) {}

// The flag is set before the body runs because both tab builders read it to decide which controls
// exist. linAnswerBank is bound only after AddPageLine has created its element.
frmAdvancedOps::frmAdvancedOps(const WorksheetTypeInfo& type, bool currency, QWidget* parent)
    : ArithmeticForm(type, kMaxQuestions, parent), m_currency(currency)
{
    BuildSettingsTab();
    BuildOptionsTab();
    AddQuestionElements();
    AddPageLine(QStringLiteral("linAnswerBank"), 1);
    linAnswerBank = Bind<Line>(u"linAnswerBank");
    AddChangeEditor();
}

Frame* frmAdvancedOps::AddIndexedFrame(const QString& name, int index, Element* container, const QString& caption,
                                       int left, int top, int width, int height)
{
    auto* fra = host().addAt<Frame>(name, index, container);
    fra->setCaption(caption);
    fra->move(left, top, width, height);
    return fra;
}

void frmAdvancedOps::BuildSettingsTab()
{
    // The operands and the rounding boxes of each operation, in the order of the tabs.
    struct Tab {
        const char* operands[2];
        const char* round;
    };
    static const Tab tabs[] = {
        {{"1st Addend", "2nd Addend"}, "chkRoundA"},
        {{"Minuend", "Subtrahend"}, "chkRoundS"},
        {{"1st Factor", "2nd Factor"}, "chkRoundM"},
        {{"Divisor", "Dividend"}, "chkRoundD"},
    };
    // The money frames are shorter because they hold no decimals group. With 2250 the two operand
    // frames start at 760 and 3090; with 1300 they start at 760 and 2140.
    const int frameHeight = m_currency ? 1300 : 2250;
    AddOperationTabs({QStringLiteral(" + "), QStringLiteral(" ") + App().MinusSign + QStringLiteral("  "),
                      QStringLiteral(" \u00D7 "), QStringLiteral(" \u00F7  ")},
                     [&](int k, Frame& frame) {
        const Tab& t = tabs[k];
        Frame* tab = &frame;
        for (int r = 0; r < 2; ++r) {
            // p numbers the pair across all tabs: the dividend, r = 1 on tab 3, is pair 7. On the
            // division tab the divisor comes first, although on the page the dividend is written
            // in lblFirstNum.
            const int p = 2 * k + r;
            Frame* operand = AddIndexedFrame(QStringLiteral("fraOperand"), p, tab, QString::fromLatin1(t.operands[r]),
                                             30, 760 + r * (frameHeight + 80), 2580, frameHeight);
            // Over the range boxes, clear of their tops.
            AddPanelCaption(operand, QStringLiteral("Low"), 1180, 220, 580, 250);
            AddPanelCaption(operand, QStringLiteral("High"), 1830, 220, 580, 250);
            AddRangePair(frmBasicOps::rangeNames()[p], operand, 480, QStringLiteral("Range"),
                         rangeDefaults(m_currency)[2 * p], rangeDefaults(m_currency)[2 * p + 1],
                         QStringLiteral("Low number range."), QStringLiteral("High number range."), true);
            AddPanelCaption(operand, QStringLiteral("\u00B1"), 980, 510, 180);
            int top = 880;
            if (!m_currency) {
                const int boxes = decimalBoxes(p);
                QStringList captions;
                for (int d = 0; d < boxes; ++d)
                    captions << QString::number(d);
                Frame* places = AddIndexedFrame(QStringLiteral("fraDecimals"), p, operand, QStringLiteral("Decimals"),
                                                60, top, 2400, boxes > 4 ? 880 : 600);
                AddCheckGroup(decimalGroups()[p], 0, places, captions, QStringLiteral("Number of decimal places."), 0,
                              boxes > 4 ? 3 : 4);
                // The next control moves down by the height of the decimals frame plus a gap of
                // 60: 880 + 60 for six boxes, 600 + 60 for four.
                top += boxes > 4 ? 940 : 660;
            }
            AddGenerateCheckBox(QString::fromLatin1(t.round), r, operand, QStringLiteral("Round to Highest Value"),
                                QStringLiteral("Rounds to highest value in each number."), 60, top, 2500, 300);
        }
    });
    // The arrays are bound once all the tabs exist, because each name covers boxes that lie in
    // different frames. The push order fixes the index: rounds by operation, ranges and decimals
    // by pair.
    for (const Tab& t : tabs)
        rounds.push_back(Bind<CheckBox>(QString::fromLatin1(t.round)));
    for (const QString& name : frmBasicOps::rangeNames())
        ranges.push_back(Bind<TextBox>(name));
    // For the money type, decimals stays empty and chkNoNegatives and cboRemainders stay null.
    // Code used by both types has to test for this before touching them.
    if (m_currency)
        return;
    for (const QString& name : decimalGroups())
        decimals.push_back(Bind<CheckBox>(name));
    // The division groups are also set by the remainder mode: their clicks then do nothing.
    for (int p : {6, 7}) {
        // The array is a local of the loop, so each click handler captures its own copy; a
        // reference would dangle after the iteration.
        const ElementArray<CheckBox> group = decimals[static_cast<std::size_t>(p)];
        for (int d = 0; d < decimalBoxes(p); ++d) {
            group[d].onClick = [this, group](CheckBox& clicked) {
                if (!App().IsSyncingControls)
                    CheckGroupClicked(clicked, group);
            };
        }
    }
    // First free position below both operand frames: 760 + 2 x 2330 = 5420. Two tabs use it, for
    // different controls.
    const int further = 760 + 2 * (frameHeight + 80);
    chkNoNegatives = AddGenerateCheckBox(QStringLiteral("chkNoNegatives"), 0, &operationFrames[1],
                                            QStringLiteral("No Negative Differences"),
                                            QStringLiteral("No negative differences."), 60, further, 2560, 300);
    {
        const LoadingGuard loading;  // designed checked: no click
        chkNoNegatives->setValue(vbChecked);
    }
    auto* remainders = host().addAt<ComboBox>(QStringLiteral("cboRemainders"), 0, &operationFrames[3], vbComboDropdownList);
    cboRemainders = remainders;
    for (const char* item : {"Decimal Remainders", "Whole Number Remainders", "No Remainders"})
        remainders->addItem(QString::fromLatin1(item));
    remainders->setToolTipText(QStringLiteral("Remainder options."));
    remainders->move(120, further, 2400, 315);
    // The decimal boxes are brought in line even while settings load, but new questions are drawn
    // only for a user's choice. They must be drawn anew because the mode changes how dividends and
    // their decimals are chosen.
    remainders->onClick = [this](ComboBox&) {
        SyncRemainderBoxes();
        if (!App().IsLoading)
            runStep("Generate", [&] { Generate(); });
    };
}

void frmAdvancedOps::BuildOptionsTab()
{
    int top = 120;
    if (!m_currency) {
        AddPanelCaption(fraTab(1), QStringLiteral("Round Answers:"), 120, top, 2400);
        auto* round = host().addAt<ComboBox>(QStringLiteral("cboRoundDecimals"), 0, fraTab(1), vbComboDropdownList);
        cboRoundDecimals = round;
        for (const char* item : {"Do Not Round", "1 Decimal Place", "2 Decimal Places", "3 Decimal Places",
                                 "4 Decimal Places", "5 Decimal Places", "6 Decimal Places"})
            round->addItem(QString::fromLatin1(item));
        round->setToolTipText(QStringLiteral("Number of decimals to round answer to."));
        round->move(120, top + 300, 2400, 315);
        // A new rounding leaves the questions as they are. Only the answers are worked out again,
        // followed by the layout, since the answer texts may have changed length.
        round->onClick = [this](ComboBox&) {
            if (App().IsLoading)
                return;
            runStep("ComputeAnswers", [&] { ComputeAnswers(); });
            runStep("FinalLayout", [&] { FinalLayout(); });
        };
        // Everything below is placed relative to top, so the money type, which skips this block,
        // has the same controls 780 higher.
        top += 780;
    }
    chkAnswerBank = AddGenerateCheckBox(QStringLiteral("chkAnswerBank"), 0, fraTab(1), QStringLiteral("Answer Bank"),
                        QStringLiteral("Displays answer bank at bottom of page."), 120, top, 2400, 300);
    AddQuestionsPerRowOption(QStringLiteral("4"), top + 380);
    AddAnswerLineOption();
    // AddAnswerLineOption has to run first, as it supplies the check box that is moved and given
    // its handler here. The same holds for AddNumberingOptions and fraNumbering.
    chkAnswerLine()->move(120, top + 760, 2400, 300);
    chkAnswerLine()->onClick = [this](CheckBox& c) {
        if (!App().IsLoading && c.value() != vbGrayed)
            ShowAnswerLines(c.value() == vbChecked);
    };
    AddNumberingOptions();
    BindOne<Frame>(u"fraNumbering").move(120, top + 1160, 2400, 1200);
    AddOrientation(top + 2440);
    AddQuestionMix(top + 3420);
}

QStringList frmAdvancedOps::questionArrays() const
{
    // linAnswerBank is not in this list, so ClearControls and FinalLayout hide that single line
    // themselves.
    return {QStringLiteral("lblNumber"),    QStringLiteral("lblFirstNum"), QStringLiteral("lblLastNum"),
            QStringLiteral("lblAnswer"),    QStringLiteral("lblOperand"),  QStringLiteral("lblEqualSign"),
            QStringLiteral("linLine"),      QStringLiteral("linDivision"), QStringLiteral("ALine"),
            QStringLiteral("lblAnswerBank")};
}

int frmAdvancedOps::Remainders() const
{
    // The list position is the mode itself, so the items must keep the order of RemainderMode. A
    // list index of -1 is clamped to decimal remainders, which is also the mode without a combo
    // box.
    return cboRemainders ? std::clamp(cboRemainders->listIndex(), 0, 2) : DecimalRemainders;
}

int frmAdvancedOps::RoundDecimals() const
{
    // The list position equals the number of decimals, with "Do Not Round" at 0, so the value can
    // go straight into AdvancedAnswerText.
    return cboRoundDecimals ? std::clamp(cboRoundDecimals->listIndex(), 0, 6) : 0;
}

QString frmAdvancedOps::AnswerText(const QString& operation, const QString& first, const QString& second) const
{
    if (m_currency)
        return CurrencyAnswerText(operation, first, second);
    return AdvancedAnswerText(operation, first, second, Vertical(), RoundDecimals(), Remainders());
}

int frmAdvancedOps::DefaultQuestionsPerRow()
{
    const int n = WS().Page().intQuestions;
    if (n < 1)
        return 0;
    // Vertical pages take 4 per row up to 24 questions and 5 from 25 on; horizontal ones take 2.
    // An empty page gives 0.
    return Vertical() ? (n <= 24 ? 4 : 5) : 2;
}

void frmAdvancedOps::LoadControls()
{
    // The tags are set on element 1 before the base class loads the controls, so they are already
    // in place when it runs.
    lblAnswer[1].setTagValue(u"AnswerColor", QStringLiteral("True"));
    // The plain type's bank keeps its own font; the money bank follows the worksheet font.
    if (!m_currency)
        lblAnswerBank[1].setTagValue(u"Group", QStringLiteral("HdrFtr"));
    ArithmeticForm::LoadControls();
}

void frmAdvancedOps::ClearControls()
{
    ArithmeticForm::ClearControls();
    linAnswerBank[1].setVisible(false);
    runStep("ApplyLineSettings", [&] { ApplyLineSettings(*this); });
}

void frmAdvancedOps::LoadWorksheetSettings()
{
    ArithmeticForm::LoadWorksheetSettings();
    if (cboRemainders)
        cboRemainders->setListIndex(DecimalRemainders);
    // Called directly so that the decimal boxes agree with the mode without relying on the combo
    // box to report a click.
    SyncRemainderBoxes();
    if (cboRoundDecimals)
        cboRoundDecimals->setListIndex(0);
}

void frmAdvancedOps::SyncRemainderBoxes()
{
    if (m_currency)
        return;
    const bool locked = Remainders() != DecimalRemainders;
    // setValue can raise the boxes' click handlers; while this guard lives they see
    // IsSyncingControls and do nothing, so no group logic undoes the lock halfway.
    const SyncingControlsGuard syncing;
    for (int p : {6, 7}) {
        for (int d = 0; d < decimalBoxes(p); ++d) {
            CheckBox& box = decimals[static_cast<std::size_t>(p)][d];
            // Values are written only when locking. Unlocking just enables the boxes, so box 0
            // stays checked and the user's earlier choice of decimals does not come back.
            if (locked)
                box.setValue(d == 0 ? vbChecked : vbUnchecked);
            box.setEnabled(!locked);
        }
    }
}

void frmAdvancedOps::ValidateRanges() { ValidateRangePairs(ranges, rangeDefaults(m_currency)); }

void frmAdvancedOps::Answers()
{
    runStep("Answers", [&] { ShowArrays({lblAnswer}, WS().Page().intQuestions, true); });
    runStep("ShowAnswerKeyImage", [&] { ShowAnswerKeyImage(*this, true); });
}

void frmAdvancedOps::ClearAnswers()
{
    runStep("ClearAnswers", [&] { ShowArrays({lblAnswer}, WS().Page().intQuestions, false); });
    runStep("ShowAnswerKeyImage", [&] { ShowAnswerKeyImage(*this, false); });
}

void frmAdvancedOps::Questions()
{
    ClearAnswers();
    rng().reseedFromClock();
    std::vector<int> counts;
    for (int k = 0; k < 4; ++k)
        counts.push_back(CountOf(k));
    // kinds is read from index 1, with entry 0 unused, hence the size - 1 below. The number of
    // questions is further held to the count on the page.
    const std::vector<int> kinds = AssignKinds(counts, Grouped());
    const int n = std::min<int>(static_cast<int>(kinds.size()) - 1, WS().Page().intQuestions);

    auto text = [this](int pair, int e) { return ranges[static_cast<std::size_t>(pair)][e].text(); };
    const bool noNegatives = m_currency || (chkNoNegatives && chkNoNegatives->value() == vbChecked);
    std::vector<std::vector<qint16>> firsts(4), seconds(4);
    for (int k = 0; k < 4; ++k) {
        // Each list has one spare entry at the front so that pairs are numbered from 1, like the
        // questions.
        firsts[k].assign(static_cast<std::size_t>(counts[k]) + 1, 0);
        seconds[k].assign(static_cast<std::size_t>(counts[k]) + 1, 0);
        const int r1 = 2 * k, r2 = 2 * k + 1;
        // Only subtraction asks for the second number to stay below the first, and the money type
        // does so without a check box.
        const bool below = k == 1 && noNegatives;
        GetTwoNumbers(Bound(text(r1, 0)), Bound(text(r1, 1)), Bound(text(r2, 0)), Bound(text(r2, 1)), firsts[k],
                      seconds[k], static_cast<qint16>(counts[k]), false, 0, below, false, 0, false);
    }
    std::vector<int> taken(4, 0);
    for (int i = 1; i <= n; ++i) {
        const int k = kinds[static_cast<std::size_t>(i)] - 1;
        // Counts the questions of each kind so far and so picks the pair. With the kinds addition,
        // multiplication, addition, the third question takes the second addition pair.
        const int q = ++taken[static_cast<std::size_t>(k)];
        long long a = firsts[k][static_cast<std::size_t>(q)];
        long long b = seconds[k][static_cast<std::size_t>(q)];
        const ElementArray<CheckBox>& round = rounds[static_cast<std::size_t>(k)];
        if (round[0].value() == vbChecked)
            a = static_cast<long long>(RoundToLeadingPlace(QVariant(static_cast<double>(a))).toDouble());
        if (round[1].value() == vbChecked)
            b = static_cast<long long>(RoundToLeadingPlace(QVariant(static_cast<double>(b))).toDouble());
        // Rounding one side alone may lift the subtrahend over the minuend; the pair is
        // then taken the other way round so that no difference is negative.
        if (k + 1 == OpSubtraction && b > a && noNegatives)
            std::swap(a, b);
        if (k + 1 == OpDivision) {
            // This comes after the rounding so that it sees the final values. WriteOperands
            // divides by the divisor in one mode and relies on it not being 0.
            b = b == 0 ? 2 : b;  // dividend
            a = a == 0 ? 2 : a;  // divisor
        }
        if (m_currency)
            WriteCurrencyOperands(i, k + 1, a, b);
        else
            WriteOperands(i, k + 1, a, b, [this](int group) {
                // The draw picks one of the checked places at random as a place value such as
                // 0.01, which becomes a count of decimals, here 2.
                return placeDecimals(GetRandomPlaceValue(CheckStates(decimals[static_cast<std::size_t>(group)], 7)));
            });
    }
    // Must follow the loop, since the answers are read from the captions and operation tags
    // written there.
    ComputeAnswers();
}

std::vector<std::pair<double, double>> frmAdvancedOps::WidestOperands(int kind) const
{
    const auto k = static_cast<std::size_t>(kind - 1);
    if (2 * k + 1 >= ranges.size())
        return {};
    // Each end as drawn and, where its box asks for it, rounded to its leading place (96
    // becomes 100).
    auto values = [&](std::size_t pair, int e) {
        std::vector<double> v = WidestOfPair(ranges[pair]);
        // count is fixed before the loop because v grows inside it; testing v.size() would never
        // end. The unrounded values are kept next to the rounded ones.
        if (rounds[k][e].value() == vbChecked)
            for (std::size_t j = 0, count = v.size(); j < count; ++j)
                v.push_back(RoundToLeadingPlace(QVariant(v[j])).toDouble());
        return v;
    };
    std::vector<std::pair<double, double>> operands;
    // Every first value is paired with every second one, so two lists of 4 give 16 pairs. The
    // replacement of 0 by 2 repeats the one in Questions and has to stay in step with it.
    for (double a : values(2 * k, 0))
        for (double b : values(2 * k + 1, 1))
            // A division's divisor and dividend are never 0.
            operands.emplace_back(kind == OpDivision && a == 0 ? 2 : a, kind == OpDivision && b == 0 ? 2 : b);
    return operands;
}

void frmAdvancedOps::WriteWidestOperands(int i, int kind, double first, double second)
{
    const auto a = static_cast<long long>(first), b = static_cast<long long>(second);
    if (m_currency) {
        WriteCurrencyOperands(i, kind, a, b);
        return;
    }
    WriteOperands(i, kind, a, b, [this](int group) {
        const std::vector<int> checked = CheckStates(decimals[static_cast<std::size_t>(group)], 7);
        // In place of a random draw this takes the highest checked box of the group, or 0 decimals
        // if none is checked, so the same settings give the same captions.
        int most = 0;
        for (int d = 0; d < static_cast<int>(checked.size()); ++d)
            if (checked[static_cast<std::size_t>(d)] == 1)
                most = d;
        return most;
    });
}

void frmAdvancedOps::WriteOperands(int i, int kind, long long first, long long second,
                                   const std::function<int(int)>& draw)
{
    Label& firstLabel = lblFirstNum[i];
    Label& lastLabel = lblLastNum[i];
    const bool vertical = Vertical();
    // g is the decimal group of the first operand and g + 1 that of the second. draw may return a
    // different count on each call, so its result is kept in a local and used for both scaling and
    // formatting.
    const int g = 2 * (kind - 1);
    QString top, bottom;
    if (kind == OpAddition || kind == OpSubtraction) {
        const int d1 = draw(g);
        const bool ownSecond = kind == OpAddition || !(chkNoNegatives && chkNoNegatives->value() == vbChecked);
        if (vertical) {
            // A column lines its numbers up on the first number's places.
            top = fixedForm(scaled(first, d1), d1);
            bottom = fixedForm(scaled(second, d1), d1);
        } else {
            // When negatives are barred, both numbers share one count of decimals, because the
            // order of the integers holds only at equal scale: 50 and 20 with 1 and 0 decimals
            // would read 5 - 20.
            const int d2 = ownSecond ? draw(g + 1) : d1;
            top = ownDecimalsForm(scaled(first, d1));
            bottom = ownDecimalsForm(scaled(second, d2));
        }
    } else if (kind == OpMultiplication) {
        const int d1 = draw(g);
        const int d2 = draw(g + 1);
        // Unlike in a horizontal sum, trailing zeros are kept: 250 with 1 decimal is written 25.0,
        // not 25.
        top = fixedForm(scaled(first, d1), d1);
        bottom = fixedForm(scaled(second, d2), d2);
    } else {
        // first is the divisor, second the dividend.
        const int dd = draw(g);
        const int dv = draw(g + 1);
        const Decimal divisor = scaled(first, dd);
        if (Remainders() == NoRemainders) {
            // The dividend shown is the multiple of the divisor nearest the drawn one (at
            // least once the divisor).
            long long q = scaled(second, dv).isZero()
                              ? 0
                              : (scaled(second, dv) / divisor).roundHalfEven(0).toInt64();
            // A quotient of 0 is replaced by 2: divisor 50 and drawn dividend 20 give 0.4, then 0,
            // then 2, and the question reads 100 ÷ 50.
            q = q == 0 ? 2 : q;
            top = fixedForm(divisor * Decimal(q), dv);
            bottom = fixedForm(divisor, dv);
        } else {
            top = fixedForm(scaled(second, dv), dv);
            bottom = fixedForm(divisor, dd);
        }
    }
    firstLabel.setCaption(top);
    lastLabel.setCaption(bottom);
    WriteOperation(i, kind);
}

void frmAdvancedOps::WriteCurrencyOperands(int i, int kind, long long first, long long second)
{
    QString top, bottom;
    if (kind == OpAddition || kind == OpSubtraction) {
        // Drawn integers are cents, so 1250 is written as 12.50 in the currency form. In a column
        // the second amount has two decimals but no currency symbol.
        top = CurrencyText(scaled(first, 2));
        bottom = Vertical() ? fixedForm(scaled(second, 2), 2) : CurrencyText(scaled(second, 2));
    } else if (kind == OpMultiplication) {
        top = CurrencyText(scaled(first, 2));
        // A factor or divisor is a plain count, not an amount, so it is not scaled to cents. In a
        // division the amount comes from the second list and the divisor from the first.
        bottom = ownDecimalsForm(Decimal(second));
    } else {
        top = CurrencyText(scaled(second, 2));
        bottom = ownDecimalsForm(Decimal(first));
    }
    lblFirstNum[i].setCaption(top);
    lblLastNum[i].setCaption(bottom);
    WriteOperation(i, kind);
}

void frmAdvancedOps::FinalLayout()
{
    const bool bank = chkAnswerBank->value() == vbChecked;
    runStep("FinalLayout", [&] {
        // With the bank shown, its labels and line are passed along with the answers when the
        // height is set. This happens before LayoutArithmetic places the questions.
        if (bank)
            SetQuestionAreaHeight({lblAnswer, lblAnswerBank, linAnswerBank});
        else
            SetQuestionAreaHeight();
    });
    if (!bank) {
        // Hides up to kMaxQuestions labels and not just the page's count, so that none stays
        // behind from a page that had more questions.
        ShowArrays({lblAnswerBank}, kMaxQuestions, false);
        linAnswerBank[1].setVisible(false);
    }
    LayoutArithmetic(true);
}

// Both arguments are ignored, as ShowAnswerLines gets the count and the direction itself. A grayed
// box counts as off here, whereas the click handler leaves the lines alone.
void frmAdvancedOps::MarkAnswerPlaces(int, bool) { ShowAnswerLines(chkAnswerLine()->value() == vbChecked); }

void frmAdvancedOps::ShowAnswerLines(bool on)
{
    const bool vertical = Vertical();
    for (int i = 1; i <= WS().Page().intQuestions; ++i) {
        // at() is tested for null, so a question without a line is passed over and one without an
        // operation sign is treated as no division. Horizontal divisions do get a line.
        Line* line = ALine.at(i);
        const Element* sign = lblOperand.at(i);
        if (!line)
            continue;
        // A long division has no answer line.
        const bool division = sign && sign->tagValue(u"Operation") == kDivision;
        line->setVisible(on && !(vertical && division));
    }
}

}  // namespace tv
