/*
 * Builds and lays out a page of questions such as 25% of 80 = 20, in which the percent, the number
 * or the answer can be the hidden term. NewQuestions writes only the two given terms, as captions;
 * ComputeAnswers reads those captions back, so the text on the page is the one source of the
 * values. Which term is hidden is kept in the "Hidden" tag of the answer label, even when another
 * term is the hidden one. FinalLayout sets m_drawHidden to ask for fresh hidden terms, and
 * QuestionsPlaced uses and clears it. PutWidestQuestions fills the same labels with trial
 * questions, and their placement must leave that flag alone.
 */
#include "worksheets/fractions/frmPercentNumbers.h"

#include <QLabel>
#include <algorithm>

#include "app/AppState.h"
#include "app/HiddenValues.h"
#include "app/Layout.h"
#include "app/PageSetup.h"
#include "app/Utilities.h"
#include "lib/NumberFormat.h"
#include "lib/RandomNumbers.h"
#include "lib/runtime/Conversions.h"
#include "platform/controls/Controls.h"
#include "platform/page/PageElements.h"
#include "worksheets/ElementNames.h"
#include "worksheets/PanelParts.h"

namespace tv {

namespace {

// A name such as kLowHigh is passed first to create elements and later to Bind them, so both uses
// must share one spelling.
const QString kOperand = QStringLiteral("lblOperand");
const QString kEquals = QStringLiteral("lblEqualSign");
const QString kHideBox = QStringLiteral("shpHide");
const QString kDecimals = QStringLiteral("chkDecimals");
const QString kCurrency = QStringLiteral("chkCurrency");
const QString kMode = QStringLiteral("optPercent");
const QString kPresets = QStringLiteral("chkPercent");
const QString kPercentRange = QStringLiteral("txtPercentRange");
const QString kLowHigh = QStringLiteral("lblLowHigh");

// The position in this table is also the index of the chkPercent box: it gives the box its caption
// in the constructor and its value in SelectedPercent. The loops over the boxes run to index 9, so
// a longer or shorter table needs them changed as well.
constexpr int kPresetValues[] = {5, 10, 15, 20, 25, 50, 75, 150, 200, 300};

// The settings the constructor hands to the base class. They name arrays by text, since the
// question elements do not exist yet when the base constructor runs.
NumerationForm::WindowValues percentValues()
{
    NumerationForm::WindowValues v;
    v.designedCount = QStringLiteral("10");
    v.maxQuestions = 50;
    v.questionArrays = {kFirst, kOperand, kSecond, kEquals, kAnswer, kALine, kHideBox};
    // The hidden term differs from question to question (Answers, ClearAnswersExtra).
    v.answerArrays = {};
    v.defaultPerRow = 2;
    v.rangeLow = QStringLiteral("10");
    v.rangeHigh = QStringLiteral("100");
    v.rangeTakesMinus = false;
    v.answerLineOption = false;
    v.layoutHidesAnswerLines = false;
    v.editableArrays = {kFirst, kSecond};
    v.editorMaxLength = 6;
    v.commitRule = NumerationForm::CommitRule::Plain;
    v.editorKeys = NumerationForm::EditorKeys::DigitsAndDecimal;
    v.fitArrays = {QStringLiteral("lblNumber"), kFirst, kOperand, kSecond, kEquals, kAnswer, kALine, kHideBox};
    v.sizedArrays = {kFirst, kOperand, kSecond, kEquals, kAnswer};
    return v;
}

}  // namespace

frmPercentNumbers::frmPercentNumbers(const WorksheetTypeInfo& type, QWidget* parent)
    : NumerationForm(type, percentValues(), parent)
{
    // "Number Range": the family's range boxes.
    fraNumbers = &BindOne<Frame>(u"fraNumbers");
    fraNumbers->setCaption(QStringLiteral("Number Range"));
    for (int k = 0; k < 2; ++k) {
        txtRange(k)->setToolTipText(k == 0 ? QStringLiteral("Low number range.") : QStringLiteral("High number range."));
        txtRange(k)->setMaxLength(12);
    }
    // The box index is the number of decimal places, which Decimals and WidestAnswerNear both rely
    // on, so the captions must stay in this order.
    fraDecimals = AddFrame(QStringLiteral("fraDecimals"), fraTab(0), QStringLiteral("Decimals"), 60, 1200, 2675, 600);
    chkDecimals = AddCheckGroup(kDecimals, 0, fraDecimals,
                                {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                                 QStringLiteral("4")},
                                QStringLiteral("Number of decimal places."), 0);
    chkCurrency = AddGenerateCheckBox(kCurrency, 0, fraTab(0), QStringLiteral("Currency  $"),
                                      QStringLiteral("Changes to currency format."), 120, 1860, 2400, 300);

    Frame* percent = AddFrame(QStringLiteral("fraPercent"), fraTab(0), QStringLiteral("Percent"), 60, 2220, 2675, 3100);
    AddOptionGroup(kMode, percent, {QStringLiteral("Range"), QStringLiteral("Select"), QStringLiteral("Easy with No Remainders")},
                   {QStringLiteral("Enables entering a customized percent."),
                    QStringLiteral("Enables the selection of preset percents."),
                    QStringLiteral("Generate questions with no remainders.")},
                   0);
    optPercent = Bind<OptionButton>(kMode);
    // Range: its boxes under the first button; Select: the presets under the second; the
    // third button last.
    optPercent[0].move(120, 280, 2400, 280);
    for (int k = 0; k < 2; ++k) {
        // lblLowHigh(1) "Low" stands before txtPercentRange(0), lblLowHigh(0) "High" before
        // txtPercentRange(1).
        auto* caption = host().addAt<Label>(kLowHigh, 1 - k, percent);
        caption->setCaption(k == 0 ? QStringLiteral("Low") : QStringLiteral("High"));
        caption->move(360 + k * 1200, 640, 500, 280);
        // These captions are indexed by column, so lowHighCaptions[0] is "Low" while lblLowHigh[0]
        // is "High". ApplyPercentMode can use one index for both only because it gives the two
        // columns the same state.
        lowHighCaptions[k] = AddPanelCaption(percent, caption->caption(), 360 + k * 1200, 640, 500, 260);
        auto* box = host().addAt<TextBox>(kPercentRange, k, percent);
        box->setText(k == 0 ? QStringLiteral("10") : QStringLiteral("20"));
        box->setToolTipText(k == 0 ? QStringLiteral("Low number range.") : QStringLiteral("High number range."));
        box->setMaxLength(12);
        box->move(860 + k * 1200, 600, 560, 330);
        box->onKeyPress = [](TextBox&, int& key) { tv::DigitsOnly(key); };
        SelectOnFocus(box, 12);
    }
    lblLowHigh = Bind<Label>(kLowHigh);
    txtPercentRange = Bind<TextBox>(kPercentRange);
    optPercent[1].move(120, 1020, 2400, 280);
    QStringList presets;
    for (int value : kPresetValues)
        presets << QString::number(value);
    chkPercent = AddCheckGroup(kPresets, 0, percent, presets, QStringLiteral("Percent"), 1, 5);
    // Three presets a row: "150" needs more than a fifth of the frame.
    for (int k = 0; k < 10; ++k)
        chkPercent[k].move(360 + (k % 3) * 740, 1340 + (k / 3) * 300, 740, 280);
    // The tenth preset stands alone in a fourth row, at 1340 + 3 * 300 = 2240, and ends at 2520,
    // so this button at 2580 clears it.
    optPercent[2].move(120, 2580, 2435, 280);
    percent->setHeight(percent->height() + FitCaptionHeight(optPercent[2], 280));
    for (int k = 0; k < 3; ++k) {
        // The enabled states follow the click even while the program is loading, but new questions
        // are generated only once loading is over.
        optPercent[k].onClick = [this](OptionButton&) {
            ApplyPercentMode();
            if (!App().IsLoading)
                runStep("Generate", [&] { Generate(); });
        };
    }
    // Sets the starting state of the controls. It has to come after the option, preset and range
    // arrays are bound and the frames and currency box exist, because it reaches into each of
    // them.
    ApplyPercentMode();

    // A change of hiding style runs only the layout, so the drawn percents and numbers stay while
    // FinalLayout asks for a new choice of hidden terms.
    hiddenValues = AddHiddenValuesFrame(host(), fraTab(1), 2220,
                                        {QStringLiteral("Hidden values are replaced by lines."),
                                         QStringLiteral("Hidden values are replaced by boxes."),
                                         QStringLiteral("Hidden values are replaced by blanks.")},
                                        [this] {
                                            if (!App().IsLoading)
                                                runStep("FinalLayout", [&] { FinalLayout(); });
                                        });

    AddQuestionLabel(kFirst, QStringLiteral("0"));
    AddQuestionLabel(kOperand, QStringLiteral("of"));
    AddQuestionLabel(kSecond, QStringLiteral("0"));
    AddQuestionLabel(kEquals, QStringLiteral("="));
    AddQuestionLabel(kAnswer, QStringLiteral("0"));
    AddQuestionLine(kALine);
    auto* box = host().addAt<Shape>(kHideBox, 1, picWorksheet());
    box->setShape(ShapeKind::Rectangle);
    box->setVisible(false);
    // The answer bank's elements stay hidden on this page.
    AddPageLabel(QStringLiteral("lblAnswerBank"), 1, QString())->setVisible(false);
    AddPageLine(QStringLiteral("linAnswerBank"), 1)->setVisible(false);
    if (TextBox* change = txtChange())
        change->setText(QStringLiteral("7777777"));

    lblFirstNum = Bind<Label>(kFirst);
    lblOperand = Bind<Label>(kOperand);
    lblSecondNum = Bind<Label>(kSecond);
    lblEqualSign = Bind<Label>(kEquals);
    lblAnswer = Bind<Label>(kAnswer);
    ALine = Bind<Line>(kALine);
    shpHide = Bind<Shape>(kHideBox);
    // Comes last because the arrays named in percentValues have their elements only after the
    // calls above.
    BindWindowValues();
}

// Looks from the third button down and stops before the first, so 0 means "Range" and also stands
// for no button being set.
int frmPercentNumbers::PercentMode() const
{
    for (int k = 2; k > 0; --k)
        if (optPercent[k].value())
            return k;
    return 0;
}

void frmPercentNumbers::ApplyPercentMode()
{
    // Passes the state on to the children as well, so that one call on a frame also covers the
    // controls inside it.
    auto enable = [&](Element* e, bool on) {
        if (!e)
            return;
        e->setEnabled(on);
        for (Element* child : host().childrenOf(e))
            child->setEnabled(on);
    };
    const int mode = PercentMode();
    for (int k = 0; k < 10; ++k)
        enable(&chkPercent[k], mode == 1);
    for (int k = 0; k < 2; ++k) {
        enable(&lblLowHigh[k], mode == 0);
        if (lowHighCaptions[k])
            lowHighCaptions[k]->setEnabled(mode == 0);
        enable(&txtPercentRange[k], mode == 0);
    }
    // The easy pairs bring their own numbers, so the number range and the decimals have no effect
    // in mode 2 and are switched off.
    enable(fraNumbers, mode != 2);
    enable(fraDecimals, mode != 2);
    // "Currency  $" applies in every mode.
    enable(chkCurrency, true);
}

void frmPercentNumbers::LoadControls()
{
    shpHide[1].setTagValue(u"Print", QStringLiteral("Rectangle"));
    NumerationForm::LoadControls();
}

void frmPercentNumbers::LoadWorksheetSettings()
{
    if (hiddenValues.list)
        hiddenValues.list->setListIndex(0);
}

void frmPercentNumbers::ValidateRanges()
{
    ValidateTextBoxRange(txtRanges(), 2, 0, 0, 0);
    ValidateTextBoxRange(txtPercentRange, 2, 0, 0, 0);
}

// Turns the index picked among the ticked boxes into a factor for a whole number: index 2 gives
// 0.01, which makes 1234 into 12.34. NewQuestions calls this once per question, so the places are
// chosen question by question and not for the page.
double frmPercentNumbers::Decimals() const
{
    static const double scales[] = {1, 0.1, 0.01, 0.001, 0.0001};
    const int k = DrawCheckedIndex(0, 4, [this](int i) { return chkDecimals[i].value() == vbChecked; }, 0);
    return scales[k];
}

int frmPercentNumbers::SelectedPercent() const
{
    const int k = DrawCheckedIndex(0, 9, [this](int i) { return chkPercent[i].value() == vbChecked; }, 1);
    return kPresetValues[k];
}

void frmPercentNumbers::NewQuestions()
{
    const int n = WS().Page().intQuestions;
    if (n < 1)
        return;
    // Bounds that are no number fall back.
    RangeDefaultsIfNotNumeric(txtRanges(), {QStringLiteral("100"), QStringLiteral("1000")});
    // PutWidestQuestions uses the same 100 and 1000 for percent bounds that are not numeric; the
    // two places must change together, or the trial questions no longer match the drawn ones.
    RangeDefaultsIfNotNumeric(txtPercentRange, {QStringLiteral("100"), QStringLiteral("1000")});
    // Questions count from 1, so the vectors have one slot more than n and slot 0 goes unused.
    const auto size = static_cast<std::size_t>(n) + 1;
    std::vector<double> percents(size, 0.0), numbers(size, 0.0);
    const double lowPercent = UsedWholeNumber(&txtPercentRange[0], 0, kTwelveDigitBound);
    const double highPercent = UsedWholeNumber(&txtPercentRange[1], 0, kTwelveDigitBound);
    // The percents are drawn in every mode, though only "Range" reads them; presets and easy pairs
    // replace them below.
    GetNumbers(lowPercent, highPercent, percents, static_cast<qint16>(n));
    const double low = UsedWholeNumber(txtRange(0), 0, kTwelveDigitBound);
    const double high = UsedWholeNumber(txtRange(1), 0, kTwelveDigitBound);
    GetNumbers(low, high, numbers, static_cast<qint16>(n));

    const bool currency = chkCurrency->value() == vbChecked;
    const int mode = PercentMode();
    for (int i = 1; i <= n; ++i) {
        const auto q = static_cast<std::size_t>(i);
        Decimal percent, number;
        if (mode == 2) {
            // The two numbers of each pair multiply to 100, so the answer is exactly the
            // multiplier k. With the pair 25 and 4 and k = 7 the question is 25% of 28, and the
            // answer is 7. A new pair must keep that product.
            static const int pairs[4][2] = {{50, 2}, {25, 4}, {20, 5}, {10, 10}};
            const int pair = static_cast<int>(Int(4 * Rnd()));
            // Gives a multiplier from 1 to 20; PutWidestQuestions takes 20 as the largest, so a
            // wider draw here needs its list changed too.
            const int k = static_cast<int>(Int(20 * Rnd() + 1));
            percent = Decimal(pairs[pair][0]);
            number = Decimal(pairs[pair][1] * k);
        } else {
            percent = mode == 1 ? Decimal(SelectedPercent()) : Decimal(static_cast<long long>(percents[q]));
            // Currency fixes the scale at cents and ignores the decimals boxes. The range limits
            // the whole number drawn before scaling: bounds of 10 and 100 at 0.01 give values from
            // 0.10 to 1.00.
            const double scale = currency ? 0.01 : Decimals();
            number = Decimal(static_cast<long long>(numbers[q])) * Decimal::fromDouble(scale);
        }
        writeQuestion(i, percent, number, currency);
    }
}

// Shared by the real and the trial questions, so both have the same number format and their widths
// can be compared. The answer is left to the caller.
void frmPercentNumbers::writeQuestion(int i, const Decimal& percent, const Decimal& number, bool currency)
{
    lblFirstNum[i].setCaption(FormatExact(percent) + QStringLiteral("%"));
    lblSecondNum[i].setCaption(currency ? CurrencyText(number) : FormatExact(number));
}

// Collects pairs of percent and number that the present settings can make wide, then hands
// PutWidestOf a callback that writes candidate k into question i.
bool frmPercentNumbers::PutWidestQuestions()
{
    const bool currency = chkCurrency->value() == vbChecked;
    const int mode = PercentMode();
    std::vector<std::pair<Decimal, Decimal>> widest;
    if (mode == 2) {
        // The pairs of a percent and a multiple of its part, at the largest multiples.
        static const int pairs[4][2] = {{50, 2}, {25, 4}, {20, 5}, {10, 10}};
        for (const auto& pair : pairs)
            for (int k : {19, 20})
                widest.emplace_back(Decimal(pair[0]), Decimal(pair[1] * k));
    } else {
        std::vector<Decimal> percents;
        if (mode == 1) {
            for (int k = 0; k <= 9; ++k)
                if (chkPercent[k].value() == vbChecked)
                    percents.push_back(Decimal(kPresetValues[k]));
        } else {
            // Reads a bound as a whole number, or takes the fallback when the box holds no number.
            auto bound = [](const TextBox* box, double fallback) {
                return IsNumeric(box->text()) ? WholeBound(box, kTwelveDigitBound) : fallback;
            };
            for (double p : WidestRangeValues(bound(&txtPercentRange[0], 100), bound(&txtPercentRange[1], 1000)))
                percents.push_back(Decimal(static_cast<long long>(p)));
        }
        static const double scales[] = {1, 0.1, 0.01, 0.001, 0.0001};
        // Combines each wide number with each scale in use and each percent. Under currency only
        // index 2, the factor 0.01, takes part; otherwise the ticked decimals boxes do, so ticking
        // 0 and 2 adds the same digits both whole and in hundredths.
        for (double v : WidestRangeOf(100, 1000, 0, kTwelveDigitBound))
            for (int k = 0; k < 5; ++k)
                if (currency ? k == 2 : chkDecimals[k].value() == vbChecked)
                    for (const Decimal& p : percents)
                        widest.emplace_back(p, Decimal(static_cast<long long>(v)) * Decimal::fromDouble(scales[k]));
    }
    // The hidden terms of a page that hides them at random stand in turn.
    const int hide = hiddenValues.mode();
    return PutWidestOf(static_cast<int>(widest.size()), [&](int i, int k) {
        const auto& [percent, number] = widest[static_cast<std::size_t>(k)];
        writeQuestion(i, percent, number, currency);
        lblAnswer[i].setCaption(WidestAnswerNear(percent, number, currency, mode));
        // With random hiding, questions 1, 2, 3 and 4 get the tags 0, 1, 2 and 0, so each kind of
        // hidden term takes part in the trial; a fixed mode is written as it is.
        SetTagValue(&lblAnswer[i], QStringLiteral("Hidden"), QString::number(hide == HideRandom ? (i - 1) % 3 : hide));
    });
}

// Gives a text about as wide as the answer can get near this question, not the answer itself. The
// fraction is cut off and its places filled by the pattern: 17% of 1,234,567 is 209,876.39,
// measured as 209,876 with two decimals.
QString frmPercentNumbers::WidestAnswerNear(const Decimal& percent, const Decimal& number, bool currency,
                                            int mode) const
{
    const Decimal a = percent * number / Decimal(100);
    if (currency)
        return CurrencyText(a);
    // An easy pair's answer is whole; others take up to three decimals: two from the percent,
    // more from the number's own.
    int decimals = 0;
    if (mode != 2) {
        int numberDecimals = 0;
        // Runs on to the end, so the highest ticked number of places wins.
        for (int k = 0; k <= 4; ++k)
            if (chkDecimals[k].value() == vbChecked)
                numberDecimals = k;
        // The cap of three matches the longest fraction AnswerText writes. No decimals in the
        // number gives 2 places; one to four give 3.
        decimals = std::min(3, 2 + numberDecimals);
    }
    return Format(a.truncate(), NumberPattern(decimals));
}

// Returns an empty text when either term is not numeric or when the conversion or arithmetic
// throws a VbError, so a bad entry leaves a blank answer and does not stop the page.
QString frmPercentNumbers::AnswerText(const QString& percent, const QString& number, bool currency)
{
    try {
        const QString p = QString(percent).remove(QLatin1Char('%')).trimmed();
        if (!IsNumeric(p) || !IsNumeric(number))
            return QString();
        // Exactly, so that 17% of 1,234,567 is 209,876.39.
        const Decimal a = CDec(QVariant(p)) * CDec(QVariant(number)) / Decimal(100);
        if (currency)
            return CurrencyText(a);
        // Whole answers need their own pattern, since the other one insists on a decimal and would
        // write 20 as 20.0. Other answers show one to three places: 12.5 stays 12.5 and 12.3456
        // becomes 12.346.
        return a.isInteger() ? Format(a, u"###,##0") : Format(a, u"###,##0.0##");
    } catch (const VbError&) {
        return QString();
    }
}

void frmPercentNumbers::ComputeAnswers()
{
    const bool currency = chkCurrency->value() == vbChecked;
    for (int i = 1; i <= WS().Page().intQuestions; ++i) {
        Label& first = lblFirstNum[i];
        const QString percent = QString(first.caption()).remove(QLatin1Char('%'));
        lblAnswer[i].setCaption(AnswerText(percent, lblSecondNum[i].caption(), currency));
        // The sign was taken off above and is put back here, so a percent typed as 30 gains its
        // sign and one that already has it does not get two.
        first.setCaption(percent + QStringLiteral("%"));
    }
}

void frmPercentNumbers::PageLabelClicked(Label* label)
{
    if (!AnyArrayHolds(valueArrays().editable, label))
        return;
    // Labels outside the questions now in use do not open the editor.
    if (label->index() < 1 || label->index() > WS().Page().intQuestions)
        return;
    ShowChangeBox(label, lblFirstNum.holds(label) ? 4 : 6);
}

// ---- Answers ------------------------------------------------------------------------------

void frmPercentNumbers::Answers()
{
    // Shows all three terms without asking which was hidden; ClearAnswersExtra later hides the
    // right one again from the tag.
    runStep("Answers", [&] { ShowArrays({lblFirstNum, lblSecondNum, lblAnswer}, WS().Page().intQuestions, true); });
    runStep("ShowAnswerKeyImage", [&] { ShowAnswerKeyImage(*this, true); });
}

void frmPercentNumbers::ClearAnswersExtra()
{
    for (int i = 1; i <= WS().Page().intQuestions; ++i) {
        const Label* answer = lblAnswer.at(i);
        const QString hidden = answer ? answer->tagValue(u"Hidden") : QString();
        // Tag 1 stands for the percent and 2 for the number. Anything else, including a missing
        // tag, hides the answer.
        const ElementArray<Label>& term =
            hidden == QLatin1String("1") ? lblFirstNum : hidden == QLatin1String("2") ? lblSecondNum : lblAnswer;
        if (Label* e = term.at(i))
            e->setVisible(false);
    }
}

std::vector<ElementArray<>> frmPercentNumbers::fitAnswerArrays() const
{
    // Any of the three terms can be the one that is filled in, so all of them are listed and not
    // just the answer.
    return {lblFirstNum, lblSecondNum, lblAnswer};
}

// ---- Layout -------------------------------------------------------------------------------

void frmPercentNumbers::FinalLayout()
{
    // The hidden terms are chosen once a layout (a page read from a file keeps its own).
    m_drawHidden = !App().IsOpeningFile;
    NumerationForm::FinalLayout();
}

void frmPercentNumbers::PlaceQuestion(int i)
{
    const Label& number = lblNumber[i];
    double top = number.top();
    const double start = number.left() + number.width() / 2 + 9;
    double x = start;
    // Sets the terms side by side, each 3 past the real right edge of the one before, so the
    // captions and label sizes must be final before this runs.
    for (const ElementArray<Label>* term : {&lblFirstNum, &lblOperand, &lblSecondNum, &lblEqualSign, &lblAnswer}) {
        Label& l = (*term)[i];
        if (m_twoLines && term == &lblEqualSign) {
            // "= answer" starts a second line under the percent.
            top += std::max({lblFirstNum[i].height(), lblOperand[i].height(), lblSecondNum[i].height()});
            x = start;
        }
        l.move(x, top);
        x = l.left() + l.width() + 3;
    }
    const Label& equals = lblEqualSign[i];
    const Label& answer = lblAnswer[i];
    // The line runs under the whole answer, past the end of the cell where the answer does,
    // a point of paper below its figures in small print too.
    const double y = RuleBelowText(answer.top() + answer.height(), answer, ALine[i]);
    ALine[i].setPoints(equals.left() + equals.width() + 2, y, AnswerLineEnd(i, answer.left() + answer.width(), 9), y);
    lblOperand[i].setVisible(true);
    lblEqualSign[i].setVisible(true);
}

bool frmPercentNumbers::BreakQuestions(bool twoLines)
{
    // Only stored here; PlaceQuestion reads it, so questions already placed change when they are
    // placed again.
    m_twoLines = twoLines;
    return true;
}

void frmPercentNumbers::QuestionsPlaced()
{
    const HiddenValueArrays arrays{lblFirstNum, lblSecondNum, lblAnswer, lblOperand, ALine, shpHide, lblEqualSign};
    // Hidden terms are drawn afresh only for a real layout that asked for it. During a trial
    // placement the draw is off, which leaves the tags set by PutWidestQuestions in force.
    SetupHiddenValues(arrays, WS().Page().intQuestions, GetAnswerColor(App().OptionSettings.AnswerColor),
                      WS().Font().lngColor, hiddenValues.mode(), hiddenValues.marker(), false,
                      m_drawHidden && !PlacingWidest());
    // A trial placement must not use up the request, or the real placement after it would go
    // without its draw. Once the real one is done, placing the questions again keeps the same
    // hidden terms until the next FinalLayout.
    if (!PlacingWidest())
        m_drawHidden = false;
}

}  // namespace tv
