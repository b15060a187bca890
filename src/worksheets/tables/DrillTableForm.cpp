/*
 * Lays out a page of four 6 x 6 arithmetic drills and writes their numbers and answers. The
 * constructor makes the designed elements and binds each drill's arrays into m_drills;
 * LoadControls then adds the higher indices that the later steps use. PreLayoutHook draws the
 * grids, ShowDrillNumbers puts numbers on the header labels, and ComputeDrillAnswers works from
 * those captions, so the labels themselves are the store of the numbers. FinalLayout has to follow
 * the captions, since it sizes and places labels by their text. A saved worksheet takes another
 * path, restoring the elements without drawing a grid.
 */
#include "worksheets/tables/DrillTableForm.h"

#include "app/AppState.h"
#include "app/PageSetup.h"
#include "app/QuestionBlock.h"
#include "lib/runtime/Conversions.h"
#include "platform/page/Drawing.h"
#include "platform/controls/Controls.h"
#include "platform/page/PageElements.h"
#include "worksheets/tables/TableLayout.h"

namespace tv {

namespace {
// Listed in drill order, entry d - 1 belonging to drill d: drill 3 has its answers in
// lblFourthNum.
const char* const kAnswerArrays[] = {"lblSecondNum", "lblThirdNum", "lblFourthNum", "lblFifthNum"};
constexpr double kSignSize = 12;  // canvas size of the corner signs (print size 24)
}  // namespace

DrillTableForm::DrillTableForm(const WorksheetTypeInfo& type, QWidget* parent) : DrillPanelForm(type, parent)
{
    // Designed page elements: element 1 of the grid lines, body cells, drill numbers and
    // answers, element 0 of the header cells and header labels.
    for (int d = 1; d <= kDrills; ++d) {
        AddPageLine(QStringLiteral("linVQuad%1").arg(d), 1);
        AddPageLine(QStringLiteral("linHQuad%1").arg(d), 1);
        host().addAt<Shape>(cellArray(1, d), 1, picWorksheet())->setVisible(false);
        host().addAt<Shape>(cellArray(2, d), 0, picWorksheet())->setVisible(false);
        host().addAt<Shape>(cellArray(3, d), 0, picWorksheet())->setVisible(false);
        for (const QString& name : {columnArray(d), rowArray(d)}) {
            auto* l = host().addAt<Label>(name, 0, picWorksheet());
            // The header labels size themselves to their captions, so FinalLayout can hold their
            // width against the cell's when it picks a font size.
            l->setAutoSize(true);
            l->setAlignment(Alignment::Center);
            l->setVisible(false);
        }
        AddPageLabel(answerArray(d), 1, QString())->setAlignment(Alignment::Center);
    }
    AddPageLabel(QStringLiteral("lblNumber"), 1, QString());

    // A second pass, so that every array has its designed element before it is bound. Entry d - 1
    // holds drill d, the same offset drillElements applies.
    for (int d = 1; d <= kDrills; ++d) {
        DrillElements& e = m_drills[static_cast<std::size_t>(d - 1)];
        e.vertical = Bind<Line>(QStringLiteral("linVQuad%1").arg(d));
        e.horizontal = Bind<Line>(QStringLiteral("linHQuad%1").arg(d));
        e.bodyCells = Bind<Shape>(cellArray(1, d));
        e.headerRowCells = Bind<Shape>(cellArray(2, d));
        e.headerColumnCells = Bind<Shape>(cellArray(3, d));
        e.columns = Bind<Label>(columnArray(d));
        e.rows = Bind<Label>(rowArray(d));
        e.answers = Bind<Label>(answerArray(d));
    }
    lblNumber = Bind<Label>(u"lblNumber");
}

QString DrillTableForm::answerArray(int drill) { return QString::fromLatin1(kAnswerArrays[drill - 1]); }
QString DrillTableForm::columnArray(int drill) { return QStringLiteral("lblHQuad%1").arg(drill); }
QString DrillTableForm::rowArray(int drill) { return QStringLiteral("lblVQuad%1").arg(drill); }
QString DrillTableForm::cellArray(int kind, int drill)
{
    // The drill number becomes a letter counted from A: kind 2 of drill 3 gives "Shape2C". The
    // drill must be 1 to 4.
    return QStringLiteral("Shape%1%2").arg(kind).arg(QChar(QLatin1Char('A').unicode() + drill - 1));
}
std::vector<ElementArray<>> DrillTableForm::answerArrays() const
{
    std::vector<ElementArray<>> out;
    for (const DrillElements& e : m_drills)
        out.push_back(e.answers);
    return out;
}

// ---- Page elements ------------------------------------------------------------------------

void DrillTableForm::LoadControls()
{
    for (const DrillElements& e : m_drills) {
        for (int i = 2; i <= 7; ++i) {
            e.vertical.load(i);
            e.horizontal.load(i);
        }
        for (int i = 1; i <= 7; ++i) {
            e.columns.load(i);
            e.rows.load(i);
        }
        for (const ElementArray<Shape>* cells : {&e.bodyCells, &e.headerRowCells, &e.headerColumnCells})
            for (int i = 1; i <= kCells; ++i)
                cells->load(i);
        for (int i = 2; i <= kCells; ++i)
            e.answers.load(i);
    }
    for (int d = 2; d <= kDrills; ++d)
        lblNumber.load(d);
}

void DrillTableForm::ClearControls()
{
    for (const DrillElements& e : m_drills) {
        // The limits repeat the highest indices LoadControls loads, 7 for lines and header labels
        // and kCells for answers, so a change there has to be made here too.
        ShowArrays({e.vertical, e.horizontal, e.columns, e.rows}, 7, false);
        ShowArrays({e.answers}, kCells, false);
    }
    ShowArrays({lblNumber}, kDrills, false);
}

void DrillTableForm::PreLayoutHook()
{
    auto& page = WS().Page();
    // The count is that of one drill, 25 and not 100: index i occurs in all four answer arrays.
    page.intQuestions = kCells;
    // With an area 500 wide, w is 238, the left grid starts 6 in, the right one at 260.5, and that
    // one ends at 498.5, just inside the area. The 16.5 between the grids leaves room for the
    // right-hand drill's number, which stands left of its grid.
    const double w = page.sngWrkSpcWidth / 2 - 12;
    const double h = page.sngWrkSpcHeight / 2 - 12;
    const double x1 = page.sngWrkSpcLeft + 6, x2 = x1 + w + 16.5;
    const double y1 = page.sngWrkSpcTop, y2 = y1 + h + 16.5;
    // Drills 1 and 2 share the top row, 3 and 4 the bottom one.
    const double gridLeft[] = {x1, x2, x1, x2};
    const double gridTop[] = {y1, y1, y2, y2};
    for (int d = 1; d <= kDrills; ++d) {
        const auto k = static_cast<std::size_t>(d - 1);
        const DrillElements& e = m_drills[k];
        DrawTableGrid(w, h, gridLeft[k], gridTop[k], 6, 6, e.vertical, e.horizontal, e.bodyCells, e.headerRowCells,
                      e.headerColumnCells);
        Label& number = lblNumber[d];
        number.setCaption(QString::number(d));
        number.setVisible(true);
    }
    // Runs after the captions are set, because a number's left edge is worked out from its label's
    // width.
    placeDrillNumbers();
}

void DrillTableForm::placeDrillNumbers()
{
    // Each drill's number stands just left of its grid's top corner.
    for (int d = 1; d <= kDrills; ++d) {
        // The label's right edge ends 1.5 left of the grid's first vertical line: with the line at
        // 40 and a label 8 wide, it starts at 30.5. A drill lacking one of the three elements is
        // passed over.
        Label* number = lblNumber.at(d);
        const Line* vertical = drillElements(d).vertical.at(1);
        const Line* horizontal = drillElements(d).horizontal.at(1);
        if (number && vertical && horizontal)
            number->move(vertical->x1() - number->width() - 1.5, horizontal->y1() + 3);
    }
}

void DrillTableForm::LoadSavedWorksheet()
{
    // Numbers, answers, fonts and places all come from the file: nothing is drawn or laid
    // out, the answers are only hidden.
    runStep("ReadWorksheetSettings", [&] { ReadWorksheetSettings(*this); });
    runStep("SetupForm", [&] { SetupForm(*this); });
    // Comes before the restore so that the elements above the designed ones exist by then;
    // ClearAnswers comes last so that it acts on the restored labels.
    runStep("LoadControls", [&] { LoadControls(); });
    runStep("LoadWorksheetSettings", [&] { LoadWorksheetSettings(); });
    runStep("RestoreWorksheetControls", [&] { RestoreWorksheetControls(*this); });
    runStep("SetupPicture", [&] { SetupPicture(*this); });
    runStep("ClearAnswers", [&] { ClearAnswers(); });
}

void DrillTableForm::AdjustLayout()
{
    // The picture is hidden while the page is made again; the last step of FinalLayout shows it.
    runStep("AdjustLayout", [&] { picWorksheet()->setVisible(false); });
    Generate();
}

// ---- Numbers and answers ------------------------------------------------------------------

void DrillTableForm::ShowDrillNumbers(int drill, const DrillNumbers& numbers, const QString& sign)
{
    const DrillElements& e = drillElements(drill);
    for (int k = 1; k <= 5; ++k) {
        // Written without digit grouping because ComputeDrillAnswers reads the caption back by its
        // leading number: a grouped 1,000 would come back as 1.
        e.columns[k].setCaption(QString::number(numbers.columns[static_cast<std::size_t>(k - 1)]));
        e.rows[k].setCaption(QString::number(numbers.rows[static_cast<std::size_t>(k - 1)]));
    }
    e.columns[0].setCaption(sign);
}

void DrillTableForm::ComputeDrillAnswers(int drill)
{
    // Taken from the option buttons as they stand now, not as they stood when the numbers were
    // drawn, so the selection must not change between the two steps.
    const DrillOperation op = Operation(drill);
    const DrillElements& e = drillElements(drill);
    for (int r = 1; r <= 5; ++r) {
        const long long row = DrillNumberOf(e.rows[r].caption());
        for (int c = 1; c <= 5; ++c) {
            const long long column = DrillNumberOf(e.columns[c].caption());
            // Answers run row by row: row 3, column 2 goes to element (3 - 1) * 5 + 2 = 12. The
            // row number is passed first, which matters for subtraction and division, where the
            // column number is the left operand.
            e.answers[(r - 1) * 5 + c].setCaption(DrillAnswerText(op, row, column));
        }
    }
}

// ---- Layout -------------------------------------------------------------------------------

void DrillTableForm::FinalLayout()
{
    for (const DrillElements& e : m_drills) {
        runStep("FinalLayout", [&] {
            // The sign is element 0 of the column labels. It keeps its own size and stays out of
            // the common fit below, whose loops start at 1.
            Label& sign = e.columns[0];
            sign.setFontBold(true);
            sign.setFontSize(kSignSize);
            sign.setVisible(true);
            for (int k = 1; k <= 5; ++k) {
                for (const ElementArray<Label>* numbers : {&e.columns, &e.rows}) {
                    Label& l = (*numbers)[k];
                    // Bold is set before the fit, since it changes the width that is measured
                    // there.
                    l.setFontBold(true);
                    l.setVisible(true);
                }
            }
        });
        runStep("FinalLayout", [&] {
            // The corner cell, which the sign stands in, stands on the grid's top line: the
            // block stood in the middle of the area moves the grid and its questions' cells,
            // and a layout after that lays the sign on the grid as it stands.
            if (const Line* top = e.horizontal.at(1))
                for (Shape* corner : {e.headerRowCells.at(0), e.headerColumnCells.at(0)})
                    if (corner && corner->top() != top->y1())
                        corner->setTop(top->y1());
        });
        runStep("FinalLayout", [&] {
            // One size for the drill's numbers and answers: the worksheet's, or smaller
            // where one is wider than its cell.
            std::vector<Label*> labels;
            // The two lists run in step, so each label pushed needs its own cell pushed at the
            // same place: 25 answers and 10 header numbers make 35 pairs.
            std::vector<const Element*> cells;
            for (int i = 1; i <= kCells; ++i) {
                labels.push_back(e.answers.at(i));
                cells.push_back(e.bodyCells.at(i));
            }
            for (int k = 1; k <= 5; ++k) {
                labels.push_back(e.columns.at(k));
                cells.push_back(e.headerRowCells.at(k));
                labels.push_back(e.rows.at(k));
                cells.push_back(e.headerColumnCells.at(k));
            }
            FitLabelsToCells(labels, cells, WS().Font().sngSize, kTableCellPad);
        });
        // Alignment follows the fit, as a new font size changes the labels' dimensions and would
        // leave earlier positions off centre.
        runStep("FinalLayout", [&] {
            AlignLabelsInCells(e.answers, e.bodyCells, kCells, 1, 0);
            AlignLabelsInCells(e.columns, e.headerRowCells, 5, 0, 0);
            AlignLabelsInCells(e.rows, e.headerColumnCells, 5, 0, 0);
        });
    }
    // The drill numbers are set against the grid lines once more before the whole block is moved
    // to the middle.
    runStep("FinalLayout", [&] { placeDrillNumbers(); });
    runStep("FinalLayout", [&] { CentreQuestionBlock(*this); });
    runStep("FinalLayout", [&] { picWorksheet()->setVisible(true); });
}

}  // namespace tv
