/*
 * Keeps a Qt widget in step with the page element that owns it. The geometry, visibility and
 * enabled setters store the value in Element first and then push it to the widget, with twips
 * converted to pixels on the way. Fonts are kept in the widget alone. Attaching, tab changes and
 * showing all end in applyVisibility, which also gives the widget its parent. Process-wide sinks
 * for event errors and beeps are held here as well.
 */
#include "platform/controls/OptionControl.h"

#include <QApplication>
#include <QScreen>
#include <QWidget>
#include <cmath>

#include "platform/controls/TabControl.h"
#include "platform/page/PageElements.h"

namespace tv {

namespace {
EventErrorSink& eventErrorSink()
{
    static EventErrorSink sink;
    return sink;
}
}  // namespace

EventErrorSink setEventErrorSink(EventErrorSink sink)
{
    EventErrorSink old = std::move(eventErrorSink());
    eventErrorSink() = std::move(sink);
    return old;
}

// A null error stands for something thrown that is not a std::exception. The warning is written
// when there is no sink or when the sink itself throws.
void ReportEventError(const Element& sender, const char* event, const std::exception* error)
{
    if (const EventErrorSink& sink = eventErrorSink()) {
        // A sink that fails in turn must not take the event loop down either.
        try {
            sink(sender, event, error);
            return;
        } catch (...) {
        }
    }
    qWarning("%s_%s failed: %s", qPrintable(sender.name()), event, error ? error->what() : "unknown error");
}

namespace {
// Without a widget the primary screen decides, and without a screen 96 is assumed, so the
// conversions never divide by a missing value.
int dpiOf(const QWidget* w)
{
    if (w)
        return w->logicalDpiX();
    if (QScreen* s = QGuiApplication::primaryScreen())
        return static_cast<int>(std::lround(s->logicalDotsPerInchX()));
    return 96;
}

std::function<void()>& beepSink()
{
    static std::function<void()> s;
    return s;
}
}  // namespace

int twipsToPixels(double twips, const QWidget* w)
{
    // An inch is 1440 twips, so at 96 dpi a pixel is 15 twips: 1000 twips give 66.67, rounded to
    // 67. Converting back gives 1005, so a round trip can shift a value slightly.
    return static_cast<int>(std::lround(twips * dpiOf(w) / 1440.0));
}

double pixelsToTwips(int pixels, const QWidget* w)
{
    return pixels * 1440.0 / dpiOf(w);
}

void Beep()
{
    if (beepSink())
        beepSink()();
    else
        QApplication::beep();
}

// Returns the previous sink so that the caller can put it back; an empty one restores the system
// beep.
std::function<void()> setBeepSink(std::function<void()> sink)
{
    std::function<void()> old = std::move(beepSink());
    beepSink() = std::move(sink);
    return old;
}

OptionControl::OptionControl(QWidget* w) : m_widget(w)
{
    // An explicit hide keeps Qt from showing the widget along with its parent; applyVisibility
    // shows it when its time comes.
    if (w)
        w->hide();
}

OptionControl::~OptionControl()
{
    // The control deletes its widget even while a Qt parent holds it; Qt then takes the child off
    // the parent's list.
    delete m_widget.data();
}

void OptionControl::setVisible(bool v)
{
    Element::setVisible(v);
    // The widget is not shown directly, because its parent and its tab also have a say.
    applyVisibility();
}

void OptionControl::setEnabled(bool e)
{
    Element::setEnabled(e);
    if (m_widget)
        m_widget->setEnabled(e);
}

void OptionControl::setLeft(double v)
{
    Element::setLeft(v);
    applyGeometry();
}

void OptionControl::setTop(double v)
{
    Element::setTop(v);
    applyGeometry();
}

void OptionControl::setWidth(double v)
{
    Element::setWidth(v);
    applyGeometry();
}

void OptionControl::setHeight(double v)
{
    Element::setHeight(v);
    applyGeometry();
}

void OptionControl::setToolTipText(const QString& t)
{
    m_toolTip = t;
    if (m_widget)
        m_widget->setToolTip(t);
}

QString OptionControl::fontName() const
{
    return m_widget ? m_widget->font().family() : QString();
}

double OptionControl::fontSize() const
{
    // Qt reports -1 here for a font whose size was set in pixels.
    return m_widget ? m_widget->font().pointSizeF() : 0.0;
}

bool OptionControl::fontBold() const
{
    return m_widget && m_widget->font().bold();
}

bool OptionControl::fontItalic() const
{
    return m_widget && m_widget->font().italic();
}

void OptionControl::setFontName(const QString& n)
{
    if (!m_widget)
        return;
    // The font is changed on a copy and set back whole, so its other attributes survive; the
    // setters below do the same.
    QFont f = m_widget->font();
    f.setFamily(n);
    m_widget->setFont(f);
}

void OptionControl::setFontSize(double pt)
{
    if (!m_widget || pt <= 0)
        return;
    QFont f = m_widget->font();
    f.setPointSizeF(pt);
    m_widget->setFont(f);
}

void OptionControl::setFontBold(bool b)
{
    if (!m_widget)
        return;
    QFont f = m_widget->font();
    f.setBold(b);
    m_widget->setFont(f);
}

void OptionControl::setFontItalic(bool i)
{
    if (!m_widget)
        return;
    QFont f = m_widget->font();
    f.setItalic(i);
    m_widget->setFont(f);
}

void OptionControl::setFocus()
{
    if (m_widget)
        m_widget->setFocus(Qt::OtherFocusReason);
}

bool OptionControl::hasFocus() const
{
    return m_widget && m_widget->hasFocus();
}

void OptionControl::attachedToHost()
{
    if (!m_widget)
        return;
    if (auto* tabs = dynamic_cast<TabControl*>(container())) {
        // A negative tab means none was chosen yet, so the control joins the tab in front. One
        // that already carries tab 0 while tab 2 is in front starts hidden. The flag has to be
        // settled before syncWidget applies visibility.
        if (m_tab < 0)
            m_tab = tabs->tab();
        m_hiddenByTab = m_tab != tabs->tab();
    }
    syncWidget();
}

QWidget* OptionControl::parentWidgetWanted() const
{
    // A container control's child area; a picture box on the page gives the widget that
    // the canvas stands over it (it may appear later, so this is asked again on show);
    // without either, the window.
    if (auto* box = dynamic_cast<OptionControl*>(container()))
        if (QWidget* w = box->childArea())
            return w;
    if (auto* pic = dynamic_cast<PictureBox*>(container()))
        if (auto* w = qobject_cast<QWidget*>(pic->hostedWidget()))
            return w;
    return host() ? host()->windowWidget() : nullptr;
}

void OptionControl::copyControlTo(OptionControl& other) const
{
    other.m_toolTip = m_toolTip;
    // Carrying the tab over keeps the copy from joining whichever tab is in front when it is
    // attached.
    other.m_tab = m_tab;
    if (m_widget && other.m_widget) {
        other.m_widget->setToolTip(m_toolTip);
        other.m_widget->setFont(m_widget->font());
    }
}

void OptionControl::syncWidget()
{
    if (!m_widget)
        return;
    m_widget->setEnabled(enabled());
    applyGeometry();
    applyVisibility();
}

void OptionControl::setHiddenByTab(bool hidden)
{
    // Kept apart from visible(), so a control hidden by its own setting stays hidden when its tab
    // returns to the front.
    m_hiddenByTab = hidden;
    applyVisibility();
}

void OptionControl::applyGeometry()
{
    if (!m_widget || !hasGeometry())
        return;
    const int x = twipsToPixels(left(), m_widget);
    const int y = twipsToPixels(top(), m_widget);
    // Without a positive width and height only the position is applied, and the widget keeps the
    // size it has.
    if (width() > 0 && height() > 0)
        m_widget->setGeometry(x, y, twipsToPixels(width(), m_widget), twipsToPixels(height(), m_widget));
    else
        m_widget->move(x, y);
}

void OptionControl::applyVisibility()
{
    if (!m_widget)
        return;
    QWidget* parent = parentWidgetWanted();
    // The wanted parent is looked up on each call because it can appear or change later. With none
    // found, the present parent stays.
    if (parent && m_widget->parentWidget() != parent) {
        m_widget->setParent(parent);
        // setParent hides the widget and moves it to the new parent's origin, so the position is
        // applied again here and the visibility at the end.
        applyGeometry();
    }
    // A widget without a parent would become a window of its own: it stays hidden.
    if (!m_widget->parentWidget())
        return;
    m_widget->setVisible(visible() && !m_hiddenByTab);
}

}  // namespace tv
