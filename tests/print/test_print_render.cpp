#include <gtest/gtest.h>

#include "print_test_page.h"

#include "platform/page/TextMetrics.h"
#include "print/PrintRoutines.h"
#include "print/PrinterSurface.h"

#include <cmath>

using namespace tv;
using tv::test::PrintTestPage;

namespace {

// A Letter sheet whose printer cannot print the outer 18 points left and right: h = 18.
RecordingSurface letterSurface()
{
    return RecordingSurface(612 * 20, QSizeF(576, 756));
}

struct Expected {
    PrintOp::Kind kind;
    QRectF geometry;  // Line: (x1, y1) - (x2, y2) as left/top/right/bottom; Arc, Picture: the box; Text: top-left
    double pen = 0;     // points (Line, Arc)
    QString text = {};  // Text
    double size = 0;    // Text: printed font size
    VbColor color = 0;
    double sweep = 0;  // Arc
    double start = 0;  // Arc
};

QString describe(const PrintOp& op)
{
    const char* kinds[] = {"Line", "Arc", "Text", "Picture"};
    QString s = QString::fromLatin1(kinds[static_cast<int>(op.kind)]);
    switch (op.kind) {
    case PrintOp::Kind::Line:
        return s + QStringLiteral(" (%1,%2)-(%3,%4) pen %5").arg(op.p1.x()).arg(op.p1.y()).arg(op.p2.x()).arg(op.p2.y()).arg(op.penPoints);
    case PrintOp::Kind::Arc:
    case PrintOp::Kind::Picture:
        return s + QStringLiteral(" [%1,%2 %3x%4] %5+%6").arg(op.rect.x()).arg(op.rect.y()).arg(op.rect.width()).arg(op.rect.height()).arg(op.startDeg).arg(op.sweepDeg);
    case PrintOp::Kind::Text:
        return s + QStringLiteral(" '%1' at (%2,%3) size %4").arg(op.text).arg(op.p1.x()).arg(op.p1.y()).arg(op.font.size);
    }
    return s;
}

void expectOps(const std::vector<PrintOp>& ops, const std::vector<Expected>& expected)
{
    ASSERT_EQ(ops.size(), expected.size()) << [&] {
        QString all;
        for (const PrintOp& op : ops)
            all += describe(op) + u'\n';
        return all.toStdString();
    }();
    for (size_t i = 0; i < ops.size(); ++i) {
        const PrintOp& op = ops[i];
        const Expected& e = expected[i];
        SCOPED_TRACE("op " + std::to_string(i) + ": " + describe(op).toStdString());
        ASSERT_EQ(op.kind, e.kind);
        const double eps = 1e-6;
        switch (op.kind) {
        case PrintOp::Kind::Line:
            EXPECT_NEAR(op.p1.x(), e.geometry.left(), eps);
            EXPECT_NEAR(op.p1.y(), e.geometry.top(), eps);
            EXPECT_NEAR(op.p2.x(), e.geometry.right(), eps);
            EXPECT_NEAR(op.p2.y(), e.geometry.bottom(), eps);
            EXPECT_NEAR(op.penPoints, e.pen, eps);
            EXPECT_EQ(op.color, e.color);
            break;
        case PrintOp::Kind::Arc:
            EXPECT_NEAR(op.rect.x(), e.geometry.x(), eps);
            EXPECT_NEAR(op.rect.y(), e.geometry.y(), eps);
            EXPECT_NEAR(op.rect.width(), e.geometry.width(), eps);
            EXPECT_NEAR(op.rect.height(), e.geometry.height(), eps);
            EXPECT_NEAR(op.penPoints, e.pen, eps);
            EXPECT_NEAR(op.startDeg, e.start, 1e-9);
            EXPECT_NEAR(op.sweepDeg, e.sweep, 1e-9);
            EXPECT_EQ(op.color, e.color);
            break;
        case PrintOp::Kind::Picture:
            EXPECT_EQ(op.rect, e.geometry);
            break;
        case PrintOp::Kind::Text:
            EXPECT_EQ(op.text, e.text);
            EXPECT_NEAR(op.p1.x(), e.geometry.x(), eps);
            EXPECT_NEAR(op.p1.y(), e.geometry.y(), eps);
            EXPECT_DOUBLE_EQ(op.font.size, e.size);
            EXPECT_EQ(op.color, e.color);
            break;
        }
    }
}

QRectF seg(double x1, double y1, double x2, double y2)
{
    return QRectF(QPointF(x1, y1), QPointF(x2, y2));
}

}  // namespace

// One page with every kind of element the worksheets print: each drawing call of the
// printer, in walk order, with its position, size, pen and font.
TEST(PrintRender, PageElementsPrintAtTwiceTheirPlaceShiftedByTheUnprintableMargin)
{
    PrintTestPage t;
    RecordingSurface s = letterSurface();
    PrintRoutines(t.printPage(), s);

    const double pen5 = 5 * 72 / 300.0, pen8 = 8 * 72 / 300.0, pen2 = 2 * 72 / 300.0;
    const PageFont wrapFont = [&] {
        PageFont f = t.wrapped->font();
        f.size = 16.5;
        return f;
    }();
    const double lh = lineHeight(wrapFont);
    const VbColor ink = PrintTestPage::kInk, rule = PrintTestPage::kRule;
    expectOps(s.ops, {
        // Header label, canvas size 6: printed at 11.25, not 12.
        {PrintOp::Kind::Text, QRectF(2 * 20 - 18, 2 * 10, 0, 0), 0, "Name: ____________", 11.25, 0x00804000},
        // Circled question number, radius 3 and canvas size 6: circle radius 6 with pen 2,
        // around the label's centre (34, 54), in the worksheet's font colour; text at 12.
        {PrintOp::Kind::Arc, QRectF(2 * 34 - 18 - 6, 2 * 54 - 6, 12, 12), pen2, {}, 0, PrintTestPage::kFontColor, 360, 0},
        {PrintOp::Kind::Text, QRectF(2 * 30 - 18, 100, 0, 0), 0, "1.", 12, ink},
        // Plain question, canvas 8.25: printed at 16.5.
        {PrintOp::Kind::Text, QRectF(2 * 50 - 18, 100, 0, 0), 0, "12 + 7 =", 16.5, ink},
        // Wrapped label: three lines, every one at the label's left.
        {PrintOp::Kind::Text, QRectF(2 * 40 - 18, 2 * 130, 0, 0), 0, "Sam has four", 16.5, ink},
        {PrintOp::Kind::Text, QRectF(2 * 40 - 18, 2 * 130 + lh, 0, 0), 0, "apples and", 16.5, ink},
        {PrintOp::Kind::Text, QRectF(2 * 40 - 18, 2 * 130 + 2 * lh, 0, 0), 0, "buys three.", 16.5, ink},
        // Answer line without PrintWidth: pen 5; with PrintWidth 8: pen 8.
        {PrintOp::Kind::Line, seg(2 * 10 - 18, 200, 2 * 100 - 18, 200), pen5, {}, 0, rule},
        {PrintOp::Kind::Line, seg(2 * 10 - 18, 220, 2 * 100 - 18, 220), pen8, {}, 0, rule},
        // (A graphics line that is neither bracket nor angle prints nothing.)
        // Division bar and its bracket for font size 12: centre ((100 - 10) x 2 - 18, (150 + 6) x 2), radius 24.
        {PrintOp::Kind::Line, seg(2 * 100 - 18, 300, 2 * 150 - 18, 300), pen5, {}, 0, rule},
        {PrintOp::Kind::Arc, QRectF(162 - 24, 312 - 24, 48, 48), pen5, {}, 0, PrintTestPage::kLinesColor, 60, 330},
        // Angle: vertex (102, 400), rays of 20 at 0 (down) and 90 (right), black.
        {PrintOp::Kind::Line, seg(102, 400, 102, 420), pen5, {}, 0, 0},
        {PrintOp::Kind::Line, seg(102, 400, 122, 400 + std::cos(3.14159265358979 / 2) * 20), pen5, {}, 0, 0},
        // Its arc: radius 0.4 of the ray length around the vertex, as on the page, with the
        // rays' pen, from the first ray (270 degrees) over the sweep.
        {PrintOp::Kind::Arc, QRectF(102 - 8, 400 - 8, 16, 16), pen5, {}, 0, 0, 90, 270},
        // Rectangle shape (PrintWidth item after the Print item): its four edges with pen 8.
        {PrintOp::Kind::Line, seg(2, 500, 182, 500), pen8, {}, 0, 0x00008000},
        {PrintOp::Kind::Line, seg(2, 500, 2, 580), pen8, {}, 0, 0x00008000},
        {PrintOp::Kind::Line, seg(182, 500, 182, 580), pen8, {}, 0, 0x00008000},
        {PrintOp::Kind::Line, seg(2, 580, 182, 580), pen8, {}, 0, 0x00008000},
        // Hidden text box tagged for printing: printed from its left at twice its size.
        {PrintOp::Kind::Text, QRectF(2 * 200 - 18, 600, 0, 0), 0, "Show your work.", 16.5, ink},
        // Picture of a coin.
        {PrintOp::Kind::Picture, QRectF(2 * 150 - 18, 500, 60, 40)},
        // Header picture container: the picture and the answer-key mark, each at twice
        // (container + own offset), once: the in-place editor box prints nothing.
        {PrintOp::Kind::Picture, QRectF(2 * 205 - 18, 2 * 12, 100, 72)},
        {PrintOp::Kind::Picture, QRectF(2 * 210 - 18, 2 * 20, 40, 40)},
        // Bottom of the page: the label does not fit and is left out; its rule prints.
        {PrintOp::Kind::Line, seg(2, 740, 182, 740), pen5, {}, 0, rule},
    });
    EXPECT_NEAR(wrapFont.size, 16.5, 0);
}

TEST(PrintRender, FontSizeRule)
{
    const struct {
        double canvas, printed;
    } cases[] = {{6, 11.25}, {8.25, 16.5}, {5.25, 10.5}, {12, 24}, {6.0000001, 12.0000002}};
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(PrintedLabelSize(c.canvas), c.printed) << c.canvas;
}

// The answer-key mark prints only while the header picture container is visible, and a
// page without the container prints no header picture at all.
TEST(PrintRender, AnswerKeyMarkFollowsTheHeaderPictureContainer)
{
    PrintTestPage t;
    t.answerKeyMark->setVisible(false);
    RecordingSurface s = letterSurface();
    PrintRoutines(t.printPage(), s);
    int pictures = 0;
    for (const PrintOp& op : s.ops)
        pictures += op.kind == PrintOp::Kind::Picture;
    EXPECT_EQ(pictures, 1 + 1);  // the coin, and the header picture once

    t.imageContainer->setVisible(false);
    t.answerKeyMark->setVisible(true);
    RecordingSurface s2 = letterSurface();
    PrintRoutines(t.printPage(), s2);
    pictures = 0;
    for (const PrintOp& op : s2.ops)
        pictures += op.kind == PrintOp::Kind::Picture;
    EXPECT_EQ(pictures, 1);
}

// A bad tag value skips only its own step: the circle with a radius that is not a number
// is left out, its number still prints.
TEST(PrintRender, BadTagValueSkipsOnlyItsStep)
{
    PrintTestPage t;
    t.circled->setTag(QStringLiteral("|DRAW=Circle|RADIUS=wide"));
    RecordingSurface s = letterSurface();
    PrintRoutines(t.printPage(), s);
    ASSERT_GE(s.ops.size(), 2u);
    EXPECT_EQ(s.ops[1].kind, PrintOp::Kind::Text);
    EXPECT_EQ(s.ops[1].text, QStringLiteral("1."));
}

TEST(PrintRender, WrapLabelTextBreaksWhereTheCanvasBreaks)
{
    PrintTestPage t;
    QStringList canvasLines;
    for (const TextLine& l : t.wrapped->lines())
        canvasLines << l.text;
    EXPECT_EQ(canvasLines.size(), 3);
    EXPECT_EQ(WrapLabelText(*t.wrapped), canvasLines.join(QStringLiteral("\r\n")));
}
