#include "worksheets/numeration/frmComparing.h"

#include <algorithm>

#include "app/AppState.h"
#include "app/Layout.h"
#include "app/PageSetup.h"
#include "app/Utilities.h"
#include "lib/ProcessScratch.h"
#include "lib/RandomNumbers.h"
#include "lib/runtime/Conversions.h"
#include "lib/runtime/Random.h"
#include "platform/controls/Controls.h"
#include "platform/page/PageElements.h"
#include "worksheets/ElementNames.h"

namespace tv {

namespace {

const QString kLast = QStringLiteral("lblLastNum");

NumerationForm::WindowValues comparingValues()
{
    NumerationForm::WindowValues v;
    v.designedCount = QStringLiteral("20");
    v.maxQuestions = 40;
    v.questionArrays = {kFirst, kALine, kLast, kAnswer};
    v.shownArrays = {kFirst, kALine, kLast};
    v.rangeLow = QStringLiteral("10");
    v.rangeHigh = QStringLiteral("100");
    v.hourglassInGenerate = true;
    // The line between the numbers is where the sign goes: it is always drawn.
    v.answerLineOption = false;
    v.layoutHidesAnswerLines = false;
    v.editableArrays = {kFirst, kLast};
    v.editorMaxLength = 6;
    v.commitRule = NumerationForm::CommitRule::Numeric;
    v.editorKeys = NumerationForm::EditorKeys::Any;
    v.answersHideEditor = true;
    v.fitArrays = QStringList{QStringLiteral("lblNumber")} + v.questionArrays;
    v.sizedArrays = {kFirst, kLast, kAnswer};
    return v;
}

}  // namespace

frmComparing::frmComparing(const WorksheetTypeInfo& type, QWidget* parent)
    : NumerationForm(type, comparingValues(), parent)
{
    // The count box takes a minus sign too; the count then comes out as 1.
    txtQuestions()->onKeyPress = [](TextBox&, int& k) { DigitsAndMinus(k); };
    // The range boxes take any key, six characters, and select nothing on focus; the
    // per-row box takes one digit.
    for (int k = 0; k < 2; ++k) {
        txtRange(k)->onKeyPress = nullptr;
        txtRange(k)->onGotFocus = nullptr;
        txtRange(k)->setMaxLength(6);
    }
    txtQuestionsPerRow()->setMaxLength(1);
    txtQuestionsPerRow()->onGotFocus = nullptr;
    AddRangeSignPictures(16);
    // Three boxes to a line: six on one line leave each digit against the next box.
    Frame* decimals = AddFrame(QStringLiteral("fraDecimals"), fraTab(0), QStringLiteral("Decimals"), 60, 1200, 2600, 900);
    chkDecimals = AddCheckGroup(QStringLiteral("chkDecimals"), 0, decimals,
                                {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                                 QStringLiteral("4"), QStringLiteral("5")},
                                QStringLiteral("Number of decimal places."), 0, 3);

    AddQuestionLabel(kFirst, QStringLiteral("0"));
    AddQuestionLine(kALine);
    AddQuestionLabel(kLast, QStringLiteral("0"));
    AddQuestionLabel(kAnswer, QStringLiteral("="));
    lblFirstNum = Bind<Label>(u"lblFirstNum");
    ALine = Bind<Line>(u"ALine");
    lblLastNum = Bind<Label>(u"lblLastNum");
    lblAnswer = Bind<Label>(u"lblAnswer");
    BindWindowValues();
}

QString frmComparing::NumberPatternFor(int decimals)
{
    static const QString patterns[] = {QStringLiteral("###,##0"), QStringLiteral("##,##0.0"),
                                       QStringLiteral("#,##0.00"), QStringLiteral("##0.000"),
                                       QStringLiteral("#0.0000"),  QStringLiteral("#0.00000")};
    return patterns[std::clamp(decimals, 0, 5)];
}

QString frmComparing::ComparisonSign(const QString& first, const QString& last)
{
    const std::optional<Decimal> a = ShownValue(first);
    const std::optional<Decimal> b = ShownValue(last);
    if (!a || !b)
        return QString();
    if (*a > *b)
        return QStringLiteral(">");
    if (*a < *b)
        return QStringLiteral("<");
    return QStringLiteral("=");
}

// ---- Generator ----------------------------------------------------------------------------

void frmComparing::ValidateRanges()
{
    // A blank or "-" box becomes 1; other texts that are no number get the generator's
    // fall-backs.
    ValidateTextBoxRange(txtRanges(), 2, 0, 0, 0);
}

double frmComparing::Decimals()
{
    m_decimals = DrawCheckedBox(chkDecimals, 6);
    return Power(10, -m_decimals);
}

void frmComparing::NewQuestions()
{
    ReadRangeLimits(QStringLiteral("100"), QStringLiteral("1000"));
    const double low = Int(CDbl(txtRange(0)->text()));
    const double high = Int(CDbl(txtRange(1)->text()));
    // A side's text: the drawn whole number moved by its decimal step, written exactly.
    auto side = [&](bool unique) {
        const double drawn = GetRandomNumber(low, high, unique);
        Decimals();
        return Format(Shifted(drawn, m_decimals), NumberPatternFor(m_decimals));
    };
    processScratch().lstReserved.clear();
    for (int i = 1; i <= WS().Page().intQuestions; ++i) {
        lblFirstNum[i].setCaption(side(true));
        lblLastNum[i].setCaption(side(false));
    }
    processScratch().lstReserved.clear();
}

bool frmComparing::PutWidestQuestions()
{
    // The range as the generator reads it, its fall-backs standing for a text that is no
    // number.
    auto bound = [](const TextBox* box, double fallback) {
        return IsNumeric(box->text()) ? Int(CDbl(box->text())) : fallback;
    };
    QStringList sides;
    for (int k = 0; k < 6; ++k)
        if (IsChecked(chkDecimals, k))
            for (double v : WidestRangeValues(bound(txtRange(0), 100), bound(txtRange(1), 1000)))
                sides << Format(Shifted(v, k), NumberPatternFor(k));
    PutWidest(lblFirstNum, sides);
    PutWidest(lblLastNum, sides);
    return !sides.isEmpty();
}

// ---- Answers ------------------------------------------------------------------------------

void frmComparing::Answers()
{
    runStep("Answers", [&] {
        for (int i = 1; i <= WS().Page().intQuestions; ++i) {
            Label* sign = &lblAnswer[i];
            const Line* line = &ALine[i];
            sign->setCaption(ComparisonSign(lblFirstNum[i].caption(), lblLastNum[i].caption()));
            // The sign stands centred over its line.
            sign->setLeft((line->x1() + line->x2()) / 2 - sign->width() / 2);
        }
    });
    NumerationForm::Answers();
}

// ---- Layout -------------------------------------------------------------------------------

int frmComparing::DefaultQuestionsPerRow() { return WS().Page().intQuestions > 25 ? 3 : 2; }

void frmComparing::PlaceQuestion(int i)
{
    const Label* number = &lblNumber[i];
    Label* first = &lblFirstNum[i];
    Label* last = &lblLastNum[i];
    Label* sign = &lblAnswer[i];
    Line* line = &ALine[i];
    first->move(number->left() + number->width() / 2 + 9 + 1.4 * SpacerWidth(), number->top());
    const double x1 = first->left() + first->width() + 2;
    const double y = first->top() + first->height() - 1;
    line->setPoints(x1, y, x1 + 10, y);
    last->move(x1 + 10 + 2, number->top());
    // A new layout empties the signs until Answers writes them again.
    sign->setCaption(QString());
    sign->move(x1 + 5 - std::max(sign->width(), 6.0) / 2, number->top() - 1);
}

}  // namespace tv
