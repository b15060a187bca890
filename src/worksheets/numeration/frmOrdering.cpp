/*
 * Fills columns with random numbers and writes the same numbers, put in order, beside them.
 * NewQuestions writes the number captions; ComputeAnswers reads them back and sorts them by the
 * value they show, so edited numbers are ordered as well. PlaceQuestion aligns both columns from
 * the widths of their labels, so it has to run again whenever the answers change. Numbers and
 * answers are addressed as (k, i): k is the place in the column, counted from 1 at the top, and i
 * is the question.
 */
#include "worksheets/numeration/frmOrdering.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "app/AppState.h"
#include "app/Layout.h"
#include "app/Utilities.h"
#include "lib/NumberFormat.h"
#include "lib/RandomNumbers.h"
#include "lib/runtime/Conversions.h"
#include "platform/controls/Controls.h"
#include "platform/page/PageElements.h"

namespace tv {

namespace {

// The number pattern of a Matched Digits question: every number with as many decimals.
QString matchedPattern(int decimals) { return decimals == 0 ? QStringLiteral("###,##0") : NumberPattern(decimals); }

// The order of the names is the order of the column from the top down: the constructor binds them
// by position.
const QStringList& numberArrays()
{
    static const QStringList names = {QStringLiteral("lblFirstNum"), QStringLiteral("lblSecondNum"),
                                      QStringLiteral("lblThirdNum"), QStringLiteral("lblFourthNum"),
                                      QStringLiteral("lblFifthNum"), QStringLiteral("lblLastNum")};
    return names;
}

const QStringList& answerArrayNames()
{
    static const QStringList names = {QStringLiteral("lblAnswer"),  QStringLiteral("lblAnswer2"),
                                      QStringLiteral("lblAnswer3"), QStringLiteral("lblAnswer4"),
                                      QStringLiteral("lblAnswer5"), QStringLiteral("lblAnswer6")};
    return names;
}

NumerationForm::WindowValues orderingValues()
{
    NumerationForm::WindowValues v;
    v.designedCount = QStringLiteral("10");
    v.maxQuestions = 12;
    v.questionArrays = numberArrays() + answerArrayNames() + QStringList{QStringLiteral("ALine")};
    v.answerArrays = answerArrayNames();
    v.shownArrays = numberArrays();
    v.defaultPerRow = 3;
    v.rangeLow = QStringLiteral("10");
    v.rangeHigh = QStringLiteral("100");
    v.rangeTakesMinus = true;
    // The window draws no answer lines: its lines stay hidden.
    v.answerLineOption = false;
    v.editableArrays = numberArrays();
    v.editorMaxLength = 6;
    v.commitRule = NumerationForm::CommitRule::Numeric;
    v.editorKeys = NumerationForm::EditorKeys::Any;
    v.answersHideEditor = true;
    v.fitArrays = QStringList{QStringLiteral("lblNumber")} + numberArrays() + answerArrayNames();
    v.sizedArrays = numberArrays() + answerArrayNames();
    return v;
}

// The whole numbers of one digit count d (1 to 9, 10 to 99, ...), on the side of zero of
// `drawn`, kept within low..high.
void digitBand(double drawn, double low, double high, double& lo, double& hi)
{
    // A drawn 57 has log10 of about 1.76, so two digits and the band 10 to 99. Magnitudes below 1
    // are taken apart because log10(0) is minus infinity; the band of one digit starts at 0, so
    // that 0 belongs to it.
    const double magnitude = std::fabs(drawn);
    const int digits = magnitude < 1 ? 1 : int(std::floor(std::log10(magnitude))) + 1;
    double from = digits == 1 ? 0 : std::pow(10.0, digits - 1);
    double to = std::pow(10.0, digits) - 1;
    // Below zero the band is mirrored: for -57, 10 to 99 becomes -99 to -10. The swap keeps the
    // lower limit first.
    if (drawn < 0) {
        std::swap(from, to);
        from = -from, to = -to;
    }
    // A range of 50 to 200 with 57 drawn leaves 50 to 99. The drawn number lies in both the band
    // and the range, so the limits cannot cross.
    lo = std::max(from, low);
    hi = std::min(to, high);
}

}  // namespace

frmOrdering::frmOrdering(const WorksheetTypeInfo& type, QWidget* parent)
    : NumerationForm(type, orderingValues(), parent)
{
    for (int k = 0; k < 2; ++k)
        txtRange(k)->setMaxLength(7);
    txtQuestionsPerRow()->setMaxLength(1);
    txtQuestionsPerRow()->onGotFocus = nullptr;
    AddRangeSignPictures(16);
    Frame* order = AddFrame(QStringLiteral("Frame1"), fraTab(0), QStringLiteral("Order"), 60, 1200, 2600, 900);
    AddOptionGroup(QStringLiteral("optOrder"), order, {QStringLiteral("Least to Greatest"), QStringLiteral("Greatest to Least")},
                   {QStringLiteral("Orders the numbers from least to greatest."),
                    QStringLiteral("Orders the numbers from greatest to least.")},
                   0);
    // Three boxes to a line: six on one line leave each digit against the next box.
    Frame* decimals = AddFrame(QStringLiteral("fraDecimals"), fraTab(0), QStringLiteral("Decimals"), 60, 2200, 2600, 900);
    chkDecimals = AddCheckGroup(QStringLiteral("chkDecimals"), 0, decimals,
                                {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                                 QStringLiteral("4"), QStringLiteral("5")},
                                QStringLiteral("Number of decimal places."), 0, 3);
    Frame* format = AddFrame(QStringLiteral("Frame3"), fraTab(0), QStringLiteral("Format"), 60, 3200, 2600, 900);
    AddOptionGroup(QStringLiteral("optOrderingOptions"), format, {QStringLiteral("Mixed Digits"), QStringLiteral("Matched Digits")},
                   {QStringLiteral("Mixes the number of digits in each column."),
                    QStringLiteral("Keeps the number of digits the same in each column.")},
                   0);

    for (const QString& name : numberArrays())
        AddQuestionLabel(name, QStringLiteral("0"));
    for (const QString& name : answerArrayNames())
        AddQuestionLabel(name, QStringLiteral("0"));
    AddQuestionLine(QStringLiteral("ALine"));
    optOrder = Bind<OptionButton>(u"optOrder");
    optOrderingOptions = Bind<OptionButton>(u"optOrderingOptions");
    // Names and arrays run in step, so m_numbers[0] holds the top numbers of all questions and
    // m_answers[0] the top answers.
    for (std::size_t k = 0; k < kColumn; ++k) {
        m_numbers[k] = Bind<Label>(numberArrays()[static_cast<int>(k)]);
        m_answers[k] = Bind<Label>(answerArrayNames()[static_cast<int>(k)]);
    }
    BindWindowValues();
}

// k counts from 1, as in the loops of this window, while the arrays start at 0.
Label* frmOrdering::number(int k, int i) const { return m_numbers.at(static_cast<std::size_t>(k - 1)).at(i); }
Label* frmOrdering::answer(int k, int i) const { return m_answers.at(static_cast<std::size_t>(k - 1)).at(i); }

// ---- Generator ----------------------------------------------------------------------------

void frmOrdering::NewQuestions()
{
    QString lowText = txtRange(0)->text().trimmed(), highText = txtRange(1)->text().trimmed();
    double low = Int(CDbl(lowText)), high = Int(CDbl(highText));
    // A low above the high is taken the other way round.
    if (low > high) {
        std::swap(low, high);
        std::swap(lowText, highText);
    }
    // The texts are written anew from the whole limits, so that GetNumbers in the mixed format
    // draws from the same range as the matched format does.
    lowText = NumberText(low), highText = NumberText(high);
    const bool matched = IsSelected(optOrderingOptions, 1);
    std::vector<double> values(kColumn + 1, 0.0);
    for (int i = 1; i <= WS().Page().intQuestions; ++i) {
        // Mixed Digits draws the number of decimals afresh for each number. Matched Digits draws
        // it once for the whole column, after narrowing the range to one digit count.
        if (!matched) {
            GetNumbers(lowText, highText, values, kColumn);
            for (int k = 1; k <= kColumn; ++k)
                number(k, i)->setCaption(FormatExact(Shifted(values[std::size_t(k)], DrawCheckedBox(chkDecimals, 6))));
        } else {
            // The first number drawn only chooses the band and is not shown itself. From 10 to
            // 100, a drawn 57 lets the column draw from 10 to 99.
            double lo = low, hi = high;
            digitBand(GetRandomNumber(low, high, false), low, high, lo, hi);
            GetNumbers(lo, hi, values, kColumn);
            const int decimals = DrawCheckedBox(chkDecimals, 6);
            const QString pattern = matchedPattern(decimals);
            for (int k = 1; k <= kColumn; ++k)
                number(k, i)->setCaption(Format(Shifted(values[std::size_t(k)], decimals), pattern));
        }
    }
}

// ---- Answers ------------------------------------------------------------------------------

QStringList frmOrdering::GreatestFirst(const QStringList& shown)
{
    // The text is kept beside its value, so that the answer repeats the number exactly as the
    // question shows it, trailing zeros included.
    struct Entry {
        QString text;
        Decimal value;
    };
    std::vector<Entry> list;
    for (const QString& text : shown) {
        const std::optional<Decimal> value = ShownValue(text);
        // One text without a value empties the whole result, since the column could not be put in
        // order without it.
        if (!value)
            return {};
        list.push_back({text, *value});
    }
    QStringList ordered;
    // Takes out the greatest entry until none is left. The strict comparison leaves equal values
    // in the order they were shown: 0.5, 12, 0.50 gives 12, 0.5, 0.50.
    while (!list.empty()) {
        auto greatest = list.begin();
        for (auto it = list.begin(); it != list.end(); ++it)
            if (it->value > greatest->value)
                greatest = it;
        ordered << greatest->text;
        list.erase(greatest);
    }
    return ordered;
}

void frmOrdering::ComputeAnswers()
{
        // Only option 1 asks for greatest first; any other state of the pair gives least first.
        const bool leastFirst = !IsSelected(optOrder, 1);
        for (int i = 1; i <= WS().Page().intQuestions; ++i) {
            QStringList shown;
            for (int k = 1; k <= kColumn; ++k)
                shown << number(k, i)->caption();
            QStringList ordered = GreatestFirst(shown);
            // Reversing turns equal values round as well: 12, 0.5, 0.50 becomes 0.50, 0.5, 12.
            if (leastFirst)
                std::reverse(ordered.begin(), ordered.end());
            // The list is either empty, which blanks all answers of the question, or has one entry
            // for each number, so the index k - 1 stays within it.
            for (int k = 1; k <= kColumn; ++k)
                answer(k, i)->setCaption(ordered.isEmpty() ? QString() : ordered[k - 1]);
        }
}

void frmOrdering::Answers()
{
    // New captions can change the widths of the answer labels, and PlaceQuestion aligns by those
    // widths, so placing has to follow computing. The base class runs last, on labels that already
    // stand in place.
    runStep("Answers", [&] {
        ComputeAnswers();
        // The answers stand right-aligned beside their numbers.
        for (int i = 1; i <= WS().Page().intQuestions; ++i)
            PlaceQuestion(i);
    });
    NumerationForm::Answers();
}

// ---- Layout -------------------------------------------------------------------------------

void frmOrdering::PlaceQuestion(int i)
{
    const Label* n = lblNumber.at(i);
    double widest = 0;
    for (int k = 1; k <= kColumn; ++k)
        widest = std::max(widest, number(k, i)->width());
    // Both columns are laid out for the widest number. With a number label 12 wide at left 0 and w
    // = 30, the numbers end at 6 + 9 + 30 = 45 and the answers at 60 + 18 = 78, so the widest
    // answer starts at 48, clear of the numbers.
    const double w = std::max(1.0, std::round(widest));
    const double right = n->left() + n->width() / 2 + 9 + w;
    const double answerRight = n->left() + 2 * w + 18;
    // Each number stands 1.5 above the foot of the one over it, and in small print lower:
    // the commas and points of one never reach the figures of the next (half a point of paper
    // between them).
    const double step = NumberColumnStep(*number(1, i), 1.5, QStringLiteral("-0123456789,."));
    double top = n->top();
    // Number and answer k share one top, so the two columns stay level row by row even where the
    // labels differ in width.
    for (int k = 1; k <= kColumn; ++k) {
        Label* shown = number(k, i);
        shown->move(right - shown->width(), top);
        Label* a = answer(k, i);
        a->move(answerRight - a->width(), top);
        top += step;
    }
}

bool frmOrdering::PutWidestQuestions()
{
    const bool matched = IsSelected(optOrderingOptions, 1);
    QStringList texts;
    // The index of a decimals box is also its number of places, so k serves for both the check and
    // the format. The texts are made as NewQuestions makes them, so that they measure like real
    // numbers.
    for (double v : WidestRangeOf(10, 100, -1e15, 1e15))
        for (int k = 0; k < 6; ++k)
            if (IsChecked(chkDecimals, k))
                texts << (matched ? Format(Shifted(v, k), matchedPattern(k)) : FormatExact(Shifted(v, k)));
    // With no decimals box checked there is no text to try, and the caller is told that nothing
    // was put.
    if (texts.isEmpty())
        return false;
    // Sorting can move a number to any row, so each row of both columns has to have room for the
    // widest text.
    for (int k = 1; k <= kColumn; ++k) {
        PutWidest(m_numbers[static_cast<std::size_t>(k - 1)], texts);
        PutWidest(m_answers[static_cast<std::size_t>(k - 1)], texts);
    }
    return true;
}

}  // namespace tv
