/*
 * Fills a 10 by 10 grid with numbers counted from a start value and a step typed on the option
 * panel. The constructor creates element 1 of each page array and binds the arrays, and
 * LoadControls extends them to their full count. PreLayoutHook draws the grid, FillTable writes
 * the captions, and FinalLayout fits and places the labels from the Shape1 cells, so the grid has
 * to be drawn before the labels are laid out.
 */
#include "worksheets/tables/frmHundredTable.h"

#include <QLabel>

#include "app/Layout.h"
#include "app/PageSetup.h"
#include "app/QuestionBlock.h"
#include "platform/page/Drawing.h"
#include "platform/controls/Controls.h"
#include "platform/page/PageElements.h"
#include "worksheets/tables/TableLayout.h"
#include "worksheets/tables/TableMath.h"
#include "worksheets/PanelParts.h"

namespace tv {

frmHundredTable::frmHundredTable(const WorksheetTypeInfo& type, QWidget* parent) : CellTableForm(type, parent)
{
    struct Box {
        QString name;
        const char* caption;
        const char* tip;
    };
    const Box boxes[] = {{QStringLiteral("txtStartAt"), "Start at:", "Number to start from."},
                         {QStringLiteral("txtIncrementBy"), "Increment by:", "Amount to increment by."}};
    // Each pass builds one row of caption, box and picture, 420 twips apart: k = 0 gives top 240
    // and k = 1 gives top 660. The caption and the picture start 30 twips lower than the box.
    for (int k = 0; k < 2; ++k) {
        const int top = 240 + k * 420;
        if (QLabel* caption = AddPanelText(fraTab(0), QString::fromLatin1(boxes[k].caption), 240, top + 30, 1300, 300))
            caption->setObjectName(k == 0 ? QStringLiteral("lblStartAt") : QStringLiteral("lblIncrementBy"));
        auto* box = host().addAt<TextBox>(boxes[k].name, 0, fraTab(0));
        box->move(1580, top, 600, 300);
        box->setText(QStringLiteral("1"));
        box->setMaxLength(4);
        box->setToolTipText(QString::fromLatin1(boxes[k].tip));
        box->onKeyPress = [](TextBox& b, int& key) { RangeKeyFilter(b, key); };
        box->onGotFocus = [](TextBox& b) {
            b.setSelStart(0);
            b.setSelLength(static_cast<int>(b.text().size()));
        };
        AddPanelPicture(host(), QStringLiteral("imgPosNeg"), k, fraTab(0), pictures::PosNeg, QString(), 2220, top + 30);
    }
    AddCellButtons(1260);

    AddPageLine(QStringLiteral("LineVertical"), 1);
    AddPageLine(QStringLiteral("LineHorizontal"), 1);
    host().addAt<Shape>(QStringLiteral("Shape1"), 1, picWorksheet())->setVisible(false);
    Label* number = AddPageLabel(QStringLiteral("lblNumber"), 1, QString());
    number->setAlignment(Alignment::Center);
    number->setToolTipText(QStringLiteral("Click here to clear number."));

    txtStartAt = Bind<TextBox>(u"txtStartAt");
    txtIncrementBy = Bind<TextBox>(u"txtIncrementBy");
    LineVertical = Bind<Line>(u"LineVertical");
    LineHorizontal = Bind<Line>(u"LineHorizontal");
    Shape1 = Bind<Shape>(u"Shape1");
    BindCells(u"lblNumber");
}

void frmHundredTable::LoadControls()
{
    // Ten cells across and ten down need eleven lines in each direction, the outer edges included.
    LoadArrays({LineVertical, LineHorizontal}, 11);
    LoadArrays({cellLabels(), Shape1}, kCells);
}

void frmHundredTable::ClearControls()
{
    ShowArrays({LineVertical, LineHorizontal}, 11, false);
    ShowArrays({cellLabels()}, kCells, false);
}

void frmHundredTable::ValidateRanges()
{
    for (const ElementArray<TextBox>* box : {&txtStartAt, &txtIncrementBy}) {
        ValidateTextBoxRange(*box, 1, 0, 0, 0);
        RangeDefaultsIfNotNumeric(*box, {QStringLiteral("1")});
    }
}

void frmHundredTable::PreLayoutHook()
{
    auto& page = WS().Page();
    page.intQuestions = kCells;
    DrawGrid(page.sngWrkSpcWidth, page.sngWrkSpcHeight, page.sngWrkSpcLeft, page.sngWrkSpcTop, 10, 10,
             LineVertical, LineHorizontal, Shape1);
}

void frmHundredTable::FillTable()
{
    // Both boxes are read once before the loop, so the whole table counts from the same pair of
    // values; the cell index handed on starts at 1, not 0.
    const long long start = WholeNumberOfBox(txtStartAt[0].text(), 1);
    const long long step = WholeNumberOfBox(txtIncrementBy[0].text(), 1);
    for (int i = 1; i <= kCells; ++i) {
        Label* l = cell(i);
        l->setCaption(HundredTableText(start, step, i));
        l->setVisible(true);
    }
    ShowAllCells();
}

void frmHundredTable::FinalLayout()
{
    runStep("FinalLayout", [&] {
        std::vector<Label*> labels;
        std::vector<const Element*> cells;
        for (int i = 1; i <= kCells; ++i) {
            labels.push_back(cell(i));
            cells.push_back(Shape1.at(i));
        }
        // Labels and cells were collected in the same order, so entry n of one list belongs to
        // entry n of the other. The font is fitted before the labels are aligned, because a
        // label's place in its cell depends on its size.
        FitLabelsToCells(labels, cells, WS().Font().sngSize, kTableCellPad);
    });
    runStep("FinalLayout", [&] {
        AlignLabelsInCells(cellLabels(), Shape1, kCells, 1, 0);
    });
    runStep("FinalLayout", [&] { RepaintHiddenCells(); });
    runStep("FinalLayout", [&] { CentreQuestionBlock(*this); });
    // The picture is shown last, once the labels are placed and the block is centred.
    runStep("FinalLayout", [&] { picWorksheet()->setVisible(true); });
}

}  // namespace tv
