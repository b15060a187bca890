/*
 * Makes fractions to simplify by working backwards from the answer: a base fraction is drawn, then
 * expanded or turned into an improper fraction for the question. NewQuestions picks a kind and the
 * numbers for each question, and writeQuestion writes question and answer together, so no later
 * step computes the answer. Two tags on the question's number label carry the kind on to
 * PlaceQuestion, which lays out the row, and to Answers, which decides by them whether the bar and
 * the whole part show. PutWidestQuestions sends its trial questions through the same
 * writeQuestion.
 */
#include "worksheets/fractions/frmFractionsSimple.h"

#include "app/PageSetup.h"
#include "app/Utilities.h"
#include "lib/RandomNumbers.h"
#include "lib/runtime/Conversions.h"
#include "platform/controls/Controls.h"
#include "platform/page/PageElements.h"

namespace tv {

namespace {

const QString kLineVisible = QStringLiteral("LineVisible");
const QString kMixedNumber = QStringLiteral("MixedNumber");

NumerationForm::WindowValues simpleValues()
{
    NumerationForm::WindowValues v;
    v.designedCount = QStringLiteral("10");
    v.maxQuestions = 40;
    v.questionArrays = {QStringLiteral("lblNum1"), QStringLiteral("lin1"),   QStringLiteral("lblDen1"),
                        QStringLiteral("lblNum2"), QStringLiteral("lin2"),   QStringLiteral("lblDen2"),
                        QStringLiteral("lblEql"),  QStringLiteral("lblWholeNum1"), QStringLiteral("ALine")};
    v.answerArrays = {QStringLiteral("lblWholeNum1"), QStringLiteral("lblNum2"), QStringLiteral("lin2"),
                      QStringLiteral("lblDen2")};
    // Built from questionArrays, so that list must be filled first.
    v.fitArrays = QStringList{QStringLiteral("lblNumber")} + v.questionArrays;
    // lblWholeNum1 is not in this list; PlaceQuestion hands it to SizeWholesAndColourBar instead.
    v.sizedArrays = {QStringLiteral("lblNum1"), QStringLiteral("lblDen1"), QStringLiteral("lblEql"),
                     QStringLiteral("lblNum2"), QStringLiteral("lblDen2")};
    return v;
}

}  // namespace

frmFractionsSimple::frmFractionsSimple(const WorksheetTypeInfo& type, QWidget* parent)
    : FractionForm(type, simpleValues(), 2, parent)
{
    Frame* kinds = AddFrame(QStringLiteral("fraFractions"), fraTab(0), QStringLiteral("Fractions"), 60, 120, 2675,
                            260 + 4 * 300 + 100);
    // The returned value is added to the top of the denominator panel, which starts at 1740 +
    // wrapped; 1740 is 60 below the designed bottom of the frame.
    const int wrapped = AddOptionGroup(QStringLiteral("optImproperFractions"), kinds,
                   {QStringLiteral("Proper Fractions"), QStringLiteral("Improper Fractions"),
                    QStringLiteral("Improper Fractions with No Remainders"), QStringLiteral("Mixed")},
                   {QStringLiteral("Simplify proper fractions."), QStringLiteral("Simplify improper fractions."),
                    QStringLiteral("Simplify improper fractions with no remainders."), QStringLiteral("Mixed activities.")},
                   0);
    optImproperFractions = Bind<OptionButton>(u"optImproperFractions");
    AddDenominatorPanel(29, 120 + 260 + 4 * 300 + 100 + wrapped + 60);

    // Term 1 is the fraction asked and term 2 the fraction part of the answer.
    AddTermElements(1, false);
    AddTermElements(2, false);
    AddQuestionLabel(QStringLiteral("lblEql"), QStringLiteral("="));
    AddQuestionLabel(QStringLiteral("lblWholeNum1"), QStringLiteral("0"));
    AddQuestionLine(QStringLiteral("ALine"));
    lblEql = Bind<Label>(u"lblEql");
    lblWholeNum1 = Bind<Label>(u"lblWholeNum1");
    ALine = Bind<Line>(u"ALine");
    BindWindowValues();
}

// The Term is a copy, but its members point at the labels on the page, so captions and visibility
// set through it change the question itself.
FractionForm::Term frmFractionsSimple::answer(int i) const
{
    Term t = term(i, 2);
    t.whole = lblWholeNum1.at(i);
    return t;
}

bool frmFractionsSimple::Tagged(int i, const QString& key) const
{
    const Label* number = lblNumber.at(i);
    // Only the exact text True counts; a missing label or any other tag value gives false.
    return number && GetTagValue(number, key) == QLatin1String("True");
}

void frmFractionsSimple::NewQuestions()
{
    const int n = WS().Page().intQuestions;
    const std::vector<int> list = DenominatorList();
    if (n < 1 || list.empty())
        return;
    int kind = 1;
    for (int k = 0; k < 3; ++k)
        if (IsSelected(optImproperFractions, k))
            kind = k + 1;
    const bool mixed = IsSelected(optImproperFractions, 3);
    // One element more than the questions, because questions count from 1; element 0 stays unused.
    // The same holds for a and b below.
    std::vector<int> kinds(static_cast<std::size_t>(n) + 1, kind);
    for (int i = 1; i <= n; ++i)
        if (mixed)
            kinds[static_cast<std::size_t>(i)] = static_cast<int>(RndTimes(3)) + 1;
    const auto size = static_cast<std::size_t>(n) + 1;
    std::vector<qint64> a(size), b(size);
    GetUniqueFractions(list, a, b, static_cast<qint16>(list.size()), static_cast<qint16>(n));
    for (int i = 1; i <= n; ++i) {
        const auto q = static_cast<std::size_t>(i);
        // The multiplier of the fraction asked and the wholes of a mixed number.
        switch (kinds[q]) {
        case 1:
            // The multiplier is a whole number from 2 to 10, as Rnd stays below 1; it is never 1,
            // so the fraction asked is always an expanded one.
            writeQuestion(i, 1, a[q], b[q], static_cast<qint64>(Int(9 * Rnd() + 2)), 0);
            break;
        case 2: {
            const qint64 w = RndTimes(2) + 1;
            writeQuestion(i, 2, a[q], b[q], static_cast<qint64>(Int(9 * Rnd() + 2)), w);
            break;
        }
        default:
            // The multiplier 1 is only a filler: a question of kind 3 uses the denominator and the
            // wholes.
            writeQuestion(i, 3, a[q], b[q], 1, RndTimes(9) + 1);
            break;
        }
    }
}

// Writes the captions of question and answer and sets the tags for the kind. With a/b = 2/3 and m
// = 4, kind 1 asks 8/12 for 2/3; kind 2 with w = 2 asks (12 × 2 + 8)/12 = 32/12 for 2 2/3; kind 3
// with w = 5 asks 15/3 for 5. Tags are set here but never removed, so a question that changes its
// kind must lose its old ones first.
void frmFractionsSimple::writeQuestion(int i, int kind, qint64 a, qint64 b, qint64 m, qint64 w)
{
    Label* number = &lblNumber[i];
    const Term question = term(i, 1), given = answer(i);
    Label* num1 = question.numerator;
    Label* den1 = question.denominator;
    Label* num2 = given.numerator;
    Label* den2 = given.denominator;
    Label* whole = given.whole;
    // The base fraction in lowest terms: the answer's fraction part.
    const Rational base = Rational::of(a, b).value_or(Rational());
    switch (kind) {
    case 1:
        num1->setCaption(QString::number(m * a));
        den1->setCaption(QString::number(m * b));
        SetTagValue(number, kLineVisible, QStringLiteral("True"));
        break;
    case 2:
        den1->setCaption(QString::number(m * b));
        num1->setCaption(QString::number(m * b * w + m * a));
        SetTagValue(number, kMixedNumber, QStringLiteral("True"));
        SetTagValue(number, kLineVisible, QStringLiteral("True"));
        break;
    default:
        den1->setCaption(QString::number(b));
        num1->setCaption(QString::number(b * w));
        SetTagValue(number, kMixedNumber, QStringLiteral("True"));
        break;
    }
    whole->setCaption(QString::number(w));
    // Answers makes these two labels visible for every kind, so a whole-number answer needs them
    // empty.
    if (kind == 3) {
        num2->setCaption(QString());
        den2->setCaption(QString());
    } else {
        num2->setCaption(QString::number(base.numerator()));
        den2->setCaption(QString::number(base.denominator()));
    }
    num1->setVisible(true);
    den1->setVisible(true);
}

bool frmFractionsSimple::PutWidestQuestions()
{
    // Each kind the choice gives at its widest: ten times the fraction, two wholes and ten
    // times over, nine wholes.
    std::vector<int> kinds;
    for (int k = 0; k < 3; ++k)
        if (IsSelected(optImproperFractions, k) || IsSelected(optImproperFractions, 3))
            kinds.push_back(k + 1);
    if (kinds.empty())
        kinds.push_back(1);
    const std::vector<std::pair<qint64, qint64>> fractions = WidestFractions();
    std::vector<std::pair<int, std::pair<qint64, qint64>>> widest;
    for (int kind : kinds)
        for (const auto& f : fractions)
            widest.emplace_back(kind, f);
    // Tries each kind with each of the widest fractions: three kinds and two fractions make six
    // candidates.
    return PutWidestOf(static_cast<int>(widest.size()), [&](int i, int k) {
        const auto& [kind, f] = widest[static_cast<std::size_t>(k)];
        // The same question is written again with another kind, and a tag left from the one before
        // would show a wrong bar or whole part.
        for (const QString& key : {kLineVisible, kMixedNumber})
            SetTagValue(&lblNumber[i], key, QString());
        // For 11/12, kind 2 gives (120 × 2 + 110)/120 = 350/120 and kind 3 gives 108/12.
        writeQuestion(i, kind, f.first, f.second, kind == 3 ? 1 : 10, kind == 1 ? 0 : kind == 2 ? 2 : 9);
    });
}

void frmFractionsSimple::Answers()
{
    runStep("Answers", [&] {
        const int n = WS().Page().intQuestions;
        for (int i = 1; i <= n; ++i) {
            const Term question = term(i, 1), given = answer(i);
            for (Label* l : {question.numerator, question.denominator, given.numerator, given.denominator})
                l->setVisible(true);
            // The bar and the whole part follow the tags: kind 1 shows the bar only, kind 2 both,
            // kind 3 the whole part only.
            given.bar->setVisible(Tagged(i, kLineVisible));
            given.whole->setVisible(Tagged(i, kMixedNumber));
        }
    });
    runStep("ShowAnswerKeyImage", [&] { ShowAnswerKeyImage(*this, true); });
}

void frmFractionsSimple::PlaceQuestion(int i)
{
    const Term question = term(i, 1);
    const Term given = answer(i);
    // Comes before the placing, which uses the height of the whole label.
    SizeWholesAndColourBar(i, {given.whole});
    Label* eql = &lblEql[i];
    Chain chain = ChainStart(i);
    chain.fraction(question);
    chain.item(eql);
    if (Tagged(i, kMixedNumber)) {
        chain.termAfterWhole(given);
    } else {
        // The whole label of an answer without whole part is never shown: it waits where
        // the fraction starts.
        given.whole->move(chain.x, chain.y - given.whole->height() / 2);
        chain.also(given.whole);
        chain.fraction(given);
    }
    // The bar of the answer is not shown here; Answers does that by the tag.
    question.bar->setVisible(true);
    eql->setVisible(true);
    KeepBelowNumberTop(i, chain.placed);
}

void frmFractionsSimple::QuestionsPlaced() { PlaceAnswerLines(false); }

}  // namespace tv
