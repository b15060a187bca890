/*
 * Builds a page of numbers to be rounded to a chosen place, and works out the answers.
 * LoadWorksheetSettings fills the list of places, and an item's position in that list is what
 * RoundedText turns into a count of digits. NewQuestions writes just the shown numbers;
 * ComputeAnswers reads them back from the captions, so drawn and edited numbers take the same
 * path. PutWidestQuestions uses the same RoundedText to try out the longest texts the settings can
 * give.
 */
#include "worksheets/numeration/frmRounding.h"

#include <algorithm>
#include <vector>

#include "app/AppState.h"
#include "app/Utilities.h"
#include "lib/NumberFormat.h"
#include "lib/RandomNumbers.h"
#include "lib/Rounding.h"
#include "lib/runtime/Conversions.h"
#include "platform/controls/Controls.h"
#include "platform/page/PageElements.h"
#include "worksheets/PanelParts.h"

namespace tv {

namespace {

// A position in RoundingPlaces, so it has to move if that list changes. It also stands in when the
// list has no selection.
constexpr int kTen = 4;  // "Ten", the designed selection

NumerationForm::WindowValues roundingValues()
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
    // Lets the bounds go below zero, in step with NewQuestions, which reads them down to
    // -kLargestBound.
    v.rangeTakesMinus = true;
    // The list is filled before the controls come back from a file.
    v.openRunsLoadWorksheetSettings = true;
    // The answer is not editable, as it is worked out from this caption.
    v.editableArrays = {QStringLiteral("lblFirstNum")};
    v.editorMaxLength = 9;
    v.commitRule = NumerationForm::CommitRule::Numeric;
    v.editorKeys = NumerationForm::EditorKeys::Any;
    v.answersHideEditor = true;
    v.fitArrays = QStringList{QStringLiteral("lblNumber")} + v.questionArrays;
    v.sizedArrays = {QStringLiteral("lblFirstNum"), QStringLiteral("lblEqualSign"), QStringLiteral("lblAnswer")};
    return v;
}

}  // namespace

frmRounding::frmRounding(const WorksheetTypeInfo& type, QWidget* parent)
    : NumerationForm(type, roundingValues(), parent)
{
    AddRangeSignPictures();

    AddPanelText(fraTab(0), QStringLiteral("Round to Nearest:"), 120, 1200, 2400, 260);
    // The list starts empty; LoadWorksheetSettings fills it and makes the selection.
    cboRoundToNearest = host().addAt<ComboBox>(QStringLiteral("cboRoundToNearest"), 0, fraTab(0), vbComboDropdownList);
    ComboBox* places = cboRoundToNearest;
    places->setToolTipText(QStringLiteral("Selects the place value to round to."));
    places->move(120, 1460, 2400, 330);
    // While IsLoading is set, filling the list and selecting an item does not start Generate.
    places->onClick = [this](ComboBox&) {
        if (!App().IsLoading)
            runStep("Generate", [&] { Generate(); });
    };
    chkCurrency = AddGenerateCheckBox(QStringLiteral("chkCurrency"), 0, fraTab(0), QStringLiteral("Currency $"),
                                      QStringLiteral("Changes to currency format."), 120, 1900, 2400, 300);
    Frame* decimals = AddFrame(QStringLiteral("fraDecimals"), fraTab(0), QStringLiteral("Decimals"), 60, 2300, 2600, 600);
    // The index of a box is its number of decimals; PutWidestQuestions uses it as the power of ten
    // to divide by.
    chkDecimals = AddCheckGroup(QStringLiteral("chkDecimals"), 0, decimals,
                                {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                                 QStringLiteral("4")},
                                QStringLiteral("Number of decimal places."), 0);

    Frame* rule = AddFrame(QStringLiteral("fraRoundingRule"), fraTab(1), QStringLiteral("Rounding Rule"), 120, 2250,
                           2400, 900);
    // The second option, index 1, is the one ComputeAnswers and PutWidestQuestions test for
    // banker's rounding.
    AddOptionGroup(QStringLiteral("optRoundingRule"), rule,
                   {QStringLiteral("Regular Rounding"), QStringLiteral("Banker's Rounding")},
                   {QStringLiteral("Rounds .5 up."), QStringLiteral("Rounds .5 to nearest even number.")}, 0);
    optRoundingRule = Bind<OptionButton>(u"optRoundingRule");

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

const QStringList& frmRounding::RoundingPlaces()
{
    // The order is part of the arithmetic: each item is ten times the one before, and RoundedText
    // takes 3 minus the position as the digits to keep. An item put in or moved would shift the
    // answers.
    static const QStringList places = {
        QStringLiteral("Thousandth"),   QStringLiteral("Hundredth"),        QStringLiteral("Tenth"),
        QStringLiteral("One"),          QStringLiteral("Ten"),              QStringLiteral("Hundred"),
        QStringLiteral("Thousand"),     QStringLiteral("Ten Thousand"),     QStringLiteral("Hundred Thousand"),
        QStringLiteral("Million"),      QStringLiteral("Ten Million"),      QStringLiteral("Hundred Million")};
    return places;
}

void frmRounding::LoadWorksheetSettings()
{
    ComboBox* places = cboRoundToNearest;
    // Cleared first because this can run more than once for a window; otherwise the places would
    // be listed twice.
    places->clear();
    for (const QString& place : RoundingPlaces())
        places->addItem(place);
    // Selected after the filling, since the item has to exist first.
    places->setListIndex(kTen);
}

// ---- Generator ----------------------------------------------------------------------------

void frmRounding::NewQuestions()
{
    const int n = WS().Page().intQuestions;
    ReadRangeLimits(QStringLiteral("10"), QStringLiteral("100"));
    // Whole bounds of at most eleven digits; a low above the high is taken as the high.
    double low = UsedWholeNumber(txtRange(0), -kLargestBound, kLargestBound);
    double high = UsedWholeNumber(txtRange(1), -kLargestBound, kLargestBound);
    if (low > high)
        std::swap(low, high);
    // Questions count from 1, so there is one place more than n and place 0 stays unused. The max
    // keeps a negative count from turning into a huge size.
    std::vector<double> numbers(static_cast<std::size_t>(std::max(n, 0)) + 1, 0.0);
    GetNumbers(low, high, numbers, static_cast<qint16>(n));

    const bool currency = chkCurrency->value() == vbChecked;
    std::vector<int> places = CheckStates(chkDecimals, 5);
    // Filled up to seven states, the number frmScNotation also hands to GetRandomPlaceValue. The
    // two added ones are 0, like boxes not ticked.
    places.resize(7, 0);
    for (int i = 1; i <= n; ++i) {
        const double number = numbers[static_cast<std::size_t>(i)];
        // Money amounts show the drawn whole number and take no notice of the Decimals boxes.
        if (currency) {
            lblFirstNum[i].setCaption(FormatDecimalNumber(number, 0, 1));
        } else {
            // Drawn anew for each question, so one page can mix numbers with different counts of
            // decimals.
            const double factor = GetRandomPlaceValue(places);
            lblFirstNum[i].setCaption(FormatDecimalNumber(NumberText(number * factor), 0, 0));
        }
    }
}

// ---- Answers ------------------------------------------------------------------------------

QString frmRounding::RoundedText(const QString& shown, int place, bool bankers, bool currency)
{
    // "Thousandth" keeps three decimals, "Hundred Million" rounds to 10^8.
    const int digits = 3 - std::clamp(place, 0, int(RoundingPlaces().size()) - 1);
    Decimal value;
    try {
        value = CDec(QVariant(shown));
        // Negative digits round to the left of the point. With "Ten", position 4, digits is 3 - 4
        // = -1: 45 becomes 50 by the regular rule and 40 by the banker's.
        value = bankers ? RoundBankersExact(value, digits) : RoundExtExact(value, digits);
    } catch (const VbError&) {
        // A text that cannot be read counts as zero and still goes through the chosen format, so a
        // currency page shows it as money.
        value = Decimal();
    }
    return currency ? CurrencyText(value) : FormatExact(value);
}

void frmRounding::ComputeAnswers()
{
    const ComboBox* places = cboRoundToNearest;
    // With nothing selected the index is -1, and the designed "Ten" is used.
    const int place = places->listIndex() < 0 ? kTen : places->listIndex();
    const bool bankers = IsSelected(optRoundingRule, 1);
    const bool currency = chkCurrency->value() == vbChecked;
    for (int i = 1; i <= WS().Page().intQuestions; ++i)
        lblAnswer[i].setCaption(RoundedText(lblFirstNum[i].caption(), place, bankers, currency));
}

// An edited number is shown as a plain grouped number, also on a currency page.
QString frmRounding::FormatEditedNumber(const QString& text) const { return FormatDecimalNumber(text, 0, 0); }

// ---- Layout -------------------------------------------------------------------------------

void frmRounding::PlaceQuestion(int i) { PlaceEquation(i, &lblFirstNum[i], &lblEqualSign[i], &lblAnswer[i], &ALine[i]); }

bool frmRounding::PutWidestQuestions()
{
    // The settings are read as in ComputeAnswers; a change there belongs here too, or the widths
    // tried out would no longer match the page.
    const ComboBox* places = cboRoundToNearest;
    const int place = places->listIndex() < 0 ? kTen : places->listIndex();
    const bool bankers = IsSelected(optRoundingRule, 1);
    const bool currency = chkCurrency->value() == vbChecked;
    QStringList numbers;
    for (double v : WidestRangeOf(10, 100, -kLargestBound, kLargestBound)) {
        // A currency page gives one text for each value. Otherwise each ticked box gives one:
        // 1,234 with 0 and 2 ticked gives 1,234 and 12.34.
        if (currency)
            numbers << FormatDecimalNumber(v, 0, 1);
        else
            for (int k = 0; k < 5; ++k)
                if (IsChecked(chkDecimals, k))
                    numbers << FormatDecimalNumber(NumberText(v * Power(10, -k)), 0, 0);
    }
    // The answer is written too, because rounding can make it longer than the number: 99 to the
    // nearest ten is 100.
    return PutWidestOf(static_cast<int>(numbers.size()), [&](int i, int k) {
        lblFirstNum[i].setCaption(numbers[k]);
        lblAnswer[i].setCaption(RoundedText(numbers[k], place, bankers, currency));
    });
}

}  // namespace tv
