/*
 * Exercises page elements without painting them: how labels measure themselves, when the host is
 * told of a change, what a copy takes from its template, and how pictures, drawn graphics and
 * colours behave. Elements are made through an ElementHost, which hands back raw pointers that the
 * tests use and do not delete. Expected sizes come from the same text functions a label should
 * agree with (textWidth, lineHeight, measureText, wrapText), so most checks compare two routes to
 * one number. The host's onChanged callback is the shared observation point, and a test sets it
 * only after building what it does not want counted.
 */
#include <gtest/gtest.h>

#include "page_test_fonts.h"

#include "platform/page/PagePainter.h"
#include "platform/page/TextMetrics.h"
#include "platform/page/PageElements.h"

#include <QFile>
#include <QTemporaryDir>

using namespace tv;

namespace {

// googletest constructs a new fixture for each test, so the host, its callback and its elements do
// not carry over from one test to the next. The page pointer is null until SetUp has run. The two
// aliases in this file give the same class a second and third name, so that its tests are reported
// under separate suites.
struct PageFixture : ::testing::Test {
    ElementHost host;
    PictureBox* page = nullptr;
    void SetUp() override
    {
        page = host.add<PictureBox>("picWorksheet", nullptr);
        page->move(0, 0, 310.5, 396);
    }
    // Makes a label that is already auto-sizing by the time its caption arrives. Names are not
    // checked here, so a test that calls this in a loop builds a distinct name for each call.
    Label* autoLabel(const QString& name, const QString& caption, double size = 8.25)
    {
        auto* l = host.add<Label>(name, page);
        l->setFont(liberationSans(size));
        l->setAutoSize(true);
        l->setCaption(caption);
        return l;
    }
};
}  // namespace

using PageLabel = PageFixture;

TEST_F(PageLabel, AutoSizeFollowsCaptionAndFontAtOnce)
{
    auto* l = autoLabel("lblFirstNum", "0000");
    // Digits in this typeface advance about 0.556 em, so four of them at 8.25 come to 4 * 0.556 *
    // 8.25 = 18.35. This is the one width in the test given as a plain number; the others are
    // compared with textWidth, which would not notice an error shared by both.
    EXPECT_NEAR(l->width(), 18.35, 0.01);
    EXPECT_NEAR(l->height(), lineHeight(liberationSans(8.25)), 1e-9);

    // The host hears of the change after the size is already right (layouts read it there).
    double seenWidth = -1;
    // The width is read inside the callback, not after the setter returns, because a size
    // corrected only after the notice would pass a later check. Starting from -1, a match also
    // proves that the callback ran.
    host.onChanged = [&](Element* e) { if (e == l) seenWidth = l->width(); };
    l->setCaption("00");
    EXPECT_NEAR(seenWidth, textWidth("00", liberationSans(8.25)), 1e-9);
    l->setFontSize(16.5);
    // Going from 8.25 to 16.5 doubles the size, so the width should double too. The tolerance is
    // 0.01 and not 1e-9 because the two widths are measured at different font sizes.
    EXPECT_NEAR(l->width(), 2 * textWidth("00", liberationSans(8.25)), 0.01);
    EXPECT_NEAR(seenWidth, l->width(), 1e-9);
    l->setFontBold(true);
    // Bold digits may be exactly as wide as regular ones, so the bound sits a hair below the
    // regular width: equal passes, narrower fails.
    EXPECT_GT(l->width(), textWidth("00", liberationSans(16.5)) - 1e-9);

    // Several lines: widest line across, one line height per line.
    l->setFont(liberationSans(8.25));
    // Each \r\n pair must count as one break. Counting both characters would give five lines and
    // fail the height check of three.
    l->setCaption("1\r\n2345\r\n6");
    EXPECT_NEAR(l->width(), textWidth("2345", liberationSans(8.25)), 1e-9);
    EXPECT_NEAR(l->height(), 3 * lineHeight(liberationSans(8.25)), 1e-9);

    // Width and height set from code do not stick on an auto-sized label.
    l->setWidth(200);
    l->setHeight(1);
    EXPECT_NEAR(l->width(), textWidth("2345", liberationSans(8.25)), 1e-9);
    EXPECT_NEAR(l->height(), 3 * lineHeight(liberationSans(8.25)), 1e-9);

    // An empty caption keeps one line's height.
    l->setCaption("");
    EXPECT_EQ(l->width(), 0.0);
    EXPECT_NEAR(l->height(), lineHeight(liberationSans(8.25)), 1e-9);
}

TEST_F(PageLabel, AValueSetAgainTellsNoOneAndKeepsTheSize)
{
    // Layouts set the same places and sizes many times over: only a new value is news.
    auto* plain = autoLabel("lblFirstNum", "1234");
    auto* wrapped = host.add<Label>("lblHdrFtr", page);
    wrapped->setFont(liberationSans(8.25));
    wrapped->setWordWrap(true);
    wrapped->setAutoSize(true);
    wrapped->setWidth(40);
    wrapped->setCaption("Seven sevens make forty-nine");
    auto* line = host.add<Line>("linRule", page);
    line->setPoints(0, 0, 50, 0);
    // Reading the sizes here settles any pending measurement and records the baseline before the
    // counter is installed, so the setup above adds nothing to the count.
    const double plainW = plain->width(), plainH = plain->height();
    const double wrappedH = wrapped->height();

    int changes = 0;
    host.onChanged = [&](Element*) { ++changes; };
    for (Label* l : {plain, wrapped}) {
        // Builds a string with its own buffer, so the label has to compare the text itself.
        // Passing caption() straight back could pass merely because both strings share the same
        // data.
        l->setCaption(QString(l->caption().constData(), l->caption().size()));  // equal text, a copy
        l->setFont(l->font());
        l->setAutoSize(true);
        l->setWordWrap(l->wordWrap());
        l->setWidth(l->width());
        l->setHeight(l->height());
        l->move(l->left(), l->top());
        l->setVisible(true);
        l->setForeColor(l->foreColor());
    }
    // Width 40 with wrapping on is already the state of this label, so the combined call has to
    // stay as silent as the separate setters in the loop.
    wrapped->wrapToWidth(40);
    line->setPoints(0, 0, 50, 0);
    line->setX2(50);
    page->setBackColor(page->backColor());
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(plain->width(), plainW);
    EXPECT_EQ(plain->height(), plainH);
    EXPECT_EQ(wrapped->height(), wrappedH);

    // A new value is still heard of, each time, with the size already right.
    plain->setCaption("12345");
    EXPECT_EQ(changes, 1);
    EXPECT_GT(plain->width(), plainW);
    plain->setLeft(3);
    // Goes from 40 to 30 and must be reported once, although the call covers both wrapping and
    // width. With the caption, setLeft and setX2 that makes the four changes expected below.
    wrapped->wrapToWidth(30);
    line->setX2(60);
    EXPECT_EQ(changes, 4);
    EXPECT_GT(wrapped->height(), wrappedH);
}

TEST_F(PageLabel, WordWrapKeepsWidthAndGrowsHeight)
{
    auto* l = host.add<Label>("lblHdrFtr", page);
    l->setFont(liberationSans(8.25));
    l->setWordWrap(true);
    l->setAutoSize(true);
    // With both flags on, a width set from code sticks and only the height is computed. This is
    // the reverse of an auto-sized label without wrapping, where a set width is dropped.
    l->setWidth(60);
    const QString text = "A riddle that is far too long to fit on one line of the header";
    l->setCaption(text);
    const auto lines = wrapText(text, liberationSans(8.25), 60);
    // The later check that a width of 240 gives a smaller height needs several lines to start
    // from, so a text that hardly wraps at 60 stops the test here.
    ASSERT_GT(lines.size(), 2u);
    EXPECT_EQ(l->width(), 60);
    EXPECT_NEAR(l->height(), lines.size() * lineHeight(liberationSans(8.25)), 1e-9);
    for (const auto& line : l->lines())
        EXPECT_LE(line.width, 60 + 1e-9);

    // A wider label needs fewer lines: the height follows the width at once.
    const double before = l->height();
    l->setWidth(240);
    EXPECT_LT(l->height(), before);
    EXPECT_NEAR(l->height(), wrapText(text, liberationSans(8.25), 240).size() * lineHeight(liberationSans(8.25)), 1e-9);

    // Without AutoSize nothing moves; the caption is still wrapped to the width when painted.
    auto* fixed = host.add<Label>("lblFixed", page);
    fixed->setFont(liberationSans(8.25));
    fixed->move(0, 0, 60, 10);
    fixed->setCaption(text);
    EXPECT_EQ(fixed->width(), 60);
    EXPECT_EQ(fixed->height(), 10);
    // WordWrap was never turned on for this label, yet lines() still breaks the caption at 60 and
    // gives the same count as the wrapping label. The box itself stays at 60 by 10, even if the
    // lines do not fit in it.
    EXPECT_EQ(fixed->lines().size(), lines.size());
    // Turning AutoSize on without WordWrap puts the caption on one line.
    fixed->setAutoSize(true);
    EXPECT_NEAR(fixed->width(), textWidth(text, liberationSans(8.25)), 1e-9);
    EXPECT_EQ(fixed->lines().size(), 1u);
}

// Sizes are measured when read; whatever changes came between, the size read is the one
// the last change gives.
TEST_F(PageLabel, SizeReadAfterSeveralChangesIsThatOfTheLastChange)
{
    const PageFont small = liberationSans(8.25), big = liberationSans(12);
    const QString text = "Seventeen thousand and four hundred sixty";

    // Caption and font changed in turn, then wrapped: wrapped at the new caption's width.
    auto* l = autoLabel("lblWrapped", "1");
    l->setCaption(text);
    l->setFont(big);
    l->setWordWrap(true);
    // No size was read between the changes, so turning wrapping on must first settle the width of
    // the new caption in the new font. A label that kept the width of its first caption, "1",
    // would wrap this text into a narrow column.
    EXPECT_EQ(l->width(), textWidth(text, big));
    EXPECT_EQ(l->height(), measureText(text, big, textWidth(text, big)).height);
    l->setWidth(40);
    l->setFont(small);
    EXPECT_EQ(l->width(), 40);
    EXPECT_EQ(l->height(), measureText(text, small, 40).height);

    // AutoSize turned off keeps the size of the last caption.
    auto* kept = autoLabel("lblKept", "1");
    kept->setCaption(text);
    // Turning AutoSize off has to fix the size at that moment, from the long caption not yet
    // measured. If measuring waited until the read below, the width would be that of "2" or of the
    // first "1".
    kept->setAutoSize(false);
    kept->setCaption("2");
    EXPECT_EQ(kept->width(), textWidth(text, small));
    EXPECT_EQ(kept->height(), lineHeight(small));

    // Height read before width, over every kind of hard break.
    auto* lines = autoLabel("lblLines", "1");
    // The first caption mixes \r\n, \r and \n and so has four lines, the second ends in a break,
    // and the third is a null string. The label must agree with measureText on each.
    for (const QString& caption : {QString("a\r\nbb\rccc\nd"), QString("end\n"), QString()}) {
        lines->setCaption(caption);
        lines->setFont(big);
        const TextExtent ext = measureText(caption, big, 0);
        // Height comes first on purpose: it has to trigger the measurement by itself and not
        // depend on an earlier read of the width.
        EXPECT_EQ(lines->height(), ext.height) << caption.toStdString();
        EXPECT_EQ(lines->width(), ext.width) << caption.toStdString();
        // Back to the small font, so that setting the big one on the next pass is a real change
        // and not a repeated value.
        lines->setFont(small);
    }

    // A copy made for Load before the size was read measures like its template.
    auto* tmpl = host.addAt<Label>("lblCopied", 1, page);
    tmpl->setFont(small);
    tmpl->setAutoSize(true);
    tmpl->setCaption(text);
    // The template's size has not been read yet, so the copy must either carry the need to measure
    // or be made from an up-to-date size. Its width must be that of the full text, not a stale
    // one.
    Element* copy = host.load("lblCopied", 2);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->width(), textWidth(text, small));
    EXPECT_EQ(copy->height(), lineHeight(small));
}

TEST_F(PageLabel, WiderThanAnswersAsTheMeasuredWidthAtEverySize)
{
    // Each caption is first measured at one size, so that its width is remembered there,
    // then asked about at every other size for rooms about its true width: just under and
    // over it, and far from it either way.
    const QStringList captions = {"7", "1,234,567.0089", "Seventeen thousand and four hundred sixty",
                                  "WAVE AVA wave ava: 100 % of 2/3", "iiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiii"};
    const double sizes[] = {8.25, 7.5, 6.75, 6, 5.25, 4.5, 3.75, 12};
    int asked = 0;
    for (bool bold : {false, true}) {
        for (const QString& caption : captions) {
            (void)textWidth(caption, liberationSans(8.25, bold));
            for (double size : sizes) {
                const double w = textWidth(caption, liberationSans(size, bold));
                // Eight rooms for each of 2 weights, 5 captions and 8 sizes make 640 labels. The
                // rooms 1e-9 either side of the true width catch an answer estimated by scaling a
                // width remembered from another size, where rounding could tip the result.
                for (double room : {w - 1e-9, w, w + 1e-9, w - 0.01, w * 0.9, w * 0.5, w + 5, 0.0}) {
                    auto* l = autoLabel(QStringLiteral("lblAsked%1").arg(++asked), caption, size);
                    l->setFont(liberationSans(size, bold));
                    // The comparison is strict: a room exactly equal to the width is enough, so
                    // the answer there is false. Reading width() afterwards shows that asking did
                    // not disturb the measured size.
                    EXPECT_EQ(l->widerThan(room), w > room) << caption.toStdString() << " at " << size << " in " << room;
                    EXPECT_EQ(l->width(), w);
                }
            }
        }
    }
}

TEST_F(PageLabel, WrapToWidthIsWordWrapThenWidth)
{
    const QString text = "Seventeen thousand and four hundred sixty";
    for (bool autoSize : {true, false}) {
        // At 40 the caption has to break, while at 1000 it fits on one line. Both are tried with
        // AutoSize on and off, since the height follows the lines only when it is on.
        for (double width : {40.0, 1000.0}) {
            auto* both = autoLabel(QStringLiteral("lblBoth%1%2").arg(autoSize).arg(width), text);
            auto* once = autoLabel(QStringLiteral("lblOnce%1%2").arg(autoSize).arg(width), text);
            both->setAutoSize(autoSize);
            once->setAutoSize(autoSize);
            both->setWordWrap(true);
            both->setWidth(width);
            once->wrapToWidth(width);
            EXPECT_TRUE(once->wordWrap());
            EXPECT_EQ(once->width(), both->width());
            EXPECT_EQ(once->height(), both->height());
            EXPECT_EQ(once->lines().size(), both->lines().size());
        }
    }
}

using PageLoad = PageFixture;

TEST_F(PageLoad, LoadCopiesEveryKindHidden)
{
    auto* box = host.add<PictureBox>("picImageContainer", page);
    auto* lbl = host.addAt<Label>("lblAnswer", 1, page);
    // The values given to the templates are meant to differ from what a new element would have, so
    // that a property the copy fails to take shows up as a mismatch. A new property that should
    // survive loading needs a value here and a check below.
    lbl->setFont(PageFont{"Liberation Serif", 9.75, true, true, true, 2});
    lbl->setForeColor(255);
    lbl->setBackColor(0x00FF00);
    lbl->setBackStyle(BackStyle::Opaque);
    lbl->setBorderStyle(BorderStyle::FixedSingle);
    lbl->setAlignment(Alignment::Center);
    lbl->setWordWrap(true);
    lbl->setAutoSize(true);
    lbl->setWidth(40);
    lbl->setCaption("0 and more words");
    lbl->setTag("|ANSWERCOLOR=True");
    lbl->move(5, 6);

    auto* line = host.addAt<Line>("linLine", 1, page);
    line->setPoints(1, 2, 3, 4);
    line->setBorderWidth(2);
    line->setBorderColor(0x123456);
    line->setBorderStyle(LineStyle::Dot);

    auto* shp = host.addAt<Shape>("shpCell", 1, box);
    shp->setShape(ShapeKind::Circle);
    shp->setFillStyle(FillStyle::Cross);
    shp->setFillColor(7);
    shp->setBorderColor(8);
    shp->setBorderWidth(3);
    shp->setBackStyle(BackStyle::Opaque);
    shp->setBackColor(9);
    shp->move(1, 2, 30, 20);

    auto* img = host.addAt<Image>("imgCoin", 1, page);
    QImage pic(8, 4, QImage::Format_RGB32);
    pic.fill(Qt::red);
    // Stretch goes on before the picture and the size. Without it an 8 by 4 pixel picture would
    // size the image to 6 by 3 units, and the 27 checked on the copy would not hold.
    img->setStretch(true);
    img->setPicture(pic);
    img->move(0, 0, 27, 27);

    auto* txt = host.addAt<PageTextBox>("txtHdrFtr", 0, page);
    txt->setText("7777777");
    txt->setFontSize(12);
    txt->setForeColor(0xFF);

    auto* pb = host.addAt<PictureBox>("picCell", 1, page);
    pb->setBackColor(0xABCDEF);
    pb->setBorderStyle(BorderStyle::FixedSingle);

    // The cast gives null both when loading fails and when the copy has the wrong class, so the
    // assertion after it covers both. The copy must be hidden although its template is visible;
    // code that loads an element has to show it itself.
    auto* l2 = dynamic_cast<Label*>(host.load("lblAnswer", 2));
    ASSERT_NE(l2, nullptr);
    EXPECT_FALSE(l2->visible());
    EXPECT_EQ(l2->container(), page);
    EXPECT_EQ(l2->caption(), lbl->caption());
    EXPECT_EQ(l2->font(), lbl->font());
    EXPECT_EQ(l2->foreColor(), 255);
    EXPECT_EQ(l2->backColor(), 0x00FF00);
    EXPECT_EQ(l2->backStyle(), BackStyle::Opaque);
    EXPECT_EQ(l2->borderStyle(), BorderStyle::FixedSingle);
    EXPECT_EQ(l2->alignment(), Alignment::Center);
    EXPECT_TRUE(l2->wordWrap());
    EXPECT_TRUE(l2->autoSize());
    EXPECT_EQ(l2->tag(), lbl->tag());
    EXPECT_EQ(l2->width(), 40);
    EXPECT_EQ(l2->height(), lbl->height());
    EXPECT_EQ(l2->left(), 5);
    // The copy keeps auto-sizing on its own.
    l2->setCaption("0");
    EXPECT_LT(l2->height(), lbl->height());
    EXPECT_EQ(lbl->caption(), "0 and more words");

    // Index 5 does not follow on from the template's index 1, so a loaded index need not be the
    // next one.
    auto* line2 = dynamic_cast<Line*>(host.load("linLine", 5));
    ASSERT_NE(line2, nullptr);
    EXPECT_EQ(QLineF(line2->x1(), line2->y1(), line2->x2(), line2->y2()), QLineF(1, 2, 3, 4));
    EXPECT_EQ(line2->borderWidth(), 2);
    EXPECT_EQ(line2->borderColor(), 0x123456);
    EXPECT_EQ(line2->borderStyle(), LineStyle::Dot);
    EXPECT_FALSE(line2->visible());

    auto* shp2 = dynamic_cast<Shape*>(host.load("shpCell", 2));
    ASSERT_NE(shp2, nullptr);
    EXPECT_EQ(shp2->container(), box);
    EXPECT_EQ(shp2->shape(), ShapeKind::Circle);
    EXPECT_EQ(shp2->fillStyle(), FillStyle::Cross);
    EXPECT_EQ(shp2->fillColor(), 7);
    EXPECT_EQ(shp2->borderColor(), 8);
    EXPECT_EQ(shp2->borderWidth(), 3);
    EXPECT_EQ(shp2->backStyle(), BackStyle::Opaque);
    EXPECT_EQ(shp2->backColor(), 9);
    // A circle takes the shorter side of its box as diameter and is centred along the longer one.
    // For the box 1, 2, 30, 20 the diameter is 20 and the left edge 1 + (30 - 20) / 2 = 6; the
    // border width of 3 does not enter into it.
    EXPECT_EQ(shp2->figureRect(), QRectF(6, 2, 20, 20));

    auto* img2 = dynamic_cast<Image*>(host.load("imgCoin", 2));
    ASSERT_NE(img2, nullptr);
    EXPECT_TRUE(img2->stretch());
    EXPECT_EQ(img2->picture(), pic);
    EXPECT_EQ(img2->width(), 27);

    auto* txt2 = dynamic_cast<PageTextBox*>(host.load("txtHdrFtr", 1));
    ASSERT_NE(txt2, nullptr);
    EXPECT_EQ(txt2->typeName(), "TextBox");
    EXPECT_EQ(txt2->text(), "7777777");
    EXPECT_EQ(txt2->fontSize(), 12);
    EXPECT_EQ(txt2->foreColor(), 0xFF);

    auto* pb2 = dynamic_cast<PictureBox*>(host.load("picCell", 2));
    ASSERT_NE(pb2, nullptr);
    EXPECT_EQ(pb2->backColor(), 0xABCDEF);
    EXPECT_EQ(pb2->borderStyle(), BorderStyle::FixedSingle);

    for (Element* e : host.elements())
        EXPECT_TRUE(e->isPageElement()) << e->typeName().toStdString();
}

// A page taken back after a page drawn over it: each element as it was, with what its
// auto-size measures and what was drawn on the box.
TEST_F(PageLoad, KeptElementsComeBackAsTheyWere)
{
    auto* lbl = autoLabel("lblQuestion", "nine hundred ninety-nine");
    lbl->move(12, 30);
    lbl->setTag("|WrapText=");
    lbl->setVisible(true);
    const double width = lbl->width(), height = lbl->height();
    auto* line = host.addAt<Line>("ALine", 1, page);
    line->setPoints(1, 2, 3, 4);
    line->setVisible(true);
    page->drawCircle(20, 20, 5, kVbBlack);
    // The snapshots must be taken before anything below changes. Each is later handed back to the
    // element it came from.
    const auto keptLabel = lbl->kept();
    const auto keptLine = line->kept();
    const auto keptPage = page->kept();

    lbl->setFontSize(6);
    lbl->setCaption("one");
    // Besides narrowing the label this turns wrapping on, so restoring has to undo a flag as well
    // as the caption, font and place. Otherwise the old caption would come back broken over
    // several lines.
    lbl->wrapToWidth(10);
    lbl->move(40, 50);
    lbl->setTag("|WrapText=True");
    lbl->setVisible(false);
    line->setPoints(5, 6, 7, 8);
    line->setVisible(false);
    page->cls();

    lbl->restore(*keptLabel);
    line->restore(*keptLine);
    page->restore(*keptPage);
    EXPECT_EQ(lbl->caption(), "nine hundred ninety-nine");
    EXPECT_EQ(lbl->fontSize(), 8.25);
    EXPECT_FALSE(lbl->wordWrap());
    EXPECT_EQ(lbl->width(), width);
    EXPECT_EQ(lbl->height(), height);
    EXPECT_EQ(lbl->lineCount(), 1);
    EXPECT_EQ(lbl->left(), 12);
    EXPECT_EQ(lbl->top(), 30);
    EXPECT_EQ(lbl->tag(), "|WrapText=");
    EXPECT_TRUE(lbl->visible());
    EXPECT_EQ(line->x1(), 1);
    EXPECT_EQ(line->y2(), 4);
    EXPECT_TRUE(line->visible());
    // The one entry is the circle drawn before the snapshot and wiped by cls. Kept state therefore
    // includes drawn graphics, while a clone made for Load starts without them.
    EXPECT_EQ(page->graphics().size(), 1u);
    // A copy made for Load still takes nothing drawn.
    EXPECT_TRUE(static_cast<PictureBox*>(page->cloneForLoad().get())->graphics().empty());
}

TEST(PageImage, MissingOrDamagedPictureIsEmpty)
{
    QTemporaryDir dir;
    ElementHost host;
    auto* img = host.add<Image>("imgPicture", nullptr);
    img->move(0, 0, 95.25, 64.5);

    QFile bad(dir.filePath("bad.png"));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    // Begins with the genuine PNG signature followed by plain text, so the file looks like a PNG
    // and fails only when it is decoded. This is a different failure from a missing file or an
    // empty path.
    bad.write("\x89PNG\r\n\x1a\n this is no picture");
    bad.close();
    for (const QString& path : {dir.filePath("missing.bmp"), dir.filePath("bad.png"), QString()}) {
        EXPECT_FALSE(img->loadPicture(path).ok()) << path.toStdString();
        EXPECT_FALSE(img->hasPicture());
        // A failed load must leave the size alone, so the space laid out for a picture does not
        // collapse when the file cannot be read.
        EXPECT_EQ(img->width(), 95.25);
        EXPECT_EQ(img->height(), 64.5);
    }

    // A real picture without Stretch takes its own size (a pixel is 0.75 unit).
    QImage pic(200, 100, QImage::Format_RGB32);
    pic.fill(Qt::blue);
    ASSERT_TRUE(pic.save(dir.filePath("good.png")));
    EXPECT_TRUE(img->loadPicture(dir.filePath("good.png")).ok());
    EXPECT_EQ(img->picturePath(), dir.filePath("good.png"));
    EXPECT_EQ(img->width(), 150);
    EXPECT_EQ(img->height(), 75);
    // With Stretch on, the size set from code stays.
    img->setStretch(true);
    img->move(0, 0, 95.25, 47.625);
    EXPECT_EQ(img->width(), 95.25);
    // Turning Stretch off takes the picture's own size again at once: 200 pixels * 0.75 = 150,
    // replacing the 95.25 set just before.
    img->setStretch(false);
    EXPECT_EQ(img->width(), 150);
}

TEST(PagePictureBox, ClsClearsDrawnGraphics)
{
    ElementHost host;
    auto* page = host.add<PictureBox>("picWorksheet", nullptr);
    int changes = 0;
    host.onChanged = [&](Element*) { ++changes; };
    page->drawCircle(10, 10, 3, 255);
    page->drawArc(QRectF(0, 0, 24, 24), 330, 60, 0);
    page->drawLine(0, 0, 5, 5, 0);
    page->drawText(1, 2, "x", PageFont{}, 0);
    ASSERT_EQ(page->graphics().size(), 4u);
    // The circle is stored as its bounding box: centre 10, 10 and radius 3 give a corner at 7, 7
    // and sides of 6.
    EXPECT_EQ(page->graphics()[0].box, QRectF(7, 7, 6, 6));
    page->cls();
    EXPECT_TRUE(page->graphics().empty());
    // Four drawing calls and one cls, each reported once.
    EXPECT_EQ(changes, 5);
}

TEST(PageColors, VbLongsConvertOnlyWhenPainting)
{
    EXPECT_EQ(vbToQColor(255), QColor(255, 0, 0));
    EXPECT_EQ(vbToQColor(0xFF0000), QColor(0, 0, 255));
    EXPECT_EQ(vbToQColor(0x00FF00), QColor(0, 255, 0));
    // The lowest byte is red and the third is blue, the reverse of the usual RRGGBB reading. Three
    // different bytes make a swapped pair visible, which the pure colours above would show only in
    // part.
    EXPECT_EQ(vbToQColor(0x123456), QColor(0x56, 0x34, 0x12));
    // With the top bit set, the value is an index to a system colour and not an RGB triple. These
    // are compared with fixed colours, so the result must not vary with the desktop theme.
    EXPECT_EQ(vbToQColor(static_cast<VbColor>(0x80000008u)), QColor(Qt::black));   // window text
    EXPECT_EQ(vbToQColor(static_cast<VbColor>(0x80000005u)), QColor(Qt::white));   // window
    EXPECT_EQ(vbToQColor(static_cast<VbColor>(0x8000000Fu)), QColor(192, 192, 192));  // button face
}
