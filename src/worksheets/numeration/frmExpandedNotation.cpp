#include "worksheets/numeration/frmExpandedNotation.h"

#include <algorithm>

#include "app/AppState.h"
#include "app/Utilities.h"
#include "lib/NumberWords.h"
#include "lib/ProcessScratch.h"
#include "lib/RandomNumbers.h"
#include "lib/runtime/Conversions.h"
#include "platform/controls/Controls.h"
#include "platform/page/PageElements.h"
#include "platform/page/TextMetrics.h"
#include "worksheets/ElementNames.h"

namespace tv {

namespace {

// The width of the widest piece of a text that wrapping keeps whole: a word between blanks,
// or the part of it up to and with a hyphen ("twenty-" of "twenty-seven").
double WidestWord(const QString& text, const PageFont& font)
{
    double widest = 0;
    for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        qsizetype start = 0;
        while (start < word.size()) {
            const qsizetype hyphen = word.indexOf(QLatin1Char('-'), start);
            const qsizetype end = hyphen < 0 ? word.size() : hyphen + 1;
            widest = std::max(widest, textWidth(word.mid(start, end - start), font));
            start = end;
        }
    }
    return widest;
}

const QString kWrapText = QStringLiteral("WrapText");
constexpr int kMaxQuestions = 30;

NumerationForm::WindowValues expandedNotationValues()
{
    NumerationForm::WindowValues v;
    v.designedCount = QStringLiteral("10");
    v.maxQuestions = kMaxQuestions;
    v.questionArrays = {kQuestion, kAnswer, QStringLiteral("ALine")};
    v.shownArrays = {kQuestion};
    v.defaultPerRow = 1;
    v.rangeLow = QStringLiteral("10");
    v.rangeHigh = QStringLiteral("1000");
    // The generator leaves the answers alone; the layout hides them (FinalLayout).
    v.questionsClearAnswers = false;
    v.fitArrays = QStringList{QStringLiteral("lblNumber")} + v.questionArrays;
    v.sizedArrays = {kQuestion, kAnswer};
    return v;
}

// The places from the billions down to the tens, with their powers of ten.
struct Place {
    long long value;
    int power;
};
constexpr Place kPlaces[] = {{1000000000LL, 9}, {100000000LL, 8}, {10000000LL, 7}, {1000000LL, 6}, {100000LL, 5},
                             {10000LL, 4},      {1000LL, 3},      {100LL, 2},       {10LL, 1}};

// Calls part(digit, place) for every non-zero digit of n from the largest place down (the
// billions digit being the whole number of billions), the ones last.
template <class Part>
void walkPlaces(long long n, Part part)
{
    for (const Place& p : kPlaces) {
        if (n >= p.value) {
            const long long digit = n / p.value;
            part(digit, p);
            n -= digit * p.value;
        }
    }
    if (n > 0)
        part(n, Place{1, 0});
}

}  // namespace

frmExpandedNotation::frmExpandedNotation(const WorksheetTypeInfo& type, QWidget* parent)
    : NumerationForm(type, expandedNotationValues(), parent)
{
    Frame* activities =
        AddFrame(QStringLiteral("fraActivities"), fraTab(0), QStringLiteral("Activities"), 30, 1200, 2660, 2140);
    AddOptionGroup(QStringLiteral("optActivity"), activities,
                   {QStringLiteral("Standard to Words"), QStringLiteral("Words to Standard"),
                    QStringLiteral("Standard to Expanded"), QStringLiteral("Expanded to Standard"),
                    QStringLiteral("Standard to Place Value"), QStringLiteral("Place Value to Standard")},
                   {QStringLiteral("Standard notation to words."), QStringLiteral("Words to standard notation."),
                    QStringLiteral("Standard notation to expanded notation."),
                    QStringLiteral("Expanded notation to standard notation."),
                    QStringLiteral("Standard notation to place value."),
                    QStringLiteral("Place value to standard notation.")},
                   0);
    optActivity = Bind<OptionButton>(u"optActivity");
    // The longest captions take the frame's whole width.
    for (int k = 0; k < 6; ++k)
        optActivity[k].move(60, 260 + k * 300, 2560, 280);
    // The caption runs over two lines, as the panel is narrower than it.
    chkConjunction = AddGenerateCheckBox(QStringLiteral("chkConjunction"), 0, fraTab(1),
                                         QStringLiteral("Use \"and\" between\nhundreds and tens."),
                                         QStringLiteral("Use the conjunction \"and\" between hundreds and tens."), 120,
                                         2250, 2400, 500);

    AddQuestionLabel(kQuestion, QStringLiteral("0"));
    AddQuestionLabel(kAnswer, QStringLiteral("0"));
    AddQuestionLine(QStringLiteral("ALine"));
    lblQuestion = Bind<Label>(u"lblQuestion");
    lblAnswer = Bind<Label>(u"lblAnswer");
    ALine = Bind<Line>(u"ALine");
    BindWindowValues();
}

int frmExpandedNotation::activity() const
{
    for (int k = 0; k < 6; ++k) {
        if (IsSelected(optActivity, k))
            return k;
    }
    return 0;
}

// ---- The forms of a number ----------------------------------------------------------------

QString frmExpandedNotation::StandardForm(long long n) { return Format(double(n), u"###,##0"); }

QString frmExpandedNotation::WordForm(long long n, bool conjunction)
{
    return NumberToWords(double(n), conjunction ? QStringLiteral(" and") : QString()).trimmed();
}

QString frmExpandedNotation::ExpandedForm(long long n)
{
    QStringList terms;
    walkPlaces(n, [&](long long digit, const Place& p) { terms << StandardForm(digit * p.value); });
    return terms.isEmpty() ? QStringLiteral("0") : terms.join(QStringLiteral(" + "));
}

QString frmExpandedNotation::PlaceValueForm(long long n)
{
    QStringList parts;
    walkPlaces(n, [&](long long digit, const Place& p) {
        parts << QString::number(digit) + QLatin1Char(' ') + PlaceValueName(p.power, digit == 1);
    });
    return parts.isEmpty() ? QStringLiteral("0 ") + PlaceValueName(0, false) : parts.join(QLatin1Char(' '));
}

// ---- Generator ----------------------------------------------------------------------------

void frmExpandedNotation::ClearControls()
{
    NumerationForm::ClearControls();
    // The tags start afresh for every page: no WrapText left from the last one.
    for (int i = 1; i <= kMaxQuestions; ++i) {
        lblQuestion[i].setTag(QString());
        lblAnswer[i].setTag(QString());
        SetTagValue(&lblAnswer[i], QStringLiteral("AnswerColor"), kTrue);
    }
}

void frmExpandedNotation::NewQuestions()
{
    processScratch().lstReserved.clear();
    ReadRangeLimits(QStringLiteral("10"), QStringLiteral("1000"));
    // Whole bounds in 0..kLargestNumber; a low above the high is taken as the high.
    double low = UsedWholeNumber(txtRange(0), 0, double(kLargestNumber));
    double high = UsedWholeNumber(txtRange(1), 0, double(kLargestNumber));
    if (low > high)
        std::swap(low, high);
    const bool conjunction = chkConjunction->value() == vbChecked;
    const int kind = activity();
    for (int i = 1; i <= WS().Page().intQuestions; ++i) {
        const auto n = static_cast<long long>(GetRandomNumber(low, high, true));
        const QStringList texts = questionTexts(n, kind, conjunction);
        lblQuestion[i].setCaption(texts[0]);
        lblAnswer[i].setCaption(texts[1]);
    }
}

QStringList frmExpandedNotation::questionTexts(long long n, int kind, bool conjunction)
{
    QString longForm;
    switch (kind / 2) {
    case 0:
        longForm = WordForm(n, conjunction);
        break;
    case 1:
        longForm = ExpandedForm(n);
        break;
    default:
        longForm = PlaceValueForm(n);
        break;
    }
    const QString standard = StandardForm(n);
    return kind % 2 == 0 ? QStringList{standard, longForm} : QStringList{longForm, standard};
}

bool frmExpandedNotation::PutWidestQuestions()
{
    const std::vector<double> range = WidestRangeOf(10, 1000, 0, double(kLargestNumber));
    if (range.empty())
        return false;
    // Besides the ends of the range, the numbers of the most figures whose figures are all
    // 7 (the longest words, and no place left out), as far as the range reaches: below a top
    // of 500,000 that is 477,777.
    std::vector<double> numbers = range;
    const auto low = static_cast<long long>(range.front()), high = static_cast<long long>(range.back());
    const QString top = QString::number(high);
    const int lead = top.at(0).digitValue();
    const QString below = lead > 1 ? QString(QChar(u'0' + lead - 1)) + QString(top.size() - 1, u'7') : QString();
    for (const QString& sevens : {QString(top.size(), u'7'), QString(top.size() - 1, u'7'), below}) {
        const long long n = sevens.toLongLong();
        if (!sevens.isEmpty() && n >= low && n <= high)
            numbers.push_back(double(n));
    }
    const bool conjunction = chkConjunction->value() == vbChecked;
    std::vector<QStringList> questions;
    for (double n : numbers)
        questions.push_back(questionTexts(static_cast<long long>(n), activity(), conjunction));
    // Measured unwrapped: a long form wraps to its cell, the widest into the most lines.
    PutWidestLine({lblQuestion, lblAnswer}, questions);
    return true;
}

// ---- Answers ------------------------------------------------------------------------------

void frmExpandedNotation::AnswersExtra()
{
    if (answerIsLongForm())
        ShowArrays({ALine}, WS().Page().intQuestions, false);
}

void frmExpandedNotation::ClearAnswersExtra()
{
    if (AnswerLinesChecked())
        ShowArrays({ALine}, WS().Page().intQuestions, true);
}

// ---- Layout -------------------------------------------------------------------------------

void frmExpandedNotation::FinalLayout()
{
    // Every new layout (fonts, numbering, header, page setup) hides the answers.
    runStep("ClearAnswers", [&] { ClearAnswers(); });
    NumerationForm::FinalLayout();
}

void frmExpandedNotation::PrepareLayout()
{
    const int n = WS().Page().intQuestions;
    for (int i = 1; i <= n; ++i) {
        lblQuestion[i].setWordWrap(false);
        lblAnswer[i].setWordWrap(false);
    }
    // Only the column that stands before the other is measured: the long forms after it
    // wrap to their cells, mostly without being measured unwrapped.
    m_questionWidth = answerIsLongForm() ? GetMaxWidth(lblQuestion, n) : 0;
    m_answerWidth = answerIsLongForm() ? 0 : GetMaxWidth(lblAnswer, n);
    m_wordCut = false;
}

void frmExpandedNotation::PlaceQuestion(int i)
{
    const clsPage& page = WS().Page();
    Label* number = &lblNumber[i];
    Label* question = &lblQuestion[i];
    Label* answer = &lblAnswer[i];
    Line* line = &ALine[i];
    const double top = number->top();
    const double left = number->left() + number->width() / 2 + 9;
    // A long text wraps within its question's cell, where the answer line ends.
    const double cellRight = std::min<double>(
        number->left() + page.sngWrkSpcWidth / std::max<int>(page.intQuestionsPerRow, 1) - 9, page.sngWrkSpcRight);
    auto wrapToCell = [&](Label* label) {
        const double room = cellRight - label->left();
        if (room <= 0 || (label->widerThan(room) && WidestWord(label->caption(), label->font()) > room))
            m_wordCut = true;
        if (room > 0 && label->widerThan(room)) {
            label->wrapToWidth(room);
            SetTagValue(label, kWrapText, kTrue);
        } else if (!GetTagValue(label, kWrapText).isEmpty()) {
            // A text that fits again (another paper, a smaller font) prints as one line.
            SetTagValue(label, kWrapText, QString());
        }
    };
    if (activity() % 2 == 0) {
        question->move(left, top);
        answer->move(question->left() + m_questionWidth + 9, top);
        wrapToCell(answer);
        const double y = question->top() + question->height();
        line->setPoints(answer->left(), y, cellRight, y);
    } else {
        answer->move(left, top);
        const double y = answer->top() + answer->height();
        line->setPoints(answer->left(), y, answer->left() + std::max(m_answerWidth, 45.0), y);
        question->move(line->x2() + 6, top);
        wrapToCell(question);
    }
}

}  // namespace tv
