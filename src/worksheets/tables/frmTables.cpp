#include "worksheets/tables/frmTables.h"

#include <cmath>

#include "app/AppState.h"
#include "lib/runtime/Random.h"
#include "platform/page/Drawing.h"
#include "platform/controls/Controls.h"
#include "platform/page/PageElements.h"
#include "worksheets/tables/TableLayout.h"
#include "worksheets/tables/TableMath.h"

namespace tv {

namespace {
const QString kRowHeaders = QStringLiteral("lblFactorV");
const QString kColumnHeaders = QStringLiteral("lblFactorH");
const QString kBody = QStringLiteral("lblMultiple");
}  // namespace

frmTables::frmTables(const WorksheetTypeInfo& type, QWidget* parent) : CellTableForm(type, kBody, parent)
{
    // Settings tab: the table, the scramble buttons, the hiding buttons.
    Frame* fra = AddFrame(QStringLiteral("fraTables"), fraTab(0), QStringLiteral("Tables"), 60, 120, 2640, 1260);
    AddOptionGroup(QStringLiteral("optTable"), fra,
                   {QStringLiteral("Multiplication 10 x 10"), QStringLiteral("Multiplication 12 x 12"),
                    QStringLiteral("Addition 10 x 10")},
                   {QStringLiteral("Generates a 10 x 10 multiplication table."),
                    QStringLiteral("Generates a 12 x 12 multiplication table."),
                    QStringLiteral("Generates a 10 x 10 addition table.")},
                   0);
    const QString captions[] = {QStringLiteral("Scramble Rows"), QStringLiteral("Scramble Columns")};
    const QString tips[] = {QStringLiteral("Scrambles the table rows."), QStringLiteral("Scrambles the table columns.")};
    for (int i = 0; i < 2; ++i) {
        auto* cmd = host().addAt<CommandButton>(QStringLiteral("cmdScramble"), i, fraTab(0));
        cmd->setCaption(captions[i]);
        cmd->setToolTipText(tips[i]);
        cmd->move(360, 1560 + i * 450, 2000, 375);
        cmd->onClick = [this, i](CommandButton&) {
            runStep("cmdScramble", [&] { i == 0 ? ScrambleRows() : ScrambleColumns(); });
        };
    }
    AddCellButtons(2580);
    auto* bag = host().add<ListBox>(QStringLiteral("lstRandomNumbers"), fraTab(0));
    bag->move(120, 6600, 600, 300);
    bag->setVisible(false);

    // The page: grid lines, cell rectangles (never shown, never printed) and labels.
    AddPageLine(QStringLiteral("LineVertical"), 1);
    AddPageLine(QStringLiteral("LineHorizontal"), 1);
    for (const char* name : {"Shape2", "Shape3"})
        host().addAt<Shape>(QString::fromLatin1(name), 0, picWorksheet())->setVisible(false);
    host().addAt<Shape>(QStringLiteral("Shape1"), 1, picWorksheet())->setVisible(false);
    for (const QString& name : {kColumnHeaders, kRowHeaders})
        host().addAt<Label>(name, 0, picWorksheet());
    host().addAt<Label>(kBody, 1, picWorksheet());
    const QString labelTips[] = {QStringLiteral("Click here to clear column."),
                                 QStringLiteral("Click here to clear row."),
                                 QStringLiteral("Click here to clear number.")};
    int k = 0;
    for (const QString& name : {kColumnHeaders, kRowHeaders, kBody}) {
        for (Label* l : {host().get<Label>(name, 0), host().get<Label>(name, 1)}) {
            if (!l)
                continue;
            l->setAutoSize(true);
            l->setAlignment(Alignment::Center);
            l->setToolTipText(labelTips[k]);
            l->setVisible(false);
        }
        ++k;
    }
}

int frmTables::TableSize() const { return IsSelected(QStringLiteral("optTable"), 1) ? 12 : 10; }

bool frmTables::Multiplication() const { return !IsSelected(QStringLiteral("optTable"), 2); }

void frmTables::LoadControls()
{
    for (int i = 2; i <= kLines; ++i) {
        host().load(QStringLiteral("LineVertical"), i);
        host().load(QStringLiteral("LineHorizontal"), i);
    }
    for (int i = 1; i <= kHeaders; ++i) {
        for (const char* name : {"Shape2", "Shape3", "lblFactorH", "lblFactorV"})
            host().load(QString::fromLatin1(name), i);
    }
    for (int i = 2; i <= kCells; ++i) {
        host().load(kBody, i);
        host().load(QStringLiteral("Shape1"), i);
    }
    // A click on the corner sign does nothing, so it offers no tip.
    host().get<Label>(kColumnHeaders, 0)->setToolTipText(QString());
}

void frmTables::ClearControls()
{
    ShowArrays({QStringLiteral("LineVertical"), QStringLiteral("LineHorizontal")}, kLines, false);
    for (int i = 0; i <= kHeaders; ++i) {
        for (const QString& name : {kColumnHeaders, kRowHeaders}) {
            if (Element* e = host().find(name, i))
                e->setVisible(false);
        }
    }
    ShowArrays({kBody}, 144, false);
}

void frmTables::PreLayoutHook()
{
    const int n = TableSize();
    auto& page = WS().Page();
    page.intQuestions = static_cast<Integer>(n * n);
    auto arr = [this](const char* name) { return ElementArray{&host(), QString::fromLatin1(name)}; };
    DrawTableGrid(page.sngWrkSpcWidth, page.sngWrkSpcHeight, page.sngWrkSpcLeft, page.sngWrkSpcTop, n + 1, n + 1,
                  arr("LineVertical"), arr("LineHorizontal"), arr("Shape1"), arr("Shape2"), arr("Shape3"));
}

void frmTables::Questions()
{
    const int n = TableSize();
    for (int i = 1; i <= n; ++i) {
        host().get<Label>(kColumnHeaders, i)->setCaption(QString::number(i));
        host().get<Label>(kRowHeaders, i)->setCaption(QString::number(i));
    }
    FillTable();
}

void frmTables::computeCells()
{
    const int n = TableSize();
    const bool times = Multiplication();
    for (int r = 1; r <= n; ++r) {
        const QString row = host().get<Label>(kRowHeaders, r)->caption();
        for (int c = 1; c <= n; ++c)
            cell((r - 1) * n + c)->setCaption(TableCellText(row, host().get<Label>(kColumnHeaders, c)->caption(), times));
    }
    ShowArrays({kBody}, WS().Page().intQuestions, true);
}

void frmTables::FillTable()
{
    computeCells();
    ShowAllCells();
}

void frmTables::scramble(const QString& headers)
{
    const int n = TableSize();
    auto* bag = host().get<ListBox>(QStringLiteral("lstRandomNumbers"));
    bag->clear();
    for (int v = 1; v <= n; ++v)
        bag->addItem(QString::number(v));
    for (int k = n; k >= 1; --k) {
        // Any value left is equally likely.
        const int m = bag->listCount();
        const int p = static_cast<int>(std::floor(m * static_cast<double>(rng().next()) + 1));
        host().get<Label>(headers, k)->setCaption(bag->list(p - 1));
        bag->removeItem(p - 1);
    }
    FillTable();
    // The new numbers stand centred in their cells at once.
    centreLabels();
}

void frmTables::ScrambleRows() { scramble(kRowHeaders); }

void frmTables::ScrambleColumns() { scramble(kColumnHeaders); }

void frmTables::PageLabelClicked(Label* label)
{
    if (!label)
        return;
    const int n = TableSize();
    const int k = label->index();
    if (label->name() == kRowHeaders) {
        if (k >= 1 && k <= n) {
            for (int c = 1; c <= n; ++c)
                HideCell((k - 1) * n + c);
        }
    } else if (label->name() == kColumnHeaders) {
        if (k >= 1 && k <= n) {
            for (int r = 1; r <= n; ++r)
                HideCell((r - 1) * n + k);
        }
    } else {
        CellTableForm::PageLabelClicked(label);
    }
}

void frmTables::centreLabels()
{
    const int n = TableSize();
    auto arr = [this](const QString& name) { return ElementArray{&host(), name}; };
    AlignLabelsInCells(arr(kBody), arr(QStringLiteral("Shape1")), n * n, 1, 0);
    AlignLabelsInCells(arr(kColumnHeaders), arr(QStringLiteral("Shape2")), n, 0, 0);
    AlignLabelsInCells(arr(kRowHeaders), arr(QStringLiteral("Shape3")), n, 0, 0);
}

void frmTables::fitLabels()
{
    const int n = TableSize();
    std::vector<Label*> labels;
    std::vector<const Element*> cells;
    auto add = [&](const QString& label, const char* cell, int first, int last) {
        for (int i = first; i <= last; ++i) {
            labels.push_back(host().get<Label>(label, i));
            cells.push_back(host().find(QString::fromLatin1(cell), i));
        }
    };
    add(kBody, "Shape1", 1, n * n);
    add(kColumnHeaders, "Shape2", 0, n);
    add(kRowHeaders, "Shape3", 1, n);
    FitLabelsToCells(labels, cells, WS().Font().sngSize, kTableCellPad);
}

void frmTables::FinalLayout()
{
    const int n = TableSize();
    // Captions and fonts first, so that every label is centred at its final size.
    runStep("FinalLayout", [&] {
        host().get<Label>(kColumnHeaders, 0)->setCaption(Multiplication() ? App().TimesSign : QStringLiteral("+"));
        for (int i = 0; i <= n; ++i) {
            host().get<Label>(kColumnHeaders, i)->setFontBold(true);
            host().get<Label>(kRowHeaders, i)->setFontBold(true);
        }
    });
    runStep("FinalLayout", [&] { fitLabels(); });
    runStep("FinalLayout", [&] { centreLabels(); });
    runStep("FinalLayout", [&] {
        host().get<Label>(kColumnHeaders, 0)->setVisible(true);
        for (int i = 1; i <= n; ++i) {
            host().get<Label>(kColumnHeaders, i)->setVisible(true);
            host().get<Label>(kRowHeaders, i)->setVisible(true);
        }
    });
    runStep("FinalLayout", [&] { RepaintHiddenCells(); });
    runStep("FinalLayout", [&] { picWorksheet()->setVisible(true); });
}

}  // namespace tv
