// Feeds arbitrary bytes to the metafile reader and paints whatever it reads. A file gives
// a drawing of a size greater than 0, or no drawing and a reason; reading and painting never
// crash, hang or read out of bounds. Inputs run to megabytes (scripts/fuzz.sh), so that the
// reader's limits of records, drawing steps, regions, clips and bitmaps are reached, and the
// dictionary fuzz/wmf_picture.dict gives the mutations the kinds of record.
#include "platform/page/Metafile.h"
#include "platform/page/PageElements.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cmath>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    // Text is drawn with the platform's fonts, which need a GUI application.
    static QGuiApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const tv::MetafileRead read = tv::ReadMetafile(bytes, QStringLiteral("fuzz.wmf"));
    if (!read.drawing) {
        if (read.reason.isEmpty())
            std::abort();
        return 0;
    }
    const QSizeF natural = read.drawing->size();
    if (!(natural.width() > 0) || !(natural.height() > 0) || !std::isfinite(natural.width())
        || !std::isfinite(natural.height()))
        std::abort();
    // A header picture's size on the screen, and a wide strip.
    (void)read.drawing->render(96, 64);
    (void)read.drawing->render(300, 8);
    return 0;
}
