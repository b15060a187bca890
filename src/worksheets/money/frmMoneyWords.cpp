/*
 * Sets a worksheet of money amounts, each written both in figures and in words, with one form as
 * the question and the other as its answer. The constructor designs the options and element 1 of
 * each page array, and LoadControls loads the rest. Questions draws the amounts as whole cents and
 * writes both captions, with StandardText and WordsText making the two forms. FinalLayout then
 * sets the number, question and answer of each row side by side, wrapping the written amounts. The
 * activity option is read both when the captions are written and when they are placed, so the two
 * steps must see the same choice.
 */
#include "worksheets/money/frmMoneyWords.h"

#include <QRegularExpression>
#include <algorithm>
#include <vector>

#include "app/AppState.h"
#include "app/PageSetup.h"
#include "app/Utilities.h"
#include "lib/NumberWords.h"
#include "lib/RandomNumbers.h"
#include "lib/runtime/Conversions.h"
#include "lib/runtime/Currency.h"
#include "platform/controls/Controls.h"
#include "platform/page/PageElements.h"
#include "worksheets/ElementNames.h"

namespace tv {

namespace {

}  // namespace

frmMoneyWords::frmMoneyWords(const WorksheetTypeInfo& type, QWidget* parent) : WorksheetForm(type, parent)
{
    // Settings tab.
    AddQuestionCountBox(QStringLiteral("10"), kMaxQuestions, 2)->setMaxLength(3);
    txtQuestions()->setToolTipText(QStringLiteral("Enter the number of questions to generate."));
    // The range is in cents, since Questions passes the drawn numbers to StandardText as cents:
    // 100 stands for 1.00 and 10000 for 100.00.
    AddRangeBoxes(QStringLiteral("100"), QStringLiteral("10000"), false);
    for (int i = 0; i < 2; ++i) {
        txtRange(i)->setMaxLength(9);
        // Selects the whole text on focus, so that typing replaces the old limit.
        txtRange(i)->onGotFocus = [](TextBox& b) {
            b.setSelStart(0);
            b.setSelLength(static_cast<int>(b.text().size()));
        };
    }
    // The order of these captions is the currency index: currency() returns the position chosen,
    // and StandardText picks the sign by it.
    AddOptionGroup(QStringLiteral("optCurrencyType"),
                   AddFrame(QStringLiteral("fraCurrencyType"), fraTab(0), QStringLiteral("Currency Type"), 60, 1260,
                            2600, 1260),
                   {QStringLiteral("$ dollar"), QStringLiteral(u"\u00A3 pound"), QStringLiteral(u"\u20AC euro")},
                   {QStringLiteral("Dollars."), QStringLiteral("Pounds."), QStringLiteral("Euros.")}, 0);
    // Option 1, "Words to Standard", is the one standardToWords() tests, so the order of the two
    // must stay.
    AddOptionGroup(QStringLiteral("optActivity"),
                   AddFrame(QStringLiteral("fraActivities"), fraTab(0), QStringLiteral("Activities"), 60, 2660, 2600,
                            960),
                   {QStringLiteral("Standard to Words"), QStringLiteral("Words to Standard")},
                   {QStringLiteral("Standard format to words."), QStringLiteral("Words to standard format.")}, 0);

    // Options tab.
    const QString joiners[] = {QStringLiteral("hundreds and tens"), QStringLiteral("dollars and cents")};
    for (int i = 0; i < 2; ++i) {
        CheckBox* chk = AddGenerateCheckBox(QStringLiteral("chkConjunction"), i, fraTab(1),
                                            QStringLiteral("Use \"and\" between %1.").arg(joiners[i]),
                                            QStringLiteral("Use the conjunction \"and\" between %1.").arg(joiners[i]),
                                            120, 120 + i * 580, 2600, 300);
        // Two lines: the caption wraps.
        FitCaptionHeight(*chk, 300);
        // The click handler is held aside while the box gets its designed value, so that checking
        // it here does not act as a click, and is then put back.
        auto click = std::move(chk->onClick);
        chk->setValue(vbChecked);
        chk->onClick = std::move(click);
    }
    AddAnswerLineOption();
    chkAnswerLine()->move(120, 1300, 1900, 300);

    // Element 1 of every question array, designed on the page.
    AddPageLabel(QStringLiteral("lblNumber"), 1, QStringLiteral("1."));
    AddPageLabel(QStringLiteral("lblQuestion"), 1, QStringLiteral("$0.00"));
    AddPageLabel(QStringLiteral("lblAnswer"), 1, QStringLiteral("0"));
    AddPageLine(QStringLiteral("ALine"), 1);

    // The members are bound by name once their first elements exist; questionArrays() and the
    // option readers work through them.
    optCurrencyType = Bind<OptionButton>(u"optCurrencyType");
    optActivity = Bind<OptionButton>(u"optActivity");
    chkConjunction = Bind<CheckBox>(u"chkConjunction");
    lblNumber = Bind<Label>(u"lblNumber");
    lblQuestion = Bind<Label>(u"lblQuestion");
    lblAnswer = Bind<Label>(u"lblAnswer");
    ALine = Bind<Line>(u"ALine");
}

// LoadControls and ClearControls both work from this list. An array added for each question
// belongs here too, or it is neither loaded up to kMaxQuestions nor hidden with the rest.
std::vector<ElementArray<>> frmMoneyWords::questionArrays() const { return {lblNumber, lblQuestion, lblAnswer, ALine}; }

// ---- Texts ------------------------------------------------------------------------------

QString frmMoneyWords::StandardText(long long cents, int currency)
{
    static const QString signs[] = {QStringLiteral("$"), QStringLiteral(u"\u00A3"), QStringLiteral(u"\u20AC")};
    // Holds an index outside 0 to 2 to the nearest sign, so the table is never read past its ends.
    const QString sign = signs[std::clamp(currency, 0, 2)];
    // The division is done in Decimal, so the cents stay exact: 1234 in currency 0 gives 12.34
    // and, with a point as the decimal sign, "$12.34".
    return sign + Format(Decimal(cents) / Decimal(100), QStringLiteral("###,##0.00"));
}

QString frmMoneyWords::WordsText(long long cents, int currency, bool hundredsAnd, bool centsAnd)
{
    const QString joiner = QStringLiteral(" and");
    // One cent is kScale / 100 raw units, so the amount becomes a Currency in whole numbers,
    // without passing through a double. An empty joiner leaves the "and" out at that place.
    QString words = MoneyToWords(Currency::fromRaw(cents * (Currency::kScale / 100)), static_cast<qint16>(currency),
                                 hundredsAnd ? joiner : QString(), centsAnd ? joiner : QString());
    // Drops the first character, so the words must arrive with one extra character in front.
    if (!words.isEmpty())
        words.remove(0, 1);
    // An "and" left before the unit word goes; only the whole word "and", so "one thousand
    // dollars" keeps its "thousand".
    static const QRegularExpression andBeforeUnit(QStringLiteral("(^|\\s)and (dollars|pounds|euros)\\b"));
    // Group 1 puts back the space before the "and" and group 2 the unit: "one hundred and dollars"
    // becomes "one hundred dollars".
    words.replace(andBeforeUnit, QStringLiteral("\\1\\2"));
    return words;
}

// ---- Options ----------------------------------------------------------------------------

int frmMoneyWords::currency() const
{
    for (int i = 0; i < 3; ++i)
        if (optCurrencyType[i].value())
            return i;
    // With no option chosen the amounts are in dollars.
    return 0;
}

bool frmMoneyWords::standardToWords() const { return !optActivity[1].value(); }

bool frmMoneyWords::answerLine() const { return chkAnswerLine()->value() == vbChecked; }

// ---- Elements ---------------------------------------------------------------------------

void frmMoneyWords::LoadControls()
{
    SetTagValue(lblAnswer.at(1), QStringLiteral("AnswerColor"), kTrue);
    LoadArrays(questionArrays(), kMaxQuestions);
}

void frmMoneyWords::ClearControls()
{
    // Goes through all the elements, not just the present count, because an earlier page may have
    // shown more questions.
    ShowArrays(questionArrays(), kMaxQuestions, false);
    for (int i = 1; i <= kMaxQuestions; ++i) {
        lblQuestion[i].setTag(QString());
        Label& answer = lblAnswer[i];
        // Emptying the tag also drops the AnswerColor mark, so the mark is set again after it, in
        // this order.
        answer.setTag(QString());
        SetTagValue(answer, QStringLiteral("AnswerColor"), kTrue);
    }
}

// ---- Generating -------------------------------------------------------------------------

void frmMoneyWords::Questions()
{
    const int n = std::clamp<int>(WS().Page().intQuestions, 0, kMaxQuestions);
    // One element more than the count, so that amounts[i] goes with question i; element 0 is not
    // used.
    std::vector<double> amounts(static_cast<std::size_t>(n) + 1, 0.0);
    GetNumbers(Bound(txtRange(0)->text()), Bound(txtRange(1)->text()), amounts, static_cast<qint16>(n));
    const bool hundredsAnd = chkConjunction[0].value() == vbChecked;
    const bool centsAnd = chkConjunction[1].value() == vbChecked;
    const int cur = currency();
    const bool toWords = standardToWords();
    for (int i = 1; i <= n; ++i) {
        // The cast cuts off any fraction, leaving whole cents for both forms.
        const auto cents = static_cast<long long>(amounts[static_cast<std::size_t>(i)]);
        const QString standard = StandardText(cents, cur);
        const QString words = WordsText(cents, cur, hundredsAnd, centsAnd);
        // Both forms come from the same cents, so question and answer agree whichever way round
        // they stand.
        lblQuestion[i].setCaption(toWords ? standard : words);
        lblAnswer[i].setCaption(toWords ? words : standard);
    }
}

// The answer stands where its line is, so the lines go while the answers show.
void frmMoneyWords::AnswersExtra() { ShowArrays({ALine}, WS().Page().intQuestions, false); }

void frmMoneyWords::ClearAnswersExtra()
{
    if (answerLine())
        ShowArrays({ALine}, WS().Page().intQuestions, true);
}

// ---- Layout -----------------------------------------------------------------------------

void frmMoneyWords::FinalLayout()
{
    auto& page = WS().Page();
    // A count read from a file is held to what the page can show.
    page.intQuestions = static_cast<Integer>(std::clamp<int>(page.intQuestions, 0, kMaxQuestions));
    const int n = page.intQuestions;
    picWorksheet()->cls();
    SetQuestionAreaHeight();
    ClearAnswers();
    // Must match the activity the captions were written with, as it decides which column comes
    // first and stays on one line.
    const bool toWords = standardToWords();
    const double W = page.sngWrkSpcWidth;
    const double right = page.sngWrkSpcLeft + W;
    // Never past the work space's right edge (the number stands a little in from its left
    // edge).
    auto wrapTo = [&](Label* label, double room) { WrapWithin(label, std::min(room, right - label->left()), QString()); };
    // Rows take the height of their wrapped texts; a page that still runs past the question
    // area is laid out in a smaller print size.
    LayoutToFit({lblNumber, lblQuestion, lblAnswer, ALine}, {lblQuestion, lblAnswer}, {}, false, [&] {
        // This block can run again at a smaller print size. Each pass therefore starts from the
        // grid and takes off the wrapping of the pass before, which would otherwise falsify the
        // widths measured below.
        ArrangeQuestionGrid();
        for (int i = 1; i <= n; ++i)
            for (const ElementArray<Label>* labels : {&lblQuestion, &lblAnswer})
                (*labels)[i].setWordWrap(false);
        // Only the column that stands first is measured: the written amounts after it wrap
        // to their room, mostly without being measured on one line.
        const double Q = toWords ? GetMaxWidth(lblQuestion, n) : 0;
        const double A = toWords ? 0 : GetMaxWidth(lblAnswer, n);
        for (int i = 1; i <= n; ++i) {
            runStep("FinalLayout", [&] {
                const Label* number = &lblNumber[i];
                Label* question = &lblQuestion[i];
                Label* answer = &lblAnswer[i];
                Line* line = &ALine[i];
                const double x = number->left() + number->width() / 2 + 9, y = number->top();
                if (toWords) {
                    question->move(x, y);
                    // Starts 9 past the widest question, so the answers of all rows begin in one
                    // column.
                    answer->move(x + Q + 9, y);
                    // Two gaps of 9 are taken off: with W = 500 and Q = 60 the room is 422, or
                    // less if the right edge comes sooner.
                    wrapTo(answer, W - Q - 18);
                    // The line stands at the foot of the one-line question, not of the answer,
                    // which may wrap to several lines.
                    const double lineY = question->top() + question->height();
                    line->setPoints(answer->left(), lineY, right, lineY);
                } else {
                    // The line to write on is at least 45 wide: a widest answer of 30 gives 45,
                    // one of 70 gives 70.
                    const double B = std::max(A, 45.0);
                    answer->move(x, y);
                    const double lineY = answer->top() + answer->height();
                    line->setPoints(x, lineY, x + B, lineY);
                    question->move(x + B + 9, y);
                    wrapTo(question, W - B - 18);
                }
                question->setVisible(true);
            });
        }
    });
    ShowArrays({ALine}, n, answerLine());
    picWorksheet()->setVisible(true);
}

std::vector<ElementArray<>> frmMoneyWords::answerArrays() const { return {lblAnswer}; }

std::vector<ElementArray<>> frmMoneyWords::answerLineArrays() const { return {ALine}; }

}  // namespace tv
