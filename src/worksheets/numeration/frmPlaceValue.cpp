/*
 * Asks for the place of one digit in a number and works out the answer, the underline and the
 * widest cases. NewQuestions draws whole numbers, scales them to the checked decimals and stores
 * the asked position as a tag beside each caption. ComputeAnswers and PlaceQuestion both find the
 * digit from that caption and tag, so the two have to be changed together. PutWidestQuestions
 * fills questions in the same way from a list of extreme cases.
 */
#include "worksheets/numeration/frmPlaceValue.h"

#include <algorithm>
#include <vector>

#include "app/Layout.h"
#include "app/Utilities.h"
#include "lib/NumberFormat.h"
#include "lib/NumberWords.h"
#include "lib/RandomNumbers.h"
#include "lib/runtime/Conversions.h"
#include "lib/runtime/Random.h"
#include "platform/page/TextMetrics.h"
#include "platform/controls/Controls.h"
#include "platform/page/PageElements.h"

namespace tv {

namespace {

const QString kDigitsTag = QStringLiteral("Digits");
const QString kDecimalsTag = QStringLiteral("Decimals");

NumerationForm::WindowValues placeValueValues()
{
    NumerationForm::WindowValues v;
    v.designedCount = QStringLiteral("20");
    v.maxQuestions = 40;
    v.questionArrays = {QStringLiteral("lblFirstNum"), QStringLiteral("lblEqualSign"), QStringLiteral("lblAnswer"),
                        QStringLiteral("ALine"), QStringLiteral("linLine")};
    v.shownArrays = {QStringLiteral("lblFirstNum"), QStringLiteral("lblEqualSign")};
    v.defaultPerRow = 2;
    v.rangeLow = QStringLiteral("10");
    v.rangeHigh = QStringLiteral("1000");
    v.rangeChangeKeepsOne = true;
    v.hourglassInGenerate = true;
    // Copies questionArrays, so that list has to be filled before this line.
    v.fitArrays = QStringList{QStringLiteral("lblNumber")} + v.questionArrays;
    v.sizedArrays = {QStringLiteral("lblFirstNum"), QStringLiteral("lblEqualSign"), QStringLiteral("lblAnswer")};
    return v;
}

// Accepts only the ASCII digits 0 to 9, so separators, signs and the digits of other scripts are
// not counted as positions.
bool isDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

// Where the digit at `position` (1 = the leftmost digit) stands in the text; -1 when the
// text has no such digit.
qsizetype digitIndex(const QString& shown, int position)
{
    // The count goes up on digits alone, so in "1,234" position 2 is found at index 2, past the
    // comma. A position of 0 or less never matches and gives -1.
    int seen = 0;
    for (qsizetype k = 0; k < shown.size(); ++k) {
        if (isDigit(shown.at(k)) && ++seen == position)
            return k;
    }
    return -1;
}

int digitCount(const QString& shown)
{
    return static_cast<int>(std::count_if(shown.begin(), shown.end(), isDigit));
}

}  // namespace

frmPlaceValue::frmPlaceValue(const WorksheetTypeInfo& type, QWidget* parent)
    : NumerationForm(type, placeValueValues(), parent)
{
    Frame* decimals = AddFrame(QStringLiteral("fraDecimals"), fraTab(0), QStringLiteral("Decimals"), 60, 1200, 2600, 600);
    // The index of a box is also its count of decimals; PutWidestQuestions relies on this when it
    // scales by Power(10, -k), so the captions must stay in this order.
    chkDecimals = AddCheckGroup(QStringLiteral("chkDecimals"), 0, decimals,
                                {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                                 QStringLiteral("4")},
                                QStringLiteral("Number of decimal places."), 0);

    AddQuestionLabel(QStringLiteral("lblFirstNum"), QStringLiteral("0"));
    AddQuestionLabel(QStringLiteral("lblEqualSign"), QStringLiteral("="));
    AddQuestionLabel(QStringLiteral("lblAnswer"), QStringLiteral("0"));
    AddQuestionLine(QStringLiteral("ALine"));
    AddQuestionLine(QStringLiteral("linLine"));
    // The names bound here are the ones the labels and lines were just added under, and the ones
    // placeValueValues lists.
    lblFirstNum = Bind<Label>(u"lblFirstNum");
    lblEqualSign = Bind<Label>(u"lblEqualSign");
    lblAnswer = Bind<Label>(u"lblAnswer");
    ALine = Bind<Line>(u"ALine");
    linLine = Bind<Line>(u"linLine");
    BindWindowValues();
}

// ---- Generator ----------------------------------------------------------------------------

void frmPlaceValue::NewQuestions()
{
    const int n = WS().Page().intQuestions;
    ReadRangeLimits(QStringLiteral("10"), QStringLiteral("1000"));
    // Whole bounds of at most fifteen digits: every number drawn then shows exactly.
    dblLow = UsedWholeNumber(txtRange(0), 0, kLargestNumber);
    dblHigh = UsedWholeNumber(txtRange(1), 0, kLargestNumber);
    // Questions count from 1, so the list has one slot more than there are questions and slot 0
    // stays unused. The lower limit of 0 keeps a negative count from becoming a huge size.
    std::vector<double> numbers(static_cast<std::size_t>(std::max(n, 0)) + 1, 0.0);
    GetNumbers(dblLow, dblHigh, numbers, static_cast<qint16>(n));

    std::vector<int> places = CheckStates(chkDecimals, 5);
    // The list is brought to seven entries for GetRandomPlaceValue; entries added here are zero,
    // as no check box stands for them.
    places.resize(7, 0);
    for (int i = 1; i <= n; ++i) {
        // The drawn whole number supplies the digits and the factor moves the decimal point: 1234
        // with a factor of 0.01 gives 12.34.
        const double factor = GetRandomPlaceValue(places);
        const QString text = NumberText(numbers[static_cast<std::size_t>(i)] * factor);
        lblFirstNum[i].setCaption(FormatDecimalNumber(text, 0, 0));
    }
    for (int i = 1; i <= n; ++i) {
        Label* number = &lblFirstNum[i];
        const int digits = digitCount(number->caption());
        // With four digits, a draw of 0.6 gives Int(2.4) + 1 = 3, the third digit. The limit keeps
        // the position within the digits, and a caption without digits still gets position 1, for
        // which digitIndex then finds nothing.
        const int asked = std::min(static_cast<int>(Int(digits * rng().next())) + 1, std::max(digits, 1));
        SetTagValue(number, kDecimalsTag, QString::number(CountDecimalPlaces(number->caption())));
        SetTagValue(number, kDigitsTag, QString::number(asked));
        // The line carries the same position as the number, but PlaceQuestion reads the number's
        // tag.
        SetTagValue(&linLine[i], kDigitsTag, QString::number(asked));
    }
}

// ---- Answers ------------------------------------------------------------------------------

QString frmPlaceValue::PlaceValueAnswer(const QString& shown, int position)
{
    const qsizetype at = digitIndex(shown, position);
    if (at < 0)
        return QString();
    // The place counts from the ones: the digits between the asked one and the decimal
    // separator (or the end) give a whole place, those after the separator a decimal one.
    const QString separator = GetDecimalSeparator();
    // Searching for an empty text would succeed at index 0, so an empty separator is treated as no
    // decimal part at all.
    const qsizetype point = separator.isEmpty() ? -1 : shown.indexOf(separator);
    // In "1,234.5" the second digit has "34" between it and the point, which makes place 2, the
    // hundreds. In "12.34" the fourth digit is counted from the point through itself, ".34", which
    // makes place -2, the hundredths.
    int place = 0;
    if (point < 0 || at < point)
        place = digitCount(shown.mid(at + 1, (point < 0 ? shown.size() : point) - at - 1));
    else
        place = -digitCount(shown.mid(point, at - point + 1));
    const QChar digit = shown.at(at);
    const QString name = PlaceValueName(place, digit == QLatin1Char('1'));
    // A place without a name leaves the answer blank rather than showing the digit alone.
    return name.isEmpty() ? QString() : QString(digit) + QLatin1Char(' ') + name;
}

void frmPlaceValue::ComputeAnswers()
{
    const int n = WS().Page().intQuestions;
    for (int i = 1; i <= n; ++i) {
        Label* number = &lblFirstNum[i];
        bool ok = false;
        // A tag that does not hold a whole number gives a blank answer, while a position beyond
        // the digits is turned into a blank by PlaceValueAnswer.
        const int asked = GetTagValue(number, kDigitsTag).toInt(&ok);
        lblAnswer[i].setCaption(ok ? PlaceValueAnswer(number->caption(), asked) : QString());
    }
}

// ---- Layout -------------------------------------------------------------------------------

void frmPlaceValue::PlaceQuestion(int i)
{
    Label* first = &lblFirstNum[i];
    PlaceEquation(i, first, &lblEqualSign[i], &lblAnswer[i], &ALine[i]);

    // The underline runs under the asked digit as measured in the number's own font, a
    // quarter unit in from each side of it.
    Line* underline = &linLine[i];
    bool ok = false;
    const QString caption = first->caption();
    // The conversion sets ok while this line runs, so ok can be tested only afterwards. A failed
    // conversion yields 0, which digitIndex answers with -1.
    const qsizetype at = digitIndex(caption, GetTagValue(first, kDigitsTag).toInt(&ok));
    if (!ok || at < 0) {
        underline->setVisible(false);
        return;
    }
    // The line starts after the width of the text before the digit and ends at the width of the
    // text including it. Separators to the left are part of both measurements, so this is right as
    // long as the caption begins at the label's left edge.
    const double x1 = first->left() + textWidth(caption.left(at), first->font()) + 0.25;
    const double x2 = first->left() + textWidth(caption.left(at + 1), first->font()) - 0.25;
    const double y = RuleBelowText(first->top() + first->height() - 1, *first, *underline);
    underline->setPoints(x1, y, x2, y);
    // Shown again explicitly, because an earlier pass may have hidden the line when the question
    // had no valid digit.
    underline->setVisible(true);
}

bool frmPlaceValue::PutWidestQuestions()
{
    struct Question {
        QString number;
        int asked;
        QString answer;
    };
    // Each value adds three versions of itself times its digits, so a fifteen-digit number brings
    // 45 candidates. With no decimals box checked the list stays empty and PutWidestOf is given a
    // count of 0.
    std::vector<Question> widest;
    for (int k = 0; k < 5; ++k) {
        if (!IsChecked(chkDecimals, k))
            continue;
        for (double v : WidestRangeOf(10, 1000, 0, kLargestNumber)) {
            const QString number = FormatDecimalNumber(NumberText(v * Power(10, -k)), 0, 0);
            // Every digit asked; all nines and all ones as well, for the plural and the
            // singular place names.
            for (const QChar d : {QChar(), QChar(u'9'), QChar(u'1')}) {
                // The null character stands for the number as it is. The other two replace digits
                // only and keep the separators, so "1,000" is also tried as "9,999" and "1,111".
                QString shown = number;
                if (!d.isNull())
                    for (QChar& c : shown)
                        if (isDigit(c))
                            c = d;
                for (int asked = 1; asked <= digitCount(shown); ++asked)
                    widest.push_back({shown, asked, PlaceValueAnswer(shown, asked)});
            }
        }
    }
    return PutWidestOf(static_cast<int>(widest.size()), [&](int i, int k) {
        const Question& q = widest[static_cast<std::size_t>(k)];
        lblFirstNum[i].setCaption(q.number);
        // The position has to go in with the caption, since PlaceQuestion draws the underline from
        // it.
        SetTagValue(&lblFirstNum[i], kDigitsTag, QString::number(q.asked));
        SetTagValue(&linLine[i], kDigitsTag, QString::number(q.asked));
        lblAnswer[i].setCaption(q.answer);
    });
}

}  // namespace tv
