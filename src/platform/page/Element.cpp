/*
 * Keeps the elements of a window: one list owns them, one records creation order, and slots map a
 * case-insensitive name to its elements by index. A designed element and a copy made by loading
 * both enter through adopt, which checks them, fills in their identity and registers them before
 * any attach hook runs. Loading clones the slot's lowest element, and unloading takes an element
 * out of its slot and both lists. Slots stay when their elements go, because bound arrays keep
 * pointers to them. Property changes travel from an element through its host to the onChanged
 * callback.
 */
#include "platform/page/Element.h"

#include <algorithm>
#include <typeinfo>

#include "lib/runtime/VbError.h"

namespace tv {

// ---- Elements -----------------------------------------------------------------------------

QString ElementKindName(ElementKind kind)
{
    switch (kind) {
    case ElementKind::Other: return QString();
    case ElementKind::Label: return QStringLiteral("Label");
    case ElementKind::PageTextBox:
    case ElementKind::TextBox: return QStringLiteral("TextBox");
    case ElementKind::Line: return QStringLiteral("Line");
    case ElementKind::Shape: return QStringLiteral("Shape");
    case ElementKind::Image:
    case ElementKind::PanelImage: return QStringLiteral("Image");
    case ElementKind::PictureBox:
    case ElementKind::ControlPanelBox: return QStringLiteral("PictureBox");
    case ElementKind::CheckBox: return QStringLiteral("CheckBox");
    case ElementKind::OptionButton: return QStringLiteral("OptionButton");
    case ElementKind::ComboBox: return QStringLiteral("ComboBox");
    case ElementKind::ListBox: return QStringLiteral("ListBox");
    case ElementKind::CommandButton: return QStringLiteral("CommandButton");
    case ElementKind::Frame: return QStringLiteral("Frame");
    case ElementKind::Timer: return QStringLiteral("Timer");
    case ElementKind::TabControl: return QStringLiteral("SSTab");
    case ElementKind::ListGrid: return QStringLiteral("VSFlexGrid");
    case ElementKind::TreeView: return QStringLiteral("TreeView");
    case ElementKind::Toolbar: return QStringLiteral("Toolbar");
    }
    return QString();
}

Element::~Element() = default;

bool Element::effectivelyVisible() const
{
    for (const Element* e = this; e; e = e->container())
        if (!e->visible())
            return false;
    return true;
}

// Goes through the virtual setters, so kinds that override them stay in charge, and each value
// that differs can send its own notification.
void Element::move(double l, double t, double w, double h)
{
    setLeft(l);
    setTop(t);
    setWidth(w);
    setHeight(h);
}

// Silent until adopt has set the host, so properties can be set on a new element without telling
// anyone.
void Element::changed()
{
    if (m_host && m_host->onChanged)
        m_host->onChanged(this);
}

// Writes the fields directly rather than through the setters, so no notification is sent. Name,
// index, container and host are left for adopt to fill in.
void Element::copyCommonTo(Element& other) const
{
    other.m_visible = m_visible;
    other.m_enabled = m_enabled;
    other.m_tag = m_tag;
    other.m_left = m_left;
    other.m_top = m_top;
    other.m_width = m_width;
    other.m_height = m_height;
}

// ---- Slots --------------------------------------------------------------------------------

int ElementSlot::lbound() const
{
    // Entries may be null where an index was never loaded or was unloaded, so the first non-null
    // one is the lower bound.
    for (std::size_t i = 0; i < m_items.size(); ++i)
        if (m_items[i])
            return static_cast<int>(i);
    return -1;
}

int ElementSlot::ubound() const
{
    for (std::size_t i = m_items.size(); i-- > 0;)
        if (m_items[i])
            return static_cast<int>(i);
    return -1;
}

std::vector<int> ElementSlot::loadedIndexes() const
{
    std::vector<int> out;
    out.reserve(static_cast<std::size_t>(m_count));
    for (std::size_t i = 0; i < m_items.size(); ++i)
        if (m_items[i])
            out.push_back(static_cast<int>(i));
    return out;
}

void RaiseMissingElement(QStringView name, int index)
{
    throw VbError(vbErrSubscript, QStringLiteral("Subscript out of range: %1(%2) is not loaded").arg(name).arg(index));
}

// ---- The host -----------------------------------------------------------------------------

std::size_t ElementHost::NameHash::operator()(QStringView s) const noexcept
{
    // FNV-1a over the case-folded letters.
    std::size_t h = 1469598103934665603ull;
    // Case is folded before hashing because NameEqual ignores case: "A" (65 + 32 = 97) and "a"
    // must give the same hash, or the lookup would miss.
    for (QChar c : s) {
        char16_t u = c.unicode();
        u = u < 128 ? (u >= 'A' && u <= 'Z' ? char16_t(u + 32) : u) : QChar::toCaseFolded(u);
        h = (h ^ u) * 1099511628211ull;
    }
    return h;
}

ElementHost::ElementHost() = default;

// Adopt appends to m_owned, so the back is the newest element. The explicit loop is needed because
// the order in which a vector destroys its elements is not specified.
ElementHost::~ElementHost()
{
    // Destroy in reverse creation order so that children go before their containers.
    while (!m_owned.empty())
        m_owned.pop_back();
}

QString ElementHost::describe(QStringView name, int index)
{
    return index == 0 ? QStringLiteral("\"%1\"").arg(name) : QStringLiteral("\"%1(%2)\"").arg(name).arg(index);
}

const ElementSlot* ElementHost::slot(const QString& name) const
{
    auto it = m_slots.find(QStringView(name));
    return it == m_slots.end() ? nullptr : it->second.get();
}

const ElementSlot* ElementHost::bindSlot(const QString& name) const
{
    const ElementSlot* s = slot(name);
    // A slot can exist without elements, since an ElementArray made from a name creates it on
    // demand, so an empty slot counts as unknown here.
    if (!s || s->empty())
        throw ElementBindError((describe(name, 0) + QStringLiteral(" is not an element of this window")).toStdString());
    return s;
}

ElementSlot& ElementHost::slotFor(const QString& name)
{
    auto it = m_slots.find(QStringView(name));
    if (it == m_slots.end()) {
        auto s = std::make_unique<ElementSlot>();
        s->m_name = name;
        // The key is a view, so it must look at the slot's own name and not the caller's string.
        // The slot lives on the heap until the host goes, and its name must not change while it is
        // in the map.
        const QStringView key(s->m_name);
        it = m_slots.emplace(key, std::move(s)).first;
    }
    return *it->second;
}

Element* ElementHost::adopt(std::unique_ptr<Element> e, const QString& name, int index, bool inArray,
                            Element* container)
{
    const int at = inArray ? index : 0;
    // Checked before slotFor, so a rejected index leaves no slot behind: 32767 is accepted, 32768
    // throws.
    if (at < 0 || at > kMaxIndex)
        throw ElementBindError((describe(name, index) + QStringLiteral(": index out of range")).toStdString());
    ElementSlot& s = slotFor(name);
    // One name holds one kind of element, so that a bound array can hand out its kind.
    if (!s.empty()) {
        const Element& first = *s.at(s.lbound());
        const Element& added = *e;
        // Compares the exact dynamic class; a derived class is refused too. ElementArray::at
        // relies on one class per slot for its unchecked static_cast.
        if (typeid(first) != typeid(added))
            throw ElementBindError((describe(name, index) + QStringLiteral(" would be a ") + e->typeName() +
                                    QStringLiteral(" among elements of another kind"))
                                       .toStdString());
    }
    Element* raw = e.get();
    raw->m_name = name;
    raw->m_index = at;
    raw->m_inArray = inArray;
    raw->m_container = container;
    raw->m_host = this;
    m_owned.push_back(std::move(e));
    m_order.push_back(raw);
    // Grows with null gaps: index 5 in an empty slot gives six entries, the first five null.
    if (static_cast<std::size_t>(at) >= s.m_items.size())
        s.m_items.resize(static_cast<std::size_t>(at) + 1, nullptr);
    // Keeps m_count equal to the number of non-null entries, which empty() and unloadFrom depend
    // on.
    if (!s.m_items[static_cast<std::size_t>(at)])
        ++s.m_count;
    s.m_items[static_cast<std::size_t>(at)] = raw;
    // The hooks come last, so they find identity, container and host set and the element already
    // registered.
    raw->attachedToHost();
    attached(raw);
    return raw;
}

Element* ElementHost::load(const QString& name, int index)
{
    ElementSlot* s = mutableSlot(name);
    return s ? loadInto(*s, index) : nullptr;
}

Element* ElementHost::loadInto(ElementSlot& s, int index)
{
    if (s.empty())
        return nullptr;
    if (Element* e = s.at(index))
        return e;
    // The template is the lowest element loaded now, and the copy takes its present properties,
    // not the designed ones.
    const Element* tmpl = s.at(s.lbound());
    // A single element outside an array cannot be multiplied. The nullptr becomes error 9 in
    // ElementArray::load.
    if (!tmpl->inArray() || index < 0 || index > kMaxIndex)
        return nullptr;
    std::unique_ptr<Element> copy = tmpl->cloneForLoad();
    tmpl->copyCommonTo(*copy);
    // Must follow copyCommonTo, which has just copied the template's visibility.
    copy->m_visible = false;
    return adopt(std::move(copy), s.m_name, index, true, tmpl->container());
}

void ElementHost::unload(const QString& name, int index)
{
    if (ElementSlot* s = mutableSlot(name))
        unloadFrom(*s, index);
}

void ElementHost::unloadFrom(ElementSlot& s, int index)
{
    Element* e = s.at(index);
    // Does nothing for an index that is not loaded or for the lowest one, the template. With 0, 1
    // and 2 loaded, 2 can go but 0 stays.
    if (!e || s.m_count < 2 || index == s.lbound())
        return;
    // The raw pointers go first, because erasing from m_owned destroys the element. The entry
    // becomes null instead of being removed, so other indexes keep their places.
    s.m_items[static_cast<std::size_t>(index)] = nullptr;
    --s.m_count;
    m_order.erase(std::remove(m_order.begin(), m_order.end(), e), m_order.end());
    m_owned.erase(std::remove_if(m_owned.begin(), m_owned.end(),
                                 [e](const std::unique_ptr<Element>& p) { return p.get() == e; }),
                  m_owned.end());
}

void ElementHost::setWindowWidget(QWidget* w)
{
    m_window = w;
    // Runs in creation order, so a container created before its children is attached before them.
    for (Element* e : m_order)
        e->attachedToHost();
}

int ElementHost::lbound(const QString& name) const
{
    const ElementSlot* s = slot(name);
    return s ? s->lbound() : -1;
}

int ElementHost::ubound(const QString& name) const
{
    const ElementSlot* s = slot(name);
    return s ? s->ubound() : -1;
}

std::vector<int> ElementHost::loadedIndexes(const QString& name) const
{
    const ElementSlot* s = slot(name);
    return s ? s->loadedIndexes() : std::vector<int>{};
}

// Passing nullptr gives the elements that have no container.
std::vector<Element*> ElementHost::childrenOf(const Element* container) const
{
    std::vector<Element*> out;
    for (Element* e : m_order)
        if (e->container() == container)
            out.push_back(e);
    return out;
}

}  // namespace tv
