/*
 * Draws a set of random horizontal lines, one a row, and writes the length of each as its answer.
 * A length is held as a code, a count of steps of the chosen increment, from which LineLength
 * makes the drawn line and LengthText the answer. The order is fixed: LayoutLineRows places the
 * numbers, GenerateLines starts the lines from those numbers, and FinalLayout places the answers
 * from the lines. The code is also kept in the line's "Steps" tag, from which LoadSavedWorksheet
 * redraws the line.
 */
#include "worksheets/measurement/frmMeasuringLines.h"

#include <QLabel>
#include <QSet>
#include <algorithm>
#include <cmath>

#include "app/AppState.h"
#include "app/Numbering.h"
#include "app/PageSetup.h"
#include "app/QuestionBlock.h"
#include "app/Utilities.h"
#include "lib/runtime/Conversions.h"
#include "lib/runtime/Random.h"
#include "platform/controls/Controls.h"
#include "platform/page/PageElements.h"
#include "worksheets/measurement/Increments.h"

namespace tv {

namespace {

}  // namespace

int frmMeasuringLines::MaxCode(int item)
{
    // The limits keep lines to 16 cm or about 6 1/2 inches: 160 mm is 16 cm, and 13 halves, 26
    // quarters, 52 eighths and 104 sixteenths are each 6 1/2 inches. Whole inches stop at 6.
    static const int codes[8] = {16, 160, 160, 6, 13, 26, 52, 104};
    return codes[std::clamp(item, 0, 7)];
}

double frmMeasuringLines::LineLength(int item, int n)
{
    const double length = n * Increments()[static_cast<std::size_t>(std::clamp(item, 0, 7))].units;
    // Halves go to the even neighbour, so 4.5 becomes 4 and 13.5 becomes 14; the drawn line can
    // thus differ slightly from the exact length, while the answer text comes from n itself.
    return item == NearestEighth || item == NearestSixteenth ? RoundHalfEven(length) : length;
}

QString frmMeasuringLines::LengthText(int item, int n)
{
    switch (item) {
    case NearestCm:
        return QString::number(n) + QStringLiteral(" cm");
    case NearestTenthCm:
        // Decimal arithmetic keeps the tenths exact: 47 steps give 4.7.
        return CStr(QVariant::fromValue(Decimal(n) * Decimal::fromParts(false, 1, 1))) + QStringLiteral(" cm");
    case NearestMm:
        return QString::number(n) + QStringLiteral(" mm");
    case NearestInch:
        return QString::number(n) + InchSign();
    default: {
        // Whole inches and a blank (left out under one inch), the fraction and a blank
        // (left out when there is none), then the inch sign: 2 1/2 ", 2 ", 1/2 ".
        const int perInch = Increments()[static_cast<std::size_t>(std::clamp(item, 0, 7))].perInch;
        // In halves, n = 5 gives 2 whole inches and a remainder of 1, while n = 1 gives no whole
        // inches and only the fraction.
        const int whole = n / perInch;
        const QString fraction = InchFraction(n % perInch, perInch);
        return (whole > 0 ? QString::number(whole) + QLatin1Char(' ') : QString()) +
               (fraction.isEmpty() ? QString() : fraction + QLatin1Char(' ')) + InchSign();
    }
    }
}

frmMeasuringLines::frmMeasuringLines(const WorksheetTypeInfo& type, QWidget* parent) : WorksheetForm(type, parent)
{
    TextBox* count = AddQuestionCountBox(QStringLiteral("10"), kMaxQuestions, 2);
    count->setToolTipText(QStringLiteral("Enter the number of questions to generate."));
    ComboBox* nearest = AddNearestBox(host(), fraTab(0), 120, 120, 2400);
    nearest->onClick = [this](ComboBox&) {
        if (!App().IsLoading)
            runStep("Generate", [&] { Generate(); });
    };
    // The drawn length codes of the current set.
    auto* codes = host().add<ListBox>(QStringLiteral("List1"), fraTab(0));
    codes->move(0, 0, 100, 100);
    codes->setVisible(false);
    if (QLabel* none = AddPanelCaption(fraTab(1),
                                       QStringLiteral("There are currently no additional options available for this worksheet."),
                                       120, 120, 2500, 900))
        none->setWordWrap(true);

    // Only element 1 of each array is made here; LoadControls extends the arrays to kElements.
    AddPageLabel(QStringLiteral("lblNumber"), 1, QStringLiteral("1."));
    AddPageLine(QStringLiteral("LineHorizontal"), 1);
    AddPageLabel(QStringLiteral("lblAnswer"), 1, QString());

    // The controls are looked up by name, so this has to follow their creation above.
    cboNearest = &BindOne<ComboBox>(u"cboNearest");
    List1 = &BindOne<ListBox>(u"List1");
    m_numbers = Bind<Label>(u"lblNumber");
    m_lines = Bind<Line>(u"LineHorizontal");
    m_answers = Bind<Label>(u"lblAnswer");
}

Label* frmMeasuringLines::lblNumber(int i) const { return m_numbers.at(i); }
Line* frmMeasuringLines::LineHorizontal(int i) const { return m_lines.at(i); }
Label* frmMeasuringLines::lblAnswer(int i) const { return m_answers.at(i); }

// The clamp keeps the index inside the eight-entry tables; a list index below 0 counts as the
// first increment.
int frmMeasuringLines::NearestItem() const { return std::clamp(cboNearest->listIndex(), 0, 7); }

void frmMeasuringLines::LoadControls()
{
    SetTagValue(lblAnswer(1), QStringLiteral("AnswerColor"), QStringLiteral("True"));
    LoadArrays({m_numbers, m_answers, m_lines}, kElements);
}

// Covers the full arrays, not just the current questions, because GenerateLines shows only the
// lines it uses and would leave those of a larger earlier set standing.
void frmMeasuringLines::ClearControls() { ShowArrays({m_numbers, m_answers, m_lines}, kElements, false); }

void frmMeasuringLines::LoadWorksheetSettings() { cboNearest->setListIndex(0); }

void frmMeasuringLines::LoadSavedWorksheet()
{
    // The base class goes first, since the code below reads the restored increment, question count
    // and tags.
    WorksheetForm::LoadSavedWorksheet();
    runStep("RestoreLineLengths", [&] {
        const int item = NearestItem();
        for (int i = 1; i <= std::clamp<int>(WS().Page().intQuestions, 0, kMaxQuestions); ++i) {
            Line* line = LineHorizontal(i);
            const int steps = GetTagValue(line, QStringLiteral("Steps")).toInt();
            // A missing or unreadable tag reads as 0 and, like a code too large for the increment,
            // leaves the line as it was loaded.
            if (steps >= 1 && steps <= MaxCode(item))
                line->setPoints(line->x1(), line->y1(), line->x1() + LineLength(item, steps), line->y1());
        }
    });
}

void frmMeasuringLines::PreLayoutHook() { LayoutLineRows(); }

// Calls GenerateLines directly rather than through Questions, which would clear the answers first.
// The sheet stays hidden until the last step of FinalLayout.
void frmMeasuringLines::AdjustLayout()
{
    // New lengths; the answers keep their shown or hidden state.
    runStep("AdjustLayout", [&] { picWorksheet()->setVisible(false); });
    runStep("LayoutLineRows", [&] { LayoutLineRows(); });
    runStep("GenerateLines", [&] { GenerateLines(); });
    runStep("FinalLayout", [&] { FinalLayout(); });
}

// Sets up the form, header and footer again and, unlike AdjustLayout, goes through Questions and
// so through ClearAnswers.
void frmMeasuringLines::ReloadWorksheet()
{
    runStep("ReloadWorksheet", [&] { picWorksheet()->setVisible(false); });
    runStep("SetupForm", [&] { SetupForm(*this); });
    runStep("SetupHdrFtr", [&] { SetupHdrFtr(*this); });
    runStep("LayoutLineRows", [&] { LayoutLineRows(); });
    runStep("Questions", [&] { Questions(); });
    runStep("FinalLayout", [&] { FinalLayout(); });
}

void frmMeasuringLines::LayoutLineRows()
{
    auto& page = WS().Page();
    const int n = std::clamp<int>(page.intQuestions, 0, kMaxQuestions);
    page.intQuestionsPerRow = 1;
    page.intRowsPerPage = static_cast<Integer>(n);
    // The floor of 1 avoids dividing by zero on a sheet without questions. With a height of 600
    // and 10 questions a row is 60 high, so number 3 stands 126 below the top.
    const double rowHeight = page.sngWrkSpcHeight / std::max(n, 1);
    // The numbers in their own small size from the start, so that every set of lines
    // stands at the same height beside them; each with its middle 3 in from the left, so
    // that its circle stays inside the question area.
    SetupQuestionNumbers(optNumberings(), picWorksheet(), m_numbers, n, 1, NumberingByRow, WS().Font().lngColor);
    for (int i = 1; i <= n; ++i) {
        Label* number = lblNumber(i);
        // On whole units, as worksheet files keep positions.
        number->move(std::ceil(page.sngWrkSpcLeft + 3 - number->width() / 2 - 1e-9),
                     std::round(page.sngWrkSpcTop + 6 + (i - 1) * rowHeight));
    }
}

void frmMeasuringLines::Questions()
{
    ClearAnswers();
    GenerateLines();
}

void frmMeasuringLines::GenerateLines()
{
    // The codes drawn for this set; the hidden List1 that files record stays empty, since
    // files keep only its item count.
    List1->clear();
    QSet<int> codes;
    const int item = NearestItem();
    const int n = std::clamp<int>(WS().Page().intQuestions, 0, kMaxQuestions);
    for (int i = 1; i <= n; ++i) {
        const Label* number = lblNumber(i);
        Line* line = LineHorizontal(i);
        // Lines start 9 units right of the number's middle, level with its bottom edge, so the
        // numbers must already be placed.
        const double x = number->left() + number->width() / 2 + 9;
        const double y = number->top() + number->height();
        // A length code not drawn yet on this sheet, where 20 draws allow.
        int code = 1;
        // After 20 draws the last code is kept even if it repeats. In whole inches there are only
        // 6 codes, so a sheet of more than 6 lines must have repeats, and an unlimited search
        // would never end.
        for (int t = 0; t < 20; ++t) {
            code = static_cast<int>(rng().between(1, MaxCode(item)));
            if (!codes.contains(code))
                break;
        }
        codes.insert(code);
        line->setPoints(x, y, x + LineLength(item, code), y);
        line->setVisible(true);
        // Worksheet files keep line ends in whole units; the steps bring the exact length
        // back when the file opens.
        SetTagValue(line, QStringLiteral("Steps"), QString::number(code));
        lblAnswer(i)->setCaption(LengthText(item, code));
    }
}

void frmMeasuringLines::FinalLayout()
{
    const int n = std::clamp<int>(WS().Page().intQuestions, 0, kMaxQuestions);
    // Clearing the sheet comes before the numbering is set up again, so that whatever the
    // numbering draws there is not wiped.
    runStep("FinalLayout", [&] { picWorksheet()->cls(); });
    runStep("SetupQuestionNumbers", [&] {
        SetupQuestionNumbers(optNumberings(), picWorksheet(), m_numbers, n, 1, NumberingByRow, WS().Font().lngColor);
    });
    runStep("FinalLayout", [&] {
        for (int i = 1; i <= n; ++i) {
            const Line* line = LineHorizontal(i);
            Label* answer = lblAnswer(i);
            // The answer's bottom edge rests on the line, 3 units in from its left end.
            answer->move(line->x1() + 3, line->y1() - answer->height());
        }
    });
    // Centring waits until numbers, lines and answers have their places, and the sheet is shown
    // only after it.
    runStep("FinalLayout", [&] { CentreQuestionBlock(*this); });
    runStep("FinalLayout", [&] { picWorksheet()->setVisible(true); });
}

}  // namespace tv
