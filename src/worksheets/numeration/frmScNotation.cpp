/*
 * Builds a page that turns scientific notation into standard numbers or the other way round. A tag
 * on each question records its direction, and the layout and the showing of answers follow that
 * tag rather than the option button. writeQuestion splits the drawn number and puts the mantissa
 * and the standard number into question and answer, or swapped. The times sign, the ten and the
 * exponent go with the mantissa, so they belong to the question in one direction and to the answer
 * in the other; much of the code here keeps their place, colour and visibility in step with that.
 */
#include "worksheets/numeration/frmScNotation.h"

#include <algorithm>
#include <vector>

#include "app/AppState.h"
#include "app/PageSetup.h"
#include "app/Utilities.h"
#include "lib/NumberFormat.h"
#include "lib/RandomNumbers.h"
#include "lib/runtime/Conversions.h"
#include "platform/controls/Controls.h"
#include "platform/page/PageElements.h"
#include "worksheets/ElementNames.h"

namespace tv {

namespace {

// The tag key of a question's direction on lblNumber(i): "1" asks for the notation, "0" gives it
// and asks for the standard number.
const QString kFormatTag = QStringLiteral("Format");

NumerationForm::WindowValues scNotationValues()
{
    NumerationForm::WindowValues v;
    v.designedCount = QStringLiteral("20");
    v.maxQuestions = 40;
    v.questionArrays = {QStringLiteral("lblFirstNum"), QStringLiteral("lblOp"),      QStringLiteral("lblTen"),
                        QStringLiteral("lblEqualSign"), QStringLiteral("lblExp"),   QStringLiteral("lblAnswer"),
                        QStringLiteral("ALine")};
    // lblOp, lblTen and lblExp are left out because their showing depends on the question's
    // direction; showNotation takes care of it.
    v.shownArrays = {QStringLiteral("lblFirstNum"), QStringLiteral("lblEqualSign")};
    v.defaultPerRow = 2;
    v.rangeLow = QStringLiteral("1000");
    v.rangeHigh = QStringLiteral("1000000");
    v.rangeTakesMinus = true;
    v.fitArrays = QStringList{QStringLiteral("lblNumber")} + v.questionArrays;
    // lblExp is left out, since PlaceQuestion sizes it as a superscript of the ten.
    v.sizedArrays = {QStringLiteral("lblFirstNum"), QStringLiteral("lblOp"), QStringLiteral("lblTen"),
                     QStringLiteral("lblEqualSign"), QStringLiteral("lblAnswer")};
    return v;
}

}  // namespace

frmScNotation::frmScNotation(const WorksheetTypeInfo& type, QWidget* parent)
    : NumerationForm(type, scNotationValues(), parent)
{
    AddRangeSignPictures();
    Frame* activities = AddFrame(QStringLiteral("fraActivities"), fraTab(0), QStringLiteral("Activities"), 60, 1200, 2600, 900);
    // Index 1, "Number to Notation", is the option NewQuestions and PutWidestQuestions test for.
    AddOptionGroup(QStringLiteral("optActivities"), activities, {QStringLiteral("Notation to Number"), QStringLiteral("Number to Notation")},
                   {QStringLiteral("Scientific notation to standard number."),
                    QStringLiteral("Standard number to scientific notation.")},
                   0);
    // Seven boxes with their captions do not fit one row of the panel: four, then three.
    Frame* decimals = AddFrame(QStringLiteral("fraDecimals"), fraTab(0), QStringLiteral("Decimals"), 60, 2200, 2600, 900);
    optActivities = Bind<OptionButton>(u"optActivities");
    // The index of a box is its number of decimals.
    chkDecimals = AddCheckGroup(QStringLiteral("chkDecimals"), 0, decimals,
                                {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                                 QStringLiteral("4"), QStringLiteral("5"), QStringLiteral("6")},
                                QStringLiteral("Number of decimal places."), 0, 4);

    AddQuestionLabel(QStringLiteral("lblFirstNum"), QStringLiteral("0"));
    AddQuestionLabel(QStringLiteral("lblOp"), QString());
    AddQuestionLabel(QStringLiteral("lblTen"), QStringLiteral("10"));
    AddQuestionLabel(QStringLiteral("lblEqualSign"), QStringLiteral("="));
    AddQuestionLabel(QStringLiteral("lblExp"), QStringLiteral("0"));
    AddQuestionLabel(QStringLiteral("lblAnswer"), QStringLiteral("0"));
    AddQuestionLine(QStringLiteral("ALine"));
    lblFirstNum = Bind<Label>(u"lblFirstNum");
    lblOp = Bind<Label>(u"lblOp");
    lblTen = Bind<Label>(u"lblTen");
    lblEqualSign = Bind<Label>(u"lblEqualSign");
    lblExp = Bind<Label>(u"lblExp");
    lblAnswer = Bind<Label>(u"lblAnswer");
    ALine = Bind<Line>(u"ALine");
    BindWindowValues();
}

// The parts that go with the mantissa. They are shown, hidden and coloured together, so code that
// treats them alike should go through this list.
std::array<Label*, 3> frmScNotation::notation(int i) const { return {&lblOp[i], &lblTen[i], &lblExp[i]}; }

// A tag other than "1" counts as notation given in the question.
bool frmScNotation::asksNotation(int i) const { return GetTagValue(&lblNumber[i], kFormatTag) == QLatin1String("1"); }

// Every question of the window takes the multiplication glyph the preferences held when
// the window was built.
void frmScNotation::LoadControls()
{
    lblOp[1].setCaption(App().TimesSign);
    NumerationForm::LoadControls();
}

void frmScNotation::ClearControls()
{
    NumerationForm::ClearControls();
    for (int i = 1; i <= maxQuestions(); ++i) {
        // writeQuestion marks these labels as part of the answer in one direction and does not
        // take the mark off in the other, so it has to be cleared here.
        for (Label* l : notation(i))
            l->setTag(QString());
    }
}

// ---- The notation -------------------------------------------------------------------------

frmScNotation::Scientific frmScNotation::SplitScientific(double value)
{
    // Gives a text such as 1.50E+03 for 1500, which is cut at the E into mantissa and exponent.
    const QString text = Format(value, u"Scientific");
    const qsizetype e = text.indexOf(QLatin1Char('E'));
    Scientific s;
    // Going through a number drops trailing zeros: 1.50 becomes 1.5.
    s.mantissa = NumberText(CDbl(text.left(e)));
    // The plus sign is removed, and the number conversion drops leading zeros: +03 becomes 3 and
    // -02 becomes -2.
    s.exponent = QString::number(QString(text.mid(e + 1)).remove(QLatin1Char('+')).toInt());
    return s;
}

QString frmScNotation::StandardNumber(const QString& mantissa, const QString& exponent)
{
    try {
        Decimal value = CDec(QVariant(mantissa));
        const int e = exponent.toInt();
        // Moves the point one place a step in decimal arithmetic, so no binary rounding creeps in:
        // 2.5 with exponent 3 gives 2500, with -3 it gives 0.0025. An exponent of 0 leaves the
        // mantissa as it is.
        for (int k = 0; k < std::abs(e); ++k)
            value = e > 0 ? value * Decimal(10) : value / Decimal(10);
        return FormatExact(value);
    } catch (const VbError&) {
        // A mantissa that is no number gives an empty text.
        return QString();
    }
}

// ---- Generator ----------------------------------------------------------------------------

void frmScNotation::NewQuestions()
{
    const int n = WS().Page().intQuestions;
    // Read once for the page, so all its questions get the same direction.
    const bool toNotation = IsSelected(optActivities, 1);
    ReadRangeLimits(QStringLiteral("1000"), QStringLiteral("1000000"));
    // Whole bounds of at most fifteen digits; a low above the high is taken the other way round.
    double low = UsedWholeNumber(txtRange(0), -kLargestBound, kLargestBound);
    double high = UsedWholeNumber(txtRange(1), -kLargestBound, kLargestBound);
    if (low > high)
        std::swap(low, high);
    // Places 1 to n are used, matching the question numbers; the max guards the size against a
    // negative count.
    std::vector<double> numbers(static_cast<std::size_t>(std::max(n, 0)) + 1, 0.0);
    GetNumbers(low, high, numbers, static_cast<qint16>(n));
    const std::vector<int> places = CheckStates(chkDecimals, 7);
    // The factor is drawn for each question, so the counts of decimals can vary within a page.
    for (int i = 1; i <= n; ++i)
        writeQuestion(i, numbers[static_cast<std::size_t>(i)] * GetRandomPlaceValue(places), toNotation);
}

void frmScNotation::writeQuestion(int i, double drawn, bool toNotation)
{
    SetTagValue(&lblNumber[i], kFormatTag, toNotation ? QStringLiteral("1") : QStringLiteral("0"));
    const Scientific s = SplitScientific(CDbl(NumberText(drawn)));
    // Built back from the split parts and not from the drawn number, so that both sides name the
    // same number even where the split has rounded the mantissa.
    const QString standard = StandardNumber(s.mantissa, s.exponent);
    lblExp[i].setCaption(s.exponent);
    // For 45,000 the mantissa is 4.5 and the exponent 4. Here the question shows 45,000 and the
    // answer is 4.5 with the notation labels; in the other direction the two captions change
    // places.
    if (toNotation) {
        lblAnswer[i].setCaption(s.mantissa);
        lblFirstNum[i].setCaption(standard);
        for (Label* l : notation(i))
            SetTagValue(l, kAnswerColor, QStringLiteral("True"));
    } else {
        lblFirstNum[i].setCaption(s.mantissa);
        lblAnswer[i].setCaption(standard);
    }
}

bool frmScNotation::PutWidestQuestions()
{
    const bool toNotation = IsSelected(optActivities, 1);
    std::vector<double> widest;
    // Each value is tried with each ticked count of decimals: 1,000,000 with three decimals
    // becomes 1,000 before it is split.
    for (double v : WidestRangeOf(1000, 1000000, -kLargestBound, kLargestBound))
        for (int k = 0; k < 7; ++k)
            if (IsChecked(chkDecimals, k))
                widest.push_back(v * Power(10, -k));
    // Uses writeQuestion like a real page, so the direction tag that PlaceQuestion relies on is
    // set as well.
    return PutWidestOf(static_cast<int>(widest.size()),
                       [&](int i, int k) { writeQuestion(i, widest[static_cast<std::size_t>(k)], toNotation); });
}

// ---- Answers ------------------------------------------------------------------------------

void frmScNotation::showNotation(int i, bool show)
{
    for (Label* l : notation(i))
        l->setVisible(show);
}

void frmScNotation::AnswersExtra()
{
    for (int i = 1; i <= WS().Page().intQuestions; ++i) {
        // In the other direction the notation is part of the question and is already showing.
        if (asksNotation(i))
            showNotation(i, true);
    }
}

void frmScNotation::ClearAnswersExtra()
{
    for (int i = 1; i <= WS().Page().intQuestions; ++i) {
        // Hiding it for the other direction would take away part of the question.
        if (asksNotation(i))
            showNotation(i, false);
    }
}

// The notation labels count with the answer because in one direction they complete it. The list is
// the same for both directions.
std::vector<ElementArray<>> frmScNotation::fitAnswerArrays() const { return {lblAnswer, lblOp, lblTen, lblExp}; }

// ---- Layout -------------------------------------------------------------------------------

void frmScNotation::PlaceQuestion(int i)
{
    Label* number = &lblNumber[i];
    Label* first = &lblFirstNum[i];
    Label* times = &lblOp[i];
    Label* ten = &lblTen[i];
    Label* exponent = &lblExp[i];
    Label* equals = &lblEqualSign[i];
    Label* answer = &lblAnswer[i];
    const double top = number->top();
    // Comes first, because the positions below use the widths of the ten and the exponent.
    SizeSuperscript(*exponent, *ten, kExponentSize);
    auto after = [](const Label* l, double gap) { return l->left() + l->width() + gap; };
    // The notation follows whichever label holds the mantissa: the answer when the notation is
    // asked for, the first number otherwise.
    auto placeNotation = [&](const Label* before) {
        times->move(after(before, 3), top);
        ten->move(after(times, 3), top);
        exponent->move(after(ten, 0.75), ten->top());
    };
    // Measured from the middle of the question number: one at left 0 and 30 wide puts the first
    // number at 15 + 9 = 24.
    first->move(number->left() + number->width() / 2 + 9, top);
    const bool asks = asksNotation(i);
    if (asks) {
        equals->move(after(first, 3), top);
        // Centred on the first number's height, as the two labels may differ in height.
        answer->move(after(equals, 3), top + first->height() / 2 - answer->height() / 2);
        placeNotation(answer);
        // The notation belongs to the answer: its colour, and shown only with it.
        const auto colour = static_cast<VbColor>(GetAnswerColor(App().OptionSettings.AnswerColor));
        for (Label* l : notation(i))
            l->setForeColor(colour);
        // Taken from the answer's present state, so that laying out the page again does not give
        // hidden answers away.
        showNotation(i, answer->visible());
    } else {
        placeNotation(first);
        equals->move(after(exponent, 3), top);
        answer->move(after(equals, 3), top + first->height() / 2 - answer->height() / 2);
        // Colour and visibility are both set back here, since the same labels may have served as a
        // hidden answer in another colour before.
        for (Label* l : notation(i))
            l->setForeColor(static_cast<VbColor>(WS().Font().lngColor));
        showNotation(i, true);
    }
    // The line runs along the answer's foot. When the notation is asked for, its end is reckoned
    // from the exponent, so that the whole notation has room on it.
    const double y = answer->top() + answer->height();
    ALine[i].setPoints(after(equals, asks ? 3 : 2), y, AnswerLineEnd(i, after(asks ? exponent : answer, 0), 9), y);
}

}  // namespace tv
