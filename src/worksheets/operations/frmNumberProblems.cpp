#include "worksheets/operations/frmNumberProblems.h"

#include <QLabel>
#include <algorithm>
#include <cmath>

#include "app/PageSetup.h"
#include "app/Utilities.h"
#include "lib/Shuffle.h"
#include "lib/runtime/Conversions.h"
#include "platform/controls/Controls.h"
#include "platform/controls/ListGrid.h"
#include "platform/page/PageElements.h"
#include "worksheets/ElementNames.h"

namespace tv {

namespace {
}  // namespace

std::vector<ElementArray<>> frmNumberProblems::questionArrays() const
{
    return {lblNumber, lblQuestion, lblAnswer, ALine};
}

frmNumberProblems::frmNumberProblems(const WorksheetTypeInfo& type, QWidget* parent) : WorksheetForm(type, parent)
{
    // Settings tab.
    AddQuestionCountBox(QStringLiteral("10"), kMaxQuestions, 2);
    AddRangeBoxes(QStringLiteral("2"), QStringLiteral("10"));
    if (Frame* tab = fraTab(0); tab && tab->childArea()) {
        auto* caption = new QLabel(QStringLiteral("Problem Templates"), tab->childArea());
        caption->setGeometry(twipsToPixels(60, caption), twipsToPixels(1200, caption), twipsToPixels(2600, caption),
                             twipsToPixels(260, caption));
    }
    auto* grid = host().addAt<ListGrid>(QStringLiteral("fg"), 0, fraTab(0));
    m_fg = grid;
    // The list takes the rest of the tab, down to its foot: its rows wrap their texts, so
    // every height it leaves unused hides templates behind the scroll bar.
    grid->move(60, 1480, 2675, fraTab(0)->height() - 1480 - 60);
    grid->setToolTipText(QStringLiteral("Select problem templates."));
    grid->setCols(3);
    grid->setFixedRows(0);
    grid->setFixedCols(1);
    grid->setSelectionMode(flexSelectionByRow);
    grid->setEditable(true);
    // One click on the check-box column toggles the template; the texts are not edited.
    grid->onStartEdit = [](ListGrid&, int, int col, bool& cancel) { cancel = col != 1; };
    FillTemplateGrid();

    // Options tab.
    if (Frame* tab = fraTab(1); tab && tab->childArea()) {
        auto* note = new QLabel(
            QStringLiteral("There are currently no additional options available for this worksheet."), tab->childArea());
        note->setWordWrap(true);
        note->setGeometry(twipsToPixels(120, note), twipsToPixels(240, note), twipsToPixels(2400, note),
                          twipsToPixels(900, note));
    }

    // Element 1 of every question array, designed on the page.
    AddPageLabel(QStringLiteral("lblNumber"), 1, QStringLiteral("1."));
    AddPageLabel(QStringLiteral("lblQuestion"), 1, QStringLiteral("Question"));
    AddPageLabel(QStringLiteral("lblAnswer"), 1, QStringLiteral("0"));
    AddPageLine(QStringLiteral("ALine"), 1);
    lblNumber = Bind<Label>(u"lblNumber");
    lblQuestion = Bind<Label>(u"lblQuestion");
    lblAnswer = Bind<Label>(u"lblAnswer");
    ALine = Bind<Line>(u"ALine");
}

ListGrid* frmNumberProblems::templateGrid() const { return m_fg; }

void frmNumberProblems::FillTemplateGrid()
{
    ListGrid* grid = templateGrid();
    const auto& templates = NumberProblemTemplates();
    grid->setRows(static_cast<int>(templates.size()));
    for (int row = 0; row < grid->rows(); ++row) {
        const ProblemTemplate& t = templates[static_cast<std::size_t>(row)];
        grid->setTextMatrix(row, 0, QString::number(row + 1));
        grid->setTextMatrix(row, 2, t.listText);
        grid->setCellData(row, 2, t.id);
        if (grid->cellChecked(row, 1) == flexNoCheckbox)
            grid->setCellChecked(row, 1, flexUnchecked);
    }
    // The number and check-box columns fit their contents; the template texts wrap in the
    // width left, each row growing to hold its text, so every text shows whole.
    grid->autoSize(0, 1);
    grid->wrapColumn(2);
}

std::vector<int> frmNumberProblems::CheckedTemplateIds() const
{
    std::vector<int> ids;
    const ListGrid* grid = templateGrid();
    for (int row = 0; grid && row < grid->rows(); ++row) {
        if (grid->cellChecked(row, 1) == flexChecked)
            ids.push_back(grid->cellData(row, 2).toInt());
    }
    return ids;
}

ProblemRange frmNumberProblems::ReadProblemRange() const
{
    // A value beyond 16 bits is held at the nearest end.
    auto read = [this](int i) {
        const double v = std::nearbyint(std::clamp(Val(txtRange(i)->text()), -32768.0, 32767.0));
        return static_cast<qint64>(v);
    };
    ProblemRange range;
    range.low = read(0);
    range.high = read(1);
    range.lowNegative = range.low < 0;
    return range;
}

void frmNumberProblems::LoadControls()
{
    lblAnswer[1].setTagValue(kAnswerColor, kTrue);
    LoadArrays({lblNumber, lblQuestion, lblAnswer, ALine}, kLoadedQuestions);
}

void frmNumberProblems::ClearControls()
{
    ShowArrays({lblNumber, lblQuestion, lblAnswer, ALine}, kLoadedQuestions, false);
    for (int i = 1; i <= kLoadedQuestions; ++i) {
        if (Element* q = lblQuestion.at(i))
            q->setTag(QString());
        if (Element* a = lblAnswer.at(i)) {
            a->setTag(QString());
            a->setTagValue(kAnswerColor, kTrue);
        }
    }
}

void frmNumberProblems::LoadWorksheetSettings()
{
    FillTemplateGrid();
    templateGrid()->setCellChecked(0, 1, flexChecked);
    templateGrid()->setCellChecked(1, 1, flexChecked);
}

void frmNumberProblems::Questions()
{
    std::vector<int> ids = CheckedTemplateIds();
    if (ids.empty())
        return;
    ShuffleArray(ids);
    // A range box whose text is no number (a damaged file, a paste) takes its designed text;
    // the boxes show the numbers the problems take, within 16 bits.
    ReadRangeLimits(QStringLiteral("2"), QStringLiteral("10"));
    for (int i = 0; i < 2; ++i)
        UsedWholeNumber(txtRange(i), -32768, 32767);
    const ProblemRange range = ReadProblemRange();
    const int n = std::clamp<int>(WS().Page().intQuestions, 0, kMaxQuestions);
    std::size_t next = 0;
    for (int j = 1; j <= n; ++j) {
        const ProblemText problem = MakeNumberProblem(ids[next], range);
        lblQuestion[j].setCaption(problem.question);
        lblAnswer[j].setCaption(problem.answer);
        next = (next + 1) % ids.size();
    }
}

void frmNumberProblems::FinalLayout()
{
    auto& page = WS().Page();
    // A count read from a file is held to what the page can show.
    page.intQuestions = static_cast<Integer>(std::clamp<int>(page.intQuestions, 0, kMaxQuestions));
    picWorksheet()->cls();
    if (CheckedTemplateIds().empty()) {
        picWorksheet()->setVisible(true);
        return;
    }
    SetQuestionAreaHeight();
    ClearAnswers();
    const int n = page.intQuestions;
    for (int i = 1; i <= kLoadedQuestions; ++i) {
        lblQuestion[i].setWordWrap(false);
        lblAnswer[i].setWordWrap(false);
    }
    const double areaRight = page.sngWrkSpcLeft + page.sngWrkSpcWidth;
    // Rows take the height of their wrapped question; a page of many long problems that
    // still runs past the question area is laid out in a smaller print size.
    LayoutToFit(questionArrays(), {lblQuestion, lblAnswer}, {}, false, [&] {
        ArrangeQuestionGrid();
        const double w = std::max(GetMaxWidth(lblAnswer, n), 36.0);
        for (int i = 1; i <= n; ++i) {
            runStep("FinalLayout", [&] {
                const Label* number = &lblNumber[i];
                Label* answer = &lblAnswer[i];
                Line* line = &ALine[i];
                Label* question = &lblQuestion[i];
                const double y = number->top();
                answer->move(number->left() + number->width() / 2 + 9, y);
                const double lineY = answer->top() + answer->height();
                line->setPoints(answer->left(), lineY, answer->left() + w, lineY);
                question->setWordWrap(false);
                question->move(line->x2() + 6, y);
                // The question wraps where it would pass the question area's right edge.
                const double room = std::min<double>(page.sngWrkSpcWidth - 9 - w - 9, areaRight - question->left());
                WrapWithin(question, room, QString());
                question->setVisible(true);
                line->setVisible(true);
            });
        }
    });
    picWorksheet()->setVisible(true);
}

void frmNumberProblems::Answers()
{
    if (CheckedTemplateIds().empty())
        return;
    WorksheetForm::Answers();
}

void frmNumberProblems::AnswersExtra()
{
    for (int i = 1; i <= WS().Page().intQuestions; ++i) {
        if (lblAnswer[i].height() > 15)
            ALine[i].setVisible(false);
    }
}

}  // namespace tv
