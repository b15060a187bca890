/*
 * Draws four number grids, 3 x 3 or 4 x 4, each hiding a path whose numbers add up to a total
 * shown at one end. Questions fills the cells, picks a path for each trail, writes the total and
 * lays line segments from cell to cell, which the answers make visible. The tags and end points of
 * these segments are the page's record of the path. DrawGrids therefore reads the paths back
 * before it moves the grid lines and keeps them in m_pathsToKeep until FinalLayout lays them over
 * the moved cells. Cells count row by row from 1, and the end box counts as cell n * n + 1.
 */
#include "worksheets/puzzles/frmSecretTrail.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "app/AppState.h"
#include "app/Layout.h"
#include "app/PageSetup.h"
#include "app/QuestionBlock.h"
#include "app/Utilities.h"
#include "lib/RandomNumbers.h"
#include "lib/runtime/Conversions.h"
#include "lib/runtime/Random.h"
#include "platform/page/Drawing.h"
#include "platform/controls/Controls.h"
#include "platform/page/PageElements.h"
#include "platform/page/Pictures.h"
#include "worksheets/PanelParts.h"
#include "worksheets/tables/TableLayout.h"

namespace tv {

namespace {

const char* const kCellArrays[trails::kTrails] = {"lblFirstNum", "lblSecondNum", "lblThirdNum", "lblFourthNum"};

// Trails are numbered from 1 and the table from 0, hence the minus one.
QString trailCells(int t) { return QString::fromLatin1(kCellArrays[t - 1]); }
QString segments(int t) { return QStringLiteral("BuildLine%1").arg(t); }
QString trailOpButtons(int t) { return QStringLiteral("optOpTrail%1").arg(t); }
QString trailRangeBoxes(int t) { return QStringLiteral("txtRangeTrail%1").arg(t); }
QString decimalBoxes(int t) { return QStringLiteral("chkDecimals%1").arg(t); }

// These marks are the tags of the path segments: "2" for a segment that is part of the current
// path, "1" for one that is not. PathOnGrid and AnswersExtra rely on them to tell the two apart.
const QString kPathMark = QStringLiteral("2");
const QString kOffPathMark = QStringLiteral("1");

}  // namespace

frmSecretTrail::frmSecretTrail(const WorksheetTypeInfo& type, QWidget* parent)
    : PuzzleForm(type, PuzzleSteps{.generateAfterNew = true}, parent)
{
    BuildOptionPanel();
    BuildPage();

    // Binding goes by name, so it follows the building of the panel and the page.
    optSquareSize = Bind<OptionButton>(u"optSquareSize");
    for (int t = 1; t <= trails::kTrails; ++t) {
        TrailArrays& a = m_trailArrays[static_cast<std::size_t>(t - 1)];
        a.cells = Bind<Label>(trailCells(t));
        a.segments = Bind<Line>(segments(t));
        a.v = Bind<Line>(vLines(t));
        a.h = Bind<Line>(hLines(t));
    }
    ALine = Bind<Line>(u"ALine");
    lblFifthNum = Bind<Label>(u"lblFifthNum");
    lblSixthNum = Bind<Label>(u"lblSixthNum");
    lblNumber = Bind<Label>(u"lblNumber");
    lblLastNum = &BindOne<Label>(u"lblLastNum");
}

// ---- Option panel ------------------------------------------------------------------------

void frmSecretTrail::BuildOptionPanel()
{
    for (int t = 1; t <= trails::kTrails; ++t) {
        Trail& tr = trail(t);
        auto* fra = host().addAt<Frame>(QStringLiteral("Frame1"), t - 1, fraTab(0));
        fra->setCaption(QStringLiteral("Trail %1").arg(t));
        // Frames 1540 tall at steps of 1600 leave a gap of 60: the first ends at 1600 and the
        // second starts at 1660.
        fra->move(60, 60 + (t - 1) * 1600, 2675, 1540);

        const QString tips[2] = {QStringLiteral("Addition"), QStringLiteral("Subtraction")};
        for (int i = 0; i < 2; ++i) {
            auto* opt = host().addAt<OptionButton>(trailOpButtons(t), i, fra);
            // The caption is left blank because the sign picture, placed at 420 where the 300 wide
            // button ends, stands in for it.
            opt->setCaption(QStringLiteral(" "));
            opt->setToolTipText(tips[i]);
            opt->move(120 + i * 1000, 280, 300, 300);
            opt->setValue(i == 0);
            // A change of sign makes new numbers at once, except while IsLoading is set, so that
            // options set during loading do not replace the page's numbers.
            opt->onClick = [this](OptionButton&) {
                if (!App().IsLoading)
                    runStep("Generate", [&] { Generate(); });
            };
            tr.op[static_cast<std::size_t>(i)] = opt;
            AddPanelPicture(host(), i == 0 ? QStringLiteral("imgSignAddition") : QStringLiteral("imgSignSubtraction"), t - 1,
                            fra, i == 0 ? pictures::SignAddition : pictures::SignSubtraction, tips[i],
                            420 + i * 1000, 310);
        }

        const QString captions[2] = {QStringLiteral("Low:"), QStringLiteral("High:")};
        const QString rangeTips[2] = {QStringLiteral("Low number range."), QStringLiteral("High number range.")};
        for (int i = 0; i < 2; ++i) {
            auto* box = host().addAt<TextBox>(trailRangeBoxes(t), i, fra);
            box->setText(i == 0 ? QStringLiteral("1") : QStringLiteral("10"));
            box->setMaxLength(3);
            box->setToolTipText(rangeTips[i]);
            box->move(660 + i * 1280, 680, 560, 300);
            box->onKeyPress = [](TextBox&, int& k) { DigitsOnly(k); };
            // Selects as many characters as the box can take by typing, so that the next digit
            // replaces the old value instead of being added to it.
            box->onGotFocus = [](TextBox& b) {
                b.setSelStart(0);
                b.setSelLength(3);
            };
            AddPanelText(fra, captions[i], 120 + i * 1280, 710, 540, 280);
        }
        tr.range = Bind<TextBox>(trailRangeBoxes(t));

        AddPanelText(fra, QStringLiteral("Decimals:"), 120, 1110, 900, 280);
        for (int k = 0; k < 3; ++k) {
            auto* chk = host().addAt<CheckBox>(decimalBoxes(t), k, fra);
            chk->setCaption(QString::number(k));
            chk->setToolTipText(QStringLiteral("Number of decimal places."));
            chk->move(1060 + k * 520, 1080, 500, 300);
            // The index of a check box is also its number of decimal places, which
            // FillTrailNumbers depends on. Whole numbers are the initial choice.
            chk->setValue(k == 0 ? vbChecked : vbUnchecked);
            // The group is looked up through t when the box is clicked, because tr.decimals is
            // bound only after this loop. The trail number is captured by value since the handler
            // outlives the loop.
            chk->onClick = [this, t](CheckBox& clicked) { CheckGroupClicked(clicked, trail(t).decimals); };
        }
        tr.decimals = Bind<CheckBox>(decimalBoxes(t));
        AddToCheckGroups(tr.decimals, QStringLiteral("Trail %1 Decimals").arg(t));
    }

    auto* size = host().add<Frame>(QStringLiteral("Frame2"), fraTab(1));
    size->setCaption(QStringLiteral("Size"));
    size->move(120, 120, 2500, 900);
    const QString sizes[2] = {QStringLiteral("3 x 3"), QStringLiteral("4 x 4")};
    for (int i = 0; i < 2; ++i) {
        auto* opt = host().addAt<OptionButton>(QStringLiteral("optSquareSize"), i, size);
        opt->setCaption(sizes[i]);
        opt->setToolTipText(QStringLiteral("Selects the size of the secret trails."));
        opt->move(120, 280 + i * 300, 2200, 280);
        opt->setValue(i == 0);
        opt->onClick = [this](OptionButton&) {
            if (!App().IsLoading)
                runStep("Generate", [&] { Generate(); });
        };
    }
}

// Gives the cells per side, or 0 when neither size is selected. Callers have to stop at 0 before
// they work out a row or column, since that divides by this value.
int frmSecretTrail::GridSize() const
{
    if (optSquareSize[0].value())
        return 3;
    if (optSquareSize[1].value())
        return 4;
    return 0;
}

// ---- Page elements -----------------------------------------------------------------------

void frmSecretTrail::BuildPage()
{
    // The designed element 1 of every array; LoadControls adds the others.
    for (int t = 1; t <= trails::kTrails; ++t) {
        AddPageLine(vLines(t), 1);
        AddPageLine(hLines(t), 1);
    }
    AddPageLine(QStringLiteral("ALine"), 1);
    // Segments start out marked as off the path, so PathOnGrid finds no path on a page that has
    // not been filled yet.
    for (int t = 1; t <= trails::kTrails; ++t)
        AddPageLine(segments(t), 1)->setTag(kOffPathMark);
    for (int t = 1; t <= trails::kTrails; ++t)
        AddPageLabel(trailCells(t), 1, QStringLiteral("0"))->setBorderStyle(BorderStyle::FixedSingle);
    AddPageLabel(QStringLiteral("lblFifthNum"), 1, QStringLiteral("Start"))->setBorderStyle(BorderStyle::FixedSingle);
    AddPageLabel(QStringLiteral("lblSixthNum"), 1, QStringLiteral("0"))->setBorderStyle(BorderStyle::FixedSingle);
    AddPageLabel(QStringLiteral("lblNumber"), 1, QStringLiteral("1."));
    AddPageLabel(QStringLiteral("lblLastNum"), 0, QStringLiteral("0"))->setBorderStyle(BorderStyle::FixedSingle);
}

void frmSecretTrail::LoadControls()
{
    // Arrays are grouped by kind because each kind is extended to its own number of elements.
    std::vector<ElementArray<>> lines, segmentArrays, cellArrays;
    for (const TrailArrays& a : m_trailArrays) {
        lines.push_back(a.v);
        lines.push_back(a.h);
        segmentArrays.push_back(a.segments);
        cellArrays.push_back(a.cells);
    }
    // A grid of n cells needs n + 1 lines each way, so five cover the 4 x 4 size.
    LoadArrays(lines, 5);
    LoadArrays({ALine}, 8);
    LoadArrays(segmentArrays, trails::kSegments);
    // The borders given in BuildPage come off the first elements before LoadArrays adds the rest
    // of these arrays.
    for (const TrailArrays& a : m_trailArrays)
        a.cells[1].setBorderStyle(BorderStyle::None);
    for (const ElementArray<Label>* boxes : {&lblFifthNum, &lblSixthNum})
        (*boxes)[1].setBorderStyle(BorderStyle::None);
    lblLastNum->setBorderStyle(BorderStyle::None);
    LoadArrays(cellArrays, trails::kSegments);
    LoadArrays({lblSixthNum, lblNumber}, trails::kTrails);
    LoadArrays({lblFifthNum}, trails::kTrails);
    // Comes last because it looks up elements that exist only once the arrays have been extended.
    BindPage();
}

// Stores pointers to each trail's page elements so that the other methods can reach them by trail
// and index. Slot 0 of the arrays stays unused, which lets cell and line numbers serve directly as
// indexes.
void frmSecretTrail::BindPage()
{
    for (int t = 1; t <= trails::kTrails; ++t) {
        Trail& tr = trail(t);
        const TrailArrays& a = m_trailArrays[static_cast<std::size_t>(t - 1)];
        for (int k = 1; k <= trails::kSegments; ++k) {
            tr.cell[static_cast<std::size_t>(k)] = a.cells.at(k);
            tr.segment[static_cast<std::size_t>(k)] = a.segments.at(k);
        }
        for (int i = 1; i <= 5; ++i) {
            tr.v[static_cast<std::size_t>(i)] = a.v.at(i);
            tr.h[static_cast<std::size_t>(i)] = a.h.at(i);
        }
        tr.endLine = ALine.at(t);
        tr.endBox = lblSixthNum.at(t);
        tr.marker = lblFifthNum.at(t);
        tr.caption = lblNumber.at(t);
    }
}

void frmSecretTrail::ClearControls()
{
    for (int t = 1; t <= trails::kTrails; ++t) {
        Trail& tr = trail(t);
        // Goes through all five lines and not just those of the current size; otherwise the fifth
        // lines of a 4 x 4 grid would remain after a change to 3 x 3.
        for (int i = 1; i <= 5; ++i) {
            tr.v[static_cast<std::size_t>(i)]->setVisible(false);
            tr.h[static_cast<std::size_t>(i)]->setVisible(false);
        }
    }
    ShowArrays({ALine}, 8, false);
    for (int t = 1; t <= trails::kTrails; ++t) {
        Trail& tr = trail(t);
        for (int k = 1; k <= trails::kSegments; ++k) {
            tr.cell[static_cast<std::size_t>(k)]->setVisible(false);
            tr.segment[static_cast<std::size_t>(k)]->setVisible(false);
            // Resetting the mark also forgets the path: from here on PathOnGrid returns nothing
            // for this trail until a new path is laid.
            tr.segment[static_cast<std::size_t>(k)]->setTag(kOffPathMark);
        }
    }
}

void frmSecretTrail::LoadWorksheetSettings()
{
    for (int t = 1; t <= trails::kTrails; ++t)
        trail(t).marker->setCaption(QStringLiteral(">>>"));
}

// ---- Grids -------------------------------------------------------------------------------

void frmSecretTrail::DrawGrids()
{
    const int n = GridSize();
    if (n == 0)
        return;
    // A path already on the page (a page set-up change keeps the numbers) is read back
    // from the grid it was drawn on, before the grid moves.
    for (int t = 1; t <= trails::kTrails; ++t) {
        // An empty result is stored as no value, which tells FinalLayout to look for a path on the
        // page itself.
        std::vector<int> path = PathOnGrid(t);
        m_pathsToKeep[static_cast<std::size_t>(t - 1)] =
            path.empty() ? std::nullopt : std::optional<std::vector<int>>(std::move(path));
    }
    // Drawn from the question area's top and middle, the trails are drawn again as much
    // lower as stands them in the middle of the area. Where the area is too short for the two
    // rows of trails (a tall header), the grids are drawn less tall by what the lower ones
    // reach past it, their lines' ink counted: each unit off a grid's height takes at least a
    // unit off the lower trails' reach.
    const auto& page = WS().Page();
    // This comes to 35 percent of the area's height: with 800 units, 400 - 120 = 280 for each
    // grid. The rest leaves room for the end boxes and captions below the grids.
    double h = page.sngWrkSpcHeight / 2.0 - page.sngWrkSpcHeight * 0.15;
    DrawTrailGrids(0, h);
    auto [top, bottom] = TrailsReach();
    const double inkBelow = trail(1).h[1] ? RuleInkWidth(*trail(1).h[1]) / 2 : 0;
    if (const double over = bottom + inkBelow - (page.sngWrkSpcTop + page.sngWrkSpcHeight); over > 0) {
        // An overrun of 30 turns a height of 280 into 250. The lower limit of 1 keeps the height
        // positive in a very short area. The reach is measured again because the drop below is
        // worked out from it.
        h = std::max(h - over, 1.0);
        DrawTrailGrids(0, h);
        std::tie(top, bottom) = TrailsReach();
    }
    const double drop =
        CentringDropWithin(top, bottom, page.sngWrkSpcTop, page.sngWrkSpcTop + page.sngWrkSpcHeight);
    if (drop != 0)
        DrawTrailGrids(drop, h);
}

// Draws the four grids with their end boxes, start markers and captions at height h, shifted down
// by drop. DrawGrids may call it up to three times in a row, so each position is worked out from
// the question area and never from where an element stood before.
void frmSecretTrail::DrawTrailGrids(double drop, double h)
{
    const int n = GridSize();
    const auto& page = WS().Page();
    const double w = page.sngWrkSpcWidth / 2.0 - 24;
    for (int t = 1; t <= trails::kTrails; ++t) {
        Trail& tr = trail(t);
        // Trails 1 and 3 stand on the left, 2 and 4 on the right. In an area from 0 to 600 the
        // width is 276, so the left grids run from 15 to 291 and the right ones from 324 to 600.
        const double left = (t == 1 || t == 3) ? page.sngWrkSpcLeft + 15 : page.sngWrkSpcRight - w;
        const double top = drop + ((t == 1 || t == 2) ? page.sngWrkSpcTop : page.sngWrkSpcCenterH + 6);
        DrawGrid(w, h, left, top, n, n, ElementArray{&host(), vLines(t)}, ElementArray{&host(), hLines(t)});

        // The end box: the last column's sides one cell longer, closed by ALine(t).
        Line* a = tr.v[static_cast<std::size_t>(n)];
        Line* b = tr.v[static_cast<std::size_t>(n + 1)];
        // Lengthens each side by one cell: with n = 3, a line from 0 to 300 now ends at 400. This
        // counts on DrawGrid having just set the lines; without that the sides would grow with
        // every call.
        for (Line* side : {a, b})
            side->setY2(side->y2() + (side->y2() - side->y1()) / n);
        tr.endLine->setPoints(a->x1(), b->y2(), b->x2(), b->y2());
        tr.endLine->setVisible(true);

        // The start marker, its right edge 1.5 left of the grid, centred on the start row on
        // every paper (a marker one text height below a row's top line drifts towards that
        // line in the tall cells of Legal paper); a marker wider than the room left of a
        // left-hand grid starts at the question area's edge instead of in the page margin.
        Label* marker = tr.marker;
        marker->setLeft(std::max<double>(tr.v[1]->x1() - marker->width() - 1.5, page.sngWrkSpcLeft));
        const int r = trails::StartRow(n, t);
        const double y = tr.h[static_cast<std::size_t>(r)]->y1();
        const double next = tr.h[static_cast<std::size_t>(r + 1)]->y1();
        // For a row from 100 to 140 and a marker 12 high this gives 100 + 20 - 6 = 114.
        marker->setTop(y + (next - y) / 2 - marker->height() / 2);
        marker->setVisible(true);

        tr.caption->move(tr.v[1]->x1(), tr.h[static_cast<std::size_t>(n + 1)]->y1() + 6);
        tr.caption->setVisible(true);
        // Has to follow the closing line, whose position PlaceEndBox reads.
        PlaceEndBox(t);
    }
}

// Measures the highest and lowest points the trails take up, from their lines, end boxes, markers
// and captions. Cell numbers are not measured, as they are centred between those lines. The result
// is 0 and 0 when there is nothing to measure.
std::pair<double, double> frmSecretTrail::TrailsReach() const
{
    const int n = GridSize();
    double top = 0, bottom = 0;
    bool any = false;
    const auto add = [&](const Element* e) {
        if (!e)
            return;
        const auto [t, b] = BlockReachOf(*e);
        // The first element sets both limits. Starting from the initial zeros would make the top 0
        // even when everything stands lower down.
        top = any ? std::min(top, t) : t;
        bottom = any ? std::max(bottom, b) : b;
        any = true;
    };
    for (const Trail& tr : m_trails) {
        // Only the lines of the current size count; on a 3 x 3 page the fifth lines are not part
        // of the grid.
        for (int i = 1; i <= n + 1; ++i) {
            add(tr.v[static_cast<std::size_t>(i)]);
            add(tr.h[static_cast<std::size_t>(i)]);
        }
        for (const Element* e : {static_cast<const Element*>(tr.endLine), static_cast<const Element*>(tr.endBox),
                                 static_cast<const Element*>(tr.marker), static_cast<const Element*>(tr.caption)})
            add(e);
    }
    return {top, bottom};
}


// Centres a cell's number between the grid lines around it. Since the label's own width and height
// enter into this, it has to be called again whenever the caption or the print size changes.
void frmSecretTrail::PlaceCell(int t, int cell)
{
    const int n = GridSize();
    Trail& tr = trail(t);
    // In a 4 x 4 grid cell 7 gives row 6 / 4 + 1 = 2 and column 6 % 4 + 1 = 3.
    const int r = (cell - 1) / n + 1, c = (cell - 1) % n + 1;
    const double y = tr.h[static_cast<std::size_t>(r)]->y1(), yNext = tr.h[static_cast<std::size_t>(r + 1)]->y1();
    const double x = tr.v[static_cast<std::size_t>(c)]->x1(), xNext = tr.v[static_cast<std::size_t>(c + 1)]->x1();
    Label* l = tr.cell[static_cast<std::size_t>(cell)];
    l->move(x + (xNext - x) / 2 - l->width() / 2, y + (yNext - y) / 2 - l->height() / 2);
    l->setVisible(true);
}

void frmSecretTrail::PlaceEndBox(int t)
{
    const int n = GridSize();
    Trail& tr = trail(t);
    const double x = tr.v[static_cast<std::size_t>(n)]->x1(), xNext = tr.v[static_cast<std::size_t>(n + 1)]->x1();
    const double y = tr.h[static_cast<std::size_t>(n + 1)]->y1();
    Label* l = tr.endBox;
    // The number sits 3 units below the middle of the box. PathOnGrid adds the same 3 when it
    // looks for the end of a path, so the two values have to change together.
    l->move(x + (xNext - x) / 2 - l->width() / 2, y + (tr.endLine->y1() - y) / 2 - l->height() / 2 + 3);
    l->setVisible(true);
}

void frmSecretTrail::PlaceTrailNumbers()
{
    const int n = GridSize();
    if (n == 0)
        return;
    // Every number of the page at one size, the worksheet's or the largest smaller one at
    // which each stands inside its cell or end box: a subtraction trail's start number is the
    // sum of its path, and decimals make numbers wider than the range's ends.
    std::vector<Label*> labels;
    // The two lists run in parallel: the room at an index belongs to the label at the same index,
    // so each push to one needs its push to the other.
    std::vector<QSizeF> rooms;
    for (int t = 1; t <= trails::kTrails; ++t) {
        const Trail& tr = trail(t);
        for (int k = 1; k <= n * n; ++k) {
            const int r = (k - 1) / n + 1, c = (k - 1) % n + 1;
            labels.push_back(tr.cell[static_cast<std::size_t>(k)]);
            rooms.emplace_back(tr.v[static_cast<std::size_t>(c + 1)]->x1() - tr.v[static_cast<std::size_t>(c)]->x1(),
                               tr.h[static_cast<std::size_t>(r + 1)]->y1() - tr.h[static_cast<std::size_t>(r)]->y1());
        }
        labels.push_back(tr.endBox);
        rooms.emplace_back(tr.v[static_cast<std::size_t>(n + 1)]->x1() - tr.v[static_cast<std::size_t>(n)]->x1(),
                           tr.endLine->y1() - tr.h[static_cast<std::size_t>(n + 1)]->y1());
    }
    FitLabelsToCells(labels, rooms, WS().Font().sngSize, kTableCellPad);
    // A change of print size changes the labels' width and height, so the numbers are centred
    // afresh once the size is settled.
    for (int t = 1; t <= trails::kTrails; ++t) {
        for (int k = 1; k <= n * n; ++k)
            PlaceCell(t, k);
        PlaceEndBox(t);
    }
}

void frmSecretTrail::FinalLayout()
{
    // An opened file's grids are drawn again, the paths read back first.
    DrawGridsIfOpening();
    const VbColor color = GetAnswerColor(App().OptionSettings.AnswerColor);
    for (int t = 1; t <= trails::kTrails; ++t)
        for (int k = 1; k <= trails::kSegments; ++k)
            trail(t).segment[static_cast<std::size_t>(k)]->setBorderColor(color);
    // The numbers go first, because PlaceSegments takes its end points from the middles of the
    // number labels.
    runStep("PlaceTrailNumbers", [&] { PlaceTrailNumbers(); });
    // The paths stay on their cells wherever the grids now stand.
    for (int t = 1; t <= trails::kTrails; ++t) {
        runStep("PlaceSegments", [&] {
            auto& kept = m_pathsToKeep[static_cast<std::size_t>(t - 1)];
            // A path kept by DrawGrids takes precedence, as its segments may still lie where the
            // grid used to be. Without one, the segments are read against the present grid lines.
            // The path is copied, so clearing the kept value on the next line does not affect it.
            const std::vector<int> path = kept ? *kept : PathOnGrid(t);
            kept.reset();
            // With no path found the segments are left as they are.
            if (!path.empty())
                PlaceSegments(t, path);
        });
    }
    picWorksheet()->setVisible(true);
}

// ---- Numbers and paths ---------------------------------------------------------------------

void frmSecretTrail::ValidateRanges()
{
    for (int t = 1; t <= trails::kTrails; ++t)
        runStep("ValidateRanges", [&] { ValidateTextBoxRange(trail(t).range, 2, 0, 0, 0); });
}

void frmSecretTrail::Questions()
{
    // The page stays hidden until FinalLayout has placed everything.
    picWorksheet()->setVisible(false);
    runStep("ClearAnswers", [&] { ClearAnswers(); });
    // The order matters: the total is added up from the captions filled in here, and the segments
    // need the positions the next step gives the labels.
    runStep("FillTrailNumbers", [&] { FillTrailNumbers(); });
    runStep("PlaceTrailNumbers", [&] { PlaceTrailNumbers(); });
    if (GridSize() == 0)
        return;
    for (int t = 1; t <= trails::kTrails; ++t)
        runStep("BuildTrailPath", [&] { BuildTrailPath(t); });
}

void frmSecretTrail::FillTrailNumbers()
{
    const int n = GridSize();
    for (int t = 1; t <= trails::kTrails; ++t) {
        Trail& tr = trail(t);
        // CDbl needs numeric text, so a range that is not numeric first falls back to 10 and 50.
        RangeDefaultsIfNotNumeric(tr.range, {QStringLiteral("10"), QStringLiteral("50")});
        const double low = CDbl(tr.range[0].text());
        const double high = CDbl(tr.range[1].text());
        trails::AllowedPlaces allowed{};
        // Index k stands for k decimal places, matching the order of the check boxes.
        for (int k = 0; k < 3; ++k)
            allowed[static_cast<std::size_t>(k)] = IsChecked(tr.decimals, k);
        for (int k = 1; k <= n * n; ++k) {
            const double value = GetRandomNumber(low, high, true);
            // The decimal factor is asked for anew for each cell, from the places ticked for this
            // trail.
            tr.cell[static_cast<std::size_t>(k)]->setCaption(trails::CellText(value, trails::DecimalFactor(allowed)));
        }
    }
}

// Picks a path for a trail whose cells are already filled, writes the total to the end that the
// operation calls for and lays the segments. The cells' captions are its input, so it depends on
// FillTrailNumbers having run before it.
void frmSecretTrail::BuildTrailPath(int t)
{
    const int n = GridSize();
    Trail& tr = trail(t);
    // Clears the marks of the previous path first; if the new path is shorter, the old tail would
    // otherwise still count as part of it.
    for (int k = 1; k <= trails::kSegments; ++k)
        tr.segment[static_cast<std::size_t>(k)]->setTag(kOffPathMark);
    const std::vector<int>& path = trails::Path(n, t, trails::CaseOf(rng().next()));

    const bool addition = tr.op[0]->value();
    tr.caption->setCaption(QStringLiteral("%1.   ").arg(t) + (addition ? QStringLiteral("+") : App().MinusSign));

    QStringList texts;
    // Cell k ends up at index k - 1 of the list.
    for (int k = 1; k <= n * n; ++k)
        texts << tr.cell[static_cast<std::size_t>(k)]->caption();
    // Adding up the captions, not the random values behind them, makes the total agree with the
    // numbers as printed. It has to happen before the start cell is overwritten below.
    const QString sum = trails::SumText(trails::PathSum(texts, path));
    Label* start = tr.cell[static_cast<std::size_t>(path.front())];
    // Take a path over 4, 7 and 5, with the total 16. For addition the end box shows 16. For
    // subtraction the start cell becomes 16 and the end box shows the old start number 4, as 16 -
    // 7 - 5 = 4.
    if (addition) {
        tr.endBox->setCaption(sum);
    } else {
        // The start number is copied to the end box before the total replaces it; the other way
        // round both ends would show the total.
        tr.endBox->setCaption(start->caption());
        start->setCaption(sum);
        // The total may be wider than the number it replaces, so the start cell is centred again.
        PlaceCell(t, path.front());
    }
    // The end box is placed before the segments because the last one ends at its middle.
    PlaceEndBox(t);
    PlaceSegments(t, path);
}

// Returns the middle of a number label, with n * n + 1 standing for the end box. It reads the
// label and not the grid lines, so the labels must be in place before segments are laid.
QPointF frmSecretTrail::CellCentreOnGrid(int t, int cell) const
{
    const int n = GridSize();
    const Trail& tr = trail(t);
    const Label* l = cell == n * n + 1 ? tr.endBox : tr.cell[static_cast<std::size_t>(cell)];
    return {l->left() + l->width() / 2, l->top() + l->height() / 2};
}

// Lays the path's segments and marks them as used. It changes neither their visibility nor the
// marks of segments beyond the path.
void frmSecretTrail::PlaceSegments(int t, const std::vector<int>& path)
{
    const int n = GridSize();
    Trail& tr = trail(t);
    const int k = static_cast<int>(path.size());
    // A path of k cells takes k segments, the last leading from the final cell to the end box.
    // With 5 cells in a 3 x 3 grid, segments 1 to 4 join the cells and segment 5 goes to number
    // 10.
    for (int j = 1; j <= k && j <= trails::kSegments; ++j) {
        const QPointF from = CellCentreOnGrid(t, path[static_cast<std::size_t>(j - 1)]);
        const QPointF to = CellCentreOnGrid(t, j < k ? path[static_cast<std::size_t>(j)] : n * n + 1);
        Line* s = tr.segment[static_cast<std::size_t>(j)];
        s->setPoints(from.x(), from.y(), to.x(), to.y());
        // The plain mark leads the tag; items the line settings added stay behind it.
        const QString tag = s->tag();
        const qsizetype bar = tag.indexOf(QLatin1Char('|'));
        // A tag "1|x" becomes "2|x", and one without a bar becomes just "2".
        s->setTag(bar < 0 ? kPathMark : kPathMark + tag.mid(bar));
    }
}

// Works out a trail's path from its marked segments by matching their end points to the middles of
// the cells. The result has the form PlaceSegments takes: cells in order, without the end box. It
// is empty when there is no path, when a point matches no cell, or when the segments do not join
// up.
std::vector<int> frmSecretTrail::PathOnGrid(int t) const
{
    const int n = GridSize();
    if (n == 0)
        return {};
    const Trail& tr = trail(t);
    // The middle of every cell and of the end box, between the grid lines as they stand;
    // the end box's number sits 3 below its middle.
    std::vector<QPointF> centres(static_cast<std::size_t>(n * n + 2));
    // Slot 0 stays unused and the last slot, n * n + 1, is for the end box, which is why the list
    // holds n * n + 2 points.
    for (int cell = 1; cell <= n * n; ++cell) {
        const int r = (cell - 1) / n + 1, c = (cell - 1) % n + 1;
        centres[static_cast<std::size_t>(cell)] = {
            (tr.v[static_cast<std::size_t>(c)]->x1() + tr.v[static_cast<std::size_t>(c + 1)]->x1()) / 2,
            (tr.h[static_cast<std::size_t>(r)]->y1() + tr.h[static_cast<std::size_t>(r + 1)]->y1()) / 2};
    }
    // The last cell is in the last column, directly above the end box, so both share the same
    // horizontal middle.
    const double bottom = tr.h[static_cast<std::size_t>(n + 1)]->y1();
    centres[static_cast<std::size_t>(n * n + 1)] = {centres[static_cast<std::size_t>(n * n)].x(),
                                                   (bottom + tr.endLine->y1()) / 2 + 3};
    const double cellWidth = std::abs(tr.v[2]->x1() - tr.v[1]->x1());
    const double cellHeight = std::abs(tr.h[2]->y1() - tr.h[1]->y1());
    // Finds the cell whose middle lies less than a quarter of a cell away in both directions, or 0
    // if there is none. In cells 40 wide a point may be just under 10 off, which allows for small
    // shifts while neighbouring cells, a full cell apart, cannot be confused.
    auto cellAt = [&](double x, double y) {
        for (int cell = 1; cell <= n * n + 1; ++cell) {
            const QPointF& c = centres[static_cast<std::size_t>(cell)];
            if (std::abs(x - c.x()) < cellWidth / 4 && std::abs(y - c.y()) < cellHeight / 4)
                return cell;
        }
        return 0;
    };
    std::vector<int> path;
    for (int j = 1; j <= trails::kPathSegments; ++j) {
        const Line* s = tr.segment[static_cast<std::size_t>(j)];
        // An unmarked segment ends the chain. Since the end box has not been reached by then, the
        // result is empty.
        if (Val(PlainTagValue(s->tag())) != 2)
            break;
        const int from = cellAt(s->x1(), s->y1());
        const int to = cellAt(s->x2(), s->y2());
        // Each segment has to start in the cell where the one before ended; a gap rejects the
        // whole path instead of returning part of it.
        if (from == 0 || to == 0 || (!path.empty() && path.back() != from))
            return {};
        // Only the first segment adds its starting cell. For later ones that cell is already the
        // last in the list.
        if (path.empty())
            path.push_back(from);
        if (to == n * n + 1)
            return path;
        path.push_back(to);
    }
    // The marked segments ran out before one led to the end box, so they do not form a complete
    // path.
    return {};
}

// ---- Answers -------------------------------------------------------------------------------

void frmSecretTrail::AnswersExtra()
{
    // Shows only segments marked as part of the path; the others may still hold end points from an
    // earlier one.
    for (int t = 1; t <= trails::kTrails; ++t) {
        for (int k = 1; k <= trails::kPathSegments; ++k) {
            Line* s = trail(t).segment[static_cast<std::size_t>(k)];
            if (Val(PlainTagValue(s->tag())) == 2)
                s->setVisible(true);
        }
    }
}

void frmSecretTrail::ClearAnswersExtra()
{
    // Hides the segments whatever their mark and leaves the tags alone, so the same path can be
    // shown again without being rebuilt.
    for (int t = 1; t <= trails::kTrails; ++t)
        for (int k = 1; k <= trails::kPathSegments; ++k)
            trail(t).segment[static_cast<std::size_t>(k)]->setVisible(false);
}

}  // namespace tv
