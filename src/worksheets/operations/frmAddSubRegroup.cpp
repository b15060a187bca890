/*
 * Makes addition and subtraction questions in which the ticked boxes decide the places that carry
 * or borrow. The upper number is drawn from the range boxes; the lower one is then built digit by
 * digit to suit the ticked places, and in subtraction the upper number may be altered as well. The
 * digit arrays are indexed by place, with 1 for the ones, and hold four places, so the ranges have
 * to be brought within 0 to 9999 before numbers are drawn. Answers are computed after the
 * questions are written.
 */
#include "worksheets/operations/frmAddSubRegroup.h"

#include <algorithm>
#include <cmath>

#include "app/AppState.h"
#include "app/Layout.h"
#include "lib/RandomNumbers.h"
#include "lib/runtime/Conversions.h"
#include "lib/runtime/Random.h"
#include "platform/controls/Controls.h"
#include "platform/page/PageElements.h"

namespace tv {

namespace {

// Digits of a number by place, 1 = ones; returns the number of places (at least 1).
int digitsOf(int value, std::array<int, 5>& t)
{
    // 407 gives t[1] = 7, t[2] = 0, t[3] = 4 and returns 3. Places beyond the number stay 0, and
    // t[0] is unused. The do loop runs once even for 0, which therefore has one place.
    t.fill(0);
    int places = 0;
    do {
        t[static_cast<std::size_t>(++places)] = value % 10;
        value /= 10;
    } while (value > 0 && places < 4);
    return places;
}

// Undoes digitsOf; unused places have to be 0.
int numberOf(const std::array<int, 5>& d)
{
    return d[4] * 1000 + d[3] * 100 + d[2] * 10 + d[1];
}

}  // namespace

// Works out each place from its own top digit, its flag and its greatest digit. Places above those
// of the top number stay 0, so the partner never has more places than the top number;
// WidestOperands builds on that.
int frmAddSubRegroup::AdditionPartner(int top, const std::array<bool, 4>& regroup, const std::array<int, 5>& maxDigits)
{
    std::array<int, 5> t{};
    std::array<int, 5> b{};
    const int places = digitsOf(std::clamp(top, 0, 9999), t);
    for (int p = 1; p <= places; ++p) {
        const int tp = t[static_cast<std::size_t>(p)];
        int& bp = b[static_cast<std::size_t>(p)];
        // The flags start at 0 for the ones, one below the place number. A ticked place with 7 on
        // top draws 3 + DrawBelow(7), so 3 to 9, and the two digits make 10 to 16.
        if (regroup[static_cast<std::size_t>(p - 1)]) {
            // 10 - t to 9: the two digits make ten or more (a 0 on top cannot carry).
            bp = tp == 0 ? 1 + DrawBelow(9) : 10 - tp + DrawBelow(tp);
        } else if (tp == 9) {
            // With 9 on top, any digit but 0 would make ten.
            bp = 0;
        } else {
            // 1 to m - t, kept within the place so that the two digits stay below ten.
            const int room = std::clamp(maxDigits[static_cast<std::size_t>(p)] - tp, 0, 9 - tp);
            // When the top digit has reached the greatest digit of its place, room is 0 and the
            // result is 1. That still fits, since the top digit is at most 8 here.
            bp = 1 + DrawBelow(std::max(room, 1));
        }
    }
    return numberOf(b);
}

// Returns the minuend along with the subtrahend, because its digits can change on the way: a place
// may be zeroed, or a 9 lowered to 8. Both changes only make it smaller. The subtrahend never
// exceeds the returned minuend, so no answer is negative.
std::pair<int, int> frmAddSubRegroup::SubtractionPair(int minuend, const std::array<bool, 3>& borrow,
                                                      const std::array<bool, 4>& zeros)
{
    std::array<int, 5> t{};
    std::array<int, 5> b{};
    const int n = digitsOf(std::clamp(minuend, 0, 9999), t);
    // The leading digit is never zeroed.
    for (int p = 3; p >= 1; --p) {
        if (zeros[static_cast<std::size_t>(p)] && p < n)
            t[static_cast<std::size_t>(p)] = 0;
    }
    // A single digit has nothing to borrow from, so the borrow flags are not looked at. The rule
    // for the leading digit further down needs a digit of at least 1, which a lone 0 would not
    // give.
    if (n == 1) {
        b[1] = DrawBelow(t[1] + 1);
        return {numberOf(t), numberOf(b)};
    }
    bool anyBorrow = false;
    for (int p = 1; p <= n - 1; ++p) {
        int& tp = t[static_cast<std::size_t>(p)];
        // borrow[0] is the box "10s": the tens are borrowed from when the ones are subtracted, so
        // the flag of a place belongs to the box of the next higher one.
        if (borrow[static_cast<std::size_t>(p - 1)]) {
            anyBorrow = true;
            // No digit is greater than 9, so a 9 could never force a borrow. Lowering it also
            // keeps the argument of the draw, 9 - tp, at 1 or more.
            if (tp == 9)
                tp = 8;
            // Draws from tp + 1 to 9: a 2 on top gets 3 to 9 below it, and a zeroed place gets 1
            // to 9.
            b[static_cast<std::size_t>(p)] = tp + 1 + DrawBelow(9 - tp);
        } else {
            // Draws from 0 to tp, so this place needs no borrow for its own digits; a zeroed place
            // gets 0.
            b[static_cast<std::size_t>(p)] = DrawBelow(tp + 1);
        }
    }
    const int lead = t[static_cast<std::size_t>(n)];
    // The leading digit pays for a borrow below it. A 5 gets 1 to 4, so 52 - 38 stays positive. A
    // 1 that is borrowed from must have 0 below it, as in 13 - 8. Without a borrow each lower
    // digit is at most the one above it, so 1 under 1 cannot go negative.
    if (lead == 1)
        b[static_cast<std::size_t>(n)] = anyBorrow ? 0 : 1;
    else
        b[static_cast<std::size_t>(n)] = 1 + DrawBelow(lead - 1);
    return {numberOf(t), numberOf(b)};
}

frmAddSubRegroup::frmAddSubRegroup(const WorksheetTypeInfo& type, QWidget* parent)
    : ArithmeticForm(type, kMaxQuestions, parent)
{
    struct Tab {
        const char* range;
        const char* lowTip;
        const char* highTip;
        const char* checks;
        const char* checkFrame;
        int firstCheck;
        QStringList captions;
        QStringList tips;
    };
    // The entries stand in the order of the tab captions passed to AddOperationTabs, as k picks
    // from this array.
    const Tab tabs[] = {
        {"txtRangeA", "Low number range.",
         "High number range.", "chkRegroupA", "Regroup from", 0,
         {QStringLiteral("1s"), QStringLiteral("10s"), QStringLiteral("100s"), QStringLiteral("1000s")},
         {QStringLiteral("Regroup from ones."), QStringLiteral("Regroup from tens."),
          QStringLiteral("Regroup from hundreds."), QStringLiteral("Regroup from thousands.")}},
        {"txtRangeS", "Low Range", "High Range",
         "chkRegroupS", "Borrow from", 0, {QStringLiteral("10s"), QStringLiteral("100s"), QStringLiteral("1000s")}, {}},
    };
    // The callback holds the local tabs array by reference, so it has to run before the
    // constructor returns. The click handlers set inside it live longer and therefore capture only
    // this.
    AddOperationTabs({QStringLiteral(" + "), QStringLiteral(" ") + App().MinusSign + QStringLiteral("  ")},
                     [&](int k, Frame& tab) {
        const Tab& t = tabs[k];
        Frame* frame = &tab;
        auto* range = host().addAt<Frame>(QStringLiteral("fraRange"), k, frame);
        range->setCaption(QStringLiteral("Range"));
        range->move(60, 750, 2500, 1100);
        // Index 0 is the low box and 1 the high box; ValidateRanges and Questions rely on that
        // order.
        for (int e = 0; e < 2; ++e) {
            AddPanelCaption(range, e == 0 ? QStringLiteral("Low:") : QStringLiteral("High:"), 240, 330 + e * 400, 800);
            auto* box = host().addAt<TextBox>(QString::fromLatin1(t.range), e, range);
            box->move(1100, 300 + e * 400, 800, 300);
            box->setText(e == 0 ? QStringLiteral("10") : QStringLiteral("100"));
            box->setMaxLength(4);
            box->setToolTipText(QString::fromLatin1(e == 0 ? t.lowTip : t.highTip));
            box->onKeyPress = [](TextBox&, int& key) { DigitsOnly(key); };
            box->onGotFocus = [](TextBox& b) {
                b.setSelStart(0);
                b.setSelLength(static_cast<int>(b.text().size()));
            };
        }
        auto addChecks = [&](const QString& name, const QString& caption, int first, const QStringList& captions,
                             const QStringList& tips, int top) {
            auto* fra = host().add<Frame>(QStringLiteral("fra") + name, frame);
            fra->setCaption(caption);
            // Two boxes a row: "1000s" needs more than a quarter of the frame.
            const int rows = (static_cast<int>(captions.size()) + 1) / 2;
            fra->move(60, top, 2500, 370 + rows * 300);
            for (int c = 0; c < captions.size(); ++c) {
                auto* chk = host().addAt<CheckBox>(name, first + c, fra);
                chk->setCaption(captions[c]);
                // The subtraction boxes come with an empty tip list; value() gives an empty string
                // past the end where an index would be out of range.
                chk->setToolTipText(tips.value(c));
                chk->move(120 + (c % 2) * 1130, 280 + (c / 2) * 300, 1130, 280);
                chk->onClick = [this](CheckBox&) {
                    // Boxes set while loading must not start a new set of questions for each
                    // change.
                    if (!App().IsLoading)
                        runStep("Generate", [&] { Generate(); });
                };
            }
        };
        addChecks(QString::fromLatin1(t.checks), QString::fromLatin1(t.checkFrame), t.firstCheck, t.captions, t.tips,
                  2000);
        // Numbered from 1, so that the index of a box is the place it zeroes.
        if (k == 1)
            addChecks(QStringLiteral("chkZeros"), QStringLiteral("Zeros in"), 1,
                      {QStringLiteral("1s"), QStringLiteral("10s"), QStringLiteral("100s")}, {}, 3100);
    });
    // The arrays are found by name, so this has to follow the creation of the controls above.
    txtRangeA = Bind<TextBox>(u"txtRangeA");
    txtRangeS = Bind<TextBox>(u"txtRangeS");
    chkRegroupA = Bind<CheckBox>(u"chkRegroupA");
    chkRegroupS = Bind<CheckBox>(u"chkRegroupS");
    chkZeros = Bind<CheckBox>(u"chkZeros");

    AddHiddenValueOptions(120);
    AddQuestionsPerRowOption(QStringLiteral("2"), 1900);
    if (TextBox* b = txtQuestionsPerRow())
        b->setMaxLength(1);
    AddNumberingOptions();
    BindOne<Frame>(u"fraNumbering").move(120, 2350, 2500, 1200);
    AddOrientation(3700);
    AddQuestionMix(4750);
    AddQuestionElements();
    AddChangeEditor();
}

QStringList frmAddSubRegroup::questionArrays() const
{
    return {QStringLiteral("lblNumber"),  QStringLiteral("lblFirstNum"), QStringLiteral("lblLastNum"),
            QStringLiteral("lblAnswer"),  QStringLiteral("lblOperand"),  QStringLiteral("lblEqualSign"),
            QStringLiteral("linLine"),    QStringLiteral("ALine"),       QStringLiteral("shpHide")};
}

// Leaves both ranges as numbers from 0 to 9999, low before high. The boxes themselves are
// corrected, so later readers see the same bounds as the user.
void frmAddSubRegroup::ValidateRanges()
{
    for (const ElementArray<TextBox>* range : {&txtRangeA, &txtRangeS}) {
        ValidateTextBoxRange(*range, 2, 0, 0, 0);
        // Text that is no number has to be replaced first, as CDbl reads the boxes below.
        RangeDefaultsIfNotNumeric(*range, {QStringLiteral("10"), QStringLiteral("100")});
        // The digit rules work on numbers of at most four places, low to high.
        double bounds[2];
        for (int e = 0; e < 2; ++e) {
            TextBox& box = (*range)[e];
            bounds[e] = std::clamp(RoundHalfEven(CDbl(box.text())), 0.0, 9999.0);
            // A box is rewritten only when its value changed: -5 becomes 0, while 250 keeps the
            // text it had.
            if (bounds[e] != CDbl(box.text()))
                box.setText(NumberText(bounds[e]));
        }
        if (bounds[0] > bounds[1]) {
            TextBox& low = (*range)[0];
            TextBox& high = (*range)[1];
            const QString t = low.text();
            low.setText(high.text());
            high.setText(t);
        }
    }
}

void frmAddSubRegroup::Questions()
{
    ClearAnswers();
    rng().reseedFromClock();
    // Has to come before the boxes are read for the draws and for maxDigits.
    ValidateRanges();
    const int nA = CountOf(0);
    const int nS = CountOf(1);
    const std::vector<int> kinds = AssignKinds({nA, nS}, Grouped());

    // One element more than the count, as the numbers are used from index 1.
    std::vector<double> tops(static_cast<std::size_t>(nA) + 1, 0);
    std::vector<double> minuends(static_cast<std::size_t>(nS) + 1, 0);
    GetNumbers(Bound(txtRangeA[0].text()), Bound(txtRangeA[1].text()), tops, static_cast<qint16>(nA));
    GetNumbers(Bound(txtRangeS[0].text()), Bound(txtRangeS[1].text()), minuends, static_cast<qint16>(nS));

    // The greatest digit of each place: the high bound's first digit at its own place.
    std::array<int, 5> maxDigits{9, 9, 9, 9, 9};
    const QString high = txtRangeA[1].text();
    // A high bound of 250 sets maxDigits[3] to 2 and leaves the other places at 9. The length test
    // keeps the index inside the array.
    if (high.size() >= 1 && high.size() <= 4 && high.at(0).isDigit())
        maxDigits[static_cast<std::size_t>(high.size())] = high.at(0).digitValue();

    std::array<bool, 4> regroup{};
    for (int p = 0; p < 4; ++p)
        regroup[static_cast<std::size_t>(p)] = chkRegroupA[p].value() == vbChecked;
    std::array<bool, 3> borrow{};
    for (int p = 0; p < 3; ++p)
        borrow[static_cast<std::size_t>(p)] = chkRegroupS[p].value() == vbChecked;
    std::array<bool, 4> zeros{};
    for (int p = 1; p <= 3; ++p)
        zeros[static_cast<std::size_t>(p)] = chkZeros[p].value() == vbChecked;

    int a = 0;
    int s = 0;
    // kinds is read from index 1 as well. a and s advance separately, so each operation uses up
    // its own numbers in order however the kinds are mixed.
    for (int j = 1; j < static_cast<int>(kinds.size()); ++j) {
        if (kinds[static_cast<std::size_t>(j)] == OpAddition) {
            const int top = static_cast<int>(tops[static_cast<std::size_t>(++a)]);
            WriteQuestion(j, OpAddition, top, AdditionPartner(top, regroup, maxDigits));
        } else {
            // The question shows m, not the drawn minuend, because SubtractionPair may have
            // changed its digits and b fits only m.
            const auto [m, b] = SubtractionPair(static_cast<int>(minuends[static_cast<std::size_t>(++s)]), borrow, zeros);
            WriteQuestion(j, OpSubtraction, m, b);
        }
    }
    ComputeAnswers();
}

std::vector<std::pair<double, double>> frmAddSubRegroup::WidestOperands(int kind) const
{
    std::vector<std::pair<double, double>> operands;
    if (kind == OpAddition) {
        // The partner has at most as many places as the top number, so the widest is all nines:
        // 100 has three digits and gives 10^3 - 1 = 999.
        for (double top : WidestOfPair(txtRangeA))
            operands.emplace_back(top, std::pow(10.0, QString::number(std::abs(qint64(top))).size()) - 1);
    } else {
        for (double m : WidestOfPair(txtRangeS))
            for (double b : {m, 1.0})
                operands.emplace_back(m, b);
    }
    return operands;
}

void frmAddSubRegroup::FinalLayout() { LayoutArithmetic(false); }

}  // namespace tv
