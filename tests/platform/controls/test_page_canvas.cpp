#include <gtest/gtest.h>

#include "platform/controls/PageCanvas.h"
#include "platform/page/PagePainter.h"
#include "platform/page/PageElements.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>

using namespace tv;

namespace {
struct CanvasFixture : ::testing::Test {
    ElementHost host;
    PictureBox* page = nullptr;
    Label* number = nullptr;
    void SetUp() override
    {
        page = host.add<PictureBox>("picWorksheet", nullptr);
        page->move(145.5, 0, 310.5, 396);
        number = host.addAt<Label>("lblFirstNum", 1, page);
        number->setFont(PageFont{"Liberation Sans", 16.5});
        number->setAutoSize(true);
        number->setCaption("1234");
        number->move(40, 60);
    }
    void click(QWidget* w, QPointF pos)
    {
        QMouseEvent press(QEvent::MouseButtonPress, pos, w->mapToGlobal(pos), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QApplication::sendEvent(w, &press);
    }
};
}  // namespace

using PageCanvasTest = CanvasFixture;

TEST_F(PageCanvasTest, ShowsThePageAtOnePointPerUnit)
{
    PageCanvas canvas;
    canvas.setPage(&host, page);
    const double ppu = canvas.logicalDpiX() / 72.0;
    EXPECT_DOUBLE_EQ(canvas.pixelsPerUnit(), ppu);
    EXPECT_EQ(canvas.size(), QSize(int(std::ceil(310.5 * ppu)), int(std::ceil(396 * ppu))));
    EXPECT_EQ(canvas.toWidget({10, 20}), QPointF(10 * ppu, 20 * ppu));

    // The canvas follows the page's size; inside a window it takes position and visibility.
    page->setHeight(504);
    EXPECT_EQ(canvas.height(), int(std::ceil(504 * ppu)));
    // A drawing on the page leaves the canvas as it is; the next move is followed.
    page->drawLine(0, 0, 5, 5, 0);
    EXPECT_EQ(canvas.height(), int(std::ceil(504 * ppu)));
    page->setHeight(396);
    EXPECT_EQ(canvas.height(), int(std::ceil(396 * ppu)));
    QWidget window;
    PageCanvas inWindow(&window);
    inWindow.setPage(&host, page);
    EXPECT_EQ(inWindow.pos(), QPoint(int(std::lround(145.5 * ppu)), 0));
    page->setVisible(false);
    EXPECT_TRUE(inWindow.isHidden());
    page->setVisible(true);
    EXPECT_FALSE(inWindow.isHidden());

    // Both canvases hear of every change (the second keeps the first one's hook).
    bool earlierHook = false;
    ElementHost other;
    other.onChanged = [&](Element*) { earlierHook = true; };
    auto* p2 = other.add<PictureBox>("picWorksheet", nullptr);
    PageCanvas c2;
    c2.setPage(&other, p2);
    p2->setWidth(100);
    EXPECT_TRUE(earlierHook);
    EXPECT_EQ(c2.width(), int(std::ceil(100 * ppu)));
}

TEST_F(PageCanvasTest, ClicksReportTheLabelUnderThePointer)
{
    PageCanvas canvas;
    canvas.setPage(&host, page);
    std::vector<Label*> clicked;
    canvas.onLabelClicked = [&](Label* l) { clicked.push_back(l); };
    const QPointF inside = canvas.toWidget({number->left() + number->width() / 2, number->top() + 3});
    click(&canvas, inside);
    click(&canvas, canvas.toWidget({number->left() + number->width() + 2, number->top() + 3}));
    number->setVisible(false);
    click(&canvas, inside);
    ASSERT_EQ(clicked.size(), 1u);
    EXPECT_EQ(clicked[0], number);
    EXPECT_EQ(canvas.labelAt({41, 61}), nullptr);
    number->setVisible(true);
    EXPECT_EQ(canvas.labelAt({41, 61}), number);
}

TEST_F(PageCanvasTest, HostsTheEditorWidgetOverItsBox)
{
    // The in-place editor: a picture box on the page with a real text box and button.
    auto* change = host.add<PictureBox>("picChange", page);
    change->move(100, 50, 60, 18);
    change->setVisible(false);
    PageCanvas canvas;
    canvas.setPage(&host, page);
    QWidget* area = canvas.widgetFor(change);
    ASSERT_NE(area, nullptr);
    EXPECT_EQ(canvas.widgetFor(change), area);
    EXPECT_EQ(change->hostedWidget(), area);
    EXPECT_EQ(area->parentWidget(), &canvas);
    auto* edit = new QLineEdit("7777777", area);
    edit->setGeometry(0, 0, 60, 24);
    auto* button = new QPushButton("OK", area);
    button->setGeometry(60, 0, 20, 24);
    EXPECT_TRUE(area->isHidden());

    const double ppu = canvas.pixelsPerUnit();
    change->move(number->left() + number->width() / 2 - 30, number->top() - 18 - 0.75);
    change->setVisible(true);
    EXPECT_FALSE(area->isHidden());  // at once: the editor's text box can take the focus now
    EXPECT_EQ(area->geometry(), QRect(int(std::lround(change->left() * ppu)), int(std::lround(change->top() * ppu)),
                                      int(std::lround(60 * ppu)), int(std::lround(18 * ppu))));

    // Rendering the canvas shows the page and the hosted widgets, the same on every run.
    const QImage a = canvas.renderToImage();
    const QImage b = canvas.renderToImage();
    EXPECT_EQ(a.size(), canvas.size());
    EXPECT_EQ(a, b);
    a.save(QDir(TV_BUILD_DIR).filePath("page_canvas.png"));

    change->setVisible(false);
    EXPECT_TRUE(area->isHidden());
    // The canvas may go before the host: later changes must not reach it.
    {
        PageCanvas shortLived;
        shortLived.setPage(&host, page);
    }
    number->setCaption("5");
}
