#pragma once
// Windows metafiles (.wmf), the form most school clip art comes in. A metafile is a list of
// drawing records (pens, brushes, fonts, shapes, text and bitmaps) in logical units; it is
// read once into a drawing of the picture provider (Pictures.h) that paints those shapes as
// vectors into whatever rectangle it is given, so the picture is as sharp on paper and in a
// PDF as on the screen. Bitmaps inside the file stay bitmaps.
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
// its kind holds, and a file that fails any check, or asks for more than the limits below,
// gives no picture but the reason in words. The logical units give the picture's size on
// paper only: a drawing is drawn at the size it is shown at. On the screen it is drawn once
// for each size it is shown at and kept.

#include <QByteArrayView>
#include <QString>
#include <QtGlobal>

#include "platform/page/Pictures.h"

namespace tv {

// What the reader takes on. Past any of these a file gives no picture, with the reason;
// each keeps a file quick to read and to paint, and within the memory a picture may take.
namespace wmflimits {
// The file's bytes; clip art is a few kilobytes to a few megabytes.
inline constexpr qint64 kFileBytes = qint64(32) << 20;
// The records it holds.
inline constexpr int kRecords = 250000;
// What drawing it takes, counted in points: a shape costs 1 and each of its points 1, a
// letter 64, a rectangle of a region 4 each time the region is made or painted, and an
// outline the picture clips to 256 and its points each time it is made (painting under a
// clip of its own takes about as long as painting that many points).
inline constexpr qint64 kDrawingSteps = 2000000;
inline constexpr qint64 kLetterCost = 64;
inline constexpr qint64 kRectangleCost = 4;
inline constexpr qint64 kClipCost = 256;
// The rectangles of one region, and the points of one outline the picture clips to.
inline constexpr int kRegionRectangles = 10000;
inline constexpr int kClipPoints = 1000;
// The pixels of the bitmaps in it, together: 128 MB at four bytes to a pixel, the most the
// platform's bitmap reader decodes at once. A vector picture's own size has no limit: it is
// drawn at the size it is shown at.
inline constexpr qint64 kBitmapPixels = qint64(8192) * 4096;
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
