// Polygons: every figure's picture has the sides, corners and shape its name promises
// (measured from the outline the picture draws); the answers name the figures; the draws
// keep to the checked figures without repeats while fresh ones remain; the cell grid; the
// file round trip; a list with nothing checked; the pictures print as vectors; the answers
// of the picture cells (Polygons and Circles) stand on their lines.
#include <gtest/gtest.h>

#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QTemporaryDir>
#include <cmath>
#include <map>
#include <random>
#include <set>

#include "../print/pdf_tools.h"
#include "page_output.h"
#include "platform/controls/MessageBox.h"
#include "platform/page/Pictures.h"
#include "support/every_type.h"
#include "support/sweep.h"
#include "window_fixture.h"
#include "app/Utilities.h"
#include "worksheets/measurement/GeometryPictures.h"
#include "worksheets/measurement/frmPolygons.h"

namespace test_polygons {

using namespace tv;
using namespace tv::test;

namespace {

constexpr const char* kClass = "frmPolygons";
using PolyWindow = FormWindow<frmPolygons>;

// ---- The outline a picture draws ------------------------------------------------------------

// A paint engine that keeps the closed polygons drawn on it (open lines, the marks, are
// counted apart).
class OutlineEngine : public QPaintEngine {
public:
    OutlineEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState&) override {}
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override { ++other; }
    void drawPath(const QPainterPath&) override { ++other; }
    void drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) override
    {
        if (mode == PolylineMode) {
            ++marks;
            return;
        }
        QPolygonF p;
        for (int i = 0; i < count; ++i)
            p << points[i];
        if (p.size() > 1 && p.first() == p.last())
            p.removeLast();
        polygons.push_back(p);
    }
    void drawLines(const QLineF*, int count) override { marks += count; }
    Type type() const override { return QPaintEngine::User; }

    std::vector<QPolygonF> polygons;
    int marks = 0, other = 0;
};

class OutlineDevice : public QPaintDevice {
public:
    QPaintEngine* paintEngine() const override { return &engine; }
    int metric(PaintDeviceMetric m) const override
    {
        switch (m) {
        case PdmWidth:
        case PdmHeight:
            return 1000;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 72;
        case PdmDepth:
            return 32;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return int(QPaintDevice::devicePixelRatioFScale());
        default:
            return 1000;
        }
    }
    mutable OutlineEngine engine;
};

// The outline of the named picture drawn into a 1000 x 1000 square.
struct Drawn {
    QPolygonF outline;
    int polygons = 0;
    int marks = 0;
};
Drawn drawPicture(const QString& name)
{
    Drawn d;
    const PictureRef picture = FindPicture(name);
    if (!picture)
        return d;
    OutlineDevice device;
    {
        QPainter p(&device);
        picture->paint(p, QRectF(0, 0, 1000, 1000));
    }
    d.polygons = int(device.engine.polygons.size());
    if (!device.engine.polygons.empty())
        d.outline = device.engine.polygons.front();
    d.marks = device.engine.marks;
    return d;
}

// ---- Plane geometry, the test's own --------------------------------------------------------

double len(QPointF a, QPointF b) { return std::hypot(a.x() - b.x(), a.y() - b.y()); }
double cross(QPointF a, QPointF b) { return a.x() * b.y() - a.y() * b.x(); }

struct Measured {
    int n = 0;
    std::vector<double> sides;   // side k from corner k to corner k + 1
    std::vector<double> angles;  // inside angle at corner k, degrees
    std::vector<double> turns;   // how far the outline turns at corner k, degrees (0 straight on)
    bool simple = true;
    bool insideSquare = true;
};

bool segmentsCross(QPointF a, QPointF b, QPointF c, QPointF d)
{
    const double d1 = cross(b - a, c - a), d2 = cross(b - a, d - a);
    const double d3 = cross(d - c, a - c), d4 = cross(d - c, b - c);
    return ((d1 > 0) != (d2 > 0)) && ((d3 > 0) != (d4 > 0));
}

Measured measure(const QPolygonF& p)
{
    Measured m;
    m.n = int(p.size());
    double signedArea = 0;
    for (int k = 0; k < m.n; ++k)
        signedArea += cross(p[k], p[(k + 1) % m.n]);
    const double orientation = signedArea > 0 ? 1 : -1;
    for (int k = 0; k < m.n; ++k) {
        const QPointF prev = p[(k + m.n - 1) % m.n], here = p[k], next = p[(k + 1) % m.n];
        m.sides.push_back(len(here, next));
        const QPointF in = here - prev, out = next - here;
        const double turn = std::atan2(cross(in, out), in.x() * out.x() + in.y() * out.y()) * 180 / M_PI * orientation;
        m.turns.push_back(turn);
        m.angles.push_back(180 - turn);
        if (here.x() < 0 || here.x() > 1000 || here.y() < 0 || here.y() > 1000)
            m.insideSquare = false;
    }
    for (int a = 0; a < m.n; ++a)
        for (int b = a + 2; b < m.n; ++b) {
            if (a == 0 && b == m.n - 1)
                continue;
            if (segmentsCross(p[a], p[(a + 1) % m.n], p[b], p[(b + 1) % m.n]))
                m.simple = false;
        }
    return m;
}

bool same(double a, double b) { return std::abs(a - b) <= 1e-6 * std::max(std::abs(a), std::abs(b)) + 1e-9; }
bool clearlyDifferent(double a, double b) { return std::abs(a - b) >= 0.1 * std::max(a, b); }
bool rightAngle(double a) { return std::abs(a - 90) < 1e-6; }
bool clearlyNotRight(double a) { return std::abs(a - 90) >= 10; }
// The angle between the directions of sides i and j (0 for parallel sides), degrees.
double sideAngle(const QPolygonF& p, int i, int j)
{
    const int n = int(p.size());
    const QPointF u = p[(i + 1) % n] - p[i], v = p[(j + 1) % n] - p[j];
    double a = std::abs(std::atan2(cross(u, v), u.x() * v.x() + u.y() * v.y())) * 180 / M_PI;
    return std::min(a, 180 - a);
}
bool parallel(const QPolygonF& p, int i, int j) { return sideAngle(p, i, j) < 1e-6; }
bool clearlyNotParallel(const QPolygonF& p, int i, int j) { return sideAngle(p, i, j) >= 15; }
int equalPairs(const std::vector<double>& s)
{
    int pairs = 0;
    for (std::size_t a = 0; a < s.size(); ++a)
        for (std::size_t b = a + 1; b < s.size(); ++b)
            pairs += same(s[a], s[b]);
    return pairs;
}

// What each figure is, by the test's own catalogue: its sides, its answer name, and what
// its outline must show.
enum class Kind {
    Equilateral, Isosceles, Right, Scalene, Square, Rectangle, Trapezoid, Parallelogram, Rhombus, Quadrilateral,
    Regular, Irregular
};
struct Expected {
    int sides;
    const char* name;
    Kind kind;
};
const Expected kCatalogue[22] = {
    {3, "Equilateral Triangle", Kind::Equilateral}, {3, "Isosceles Triangle", Kind::Isosceles},
    {3, "Right Triangle", Kind::Right},             {3, "Scalene Triangle", Kind::Scalene},
    {4, "Square", Kind::Square},                    {4, "Rectangle", Kind::Rectangle},
    {4, "Trapezoid", Kind::Trapezoid},              {4, "Parallelogram", Kind::Parallelogram},
    {4, "Rhombus", Kind::Rhombus},                  {4, "Quadrilateral", Kind::Quadrilateral},
    {5, "Pentagon", Kind::Regular},                 {5, "Pentagon", Kind::Irregular},
    {6, "Hexagon", Kind::Regular},                  {6, "Hexagon", Kind::Irregular},
    {7, "Heptagon", Kind::Regular},                 {7, "Heptagon", Kind::Irregular},
    {8, "Octagon", Kind::Regular},                  {8, "Octagon", Kind::Irregular},
    {9, "Nonagon", Kind::Regular},                  {9, "Nonagon", Kind::Irregular},
    {10, "Decagon", Kind::Regular},                 {10, "Decagon", Kind::Irregular},
};
const char* const kListEntries[22] = {
    "Equilateral Triangle", "Isosceles Triangle", "Right Triangle",     "Scalene Triangle",  "Square",
    "Rectangle",            "Trapezoid",          "Parallelogram",      "Rhombus",           "Irregular Quadrilateral",
    "Regular Pentagon",     "Irregular Pentagon", "Regular Hexagon",    "Irregular Hexagon", "Regular Heptagon",
    "Irregular Heptagon",   "Regular Octagon",    "Irregular Octagon",  "Regular Nonagon",   "Irregular Nonagon",
    "Regular Decagon",      "Irregular Decagon"};

// The answer the test expects for figure id.
QString expectedAnswer(int id, bool sidesAndVertices)
{
    QString t = QString::fromLatin1(kCatalogue[id].name) + QLatin1Char(' ');
    if (sidesAndVertices)
        t += QStringLiteral("S=%1 V=%1").arg(kCatalogue[id].sides);
    return t;
}

// The figure's outline checked against what its name promises; "" when it keeps them all.
std::string shapeFaults(int id, const QPolygonF& p)
{
    const Expected& e = kCatalogue[id];
    const Measured m = measure(p);
    std::string f;
    const auto fault = [&](bool bad, const char* what) {
        if (bad)
            f += std::string(what) + "; ";
    };
    fault(m.n != e.sides, "not as many corners as sides named");
    if (m.n != e.sides)
        return f;
    fault(!m.simple, "sides cross");
    fault(!m.insideSquare, "runs out of its picture");
    double shortest = 1e9, longest = 0;
    for (int k = 0; k < m.n; ++k) {
        shortest = std::min(shortest, m.sides[k]);
        longest = std::max(longest, m.sides[k]);
        // Every corner a pupil can count: the outline turns there by a clear angle.
        fault(std::abs(m.turns[k]) < 15, "a corner too flat to see");
    }
    fault(shortest < 100, "a side too short to see");
    const auto allRight = [&] { return std::all_of(m.angles.begin(), m.angles.end(), rightAngle); };
    const auto noneRight = [&] { return std::all_of(m.angles.begin(), m.angles.end(), clearlyNotRight); };
    switch (e.kind) {
    case Kind::Equilateral:
        fault(equalPairs(m.sides) != 3, "sides not all equal");
        break;
    case Kind::Isosceles:
        fault(equalPairs(m.sides) != 1, "not exactly two equal sides");
        fault(!clearlyDifferent(shortest, longest), "third side too like the others");
        break;
    case Kind::Right:
        fault(std::count_if(m.angles.begin(), m.angles.end(), rightAngle) != 1, "no right angle");
        break;
    case Kind::Scalene:
        for (int a = 0; a < 3; ++a)
            fault(!clearlyDifferent(m.sides[a], m.sides[(a + 1) % 3]), "two sides alike");
        fault(!noneRight(), "an angle near a right angle");
        break;
    case Kind::Square:
        fault(equalPairs(m.sides) != 6 || !allRight(), "not four equal sides at right angles");
        break;
    case Kind::Rectangle:
        fault(!allRight(), "not four right angles");
        fault(!clearlyDifferent(m.sides[0], m.sides[1]), "looks square");
        break;
    case Kind::Trapezoid: {
        const bool first = parallel(p, 0, 2), second = parallel(p, 1, 3);
        fault(first == second, "not exactly one pair of parallel sides");
        fault(first ? !clearlyNotParallel(p, 1, 3) : !clearlyNotParallel(p, 0, 2), "other sides near parallel");
        break;
    }
    case Kind::Parallelogram:
        fault(!parallel(p, 0, 2) || !parallel(p, 1, 3), "opposite sides not parallel");
        fault(!noneRight(), "an angle near a right angle");
        fault(!clearlyDifferent(m.sides[0], m.sides[1]), "sides alike (a rhombus)");
        break;
    case Kind::Rhombus:
        fault(equalPairs(m.sides) != 6, "sides not all equal");
        fault(!noneRight(), "an angle near a right angle");
        break;
    case Kind::Quadrilateral:
        fault(!clearlyNotParallel(p, 0, 2) || !clearlyNotParallel(p, 1, 3), "sides near parallel");
        fault(!clearlyDifferent(shortest, longest), "sides alike");
        break;
    case Kind::Regular: {
        fault(equalPairs(m.sides) != m.n * (m.n - 1) / 2, "sides not all equal");
        for (double a : m.angles)
            fault(std::abs(a - 180.0 * (m.n - 2) / m.n) > 1e-6, "angles not all equal");
        break;
    }
    case Kind::Irregular: {
        fault(longest < 1.25 * shortest, "sides too alike");
        const auto [lo, hi] = std::minmax_element(m.angles.begin(), m.angles.end());
        fault(*hi - *lo < 10, "angles too alike");
        break;
    }
    }
    return f;
}

// Checks list entries id (true) or clears them, as code sets them.
void checkOnly(PolyWindow& w, const std::set<int>& ids)
{
    ListBox* list = w.get<ListBox>(QStringLiteral("lstPolygons"));
    for (int id = 0; id < 22; ++id)
        list->setSelected(id, ids.count(id) != 0);
}

int tagId(PolyWindow& w, int i)
{
    bool ok = false;
    const int id = GetTagValue(w.get<Image>(QStringLiteral("imgPolygon"), i), QStringLiteral("Polygon")).toInt(&ok);
    return ok ? id : -1;
}

}  // namespace

// The whole catalogue: each picture's outline has the figure's number of sides and corners
// and the shape its name promises; the list entry and answers name it as the test's table
// does.
TEST(PolygonFigures, EveryPictureIsTheFigureItsNameSays)
{
    for (int id = 0; id < 22; ++id) {
        SCOPED_TRACE(kListEntries[id]);
        EXPECT_EQ(frmPolygons::ListEntry(id), QString::fromLatin1(kListEntries[id]));
        EXPECT_EQ(frmPolygons::AnswerFor(id, frmPolygons::Identify), expectedAnswer(id, false));
        EXPECT_EQ(frmPolygons::AnswerFor(id, frmPolygons::IdentifySidesVertices), expectedAnswer(id, true));
        const Drawn d = drawPicture(geometry::PolygonPictureName(id));
        ASSERT_EQ(d.polygons, 1) << "one closed outline";
        EXPECT_EQ(shapeFaults(id, d.outline), "");
    }
    // The marks: right angles and equal sides are shown, nowhere else.
    EXPECT_EQ(drawPicture(geometry::PolygonPictureName(geometry::RightTriangle)).marks, 1);
    EXPECT_EQ(drawPicture(geometry::PolygonPictureName(geometry::Square)).marks, 4);
    EXPECT_EQ(drawPicture(geometry::PolygonPictureName(geometry::IsoscelesTriangle)).marks, 2);
    EXPECT_EQ(drawPicture(geometry::PolygonPictureName(geometry::ScaleneTriangle)).marks, 0);
    EXPECT_EQ(frmPolygons::AnswerFor(22, 0), QString());
    EXPECT_EQ(frmPolygons::AnswerFor(-1, 0), QString());
}

namespace {
class PolygonsSweep : public ::testing::TestWithParam<int> {};
}  // namespace

// Seeded pages with a random set of checked figures and counts: every question shows a
// checked figure, its picture is that figure's and its answer names it; the checked
// figures come without repeats until each has come once.
TEST_P(PolygonsSweep, QuestionsAreTheCheckedFiguresWithoutRepeats)
{
    const int set = GetParam();
    const int paper = set % 3 == 0 ? Letter : set % 3 == 1 ? A4 : Legal;
    PolyWindow w(kClass, paper, false, 7000 + set);
    std::mt19937 pick(91 + set);
    const int pages = Sweep(1000);
    for (int page = 0; page < pages; ++page) {
        std::set<int> checked;
        const int k = 1 + int(pick() % 22);
        while (int(checked.size()) < k)
            checked.insert(int(pick() % 22));
        const int n = 1 + int(pick() % 15);
        const bool sides = page % 2 == 1;
        {
            const LoadingGuard loading;
            checkOnly(w, checked);
            w->txtQuestions()->setText(QString::number(n));
            w.get<OptionButton>(QStringLiteral("optActivity"), sides ? 1 : 0)->setValue(true);
        }
        w->Generate();
        ASSERT_EQ(w->WS().Page().intQuestions, n);
        std::map<int, int> seen;
        std::set<int> first;
        for (int i = 1; i <= n; ++i) {
            const int id = tagId(w, i);
            ASSERT_TRUE(checked.count(id)) << "question " << i << " shows figure " << id;
            ++seen[id];
            if (i <= std::min(n, k))
                first.insert(id);
            const Image* image = w.get<Image>(QStringLiteral("imgPolygon"), i);
            ASSERT_TRUE(image->visible() && image->vectorPicture());
            EXPECT_EQ(image->vectorPicture()->name(), geometry::PolygonPictureName(id));
            EXPECT_EQ(w.label(QStringLiteral("lblAnswer"), i)->caption(), expectedAnswer(id, sides));
        }
        // Distinct while fresh figures remain; every checked figure once before any twice.
        EXPECT_EQ(int(first.size()), std::min(n, k)) << "page " << page;
        EXPECT_EQ(int(seen.size()), std::min(n, k)) << "page " << page;
        for (int i = n + 1; i <= 15; ++i)
            EXPECT_FALSE(w.get<Image>(QStringLiteral("imgPolygon"), i)->visible());
    }
}

INSTANTIATE_TEST_SUITE_P(Sets, PolygonsSweep, ::testing::Range(0, 4));

// The grid: one to a row for one or two questions, four to a row (the last row short) for
// fifteen; each picture a square inside its cell with its answer line at the cell's bottom.
TEST(PolygonsWindow, CellsFollowTheCount)
{
    PolyWindow w(kClass);
    const struct {
        int count, perRow, rows;
    } cases[] = {{1, 1, 1}, {2, 1, 2}, {3, 2, 2}, {6, 2, 3}, {7, 3, 3}, {12, 3, 4}, {13, 4, 4}, {15, 4, 4}};
    const auto& page = w->WS().Page();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        w->txtQuestions()->setText(QString::number(c.count));
        w->Generate();
        EXPECT_EQ(page.intQuestionsPerRow, c.perRow);
        EXPECT_EQ(page.intRowsPerPage, c.rows);
        for (int i = 1; i <= c.count; ++i) {
            const Shape* cell = w.get<Shape>(QStringLiteral("Shape1"), i);
            const Image* image = w.get<Image>(QStringLiteral("imgPolygon"), i);
            EXPECT_NEAR(cell->width(), page.sngWrkSpcWidth / c.perRow, 1e-3);
            EXPECT_DOUBLE_EQ(image->width(), image->height());
            EXPECT_GE(image->left(), cell->left() - 0.5);
            EXPECT_LE(image->left() + image->width(), cell->left() + cell->width() + 0.5);
            const Line* line = w.line(QStringLiteral("linAnswer"), i);
            EXPECT_NEAR(line->y1(), std::round(cell->top() + cell->height()), 0.5);
            EXPECT_LT(image->top() + image->height(), w.label(QStringLiteral("lblAnswer"), i)->top());
        }
    }
    // Typed counts are kept to 1..15.
    w->txtQuestions()->setText(QStringLiteral("20"));
    EXPECT_EQ(w->txtQuestions()->text(), QStringLiteral("15"));
    w->txtQuestions()->setText(QStringLiteral("0"));
    EXPECT_EQ(w->txtQuestions()->text(), QStringLiteral("1"));
}

// A new sheet: twelve questions among the twelve figures checked at start, three to a row;
// only "Square" checked gives twelve squares.
TEST(PolygonsWindow, StartsWithTheUsualFiguresAndRepeatsASingleOne)
{
    PolyWindow w(kClass);
    EXPECT_EQ(w->WS().Page().intQuestions, 12);
    EXPECT_EQ(w->WS().Page().intQuestionsPerRow, 3);
    const std::set<int> start = {0, 1, 2, 3, 4, 5, 6, 7, 8, 10, 12, 16};
    std::set<int> shown;
    for (int i = 1; i <= 12; ++i)
        shown.insert(tagId(w, i));
    EXPECT_EQ(shown, start);
    for (int id = 0; id < 22; ++id)
        EXPECT_EQ(w.get<ListBox>(QStringLiteral("lstPolygons"))->selected(id), start.count(id) != 0) << id;

    checkOnly(w, {geometry::Square});
    w->Generate();
    for (int i = 1; i <= 12; ++i) {
        EXPECT_EQ(tagId(w, i), int(geometry::Square));
        EXPECT_EQ(w.label(QStringLiteral("lblAnswer"), i)->caption(), QStringLiteral("Square "));
    }
}

// With no figure checked Generate says so and the page keeps its figures, shown; a header
// change and a page set-up change lay the same figures out again, shown.
TEST(PolygonsWindow, NothingCheckedKeepsThePageShown)
{
    PolyWindow w(kClass);
    QStringList messages;
    const MsgBoxSink previous = setMsgBoxSink([&](const MsgBoxRequest& r) {
        messages << r.text;
        return int(vbOK);
    });
    std::vector<int> before;
    for (int i = 1; i <= 12; ++i)
        before.push_back(tagId(w, i));
    checkOnly(w, {});
    w->Generate();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains(QStringLiteral("at least one polygon")));
    for (auto* step : {+[](frmPolygons& f) { f.AdjustLayout(); }, +[](frmPolygons& f) { f.ReloadWorksheet(); },
                       +[](frmPolygons& f) { f.FinalLayout(); }}) {
        step(*w);
        EXPECT_TRUE(w->picWorksheet()->visible());
        for (int i = 1; i <= 12; ++i) {
            EXPECT_EQ(tagId(w, i), before[std::size_t(i - 1)]);
            EXPECT_TRUE(w.get<Image>(QStringLiteral("imgPolygon"), i)->vectorPicture());
        }
    }
    // The numbering still changes the page.
    w->optNumbering(2)->click();
    EXPECT_EQ(w->WS().Page().intNumbering, 2);
    EXPECT_TRUE(w->picWorksheet()->visible());
    EXPECT_EQ(messages.size(), 1);
    setMsgBoxSink(previous);
}

// Saved and opened: the check states of the list, the figures and their answers come back,
// and every picture is drawn again from its figure's id (files keep no pictures).
TEST(PolygonsWindow, FileKeepsChecksFiguresAndAnswers)
{
    PolyWindow w(kClass, A4);
    w.get<ListBox>(QStringLiteral("lstPolygons"))->setSelected(geometry::EquilateralTriangle, false);
    w.get<ListBox>(QStringLiteral("lstPolygons"))->setSelected(geometry::IrregularDecagon, true);
    w.get<OptionButton>(QStringLiteral("optActivity"), 1)->click();
    w->Answers();
    const auto opened = w.saveAndOpen();
    auto* list = opened->host().get<ListBox>(QStringLiteral("lstPolygons"));
    EXPECT_FALSE(list->selected(geometry::EquilateralTriangle));
    EXPECT_TRUE(list->selected(geometry::IrregularDecagon));
    EXPECT_TRUE(list->selected(geometry::Square));
    EXPECT_TRUE(opened->host().get<OptionButton>(QStringLiteral("optActivity"), 1)->value());
    for (int i = 1; i <= 12; ++i) {
        const Image* a = w.get<Image>(QStringLiteral("imgPolygon"), i);
        const Image* b = opened->host().get<Image>(QStringLiteral("imgPolygon"), i);
        ASSERT_TRUE(b->vectorPicture());
        EXPECT_EQ(b->vectorPicture()->name(), a->vectorPicture()->name());
        EXPECT_EQ(b->tag(), a->tag());
        const Label* answer = opened->host().get<Label>(QStringLiteral("lblAnswer"), i);
        EXPECT_EQ(answer->caption(), w.label(QStringLiteral("lblAnswer"), i)->caption());
        EXPECT_FALSE(answer->visible());  // an opened sheet shows no answers
    }
}

// The figures print as drawings: the recording printer gets each by name, and a PDF of the
// sheet holds no picture made of pixels.
TEST(PolygonsWindow, FiguresPrintAsVectors)
{
    PolyWindow w(kClass);
    const auto [sheet, key] = printBoth(*w);
    int drawings = 0;
    for (const PrintOp& op : sheet)
        if (op.kind == PrintOp::Kind::Picture && op.text.startsWith(QStringLiteral("Polygon")))
            ++drawings;
    EXPECT_EQ(drawings, 12);
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("sheet.pdf")), keyPdf = dir.filePath(QStringLiteral("key.pdf"));
    printPdfs(*w, pdf, keyPdf);
    const QStringList images = runTool(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf})
                                   .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    EXPECT_EQ(images.size(), 2) << images.join(QLatin1Char('\n')).toStdString();  // the heading lines only
}

// The answers of the picture cells (Polygons and Circles) as the answer key prints them, on
// every paper at the default and widest options (every Polygons answer with its sides and
// vertices, the long triangle names among them): each answer one printed line standing on
// its answer line, within its ends, every answer in one size and every line ending alike.
TEST(PictureCellAnswers, StandOnTheirLinesInOneSize)
{
    for (const char* type : {"frmPolygons", "frmCircles"}) {
        for (const PaperSheet& paper : Papers()) {
            for (bool widest : {false, true}) {
                SCOPED_TRACE(std::string(type) + ", " + paper.name + (widest ? ", widest" : ", default"));
                TypeWindow w(QString::fromLatin1(type), paper.code, 23);
                ASSERT_TRUE(w.form());
                WorksheetForm& f = *w.form();
                w.generateAtMaximum(widest);
                f.Answers();
                const PrintedSheet sheet = printedSheet(paper.code);
                const double h = (sheet.paperWidthPoints - sheet.printable.width()) / 2;
                RecordingSurface surface(sheet.paperWidthPoints * 20, sheet.printable);
                PrintRoutines(PrintSourceOf(f)->printPage(), surface);
                std::set<double> sizes, lineEnds;
                for (int i = 1; i <= f.WS().Page().intQuestions; ++i) {
                    const Label* answer = f.host().get<Label>(QStringLiteral("lblAnswer"), i);
                    const Line* line = f.host().get<Line>(QStringLiteral("linAnswer"), i);
                    ASSERT_TRUE(answer && line && answer->visible());
                    sizes.insert(answer->fontSize());
                    // Every line ends alike in its cell (a line longer for a long answer would
                    // give it away on the pupil's copy).
                    const Shape* cell = f.host().get<Shape>(QStringLiteral("Shape1"), i);
                    lineEnds.insert(std::round((cell->left() + cell->width() - line->x2()) * 1000) / 1000);
                    const PrintOp *printed = nullptr, *rule = nullptr;
                    for (const PrintOp& op : surface.ops) {
                        const bool at = std::abs(op.p1.y() - 2 * (op.kind == PrintOp::Kind::Text ? answer->top() : line->y1())) < 1e-6;
                        if (op.kind == PrintOp::Kind::Text && at && op.text == answer->caption() &&
                            std::abs(op.p1.x() - (2 * answer->left() - h)) < 1e-6)
                            printed = &op;
                        if (op.kind == PrintOp::Kind::Line && at && std::abs(op.p1.x() - (2 * line->x1() - h)) < 1e-6)
                            rule = &op;
                    }
                    ASSERT_TRUE(rule) << "answer line " << i;
                    ASSERT_TRUE(printed) << "answer " << i << " \"" << answer->caption().toStdString() << "\" is not one line";
                    const QRectF ink = printedTextInk(*printed);
                    const double lineTop = rule->p1.y() - rule->penPoints / 2;
                    EXPECT_GE(ink.left(), rule->p1.x() - 0.01) << i;
                    EXPECT_LE(ink.right(), rule->p2.x() + 0.01) << i;
                    // On the line: its baseline just above the line's ink (only descenders
                    // reach down to the line).
                    const double baseline = printed->p1.y() + fontAscent(printed->font);
                    EXPECT_LE(baseline, lineTop + 0.01) << i;
                    EXPECT_GE(baseline, lineTop - 0.3 * printed->font.size) << i;
                    EXPECT_LE(ink.bottom(), rule->p1.y() + 0.01) << i;
                }
                EXPECT_EQ(sizes.size(), 1u);
                EXPECT_EQ(lineEnds.size(), 1u);
            }
        }
    }
}

// The answer keys as pictures to look at (TV_RENDER_DIR).
TEST(PolygonsRender, AnswerKeysToPictures)
{
    TV_RENDER_DIR_OR_SKIP(dir);
    for (int activity = 0; activity < 2; ++activity) {
        PolyWindow w(kClass, activity ? A4 : Letter);
        checkOnly(w, [] {
            std::set<int> all;
            for (int id = 0; id < 22; ++id)
                all.insert(id);
            return all;
        }());
        w->txtQuestions()->setText(QStringLiteral("15"));
        w.get<OptionButton>(QStringLiteral("optActivity"), activity)->click();
        w->Answers();
        w.savePage(dir, QStringLiteral("polygons_key_%1").arg(activity));
        if (activity == 1)
            printPdfs(*w, QString::fromLocal8Bit(dir) + "/polygons_sheet.pdf",
                      QString::fromLocal8Bit(dir) + "/polygons_key.pdf");
    }
    // Every figure large, one page of each eleven.
    for (int half = 0; half < 2; ++half) {
        PolyWindow w(kClass);
        std::set<int> ids;
        for (int id = half * 11; id < half * 11 + 11; ++id)
            ids.insert(id);
        checkOnly(w, ids);
        w->txtQuestions()->setText(QStringLiteral("11"));
        w->Generate();
        w->Answers();
        w.savePage(dir, QStringLiteral("polygons_all_%1").arg(half));
    }
}

}  // namespace test_polygons
