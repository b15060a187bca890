/*
 * Sets questions that convert between Arabic and Roman numerals, in one direction or a random mix
 * of both. NewQuestions writes each caption together with a Type tag for its direction, and
 * ConvertedAnswer needs both to work out the answer. ComputeAnswers applies it to every question,
 * and PutWidestQuestions uses it for its trial questions too. The limit kLargest is applied to the
 * range boxes, to the drawn numbers and again to the answers.
 */
#include "worksheets/numeration/frmRomanNumerals.h"

#include <algorithm>
#include <map>
#include <vector>

#include "app/AppState.h"
#include "app/Layout.h"
#include "app/PageSetup.h"
#include "app/Utilities.h"
#include "lib/MathGeneral.h"
#include "lib/RandomNumbers.h"
#include "lib/runtime/Conversions.h"
#include "lib/runtime/Random.h"
#include "platform/controls/Controls.h"
#include "platform/page/PageElements.h"
#include "platform/page/TextMetrics.h"

namespace tv {

namespace {

const QString kType = QStringLiteral("Type");
const QString kArabic = QStringLiteral("Arabic");
const QString kRoman = QStringLiteral("Roman");

NumerationForm::WindowValues romanValues()
{
    NumerationForm::WindowValues v;
    v.designedCount = QStringLiteral("20");
    v.maxQuestions = 40;
    v.questionArrays = {QStringLiteral("lblFirstNum"), QStringLiteral("lblEqualSign"), QStringLiteral("lblAnswer"),
                        QStringLiteral("ALine")};
    v.shownArrays = {QStringLiteral("lblFirstNum"), QStringLiteral("lblEqualSign")};
    v.defaultPerRow = 2;
    v.rangeLow = QStringLiteral("10");
    v.rangeHigh = QStringLiteral("100");
    v.rangeTakesMinus = false;
    v.fitArrays = QStringList{QStringLiteral("lblNumber")} + v.questionArrays;
    v.sizedArrays = {QStringLiteral("lblFirstNum"), QStringLiteral("lblEqualSign"), QStringLiteral("lblAnswer")};
    return v;
}

}  // namespace

frmRomanNumerals::frmRomanNumerals(const WorksheetTypeInfo& type, QWidget* parent)
    : NumerationForm(type, romanValues(), parent)
{
    // A value above 4000 typed into a range box becomes 4000 at once.
    for (int k = 0; k < 2; ++k) {
        // IsNumeric comes first so that CDbl sees only text it can convert. Should setting the
        // text raise another change, 4000 is not above the limit and the handler stops there. Low
        // or blank values are left to ValidateRanges, so a number can still be typed digit by
        // digit.
        txtRange(k)->onChange = [](TextBox& box) {
            if (IsNumeric(box.text()) && CDbl(box.text()) > kLargest)
                box.setText(QString::number(kLargest));
        };
    }
    Frame* activities =
        AddFrame(QStringLiteral("fraActivities"), fraTab(0), QStringLiteral("Activities"), 60, 1200, 2600, 900);
    // NewQuestions and PutWidestQuestions address these boxes by index: 0 shows a number, 1 shows
    // a numeral.
    chkActivity = AddCheckGroup(QStringLiteral("chkActivity"), 0, activities,
                                {QStringLiteral("Arabic to Roman"), QStringLiteral("Roman to Arabic")}, QString(),
                                0, 1);
    chkActivity[0].setToolTipText(QStringLiteral("Arabic numerals to roman numerals."));
    chkActivity[1].setToolTipText(QStringLiteral("Roman numerals to arabic numerals."));

    AddQuestionLabel(QStringLiteral("lblFirstNum"), QStringLiteral("0"));
    AddQuestionLabel(QStringLiteral("lblEqualSign"), QStringLiteral("="));
    AddQuestionLabel(QStringLiteral("lblAnswer"), QStringLiteral("0"));
    AddQuestionLine(QStringLiteral("ALine"));
    lblFirstNum = Bind<Label>(u"lblFirstNum");
    lblEqualSign = Bind<Label>(u"lblEqualSign");
    lblAnswer = Bind<Label>(u"lblAnswer");
    ALine = Bind<Line>(u"ALine");
    BindWindowValues();
}

// ---- Generator ----------------------------------------------------------------------------

void frmRomanNumerals::ValidateRanges()
{
    // Blank or below 1 becomes 1, above 4000 becomes 4000.
    ValidateTextBoxRange(txtRanges(), 2, 1, kLargest, 0);
}

void frmRomanNumerals::NewQuestions()
{
    ReadRangeLimits(QStringLiteral("1"), QStringLiteral("1000"));
    // Fractions are cut before the limits apply: 12.7 becomes 12, 0 becomes 1 and 5000 becomes
    // 4000.
    double low = std::clamp(Int(CDbl(txtRange(0)->text())), 1.0, double(kLargest));
    double high = std::clamp(Int(CDbl(txtRange(1)->text())), 1.0, double(kLargest));
    // Bounds entered the wrong way round are accepted: 100 and 10 draw from 10 to 100.
    if (low > high)
        std::swap(low, high);
    const int n = WS().Page().intQuestions;
    std::vector<double> numbers(std::size_t(std::max(n, 0)) + 1, 0.0);
    GetNumbers(low, high, numbers, qint16(n));
    const bool toRoman = IsChecked(chkActivity, 0);
    const bool toArabic = IsChecked(chkActivity, 1);
    // Reseeding comes after GetNumbers, so it affects the choice of directions below and not the
    // numbers already drawn.
    if (toRoman && toArabic)
        rng().reseedFromClock();
    for (int i = 1; i <= n; ++i) {
        const double x = numbers[std::size_t(i)];
        // With neither activity checked this is false, so the question shows an Arabic number.
        bool roman = toArabic && !toRoman;
        // A draw of 0.3 gives Int(0.6) = 0, an Arabic number; 0.7 gives Int(1.4) = 1, a numeral.
        if (toRoman && toArabic)
            roman = Int(2 * Rnd()) == 1;
        Label* first = &lblFirstNum[i];
        first->setCaption(roman ? IntegerToRoman(qint32(x)) : Format(x, u"###,##0"));
        SetTagValue(*first, kType, roman ? kRoman : kArabic);
    }
}

// ---- Answers ------------------------------------------------------------------------------

QString frmRomanNumerals::ConvertedAnswer(const QString& shown, const QString& type)
{
    const QString text = shown.trimmed();
    // Any type other than Roman, a missing one included, is read as an Arabic number.
    if (type.compare(kRoman, Qt::CaseInsensitive) == 0) {
        const qint32 value = RomanToInteger(text);
        // Converting the value back and comparing rejects numerals in a nonstandard form, while
        // "xiv" passes because its capitals match XIV. The range is tested first, so
        // IntegerToRoman gets only values from 1 to 4000.
        if (value < 1 || value > kLargest || IntegerToRoman(value) != text.toUpper())
            return QString();
        return QString::number(value);
    }
    const std::optional<Decimal> value = ShownValue(text);
    // A number such as 12.5 is refused rather than rounded, and the upper limit makes the
    // narrowing to 32 bits below lossless.
    if (!value || !value->isInteger() || *value < Decimal(1) || *value > Decimal(kLargest))
        return QString();
    return IntegerToRoman(qint32(value->toInt64()));
}

void frmRomanNumerals::ComputeAnswers()
{
    for (int i = 1; i <= WS().Page().intQuestions; ++i)
        lblAnswer[i].setCaption(ConvertedAnswer(lblFirstNum[i].caption(), GetTagValue(&lblFirstNum[i], kType)));
}

void frmRomanNumerals::Answers()
{
    // The answers are refreshed before the base class runs, so they follow captions edited since
    // the last time.
    runStep("ComputeAnswers", [&] { ComputeAnswers(); });
    NumerationForm::Answers();
}

// ---- Layout -------------------------------------------------------------------------------

void frmRomanNumerals::PlaceQuestion(int i)
{
    PlaceEquation(i, &lblFirstNum[i], &lblEqualSign[i], &lblAnswer[i], &ALine[i]);
}

bool frmRomanNumerals::PutWidestQuestions()
{
    // Only the first and last values are used, as the ends of the range searched below.
    const std::vector<double> range = WidestRangeOf(1, 1000, 1, kLargest);
    if (range.empty())
        return false;
    // Numerals measured letter by letter: every number of the range is looked at.
    const PageFont font = lblFirstNum[1].font();
    // Numerals use few different letters, so each character is measured once and its width reused
    // over as many as 4000 numbers.
    std::map<QChar, double> letters;
    auto width = [&](const QString& text) {
        double w = 0;
        for (QChar c : text) {
            auto it = letters.find(c);
            if (it == letters.end())
                it = letters.emplace(c, textWidth(QString(c), font)).first;
            w += it->second;
        }
        return w;
    };
    qint32 widest = qint32(range.front());
    // Starting below zero makes the first number count as the widest so far; on a tie the earlier
    // number stays.
    double widestWidth = -1;
    for (auto x = qint32(range.front()); x <= qint32(range.back()); ++x)
        if (const double w = width(IntegerToRoman(x)) + width(Format(double(x), u"###,##0")); w > widestWidth)
            widestWidth = w, widest = x;
    const bool toRoman = IsChecked(chkActivity, 0), toArabic = IsChecked(chkActivity, 1);
    std::vector<bool> romanFirst;
    if (toArabic)
        romanFirst.push_back(true);
    // With neither box checked an Arabic question is still tried, matching what NewQuestions would
    // produce, so the list never is empty. With both checked it holds two trials, one for each
    // direction.
    if (toRoman || !toArabic)
        romanFirst.push_back(false);
    return PutWidestOf(static_cast<int>(romanFirst.size()), [&](int i, int k) {
        const bool roman = romanFirst[static_cast<std::size_t>(k)];
        Label* first = &lblFirstNum[i];
        first->setCaption(roman ? IntegerToRoman(widest) : Format(double(widest), u"###,##0"));
        SetTagValue(*first, kType, roman ? kRoman : kArabic);
        // The answer is worked out from the trial caption itself, so both sides of the equation
        // show the same number.
        lblAnswer[i].setCaption(ConvertedAnswer(first->caption(), roman ? kRoman : kArabic));
    });
}

}  // namespace tv
