/*
 * Joins a QTabBar and a framed panel into one control that shows the children of one tab at a
 * time. A user's click arrives through the bar's currentChanged signal, a change from code through
 * setTab; both end in setTab, which updates m_current, shows and hides the children and raises
 * Click. While code moves the bar, m_fromCode mutes the signal so that one change raises one
 * event.
 */
#include "platform/controls/TabControl.h"

#include <QPainter>
#include <QStyleOptionTabWidgetFrame>
#include <QTabBar>
#include <QWidget>

namespace tv {

namespace {
// Tabs that do not all fit the control's width at the style's own spacing are packed with
// narrow spacing, as the classic tab control packs them, so that every caption stays
// readable without scroll arrows.
void packTabs(QTabBar* bar, int width)
{
    if (!bar || width <= 0)
        return;
    // Dropping the narrow sheet first makes sizeHint() measure the style's own spacing, so a bar
    // that has become wide enough returns to it.
    if (!bar->styleSheet().isEmpty())
        bar->setStyleSheet(QString());
    if (bar->sizeHint().width() > width)
        bar->setStyleSheet(QStringLiteral("QTabBar::tab { padding: 3px 1px; }"));
}

// The tab control's widget: the tab row at the top and a framed panel below it. Child
// controls sit directly on this widget, so their positions count from its corner.
class TabPanel : public QWidget {
public:
    QTabBar* bar = nullptr;

protected:
    void resizeEvent(QResizeEvent*) override
    {
        if (bar) {
            packTabs(bar, width());
            bar->setGeometry(0, 0, width(), bar->sizeHint().height());
        }
    }
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        QStyleOptionTabWidgetFrame opt;
        opt.initFrom(this);
        const int top = bar ? bar->sizeHint().height() : 0;
        // The frame starts one pixel inside the tab row so that the two join. With a row of 24 and
        // a height of 200 it begins at 23 and is 177 high, still ending at 200.
        opt.rect = QRect(0, top - 1, width(), height() - top + 1);
        opt.shape = QTabBar::RoundedNorth;
        opt.tabBarSize = bar ? bar->sizeHint() : QSize();
        style()->drawPrimitive(QStyle::PE_FrameTabWidget, &opt, &p, this);
    }
};
}  // namespace

TabControl::TabControl(int tabs) : OptionControl(new TabPanel)
{
    auto* panel = static_cast<TabPanel*>(widget());
    m_bar = new QTabBar(panel);
    m_bar->setDrawBase(false);
    m_bar->setExpanding(true);
    panel->bar = m_bar;
    setTabs(tabs);
    // Connected after setTabs, so filling the bar raises no Click. The index is -1 when the bar
    // has no current tab.
    QObject::connect(m_bar, &QTabBar::currentChanged, m_bar, [this](int i) {
        if (!m_fromCode && i >= 0)
            clickTab(i);
    });
}

std::unique_ptr<Element> TabControl::cloneForLoad() const
{
    auto c = std::make_unique<TabControl>(tabs());
    copyControlTo(*c);
    for (int i = 0; i < tabs(); ++i) {
        c->setTabCaption(i, tabCaption(i));
        c->setTabEnabled(i, tabEnabled(i));
    }
    // Set last: disabling the current tab makes Qt select another, which raises Click, and the
    // handler must not hear of that during copying.
    c->onClick = onClick;
    return c;
}

QWidget* TabControl::childArea() const { return widget(); }

int TabControl::tabs() const { return m_bar->count(); }

void TabControl::setTabs(int n)
{
    n = std::max(1, n);
    const bool old = m_fromCode;
    m_fromCode = true;
    while (m_bar->count() < n)
        m_bar->addTab(QStringLiteral("Tab %1").arg(m_bar->count()));
    while (m_bar->count() > n)
        m_bar->removeTab(m_bar->count() - 1);
    m_fromCode = old;
    // The bar has already moved on silently when its current tab was removed. Going from 5 tabs to
    // 3 while on tab 4, setTab(2) catches up and raises Click with 4 as the previous tab.
    if (m_current >= n)
        setTab(n - 1);
}

QString TabControl::tabCaption(int i) const { return m_bar->tabText(i); }
void TabControl::setTabCaption(int i, const QString& c)
{
    m_bar->setTabText(i, c);
    packTabs(m_bar, widget()->width());
}
bool TabControl::tabEnabled(int i) const { return m_bar->isTabEnabled(i); }
void TabControl::setTabEnabled(int i, bool e) { m_bar->setTabEnabled(i, e); }

void TabControl::setTab(int i)
{
    if (i < 0 || i >= tabs() || i == m_current)
        return;
    const int previous = m_current;
    // Changed before the children are switched and Click is raised, so a handler that asks tab()
    // gets the new index. An index out of range or already current has returned above without an
    // event.
    m_current = i;
    {
        const bool old = m_fromCode;
        m_fromCode = true;
        m_bar->setCurrentIndex(i);
        m_fromCode = old;
    }
    showCurrent();
    raiseEvent("Click", onClick, *this, previous);
}

void TabControl::clickTab(int i)
{
    setTab(i);
}

double TabControl::tabHeight() const
{
    return pixelsToTwips(m_bar->sizeHint().height(), widget());
}

void TabControl::placeOnTab(OptionControl* child, int i)
{
    if (!child || child->container() != this)
        return;
    child->m_tab = i;
    child->setHiddenByTab(i != m_current);
}

std::vector<OptionControl*> TabControl::controlsOnTab(int i) const
{
    std::vector<OptionControl*> out;
    if (!host())
        return out;
    for (Element* e : host()->childrenOf(this))
        if (auto* c = dynamic_cast<OptionControl*>(e); c && c->tabIndex() == i)
            out.push_back(c);
    return out;
}

void TabControl::showCurrent()
{
    if (!host())
        return;
    for (Element* e : host()->childrenOf(this))
        if (auto* c = dynamic_cast<OptionControl*>(e))
            c->setHiddenByTab(c->tabIndex() != m_current);
    // The bar and the children are siblings on one panel; raising the bar keeps a child from
    // covering the tabs.
    m_bar->raise();
}

}  // namespace tv
