#include "worksheets/tables/DrillTableForm.h"

#include "app/AppState.h"
#include "app/PageSetup.h"
#include "lib/runtime/Conversions.h"
#include "platform/page/Drawing.h"
#include "platform/controls/Controls.h"
#include "platform/page/PageElements.h"
#include "worksheets/tables/TableLayout.h"

namespace tv {

namespace {
const char* const kAnswerArrays[] = {"lblSecondNum", "lblThirdNum", "lblFourthNum", "lblFifthNum"};
constexpr double kSignSize = 12;  // canvas size of the corner signs (print size 24)

ElementArray<> arrayOf(const ElementHost& host, const QString& name)
{
    return ElementArray{const_cast<ElementHost*>(&host), name};
}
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
            l->setAutoSize(true);
            l->setAlignment(Alignment::Center);
            l->setVisible(false);
        }
        AddPageLabel(answerArray(d), 1, QString())->setAlignment(Alignment::Center);
    }
    AddPageLabel(QStringLiteral("lblNumber"), 1, QString());
}

QString DrillTableForm::answerArray(int drill) { return QString::fromLatin1(kAnswerArrays[drill - 1]); }
QString DrillTableForm::columnArray(int drill) { return QStringLiteral("lblHQuad%1").arg(drill); }
QString DrillTableForm::rowArray(int drill) { return QStringLiteral("lblVQuad%1").arg(drill); }
QString DrillTableForm::cellArray(int kind, int drill)
{
    return QStringLiteral("Shape%1%2").arg(kind).arg(QChar(QLatin1Char('A').unicode() + drill - 1));
}
QStringList DrillTableForm::answerArrays() const
{
    QStringList out;
    for (int d = 1; d <= kDrills; ++d)
        out << answerArray(d);
    return out;
}

// ---- Page elements ------------------------------------------------------------------------

void DrillTableForm::LoadControls()
{
    for (int d = 1; d <= kDrills; ++d) {
        for (int i = 2; i <= 7; ++i) {
            host().load(QStringLiteral("linVQuad%1").arg(d), i);
            host().load(QStringLiteral("linHQuad%1").arg(d), i);
        }
        for (int i = 1; i <= 7; ++i) {
            host().load(columnArray(d), i);
            host().load(rowArray(d), i);
        }
        for (int kind = 1; kind <= 3; ++kind)
            for (int i = 1; i <= kCells; ++i)
                host().load(cellArray(kind, d), i);
        for (int i = 2; i <= kCells; ++i)
            host().load(answerArray(d), i);
    }
    for (int d = 2; d <= kDrills; ++d)
        host().load(QStringLiteral("lblNumber"), d);
}

void DrillTableForm::ClearControls()
{
    for (int d = 1; d <= kDrills; ++d) {
        ShowArrays({QStringLiteral("linVQuad%1").arg(d), QStringLiteral("linHQuad%1").arg(d), columnArray(d), rowArray(d)},
                   7, false);
        ShowArrays({answerArray(d)}, kCells, false);
    }
    ShowArrays({QStringLiteral("lblNumber")}, kDrills, false);
}

void DrillTableForm::PreLayoutHook()
{
    auto& page = WS().Page();
    page.intQuestions = kCells;
    const double w = page.sngWrkSpcWidth / 2 - 12;
    const double h = page.sngWrkSpcHeight / 2 - 12;
    const double x1 = page.sngWrkSpcLeft + 6, x2 = x1 + w + 16.5;
    const double y1 = page.sngWrkSpcTop, y2 = y1 + h + 16.5;
    const double gridLeft[] = {x1, x2, x1, x2};
    const double gridTop[] = {y1, y1, y2, y2};
    for (int d = 1; d <= kDrills; ++d) {
        const auto k = static_cast<std::size_t>(d - 1);
        DrawTableGrid(w, h, gridLeft[k], gridTop[k], 6, 6, arrayOf(host(), QStringLiteral("linVQuad%1").arg(d)),
                      arrayOf(host(), QStringLiteral("linHQuad%1").arg(d)), arrayOf(host(), cellArray(1, d)),
                      arrayOf(host(), cellArray(2, d)), arrayOf(host(), cellArray(3, d)));
        Label* number = host().get<Label>(QStringLiteral("lblNumber"), d);
        number->setCaption(QString::number(d));
        number->setVisible(true);
    }
    placeDrillNumbers();
}

void DrillTableForm::placeDrillNumbers()
{
    // Each drill's number stands just left of its grid's top corner.
    for (int d = 1; d <= kDrills; ++d) {
        Label* number = host().get<Label>(QStringLiteral("lblNumber"), d);
        const Line* vertical = host().get<Line>(QStringLiteral("linVQuad%1").arg(d), 1);
        const Line* horizontal = host().get<Line>(QStringLiteral("linHQuad%1").arg(d), 1);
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
    runStep("LoadControls", [&] { LoadControls(); });
    runStep("LoadWorksheetSettings", [&] { LoadWorksheetSettings(); });
    runStep("RestoreWorksheetControls", [&] { RestoreWorksheetControls(*this); });
    runStep("SetupPicture", [&] { SetupPicture(*this); });
    runStep("ClearAnswers", [&] { ClearAnswers(); });
}

void DrillTableForm::AdjustLayout()
{
    runStep("AdjustLayout", [&] { picWorksheet()->setVisible(false); });
    Generate();
}

// ---- Numbers and answers ------------------------------------------------------------------

void DrillTableForm::ShowDrillNumbers(int drill, const DrillNumbers& numbers, const QString& sign)
{
    for (int k = 1; k <= 5; ++k) {
        host().get<Label>(columnArray(drill), k)->setCaption(QString::number(numbers.columns[static_cast<std::size_t>(k - 1)]));
        host().get<Label>(rowArray(drill), k)->setCaption(QString::number(numbers.rows[static_cast<std::size_t>(k - 1)]));
    }
    host().get<Label>(columnArray(drill), 0)->setCaption(sign);
}

void DrillTableForm::ComputeDrillAnswers(int drill)
{
    const DrillOperation op = Operation(drill);
    for (int r = 1; r <= 5; ++r) {
        const long long row = DrillNumberOf(host().get<Label>(rowArray(drill), r)->caption());
        for (int c = 1; c <= 5; ++c) {
            const long long column = DrillNumberOf(host().get<Label>(columnArray(drill), c)->caption());
            host().get<Label>(answerArray(drill), (r - 1) * 5 + c)->setCaption(DrillAnswerText(op, row, column));
        }
    }
}

// ---- Layout -------------------------------------------------------------------------------

void DrillTableForm::FinalLayout()
{
    for (int d = 1; d <= kDrills; ++d) {
        runStep("FinalLayout", [&] {
            Label* sign = host().get<Label>(columnArray(d), 0);
            sign->setFontBold(true);
            sign->setFontSize(kSignSize);
            sign->setVisible(true);
            for (int k = 1; k <= 5; ++k) {
                for (const QString& name : {columnArray(d), rowArray(d)}) {
                    Label* l = host().get<Label>(name, k);
                    l->setFontBold(true);
                    l->setVisible(true);
                }
            }
        });
        runStep("FinalLayout", [&] {
            // One size for the drill's numbers and answers: the worksheet's, or smaller
            // where one is wider than its cell.
            std::vector<Label*> labels;
            std::vector<const Element*> cells;
            for (int i = 1; i <= kCells; ++i) {
                labels.push_back(host().get<Label>(answerArray(d), i));
                cells.push_back(host().find(cellArray(1, d), i));
            }
            for (int k = 1; k <= 5; ++k) {
                labels.push_back(host().get<Label>(columnArray(d), k));
                cells.push_back(host().find(cellArray(2, d), k));
                labels.push_back(host().get<Label>(rowArray(d), k));
                cells.push_back(host().find(cellArray(3, d), k));
            }
            FitLabelsToCells(labels, cells, WS().Font().sngSize, kTableCellPad);
        });
        runStep("FinalLayout", [&] {
            AlignLabelsInCells(arrayOf(host(), answerArray(d)), arrayOf(host(), cellArray(1, d)), kCells, 1, 0);
            AlignLabelsInCells(arrayOf(host(), columnArray(d)), arrayOf(host(), cellArray(2, d)), 5, 0, 0);
            AlignLabelsInCells(arrayOf(host(), rowArray(d)), arrayOf(host(), cellArray(3, d)), 5, 0, 0);
        });
    }
    runStep("FinalLayout", [&] { placeDrillNumbers(); });
    runStep("FinalLayout", [&] { picWorksheet()->setVisible(true); });
}

}  // namespace tv
