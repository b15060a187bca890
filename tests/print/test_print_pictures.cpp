#include <gtest/gtest.h>

#include "platform/page/PageElements.h"
#include "platform/page/Pictures.h"
#include "print/PrintRoutines.h"
#include "print/PrinterSurface.h"
#include "pdf_tools.h"
#include "support/wmf_clip_art.h"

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

    const double px = 600.0 / 72.0;
    const QString prefix = dir.filePath(QStringLiteral("clip"));
    tv::test::runTool(QStringLiteral("pdftoppm"),
        {QStringLiteral("-r"), QStringLiteral("600"), QStringLiteral("-png"), QStringLiteral("-singlefile"),
         QStringLiteral("-x"), QString::number(int(printed.left() * px)), QStringLiteral("-y"),
         QString::number(int(printed.top() * px)), QStringLiteral("-W"), QString::number(int(printed.width() * px)),
         QStringLiteral("-H"), QString::number(int(printed.height() * px)), pdf, prefix});
    const QImage img(prefix + QStringLiteral(".png"));
    ASSERT_FALSE(img.isNull());
    const QRectF frame(printed.left() * px - int(printed.left() * px), printed.top() * px - int(printed.top() * px),
                       printed.width() * px, printed.height() * px);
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
