/*
 * Builds and runs a page of one-line questions that join a fraction and a whole number. Format
 * tags are set first, because the operator, the remainder-free whole number and the answer all
 * depend on them. The operands are then kept as label captions: answers are computed by reading
 * those captions back, so a number typed into a question takes the same path as a drawn one.
 * Derived types supply the arithmetic, the operator text and the order of the items, while the
 * steps here call them question by question.
 */
#include "worksheets/fractions/FractionWholeForm.h"

#include "app/Layout.h"
#include "app/PageSetup.h"
#include "app/Utilities.h"
#include "lib/RandomNumbers.h"
#include "lib/runtime/Conversions.h"
#include "platform/controls/Controls.h"
#include "platform/page/PageElements.h"

namespace tv {

namespace {

NumerationForm::WindowValues wholeValues(const QString& low, const QString& high)
{
    NumerationForm::WindowValues v;
    v.designedCount = QStringLiteral("10");
    v.maxQuestions = 40;
    v.questionArrays = {QStringLiteral("lblNum1"), QStringLiteral("lin1"),    QStringLiteral("lblDen1"),
                        QStringLiteral("lblNum2"), QStringLiteral("lin2"),    QStringLiteral("lblDen2"),
                        QStringLiteral("lblEql"),  QStringLiteral("lblOp"),   QStringLiteral("lblWhlNum1"),
                        QStringLiteral("lblWhlNum2"), QStringLiteral("ALine")};
    v.answerArrays = FractionForm::TermArrays(2);
    v.rangeLow = low;
    v.rangeHigh = high;
    v.editableArrays = {QStringLiteral("lblWhlNum1")};
    v.editorMaxLength = 5;
    // Lets a sign or a decimal point be typed; CommitChange later decides whether the text counts
    // as a number.
    v.editorKeys = NumerationForm::EditorKeys::Any;
    v.answersHideEditor = false;
    // Copies questionArrays, so it has to follow their assignment.
    v.fitArrays = QStringList{QStringLiteral("lblNumber")} + v.questionArrays;
    // The two whole-number labels are left out because PlaceQuestion sizes them itself, 1.5 points
    // above the fraction digits.
    v.sizedArrays = {QStringLiteral("lblNum1"), QStringLiteral("lblDen1"), QStringLiteral("lblOp"),
                     QStringLiteral("lblEql"), QStringLiteral("lblNum2"), QStringLiteral("lblDen2")};
    return v;
}

}  // namespace

FractionWholeForm::FractionWholeForm(const WorksheetTypeInfo& type, const Options& o, QWidget* parent)
    : FractionForm(type, wholeValues(o.low, o.high), 2, parent), m_groupAnswerWhole(o.groupAnswerWhole)
{
    chkNoRemainders = AddGenerateCheckBox(QStringLiteral("chkNoRemainders"), 0, fraTab(0),
                                          QStringLiteral("No Remainders"), o.noRemaindersTip, 120, 120, 2600, 300);
    // Each panel builder returns the position below its frame, so the first tab's frames stack
    // without fixed positions for the later ones.
    int top = PlaceWholeNumberRange(480, o.rangeMaxLength);
    top = AddActivities(o.activities, o.activityTips, top);
    AddDenominatorPanel(29, top);
    AddDistribution(2220);

    // Both terms start without a whole part. Their whole-number labels are made further down,
    // which is why the terms are bound again once those exist.
    AddTermElements(1, false);
    AddTermElements(2, false);
    AddQuestionLabel(QStringLiteral("lblEql"), QStringLiteral("="));
    AddQuestionLabel(QStringLiteral("lblOp"), QStringLiteral("of"));
    AddQuestionLabel(QStringLiteral("lblWhlNum1"), QStringLiteral("0"));
    AddQuestionLabel(QStringLiteral("lblWhlNum2"), QStringLiteral("0"));
    AddQuestionLine(QStringLiteral("ALine"));
    // The whole number lblWhlNum1 is term 1's whole part, the answer's lblWhlNum2 term 2's.
    BindTerm(1);
    BindTerm(2);
    lblEql = Bind<Label>(u"lblEql");
    lblOp = Bind<Label>(u"lblOp");
    ALine = Bind<Line>(u"ALine");
}

void FractionWholeForm::ValidateRanges()
{
    // Blank, "-" or a value below 1 becomes "1"; a text that is no number the designed one.
    ValidateTextBoxRange(txtRanges(), 2, 1, 0, 0);
    RangeDefaultsIfNotNumeric(txtRanges(), {values().rangeLow, values().rangeHigh});
}

// Draws the operands and writes them into the captions; the answers are left to ComputeAnswers.
// The formats come first because NoRemainder and OperatorFor take them.
void FractionWholeForm::NewQuestions()
{
    SetActivityFormats();
    const int n = WS().Page().intQuestions;
    const std::vector<int> list = DenominatorList();
    if (n < 1 || list.empty())
        return;
    const bool noRemainders = chkNoRemainders->value() == vbChecked;
    // The list is ascending, so its last entry is the largest denominator. With 2 to 6 checked and
    // an upper end of 4, the box itself is rewritten to 6, and this must happen before GetNumbers
    // reads it.
    TextBox* high = txtRange(1);
    if (noRemainders && high && CDbl(high->text()) < list.back())
        high->setText(QString::number(list.back()));
    // One entry more than the questions, since they count from 1 and index 0 stays unused.
    const auto size = static_cast<std::size_t>(n) + 1;
    std::vector<qint64> a(size), b(size), w(size);
    GetUniqueFractions(list, a, b, static_cast<qint16>(list.size()), static_cast<qint16>(n));
    GetNumbers(txtRange(0)->text(), high->text(), w, static_cast<qint16>(n));
    for (int i = 1; i <= n; ++i) {
        const auto q = static_cast<std::size_t>(i);
        const int f = Format(i);
        // The drawn number is only a starting point here: the type replaces it with one that suits
        // this question's fraction, so the fractions must already be drawn.
        if (noRemainders)
            w[q] = NoRemainder(w[q], a[q], b[q], f);
        const Term t = term(i, 1);
        t.numerator->setCaption(QString::number(a[q]));
        t.denominator->setCaption(QString::number(b[q]));
        t.whole->setCaption(tv::Format(static_cast<double>(w[q]), u"###,##0"));
        lblOp[i].setCaption(OperatorFor(f));
    }
}

void FractionWholeForm::ComputeAnswers()
{
    const int n = WS().Page().intQuestions;
    for (int i = 1; i <= n; ++i)
        computeAnswer(i);
}

// A caption that cannot be read as a number leads to an empty value, and WriteAnswer then blanks
// the answer's captions instead of keeping an old result. Format(i) tells the type which of its
// activities to compute.
void FractionWholeForm::computeAnswer(int i)
{
    const Term t = term(i, 1);
    // The numbers as the page shows them, in the user's locale; an edited whole number
    // with decimals or a sign counts as it reads.
    const std::optional<Rational> a = Rational::fromText(t.numerator->caption());
    const std::optional<Rational> b = Rational::fromText(t.denominator->caption());
    const std::optional<Rational> w = Rational::fromText(t.whole->caption());
    const std::optional<Rational> fraction = a / b;
    WriteAnswer(i, fraction && w ? Result(*fraction, *w, Format(i)) : std::nullopt, m_groupAnswerWhole);
}

// Tries every pairing of format, whole number and fraction: two formats, two whole numbers and six
// fractions would give 24 candidates. The upper end is raised as in NewQuestions, but without
// touching the range box, so with an upper end of 4 and a largest denominator of 12 the candidate
// uses 12.
bool FractionWholeForm::PutWidestQuestions()
{
    const std::vector<std::pair<qint64, qint64>> fractions = WidestFractions();
    const std::vector<double> wholes = WidestWholes();
    const std::vector<int> list = DenominatorList();
    if (fractions.empty() || wholes.empty())
        return false;
    const bool noRemainders = chkNoRemainders->value() == vbChecked;
    struct Question {
        int format;
        qint64 whole;
        std::pair<qint64, qint64> fraction;
    };
    std::vector<Question> widest;
    for (int format : ActivityFormats())
        for (double w : wholes)
            for (const auto& f : fractions) {
                // Without remainders the top of the range is at least the largest denominator.
                auto whole =
                    static_cast<qint64>(noRemainders && w == wholes.back() ? std::max<double>(w, list.back()) : w);
                if (noRemainders)
                    whole = NoRemainder(whole, f.first, f.second, format);
                widest.push_back({format, whole, f});
            }
    // Writes candidate k into question i just as NewQuestions would. The answer comes last because
    // computeAnswer reads the format and captions set before it.
    return PutWidestOf(static_cast<int>(widest.size()), [&](int i, int k) {
        const Question& q = widest[static_cast<std::size_t>(k)];
        SetFormat(i, q.format);
        const Term t = term(i, 1);
        t.numerator->setCaption(QString::number(q.fraction.first));
        t.denominator->setCaption(QString::number(q.fraction.second));
        t.whole->setCaption(tv::Format(static_cast<double>(q.whole), u"###,##0"));
        lblOp[i].setCaption(OperatorFor(q.format));
        computeAnswer(i);
    });
}

void FractionWholeForm::PlaceQuestion(int i)
{
    const Term fraction = term(i, 1);
    const Term answer = term(i, 2);
    SizeWholesAndColourBar(i, {fraction.whole, answer.whole});
    Label* whole = fraction.whole;
    Label* op = &lblOp[i];
    Label* eql = &lblEql[i];
    // Set before PlaceChain, so that the label is laid out with its final text.
    op->setCaption(OperatorFor(Format(i)));
    Chain chain = ChainStart(i);
    PlaceChain(i, chain, fraction, whole, op, eql, answer);
    // The answer term is not in this list, as showing it belongs to Answers.
    for (Element* e : std::initializer_list<Element*>{fraction.numerator, fraction.bar, fraction.denominator, whole, eql, op})
        e->setVisible(true);
    // Shifts just what the chain recorded, so a PlaceChain that positions an element by other
    // means must register it with chain.also.
    KeepBelowNumberTop(i, chain.placed);
}

void FractionWholeForm::QuestionsPlaced() { PlaceAnswerLines(false); }

// The text goes in as typed, so 1250 stays ungrouped although a drawn number shows as 1,250.
// Answers are recomputed before the layout, which needs their new captions. A missing editor
// yields an empty text, which is not numeric and leaves the page alone.
void FractionWholeForm::CommitChange()
{
    TextBox* txt = txtChange();
    const QString text = txt ? txt->text() : QString();
    if (mlblSelected && IsNumeric(text)) {
        mlblSelected->setCaption(text);
        runStep("ComputeAnswers", [&] { ComputeAnswers(); });
        runStep("ClearAnswers", [&] { ClearAnswers(); });
        runStep("FinalLayout", [&] { FinalLayout(); });
    }
    if (PictureBox* pic = picChange())
        pic->setVisible(false);
}

}  // namespace tv
