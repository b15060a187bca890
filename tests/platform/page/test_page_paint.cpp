/*
 * Renders pages to images and checks the pixels: that output is repeatable, that text lands where
 * it was measured, and that nesting, clipping and visibility are respected. The last test asks
 * which label lies under a point, which must follow the same stacking order as painting. Each test
 * builds its own ElementHost, passes a container to renderContainer with a scale in pixels per
 * page unit, and searches the image for areas of one strong colour. Elements under test are
 * therefore given pure red, green or blue, and other content must stay outside those ranges.
 */
#include <gtest/gtest.h>

#include "page_test_fonts.h"

#include "platform/page/PagePainter.h"
#include "platform/page/TextMetrics.h"
#include "platform/page/PageElements.h"

#include <QBuffer>
#include <QDir>
#include <QPainter>

using namespace tv;

namespace {

// Pixels clearly of one primary colour (anti-aliased edges included once they are strong).
QRect inkBox(const QImage& img, char primary)
{
    // Starts null and grows by one pixel at a time, so an image without a match returns an empty
    // rectangle. The tests use that as their sign that nothing was painted.
    QRect box;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QColor c = img.pixelColor(x, y);
            const int r = c.red(), g = c.green(), b = c.blue();
            // Green has a lower floor than the others because the pictures here use greens of 128
            // and 160. White fails all three tests, since its other channels are high too, and any
            // letter other than r or g is treated as blue.
            const bool hit = primary == 'r' ? (r > 200 && g < 140 && b < 140)
                           : primary == 'g' ? (g > 100 && r < 80 && b < 80)
                                            : (b > 200 && r < 140 && g < 140);
            if (hit)
                box = box.united(QRect(x, y, 1, 1));
        }
    return box;
}

// Encodes in memory, which lets two renderings be compared as the bytes a saved file would hold.
QByteArray png(const QImage& img)
{
    QByteArray bytes;
    QBuffer buf(&bytes);
    buf.open(QIODevice::WriteOnly);
    img.save(&buf, "PNG");
    return bytes;
}

// A small worksheet page: header labels and rules, numbered questions with circles drawn
// around their numbers, shapes, a picture inside a container and a text box.
struct SamplePage {
    // Each SamplePage has its own host, so two of them share no elements and a comparison of their
    // renderings covers building as well as painting.
    ElementHost host;
    PictureBox* page;
    SamplePage()
    {
        page = host.add<PictureBox>("picWorksheet", nullptr);
        page->move(0, 0, 310.5, 396);
        auto* name = host.addAt<Label>("lblHdrFtr", 0, page);
        name->setFont(liberationSans(8.25));
        name->setAutoSize(true);
        name->setCaption("Name: ____________________");
        name->move(18, 18);
        auto* title = host.addAt<Label>("lblHdrFtr", 4, page);
        title->setFont(liberationSans(12, true));
        title->setAutoSize(true);
        title->setCaption("Multiple Addends");
        title->move(18, 33);
        auto* riddle = host.addAt<Label>("lblHdrFtr", 5, page);
        riddle->setFont(liberationSans(8.25));
        riddle->setFontItalic(true);
        riddle->setWordWrap(true);
        riddle->setAutoSize(true);
        riddle->setWidth(150);
        riddle->setCaption("What has a face and two hands but no arms or legs? A clock, of course.");
        riddle->move(18, 50);
        auto* rule = host.addAt<Line>("linHdrFtr", 0, page);
        rule->setPoints(18, 30, 288, 30);
        auto* rule2 = host.addAt<Line>("linHdrFtr", 1, page);
        rule2->setPoints(18, 357, 288, 357);
        rule2->setBorderColor(0x808080);
        rule2->setBorderWidth(2);

        auto* centred = host.add<Label>("lblCentred", page);
        centred->setFont(liberationSans(8.25, true));
        centred->setAlignment(Alignment::Center);
        centred->setBackStyle(BackStyle::Opaque);
        centred->setBackColor(0xE0FFFF);
        centred->setBorderStyle(BorderStyle::FixedSingle);
        centred->move(180, 50, 100, 24);
        centred->setCaption("Centred caption\nsecond line");

        for (int i = 0; i < 4; ++i) {
            // Four columns, at x = 30, 95, 160 and 225. Everything in a column is placed from x
            // and from the measured size of labels already captioned, so font and caption must be
            // set before a width or height is read.
            const double x = 30 + i * 65, y = 110;
            auto* num = host.addAt<Label>("lblNumber", i + 1, page);
            num->setFont(liberationSans(3.75, true));
            num->setAutoSize(true);
            num->setCaption(QString::number(i + 1));
            num->move(x - 6, y);
            // Drawn on the page itself and not added as an element. Its centre is the middle of
            // the measured number, so the label has to be moved into place first.
            page->drawCircle(num->left() + num->width() / 2, num->top() + num->height() / 2, 3, 0);
            auto* first = host.addAt<Label>("lblFirstNum", i + 1, page);
            first->setFont(liberationSans(16.5));
            first->setAutoSize(true);
            first->setCaption(QString::number(1234 * (i + 1)));
            first->move(x, y);
            auto* second = host.addAt<Label>("lblLastNum", i + 1, page);
            second->setFont(liberationSans(16.5));
            second->setAutoSize(true);
            second->setCaption(QString::number(56 + i));
            // Right-aligns the second number under the first: its left edge is the first number's
            // right edge less its own width. The answer below is lined up the same way.
            second->move(x + first->width() - second->width(), y + first->height() - 0.75);
            auto* sign = host.addAt<Label>("lblOperand", i + 1, page);
            sign->setFont(liberationSans(16.5));
            sign->setAutoSize(true);
            sign->setCaption("+");
            sign->move(x - 12, second->top());
            auto* bar = host.addAt<Line>("linLine", i + 1, page);
            bar->setPoints(x - 12.75, second->top() + second->height(), x + first->width() + 0.75,
                           second->top() + second->height());
            auto* answer = host.addAt<Label>("lblAnswer", i + 1, page);
            answer->setFont(liberationSans(16.5));
            answer->setForeColor(255);
            answer->setAutoSize(true);
            // The sums run from 1234 + 56 = 1290 to 4936 + 59 = 4995, so each answer has four
            // digits like the number at the top of its column.
            answer->setCaption(QString::number(1234 * (i + 1) + 56 + i));
            answer->move(x + first->width() - answer->width(), bar->y1() + 0.75);
        }
        auto* hidden = host.add<Label>("lblHidden", page);
        hidden->setFont(liberationSans(20));
        hidden->setForeColor(0xFF0000);  // blue: must never show
        hidden->setAutoSize(true);
        hidden->setCaption("HIDDEN");
        hidden->move(20, 300);
        hidden->setVisible(false);

        const ShapeKind kinds[] = {ShapeKind::Rectangle, ShapeKind::Square, ShapeKind::Oval, ShapeKind::Circle,
                                   ShapeKind::RoundedRectangle};
        for (int i = 0; i < 5; ++i) {
            auto* s = host.addAt<Shape>("shpCell", i + 1, page);
            s->setShape(kinds[i]);
            s->move(20 + i * 55, 200, 45, 30);
            // Fills kinds 0, 2 and 4 (rectangle, oval, rounded rectangle) and leaves the square
            // and circle open, so both ways of painting a shape appear.
            if (i % 2 == 0) {
                s->setFillStyle(FillStyle::Solid);
                s->setFillColor(0xC0FFC0);
            }
            // In this byte order the value is a blue of 128, below the 200 that inkBox asks for. A
            // brighter blue here would break the check that the hidden blue label leaves no ink.
            s->setBorderColor(0x800000);
        }
        page->drawArc(QRectF(30, 250, 40, 40), 330, 60, 0x0000C0, 2);

        auto* box = host.addAt<PictureBox>("picImageContainer", 0, page);
        box->move(190, 280, 95.25, 64.5);
        box->setBorderStyle(BorderStyle::FixedSingle);
        auto* pic = host.addAt<Image>("imgPicture", 0, box);
        QImage img(40, 20, QImage::Format_RGB32);
        img.fill(QColor(255, 200, 0));
        QPainter ip(&img);
        // Colours only the top left quarter, so a flipped or turned picture would look different.
        ip.fillRect(0, 0, 20, 10, QColor(0, 128, 0));
        ip.end();
        pic->setStretch(true);
        pic->setPicture(img);
        // Centres the picture in its box: (64.5 - 47.625) / 2 = 8.4375. At 95.25 by 47.625 it
        // keeps the 2 to 1 proportion of the 40 by 20 source.
        pic->move(0, 8.4375, 95.25, 47.625);
        auto* boxLabel = host.add<Label>("lblInBox", box);
        boxLabel->setFont(liberationSans(6));
        boxLabel->setAutoSize(true);
        boxLabel->setCaption("in the box");
        boxLabel->move(2, 2);

        auto* txt = host.addAt<PageTextBox>("txtHdrFtr", 0, page);
        txt->setFont(liberationSans(8.25));
        txt->setText("7777777");
        txt->move(20, 320, 60, 14);
    }
};

}  // namespace

TEST(PagePaint, SamplePageRendersIdenticallyTwice)
{
    SamplePage a;
    const QImage first = renderContainer(a.host, a.page, 2);
    SamplePage b;
    const QImage second = renderContainer(b.host, b.page, 2);
    // The page measures 310.5 by 396 units, and at scale 2 that is 621 by 792 pixels.
    EXPECT_EQ(first.size(), QSize(621, 792));
    EXPECT_EQ(png(first), png(second));
    // Rendering the first page again must give the same image, so painting may not leave anything
    // behind in the elements that alters the next run.
    EXPECT_EQ(first, renderContainer(a.host, a.page, 2));
    // The hidden blue label never shows.
    EXPECT_TRUE(inkBox(first, 'b').isEmpty());
    // Kept beside the build for a look by eye.
    first.save(QDir(TV_BUILD_DIR).filePath("page_sample.png"));
}

TEST(PagePaint, TextSitsWhereItWasMeasured)
{
    struct Case {
        Alignment align;
        double scale;
    };
    for (const Case c : {Case{Alignment::Left, 1.0}, Case{Alignment::Left, 4.0}, Case{Alignment::Right, 4.0},
                         Case{Alignment::Center, 3.0}}) {
        SCOPED_TRACE(static_cast<int>(c.align) * 10 + c.scale);
        ElementHost host;
        auto* page = host.add<PictureBox>("picWorksheet", nullptr);
        page->move(0, 0, 200, 60);
        auto* l = host.add<Label>("lbl", page);
        l->setFont(liberationSans(16.5));
        l->setForeColor(255);
        l->setCaption("HHHH");  // H has small, equal side bearings
        l->setAlignment(c.align);
        // The box is 150 wide and the text only about 48, which leaves room for the three
        // alignments to give clearly different positions.
        l->move(20, 10, 150, 30);
        const QImage img = renderContainer(host, page, c.scale);
        const QRect ink = inkBox(img, 'r');
        ASSERT_FALSE(ink.isEmpty());
        const double w = textWidth("HHHH", liberationSans(16.5));
        // The box runs from 20 to 170, so right-aligned text starts at 170 - w, and centred text
        // has half the spare width on its left.
        const double start = c.align == Alignment::Left ? 20 : c.align == Alignment::Right ? 170 - w : 20 + (150 - w) / 2;
        // Ink starts within a side bearing after the measured start and ends within one
        // before the measured end (a bearing of H is under 0.08 em; faint edge pixels do not count).
        const double bearing = 0.1 * 16.5 * c.scale + 2;
        EXPECT_GE(ink.left(), start * c.scale - 1);
        EXPECT_LE(ink.left(), start * c.scale + bearing);
        EXPECT_LE(ink.right(), (start + w) * c.scale + 1);
        EXPECT_GE(ink.right(), (start + w) * c.scale - bearing);
        // Cap height of Liberation Sans is 0.729 em below a top of ascent 0.905 em.
        EXPECT_NEAR(ink.top(), (10 + (0.905 - 0.729) * 16.5) * c.scale, c.scale + 1);
        // QRect::bottom() is the last row inside the rectangle, so one is added to reach the
        // baseline edge.
        EXPECT_NEAR(ink.bottom() + 1, (10 + 0.905 * 16.5) * c.scale, c.scale + 1);
    }
}

TEST(PagePaint, NestedBoxesPaintRelativeAndHiddenContainersHideChildren)
{
    ElementHost host;
    auto* page = host.add<PictureBox>("picWorksheet", nullptr);
    page->move(0, 0, 200, 200);
    auto* box = host.add<PictureBox>("picOuter", page);
    box->move(100, 100, 60, 60);
    auto* inner = host.add<Shape>("shp", box);
    inner->setFillStyle(FillStyle::Solid);
    inner->setFillColor(0x0000FF);  // red
    // A visible border would cover the outer pixels in another colour, and the exact rectangles
    // expected below would no longer match.
    inner->setBorderStyle(LineStyle::Transparent);
    inner->move(5, 5, 10, 10);
    // A child reaching past its box is cut at the box's edge.
    auto* wide = host.add<Shape>("shpWide", box);
    wide->setFillStyle(FillStyle::Solid);
    wide->setFillColor(0xFF0000);  // blue
    wide->setBorderStyle(LineStyle::Transparent);
    wide->move(50, 40, 100, 10);

    QImage img = renderContainer(host, page, 2);
    // Positions add up through the parents: (100 + 5) * 2 = 210, with a side of 10 * 2 = 20.
    EXPECT_EQ(inkBox(img, 'r'), QRect(210, 210, 20, 20));
    // The blue shape starts at 150 and would reach 250, but its box ends at 160. Ten units remain,
    // which is 20 pixels from x = 300.
    EXPECT_EQ(inkBox(img, 'b'), QRect(300, 280, 20, 20));

    // Only the box is hidden; the shapes inside keep their own visible flags, so painting has to
    // stop at the hidden parent.
    box->setVisible(false);
    img = renderContainer(host, page, 2);
    EXPECT_TRUE(inkBox(img, 'r').isEmpty());
    EXPECT_TRUE(inkBox(img, 'b').isEmpty());
}

TEST(PagePaint, DrawnGraphicsAndImages)
{
    ElementHost host;
    auto* page = host.add<PictureBox>("picWorksheet", nullptr);
    page->move(0, 0, 100, 100);
    page->drawCircle(50, 50, 10, 255, 2);
    auto* img = host.add<Image>("img", page);
    QImage pic(4, 4, QImage::Format_RGB32);
    pic.fill(QColor(0, 160, 0));
    img->setStretch(true);
    img->setPicture(pic);
    img->move(10, 10, 20, 10);
    auto* empty = host.add<Image>("imgEmpty", page);
    empty->move(60, 60, 20, 20);  // no picture: paints nothing, no crash

    QImage out = renderContainer(host, page, 2);
    const QRect circle = inkBox(out, 'r');
    EXPECT_NEAR(circle.center().x(), 100, 2);
    // The diameter alone is 20 * 2 = 40 pixels and the outline adds a little. The wide tolerance
    // allows for softened edge pixels that inkBox may or may not count.
    EXPECT_NEAR(circle.width(), 42, 3);
    // The square 4 by 4 picture is stretched unevenly to 20 by 10 units, and must fill that area
    // to the exact pixel.
    EXPECT_EQ(inkBox(out, 'g'), QRect(20, 20, 40, 20));

    page->cls();
    out = renderContainer(host, page, 2);
    EXPECT_TRUE(inkBox(out, 'r').isEmpty());
}

TEST(PageHitTest, TopMostVisibleLabelWins)
{
    ElementHost host;
    auto* page = host.add<PictureBox>("picWorksheet", nullptr);
    page->move(0, 0, 300, 300);
    auto* under = host.add<Label>("lblUnder", page);
    under->move(10, 10, 50, 20);
    auto* over = host.add<Label>("lblOver", page);
    over->move(40, 10, 50, 20);
    auto* hidden = host.add<Label>("lblHidden", page);
    hidden->move(0, 100, 50, 20);
    hidden->setVisible(false);
    auto* box = host.add<PictureBox>("picBox", page);
    box->move(100, 100, 50, 50);
    auto* inBox = host.add<Label>("lblInBox", box);
    inBox->move(5, 5, 10, 10);
    auto* cover = host.add<PictureBox>("picCover", page);
    cover->move(200, 200, 50, 50);
    auto* coveredLater = host.add<Label>("lblCovered", page);  // painted after the box: on top
    coveredLater->move(220, 220, 10, 10);
    // This one also comes after picCover, so the cover does not hide it. It serves as the template
    // for index 2, which lies on the same spot and must take the click because it was added later.
    auto* coveredEarlier = host.addAt<Label>("lblAnswer", 1, page);
    coveredEarlier->move(240, 240, 10, 10);
    host.load("lblAnswer", 2)->setVisible(true);  // loaded after the cover, same place
    auto* line = host.add<Line>("linRule", page);
    line->setPoints(0, 50, 300, 50);

    struct Case {
        QPointF p;
        Label* want;
    };
    // The labels under and over share the strip from 40 to 60, so x = 45 tests stacking, while 20
    // and 95 lie in only one and in neither. The point 107, 107 is in page coordinates and falls
    // in inBox, which spans 105 to 115 there.
    const Case cases[] = {
        {{20, 15}, under},   {{45, 15}, over},      {{95, 15}, nullptr}, {{10, 105}, nullptr},
        {{107, 107}, inBox}, {{120, 120}, nullptr}, {{225, 225}, coveredLater},
        {{245, 245}, host.get<Label>("lblAnswer", 2)}, {{5, 50}, nullptr},
    };
    for (const Case& c : cases)
        EXPECT_EQ(hitTestLabel(host, page, c.p), c.want) << c.p.x() << "," << c.p.y();
    coveredLater->setVisible(false);
    // With its label hidden, the point still lies on picCover, but a picture box is no label, so
    // the answer is null.
    EXPECT_EQ(hitTestLabel(host, page, {225, 225}), nullptr);
    // A disabled label takes no click, and neither does anything in a disabled box.
    under->setEnabled(false);
    EXPECT_EQ(hitTestLabel(host, page, {20, 15}), nullptr);
    box->setEnabled(false);
    EXPECT_EQ(hitTestLabel(host, page, {107, 107}), nullptr);
}
