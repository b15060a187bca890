#pragma once
// A piece of clip art written as a metafile for the tests, and the check that a picture of
// it shows every shape where the file puts it.

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QRectF>
#include <algorithm>
#include <cstdlib>
#include <map>

#include "support/wmf_writer.h"

namespace tv::test {

// A piece of clip art in a frame 2000 x 1000 logical units: a red rectangle, a green
// triangle, a yellow pie (the quarter up and right of its centre), a blue ellipse, a black
// line, the word "Tally" and a magenta bitmap, each where ClipArtPlaces says, with black
// outlines 20 units wide. `origin` is the logical point at the frame's top-left corner.
struct ClipArtPlaces {
    static constexpr QPoint rectangle{350, 250};
    static constexpr QPoint triangle{780, 350};
    static constexpr QPoint pie{1320, 170};
    static constexpr QPoint outsidePie{1160, 340};  // in the pie's box, but not in its quarter
    static constexpr QPoint ellipse{1650, 725};
    static constexpr QPoint bitmap{1150, 750};
    static constexpr QPoint line{500, 950};
    static constexpr QRect text{100, 550, 400, 150};
    static constexpr QPoint blank{1750, 250};
};
inline WmfWriter ClipArtRecords(QPoint origin, bool withWindow)
{
    const int x = origin.x(), y = origin.y();
    auto at = [&](int px, int py) { return QPoint(x + px, y + py); };
    auto box = [&](int l, int t, int r, int b) { return QRect(QPoint(x + l, y + t), QPoint(x + r - 1, y + b - 1)); };
    WmfWriter w;
    if (withWindow) {
        w.mapMode(8);
        w.windowOrg(x, y);
        w.windowExt(2000, 1000);
    }
    w.bkMode(1);
    w.pen(0, 20, 0x000000);  // object 0
    w.select(0);
    w.brush(0, 0x0000FF);  // 1: red
    w.select(1).rectangle(box(100, 100, 600, 400));
    w.deleteObject(1);
    w.brush(0, 0x00FF00);  // 1: green
    w.select(1).polygon({at(700, 100), at(1000, 400), at(700, 400)});
    w.deleteObject(1);
    w.brush(0, 0x00FFFF);  // 1: yellow
    w.select(1).pie(box(1100, 100, 1400, 400), at(1400, 250), at(1250, 100));
    w.deleteObject(1);
    w.brush(0, 0xFF0000);  // 1: blue
    w.select(1).ellipse(box(1400, 550, 1900, 900));
    w.polyline({at(100, 950), at(900, 950)});
    w.font(-150, "Arial");  // 2
    w.select(2).textColor(0x000000).textOut(x + 100, y + 550, "Tally");
    QImage magenta(4, 4, QImage::Format_RGB32);
    magenta.fill(QColor(255, 0, 255));
    w.stretchDib(box(1000, 600, 1300, 900), magenta);
    w.end();
    return w;
}
// The clip art as a placeable file (2 x 1 inches) and as a file that gives its size by its
// window alone (2000 x 1000 pixels), the latter with its origin away from 0, 0.
inline QByteArray PlaceableClipArt() { return ClipArtRecords({0, 0}, false).placeable(QRect(0, 0, 2000, 1000), 1000); }
inline QByteArray WindowClipArt() { return ClipArtRecords({-300, 500}, true).standard(); }


// A file with every other kind of record the player draws or keeps: a flipped window,
// opaque hatching, a dashed hairline, saved and restored state with clip rectangles, a round
// rectangle, two polygons in one, an arc and a chord, a pixel, bold text placed letter by
// letter in an opaque clipped box, a palette, a pattern brush, a bitmap copied with and
// without a bitmap, a pattern fill, a region clipping and filled, an escape.
inline QByteArray EveryRecordKind()
{
    WmfWriter w;
    w.mapMode(8).windowOrg(0, 300).windowExt(400, -300);
    w.record(0x0201, {0xFFFF, 0x00FF});           // SETBKCOLOR
    w.bkMode(2).record(0x0106, {2});              // OPAQUE, WINDING
    w.pen(0x2101, 0, 0x00336699);                 // dashed hairline, square caps, miter joins
    w.brush(2, 0x00990000, 3);                    // hatched
    w.select(0).select(1);
    w.record(0x001E, {});                         // SAVEDC
    w.record(0x0416, {290, 390, 10, 10});         // INTERSECTCLIPRECT
    w.record(0x0415, {60, 60, 40, 40});           // EXCLUDECLIPRECT
    w.record(0x061C, {40, 40, 200, 150, 20, 20}); // ROUNDRECT
    w.record(0x0538, {2, 3, 3, 0, 0, 50, 0, 0, 50, 100, 100, 150, 100, 100, 150});  // POLYPOLYGON
    w.arc(QRect(200, 20, 100, 80), QPoint(300, 60), QPoint(200, 60));
    w.record(0x0830, {60, 200, 20, 250, 100, 300, 20, 200});  // CHORD
    w.record(0x0127, {-1});                       // RESTOREDC
    w.record(0x0214, {250, 20}).record(0x0213, {280, 120});  // MOVETO, LINETO
    w.record(0x041F, {0x00FF, 0x0000, 10, 10});   // SETPIXEL
    w.font(40, "Times New Roman", 700);
    w.select(2).textAlign(0x18).textColor(0x00008800);
    QByteArray ext;
    WmfWriter::put16(ext, 20); WmfWriter::put16(ext, 200); WmfWriter::put16(ext, 300); WmfWriter::put16(ext, 260);
    ext += "Sum";
    ext += '\0';
    for (int i = 0; i < 3; ++i) WmfWriter::put16(ext, 25);
    w.record(0x0A32, {220, 20, 3, 6}, ext);       // EXTTEXTOUT opaque and clipped, with advances
    w.record(0x00F7, {0x300, 2, 0, 0xFF, 0, 0, 0xFF, 0});  // CREATEPALETTE (object 3)
    w.record(0x0234, {3}).record(0x0035, {});     // SELECTPALETTE, REALIZEPALETTE
    QImage checks(4, 4, QImage::Format_RGB32);
    for (int y = 0; y < 4; ++y) for (int x = 0; x < 4; ++x) checks.setPixel(x, y, (x + y) % 2 ? 0xFF000000 : 0xFFFFFFFF);
    w.record(0x0142, {5, 0}, WmfWriter::dib(checks));  // DIBCREATEPATTERNBRUSH (object 4)
    w.select(4).rectangle(QRect(300, 200, 80, 80));
    w.dibStretchBlt(QRect(20, 200, 60, 60), checks);
    w.record(0x0940, {0x0062, 0x00FF, 0, 0, 0, 10, 10, 280, 380});  // DIBBITBLT without a bitmap: WHITENESS
    w.record(0x061D, {0x0021, 0x00F0, 20, 20, 260, 360});  // PATBLT
    QByteArray region;
    for (int v : {0, 6, 0, 0, 44, 1, 2, 0, 0, 100, 100}) WmfWriter::put16(region, quint16(v));
    for (int v : {2, 0, 100, 0, 100, 2}) WmfWriter::put16(region, quint16(v));
    w.record(0x06FF, {}, region);                 // CREATEREGION (object 5)
    w.record(0x012C, {5}).record(0x0228, {5, 1}); // SELECTCLIPREGION, FILLREGION
    w.record(0x012C, {0});
    w.record(0x0626, {15, 4, 0x4241, 0x4443});    // ESCAPE
    w.deleteObject(5).deleteObject(4).end();
    return w.standard();
}

// The colour most of the pixels round a point of the clip art's frame have, in a picture
// where the frame covers `frame` (pixels).
inline QColor ClipArtInkAt(const QImage& img, const QRectF& frame, QPoint at)
{
    const int cx = int(frame.left() + at.x() * frame.width() / 2000);
    const int cy = int(frame.top() + at.y() * frame.height() / 1000);
    std::map<QRgb, int> seen;
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            ++seen[img.pixel(std::clamp(cx + dx, 0, img.width() - 1), std::clamp(cy + dy, 0, img.height() - 1)) & 0xFFFFFF];
    return QColor(std::max_element(seen.begin(), seen.end(), [](auto& a, auto& b) { return a.second < b.second; })->first);
}

// Dark pixels inside a rectangle of the frame.
inline int ClipArtDarkPixels(const QImage& img, const QRectF& frame, const QRect& part)
{
    const double sx = frame.width() / 2000, sy = frame.height() / 1000;
    int dark = 0;
    for (int y = int(frame.top() + part.top() * sy); y < int(frame.top() + (part.bottom() + 1) * sy); ++y)
        for (int x = int(frame.left() + part.left() * sx); x < int(frame.left() + (part.right() + 1) * sx); ++x)
            if (img.rect().contains(x, y))
                dark += qGray(img.pixel(x, y)) < 100;
    return dark;
}

// Every shape of the clip art in its own colour where the file puts it; the text's ink in
// its box and none below it.
inline void ExpectClipArt(const QImage& img, const QRectF& frame)
{
    // The colour found, within a step or two of each channel (a PDF viewer may round them).
    auto expectInk = [&](QPoint at, QColor want, const char* what) {
        const QColor got = ClipArtInkAt(img, frame, at);
        EXPECT_TRUE(std::abs(got.red() - want.red()) <= 4 && std::abs(got.green() - want.green()) <= 4
                    && std::abs(got.blue() - want.blue()) <= 4)
            << what << ": " << got.name().toStdString() << " where " << want.name().toStdString() << " belongs";
    };
    expectInk(ClipArtPlaces::rectangle, Qt::red, "rectangle");
    expectInk(ClipArtPlaces::triangle, Qt::green, "triangle");
    expectInk(ClipArtPlaces::pie, Qt::yellow, "pie");
    expectInk(ClipArtPlaces::outsidePie, Qt::white, "beside the pie");
    expectInk(ClipArtPlaces::ellipse, Qt::blue, "ellipse");
    expectInk(ClipArtPlaces::bitmap, Qt::magenta, "bitmap");
    expectInk(ClipArtPlaces::blank, Qt::white, "blank");
    // The line is 20 units wide: a pixel or two in a small picture, grey at its edges.
    EXPECT_LT(qGray(ClipArtInkAt(img, frame, ClipArtPlaces::line).rgb()), 100);
    const QRect text = ClipArtPlaces::text;
    const double area = text.width() * frame.width() / 2000 * text.height() * frame.height() / 1000;
    EXPECT_GT(ClipArtDarkPixels(img, frame, text), area / 20);
    EXPECT_EQ(ClipArtDarkPixels(img, frame, QRect(text.left(), text.bottom() + 30, text.width(), 150)), 0);
}

}  // namespace tv::test
