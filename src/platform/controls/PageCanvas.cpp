/*
 * Shows one page of the element model as a Qt widget and keeps real child widgets placed over
 * chosen picture boxes. setPage chains a handler onto the host's change hook; from then on a
 * reported change goes to elementChanged, which follows the page if its place altered, realigns
 * the hosted widgets if a box or one of its containers changed, and schedules a repaint. Painting,
 * hit tests and hosted geometry share the scale of pixelsPerUnit, so they agree on where a label
 * or box lies.
 */
#include "platform/controls/PageCanvas.h"

#include "platform/controls/OptionControl.h"

#include "platform/page/Element.h"
#include "platform/page/PagePainter.h"
#include "platform/page/PageElements.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QToolTip>
#include <QPainter>
#include <cmath>

namespace tv {

PageCanvas::PageCanvas(QWidget* parent) : QWidget(parent), m_alive(std::make_shared<bool>(true))
{
    // paintEvent fills the whole rectangle itself, so Qt need not erase the background first. A
    // paint path that left pixels untouched would show stale content.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

PageCanvas::~PageCanvas()
{
    // The host may outlive the canvas: the hook installed by setPage checks this flag.
    *m_alive = false;
}

void PageCanvas::setPage(ElementHost* host, PictureBox* page)
{
    m_host = host;
    m_page = page;
    if (host && host != m_hookedHost) {
        m_hookedHost = host;
        // The hook shares the flag the canvas clears when it goes (reading it takes no lock).
        std::shared_ptr<const bool> alive = m_alive;
        // The earlier handler is copied into the new one and runs first, so several listeners on
        // one host form a chain. Since m_hookedHost is remembered, showing another page of the
        // same host adds no second link.
        auto previous = host->onChanged;
        host->onChanged = [this, alive, previous](Element* e) {
            if (previous)
                previous(e);
            if (*alive)
                elementChanged(e);
        };
    }
    syncOwnGeometry();
    syncHosted();
    update();
}

double PageCanvas::pixelsPerUnit() const
{
    // At 96 dpi a page unit is 96 / 72 = 1.33 pixels, so 90 units cover 120 pixels.
    return logicalDpiX() / 72.0;
}

QPointF PageCanvas::toPage(QPointF widgetPos) const
{
    return widgetPos / pixelsPerUnit();
}

QPointF PageCanvas::toWidget(QPointF pagePos) const
{
    return pagePos * pixelsPerUnit();
}

Label* PageCanvas::labelAt(QPointF pagePoint) const
{
    if (!m_host || !m_page)
        return nullptr;
    return hitTestLabel(*m_host, m_page, pagePoint);
}

QWidget* PageCanvas::widgetFor(PictureBox* box)
{
    // An entry whose widget Qt has deleted does not count: a new widget is made and attachWidget
    // puts it into that same entry.
    for (const Hosted& h : m_hosted)
        if (h.box == box && h.widget)
            return h.widget;
    auto* w = new QWidget(this);
    w->setObjectName(box ? box->name() : QString());
    // Child widgets do not paint a background by default; without the fill the page would show
    // through the box.
    w->setAutoFillBackground(true);
    if (box) {
        QPalette pal = w->palette();
        pal.setColor(QPalette::Window, vbToQColor(box->backColor()));
        w->setPalette(pal);
    }
    attachWidget(box, w);
    return w;
}

void PageCanvas::attachWidget(PictureBox* box, QWidget* widget)
{
    if (!box || !widget)
        return;
    // Qt hides a widget when its parent changes; syncHosted below shows it again if the box is
    // visible.
    widget->setParent(this);
    box->m_hostedWidget = widget;
    for (Hosted& h : m_hosted)
        if (h.box == box) {
            h.widget = widget;
            syncHosted();
            return;
        }
    m_hosted.push_back({box, widget});
    syncHosted();
}

QImage PageCanvas::renderToImage()
{
    // Canvas and hosted widgets are brought into place before size() is read, so the image fits
    // the page as it is now.
    syncOwnGeometry();
    syncHosted();
    QImage img(size(), QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::white);
    render(&img);
    return img;
}

QSize PageCanvas::sizeHint() const
{
    if (!m_page)
        return QWidget::sizeHint();
    const double s = pixelsPerUnit();
    // Rounded up so that no partial pixel at the edge is lost: 595 units at 96 dpi give 793.33,
    // hence 794 pixels.
    return {static_cast<int>(std::ceil(m_page->width() * s)), static_cast<int>(std::ceil(m_page->height() * s))};
}

void PageCanvas::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    if (m_host && m_page)
        paintPageElements(p, *m_host, m_page, pixelsPerUnit(), true);
}

bool PageCanvas::event(QEvent* e)
{
    if (e->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(e);
        const Label* l = labelAt(toPage(QPointF(help->pos())));
        if (l && !l->toolTipText().isEmpty())
            QToolTip::showText(help->globalPos(), l->toolTipText(), this);
        else
            QToolTip::hideText();
        // Accepted even when no label is hit, so that Qt does not offer the event to the parent
        // widget.
        e->accept();
        return true;
    }
    return QWidget::event(e);
}

void PageCanvas::mousePressEvent(QMouseEvent* ev)
{
    if (ev->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(ev);
        return;
    }
    Label* l = labelAt(toPage(ev->position()));
    if (!l || !onLabelClicked)
        return;
    // A failing click is reported; it never reaches the event loop.
    try {
        onLabelClicked(l);
    } catch (const std::exception& e) {
        ReportEventError(*l, "Click", &e);
    } catch (...) {
        ReportEventError(*l, "Click", nullptr);
    }
}

void PageCanvas::elementChanged(Element* e)
{
    if (e == m_page && m_followed != placeOf(*m_page))
        syncOwnGeometry();
    // The hosted widgets follow their boxes (and the boxes' containers) at once, so code
    // that shows the editor box can focus its text box right away.
    for (const Hosted& h : m_hosted)
        for (const Element* c = h.box; c; c = c->container())
            if (c == e) {
                // One call realigns the whole list, so the first match ends both loops.
                syncHosted();
                goto done;
            }
done:
    update();
}

PageCanvas::PagePlace PageCanvas::placeOf(const PictureBox& page)
{
    return {page.left(), page.top(), page.width(), page.height(), page.visible()};
}

void PageCanvas::syncOwnGeometry()
{
    if (!m_page)
        return;
    m_followed = placeOf(*m_page);
    const double s = pixelsPerUnit();
    const QSize sz(static_cast<int>(std::ceil(m_page->width() * s)), static_cast<int>(std::ceil(m_page->height() * s)));
    if (parentWidget()) {
        const QPoint pos(static_cast<int>(std::lround(m_page->left() * s)), static_cast<int>(std::lround(m_page->top() * s)));
        if (geometry() != QRect(pos, sz))
            setGeometry(QRect(pos, sz));
        // isHidden() reads the widget's own flag, whereas isVisible() is also false while a parent
        // is not shown yet. Equality here means that the flag and the page disagree.
        if (isHidden() == m_page->visible())
            setVisible(m_page->visible());
    } else if (size() != sz) {
        // Without a parent the canvas is a window of its own: it takes the page's size but leaves
        // position and visibility alone.
        resize(sz);
    }
}

void PageCanvas::syncHosted()
{
    const double s = pixelsPerUnit();
    for (const Hosted& h : m_hosted) {
        if (!h.widget)
            continue;
        const QPointF pos = positionIn(h.box, m_page) * s;
        const QRect r(static_cast<int>(std::lround(pos.x())), static_cast<int>(std::lround(pos.y())),
                      static_cast<int>(std::lround(h.box->width() * s)), static_cast<int>(std::lround(h.box->height() * s)));
        if (h.widget->geometry() != r)
            h.widget->setGeometry(r);
        const bool show = h.box->effectivelyVisible();
        if (h.widget->isHidden() == show)
            h.widget->setVisible(show);
    }
}

}  // namespace tv
