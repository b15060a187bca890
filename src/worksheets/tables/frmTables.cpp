/*
 * Builds a page holding one multiplication or addition table and keeps its numbers in step with
 * the factors printed along its edges. The header labels are the source of truth: Questions writes
 * them in order and a scramble redraws one edge, and both then go through FillTable, which works
 * out each body cell again from the captions. The chosen option gives the size n, and body cells
 * are numbered row by row with n as the stride. PreLayoutHook sets the question count that
 * computeCells uses to show the cells, and FinalLayout fits and centres the labels once captions
 * and fonts are settled.
 */
#include "worksheets/tables/frmTables.h"

#include <cmath>

#include "app/AppState.h"
#include "app/QuestionBlock.h"
#include "lib/runtime/Random.h"
#include "platform/page/Drawing.h"
#include "platform/controls/Controls.h"
#include "platform/page/PageElements.h"
#include "worksheets/tables/TableLayout.h"
#include "worksheets/tables/TableMath.h"

namespace tv {

frmTables::frmTables(const WorksheetTypeInfo& type, QWidget* parent) : CellTableForm(type, parent)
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
    // The index i is captured by value because the handler runs long after the loop has ended.
    // Button 0 scrambles the rows and button 1 the columns; their tops are 1560 and 2010.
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
    // A hidden list used as working storage: scramble keeps the factors not yet placed in it.
    auto* bag = host().add<ListBox>(QStringLiteral("lstRandomNumbers"), fraTab(0));
    bag->move(120, 6600, 600, 300);
    bag->setVisible(false);

    // The page: grid lines, cell rectangles (never shown, never printed) and labels.
    AddPageLine(QStringLiteral("LineVertical"), 1);
    AddPageLine(QStringLiteral("LineHorizontal"), 1);
    // Header cells start at 0, because index 0 is the corner, while body cells and grid lines
    // start at 1. LoadControls fills the arrays up to their limits from these first elements.
    for (const char* name : {"Shape2", "Shape3"})
        host().addAt<Shape>(QString::fromLatin1(name), 0, picWorksheet())->setVisible(false);
    host().addAt<Shape>(QStringLiteral("Shape1"), 1, picWorksheet())->setVisible(false);
    const struct {
        Label* label;
        QString tip;
    } labels[] = {
        {host().addAt<Label>(QStringLiteral("lblFactorH"), 0, picWorksheet()), QStringLiteral("Click here to clear column.")},
        {host().addAt<Label>(QStringLiteral("lblFactorV"), 0, picWorksheet()), QStringLiteral("Click here to clear row.")},
        {host().addAt<Label>(QStringLiteral("lblMultiple"), 1, picWorksheet()), QStringLiteral("Click here to clear number.")},
    };
    for (const auto& [l, tip] : labels) {
        l->setAutoSize(true);
        l->setAlignment(Alignment::Center);
        l->setToolTipText(tip);
        l->setVisible(false);
    }

    // Binding comes after the elements have been made, and each name here has to match the one
    // used above.
    optTable = Bind<OptionButton>(u"optTable");
    lstRandomNumbers = &BindOne<ListBox>(u"lstRandomNumbers");
    LineVertical = Bind<Line>(u"LineVertical");
    LineHorizontal = Bind<Line>(u"LineHorizontal");
    Shape1 = Bind<Shape>(u"Shape1");
    Shape2 = Bind<Shape>(u"Shape2");
    Shape3 = Bind<Shape>(u"Shape3");
    lblFactorH = Bind<Label>(u"lblFactorH");
    lblFactorV = Bind<Label>(u"lblFactorV");
    BindCells(u"lblMultiple");
}

// Option 1 is the only 12 x 12 table; the other two are 10 x 10.
int frmTables::TableSize() const { return optTable[1].value() ? 12 : 10; }

bool frmTables::Multiplication() const { return !optTable[2].value(); }

// The square of TableSize: 12 x 12 = 144 or 10 x 10 = 100. A new table size has to be added in
// both places.
int frmTables::RandomCellRange() { return optTable[1].value() ? 144 : 100; }

void frmTables::LoadControls()
{
    // The limits cover the larger table: 12 factors and a header make 13 rows and 13 columns,
    // which need 14 lines each way.
    LoadArrays({LineVertical, LineHorizontal}, kLines);
    for (int i = 1; i <= kHeaders; ++i) {
        for (const ElementArray<>& a : std::vector<ElementArray<>>{Shape2, Shape3, lblFactorH, lblFactorV})
            a.load(i);
    }
    LoadArrays({cellLabels(), Shape1}, kCells);
    // A click on the corner sign does nothing, so it offers no tip.
    lblFactorH[0].setToolTipText(QString());
}

void frmTables::ClearControls()
{
    // Everything up to the largest table is hidden, not just the size now chosen, since the option
    // may have changed since the page was drawn. Going from 12 x 12 to 10 x 10 would otherwise
    // leave cells 101 to 144 showing. A header that at() does not find is passed over.
    ShowArrays({LineVertical, LineHorizontal}, kLines, false);
    for (int i = 0; i <= kHeaders; ++i) {
        for (const ElementArray<Label>* headers : {&lblFactorH, &lblFactorV}) {
            if (Label* l = headers->at(i))
                l->setVisible(false);
        }
    }
    ShowArrays({cellLabels()}, 144, false);
}

void frmTables::PreLayoutHook()
{
    const int n = TableSize();
    auto& page = WS().Page();
    // computeCells shows this many body labels, so the count has to be set before the table is
    // filled.
    page.intQuestions = static_cast<Integer>(n * n);
    // One more row and column than there are factors, for the headers: 11 x 11 or 13 x 13.
    DrawTableGrid(page.sngWrkSpcWidth, page.sngWrkSpcHeight, page.sngWrkSpcLeft, page.sngWrkSpcTop, n + 1, n + 1,
                  LineVertical, LineHorizontal, Shape1, Shape2, Shape3);
}

void frmTables::Questions()
{
    // Writing 1 to n on both edges also undoes any earlier scramble.
    const int n = TableSize();
    for (int i = 1; i <= n; ++i) {
        lblFactorH[i].setCaption(QString::number(i));
        lblFactorV[i].setCaption(QString::number(i));
    }
    FillTable();
}

void frmTables::computeCells()
{
    // The stride is the current size, so one label stands in different places in different tables:
    // row 3, column 4 is cell (3 - 1) x 10 + 4 = 24 in a 10 x 10 table, but cell 28 in a 12 x 12
    // one.
    const int n = TableSize();
    const bool times = Multiplication();
    for (int r = 1; r <= n; ++r) {
        const QString row = lblFactorV[r].caption();
        for (int c = 1; c <= n; ++c)
            cell((r - 1) * n + c)->setCaption(TableCellText(row, lblFactorH[c].caption(), times));
    }
    ShowArrays({cellLabels()}, WS().Page().intQuestions, true);
}

void frmTables::FillTable()
{
    // Numbers come before visibility. ShowAllCells also means that a scramble brings back cells
    // hidden earlier.
    computeCells();
    ShowAllCells();
}

void frmTables::scramble(const ElementArray<Label>& headers)
{
    // Draws without putting back: each value from 1 to n enters the bag once and is removed when
    // placed, so no factor is repeated or lost.
    const int n = TableSize();
    ListBox* bag = lstRandomNumbers;
    bag->clear();
    for (int v = 1; v <= n; ++v)
        bag->addItem(QString::number(v));
    for (int k = n; k >= 1; --k) {
        // Any value left is equally likely.
        const int m = bag->listCount();
        // For a draw from 0 up to but not including 1, p runs from 1 to m. With m = 10 and a draw
        // of 0.37, floor(3.7 + 1) gives 4, the item at list index 3.
        const int p = static_cast<int>(std::floor(m * static_cast<double>(rng().next()) + 1));
        headers[k].setCaption(bag->list(p - 1));
        bag->removeItem(p - 1);
    }
    FillTable();
    // The new numbers stand centred in their cells at once.
    centreLabels();
}

void frmTables::ScrambleRows() { scramble(lblFactorV); }

void frmTables::ScrambleColumns() { scramble(lblFactorH); }

void frmTables::PageLabelClicked(Label* label)
{
    if (!label)
        return;
    // The bounds below leave out index 0, the corner. In a 10 x 10 table row factor 3 hides cells
    // 21 to 30, and column factor 4 hides 4, 14 and so on to 94. Body cells go to the base class.
    const int n = TableSize();
    const int k = label->index();
    if (lblFactorV.holds(label)) {
        if (k >= 1 && k <= n) {
            for (int c = 1; c <= n; ++c)
                HideCell((k - 1) * n + c);
        }
    } else if (lblFactorH.holds(label)) {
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
    AlignLabelsInCells(cellLabels(), Shape1, n * n, 1, 0);
    AlignLabelsInCells(lblFactorH, Shape2, n, 0, 0);
    AlignLabelsInCells(lblFactorV, Shape3, n, 0, 0);
}

void frmTables::fitLabels()
{
    // The two lists are parallel: entry i of one is the cell that bounds entry i of the other, so
    // they must grow together. The corner is taken from the column headers only, which is why the
    // row headers start at 1.
    const int n = TableSize();
    std::vector<Label*> labels;
    std::vector<const Element*> cells;
    auto add = [&](const ElementArray<Label>& label, const ElementArray<Shape>& cell, int first, int last) {
        for (int i = first; i <= last; ++i) {
            labels.push_back(label.at(i));
            cells.push_back(cell.at(i));
        }
    };
    add(cellLabels(), Shape1, 1, n * n);
    add(lblFactorH, Shape2, 0, n);
    add(lblFactorV, Shape3, 1, n);
    FitLabelsToCells(labels, cells, WS().Font().sngSize, kTableCellPad);
}

void frmTables::FinalLayout()
{
    const int n = TableSize();
    // Captions and fonts first, so that every label is centred at its final size.
    runStep("FinalLayout", [&] {
        // The sign follows the chosen option at each layout. Bold is set before fitting because it
        // changes the width of the numbers.
        lblFactorH[0].setCaption(Multiplication() ? App().TimesSign : QStringLiteral("+"));
        for (int i = 0; i <= n; ++i) {
            lblFactorH[i].setFontBold(true);
            lblFactorV[i].setFontBold(true);
        }
    });
    runStep("FinalLayout", [&] { fitLabels(); });
    runStep("FinalLayout", [&] { centreLabels(); });
    runStep("FinalLayout", [&] {
        // Only the column array's corner is shown; lblFactorV[0] stays hidden.
        lblFactorH[0].setVisible(true);
        for (int i = 1; i <= n; ++i) {
            lblFactorH[i].setVisible(true);
            lblFactorV[i].setVisible(true);
        }
    });
    runStep("FinalLayout", [&] { RepaintHiddenCells(); });
    runStep("FinalLayout", [&] { CentreQuestionBlock(*this); });
    runStep("FinalLayout", [&] { picWorksheet()->setVisible(true); });
}

}  // namespace tv
