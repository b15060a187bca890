/*
 * Turns fractions into questions that pair a fraction with its decimal, where either of the two
 * may be the one to find. NewQuestions first gives every question its Format, then writeQuestion
 * fills in both parts at once, so no later step computes answers. Format decides everything after
 * that: which part PlaceQuestion puts first, shows and colours as the question, and which part
 * answerPart hands to Answers and ClearAnswersExtra to show or hide. The decimal texts come from
 * two integer routines, one rounding to three places and one doing long division, so no
 * floating-point error can reach the page.
 */
#include "worksheets/fractions/frmFractionsDecimals.h"

#include "app/AppState.h"
#include "app/Layout.h"
#include "app/PageSetup.h"
#include "app/Utilities.h"
#include "lib/RandomNumbers.h"
#include "lib/runtime/NumberLocale.h"
#include "platform/controls/Controls.h"
#include "platform/page/PageElements.h"
#include "worksheets/ElementNames.h"

namespace tv {

namespace {

// The rest of the file reaches this label as the whole part of term 1, so t.whole means the
// decimal here.
const QString kDecimal = QStringLiteral("lblWhlNum1");

NumerationForm::WindowValues decimalsValues()
{
    NumerationForm::WindowValues v;
    v.designedCount = QStringLiteral("10");
    v.maxQuestions = 40;
    v.questionArrays = {QStringLiteral("lblNum1"), QStringLiteral("lin1"), QStringLiteral("lblDen1"),
                        QStringLiteral("lblEql"),  kDecimal,               QStringLiteral("ALine")};
    // The answer part differs from question to question (Answers, ClearAnswersExtra).
    v.answerArrays = {};
    v.fitArrays = QStringList{QStringLiteral("lblNumber")} + v.questionArrays;
    // The decimal is not in this list; PlaceQuestion sizes it with SizeWholes.
    v.sizedArrays = {QStringLiteral("lblNum1"), QStringLiteral("lblDen1"), QStringLiteral("lblEql")};
    return v;
}

// "0" and the decimals of n / d given as digits after the point, trailing zeros dropped.
QString decimalText(qint64 whole, QString decimals)
{
    // "250" becomes "25" and "000" becomes empty, in which case the whole number stands alone
    // without a separator.
    while (decimals.endsWith(QLatin1Char('0')))
        decimals.chop(1);
    const QString w = QString::number(whole);
    return decimals.isEmpty() ? w : w + NumberLocale::current().decimalSeparator + decimals;
}

}  // namespace

frmFractionsDecimals::frmFractionsDecimals(const WorksheetTypeInfo& type, QWidget* parent)
    : FractionForm(type, decimalsValues(), 1, parent)
{
    const int top = AddActivities({QStringLiteral("Fractions to Decimals"), QStringLiteral("Decimals to Fractions"),
                                   QStringLiteral("Mixed")},
                                  {QStringLiteral("Change fractions to decimals."),
                                   QStringLiteral("Change decimals to fractions."), QStringLiteral("Mixed activities.")},
                                  120);
    AddDenominatorPanel(29, top);

    AddTermElements(1, false);
    AddQuestionLabel(QStringLiteral("lblEql"), QStringLiteral("="));
    AddQuestionLabel(kDecimal, QStringLiteral("0"));
    AddQuestionLine(QStringLiteral("ALine"));
    // The decimal stands where term 1's whole part would.
    BindTerm(1);
    lblEql = Bind<Label>(u"lblEql");
    ALine = Bind<Line>(u"ALine");
    // Uses ALine, so it has to come after the line that binds it.
    m_fitAnswers = {Bind<>(u"lblNum1"), Bind<>(u"lin1"), Bind<>(u"lblDen1"), Bind<>(kDecimal), ALine};
    BindWindowValues();
}

QString frmFractionsDecimals::RoundedDecimal(qint64 n, qint64 d)
{
    if (d <= 0 || n < 0)
        return QString();
    // The product is formed in 128 bits because n * 1000 could overflow 64 bits.
    const __int128 scaled = static_cast<__int128>(n) * 1000;
    qint64 thousandths = static_cast<qint64>(scaled / d);
    const qint64 rest = static_cast<qint64>(scaled % d);
    // Compares twice the remainder with d, which finds an exact half without fractions. 2/3 gives
    // 666 with remainder 2, and 4 > 3 rounds it up to 667. 3/16 gives 187 with remainder 8, an
    // exact half, and the odd 187 goes up to 188.
    if (2 * static_cast<__int128>(rest) > d || (2 * static_cast<__int128>(rest) == d && thousandths % 2 != 0))
        ++thousandths;
    // The padding to three digits keeps the zeros after the point: 62 thousandths must read "062",
    // not "62". A carry works out as well: 1999/2000 rounds to 1000 thousandths, which gives "1".
    return decimalText(thousandths / 1000, QStringLiteral("%1").arg(thousandths % 1000, 3, 10, QLatin1Char('0')));
}

QString frmFractionsDecimals::ExactDecimal(qint64 n, qint64 d)
{
    if (d <= 0 || n < 0)
        return QString();
    // Long division: a decimal of a fraction whose denominator is 2^a 5^b ends after
    // max(a, b) places, at most 18 here; any other repeats without end.
    QString digits;
    // The remainder stays below d, so each step yields a single digit from 0 to 9. For 1/16 the
    // remainders are 1, 10, 4, 8 and 0, and the digits 0625.
    qint64 rest = n % d;
    for (int place = 0; place < 18 && rest != 0; ++place) {
        const __int128 r = static_cast<__int128>(rest) * 10;
        digits += QChar(u'0' + static_cast<char16_t>(r / d));
        rest = static_cast<qint64>(r % d);
    }
    if (rest == 0)
        return decimalText(n / d, digits);
    // The digits are cut off, not rounded, because the ellipsis says that more follow: 2/3 reads
    // 0.666…, while RoundedDecimal gives 0.667.
    return QString::number(n / d) + NumberLocale::current().decimalSeparator + digits.left(3) + QChar(0x2026);
}

void frmFractionsDecimals::NewQuestions()
{
    const int n = WS().Page().intQuestions;
    const std::vector<int> list = DenominatorList();
    if (n < 1 || list.empty())
        return;
    // Has to come before the loop, since writeQuestion reads the Format of its question.
    SetActivityFormats();
    const auto size = static_cast<std::size_t>(n) + 1;
    std::vector<qint64> a(size), b(size);
    GetUniqueFractions(list, a, b, static_cast<qint16>(list.size()), static_cast<qint16>(n));
    for (int i = 1; i <= n; ++i)
        writeQuestion(i, a[static_cast<std::size_t>(i)], b[static_cast<std::size_t>(i)]);
}

// Given 4/8, Format 1 shows 0.5 and sets the answer to 1/2, while the other format leaves 4/8 as
// the question and 0.5 as the answer. Reducing matters in the first case alone, where the fraction
// is the answer.
void frmFractionsDecimals::writeQuestion(int i, qint64 num, qint64 den)
{
    const Term t = term(i, 1);
    Label* decimal = t.whole;
    if (Format(i) == 1) {
        decimal->setCaption(ExactDecimal(num, den));
        const Rational reduced = Rational::of(num, den).value_or(Rational());
        num = reduced.numerator();
        den = reduced.denominator();
    } else {
        decimal->setCaption(RoundedDecimal(num, den));
    }
    t.numerator->setCaption(QString::number(num));
    t.denominator->setCaption(QString::number(den));
}

bool frmFractionsDecimals::PutWidestQuestions()
{
    // Every checked denominator: the longest exact decimal may come of any of them.
    struct Question {
        int format;
        qint64 num, den;
    };
    std::vector<Question> widest;
    // Takes the smallest and the largest numerator of a denominator: 1/12 and 11/12 for 12. The
    // test for a >= 1 drops the 0 that d - 1 gives for a denominator of 1.
    for (int format : ActivityFormats())
        for (const int d : DenominatorList())
            for (const qint64 a : {qint64(1), qint64(d) - 1})
                if (a >= 1)
                    widest.push_back({format, a, d});
    return PutWidestOf(static_cast<int>(widest.size()), [&](int i, int k) {
        const Question& q = widest[static_cast<std::size_t>(k)];
        // The Format must be set before the question is written, as it selects the decimal's form
        // and whether the fraction is reduced.
        SetFormat(i, q.format);
        writeQuestion(i, q.num, q.den);
    });
}

void frmFractionsDecimals::ClearControls()
{
    FractionForm::ClearControls();
    // Runs over the largest possible number of questions, not the current one, so that marks left
    // from a longer page go too.
    for (int i = 1; i <= values().maxQuestions; ++i) {
        const Term t = term(i, 1);
        for (Element* e : std::initializer_list<Element*>{t.whole, t.numerator, t.bar, t.denominator})
            if (e)
                e->setTag(QString());
    }
}

// Answers and ClearAnswersExtra both take their elements from here, so what one shows the other
// hides. The list may hold null pointers, which is why both test each element.
std::vector<Element*> frmFractionsDecimals::answerPart(int i) const
{
    const Term t = term(i, 1);
    if (Format(i) == 1)
        return {t.numerator, t.bar, t.denominator};
    return {t.whole};
}

void frmFractionsDecimals::Answers()
{
    runStep("Answers", [&] {
        const int n = WS().Page().intQuestions;
        for (int i = 1; i <= n; ++i)
            for (Element* e : answerPart(i))
                if (e)
                    e->setVisible(true);
    });
    runStep("ShowAnswerKeyImage", [&] { ShowAnswerKeyImage(*this, true); });
}

void frmFractionsDecimals::ClearAnswersExtra()
{
    const int n = WS().Page().intQuestions;
    for (int i = 1; i <= n; ++i)
        for (Element* e : answerPart(i))
            if (e)
                e->setVisible(false);
}

void frmFractionsDecimals::PlaceQuestion(int i)
{
    const Term fraction = term(i, 1);
    Label* decimal = fraction.whole;
    Label* eql = &lblEql[i];
    SizeWholes({decimal}, fraction.numerator);

    // The answer part in the answer colour and tagged so; the question part in the
    // question colour.
    const bool decimalGiven = Format(i) == 1;
    // Colours and tags are written for both parts every time, the empty tag included, because the
    // same labels can change roles when a question's Format changes.
    const VbColor answer = static_cast<VbColor>(GetAnswerColor(App().OptionSettings.AnswerColor));
    const VbColor question = static_cast<VbColor>(WS().Font().lngColor);
    for (Label* l : {fraction.numerator, fraction.denominator}) {
        l->setForeColor(decimalGiven ? answer : question);
        SetTagValue(l, kAnswerColor, decimalGiven ? QStringLiteral("True") : QString());
    }
    fraction.bar->setBorderColor(decimalGiven ? answer : question);
    SetTagValue(fraction.bar, kAnswerColor, decimalGiven ? QStringLiteral("True") : QString());
    decimal->setForeColor(decimalGiven ? question : answer);
    SetTagValue(decimal, kAnswerColor, decimalGiven ? QString() : QStringLiteral("True"));

    // The given part stands left of "=" and the answer right of it. The given part is made visible
    // here; the answer's visibility is left to Answers and ClearAnswersExtra.
    Chain chain = ChainStart(i);
    if (decimalGiven) {
        chain.item(decimal);
        chain.item(eql);
        chain.fraction(fraction);
        decimal->setVisible(true);
    } else {
        chain.fraction(fraction);
        chain.item(eql);
        chain.item(decimal);
        for (Element* e : std::initializer_list<Element*>{fraction.numerator, fraction.bar, fraction.denominator})
            e->setVisible(true);
    }
    eql->setVisible(true);
    KeepBelowNumberTop(i, chain.placed);
}

std::vector<ElementArray<>> frmFractionsDecimals::fitAnswerArrays() const { return m_fitAnswers; }

void frmFractionsDecimals::QuestionsPlaced() { PlaceAnswerLines(false); }

}  // namespace tv
