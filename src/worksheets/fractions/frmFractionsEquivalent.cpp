/*
 * Makes rows of two to four equal fractions in which some numerators or denominators are left
 * blank. NewQuestions multiplies one base fraction by different factors and writes all the
 * numbers, and ApplyHiddenValues then decides which of them are blanks. A blank is a label that
 * holds its number but is invisible, drawn in the answer colour and tagged with kAnswerColor.
 * Answers makes the numbers visible, and ClearAnswersExtra hides the tagged ones again. The blanks
 * can be chosen anew at any time without changing the numbers, which is what a click on the hidden
 * values options does.
 */
#include "worksheets/fractions/frmFractionsEquivalent.h"

#include "app/AppState.h"
#include "app/PageSetup.h"
#include "app/Utilities.h"
#include "lib/RandomNumbers.h"
#include "lib/runtime/Conversions.h"
#include "platform/controls/Controls.h"
#include "platform/page/PageElements.h"
#include "worksheets/ElementNames.h"

namespace tv {

namespace {

QStringList equivalentArrays()
{
    return {QStringLiteral("lblNum1"), QStringLiteral("lin1"), QStringLiteral("lblDen1"), QStringLiteral("lblNum2"),
            QStringLiteral("lin2"),    QStringLiteral("lblDen2"), QStringLiteral("lblEql1"), QStringLiteral("lblNum3"),
            QStringLiteral("lin3"),    QStringLiteral("lblDen3"), QStringLiteral("lblEql2"), QStringLiteral("lblNum4"),
            QStringLiteral("lin4"),    QStringLiteral("lblDen4"), QStringLiteral("lblEql3")};
}

NumerationForm::WindowValues equivalentValues()
{
    NumerationForm::WindowValues v;
    v.designedCount = QStringLiteral("10");
    v.maxQuestions = 40;
    v.questionArrays = equivalentArrays();
    // Which numbers are answers varies from question to question, so no array is named; the tag on
    // the label tells them apart.
    v.answerArrays = {};
    v.answerLineOption = false;
    v.fitArrays = QStringList{QStringLiteral("lblNumber")} + v.questionArrays;
    v.sizedArrays = {QStringLiteral("lblNum1"), QStringLiteral("lblDen1"), QStringLiteral("lblNum2"),
                     QStringLiteral("lblDen2"), QStringLiteral("lblNum3"), QStringLiteral("lblDen3"),
                     QStringLiteral("lblNum4"), QStringLiteral("lblDen4"), QStringLiteral("lblEql1"),
                     QStringLiteral("lblEql2"), QStringLiteral("lblEql3")};
    return v;
}

// numberName(false, 3) gives "lblDen3".
QString numberName(bool numerator, int k)
{
    return (numerator ? QStringLiteral("lblNum") : QStringLiteral("lblDen")) + QString::number(k);
}

// The multiplier of an equivalent fraction: 2 to kLargestMultiplier.
constexpr qint64 kLargestMultiplier = 10;
// Rnd is below 1, so Int(9 * Rnd) is 0 to 8 and the result 2 to 10; a draw of 0.5 gives 4 + 2 = 6.
// A factor of 1 can't come up, so a multiple always differs in form from the base fraction.
qint64 multiplier() { return static_cast<qint64>(Int(double(kLargestMultiplier - 1) * Rnd())) + 2; }

}  // namespace

frmFractionsEquivalent::frmFractionsEquivalent(const WorksheetTypeInfo& type, QWidget* parent)
    : FractionForm(type, equivalentValues(), 2, parent)
{
    Frame* hidden = AddFrame(QStringLiteral("fraHide"), fraTab(0), QStringLiteral("Hidden Values"), 60, 120, 2675,
                             260 + 3 * 300 + 100);
    AddOptionGroup(QStringLiteral("optHide"), hidden,
                   {QStringLiteral("Numerators"), QStringLiteral("Denominators"), QStringLiteral("Mixed")},
                   {QStringLiteral("Hide numerators."), QStringLiteral("Hide denominators"),
                    QStringLiteral("Hide numerators and denominators.")},
                   2);
    optHide = Bind<OptionButton>(u"optHide");
    // A new choice of blanks acts on the current questions, also while the window loads.
    for (int k = 0; k < 3; ++k)
        optHide[k].onClick = [this](OptionButton&) {
            runStep("ApplyHiddenValues", [&] { ApplyHiddenValues(); });
        };
    // The first frame starts at 120 and is 1260 high, so this one starts at 1440 and the
    // denominator panel at 1440 + 1260 + 60 = 2760.
    const int top = 120 + 260 + 3 * 300 + 100 + 60;
    Frame* count = AddFrame(QStringLiteral("fraEquivalentFractions"), fraTab(0), QStringLiteral("Equivalent Fractions"),
                            60, top, 2675, 260 + 3 * 300 + 100);
    const QString tip = QStringLiteral("Number of equivalent fractions in question.");
    AddOptionGroup(QStringLiteral("optEquivalentFractions"), count,
                   {QStringLiteral("1 "), QStringLiteral("2 "), QStringLiteral("3 ")}, {tip, tip, tip}, 0);
    optEquivalentFractions = Bind<OptionButton>(u"optEquivalentFractions");
    AddDenominatorPanel(29, top + 260 + 3 * 300 + 100 + 60);

    for (int k = 1; k <= 4; ++k) {
        const QString designed = k <= 2 ? QStringLiteral("0") : QString();
        AddQuestionLabel(numberName(true, k), designed);
        AddQuestionLine(QStringLiteral("lin") + QString::number(k));
        AddQuestionLabel(numberName(false, k), designed);
        // There is one sign fewer than fractions: lblEql(k - 1) stands before fraction k, so the
        // first fraction has none.
        if (k >= 2)
            AddQuestionLabel(QStringLiteral("lblEql") + QString::number(k - 1), QStringLiteral("="));
    }
    for (int k = 1; k <= 4; ++k)
        BindTerm(k);
    // Index 0 of lblEqls stays unused, so that the index matches the number in the label's name.
    for (int k = 1; k <= 3; ++k)
        lblEqls[static_cast<std::size_t>(k)] = Bind<Label>(QStringLiteral("lblEql") + QString::number(k));
    BindWindowValues();
}

Label* frmFractionsEquivalent::number(bool numerator, int k, int i) const
{
    const Term t = term(i, k);
    return numerator ? t.numerator : t.denominator;
}

// Counts the base fraction too: the option "1 " means two fractions in the row and "3 " means
// four. With no option selected the row has two.
int frmFractionsEquivalent::FractionsPerRow() const
{
    for (int k = 0; k < 3; ++k)
        if (IsSelected(optEquivalentFractions, k))
            return k + 2;
    return 2;
}

void frmFractionsEquivalent::ClearControls()
{
    FractionForm::ClearControls();
    // Empties fractions 3 and 4 of every possible question, also those beyond the current page,
    // since a row may use just the first two.
    for (int i = 1; i <= values().maxQuestions; ++i)
        for (int k : {3, 4})
            for (bool numerator : {true, false})
                if (Label* l = number(numerator, k, i))
                    l->setCaption(QString());
}

void frmFractionsEquivalent::NewQuestions()
{
    const int n = WS().Page().intQuestions;
    const std::vector<int> list = DenominatorList();
    if (n < 1 || list.empty())
        return;
    const int fractions = FractionsPerRow();
    const auto size = static_cast<std::size_t>(n) + 1;
    std::vector<qint64> a(size), b(size);
    GetUniqueFractions(list, a, b, static_cast<qint16>(list.size()), static_cast<qint16>(n));
    // Two fractions: one order for the whole sheet, the base fraction first or second.
    const bool baseSecond = fractions == 2 && Int(2 * Rnd()) == 1;
    for (int i = 1; i <= n; ++i) {
        const auto q = static_cast<std::size_t>(i);
        // m[k - 1] is the factor of fraction k, and the factor 1 stands for the base fraction.
        std::vector<qint64> m{1};
        if (fractions == 2) {
            const qint64 m1 = multiplier();
            // With 2/3 and a factor of 4 the row reads 2/3 = 8/12, or 8/12 = 2/3 when the base
            // comes second.
            m = baseSecond ? std::vector<qint64>{m1, 1} : std::vector<qint64>{1, m1};
        } else {
            m.push_back(multiplier());
            for (int k = 2; k < fractions; ++k) {
                // The search skips the leading 1, which multiplier() can't return. The limit on
                // draws keeps the loop finite; a repeat on the last draw is kept.
                qint64 next = multiplier();
                // Each further multiplier differs from those before it (10 draws at most).
                for (int t = 1; t < 10 && std::find(m.begin() + 1, m.end(), next) != m.end(); ++t)
                    next = multiplier();
                m.push_back(next);
            }
        }
        // All four fractions are written, the unused ones as empty text. Answers makes every
        // number label visible, so a leftover number would show up there. With 2/3 and the factors
        // 1, 4 and 7 the row is 2/3, 8/12, 14/21 and an empty fourth.
        for (int k = 1; k <= 4; ++k) {
            Label* num = number(true, k, i);
            Label* den = number(false, k, i);
            const bool used = k <= fractions;
            num->setCaption(used ? QString::number(m[static_cast<std::size_t>(k - 1)] * a[q]) : QString());
            den->setCaption(used ? QString::number(m[static_cast<std::size_t>(k - 1)] * b[q]) : QString());
        }
    }
    // Comes last because it sets the visibility, colour and tag of the numbers just written.
    ApplyHiddenValues();
}

// First puts every label back to a plain question number, then marks the blanks, so it can run
// again and again on the same questions. With "Mixed" selected the blanks are drawn at random on
// each call, so calling it again may move them.
void frmFractionsEquivalent::ApplyHiddenValues()
{
    const int n = WS().Page().intQuestions;
    const int fractions = FractionsPerRow();
    const VbColor font = static_cast<VbColor>(WS().Font().lngColor);
    const VbColor answer = static_cast<VbColor>(GetAnswerColor(App().OptionSettings.AnswerColor));
    // The caption stays in place, which is why Answers needs no more than to show the label. The
    // tag is what ClearAnswersExtra looks for.
    auto hide = [&](Label* l) {
        l->setVisible(false);
        l->setForeColor(answer);
        SetTagValue(l, kAnswerColor, QStringLiteral("True"));
    };
    for (int i = 1; i <= n; ++i) {
        for (int k = 1; k <= 4; ++k) {
            for (bool numerator : {true, false}) {
                Label* l = number(numerator, k, i);
                // Clears the whole tag and the answer colour, or a blank from an earlier choice
                // would go on being treated as an answer.
                l->setTag(QString());
                l->setForeColor(font);
            }
            const bool used = k <= fractions;
            const Term t = term(i, k);
            for (Element* e : std::initializer_list<Element*>{t.numerator, t.denominator, t.bar})
                e->setVisible(used);
            if (k >= 2)
                lblEqls[static_cast<std::size_t>(k - 1)][i].setVisible(used);
        }
        if (IsSelected(optHide, 0) || IsSelected(optHide, 1)) {
            const bool numerators = IsSelected(optHide, 0);
            // The first fraction stays complete in this mode, even when the base stands second:
            // 8/12 = ?/3. Unused fractions are marked as well, which has no visible effect as
            // their captions are empty.
            for (int k = 2; k <= 4; ++k)
                hide(number(numerators, k, i));
        } else if (fractions == 2) {
            // One number of the four is hidden. r / 2 + 1 picks the fraction and an even r its
            // numerator: 0 and 1 are the numerator and denominator of the first, 2 and 3 those of
            // the second.
            const int r = static_cast<int>(Int(4 * Rnd()));
            hide(number(r % 2 == 0, r / 2 + 1, i));
        } else {
            // The first fraction stays complete and each further one loses a single number, so
            // every blank can be worked out from what is left.
            const bool first = Int(2 * Rnd()) == 0;
            // 0: the second numerator, the third denominator (and the fourth numerator);
            // 1: the other way round.
            hide(number(first, 2, i));
            hide(number(!first, 3, i));
            if (fractions == 4)
                hide(number(first, 4, i));
        }
    }
}

// Shows every number of the row, blanks and others alike. Unused fractions become visible too but
// have empty captions, and their bars and signs aren't touched.
void frmFractionsEquivalent::Answers()
{
    runStep("Answers", [&] {
        const int n = WS().Page().intQuestions;
        for (int i = 1; i <= n; ++i)
            for (int k = 1; k <= 4; ++k)
                for (bool numerator : {true, false})
                    number(numerator, k, i)->setVisible(true);
    });
    runStep("ShowAnswerKeyImage", [&] { ShowAnswerKeyImage(*this, true); });
}

void frmFractionsEquivalent::ClearAnswersExtra()
{
    const int n = WS().Page().intQuestions;
    // Tests the tag and not the position, because in mixed mode the blanks lie elsewhere in each
    // question.
    for (int i = 1; i <= n; ++i)
        for (int k = 1; k <= 4; ++k)
            for (bool numerator : {true, false})
                if (Label* l = number(numerator, k, i); l && GetTagValue(l, kAnswerColor) == QLatin1String("True"))
                    l->setVisible(false);
}

void frmFractionsEquivalent::PlaceQuestion(int i)
{
    // Every fraction is placed, used or not; a bar takes the width of its labels whether
    // they show or not, so a blank keeps the room of its number.
    Chain chain = ChainStart(i);
    for (int k = 1; k <= 4; ++k) {
        const Term t = term(i, k);
        // These fractions have no whole part, hence the null pointer in its place.
        chain.fraction({nullptr, t.numerator, t.bar, t.denominator});
        // Sign k follows fraction k here; it is the same label that ApplyHiddenValues reaches as k
        // - 1 from the fraction after it.
        if (k < 4)
            chain.item(lblEqls[static_cast<std::size_t>(k)].at(i));
    }
    KeepBelowNumberTop(i, chain.placed);
}

bool frmFractionsEquivalent::PutWidestQuestions()
{
    // Every fraction of the row the widest fraction times the largest multiplier.
    const std::vector<std::pair<qint64, qint64>> fractions = WidestFractions();
    const int used = FractionsPerRow();
    return PutWidestOf(static_cast<int>(fractions.size()), [&](int i, int f) {
        const auto& [a, b] = fractions[static_cast<std::size_t>(f)];
        for (int k = 1; k <= 4; ++k) {
            const Term t = term(i, k);
            t.numerator->setCaption(k <= used ? QString::number(kLargestMultiplier * a) : QString());
            t.denominator->setCaption(k <= used ? QString::number(kLargestMultiplier * b) : QString());
            // Nothing is blanked here, so the row is measured with all its numbers showing.
            for (Element* e : std::initializer_list<Element*>{t.numerator, t.denominator, t.bar})
                e->setVisible(k <= used);
            if (k >= 2)
                lblEqls[static_cast<std::size_t>(k - 1)][i].setVisible(k <= used);
        }
    });
}

}  // namespace tv
