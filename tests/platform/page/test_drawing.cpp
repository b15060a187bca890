#include <gtest/gtest.h>

#include "lib/runtime/VbError.h"
#include "platform/page/Drawing.h"
#include "platform/page/PageElements.h"

#include <cmath>

using namespace tv;

namespace {

// A page with element arrays of lines, cell shapes and labels, elements 1..n loaded
// (or 0..n for the header arrays).
struct GridPage {
    ElementHost host;
    PictureBox* page = host.add<PictureBox>(QStringLiteral("picWorksheet"), nullptr);

    template <class T>
    ElementArray<> array(const QString& name, int count, int first = 1)
    {
        host.addAt<T>(name, first, page);
        for (int i = first + 1; i <= count; ++i)
            host.load(name, i);
        return ElementArray{&host, name};
    }
};

const Line& lineAt(const ElementArray<>& a, int i)
{
    return dynamic_cast<const Line&>(a[i]);
}

}  // namespace

TEST(DrawingGrid, EvenGridPlacesLinesAndCellsInRowOrder)
{
    GridPage g;
    ElementArray v = g.array<Line>("linV", 11), h = g.array<Line>("linH", 11), cells = g.array<Shape>("shpCell", 100);
    DrawGrid(270, 270, 18, 100, 10, 10, v, h, cells);
    for (int i = 1; i <= 11; ++i) {
        EXPECT_DOUBLE_EQ(lineAt(v, i).x1(), 18 + (i - 1) * 27.0);
        EXPECT_DOUBLE_EQ(lineAt(v, i).y2(), 370);
        EXPECT_DOUBLE_EQ(lineAt(h, i).y1(), 100 + (i - 1) * 27.0);
        EXPECT_DOUBLE_EQ(lineAt(h, i).x2(), 288);
        EXPECT_TRUE(v[i].visible() && h[i].visible());
    }
    EXPECT_EQ(QRectF(cells[11].left(), cells[11].top(), cells[11].width(), cells[11].height()), QRectF(18, 127, 27, 27));
    EXPECT_NEAR(cells[100].left(), 18 + 9 * 27.0, 1e-9);
    EXPECT_NEAR(cells[100].top(), 100 + 9 * 27.0, 1e-9);

    // Without cells only the lines move.
    GridPage g2;
    ElementArray cells2 = g2.array<Shape>("shpCell", 4);
    DrawGrid(100, 100, 5, 5, 2, 2, g2.array<Line>("linV", 3), g2.array<Line>("linH", 3));
    EXPECT_EQ(cells2[4].left(), 0);
}

TEST(DrawingGrid, ColumnGridUsesOnlyTheWidthsOfItsColumns)
{
    GridPage g;
    ElementArray v = g.array<Line>("linV", 4), h = g.array<Line>("linH", 3), cells = g.array<Label>("lblCell", 6);
    DrawGridColumns(261, 40, 18, 100, 2, 3, {24, 201, 36}, v, h, cells);
    EXPECT_DOUBLE_EQ(lineAt(v, 2).x1(), 18 + 24);
    EXPECT_DOUBLE_EQ(lineAt(v, 4).x1(), 18 + 261);
    EXPECT_DOUBLE_EQ(lineAt(h, 2).y1(), 120);
    for (int i : {2, 5}) {
        EXPECT_DOUBLE_EQ(cells[i].width(), 201);
        EXPECT_DOUBLE_EQ(cells[i].left(), 42);
    }
    EXPECT_DOUBLE_EQ(cells[6].left(), 18 + 225);
    EXPECT_DOUBLE_EQ(cells[6].top(), 120);

    // A width table shorter than the columns is refused before anything moves.
    GridPage g2;
    ElementArray v2 = g2.array<Line>("linV", 4);
    try {
        DrawGridColumns(261, 40, 18, 100, 2, 3, {24, 201}, v2, g2.array<Line>("linH", 3), g2.array<Label>("lblCell", 6));
        FAIL() << "expected error 9";
    } catch (const VbError& e) {
        EXPECT_EQ(e.number, 9);
    }
    EXPECT_EQ(lineAt(v2, 1).x2(), 0);

    // Rows of their own heights: each rule below the last by its row's height, the last rule
    // on the table's foot, each cell as high as its row; too few heights are refused.
    GridPage g3;
    ElementArray v3 = g3.array<Line>("linV", 3), h3 = g3.array<Line>("linH", 4), cells3 = g3.array<Label>("lblCell", 6);
    DrawGridColumns(100, 40, 18, 100, 3, 2, {24, 76}, v3, h3, cells3, {8, 20, 12});
    EXPECT_DOUBLE_EQ(lineAt(h3, 2).y1(), 108);
    EXPECT_DOUBLE_EQ(lineAt(h3, 3).y1(), 128);
    EXPECT_DOUBLE_EQ(lineAt(h3, 4).y1(), 140);
    EXPECT_DOUBLE_EQ(lineAt(v3, 2).y2(), 140);
    EXPECT_DOUBLE_EQ(cells3[4].top(), 108);
    EXPECT_DOUBLE_EQ(cells3[4].height(), 20);
    EXPECT_DOUBLE_EQ(cells3[4].left(), 42);
    EXPECT_DOUBLE_EQ(cells3[6].height(), 12);
    EXPECT_THROW(DrawGridColumns(100, 40, 18, 100, 3, 2, {24, 76}, v3, h3, cells3, {8, 20}), VbError);
}

TEST(DrawingGrid, TableGridHeadersShareTheCorner)
{
    GridPage g;
    ElementArray body = g.array<Label>("lblBody", 144), row = g.array<Label>("lblRow", 12, 0),
                 col = g.array<Label>("lblCol", 12, 0);
    DrawTableGrid(260, 260, 20, 40, 13, 13, g.array<Line>("linV", 14), g.array<Line>("linH", 14), body, row, col);
    EXPECT_EQ(QPointF(body[1].left(), body[1].top()), QPointF(40, 60));
    EXPECT_EQ(QPointF(body[12].left(), body[12].top()), QPointF(40 + 11 * 20, 60));
    EXPECT_EQ(QPointF(body[13].left(), body[13].top()), QPointF(40, 80));
    EXPECT_EQ(QPointF(body[144].left(), body[144].top()), QPointF(260, 280));
    EXPECT_EQ(QPointF(row[0].left(), row[0].top()), QPointF(20, 40));
    EXPECT_EQ(QPointF(col[0].left(), col[0].top()), QPointF(20, 40));
    EXPECT_EQ(QPointF(row[12].left(), row[12].top()), QPointF(260, 40));
    EXPECT_EQ(QPointF(col[12].left(), col[12].top()), QPointF(20, 280));
}

TEST(DrawingGrid, AlignLabelsInCellsByMode)
{
    GridPage g;
    ElementArray cells = g.array<Shape>("shpCell", 3), labels = g.array<Label>("lblCell", 3);
    for (int i = 1; i <= 3; ++i) {
        cells[i].move(100 * i, 50, 60, 20);
        labels[i].move(0, 0);
        labels[i].setWidth(10);
        labels[i].setHeight(8);
    }
    const struct {
        int mode;
        double left;  // of the label in the first cell (left 100, width 60)
    } cases[] = {{1, 106}, {2, 150}, {0, 125}, {7, 125}};
    for (const auto& c : cases) {
        AlignLabelsInCells(labels, cells, 3, 1, c.mode);
        EXPECT_DOUBLE_EQ(labels[1].left(), c.left) << c.mode;
        EXPECT_DOUBLE_EQ(labels[3].left(), c.left + 200) << c.mode;
        EXPECT_DOUBLE_EQ(labels[2].top(), 56) << c.mode;
    }
}

TEST(DrawingBracket, ArcSitsLeftOfTheBarStartAtEveryScale)
{
    struct Case {
        double fontSize;
        int scale;
        double offset;
        QRectF box;
        double start, sweep;
    };
    const Case cases[] = {
        {12, 1, 0, QRectF(90 - 12, 56 - 12, 24, 24), 330, 60},
        {12, 2, 18, QRectF(180 - 18 - 24, 112 - 24, 48, 48), 330, 60},
        {8.25, 1, 0, QRectF(92 - 9, 54.5 - 9, 18, 18), 330, 60},
        {10, 1, 0, QRectF(93 - 8, 54 - 8, 16, 16), 320, 70},
    };
    for (const Case& c : cases) {
        ElementHost host;
        auto* page = host.add<PictureBox>(QStringLiteral("picWorksheet"), nullptr);
        auto* bar = host.add<Line>(QStringLiteral("linBar"), page);
        bar->setPoints(100, 50, 160, 50);
        CanvasSurface canvas(*page, 2);
        DrawDivisionBracket(canvas, *bar, c.fontSize, c.scale, 0xFF, c.offset);
        ASSERT_EQ(page->graphics().size(), 1u);
        const DrawnGraphic& arc = page->graphics()[0];
        EXPECT_EQ(arc.kind, DrawnGraphic::Kind::Arc);
        EXPECT_EQ(arc.box, c.box) << c.fontSize;
        EXPECT_DOUBLE_EQ(arc.startAngle, c.start);
        EXPECT_DOUBLE_EQ(arc.sweepAngle, c.sweep);
        EXPECT_EQ(arc.penWidth, 2);
        EXPECT_EQ(arc.color, 0xFF);
    }
    // Size 12 at scale 1: the upper end meets the bar's start, the lower end is 12 below.
    const double r = 12, a = 30 * 3.14159265358979 / 180;
    EXPECT_NEAR(90 + r * std::cos(a), 100.39, 0.01);
    EXPECT_NEAR(56 - r * std::sin(a), 50, 1e-9);
}

TEST(DrawingClock, HandsPointExactlyAtTheTime)
{
    ElementHost host;
    auto* page = host.add<PictureBox>(QStringLiteral("picWorksheet"), nullptr);
    auto* clock = host.add<Image>(QStringLiteral("imgClock"), page);
    auto* hour = host.add<Line>(QStringLiteral("linHour"), page);
    auto* minute = host.add<Line>(QStringLiteral("linMinute"), page);
    // Directions clockwise from 12, read back from the line ends.
    auto clockwise = [](const Line* l) {
        const double a = std::atan2(l->x2() - l->x1(), -(l->y2() - l->y1())) * 180 / M_PI;
        return a < 0 ? a + 360 : a;
    };
    const struct {
        double left, top, side;
        int h, m;
        double hourDeg, minuteDeg;
    } cases[] = {
        {10, 20, 100, 3, 0, 90, 0},
        {10, 20, 100, 12, 30, 15, 180},  // hour hand half way to 1
        {10, 20, 100, 9, 45, 292.5, 270},
        {10.4, 20.6, 33.3, 4, 37, 138.5, 222},  // a small clock off whole units
        {7, 7, 9, 11, 60, 0, 0},               // minute 60: on 12, the hour hand on 12
    };
    for (const auto& c : cases) {
        clock->move(c.left, c.top, c.side, c.side);
        SetClockHands(c.h, c.m, *clock, *hour, *minute);
        const QPointF centre(std::nearbyint(c.left + c.side / 2), std::nearbyint(c.top + c.side / 2));
        EXPECT_EQ(QPointF(hour->x1(), hour->y1()), centre);
        EXPECT_EQ(QPointF(minute->x1(), minute->y1()), centre);
        EXPECT_NEAR(std::fmod(clockwise(hour) + 360 - c.hourDeg + 180, 360) - 180, 0, 1e-6) << c.h << ":" << c.m;
        EXPECT_NEAR(std::fmod(clockwise(minute) + 360 - c.minuteDeg + 180, 360) - 180, 0, 1e-6) << c.h << ":" << c.m;
        EXPECT_NEAR(std::hypot(hour->x2() - hour->x1(), hour->y2() - hour->y1()), std::nearbyint(0.27 * c.side), 1e-9);
        EXPECT_NEAR(std::hypot(minute->x2() - minute->x1(), minute->y2() - minute->y1()), std::nearbyint(0.36 * c.side), 1e-9);
    }
}

TEST(DrawingAngle, RaysAndArcOfTheFigure)
{
    ElementHost host;
    auto* page = host.add<PictureBox>(QStringLiteral("picWorksheet"), nullptr);
    CanvasSurface canvas(*page);
    // 90 degrees at base 270: one ray to the left, one straight down; the arc of 0.4 of the
    // ray length from the first ray counter-clockwise.
    DrawAngleFigure(canvas, 50, 60, 20, 270, 90);
    ASSERT_EQ(page->graphics().size(), 3u);
    const auto& g = page->graphics();
    EXPECT_NEAR(g[0].p2.x(), 30, 1e-9);
    EXPECT_NEAR(g[0].p2.y(), 60, 1e-9);
    EXPECT_NEAR(g[1].p2.x(), 50, 1e-9);
    EXPECT_NEAR(g[1].p2.y(), 80, 1e-9);
    EXPECT_EQ(g[2].box, QRectF(42, 52, 16, 16));
    EXPECT_NEAR(g[2].startAngle, 180, 1e-9);
    EXPECT_NEAR(g[2].sweepAngle, 90, 1e-9);
}

TEST(DrawingArc, AngleSweepOnTheCanvasIsInScreenPixels)
{
    ElementHost host;
    auto* page = host.add<PictureBox>(QStringLiteral("picWorksheet"), nullptr);
    CanvasSurface canvas(*page);
    clsCGDIArc arc;
    arc.Left = 100;
    arc.Top = 200;
    arc.Right = 140;
    arc.Bottom = 240;
    arc.BorderWidth = 2;
    arc.DrawArcByAngleSweep(canvas, -90, 135);
    ASSERT_EQ(page->graphics().size(), 1u);
    const DrawnGraphic& g = page->graphics()[0];
    EXPECT_EQ(g.box, QRectF(75, 150, 30, 30));  // 0.75 page unit a pixel
    EXPECT_NEAR(g.startAngle, 270, 1e-9);
    // The end point is rounded to whole pixels, so the sweep is near 135.
    EXPECT_NEAR(g.sweepAngle, 135, 2);
    EXPECT_EQ(g.penWidth, 2);

    EXPECT_EQ(arc.TranslateSystemColor(0x0000FF), 0x0000FF);
    EXPECT_EQ(arc.TranslateSystemColor(static_cast<qint32>(0x80000008u)), 0);         // window text
    EXPECT_EQ(arc.TranslateSystemColor(static_cast<qint32>(0x80000005u)), 0xFFFFFF);  // window
}

TEST(DrawingSegment, MeetsBoxWhenItCrossesOrTouches)
{
    const QRectF box(10, 20, 30, 10);  // 10..40 across, 20..30 down
    struct Case {
        QPointF a, b;
        bool meets;
    };
    const Case cases[] = {
        {{0, 25}, {50, 25}, true},          // straight across
        {{15, 22}, {20, 28}, true},         // wholly inside
        {{0, 0}, {50, 50}, true},           // diagonally through
        {{10, 0}, {10, 50}, true},          // along the left side
        {{0, 30}, {10, 30}, true},          // ends on the bottom left corner
        {{40, 31}, {60, 31}, false},        // a unit below, its bbox overlapping across
        {{0, 0}, {9.9999, 50}, false},      // just left of the box, down its whole height
        {{41, 25}, {41, 25}, false},        // a point right of it
        {{25, 19.99999999}, {25, 5}, false},  // ends a hair above the top
        {{0, 19.5}, {15, 34.5}, true},      // cuts the bottom left corner
        {{0, 21}, {15, 36}, false},         // passes the corner outside
        {{1e3, 1e3}, {-1e3, -1e3}, true},   // long, through the box's middle line
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SegmentMeetsBox(c.a, c.b, box), c.meets) << c.a.x() << "," << c.a.y() << " " << c.b.x() << "," << c.b.y();
        EXPECT_EQ(SegmentMeetsBox(c.b, c.a, box), c.meets) << "reversed";
    }
}
