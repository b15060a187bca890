#pragma once
// Windows metafiles (.wmf), the form most school clip art comes in. A metafile is a list of
// drawing records (pens, brushes, fonts, shapes, text and bitmaps) in logical units; the
// picture it gives (a drawing of the picture provider, Pictures.h) plays those records as
// vectors into whatever rectangle it is given, so the picture is as sharp on paper and in a
// PDF as on the screen. Bitmaps inside the file stay bitmaps, and reach a PDF without loss.
//
// A placeable metafile (one that starts with the key 0x9AC6CDD7) takes its size from its
// bounding box and its units per inch; any other from its window extent, in the units of its
// mapping mode (pixels at 96 to the inch where the mode leaves the units open).
//
// ReadPictureFile (PageElements.h) is how the program reads a metafile: it checks the
// file's size and hands its bytes to ReadMetafile, the one way into the reader, and keeps
// the last drawings read, so that a picture asked for again while its file stays the same is
// not read again. Nothing is drawn from a damaged file: the size is read from the header
// before any record is decoded, every record is checked against the file and against what
// its kind holds, and the whole file is played through once, without drawing, to find what
// drawing it costs; a file that fails any check, or costs more than the limits below, gives
// no picture but the reason in words. What a drawing keeps is the records that draw, as the
// file holds them, and nothing for each shape: it plays them again each time it is painted.
// The logical units give the picture's size on paper only: a drawing is drawn at the size it
// is shown at. On the screen it is drawn once for each size it is shown at and kept.

#include <QByteArrayView>
#include <QString>
#include <QtGlobal>

#include "platform/page/Pictures.h"

namespace tv {

// What the reader takes on. Past any of these a file gives no picture, with the reason;
// each keeps a file quick to read, to show and to print, and within the memory a picture may
// take.
namespace wmflimits {
// The file's bytes; clip art is a few kilobytes to a few megabytes.
inline constexpr qint64 kFileBytes = qint64(32) << 20;
// The records it holds.
inline constexpr int kRecords = 250000;
// What drawing the picture takes where it costs the most: printed as a header picture, on
// the worksheet and on its answer key, at the printer's resolution, and shown on the screen
// at the largest the program shows it (below). It is counted in steps (a step is about what
// one point of a line costs in print) and charged for every costly thing the picture asks
// for, each time it asks:
// - a shape kShapeCost, and each of its points (each line or curve of its outline) 1;
// - a filled shape each of its points once more, and the pixels it covers where it is shown
//   largest, 1 for every kShownPixelsPerStep;
// - a line wider than a pixel where it is shown largest (the screen outlines and fills it)
//   as many steps again for each point as it is pixels wide, and the pixels it covers;
// - a letter of text kLetterCost and the pixels of its em square, and each font the text is
//   set in, the first time it is asked for, kFontCost (finding a font the system may not have
//   is slow);
// - a bitmap kBitmapCost, 1 for every kBitmapPixelsPerStep of its own pixels (decoded, and
//   written without loss into a PDF) and the pixels it covers where it is shown largest;
// - a rectangle of a region kRectangleCost each time the region is made or painted, and the
//   pixels a paint covers;
// - an outline the picture clips to kClipCost and its points each time it is made.
// A file that asks for more is refused as soon as its records pass the figure, before
// anything is drawn.
inline constexpr qint64 kDrawingSteps = 300000;
inline constexpr qint64 kShapeCost = 2;
inline constexpr qint64 kLetterCost = 64;
inline constexpr qint64 kFontCost = 500;
inline constexpr qint64 kBitmapCost = 16;
inline constexpr qint64 kBitmapPixelsPerStep = 8;
inline constexpr qint64 kShownPixelsPerStep = 256;
inline constexpr qint64 kRectangleCost = 4;
inline constexpr qint64 kClipCost = 256;
// The largest the program shows a picture, in pixels: the header picture's box (95.25 x 64.5
// page units, a point each on the page) on a screen of twice the usual density (display
// scale 2). The pixels a shape covers are reckoned with the picture fitted into it.
inline constexpr double kShownWidth = 95.25 * 2 * 96 / 72;
inline constexpr double kShownHeight = 64.5 * 2 * 96 / 72;
// The rectangles of one region, and the points of one outline the picture clips to.
inline constexpr int kRegionRectangles = 10000;
inline constexpr int kClipPoints = 1000;
// The pixels of the bitmaps in it, together.
inline constexpr qint64 kBitmapPixels = qint64(2048) * 1024;
// The objects (pens, brushes, fonts, ...) kept at once, and how deep saved states nest.
inline constexpr int kObjects = 65535;
inline constexpr int kSavedStates = 1024;
}  // namespace wmflimits

// True when the bytes start as a metafile does (placeable or not); says nothing of the rest.
bool LooksLikeMetafile(QByteArrayView head);

struct MetafileRead {
    PictureRef drawing;  // the picture, its size in page units; nullptr when the file gives none
    QString reason;      // why there is no picture, one or two sentences
};

// The reason given for a file of more than wmflimits::kFileBytes.
QString MetafileTooLargeReason();
// Reads a metafile held in memory. `name` names the drawing (the file's path).
MetafileRead ReadMetafile(QByteArrayView bytes, const QString& name);

}  // namespace tv
