/*
 * Builds a toolbar of keyed buttons on top of QToolBar, with pictures taken from image lists. A
 * ToolbarButton holds the state and sync() copies it to its QAction, so changes go to the button
 * and not to the action. User clicks come back through the triggered signal into clickButton or
 * clickButtonMenu, which check that the click is allowed and raise the event on the toolbar.
 * Buttons and menu items are numbered from 1 and held by unique_ptr, so the references given out
 * and captured in connections stay good as the lists grow.
 */
#include "platform/controls/Toolbar.h"

#include <QAction>
#include <QLayout>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>

namespace tv {

// ---------------------------------------------------------------- ImageList

void ImageList::add(const QString& key, const QPixmap& picture)
{
    // The first picture sets the size for the whole list. It is counted in device-independent
    // pixels: a 32 pixel image with a pixel ratio of 2 counts as 16.
    if (m_images.empty())
        m_first = picture.deviceIndependentSize().toSize();
    m_images[key] = picture;
}

bool ImageList::addFile(const QString& key, const QString& path)
{
    QPixmap p;
    // A file that cannot be loaded leaves the list as it was.
    if (!p.load(path))
        return false;
    add(key, p);
    return true;
}

QPixmap ImageList::image(const QString& key) const
{
    auto it = m_images.find(key);
    return it == m_images.end() ? QPixmap() : it->second;
}

// ---------------------------------------------------------------- ToolbarButton

void ToolbarButton::setCaption(const QString& c) { m_caption = c; sync(); }
void ToolbarButton::setToolTipText(const QString& t) { m_toolTip = t; sync(); }
void ToolbarButton::setImage(const QString& imageKey) { m_image = imageKey; sync(); }
void ToolbarButton::setEnabled(bool e) { m_enabled = e; sync(); }
void ToolbarButton::setVisible(bool v) { m_visible = v; sync(); }
// Changes the shown state without raising ButtonClick; that event comes from clickButton.
void ToolbarButton::setValue(bool v) { m_value = v; sync(); }

ToolbarButtonMenu& ToolbarButton::addMenu(const QString& key, const QString& text, const QString& tag)
{
    auto m = std::make_unique<ToolbarButtonMenu>();
    m->parent = this;
    m->index = menuCount() + 1;
    m->key = key;
    m->text = text;
    m->tag = tag;
    m_menus.push_back(std::move(m));
    // A button not yet on a toolbar just keeps the item in its list.
    if (m_toolbar)
        m_toolbar->rebuildMenu(*this);
    return *m_menus.back();
}

ToolbarButtonMenu* ToolbarButton::menu(int index) const
{
    return index >= 1 && index <= menuCount() ? m_menus[index - 1].get() : nullptr;
}

ToolbarButtonMenu* ToolbarButton::menu(const QString& key) const
{
    for (const auto& m : m_menus)
        if (m->key == key)
            return m.get();
    return nullptr;
}

void ToolbarButton::sync()
{
    // Values set before the button has its toolbar and action are merely stored; addButton calls
    // sync once both exist.
    if (!m_action || !m_toolbar)
        return;
    // Keeps the action from emitting toggled or changed signals while the state is written to it.
    const QSignalBlocker block(m_action);
    // A button without a caption uses its key as the action's text.
    m_action->setText(m_caption.isEmpty() ? m_key : m_caption);
    m_action->setToolTip(m_toolTip.isEmpty() ? m_caption : m_toolTip);
    m_action->setIconText(m_caption);
    m_action->setIcon(m_toolbar->iconFor(m_image));
    m_action->setEnabled(m_enabled);
    m_action->setVisible(m_visible);
    m_action->setChecked(m_value);
}

// ---------------------------------------------------------------- Toolbar

Toolbar::Toolbar() : OptionControl(new QToolBar), m_bar(static_cast<QToolBar*>(widget()))
{
    m_bar->setMovable(false);
    m_bar->setFloatable(false);
    m_bar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    // The buttons fill the bar's width as placed, without the bar's own margins.
    m_bar->setContentsMargins(0, 0, 0, 0);
    if (m_bar->layout()) {
        m_bar->layout()->setContentsMargins(0, 0, 0, 0);
        m_bar->layout()->setSpacing(0);
    }
}

Toolbar::~Toolbar() = default;

std::unique_ptr<Element> Toolbar::cloneForLoad() const
{
    auto c = std::make_unique<Toolbar>();
    copyControlTo(*c);
    // Lists and flat style go in before the buttons, because addButton reads both when it makes a
    // button. The clone refers to the same image lists, not to copies of them.
    c->setImageList(m_images);
    c->setHotImageList(m_hot);
    c->setFlat(m_flat);
    c->setShowCaptions(m_showCaptions);
    for (const auto& b : m_buttons) {
        ToolbarButton& nb = c->addButton(b->key(), b->caption(), b->style(), b->image());
        nb.setToolTipText(b->toolTipText());
        nb.tag = b->tag;
        for (const auto& m : b->m_menus)
            nb.addMenu(m->key, m->text, m->tag);
    }
    c->onButtonClick = onButtonClick;
    c->onButtonMenuClick = onButtonMenuClick;
    return c;
}

void Toolbar::setImageList(const ImageList* normal)
{
    m_images = normal;
    // The buttons take the size of the list's pictures.
    if (normal && normal->count() > 0)
        m_bar->setIconSize(normal->firstSize());
    for (auto& b : m_buttons)
        b->sync();
}

void Toolbar::setHotImageList(const ImageList* hot)
{
    m_hot = hot;
    for (auto& b : m_buttons)
        b->sync();
}

void Toolbar::setFlat(bool f)
{
    // A flat bar raises its buttons only under the mouse.
    m_flat = f;
    // Separators and placeholders have no QToolButton, so the cast skips them.
    for (auto& b : m_buttons)
        if (auto* tb = qobject_cast<QToolButton*>(m_bar->widgetForAction(b->m_action)))
            tb->setAutoRaise(f);
}

void Toolbar::setShowCaptions(bool s)
{
    m_showCaptions = s;
    m_bar->setToolButtonStyle(s ? Qt::ToolButtonTextUnderIcon : Qt::ToolButtonIconOnly);
}

void Toolbar::setButtonSize(int w, int h)
{
    // A later setImageList with a filled list replaces this size by that of its first picture.
    m_bar->setIconSize(QSize(w, h));
}

QIcon Toolbar::iconFor(const QString& imageKey) const
{
    QIcon icon;
    if (imageKey.isEmpty())
        return icon;
    // Qt draws the Normal picture at rest and the Active one under the mouse. A key found in
    // neither list gives an empty icon.
    if (m_images && m_images->contains(imageKey))
        icon.addPixmap(m_images->image(imageKey), QIcon::Normal);
    if (m_hot && m_hot->contains(imageKey))
        icon.addPixmap(m_hot->image(imageKey), QIcon::Active);
    return icon;
}

ToolbarButton& Toolbar::addButton(const QString& key, const QString& caption, int style, const QString& imageKey)
{
    auto b = std::make_unique<ToolbarButton>();
    ToolbarButton* raw = b.get();
    raw->m_toolbar = this;
    // Taken before the button joins the list, so the first button gets 1, as button(int) and the
    // group search in clickButton expect.
    raw->m_index = buttonCount() + 1;
    raw->m_key = key;
    raw->m_caption = caption;
    raw->m_image = imageKey;
    raw->m_style = style;
    if (style == tbrSeparator) {
        raw->m_action = m_bar->addSeparator();
    } else if (style == tbrPlaceholder) {
        auto* space = new QWidget;
        raw->m_action = m_bar->addWidget(space);
    } else {
        raw->m_action = m_bar->addAction(caption);
        raw->m_action->setCheckable(style == tbrCheck || style == tbrButtonGroup);
        QObject::connect(raw->m_action, &QAction::triggered, m_bar, [this, raw] { clickButton(*raw); });
        if (style == tbrDropdown) {
            raw->m_menu = new QMenu(m_bar);
            raw->m_action->setMenu(raw->m_menu);
            // The arrow part opens the menu while the main part still triggers the action, so a
            // dropdown button can raise ButtonClick too.
            if (auto* tb = qobject_cast<QToolButton*>(m_bar->widgetForAction(raw->m_action)))
                tb->setPopupMode(QToolButton::MenuButtonPopup);
        }
        if (auto* tb = qobject_cast<QToolButton*>(m_bar->widgetForAction(raw->m_action)))
            tb->setAutoRaise(m_flat);
    }
    m_buttons.push_back(std::move(b));
    raw->sync();
    return *raw;
}

ToolbarButton* Toolbar::button(int index) const
{
    return index >= 1 && index <= buttonCount() ? m_buttons[index - 1].get() : nullptr;
}

ToolbarButton* Toolbar::button(const QString& key) const
{
    for (const auto& b : m_buttons)
        if (b->key() == key)
            return b.get();
    return nullptr;
}

void Toolbar::rebuildMenu(ToolbarButton& b)
{
    // Only dropdown buttons have a QMenu; items added to another style stay in the list and are
    // not displayed.
    if (!b.m_menu)
        return;
    // Clearing deletes the actions the menu owns and their connections with them, so a rebuild
    // leaves no item connected twice.
    b.m_menu->clear();
    for (const auto& m : b.m_menus) {
        ToolbarButtonMenu* item = m.get();
        QAction* a = b.m_menu->addAction(item->text);
        a->setEnabled(item->enabled);
        a->setVisible(item->visible);
        QObject::connect(a, &QAction::triggered, m_bar, [this, &b, item] { clickButtonMenu(b, *item); });
    }
}

void Toolbar::clickButton(ToolbarButton& b)
{
    if (!b.m_enabled || b.m_style == tbrSeparator || b.m_style == tbrPlaceholder)
        return;
    if (b.m_style == tbrCheck) {
        b.m_value = !b.m_value;
    } else if (b.m_style == tbrButtonGroup) {
        // Group buttons next to one another act as one choice.
        for (int i = b.m_index - 1; i >= 1 && button(i)->m_style == tbrButtonGroup; --i)
            button(i)->setValue(false);
        // The search stops on each side at the first button of another style. With group buttons
        // at 2, 3 and 4, a separator at 5 and a group at 6 and 7, a click on 3 clears 2 and 4 and
        // leaves 6 and 7 alone.
        for (int i = b.m_index + 1; i <= buttonCount() && button(i)->m_style == tbrButtonGroup; ++i)
            button(i)->setValue(false);
        b.m_value = true;
    }
    // Qt has already flipped the check mark when triggered arrives. A second click on the chosen
    // group button would thus uncheck it; sync writes m_value back and keeps it pressed.
    b.sync();
    raiseEvent("ButtonClick", onButtonClick, *this, b);
}

void Toolbar::clickButtonMenu(ToolbarButton& b, ToolbarButtonMenu& item)
{
    // The item's flag is read again at click time, since the menu action took its copy when the
    // menu was last rebuilt.
    if (!b.m_enabled || !item.enabled)
        return;
    raiseEvent("ButtonMenuClick", onButtonMenuClick, *this, item);
}

}  // namespace tv
