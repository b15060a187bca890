#include "worksheets/tables/frmHundredTable.h"

#include <QLabel>

#include "app/PageSetup.h"
#include "platform/page/Drawing.h"
#include "platform/controls/Controls.h"
#include "platform/page/PageElements.h"
#include "worksheets/tables/TableLayout.h"
#include "worksheets/tables/TableMath.h"
#include "worksheets/PanelParts.h"

namespace tv {

namespace {
const QString kStart = QStringLiteral("txtStartAt");
const QString kStep = QStringLiteral("txtIncrementBy");
const QString kNumbers = QStringLiteral("lblNumber");
}  // namespace

frmHundredTable::frmHundredTable(const WorksheetTypeInfo& type, QWidget* parent)
    : CellTableForm(type, kNumbers, parent)
{
    struct Box {
        const QString& name;
        const char* caption;
        const char* tip;
    };
    const Box boxes[] = {{kStart, "Start at:", "Number to start from."},
                         {kStep, "Increment by:", "Amount to increment by."}};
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
    Label* number = AddPageLabel(kNumbers, 1, QString());
    number->setAlignment(Alignment::Center);
    number->setToolTipText(QStringLiteral("Click here to clear number."));
}

void frmHundredTable::LoadControls()
{
    for (int i = 2; i <= 11; ++i) {
        host().load(QStringLiteral("LineVertical"), i);
        host().load(QStringLiteral("LineHorizontal"), i);
    }
    for (int i = 2; i <= kCells; ++i) {
        host().load(kNumbers, i);
        host().load(QStringLiteral("Shape1"), i);
    }
}

void frmHundredTable::ClearControls()
{
    ShowArrays({QStringLiteral("LineVertical"), QStringLiteral("LineHorizontal")}, 11, false);
    ShowArrays({kNumbers}, kCells, false);
}

void frmHundredTable::ValidateRanges()
{
    for (const QString& name : {kStart, kStep}) {
        ValidateTextBoxRange(*this, name, 1, 0, 0, 0);
        RangeDefaultsIfNotNumeric(name, {QStringLiteral("1")});
    }
}

void frmHundredTable::PreLayoutHook()
{
    auto& page = WS().Page();
    page.intQuestions = kCells;
    DrawGrid(page.sngWrkSpcWidth, page.sngWrkSpcHeight, page.sngWrkSpcLeft, page.sngWrkSpcTop, 10, 10,
             ElementArray{&host(), QStringLiteral("LineVertical")}, ElementArray{&host(), QStringLiteral("LineHorizontal")},
             ElementArray{&host(), QStringLiteral("Shape1")});
}

void frmHundredTable::FillTable()
{
    const long long start = WholeNumberOfBox(host().get<TextBox>(kStart, 0)->text(), 1);
    const long long step = WholeNumberOfBox(host().get<TextBox>(kStep, 0)->text(), 1);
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
            cells.push_back(host().find(QStringLiteral("Shape1"), i));
        }
        FitLabelsToCells(labels, cells, WS().Font().sngSize, kTableCellPad);
    });
    runStep("FinalLayout", [&] {
        AlignLabelsInCells(ElementArray{&host(), kNumbers}, ElementArray{&host(), QStringLiteral("Shape1")}, kCells, 1, 0);
    });
    runStep("FinalLayout", [&] { RepaintHiddenCells(); });
    runStep("FinalLayout", [&] { picWorksheet()->setVisible(true); });
}

}  // namespace tv
