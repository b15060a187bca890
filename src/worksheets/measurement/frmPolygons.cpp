/*
 * Makes a page of polygon pictures with their answers. Questions draws a checked figure id for
 * each cell, keeps it in the picture's tag and writes the answer caption; FinalLayout later reads
 * the tag and binds the picture that belongs to it. An id is at once the row of kFigures, the row
 * of the list and the index of the check vectors, so these must stay in the same order.
 * AdjustLayout draws a new page when something is checked and otherwise only lays out the figures
 * already there.
 */
#include "worksheets/measurement/frmPolygons.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "app/AppState.h"
#include "app/Utilities.h"
#include "lib/ProcessScratch.h"
#include "lib/RandomNumbers.h"
#include "lib/runtime/Random.h"
#include "platform/controls/Controls.h"
#include "platform/controls/MessageBox.h"
#include "platform/page/PageElements.h"
#include "platform/page/Pictures.h"
#include "worksheets/measurement/GeometryPictures.h"

namespace tv {

namespace {

// Questions writes this tag and FinalLayout reads it back. Worksheet files keep it too, so another
// name would leave the pictures of files saved before without their ids.
const QString kPolygonTag = QStringLiteral("POLYGON");

struct Figure {
    const char* entry;
    const char* answer;
};

// The list entries and answer names by figure id.
const Figure kFigures[geometry::kPolygonCount] = {
    {"Equilateral Triangle", "Equilateral Triangle "},
    {"Isosceles Triangle", "Isosceles Triangle "},
    {"Right Triangle", "Right Triangle "},
    {"Scalene Triangle", "Scalene Triangle "},
    {"Square", "Square "},
    {"Rectangle", "Rectangle "},
    {"Trapezoid", "Trapezoid "},
    {"Parallelogram", "Parallelogram "},
    {"Rhombus", "Rhombus "},
    {"Irregular Quadrilateral", "Quadrilateral "},
    {"Regular Pentagon", "Pentagon "},
    {"Irregular Pentagon", "Pentagon "},
    {"Regular Hexagon", "Hexagon "},
    {"Irregular Hexagon", "Hexagon "},
    {"Regular Heptagon", "Heptagon "},
    {"Irregular Heptagon", "Heptagon "},
    {"Regular Octagon", "Octagon "},
    {"Irregular Octagon", "Octagon "},
    {"Regular Nonagon", "Nonagon "},
    {"Irregular Nonagon", "Nonagon "},
    {"Regular Decagon", "Decagon "},
    {"Irregular Decagon", "Decagon "},
};

// Guards the table lookups, since an id read back from a tag can be any number.
bool validId(int id) { return id >= 0 && id < geometry::kPolygonCount; }

// Draws before the generator stops waiting for a fitting id among the random draws and takes
// one of the fitting ids at random instead (so a page is made whatever the list holds).
constexpr int kMostDraws = 2000;

}  // namespace

QString frmPolygons::ListEntry(int id) { return validId(id) ? QString::fromLatin1(kFigures[id].entry) : QString(); }

QString frmPolygons::AnswerFor(int id, int activity)
{
    if (!validId(id))
        return QString();
    QString text = QString::fromLatin1(kFigures[id].answer);
    if (activity == IdentifySidesVertices) {
        // The one argument fills both places marked %1, as a polygon has as many vertices as
        // sides: a square gives "Square S=4 V=4". The blank that ends each answer name separates
        // it from the S.
        const int n = geometry::PolygonSides(id);
        text += QStringLiteral("S=%1 V=%1").arg(n);
    }
    return text;
}

bool frmPolygons::CheckedAtStart(int id)
{
    using namespace geometry;
    // The range takes every id from EquilateralTriangle to Rhombus, so a figure inserted between
    // them would start checked as well.
    return (id >= EquilateralTriangle && id <= Rhombus) || id == RegularPentagon || id == RegularHexagon ||
           id == RegularOctagon;
}

frmPolygons::frmPolygons(const WorksheetTypeInfo& type, QWidget* parent)
    : PictureCellForm(type, kMaxQuestions, QStringLiteral("imgPolygon"), parent)
{
    // ---- Settings ----
    AddOptionGroup(QStringLiteral("optActivity"),
                   AddFrame(QStringLiteral("fraActivities"), fraTab(0), QStringLiteral("Activities"), 60, 120, 2600, 960),
                   {QStringLiteral("Identify"), QStringLiteral("Identify, Sides, Vertices")},
                   {QStringLiteral("Identify the polygons."),
                    QStringLiteral("Identify the polygons and report the number of sides and vertices.")},
                   0);
    optActivity = Bind<OptionButton>(u"optActivity");
    auto* list = host().addAt<ListBox>(QStringLiteral("lstPolygons"), 0, fraTab(0));
    list->setStyle(vbListBoxCheckbox);
    list->setToolTipText(QStringLiteral("Polygon selection."));
    list->move(60, 1200, 2600, 5900);
    // Entries are added in id order and PolygonChecked passes the id as the row, so a sorted list
    // would check the wrong figures.
    for (int id = 0; id < geometry::kPolygonCount; ++id)
        list->addItem(ListEntry(id));
    lstPolygons = &BindOne<ListBox>(u"lstPolygons", 0);

    // ---- Options ----
    AddNumberingOptions();
}

int frmPolygons::ActivityOption() const { return optActivity[IdentifySidesVertices].value() ? IdentifySidesVertices : Identify; }

bool frmPolygons::PolygonChecked(int id) const { return lstPolygons->selected(id); }

bool frmPolygons::AnyPolygonChecked() const
{
    for (int id = 0; id < geometry::kPolygonCount; ++id)
        if (PolygonChecked(id))
            return true;
    return false;
}

int frmPolygons::DefaultQuestionsPerRow()
{
    // For example, 2 questions stand in one column, 6 in two, 12 in three and 15 in four.
    const int n = WS().Page().intQuestions;
    return n <= 2 ? 1 : n <= 6 ? 2 : n <= 12 ? 3 : 4;
}

// ---- Elements -----------------------------------------------------------------------------

void frmPolygons::LoadControls() { LoadCellArrays(kMaxQuestions); }

void frmPolygons::ClearControls() { ClearCells(kMaxQuestions); }

void frmPolygons::LoadWorksheetSettings()
{
    // The entries stand in the list from the start; a new sheet (and a file that keeps no
    // check states) starts with the usual figures checked.
    for (int id = 0; id < geometry::kPolygonCount; ++id)
        lstPolygons->setSelected(id, CheckedAtStart(id));
}

// ---- Generating -----------------------------------------------------------------------------

bool frmPolygons::ReadyToGenerate()
{
    if (AnyPolygonChecked())
        return true;
    MsgBox(QStringLiteral("Please check at least one polygon in the list."), vbInformation);
    return false;
}

void frmPolygons::AdjustLayout()
{
    // New figures; with no figure checked the page keeps its figures, laid out again.
    if (AnyPolygonChecked()) {
        // The sheet stays hidden while its figures change; FinalLayout shows it again as its last
        // step.
        runStep("AdjustLayout", [&] { picWorksheet()->setVisible(false); });
        runStep("Generate", [&] { Generate(); });
        return;
    }
    runStep("PreLayoutHook", [&] { PreLayoutHook(); });
    runStep("FinalLayout", [&] { FinalLayout(); });
}

void frmPolygons::PreLayoutHook() { LayoutCells(std::clamp<int>(WS().Page().intQuestions, 0, kMaxQuestions)); }

// Tries random ids until one is checked and, while unused figures remain, not yet on the page;
// after kMostDraws misses it picks directly from the fitting ids. Returns -1 when nothing is
// checked, without touching `used`. With the twelve figures checked at the start and 15 questions,
// the first twelve are all different and the last three may repeat any of them.
int frmPolygons::DrawPolygonId(const std::vector<bool>& checked, std::vector<bool>& used)
{
    // A figure already on the page is taken again only when every checked one is on it.
    std::vector<int> fresh, among;
    for (int id = 0; id < geometry::kPolygonCount; ++id) {
        if (!checked[static_cast<std::size_t>(id)])
            continue;
        among.push_back(id);
        if (!used[static_cast<std::size_t>(id)])
            fresh.push_back(id);
    }
    if (among.empty())
        return -1;
    // Both ways out go through here, so that a figure is marked as used however it was found.
    const auto take = [&](int id) {
        used[static_cast<std::size_t>(id)] = true;
        return id;
    };
    for (int draw = 0; draw < kMostDraws; ++draw) {
        const int id = static_cast<int>(GetRandomNumber(0, geometry::kPolygonCount - 1, true));
        if (checked[static_cast<std::size_t>(id)] && (fresh.empty() || !used[static_cast<std::size_t>(id)]))
            return take(id);
    }
    // The direct pick keeps the same preference: repeats are allowed only when no unused figure is
    // left.
    if (!fresh.empty())
        among = fresh;
    // A draw of 0.7 among three ids gives floor(2.1) = 2, the last one. The limit on the next line
    // keeps the index inside the list should the product reach its size.
    const auto k = static_cast<std::size_t>(std::floor(static_cast<double>(rng().next()) * among.size()));
    return take(among[std::min(k, among.size() - 1)]);
}

void frmPolygons::Questions()
{
    // The old answers go even when nothing is checked and no new figures follow.
    ClearAnswers();
    processScratch().lstReserved.clear();
    if (!AnyPolygonChecked())
        return;
    // The clamp keeps the loop within the kMaxQuestions elements that LoadControls asks for,
    // whatever count the page holds.
    const int n = std::clamp<int>(WS().Page().intQuestions, 0, kMaxQuestions);
    const int activity = ActivityOption();
    // The list's checks, read once for all the draws of the page.
    std::vector<bool> checked(geometry::kPolygonCount, false);
    for (int id = 0; id < geometry::kPolygonCount; ++id)
        checked[static_cast<std::size_t>(id)] = PolygonChecked(id);
    // Lives for one page only, so a new page may show figures of the page before.
    std::vector<bool> used(geometry::kPolygonCount, false);
    for (int i = 1; i <= n; ++i) {
        runStep("Questions", [&] {
            const int id = DrawPolygonId(checked, used);
            // Only the id is stored here; the picture itself is bound in FinalLayout.
            SetTagValue(&picture[i], kPolygonTag, QString::number(id));
            lblAnswer[i].setCaption(AnswerFor(id, activity));
        });
    }
}

// ---- Layout -------------------------------------------------------------------------------

void frmPolygons::FinalLayout()
{
    const int n = std::clamp<int>(WS().Page().intQuestions, 0, kMaxQuestions);
    runStep("FinalLayout", [&] { PlaceNumbersAndAnswers(n); });
    // The pictures from their figures' ids (a worksheet file keeps the ids, not the pictures).
    runStep("FinalLayout", [&] {
        for (int i = 1; i <= n; ++i) {
            Image& image = picture[i];
            bool ok = false;
            // A tag without a number converts to 0, which is a valid id, so `ok` must be tested
            // too: otherwise an untagged picture would turn into an equilateral triangle.
            const int id = GetTagValue(&image, kPolygonTag).toInt(&ok);
            if (ok && validId(id))
                BindPicture(image, geometry::PolygonPictureName(id));
        }
    });
    runStep("FinalLayout", [&] { CentreCells(); });
    // Shown last, when numbers, answers and pictures have their places.
    runStep("FinalLayout", [&] { picWorksheet()->setVisible(true); });
}

}  // namespace tv
