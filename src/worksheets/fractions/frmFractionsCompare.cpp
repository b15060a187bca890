/*
 * Builds a page of paired fractions and works out the sign that belongs between them. NewQuestions
 * draws a kind and a fraction for both sides, writes the numbers into captions and marks a mixed
 * side with a tag on the question's number label. From then on the captions and that tag are the
 * record of the question: SideValue reads them back as an exact Rational, Sign compares the two,
 * and PlaceQuestion asks the tag whether to lay out a whole part. Captions and tag therefore have
 * to be written before a sign is computed or a question is placed.
 */
#include "worksheets/fractions/frmFractionsCompare.h"

#include "app/Layout.h"
#include "app/PageSetup.h"
#include "app/Utilities.h"
#include "lib/RandomNumbers.h"
#include "lib/runtime/Conversions.h"
#include "platform/controls/Controls.h"
#include "platform/page/PageElements.h"

namespace tv {

namespace {

const QString kBox = QStringLiteral("shpBox");
const QString kSign = QStringLiteral("lblEql");

// The kinds of a value, as drawn: Int(4 × Rnd).
enum Kind { Plain = 0, Equivalent = 1, Improper = 2, MixedKind = 3 };

// mixedKey(2) gives "MixedNumber2". NewQuestions and PutWidestQuestions write the tag under this
// key and Mixed reads it, so all three must go on using the same function.
QString mixedKey(int side) { return QStringLiteral("MixedNumber") + QString::number(side); }

NumerationForm::WindowValues compareValues()
{
    NumerationForm::WindowValues v;
    v.designedCount = QStringLiteral("10");
    v.maxQuestions = 40;
    v.questionArrays = {QStringLiteral("lblWholeNum1"), QStringLiteral("lblNum1"), QStringLiteral("lin1"),
                        QStringLiteral("lblDen1"),      kBox,                      kSign,
                        QStringLiteral("lblWholeNum2"), QStringLiteral("lblNum2"), QStringLiteral("lin2"),
                        QStringLiteral("lblDen2")};
    // The sign is a part of the question as well as its answer, so it is named in both lists.
    v.answerArrays = {kSign};
    v.hourglassInGenerate = true;
    v.answerLineOption = false;
    v.fitArrays = QStringList{QStringLiteral("lblNumber")} + v.questionArrays;
    // The whole labels and the square are left out here because PlaceQuestion sizes them itself,
    // from the height of the left numerator.
    v.sizedArrays = {QStringLiteral("lblNum1"), QStringLiteral("lblDen1"), kSign, QStringLiteral("lblNum2"),
                     QStringLiteral("lblDen2")};
    return v;
}

}  // namespace

frmFractionsCompare::frmFractionsCompare(const WorksheetTypeInfo& type, QWidget* parent)
    : FractionForm(type, compareValues(), 1, parent)
{
    const QStringList captions = {QStringLiteral("Include Equivalent"), QStringLiteral("Include Improper"),
                                  QStringLiteral("Include Whole Numbers")};
    const QStringList tips = {QStringLiteral("Equivalent fractions are included in the generated questions."),
                              QStringLiteral("Improper fractions are included in the generated questions."),
                              QStringLiteral("Whole numbers are included in the generated questions.")};
    Frame* options = AddFrame(QStringLiteral("fraFractionOptions"), fraTab(0), QStringLiteral("Fraction Options"), 60,
                              120, 2675, 280 + 3 * 300 + 100);
    for (int k = 0; k < 3; ++k)
        AddGenerateCheckBox(QStringLiteral("chkFractionOptions"), k, options, captions[k], tips[k], 120, 280 + k * 300,
                            2500, 300);
    chkFractionOptions = Bind<CheckBox>(u"chkFractionOptions");
    // The frame above starts at 120 and is 280 + 900 + 100 = 1280 high, so the panel starts at
    // 1460, which leaves a gap of 60. A fourth check box would change the 3 in both sums.
    AddDenominatorPanel(29, 120 + 280 + 3 * 300 + 100 + 60);

    AddQuestionLabel(QStringLiteral("lblWholeNum1"), QStringLiteral("0"));
    AddTermElements(1, false);
    auto* box = host().addAt<Shape>(kBox, 1, picWorksheet());
    box->setShape(ShapeKind::Rectangle);
    box->setVisible(false);
    AddQuestionLabel(kSign, QStringLiteral("="));
    AddQuestionLabel(QStringLiteral("lblWholeNum2"), QStringLiteral("0"));
    AddTermElements(2, false);
    lblWholeNum1 = Bind<Label>(u"lblWholeNum1");
    lblWholeNum2 = Bind<Label>(u"lblWholeNum2");
    shpBox = Bind<Shape>(u"shpBox");
    lblEql = Bind<Label>(u"lblEql");
    BindWindowValues();
}

// The whole labels are bound in this class under names of their own, so they are added to the term
// here; writeSide and PlaceQuestion use t.whole without a null check.
FractionForm::Term frmFractionsCompare::side(int i, int k) const
{
    Term t = term(i, k);
    t.whole = (k == 1 ? lblWholeNum1 : lblWholeNum2).at(i);
    return t;
}

// Anything but the exact text "True" counts as not mixed, and so does a missing number label.
bool frmFractionsCompare::Mixed(int i, int k) const
{
    const Label* number = lblNumber.at(i);
    return number && GetTagValue(number, mixedKey(k)) == QLatin1String("True");
}

void frmFractionsCompare::LoadControls()
{
    // Done before the base class loads the controls, and on element 1 alone.
    if (Element* box = shpBox.at(1))
        SetTagValue(*box, QStringLiteral("Print"), QStringLiteral("Rectangle"));
    FractionForm::LoadControls();
}

void frmFractionsCompare::NewQuestions()
{
    const int n = WS().Page().intQuestions;
    const std::vector<int> list = DenominatorList();
    if (n < 1 || list.empty())
        return;
    // Indexed by Kind, so check box k belongs to kind k + 1. Plain is allowed whatever is checked,
    // which is what lets the drawing loop below come to an end.
    const bool allowed[4] = {true, IsChecked(chkFractionOptions, 0), IsChecked(chkFractionOptions, 1),
                             IsChecked(chkFractionOptions, 2)};
    // Questions count from 1, so the vectors have one place more than there are questions and
    // index 0 stays unused.
    const auto size = static_cast<std::size_t>(n) + 1;
    // Every left kind first, then every right kind; a draw whose option is unchecked is
    // drawn again, so plain and the checked kinds are equally likely.
    std::vector<int> kinds[3];
    for (int k = 1; k <= 2; ++k) {
        kinds[k].assign(size, Plain);
        for (int i = 1; i <= n; ++i) {
            int kind = 0;
            do
                kind = static_cast<int>(RndTimes(4));
            while (!allowed[kind]);
            kinds[k][static_cast<std::size_t>(i)] = kind;
        }
    }
    std::vector<qint64> num[3], den[3];
    // The two sides are drawn independently, so both may get the same fraction in one question;
    // the sign is then "=" if their kinds leave the values equal.
    for (int k = 1; k <= 2; ++k) {
        num[k].assign(size, 0);
        den[k].assign(size, 0);
        GetUniqueFractions(list, num[k], den[k], static_cast<qint16>(list.size()), static_cast<qint16>(n));
    }
    for (int i = 1; i <= n; ++i) {
        const auto q = static_cast<std::size_t>(i);
        Label* number = lblNumber.at(i);
        for (int k = 1; k <= 2; ++k) {
            const Term t = side(i, k);
            qint64 whole = 0, a = num[k][q], b = den[k][q];
            switch (kinds[k][q]) {
            case Equivalent: {
                // c runs from 1 to 10, so 3/4 may become 30/40, or stay 3/4 when c is 1.
                // PutWidestQuestions relies on 10 being the largest.
                const qint64 c = 1 + RndTimes(10);
                a *= c;
                b *= c;
                break;
            }
            case Improper:
                // Adds one or two wholes to the numerator: 3/4 becomes 7/4 or 11/4.
                a += (1 + RndTimes(2)) * b;
                break;
            case MixedKind:
                // The whole part is 1 to 5 and the fraction itself is left as drawn. Without the
                // tag the side would be compared and placed as a bare fraction.
                whole = 1 + RndTimes(5);
                SetTagValue(number, mixedKey(k), QStringLiteral("True"));
                break;
            default:
                break;
            }
            writeSide(t, kinds[k][q] == MixedKind, whole, a, b);
        }
    }
}

// The whole caption is written even when it stays hidden. SideValue leaves it out unless the side
// is tagged as mixed, so the mixed argument and the tag have to agree.
void frmFractionsCompare::writeSide(const Term& t, bool mixed, qint64 whole, qint64 a, qint64 b)
{
    t.whole->setCaption(QString::number(whole));
    t.whole->setVisible(mixed);
    t.numerator->setCaption(QString::number(a));
    t.denominator->setCaption(QString::number(b));
}

bool frmFractionsCompare::PutWidestQuestions()
{
    // Each kind the options allow at its widest: an equivalent fraction ten times over, an
    // improper one two wholes over, a mixed number with 5 wholes.
    struct Value {
        int kind;
        qint64 a, b;
    };
    // One entry for each pair of a widest fraction and an allowed kind. With all options checked,
    // 11/12 gives 11/12, 110/120, 35/12 and 5 11/12. These factors must follow the ranges drawn in
    // NewQuestions, or a generated question could be wider than the room measured for it.
    std::vector<Value> widest;
    const bool allowed[4] = {true, IsChecked(chkFractionOptions, 0), IsChecked(chkFractionOptions, 1),
                             IsChecked(chkFractionOptions, 2)};
    for (const auto& [a, b] : WidestFractions())
        for (int kind = 0; kind < 4; ++kind)
            if (allowed[kind])
                widest.push_back(kind == Equivalent ? Value{kind, 10 * a, 10 * b}
                                 : kind == Improper ? Value{kind, a + 2 * b, b}
                                                    : Value{kind, a, b});
    return PutWidestOf(static_cast<int>(widest.size()), [&](int i, int k) {
        const Value& v = widest[static_cast<std::size_t>(k)];
        for (int s = 1; s <= 2; ++s) {
            // The tag is written for the other kinds too, as an empty text, so that a mixed value
            // put on the same question earlier doesn't leave its mark behind.
            SetTagValue(lblNumber.at(i), mixedKey(s), v.kind == MixedKind ? QStringLiteral("True") : QString());
            writeSide(side(i, s), v.kind == MixedKind, v.kind == MixedKind ? 5 : 0, v.a, v.b);
        }
        // Both sides must be written first, because Sign reads their captions. They hold the same
        // value here, so the sign comes out as "=".
        if (Label* sign = lblEql.at(i))
            sign->setCaption(Sign(i));
    });
}

// Gives no value when a label is missing or a caption isn't an integer, and Sign then returns an
// empty text.
std::optional<Rational> frmFractionsCompare::SideValue(int i, int k) const
{
    const Term t = side(i, k);
    if (!t.numerator || !t.denominator)
        return std::nullopt;
    const std::optional<qint64> a = CaptionInteger(t.numerator->caption());
    const std::optional<qint64> b = CaptionInteger(t.denominator->caption());
    // The whole caption counts for a tagged side and is taken as 0 otherwise. A tagged 2 3/4 is
    // therefore read as 11/4.
    const std::optional<qint64> w = Mixed(i, k) && t.whole ? CaptionInteger(t.whole->caption()) : std::optional<qint64>(0);
    if (!a || !b || !w)
        return std::nullopt;
    return Rational::mixed(*w, *a, *b);
}

QString frmFractionsCompare::Sign(int i) const
{
    const std::optional<Rational> left = SideValue(i, 1), right = SideValue(i, 2);
    if (!left || !right)
        return QString();
    // Two exact "less than" tests decide, with no rounding: 2/3 against 5/8 gives ">", and for 4/6
    // against 2/3 neither test holds, so the sign is "=".
    return *right < *left ? QStringLiteral(">") : *left < *right ? QStringLiteral("<") : QStringLiteral("=");
}

void frmFractionsCompare::ComputeAnswers()
{
    const int n = WS().Page().intQuestions;
    for (int i = 1; i <= n; ++i)
        if (Label* sign = lblEql.at(i))
            sign->setCaption(Sign(i));
}

void frmFractionsCompare::PlaceQuestion(int i)
{
    const Term left = side(i, 1), right = side(i, 2);
    Shape* box = &shpBox[i];
    Label* sign = &lblEql[i];
    // The whole labels get their size before the chain starts, since the positions below depend on
    // their width and height.
    SizeWholes({left.whole, right.whole}, left.numerator);

    Chain chain = ChainStart(i);
    auto value = [&](const Term& t, bool mixed) {
        if (mixed) {
            chain.termAfterWhole(t);
        } else {
            // The whole label of a plain value is never shown: it waits where the fraction
            // starts.
            t.whole->move(chain.x, chain.y - t.whole->height() / 2);
            chain.also(t.whole);
            chain.fraction(t);
        }
        t.whole->setVisible(mixed);
    };
    // The left value comes first: the square is placed from the end of its bar.
    value(left, Mixed(i, 1));
    const double y = chain.y;
    // This local hides the method side() for the rest of the function, so both terms are fetched
    // at the top. With a numerator 20 high the square is 24 wide; if the bar ends at 100, it
    // reaches from 103 to 127 and the right value starts at 130.
    const double side = 1.2 * left.numerator->height();
    box->move(left.bar->x2() + 3, y - side / 2, side, side);
    box->setVisible(true);
    chain.also(box);
    // The sign is centred in the square whatever its width, and its visibility isn't touched here
    // because it is the answer.
    sign->move(box->left() + side / 2 - sign->width() / 2, y - sign->height() / 2);
    chain.also(sign);
    // The square and the sign were moved by hand, so the place where the right value starts is set
    // by hand too.
    chain.x = box->left() + side + 3;
    value(right, Mixed(i, 2));
    for (const Term& t : {left, right})
        for (Element* e : std::initializer_list<Element*>{t.numerator, t.bar, t.denominator})
            e->setVisible(true);
    KeepBelowNumberTop(i, chain.placed);
}

}  // namespace tv
