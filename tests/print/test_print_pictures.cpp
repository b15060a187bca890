#include <gtest/gtest.h>

#include "app/HeaderFooter.h"
#include "platform/page/PageElements.h"
#include "platform/page/Pictures.h"
#include "print/PrintRoutines.h"
#include "print/PrinterSurface.h"
#include "pdf_pictures.h"
#include "pdf_tools.h"
#include "support/wmf_clip_art.h"

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

using namespace tv;

namespace {

// A Letter page of its own with nothing on it yet.
struct BarePage : PrintSource {
    ElementHost host;
    PictureBox* page;
    BarePage()
    {
        page = host.add<PictureBox>(QStringLiteral("picWorksheet"), nullptr);
        page->move(0, 0, 306, 396);
    }
    PrintPage printPage() override
    {
        PrintPage p;
        p.host = &host;
        p.page = page;
        return p;
    }
    int paperSize() override { return 1; }
    void Answers() override {}
    void ClearAnswers() override {}
};

// A page with nothing on it but the four operation signs side by side, 20 page units each.
struct SignPage : BarePage {
    SignPage()
    {
        const QString signs[] = {pictures::SignAddition, pictures::SignSubtraction, pictures::SignMultiplication,
                                 pictures::SignDivision};
        for (int k = 0; k < 4; ++k) {
            auto* img = host.addAt<Image>(QStringLiteral("imgSign"), k, page);
            img->setStretch(true);
            img->move(50 + 30 * k, 50, 20, 20);
            BindPicture(*img, signs[k]);
        }
    }
};

// A page with a metafile picture in a header picture's box, fitted as the header fits it.
struct MetafilePage : BarePage {
    Image* img;
    explicit MetafilePage(const QString& path)
    {
        img = host.add<Image>(QStringLiteral("imgPicture"), page);
        img->loadPicture(path);
        img->setStretch(true);
        img->move(50, 50, 95.25, 47.625);
    }
};

// A page with a header picture read from a file and the answer key's mark over it, in their
// box as the header places them, and after them the in-place editor's box of the types that
// have one.
struct HeaderPicturePage : BarePage {
    PictureBox* box;
    Image* picture;
    Image* mark;
    explicit HeaderPicturePage(const QString& path)
    {
        box = host.addAt<PictureBox>(QStringLiteral("picImageContainer"), 0, page);
        box->move(192.75, 18, kHeaderPictureWidth, kHeaderPictureHeight);
        picture = host.addAt<Image>(QStringLiteral("imgPicture"), 0, box);
        picture->loadPicture(path);
        picture->setStretch(true);
        const QSizeF fitted = FitPicture(picture->naturalSize(), {kHeaderPictureWidth, kHeaderPictureHeight});
        picture->move(0, 0, fitted.width(), fitted.height());
        mark = host.add<Image>(QStringLiteral("imgAnswerKey2"), box);
        mark->setStretch(true);
        mark->setPicture(AnswerKeyPicture());
        mark->move(kHeaderPictureWidth - 27, 0, 27, 27);
        mark->setVisible(false);
        auto* editor = host.add<PictureBox>(QStringLiteral("picChange"), page);
        editor->move(0, 0, 60, 15);
        editor->setVisible(false);
    }
    PrintPage printPage() override
    {
        PrintPage p = BarePage::printPage();
        p.imageContainer = box;
        p.picture = picture;
        p.answerKeyMark = mark;
        return p;
    }
    void Answers() override { mark->setVisible(true); }
    void ClearAnswers() override { mark->setVisible(false); }
};

// The part of a PDF's first page that `printed` covers (points of the sheet) rendered at
// `dpi`, and where `printed` lies in it (pixels).
QImage RenderedPart(const QString& pdf, const QRectF& printed, int dpi, QRectF& frame)
{
    const double px = dpi / 72.0;
    const QString prefix = pdf + QStringLiteral("-part");
    tv::test::runTool(QStringLiteral("pdftoppm"),
        {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-png"), QStringLiteral("-singlefile"),
         QStringLiteral("-x"), QString::number(int(printed.left() * px)), QStringLiteral("-y"),
         QString::number(int(printed.top() * px)), QStringLiteral("-W"), QString::number(int(printed.width() * px)),
         QStringLiteral("-H"), QString::number(int(printed.height() * px)), pdf, prefix});
    frame = QRectF(printed.left() * px - int(printed.left() * px), printed.top() * px - int(printed.top() * px),
                   printed.width() * px, printed.height() * px);
    return QImage(prefix + QStringLiteral(".png"));
}

// The encodings of the pictures of a PDF, as pdfimages lists them ("image" for pixels kept
// whole, "jpeg" for lossy ones), with their sizes: "jpeg 144x144".
QStringList PdfPictures(const QString& pdf)
{
    QStringList pictures;
    const QStringList lines = tv::test::runTool(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf})
                                  .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const QString& line : lines.mid(2)) {
        const QStringList f = line.simplified().split(QLatin1Char(' '));
        if (f.size() > 8 && f[2] == QStringLiteral("image"))
            pictures << QStringLiteral("%1 %2x%3").arg(f[8], f[3], f[4]);
    }
    return pictures;
}

}  // namespace

// The printer draws a picture of the provider as a drawing in the image's doubled box.
TEST(PrintPictures, DrawingsAreRecordedByNameAtTwiceTheirBox)
{
    SignPage sheet;
    RecordingSurface surface(612 * 20, QSizeF(576, 756));
    PrintRoutines(sheet.printPage(), surface);
    ASSERT_EQ(surface.ops.size(), 4u);
    const PrintOp& plus = surface.ops[0];
    EXPECT_EQ(plus.kind, PrintOp::Kind::Picture);
    EXPECT_EQ(plus.text, pictures::SignAddition);
    EXPECT_EQ(plus.rect, QRectF(2 * 50 - 18, 100, 40, 40));
    EXPECT_EQ(surface.ops[3].text, pictures::SignDivision);
}

// In a PDF the signs are vector drawings, not pictures made of pixels: the file holds no
// image at all, and at 600 dpi each sign's edges are as sharp as the rendering allows.
TEST(PrintPictures, SignsPrintAsSharpVectorsInAPdf)
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("signs.pdf"));
    SignPage sheet;
    QtPrintDevice device(QStringList{pdf});
    ASSERT_TRUE(PrintData(sheet, device, QStringLiteral("1"), QStringLiteral("0"), false).ok);

    const QStringList images = tv::test::runTool(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf})
                                   .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    EXPECT_EQ(images.size(), 2) << images.join(QLatin1Char('\n')).toStdString();  // the two heading lines only

    // The plus alone at 600 dpi: its box is 40 points (333 pixels) from x = 82 points of
    // the printable area, 18 points in from the paper's edge; the page itself sits
    // kPdfBorder lower on the sheet, so the strip covers the top of the sheet generously.
    const double px = 600.0 / 72.0;
    const int left = int((82 + 18) * px), width = int(40 * px);
    const QString prefix = dir.filePath(QStringLiteral("signs"));
    tv::test::runTool(QStringLiteral("pdftoppm"),
        {QStringLiteral("-r"), QStringLiteral("600"), QStringLiteral("-png"), QStringLiteral("-singlefile"),
         QStringLiteral("-x"), QString::number(left), QStringLiteral("-y"), QStringLiteral("0"), QStringLiteral("-W"),
         QString::number(width), QStringLiteral("-H"), QString::number(int(250 * px)), pdf, prefix});
    const QImage img(prefix + QStringLiteral(".png"));
    ASSERT_FALSE(img.isNull());
    int dark = 0, grey = 0, rows = 0;
    for (int y = 0; y < img.height(); ++y) {
        int rowDark = 0, rowGrey = 0;
        for (int x = 0; x < img.width(); ++x) {
            const int g = qGray(img.pixel(x, y));
            rowDark += g < 60;
            rowGrey += g >= 60 && g <= 200;
        }
        // A row that crosses only the upright bar: dark run narrower than the crossbar.
        if (rowDark > 0 && rowDark < 100) {
            dark += rowDark;
            grey += rowGrey;
            ++rows;
        }
    }
    ASSERT_GT(rows, 100);
    EXPECT_NEAR(double(dark) / rows, 0.16 * 333, 4);  // the bar is 16 % of the box wide
    EXPECT_LE(double(grey) / rows, 2.0);              // two edges, a pixel each at most
}

// A metafile prints as vectors: in the PDF the only picture of pixels is the bitmap the file
// holds, and at 600 dpi every shape stands where the file puts it in the fitted box, with
// edges as sharp as the rendering allows.
TEST(PrintPictures, MetafilePrintsAsVectorsAtItsFittedSize)
{
    QTemporaryDir dir;
    MetafilePage sheet(tv::test::WriteBytes(dir.filePath(QStringLiteral("clip.wmf")), tv::test::PlaceableClipArt()));
    ASSERT_TRUE(sheet.img->vectorPicture());
    RecordingSurface recorded(612 * 20, QSizeF(576, 756));
    PrintRoutines(sheet.printPage(), recorded);
    ASSERT_EQ(recorded.ops.size(), 1u);
    const QRectF printed = recorded.ops[0].rect.translated(QtPrintDevice::kPdfBorder, QtPrintDevice::kPdfBorder);
    EXPECT_EQ(printed.size(), QSizeF(190.5, 95.25));

    const QString pdf = dir.filePath(QStringLiteral("clip.pdf"));
    QtPrintDevice device(QStringList{pdf});
    ASSERT_TRUE(PrintData(sheet, device, QStringLiteral("1"), QStringLiteral("0"), false).ok);
    const QStringList images = tv::test::runTool(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf})
                                   .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(images.size(), 3) << images.join(QLatin1Char('\n')).toStdString();  // two heading lines, the bitmap
    EXPECT_TRUE(images[2].simplified().contains(QStringLiteral("image 4 4"))) << images[2].toStdString();

    QRectF frame;
    const QImage img = RenderedPart(pdf, printed, 600, frame);
    ASSERT_FALSE(img.isNull());
    tv::test::ExpectClipArt(img, frame);
    // Across the rectangle's middle, from the frame's left edge to the rectangle's middle:
    // white, the black outline, red, with a pixel or two between each.
    const int row = int(frame.top() + 250 * frame.height() / 1000);
    int between = 0;
    for (int x = 0; x < int(350 * frame.width() / 2000); ++x) {
        const QColor c = img.pixelColor(x, row);
        const bool pure = c == QColor(Qt::white) || c == QColor(Qt::black) || c == QColor(Qt::red);
        between += !pure;
    }
    EXPECT_LE(between, 4);
}

// Pictures of flat colours reach the PDF as they are, not as JPEG, which bleeds colours into
// each other: a metafile's bitmaps and brush patterns, PNG and BMP clip art, and the answer
// key's mark. A
// metafile's bitmap of 64 x 32 pixels in bands of red, green, blue and yellow with black
// dots prints every pixel in its colour. A photograph read from a JPEG file stays JPEG.
TEST(PrintPictures, FlatColoursReachThePdfWithoutLoss)
{
    QTemporaryDir dir;
    QImage bands(64, 32, QImage::Format_RGB32);
    const QRgb colours[] = {qRgb(255, 0, 0), qRgb(0, 160, 0), qRgb(0, 0, 255), qRgb(255, 255, 0)};
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 64; ++x)
            bands.setPixel(x, y, x % 4 == 1 && y % 4 == 1 ? qRgb(0, 0, 0) : colours[x / 16]);
    // The bitmap over the whole picture, and a brush of its pattern filling a square under it.
    const QByteArray wmf = tv::test::WmfWriter()
                               .record(0x0142, {5, 0}, tv::test::WmfWriter::dib(bands))
                               .select(0)
                               .rectangle(QRect(100, 100, 500, 500))
                               .stretchDib(QRect(0, 0, 2000, 1000), bands)
                               .end()
                               .placeable(QRect(0, 0, 2000, 1000), 1000);
    const QString png = dir.filePath(QStringLiteral("bands.png"));
    const QString bmp = dir.filePath(QStringLiteral("bands.bmp"));
    const QString jpg = dir.filePath(QStringLiteral("photo.jpg"));
    ASSERT_TRUE(bands.save(png) && bands.save(bmp));
    QImage photo(64, 32, QImage::Format_RGB32);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 64; ++x)
            photo.setPixel(x, y, qRgb(4 * x, 8 * y, 128));
    ASSERT_TRUE(photo.save(jpg, "JPEG", 90));
    const struct {
        const char* name;
        QString path;
        const char* picture;  // the header picture in the PDF
    } cases[] = {
        {"metafile", tv::test::WriteBytes(dir.filePath(QStringLiteral("bands.wmf")), wmf), "image 64x32"},
        {"PNG", png, "image 64x32"},
        {"BMP", bmp, "image 64x32"},
        {"JPEG", jpg, "jpeg 64x32"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        HeaderPicturePage sheet(c.path);
        const QString pdf = dir.filePath(QStringLiteral("%1.pdf").arg(QString::fromUtf8(c.name)));
        QtPrintDevice device(QStringList{pdf});
        ASSERT_TRUE(PrintData(sheet, device, QStringLiteral("0"), QStringLiteral("1"), false).ok);
        // The picture and the mark, and the mark's transparency (a mask, kept whole).
        const QStringList pictures = PdfPictures(pdf);
        EXPECT_TRUE(pictures.contains(QString::fromUtf8(c.picture))) << pictures.join(QStringLiteral(", ")).toStdString();
        EXPECT_TRUE(pictures.contains(QStringLiteral("image 144x144"))) << pictures.join(QStringLiteral(", ")).toStdString();
        // No JPEG anywhere, the brush's pattern included (pdfimages lists only what the page
        // draws directly; a picture's filter stands in its file in words).
        QFile file(pdf);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        if (QByteArrayView(c.picture).startsWith("image")) {
            EXPECT_FALSE(file.readAll().contains("/DCTDecode"));
        }
    }

    // The metafile's bitmap at 300 dots to the inch: 95.25 x 47.625 page units printed twice
    // their size, so each of its pixels is about 12 dots across. At each pixel's middle its
    // own colour, dots black.
    HeaderPicturePage sheet(dir.filePath(QStringLiteral("bands.wmf")));
    const QString pdf = dir.filePath(QStringLiteral("pixels.pdf"));
    QtPrintDevice device(QStringList{pdf});
    ASSERT_TRUE(PrintData(sheet, device, QStringLiteral("1"), QStringLiteral("0"), false).ok);
    RecordingSurface recorded(612 * 20, QSizeF(576, 756));
    PrintRoutines(sheet.printPage(), recorded);
    ASSERT_FALSE(recorded.ops.empty());
    const QRectF printed = recorded.ops[0].rect.translated(QtPrintDevice::kPdfBorder, QtPrintDevice::kPdfBorder);
    QRectF frame;
    const QImage img = RenderedPart(pdf, printed, 300, frame);
    ASSERT_FALSE(img.isNull());
    const double left = frame.left(), top = frame.top(), cell = frame.width() / 64;
    int wrong = 0;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 64; ++x) {
            const QColor got = img.pixelColor(int(left + (x + 0.5) * cell), int(top + (y + 0.5) * cell));
            const QColor want = QColor::fromRgb(bands.pixel(x, y));
            wrong += std::abs(got.red() - want.red()) + std::abs(got.green() - want.green())
                         + std::abs(got.blue() - want.blue()) > 6;
        }
    EXPECT_EQ(wrong, 0);
}

// A metafile header picture prints once on the worksheet and once on its key, on a page with
// a second picture box (the in-place editor's): its drawing is written once, its bitmap
// stored once and drawn once, the key's mark likewise.
TEST(PrintPictures, HeaderPicturePrintsOnceOnSheetAndKey)
{
    QTemporaryDir dir;
    HeaderPicturePage page(tv::test::WriteBytes(dir.filePath(QStringLiteral("clip.wmf")), tv::test::PlaceableClipArt()));
    ASSERT_TRUE(page.picture->vectorPicture());
    const QString sheet = dir.filePath(QStringLiteral("sheet.pdf")), key = dir.filePath(QStringLiteral("key.pdf"));
    QtPrintDevice device(QStringList{sheet, key});
    ASSERT_TRUE(PrintData(page, device, QStringLiteral("1"), QStringLiteral("1"), false).ok);
    // The clip art's black line, 800 of its 2000 units across the picture printed 190.5
    // points wide.
    const double lineLength = 800.0 / 2000 * 2 * kHeaderPictureWidth;
    const struct {
        QString pdf;
        std::size_t pictures;  // the bitmap, and on the key the mark
    } copies[] = {{sheet, 1}, {key, 2}};
    for (const auto& copy : copies) {
        SCOPED_TRACE(copy.pdf.toStdString());
        const QStringList faults = tv::test::pdfPicturesDrawnTwice(copy.pdf);
        EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
        const tv::test::PdfPictures pictures = tv::test::pdfPictures(copy.pdf);
        ASSERT_EQ(pictures.pages.size(), 1u);
        EXPECT_EQ(pictures.pages[0].size(), copy.pictures);
        EXPECT_EQ(pictures.images.size(), copy.pictures);
        int lines = 0;
        for (const QLineF& segment : tv::test::pdfStrokedSegments(copy.pdf))
            lines += std::abs(segment.dy()) < 0.01 && std::abs(segment.length() - lineLength) < 0.5;
        EXPECT_EQ(lines, 1);
    }
}
