#include <gtest/gtest.h>

#include <QPainter>
#include <QWidget>

#include "platform/page/PagePainter.h"
#include "platform/controls/PanelImage.h"
#include "platform/page/PageElements.h"
#include "platform/page/Pictures.h"

using namespace tv;

namespace {

bool dark(QRgb c) { return qGray(c) < 60; }
bool light(QRgb c) { return qGray(c) > 200; }

// The box around the dark pixels.
QRect inkBox(const QImage& img)
{
    QRect box;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (dark(img.pixel(x, y)))
                box = box.united(QRect(x, y, 1, 1));
    return box;
}

// Pixels that are neither ink nor paper along one row: the blur of the edges it crosses.
int greyPixelsInRow(const QImage& img, int y)
{
    int grey = 0;
    for (int x = 0; x < img.width(); ++x)
        if (!dark(img.pixel(x, y)) && !light(img.pixel(x, y)))
            ++grey;
    return grey;
}

// The page of a test window with one image on it.
struct PicturePage {
    ElementHost host;
    PictureBox* page;
    Image* image;
    PicturePage()
    {
        page = host.add<PictureBox>("picWorksheet", nullptr);
        page->move(0, 0, 40, 40);
        image = host.addAt<Image>("imgSign", 1, page);
        image->move(10, 10);
    }
};

}  // namespace

TEST(PictureProvider, EverySignDrawsItsOwnInkInsideItsBox)
{
    const QString names[] = {pictures::SignAddition, pictures::SignSubtraction, pictures::SignMultiplication,
                             pictures::SignDivision, pictures::PosNeg};
    std::vector<QImage> seen;
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        const PictureRef picture = FindPicture(name);
        ASSERT_TRUE(picture);
        EXPECT_EQ(picture->name(), name);
        EXPECT_EQ(picture->size(), QSizeF(7.5, 7.5));
        const QImage img = picture->render(60, 60);
        const QRect ink = inkBox(img);
        ASSERT_FALSE(ink.isEmpty());
        EXPECT_TRUE(QRect(0, 0, 60, 60).contains(ink));
        for (const QImage& other : seen)
            EXPECT_NE(img, other);
        seen.push_back(img);
    }
    // The minus is one bar across the middle; the plus adds the upright bar.
    const QRect minus = inkBox(FindPicture(pictures::SignSubtraction)->render(60, 60));
    const QRect plus = inkBox(FindPicture(pictures::SignAddition)->render(60, 60));
    EXPECT_LT(minus.height(), 15);
    EXPECT_EQ(plus.width(), minus.width());
    EXPECT_GT(plus.height(), 40);
    EXPECT_TRUE(PictureNames().contains(pictures::PosNeg));
    EXPECT_FALSE(FindPicture(QStringLiteral("signaddition")));  // names compare exactly
}

TEST(PictureProvider, OtherCodeAddsPicturesByNameOnce)
{
    int calls = 0;
    auto square = [&calls](QPainter& p, const QRectF& r) {
        ++calls;
        p.fillRect(r, QColor(153, 153, 153));
    };
    const QString name = QStringLiteral("TestGreySquare");
    ASSERT_TRUE(RegisterPicture(name, QSizeF(16.5, 16.5), square));
    EXPECT_FALSE(RegisterPicture(name, QSizeF(1, 1), [](QPainter&, const QRectF&) {}));  // the first stays
    EXPECT_FALSE(RegisterPicture(pictures::SignAddition, QSizeF(1, 1), square));
    EXPECT_FALSE(RegisterPicture(QString(), QSizeF(1, 1), square));
    EXPECT_FALSE(RegisterPicture(QStringLiteral("NoDrawing"), QSizeF(1, 1), nullptr));
    const PictureRef grey = FindPicture(name);
    ASSERT_TRUE(grey);
    EXPECT_EQ(grey->size(), QSizeF(16.5, 16.5));
    EXPECT_EQ(QColor(grey->render(8, 8).pixel(4, 4)), QColor(153, 153, 153));
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(FindPicture(QStringLiteral("NoDrawing")));
}

TEST(PictureProvider, ImagesTakePicturesByTagAndTakeThemBackAfterTheTagIsRestored)
{
    PicturePage sheet;
    Image* image = sheet.image;
    image->setTag(QStringLiteral("|PRINT=True"));
    ASSERT_TRUE(BindPicture(*image, pictures::SignDivision));
    EXPECT_EQ(image->tag(), QStringLiteral("|PRINT=True|PICTURE=SignDivision"));
    EXPECT_EQ(BoundPictureName(*image), pictures::SignDivision);
    EXPECT_EQ(image->vectorPicture(), FindPicture(pictures::SignDivision));
    EXPECT_TRUE(image->hasPicture());
    EXPECT_TRUE(image->picture().isNull());  // no pixels are kept
    EXPECT_DOUBLE_EQ(image->width(), 7.5);  // the design size, as a picture file gives its own
    EXPECT_FALSE(BindPicture(*image, QStringLiteral("NoSuchPicture")));
    EXPECT_EQ(image->vectorPicture(), FindPicture(pictures::SignDivision));
    EXPECT_FALSE(BindPicture(*sheet.page, pictures::SignAddition));  // a picture box shows no pictures

    // Copies of the template show its picture.
    auto* copy = dynamic_cast<Image*>(sheet.host.load("imgSign", 2));
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->vectorPicture(), image->vectorPicture());

    // A window built afresh and given the saved tags (as a file restores them) gets the
    // pictures back; a tag naming no known picture leaves its image alone.
    PicturePage opened;
    opened.image->setTag(image->tag());
    auto* other = opened.host.addAt<Image>("imgOther", 1, opened.page);
    other->setTag(QStringLiteral("|PICTURE=Gone"));
    EXPECT_EQ(BindPicturesByTag(opened.host), 1);
    EXPECT_EQ(opened.image->vectorPicture(), FindPicture(pictures::SignDivision));
    EXPECT_FALSE(other->hasPicture());

    // Pixels put away a drawing.
    QImage pixels(4, 4, QImage::Format_RGB32);
    pixels.fill(Qt::red);
    image->setPicture(pixels);
    EXPECT_FALSE(image->vectorPicture());
    image->setVectorPicture(FindPicture(pictures::SignAddition));
    EXPECT_TRUE(image->picture().isNull());
}

TEST(PictureProvider, DrawingsStaySharpAtEveryScale)
{
    PicturePage sheet;
    sheet.image->setStretch(true);
    sheet.image->move(10, 10, 20, 20);
    BindPicture(*sheet.image, pictures::SignAddition);
    for (double scale : {1.0, 4.0, 12.0}) {
        SCOPED_TRACE(scale);
        const QImage img = renderContainer(sheet.host, sheet.page, scale);
        const QRect ink = inkBox(img);
        ASSERT_FALSE(ink.isEmpty());
        // The sign fills 80 % of its box at any scale...
        EXPECT_NEAR(ink.width(), 0.8 * 20 * scale, 2.0);
        // ...and a row through its upright bar crosses two edges of at most a pixel each,
        // as only a drawing can (pixels enlarged 12 times would blur over many).
        const int row = ink.top() + ink.height() / 5;
        EXPECT_LE(greyPixelsInRow(img, row), 2);
    }
}

TEST(PictureProvider, PanelImagesShowTheirPictureOverTheirBox)
{
    ElementHost host;
    QWidget window;
    host.setWindowWidget(&window);
    auto* sign = host.addAt<PanelImage>("imgSignMultiplication", 0, nullptr);
    sign->move(0, 0, 600, 600);
    EXPECT_EQ(sign->typeName(), QStringLiteral("Image"));
    ASSERT_TRUE(BindPicture(*sign, pictures::SignMultiplication));
    EXPECT_EQ(BoundPictureName(*sign), pictures::SignMultiplication);
    ASSERT_TRUE(sign->widget());
    const QImage shown = sign->widget()->grab().toImage();
    EXPECT_FALSE(inkBox(shown).isEmpty());
    auto* copy = dynamic_cast<PanelImage*>(host.load("imgSignMultiplication", 1));
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->vectorPicture(), sign->vectorPicture());
}
