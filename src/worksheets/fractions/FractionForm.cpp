/*
 * Supplies the shared machinery of worksheets whose questions consist of fraction terms, each made
 * of a whole part, numerator, bar and denominator. A form first creates and binds its elements,
 * then gives each question a format tag that selects its operation, and then draws operands into
 * the captions. Answers are calculated by reading those captions back as exact rationals, so the
 * labels themselves hold the question's numbers. Placement follows once captions and font sizes
 * are set, because positions derive from element widths and heights. The answer lines are adjusted
 * last, against the placed questions.
 */
#include "worksheets/fractions/FractionForm.h"

#include <algorithm>

#include "app/AppState.h"
#include "app/Layout.h"
#include "app/Numbering.h"
#include "app/PageSetup.h"
#include "app/Utilities.h"
#include "lib/RandomNumbers.h"
#include "lib/runtime/Conversions.h"
#include "platform/controls/Controls.h"
#include "platform/page/PageElements.h"

namespace tv {

namespace {

// Key under which a question's format number is kept in the tag of its number label; SetFormat
// writes it and Format reads it.
const QString kFormat = QStringLiteral("Format");

// How far an answer line reaches past an answer that runs beyond its cell's line.
constexpr double kAnswerLineReach = 6;

// The box grid of the panel: five columns filled row by row.
constexpr int kColumns = 5;
// Five columns start at 60, 560, 1060, 1560 and 2060, which leaves the last one 555 wide inside
// the frame of 2675 with its margin of 60.
constexpr int kBoxLeft = 60;
constexpr int kBoxStep = 500;
constexpr int kBoxTop = 280;
constexpr int kRowStep = 330;
constexpr int kFrameWidth = 2675;

}  // namespace

// answerTerm is the number of the term that WriteAnswer, Answers and SizeWholesAndColourBar treat
// as the answer. It must match a term that the form binds.
FractionForm::FractionForm(const WorksheetTypeInfo& type, WindowValues values, int answerTerm, QWidget* parent)
    : NumerationForm(type, std::move(values), parent), m_answerTerm(answerTerm)
{
}

// The order whole, numerator, bar, denominator is relied on by BindTerm and AddTermElements, which
// pick the names by position. For k = 2 the names are lblWhlNum2, lblNum2, lin2 and lblDen2.
QStringList FractionForm::TermArrays(int k)
{
    const QString n = QString::number(k);
    return {QStringLiteral("lblWhlNum") + n, QStringLiteral("lblNum") + n, QStringLiteral("lin") + n,
            QStringLiteral("lblDen") + n};
}

// Collects the four elements of term k in question i. An unbound k gives an empty Term, so callers
// that accept forms with fewer parts test the pointers before using them.
FractionForm::Term FractionForm::term(int i, int k) const
{
    if (k < 0 || k >= static_cast<int>(m_terms.size()))
        return {};
    const TermBinding& b = m_terms[static_cast<std::size_t>(k)];
    return {b.whole.at(i), b.numerator.at(i), b.bar.at(i), b.denominator.at(i)};
}

// Term numbers are used directly as indexes, so the list grows to k + 1 entries and entry 0 stays
// unused when terms count from 1. The whole part is bound only if its array exists; TermValue
// counts a missing one as 0.
void FractionForm::BindTerm(int k)
{
    const QStringList a = TermArrays(k);
    if (k >= static_cast<int>(m_terms.size()))
        m_terms.resize(static_cast<std::size_t>(k) + 1);
    TermBinding& b = m_terms[static_cast<std::size_t>(k)];
    if (host().slot(a[0]))
        b.whole = Bind<Label>(a[0]);
    b.numerator = Bind<Label>(a[1]);
    b.bar = Bind<Line>(a[2]);
    b.denominator = Bind<Label>(a[3]);
}

// The elements have to exist before BindTerm runs, since it looks up the whole part's array to
// decide whether the term has one.
void FractionForm::AddTermElements(int k, bool whole)
{
    const QStringList a = TermArrays(k);
    if (whole)
        AddQuestionLabel(a[0], QStringLiteral("0"));
    AddQuestionLabel(a[1], QStringLiteral("0"));
    AddQuestionLine(a[2]);
    AddQuestionLabel(a[3], QStringLiteral("0"));
    BindTerm(k);
}

// Describes a question of the shape term, operator, term, equals sign, answer. Pass the same
// vertical flag here and to AddTwoTermElements, otherwise lin4 is listed without being created, or
// created without being listed.
NumerationForm::WindowValues FractionForm::TwoTermValues(const QString& designedCount, int maxQuestions,
                                                         const QString& low, const QString& high, bool vertical)
{
    WindowValues v;
    v.designedCount = designedCount;
    v.maxQuestions = maxQuestions;
    v.questionArrays = TermArrays(1) + QStringList{QStringLiteral("lblOp")} + TermArrays(2) +
                       QStringList{QStringLiteral("lblEql")} + TermArrays(3);
    if (vertical)
        v.questionArrays << QStringLiteral("lin4");
    v.questionArrays << QStringLiteral("ALine");
    v.answerArrays = TermArrays(3);
    v.shownArrays = {};
    v.rangeLow = low;
    v.rangeHigh = high;
    v.hourglassInGenerate = true;
    // Built after lin4 and ALine have been appended, so that the fitting takes them in along with
    // the question number.
    v.fitArrays = QStringList{QStringLiteral("lblNumber")} + v.questionArrays;
    // The whole parts follow the fraction digits' size (SizeWholesAndColourBar).
    v.sizedArrays = {QStringLiteral("lblNum1"), QStringLiteral("lblDen1"), QStringLiteral("lblOp"),
                     QStringLiteral("lblNum2"), QStringLiteral("lblDen2"), QStringLiteral("lblEql"),
                     QStringLiteral("lblNum3"), QStringLiteral("lblDen3")};
    return v;
}

// Creates the arrays in the order TwoTermValues lists them and binds them afterwards. In the
// across form lin4 stays unbound, and PlaceTwoTermQuestion tests for that.
void FractionForm::AddTwoTermElements(bool vertical)
{
    AddTermElements(1);
    AddQuestionLabel(QStringLiteral("lblOp"), QStringLiteral("+"));
    AddTermElements(2);
    AddQuestionLabel(QStringLiteral("lblEql"), QStringLiteral("="));
    AddTermElements(3);
    if (vertical)
        AddQuestionLine(QStringLiteral("lin4"));
    AddQuestionLine(QStringLiteral("ALine"));
    lblOp = Bind<Label>(u"lblOp");
    lblEql = Bind<Label>(u"lblEql");
    if (vertical)
        lin4 = Bind<Line>(u"lin4");
    ALine = Bind<Line>(u"ALine");
}

// ---- Denominators panel -----------------------------------------------------------------

QStringList FractionForm::DenominatorCaptions(int boxes)
{
    // The captions double as the denominators' values, see DenominatorList. The numbers 2 to 21
    // and the next four make 24; five more give the 29 boxes, while any other value of boxes adds
    // just 100 and gives 25.
    QStringList c;
    for (int d = 2; d <= 21; ++d)
        c << QString::number(d);
    c << QStringLiteral("25") << QStringLiteral("30") << QStringLiteral("40") << QStringLiteral("50");
    if (boxes == 29)
        c << QStringLiteral("75") << QStringLiteral("100") << QStringLiteral("200") << QStringLiteral("500")
          << QStringLiteral("1000");
    else
        c << QStringLiteral("100");
    return c;
}

int FractionForm::AddDenominatorPanel(int boxes, int top)
{
    const QStringList captions = DenominatorCaptions(boxes);
    // Rounds up to whole rows: 29 captions take (29 + 4) / 5 = 6 rows and a frame height of 280 +
    // 6 * 330 + 120 = 2380, while 25 captions take 5 rows and 2050.
    const int rows = (static_cast<int>(captions.size()) + kColumns - 1) / kColumns;
    const int height = kBoxTop + rows * kRowStep + 120;
    Frame* frame = AddFrame(QStringLiteral("fraDenominators"), fraTab(0), QStringLiteral("Denominators"), 60, top,
                            kFrameWidth, height);
    chkDenominator = AddCheckGroup(
        QStringLiteral("chkDenominator"), 0, frame, captions,
        QStringLiteral("Sets the denominator and randomizes the numerator in each fraction."), 0);
    for (int k = 0; k < captions.size(); ++k) {
        CheckBox* box = &chkDenominator[k];
        // Each box reaches to the frame's edge, under the boxes to its right (made later, so
        // on top), so that a caption longer than a column ("1000") still shows whole where
        // the row has room; small type and a tight indicator keep five columns readable.
        // A last row of fewer boxes (the long captions "100" to "1000") spreads them over
        // the whole row.
        const int rowStart = k / kColumns * kColumns;
        // With 29 captions the last row starts at index 25 and holds 4 boxes, so the step becomes
        // 2555 / 4 = 638 and the boxes stand at 60, 698, 1336 and 1974.
        const int inRow = std::min<int>(kColumns, static_cast<int>(captions.size()) - rowStart);
        const int step = inRow < kColumns ? (kFrameWidth - 60 - kBoxLeft) / inRow : kBoxStep;
        const int left = kBoxLeft + (k - rowStart) * step;
        box->move(left, kBoxTop + (k / kColumns) * kRowStep, kFrameWidth - 60 - left, kRowStep);
        box->setFontSize(8);
        box->setCaptionSpacing(2);
        // Ticks the first five boxes, the denominators 2 to 6, so that a new window has something
        // to draw from.
        if (k <= 4) {
            const LoadingGuard designed;  // the designed state, not a teacher's click
            box->setValue(vbChecked);
        }
    }
    // The top for the next frame, 60 below this one. The other frame builders return the same kind
    // of value, so calls can be chained down a tab.
    return top + height + 60;
}

// Gives the ticked denominators in ascending order, or an empty list when none is ticked.
// WidestFractions depends on the order, because it takes the largest from the end.
std::vector<int> FractionForm::DenominatorList() const
{
    std::vector<int> list;
    for (int i : chkDenominator.loadedIndexes()) {
        if (IsChecked(chkDenominator, i))
            list.push_back(chkDenominator[i].caption().toInt());
    }
    std::sort(list.begin(), list.end());
    return list;
}

// ---- Other frames -------------------------------------------------------------------------

int FractionForm::PlaceWholeNumberRange(int top, int maxLength)
{
    // The frame is not created here but looked up by name, so it must already exist when this is
    // called.
    Frame* frame = &BindOne<Frame>(u"fraNumbers");
    frame->setCaption(QStringLiteral("Whole Number Range"));
    frame->move(60, top, 2675, 1000);
    for (int i = 0; i < 2; ++i)
        if (TextBox* box = txtRange(i))
            box->setMaxLength(maxLength);
    return top + 1000 + 60;
}

// The order of the captions carries meaning: SetActivityFormats reads option 1 as format 1, option
// 2 as the mixture and anything else as format 0.
int FractionForm::AddActivities(const QStringList& captions, const QStringList& tips, int top)
{
    const int height = 260 + static_cast<int>(captions.size()) * 300 + 100;
    Frame* frame = AddFrame(QStringLiteral("fraActivities"), fraTab(0), QStringLiteral("Activities"), 60, top, 2675,
                            height);
    const int wrapped = AddOptionGroup(QStringLiteral("optActivities"), frame, captions, tips, 0);
    optActivities = Bind<OptionButton>(u"optActivities");
    // Captions that wrap make the group taller than the height calculated above, so the extra that
    // AddOptionGroup returns is added before the next frame's top.
    return top + height + wrapped + 60;
}

int FractionForm::AddDistribution(int top)
{
    Frame* frame = AddFrame(QStringLiteral("fraQuestionMix"), fraTab(1), QStringLiteral("Distribution of Operations"),
                            120, top, 2400, 960);
    // Grouped must stay the second option, since SetActivityFormats tests index 1. The choice
    // matters only while the mixed activity is selected.
    AddOptionGroup(QStringLiteral("optQuestionMix"), frame, {QStringLiteral("Random"), QStringLiteral("Grouped")},
                   {QStringLiteral("Random operation distribution."), QStringLiteral("Grouped operation distribution.")},
                   0);
    optQuestionMix = Bind<OptionButton>(u"optQuestionMix");
    return top + 960 + 60;
}

// ---- Format tags --------------------------------------------------------------------------

void FractionForm::SetFormat(int i, int format)
{
    if (Label* number = lblNumber.at(i))
        SetTagValue(number, kFormat, QString::number(format));
}

// Returns -1 when the question has no number label or its tag holds no readable format, which
// keeps an untagged question distinct from format 0.
int FractionForm::Format(int i) const
{
    const Label* number = lblNumber.at(i);
    bool ok = false;
    const int f = number ? GetTagValue(number, kFormat).toInt(&ok) : 0;
    return ok ? f : -1;
}

int FractionForm::GroupedFirstCount(int n) { return static_cast<int>(RoundHalfEven(n / 2.0)); }

// Tags every question of the page before operands are drawn, because DrawTwoTermOperands picks
// signs and adjusts subtractions by these tags. With 7 questions, mixed and grouped, questions 1
// to 4 get format 0 and 5 to 7 get format 1; ungrouped, each question draws its own 0 or 1.
void FractionForm::SetActivityFormats()
{
    const int n = WS().Page().intQuestions;
    const bool mixed = IsSelected(optActivities, 2);
    const bool grouped = IsSelected(optQuestionMix, 1);
    const int first = GroupedFirstCount(n);
    for (int i = 1; i <= n; ++i) {
        int f = IsSelected(optActivities, 1) ? 1 : 0;
        if (mixed)
            f = grouped ? (i <= first ? 0 : 1) : static_cast<int>(Int(2 * Rnd()));
        SetFormat(i, f);
    }
}

// ---- Numbers from captions ----------------------------------------------------------------

std::optional<qint64> FractionForm::CaptionInteger(const QString& caption)
{
    // A blank caption counts as 0, whereas text that is unreadable or not a whole number gives no
    // value, which in turn leaves the whole term without one.
    if (caption.trimmed().isEmpty())
        return 0;
    const std::optional<Rational> r = Rational::fromText(caption);
    if (!r || !r->isWhole())
        return std::nullopt;
    return r->numerator();
}

// Reads the term from what its labels show, so an edited caption changes the result. Numerator and
// denominator labels are required; a missing whole label just means 0.
std::optional<Rational> FractionForm::TermValue(int i, int k) const
{
    const Term t = term(i, k);
    if (!t.numerator || !t.denominator)
        return std::nullopt;
    const std::optional<qint64> whole = t.whole ? CaptionInteger(t.whole->caption()) : std::optional<qint64>(0);
    const std::optional<qint64> num = CaptionInteger(t.numerator->caption());
    const std::optional<qint64> den = CaptionInteger(t.denominator->caption());
    if (!whole || !num || !den)
        return std::nullopt;
    return Rational::mixed(*whole, *num, *den);
}

// Writes a value into the answer term as a mixed number, leaving visibility to Answers. Zero parts
// are still written as "0", since Answers and the layout read these captions to decide what takes
// part.
void FractionForm::WriteAnswer(int i, const std::optional<Rational>& value, bool groupWhole)
{
    const Term t = term(i, m_answerTerm);
    if (!value) {
        // No answer (a division by 0): nothing to show, not even "0".
        for (Label* l : {t.whole, t.numerator, t.denominator})
            if (l)
                l->setCaption(QString());
        return;
    }
    const Rational::Mixed m = value->toMixed();
    // The tv:: prefix is needed because the member Format, which reads a question's tag, hides the
    // formatting function inside this class.
    QString whole = groupWhole ? tv::Format(static_cast<double>(m.whole), u"###,##0") : QString::number(m.whole);
    QString numerator = QString::number(m.numerator);
    // The sign belongs on the first part that will be seen. -7/4 becomes "-1", "3", "4", but -3/4
    // has a whole part of 0, which is hidden, so the minus goes to the numerator as "-3".
    if (m.negative) {
        if (m.whole != 0)
            whole.prepend(QLatin1Char('-'));
        else
            numerator.prepend(QLatin1Char('-'));
    }
    if (t.whole)
        t.whole->setCaption(whole);
    if (t.numerator)
        t.numerator->setCaption(numerator);
    if (t.denominator)
        t.denominator->setCaption(QString::number(m.denominator));
}

// ---- Two-term arithmetic ------------------------------------------------------------------

FractionForm::Operation FractionForm::OperationOf(int format) const
{
    // Any format other than 1 means addition, including the -1 that Format returns for an untagged
    // question.
    return format == 1 ? Operation::Subtract : Operation::Add;
}

QString FractionForm::OperatorGlyph(Operation op)
{
    switch (op) {
    case Operation::Add:
        return QStringLiteral("+");
    case Operation::Subtract:
        return App().MinusSign;
    case Operation::Multiply:
        return App().TimesSign;
    case Operation::Divide:
        return App().DivisionSign;
    }
    return QString();
}

// Draws both operands of every question and writes them with their sign. With common set, the
// second fraction takes over the first one's denominator. With adjustSubtractions set, subtraction
// operands are reworked so that the first is not the smaller. Without questions or ticked
// denominators it returns and leaves the captions as they were.
void FractionForm::DrawTwoTermOperands(bool common, bool adjustSubtractions)
{
    const int n = WS().Page().intQuestions;
    if (n < 1)
        return;
    const std::vector<int> list = DenominatorList();
    if (list.empty())
        return;
    // Questions count from 1, so the arrays get one extra entry and index 0 is unused.
    const auto size = static_cast<std::size_t>(n) + 1;
    std::vector<qint64> n1(size), d1(size), n2(size), d2(size), w1(size), w2(size);
    const auto c = static_cast<qint16>(list.size());
    GetUniqueFractions(list, n1, d1, c, static_cast<qint16>(n));
    GetUniqueFractions(list, n2, d2, c, static_cast<qint16>(n));
    const QString low = txtRange(0) ? txtRange(0)->text() : QStringLiteral("0");
    const QString high = txtRange(1) ? txtRange(1)->text() : QStringLiteral("0");
    GetNumbers(low, high, w1, static_cast<qint16>(n));
    GetNumbers(low, high, w2, static_cast<qint16>(n));

    for (int i = 1; i <= n; ++i) {
        const auto q = static_cast<std::size_t>(i);
        qint64 &N1 = n1[q], &D1 = d1[q], &N2 = n2[q], &D2 = d2[q], &W1 = w1[q], &W2 = w2[q];
        if (common) {
            D2 = D1;
            N2 = 1 + RndTimes(D1 - 1);
        }
        const Operation op = OperationOf(Format(i));
        if (Label* sign = lblOp.at(i))
            sign->setCaption(OperatorGlyph(op));
        // Cross multiplication avoids rounding: 3/4 against 2/3 compares 3 * 3 = 9 with 2 * 4 = 8.
        // It holds because both denominators are positive.
        if (adjustSubtractions && op == Operation::Subtract) {
            // The first fraction compared with the second, exactly.
            auto firstLarger = [&] { return N1 * D2 > N2 * D1; };
            // Settles the whole parts first. A first whole of 0 forces the second to 0; otherwise
            // the second is drawn anew from the first, with a coin toss deciding between two
            // ranges that differ by 1.
            if (W2 >= W1) {
                if (W1 == 0)
                    W2 = 0;
                else if (Int(2 * Rnd()) == 0)
                    W2 = RndTimes(W1);
                else
                    W2 = RndTimes(W1) + 1;
            }
            // The fractions decide the sign only when the whole parts are equal; 3 1/4 - 2 3/4 is
            // already positive and is left alone.
            if (W2 == W1 && !firstLarger()) {
                if (!common) {
                    // Lowers the second numerator, stopping as soon as the first fraction is
                    // larger: 1/3 against 3/4 goes by way of 2/4 to 1/4, because 1 * 4 exceeds 1 *
                    // 3.
                    for (int pass = 0; pass < 21 && !firstLarger(); ++pass)
                        if (N2 != 1)
                            --N2;
                    // If that was not enough, raises the first numerator: 1/5 against 1/2 becomes
                    // 3/5, because 3 * 2 exceeds 1 * 5.
                    for (int pass = 0; pass < 21 && !firstLarger(); ++pass)
                        if (N1 != D1)
                            ++N1;
                    // Needed for large denominators, where 21 steps may fall short: 1/1000 against
                    // 1/2 has only reached 22/1000. A denominator one above the first with a
                    // numerator no larger than the first's is certain to give a smaller fraction.
                    if (!firstLarger()) {
                        D2 = D1 + 1;
                        N2 = N1 == 1 ? 1 : 1 + RndTimes(N1 - 1);
                    }
                } else {
                    // With a shared denominator the second numerator must be below the first, so a
                    // first numerator of 1 leaves no room. Halves have no other proper numerator,
                    // so they change to thirds or quarters, and D2 follows to keep the
                    // denominators common.
                    if (N1 == 1) {
                        if (D1 == 2) {
                            D1 = 3 + static_cast<qint64>(Int(2 * Rnd()));
                            N1 = 2 + RndTimes(D1 - 2);
                            D2 = D1;
                        } else {
                            N1 = 2 + RndTimes(D1 - 2);
                        }
                    }
                    N2 = 1 + RndTimes(N1 - 1);
                }
            }
            // Catches equal fractions beside different whole parts, such as 5 3/4 - 2 3/4, where
            // the fraction would cancel out. A numerator of 1 is left, since nothing smaller but 0
            // exists.
            if (N1 == N2 && D1 == D2 && N1 != 0 && N1 != 1)
                N2 = 1 + RndTimes(N1 - 1);
        }
        // The labels are used without a null test, so both operand terms must have been created
        // with their whole parts.
        const Term t1 = term(i, 1), t2 = term(i, 2);
        t1.whole->setCaption(tv::Format(static_cast<double>(W1), u"###,##0"));
        t1.numerator->setCaption(QString::number(N1));
        t1.denominator->setCaption(QString::number(D1));
        t2.whole->setCaption(tv::Format(static_cast<double>(W2), u"###,##0"));
        t2.numerator->setCaption(QString::number(N2));
        t2.denominator->setCaption(QString::number(D2));
    }
}

// Works from the captions and the format tag rather than from the drawn numbers, so both must be
// in place first. An empty result makes WriteAnswer blank the answer.
std::optional<Rational> FractionForm::TwoTermResult(int i) const
{
    const std::optional<Rational> a = TermValue(i, 1), b = TermValue(i, 2);
    switch (OperationOf(Format(i))) {
    case Operation::Add:
        return a + b;
    case Operation::Subtract:
        return a - b;
    case Operation::Multiply:
        return a * b;
    case Operation::Divide:
        return a / b;
    }
    return std::nullopt;
}

// Lists the formats that SetActivityFormats can hand out under the current choice: both for the
// mixed activity, otherwise the single selected one.
std::vector<int> FractionForm::ActivityFormats() const
{
    if (IsSelected(optActivities, 2))
        return {0, 1};
    return {IsSelected(optActivities, 1) ? 1 : 0};
}

std::vector<std::pair<qint64, qint64>> FractionForm::WidestFractions() const
{
    const std::vector<int> list = DenominatorList();
    std::vector<std::pair<qint64, qint64>> fractions;
    // Takes up to the three largest denominators. The size test keeps the unsigned subtraction
    // from wrapping on short lists. For 2 to 6 this yields 1/4, 3/4, 1/5, 4/5, 1/6 and 5/6; a
    // denominator of 2 adds only 1/2, as d - 1 would repeat it.
    for (std::size_t k = list.size() > 3 ? list.size() - 3 : 0; k < list.size(); ++k) {
        const qint64 d = list[k];
        fractions.emplace_back(1, d);
        if (d > 2)
            fractions.emplace_back(d - 1, d);
    }
    return fractions;
}

std::vector<double> FractionForm::WidestWholes() const
{
    // A limit that is not numeric counts as 0 instead of reaching CDbl.
    const double low = IsNumeric(values().rangeLow) ? CDbl(values().rangeLow) : 0;
    const double high = IsNumeric(values().rangeHigh) ? CDbl(values().rangeHigh) : 0;
    return WidestRangeOf(low, high, -1e15, 1e15);
}

// Fills questions with the combinations likely to need the most room, for measuring. It returns
// false when there is no denominator or whole number to build them from.
bool FractionForm::PutWidestTwoTerms(const std::vector<int>& formats, bool common)
{
    const std::vector<std::pair<qint64, qint64>> fractions = WidestFractions();
    const std::vector<double> wholes = WidestWholes();
    if (fractions.empty() || wholes.empty())
        return false;
    struct Question {
        int format;
        double w1, w2;
        std::pair<qint64, qint64> f1, f2;
    };
    std::vector<Question> widest;
    const std::pair<double, double> wholePairs[] = {{wholes.back(), wholes.back()}, {wholes.back(), wholes.front()},
                                                    {wholes.front(), wholes.back()}};
    // Each format takes 3 pairs of whole parts times the pairs of fractions. The denominators 2 to
    // 6 give 6 fractions, so 3 * 36 = 108 candidates, or 3 * 12 = 36 when the denominators must
    // match.
    for (int format : formats)
        for (const auto& [w1, w2] : wholePairs)
            for (const auto& f1 : fractions)
                for (const auto& f2 : fractions)
                    if (!common || f2.second == f1.second)
                        widest.push_back({format, w1, w2, f1, f2});
    // Here i is the question to fill and k the candidate to put there.
    return PutWidestOf(static_cast<int>(widest.size()), [&](int i, int k) {
        const Question& q = widest[static_cast<std::size_t>(k)];
        SetFormat(i, q.format);
        if (Label* sign = lblOp.at(i))
            sign->setCaption(OperatorGlyph(OperationOf(q.format)));
        const Term t1 = term(i, 1), t2 = term(i, 2);
        t1.whole->setCaption(tv::Format(q.w1, u"###,##0"));
        t1.numerator->setCaption(QString::number(q.f1.first));
        t1.denominator->setCaption(QString::number(q.f1.second));
        t2.whole->setCaption(tv::Format(q.w2, u"###,##0"));
        t2.numerator->setCaption(QString::number(q.f2.first));
        t2.denominator->setCaption(QString::number(q.f2.second));
        // Has to come last, because the answer is calculated from the tag and captions just
        // written.
        WriteAnswer(i, TwoTermResult(i));
    });
}

void FractionForm::ComputeTwoTermAnswers()
{
    const int n = WS().Page().intQuestions;
    for (int i = 1; i <= n; ++i)
        WriteAnswer(i, TwoTermResult(i));
}

// ---- Layout -------------------------------------------------------------------------------

bool FractionForm::NonZero(const Label* l)
{
    // A missing label and a caption that cannot be read as a number both count as zero, so callers
    // may pass optional parts.
    if (!l)
        return false;
    const std::optional<Rational> v = Rational::fromText(l->caption());
    return v && !v->isZero();
}

void FractionForm::SizeWholesAndColourBar(int i, std::initializer_list<Label*> wholes)
{
    // The fraction digits may have been set smaller to fit the page: the whole parts stand
    // 1.5 above whatever size they have.
    const Term answer = term(i, m_answerTerm);
    SizeWholes(wholes, answer.numerator);
    if (answer.bar)
        answer.bar->setBorderColor(static_cast<VbColor>(GetAnswerColor(App().OptionSettings.AnswerColor)));
}

// Falls back to the page's font size when there are no digits to follow; digits of 12 give whole
// parts of 13.5. Call it before placing anything, since the new size changes the widths.
void FractionForm::SizeWholes(std::initializer_list<Label*> wholes, const Label* digits)
{
    const double size = (digits ? digits->fontSize() : WS().Font().sngSize) + 1.5;
    for (Label* whole : wholes)
        if (whole && whole->fontSize() != size)
            whole->setFontSize(size);
}

// A chain runs rightwards from just past the middle of the question number. Its y is the number's
// lower edge and serves as the centre line on which bars, whole parts and signs are aligned.
FractionForm::Chain FractionForm::ChainStart(int i) const
{
    const Label* number = &lblNumber[i];
    return {number->left() + number->width() / 2 + 9, number->top() + number->height(), {}};
}

// Places one term at x and moves x to 3 past its bar. A whole part of 0 takes no room: at x = 100
// the fraction starts at 100, but after a visible whole part 10 wide it starts at 110.75.
void FractionForm::Chain::term(const Term& t)
{
    placed.insert(placed.end(), {t.whole, t.numerator, t.bar, t.denominator});
    t.whole->setLeft(x);
    const double start = NonZero(t.whole) ? t.whole->left() + t.whole->width() + 0.75 : x;
    LayoutStackedFraction(t.bar, t.numerator, t.denominator, start, y, false);
    t.whole->setTop(y - t.whole->height() / 2);
    x = t.bar->x2() + 3;
}

// Unlike term, keeps the whole part's room even when it is 0, so the fraction's position does not
// depend on that value.
void FractionForm::Chain::termAfterWhole(const Term& t)
{
    placed.insert(placed.end(), {t.whole, t.numerator, t.bar, t.denominator});
    t.whole->setLeft(x);
    LayoutStackedFraction(t.bar, t.numerator, t.denominator, t.whole->left() + t.whole->width() + 0.75, y, false);
    t.whole->setTop(y - t.whole->height() / 2);
    x = t.bar->x2() + 3;
}

// Leaves the whole part untouched, so it also suits terms that have none.
void FractionForm::Chain::fraction(const Term& t)
{
    placed.insert(placed.end(), {t.numerator, t.bar, t.denominator});
    LayoutStackedFraction(t.bar, t.numerator, t.denominator, x, y, false);
    x = t.bar->x2() + 3;
}

void FractionForm::Chain::item(Label* l)
{
    placed.push_back(l);
    l->move(x, y - l->height() / 2);
    x = l->left() + l->width() + 3;
}

void FractionForm::PlaceTwoTermQuestion(int i, bool vertical)
{
    const Term t1 = term(i, 1), t2 = term(i, 2), t3 = term(i, 3);
    // Must precede all placing below, which uses the whole parts' widths and heights.
    SizeWholesAndColourBar(i, {t1.whole, t2.whole, t3.whole});
    Label* number = &lblNumber[i];
    Label* op = &lblOp[i];
    Label* eql = &lblEql[i];
    Line* rule = lin4.at(i);
    // A fraction wider than the first denominator reaches left towards R: its whole part
    // moves left with it, so that the two never run together.
    auto keepClearOf = [](const Term& t) {
        // Takes the smaller end because a line's two ends need not run from left to right.
        const double limit = std::min(t.bar->x1(), t.bar->x2()) - 0.75;
        if (t.whole->left() + t.whole->width() > limit)
            t.whole->setLeft(limit - t.whole->width());
    };
    std::vector<Element*> placed;
    if (vertical) {
        placed = {t1.whole, t1.numerator, t1.bar, t1.denominator, t2.whole, t2.numerator, t2.bar, t2.denominator,
                  op, rule, t3.whole, t3.numerator, t3.bar, t3.denominator};
        // Every whole part of the question ends at R; the second and answer fractions stand
        // centred under the first denominator.
        const double r = number->left() + 24;
        // The second fraction is centred under the first, so a wider one sticks out to the left
        // and needs a larger gap. With denominators 10 and 20 wide the overhang is 5 and the gap
        // 8.
        const double gap = t1.denominator->width() >= t2.denominator->width() ? 2.25 : 0.4 * t2.denominator->width();
        t1.whole->move(r - t1.whole->width(), number->top());
        LayoutStackedFraction(t1.bar, t1.numerator, t1.denominator, t1.whole->left() + t1.whole->width() + gap,
                              t1.whole->top() + t1.whole->height() / 2, false);
        const double middle = t1.denominator->left() + t1.denominator->width() / 2;
        t2.whole->move(r - t2.whole->width(),
                       t1.denominator->top() + 2 * t1.denominator->height() - t2.whole->height() / 2 - 0.75);
        LayoutStackedFraction(t2.bar, t2.numerator, t2.denominator, middle, t2.whole->top() + t2.whole->height() / 2,
                              true);
        // Comes before the operator is placed, because the operator stands 3 to the left of this
        // whole part and has to follow if it moves.
        keepClearOf(t2);
        op->move(t2.whole->left() - op->width() - 3, t2.whole->top() + t2.whole->height() / 2 - op->height() / 2);
        const double ruleY = t2.denominator->top() + t2.denominator->height();
        rule->setPoints(op->left(), ruleY, t2.bar->x2() + 0.75, ruleY);
        t3.whole->move(r - t3.whole->width(), ruleY + t3.denominator->height() - t3.whole->height() / 2);
        LayoutStackedFraction(t3.bar, t3.numerator, t3.denominator, middle, t3.whole->top() + t3.whole->height() / 2,
                              true);
        keepClearOf(t3);
        // An answer wider than the terms above it (a whole part of three figures under a sign
        // and one figure, a denominator of three figures under one of one) may reach further
        // left or right: the rule, and the answer line drawn from it, run on to its whole
        // part's start and its bar's end, on the sheet as on the key (the answer already
        // stands there, so the question takes no more room across).
        double ruleLeft = rule->x1(), ruleRight = rule->x2();
        if (NonZero(t3.whole))
            ruleLeft = std::min(ruleLeft, t3.whole->left());
        // The bar counts only when the answer has a fraction; for a whole answer it will be hidden
        // and must not lengthen the rule.
        if (NonZero(t3.numerator) && NonZero(t3.denominator))
            ruleRight = std::max(ruleRight, t3.bar->x2());
        rule->setPoints(ruleLeft, ruleY, ruleRight, ruleY);
    } else {
        Chain chain = ChainStart(i);
        chain.term(t1);
        chain.item(op);
        chain.term(t2);
        chain.item(eql);
        chain.term(t3);
        placed = chain.placed;
    }
    // An operand's whole part of 0 is hidden, so 0 3/4 reads as 3/4. The answer's parts are not
    // switched here; Answers does that.
    t1.whole->setVisible(NonZero(t1.whole));
    t2.whole->setVisible(NonZero(t2.whole));
    for (Element* e : std::initializer_list<Element*>{t1.numerator, t1.bar, t1.denominator, op, t2.numerator, t2.bar,
                                                      t2.denominator})
        e->setVisible(true);
    eql->setVisible(!vertical);
    if (rule)
        rule->setVisible(vertical);
    // Runs after the visibility is set, because it ignores hidden elements unless they belong to
    // the answer.
    KeepBelowNumberTop(i, placed);
}

// Moves a question down when part of it stands above its number. With the number at 100 and a
// numerator at 94, everything placed drops by 6. Hidden answers count too, so that sheet and key
// get the same position, and hidden elements move along with the rest.
void FractionForm::KeepBelowNumberTop(int i, const std::vector<Element*>& placed)
{
    const Label* number = lblNumber.at(i);
    if (!number)
        return;
    const std::vector<ElementArray<>> answers = answerArrays();
    double top = number->top();
    for (const Element* e : placed)
        if (e && (e->visible() || AnyArrayHolds(answers, e) ||
                  GetTagValue(e, QStringLiteral("AnswerColor")) == QLatin1String("True")))
            top = std::min(top, e->top());
    const double rise = number->top() - top;
    if (rise <= 0)
        return;
    for (Element* e : placed) {
        // A line is moved through both of its end points, which keeps its slope and length.
        if (auto* line = dynamic_cast<Line*>(e))
            line->setPoints(line->x1(), line->y1() + rise, line->x2(), line->y2() + rise);
        else if (e)
            e->setTop(e->top() + rise);
    }
}

void FractionForm::PlaceAnswerLines(bool vertical)
{
    const clsPage& page = WS().Page();
    // Sets the basic position of every answer line; the loop below only extends or lowers them, so
    // the questions must already be placed.
    LayoutFractionAnswerLines(AnswerLinesChecked() ? 1 : 0, ALine, lblEql, lblNumber, page.sngWrkSpcWidth,
                              page.intQuestionsPerRow, page.intQuestions, vertical, lin4);
    // Across, a long answer (a mixed number of large parts) may reach past the end of its
    // cell's line: the line runs on under all of it. The line counts in the fitting whether
    // it is shown or not, so such a question keeps the line's room clear of the next one's
    // number. In small print the line also drops as far as the figures written on it need,
    // in a column as well as across.
    const std::vector<ElementArray<>> answers = fitAnswerArrays();
    // The question arrays follow lblNumber; the answer line itself does not count.
    const std::vector<ElementArray<>>& arrays = valueArrays().questions;
    for (int i = 1; i <= page.intQuestions; ++i) {
        Line* line = ALine.at(i);
        if (!line)
            continue;
        double right = line->x2();
        double y = line->y1();
        for (std::size_t k = 1; k < arrays.size(); ++k) {
            const ElementArray<>& array = arrays[k];
            // Compares slots to leave the answer line out; measured against itself it would grow
            // by the reach of 6 on every call.
            const Element* e = array.slot() == ALine.slot() ? nullptr : array.at(i);
            if (!e || !(e->visible() || ContainsArray(answers, array)))
                continue;
            if (!vertical)
                right = std::max(right, e->left() + e->width() + kAnswerLineReach);
            // Text that ends before the line begins cannot touch it and has no say in its height.
            if (const auto* text = dynamic_cast<const Label*>(e); text && e->left() + e->width() > line->x1())
                y = RuleBelowText(y, *text, *line);
        }
        // right starts at the line's own end, so a line is never shortened. One ending at 200
        // under an answer ending at 210 is drawn on to 216.
        if (right > line->x2() || y != line->y1())
            line->setPoints(line->x1(), y, right, y);
    }
}

// Adds the answer line to the answers for fitting purposes, so that it is measured even while
// hidden; answerArrays itself stays unchanged.
std::vector<ElementArray<>> FractionForm::fitAnswerArrays() const
{
    std::vector<ElementArray<>> arrays = answerArrays();
    arrays.push_back(ALine);
    return arrays;
}

// ---- The family's steps -------------------------------------------------------------------

void FractionForm::ClearControls()
{
    NumerationForm::ClearControls();
    // Goes up to the maximum rather than the current number of questions, so no tag survives from
    // a longer page. Clearing the tag removes the format, and Format then returns -1.
    for (int i = 1; i <= values().maxQuestions; ++i)
        if (Label* number = lblNumber.at(i))
            number->setTag(QString());
}

void FractionForm::Answers()
{
    if (values().answersHideEditor) {
        runStep("Answers", [&] {
            if (PictureBox* p = picChange())
                p->setVisible(false);
        });
    }
    runStep("Answers", [&] {
        const int n = WS().Page().intQuestions;
        for (int i = 1; i <= n; ++i) {
            const Term t = term(i, m_answerTerm);
            // Both parts must be nonzero for the fraction to show, so an answer of 3 with
            // numerator "0" appears as a plain 3.
            const bool fraction = NonZero(t.numerator) && NonZero(t.denominator);
            for (Element* e : std::initializer_list<Element*>{t.numerator, t.bar, t.denominator})
                if (e)
                    e->setVisible(fraction);
            // A whole part of 0 is shown only when there is no fraction beside it, so that an
            // answer of 0 still prints. Blank captions, written when there is no answer, stay
            // hidden.
            if (t.whole)
                t.whole->setVisible(NonZero(t.whole) || (!fraction && !t.whole->caption().isEmpty()));
        }
    });
    // Runs as a step of its own after the answer's parts have been shown or hidden.
    runStep("ShowAnswerKeyImage", [&] { ShowAnswerKeyImage(*this, true); });
}

int FractionForm::DefaultQuestionsPerRow()
{
    const int n = WS().Page().intQuestions;
    // Up to 16 questions stand in 2 columns, 17 to 30 in 3 and more in 4, which gives at most 8
    // rows for 16 questions and 10 for 30.
    return n <= 16 ? 2 : n <= 30 ? 3 : 4;
}

}  // namespace tv
