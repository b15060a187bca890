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
// file's size and hands its bytes to ReadMetafile, the one way into the reader. Nothing is
// drawn from a damaged file: the size is checked from the header before any record is
// decoded, every record is checked against the file and against what its kind holds, and
// a file that fails any check gives no picture but the reason in words.

#include <QByteArrayView>
#include <QString>
#include <QtGlobal>

#include "platform/page/Pictures.h"

namespace tv {

// The largest metafile read, in bytes; clip art is a few kilobytes to a few megabytes.
inline constexpr qint64 kMaxMetafileBytes = qint64(32) << 20;
// The most records a metafile may hold.
inline constexpr int kMaxMetafileRecords = 250000;

// True when the bytes start as a metafile does (placeable or not); says nothing of the rest.
bool LooksLikeMetafile(QByteArrayView head);

struct MetafileRead {
    PictureRef drawing;  // the picture, its size in page units; nullptr when the file gives none
    QString reason;      // why there is no picture, one or two sentences
};

// The reason given for a file of more than kMaxMetafileBytes.
QString MetafileTooLargeReason();
// Reads a metafile held in memory. `name` names the drawing (the file's path).
MetafileRead ReadMetafile(QByteArrayView bytes, const QString& name);

}  // namespace tv
