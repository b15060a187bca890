/*
 * Sets powers as questions and works out their answers. The generator writes a base and an
 * exponent into two captions, and computeAnswer reads them back, so an answer follows what the
 * captions hold. It notes in the tag of lblNumber whether the answer is a fraction. Showing,
 * placing and the fit check branch on that tag, so it has to be up to date before they run. Both
 * answer forms are placed for each question, and AnswersExtra shows the one that applies.
 */
#include "worksheets/numeration/frmExponents.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "app/AppState.h"
#include "app/Layout.h"
#include "app/PageSetup.h"
#include "app/QuestionFit.h"
#include "app/Utilities.h"
#include "lib/NumberFormat.h"
#include "lib/RandomNumbers.h"
#include "lib/runtime/Conversions.h"
#include "platform/controls/Controls.h"
#include "platform/page/PageElements.h"
#include "worksheets/ElementNames.h"

namespace tv {

namespace {

const QString kFractionTag = QStringLiteral("Fraction");

NumerationForm::WindowValues exponentsValues()
{
    NumerationForm::WindowValues v;
    v.designedCount = QStringLiteral("20");
    v.maxQuestions = 40;
    v.questionArrays = {QStringLiteral("lblFirstNum"), QStringLiteral("lblExp"),  QStringLiteral("lblEql"),
                        QStringLiteral("lblAnswer"),   QStringLiteral("ALine"),   QStringLiteral("lblNum1"),
                        QStringLiteral("lin1"),        QStringLiteral("lblDen1")};
    // The fraction's bar lin1 is not among the answer arrays, so this window shows it, hides it
    // and adds it to the fit by its own overrides.
    v.answerArrays = {QStringLiteral("lblAnswer"), QStringLiteral("lblNum1"), QStringLiteral("lblDen1")};
    v.shownArrays = {QStringLiteral("lblFirstNum"), QStringLiteral("lblExp"), QStringLiteral("lblEql")};
    v.defaultPerRow = 2;
    v.rangeLow = QStringLiteral("1");
    v.rangeHigh = QStringLiteral("10");
    v.fitArrays = QStringList{QStringLiteral("lblNumber")} + v.questionArrays;
    v.sizedArrays = {QStringLiteral("lblFirstNum"), QStringLiteral("lblEql"), QStringLiteral("lblAnswer")};
    return v;
}

// The exponent of box k: 1..5 for boxes 1..5, -1..-5 for boxes 6..10.
int exponentOfBox(int k) { return k <= 5 ? k : -(k - 5); }

// Multiplies 1 by the base once for each step of the exponent, so exponent 0 gives 1. The caller
// passes a base of at most 999 and a positive exponent; the greatest power on offer is 999^5 =
// 995,009,990,004,999, which long long holds with room to spare.
long long power(long long base, int exponent)
{
    long long p = 1;
    for (int k = 0; k < exponent; ++k)
        p *= base;
    return p;
}

}  // namespace

frmExponents::frmExponents(const WorksheetTypeInfo& type, QWidget* parent)
    : NumerationForm(type, exponentsValues(), parent)
{
    // Five to a row across the whole tab, each caption close to its box, so that "-1" to
    // "-5" stand clear of the box beside them.
    Frame* exponents = AddFrame(QStringLiteral("fraExponents"), fraTab(0), QStringLiteral("Exponents"), 60, 1200, 2675, 900);
    chkExponents = AddCheckGroup(QStringLiteral("chkExponents"), 1, exponents,
                                 {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                                  QStringLiteral("4"), QStringLiteral("5"), QStringLiteral("-1"),
                                  QStringLiteral("-2"), QStringLiteral("-3"), QStringLiteral("-4"),
                                  QStringLiteral("-5")},
                                 QStringLiteral("Sets Exponents"), 2, 5);
    for (int k = 1; k <= 10; ++k)
        chkExponents[k].setCaptionSpacing(2);
    // "3" is checked too at first (set before any click can count).
    CheckBox* three = &chkExponents[3];
    // The handler is moved out while the value changes, so a click raised by setValue finds
    // nothing to run. It must be put back afterwards, or box 3 would no longer respond to the
    // user.
    auto click = std::move(three->onClick);
    three->setValue(vbChecked);
    three->onClick = std::move(click);

    AddQuestionLabel(QStringLiteral("lblFirstNum"), QStringLiteral("0"));
    AddQuestionLabel(QStringLiteral("lblExp"), QStringLiteral("0"));
    AddQuestionLabel(QStringLiteral("lblEql"), QStringLiteral("="));
    AddQuestionLabel(QStringLiteral("lblAnswer"), QStringLiteral("0"));
    AddQuestionLine(QStringLiteral("ALine"));
    AddQuestionLabel(QStringLiteral("lblNum1"), QStringLiteral("1"));
    AddQuestionLine(QStringLiteral("lin1"));
    AddQuestionLabel(QStringLiteral("lblDen1"), QStringLiteral("0"));
    lblFirstNum = Bind<Label>(u"lblFirstNum");
    lblExp = Bind<Label>(u"lblExp");
    lblEql = Bind<Label>(u"lblEql");
    lblAnswer = Bind<Label>(u"lblAnswer");
    ALine = Bind<Line>(u"ALine");
    lblNum1 = Bind<Label>(u"lblNum1");
    lin1 = Bind<Line>(u"lin1");
    lblDen1 = Bind<Label>(u"lblDen1");
    BindWindowValues();
}

// False once ClearControls has emptied the tag, until computeAnswer finds a fraction and sets it.
bool frmExponents::isFraction(int i) const { return GetTagValue(&lblNumber[i], kFractionTag) == kTrue; }

// ---- Generator ----------------------------------------------------------------------------

void frmExponents::ClearControls()
{
    NumerationForm::ClearControls();
    // Runs over the window's full capacity and not the current count, so that a tag left by a
    // longer page cannot make a later question read as a fraction.
    for (int i = 1; i <= maxQuestions(); ++i)
        lblNumber[i].setTag(QString());
}

void frmExponents::NewQuestions()
{
    const int n = WS().Page().intQuestions;
    ReadRangeLimits(QStringLiteral("1"), QStringLiteral("10"));
    // Whole bases in 0..kLargestBase; a low above the high is taken the other way round.
    double low = UsedWholeNumber(txtRange(0), 0, double(kLargestBase));
    double high = UsedWholeNumber(txtRange(1), 0, double(kLargestBase));
    if (low > high)
        std::swap(low, high);
    // One slot more than the count, because the questions read their bases from index 1. The max
    // keeps a negative count from becoming a huge unsigned size.
    std::vector<double> bases(static_cast<std::size_t>(std::max(n, 0)) + 1, 0.0);
    GetNumbers(low, high, bases, static_cast<qint16>(n));
    for (int i = 1; i <= n; ++i) {
        const int box = DrawCheckedIndex(1, 10, [this](int k) { return IsChecked(chkExponents, k); }, 2);
        const int exponent = exponentOfBox(box);
        // With a range of 0 to 0 and exponent -2, the limits of the second draw below become 1 and
        // 1, so the question turns into 1 to the power -2, whose answer is 1.
        double base = bases[static_cast<std::size_t>(i)];
        // 0 has no negative power: such a question takes another base from the range.
        if (base == 0 && exponent < 0)
            base = GetRandomNumber(std::max(low, 1.0), std::max(high, 1.0), false);
        lblFirstNum[i].setCaption(FormatDecimalNumber(base, 0, 0));
        lblExp[i].setCaption(QString::number(exponent));
    }
}

// ---- Answers ------------------------------------------------------------------------------

void frmExponents::ComputeAnswers()
{
    for (int i = 1; i <= WS().Page().intQuestions; ++i)
        runStep("ComputeAnswers", [&] { computeAnswer(i); });
}

// Base 4 with exponent -2 gives p = 16: the whole answer is emptied, the fraction becomes 1 over
// 16 and the tag is set. With exponent 2 the same 16 goes into lblAnswer and the tag is cleared.
void frmExponents::computeAnswer(int i)
{
    const auto base = static_cast<long long>(CDbl(lblFirstNum[i].caption()));
    const int exponent = lblExp[i].caption().toInt();
    // The clamp holds the base to the range power() can take, whatever the caption says.
    const long long p = power(std::clamp(base, 0LL, kLargestBase), std::abs(exponent));
    if (exponent < 0 && p != 1) {
        lblAnswer[i].setCaption(QString());
        lblNum1[i].setCaption(QStringLiteral("1"));
        lblDen1[i].setCaption(FormatDecimalNumber(double(p), 0, 0));
        SetTagValue(&lblNumber[i], kFractionTag, kTrue);
    } else {
        lblAnswer[i].setCaption(FormatDecimalNumber(double(p), 0, 0));
        // A question that had a fraction before must lose its tag here. Its old numerator and
        // denominator captions stay, but AnswersExtra hides them once the tag is gone.
        if (isFraction(i))
            SetTagValue(&lblNumber[i], kFractionTag, QString());
    }
}

// Pairs each of the widest bases with each checked exponent. The answer is computed for each trial
// too, so that its width and the fraction tag count in the layout: base 100 with boxes 2 and 7
// checked tries 10,000 and 1 over 10,000.
bool frmExponents::PutWidestQuestions()
{
    std::vector<std::pair<double, int>> widest;
    for (double base : WidestRangeOf(1, 10, 0, double(kLargestBase)))
        for (int box = 1; box <= 10; ++box)
            // 0 has no negative power: the generator takes another base for it.
            if (IsChecked(chkExponents, box) && (base != 0 || exponentOfBox(box) > 0))
                widest.emplace_back(base, exponentOfBox(box));
    return PutWidestOf(static_cast<int>(widest.size()), [&](int i, int k) {
        const auto& [base, exponent] = widest[static_cast<std::size_t>(k)];
        lblFirstNum[i].setCaption(FormatDecimalNumber(base, 0, 0));
        lblExp[i].setCaption(QString::number(exponent));
        computeAnswer(i);
    });
}

// Sets all four elements either way, so a question whose answer changed from one form to the other
// leaves nothing of the old form on the page. It depends on the tags that computeAnswer wrote.
void frmExponents::AnswersExtra()
{
    for (int i = 1; i <= WS().Page().intQuestions; ++i) {
        const bool fraction = isFraction(i);
        lblAnswer[i].setVisible(!fraction);
        lblNum1[i].setVisible(fraction);
        lblDen1[i].setVisible(fraction);
        lin1[i].setVisible(fraction);
    }
}

void frmExponents::ClearAnswersExtra() { ShowArrays({lin1}, WS().Page().intQuestions, false); }

bool frmExponents::PlacedFits() const
{
    const clsPage& page = const_cast<frmExponents*>(this)->WS().Page();
    // kFitSlack lets a bar pass the edge by that much before the placing counts as too wide.
    const double right = page.sngWrkSpcLeft + page.sngWrkSpcWidth + kFitSlack;
    for (int i = 1; i <= page.intQuestions; ++i) {
        // The larger of the two x values is the right end whichever way the bar was drawn, and
        // half the pen is added to it: a bar ending at 200 with a pen of 1 reaches 200.5.
        const Line& bar = lin1[i];
        if (isFraction(i) && std::max(bar.x1(), bar.x2()) + RuleInkWidth(bar) / 2 > right)
            return false;
    }
    return true;
}

std::vector<ElementArray<>> frmExponents::fitAnswerArrays() const
{
    std::vector<ElementArray<>> arrays = answerArrays();
    arrays.push_back(lin1);
    return arrays;
}

// ---- Layout -------------------------------------------------------------------------------

void frmExponents::PlaceQuestion(int i)
{
    Label* number = &lblNumber[i];
    Label* base = &lblFirstNum[i];
    Label* exponent = &lblExp[i];
    Label* equals = &lblEql[i];
    // The parts stand in a chain from left to right, each placed from the right edge of the one
    // before. The exponent therefore has to get its small size before it is moved, or the equals
    // sign would be placed from the old width.
    base->move(number->left() + number->width() / 2 + 9, number->top());
    SizeSuperscript(*exponent, *base, kExponentSize);
    exponent->move(base->left() + base->width() + 0.75, base->top());
    equals->move(exponent->left() + exponent->width() + 3, number->top());

    // The fraction's parts are placed for every question, so that hidden parts never lie
    // apart from their question.
    const double x = equals->left() + equals->width() + 3;
    // The parts are set 1.5 smaller than the base but never below 3.75: a base of 12 gives 10.5, a
    // base of 5 gives 3.75. This comes before the stacking, which has to work with the final size.
    for (Label* part : {&lblNum1[i], &lblDen1[i]}) {
        PageFont font = part->font();
        font.size = std::max(base->font().size - 1.5, 3.75);
        part->setFont(font);
    }
    lin1[i].setBorderColor(static_cast<VbColor>(GetAnswerColor(App().OptionSettings.AnswerColor)));
    LayoutStackedFraction(&lin1[i], &lblNum1[i], &lblDen1[i], x, equals->top() + equals->height() / 2, false);
    Label* answer = &lblAnswer[i];
    // Centres the whole answer on the height of the base, in case the two labels differ in height.
    answer->move(x, number->top() + base->height() / 2 - answer->height() / 2);
    // The answer line runs under the form that applies. For a fraction it starts from the foot of
    // the denominator and reckons with the bar or the denominator, whichever reaches further
    // right.
    const Label* under = isFraction(i) ? &lblDen1[i] : answer;
    const double lineY = under->top() + under->height();
    const double answerRight = isFraction(i) ? std::max(lin1[i].x2(), under->left() + under->width())
                                             : answer->left() + answer->width();
    ALine[i].setPoints(x, lineY, AnswerLineEnd(i, answerRight, 6), lineY);
}

}  // namespace tv
