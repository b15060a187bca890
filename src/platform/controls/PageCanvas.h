#pragma once
// The page canvas: the one widget that shows a worksheet's page picture box
// (picWorksheet) at half scale, so one page unit is one point on screen
// (pixels = units x logicalDpi / 72). It paints the page model with PagePainter, repaints
// when an element changes, reports clicks on visible labels, and hosts the few real
// widgets that sit on the page (the in-place number editor picChange) over their picture
// boxes.

#include <QImage>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace tv {

class Element;
class ElementHost;
class Label;
class PictureBox;

class PageCanvas : public QWidget {
public:
    explicit PageCanvas(QWidget* parent = nullptr);
    ~PageCanvas() override;

    // Shows `page` (an element of `host`). The canvas takes the page's size, repaints on
    // every change reported by the host (keeping any hook installed before it), and, when
    // it sits inside a parent widget, takes the page's position and visibility too.
    void setPage(ElementHost* host, PictureBox* page);
    ElementHost* host() const { return m_host; }
    PictureBox* page() const { return m_page; }

    // Device pixels per page unit: logicalDpiX / 72.
    double pixelsPerUnit() const;
    QPointF toPage(QPointF widgetPos) const;
    QPointF toWidget(QPointF pagePos) const;

    // Top-most visible label at a page point, or nullptr.
    Label* labelAt(QPointF pagePoint) const;
    // Called with the label under a left click (not called for clicks beside labels).
    std::function<void(Label*)> onLabelClicked;

    // The real widget standing over a picture box on the page: created on first call as a
    // plain child widget of the canvas that follows the box's position, size and
    // visibility; controls inside the box are parented to it (PictureBox::hostedWidget).
    // The box must stay loaded while the canvas shows the page.
    QWidget* widgetFor(PictureBox* box);
    // Lets an existing widget stand over the box instead (the canvas takes it as a child).
    void attachWidget(PictureBox* box, QWidget* widget);

    // The canvas as a picture (page and hosted widgets), at the canvas's own scale.
    QImage renderToImage();

    QSize sizeHint() const override;

protected:
    // Tool tips: the tip of the visible label under the mouse.
    bool event(QEvent* e) override;
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override;

private:
    void elementChanged(Element* e);
    void syncOwnGeometry();
    void syncHosted();
    ElementHost* m_host = nullptr;
    PictureBox* m_page = nullptr;
    // The page's place and visibility when the canvas last followed it: a drawing on the
    // page or a new colour needs a repaint only, not the screen's resolution asked again.
    struct PagePlace {
        double left = 0, top = 0, width = 0, height = 0;
        bool visible = false;
        bool operator==(const PagePlace&) const = default;
    };
    static PagePlace placeOf(const PictureBox& page);
    std::optional<PagePlace> m_followed;
    struct Hosted {
        PictureBox* box;
        QPointer<QWidget> widget;
    };
    std::vector<Hosted> m_hosted;
    ElementHost* m_hookedHost = nullptr;
    std::shared_ptr<bool> m_alive;
};

}  // namespace tv
