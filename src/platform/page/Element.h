#pragma once
// The element model: every piece of a window, whether a page element painted by the
// canvas or an option control wrapping a real widget, is an Element with a kind name,
// a name, an index within its element array, a container, and the common properties.
//
// A window reaches its elements through handles bound once, when the window is built:
//
//     ElementArray<Label> lblAnswer = host.array<Label>(QStringLiteral("lblAnswer"));
//     CheckBox& chkCurrency = host.element<CheckBox>(QStringLiteral("chkCurrency"));
//
// Binding a name that the window does not have, or an element of another kind, throws
// ElementBindError there and then, so a misspelt name fails when the window is made. After
// that, lblAnswer[i] finds element i without looking up the name again.

#include <QString>
#include <QStringView>
#include <QtGlobal>
#include <functional>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "lib/TagText.h"

class QWidget;

namespace tv {

// Colours are kept as 0x00BBGGRR longs (red is 255) everywhere but in painting.
using VbColor = qint32;

class ElementHost;

// The class of an element, one kind for each. A file knows fewer kinds than the program:
// the page's text box and the option panel's are both a "TextBox" there, the page's picture
// box and the option panel are both a "PictureBox", a page image and a panel image both an
// "Image". Other is an element of no kind the program makes (a test's own element).
enum class ElementKind : quint8 {
    Other,
    // Page elements
    Label, PageTextBox, Line, Shape, Image, PictureBox,
    // Option controls
    TextBox, CheckBox, OptionButton, ComboBox, ListBox, CommandButton, Frame, ControlPanelBox, Timer,
    TabControl, ListGrid, TreeView, Toolbar, PanelImage,
};

// The kind's name in worksheet files ("Label", "TextBox", ...); empty for Other.
QString ElementKindName(ElementKind kind);

// ---- Elements -----------------------------------------------------------------------------

class Element {
public:
    Element() = default;
    virtual ~Element();
    Element(const Element&) = delete;
    Element& operator=(const Element&) = delete;

    // The element's class, so that code that treats each kind its own way (the file
    // writer) switches on it instead of trying one cast after another.
    virtual ElementKind kind() const { return ElementKind::Other; }
    // Kind name as stored in worksheet files: "Label", "TextBox", "Line", "Shape", ...
    virtual QString typeName() const { return ElementKindName(kind()); }

    const QString& name() const { return m_name; }
    int index() const { return m_index; }
    // True when the element belongs to an element array (its index counts).
    bool inArray() const { return m_inArray; }
    Element* container() const { return m_container; }
    ElementHost* host() const { return m_host; }

    virtual bool visible() const { return m_visible; }
    virtual void setVisible(bool v) { store(m_visible, v); }
    // Visible and every container up the chain visible too.
    bool effectivelyVisible() const;
    virtual bool enabled() const { return m_enabled; }
    virtual void setEnabled(bool e) { store(m_enabled, e); }
    const QString& tag() const { return m_tag.text(); }
    void setTag(const QString& t) { m_tag.setText(t); }
    // One KEY=value item of the tag (the rules of lib/TagText.h).
    QString tagValue(QStringView key) const { return m_tag.value(key); }
    void setTagValue(QStringView key, const QString& value) { m_tag.setValue(key, value); }

    // Geometry in the units of the container (page units on the page).
    virtual bool hasGeometry() const { return true; }
    virtual double left() const { return m_left; }
    virtual double top() const { return m_top; }
    virtual double width() const { return m_width; }
    virtual double height() const { return m_height; }
    double right() const { return left() + width(); }
    virtual void setLeft(double v) { store(m_left, v); }
    virtual void setTop(double v) { store(m_top, v); }
    virtual void setWidth(double v) { store(m_width, v); }
    virtual void setHeight(double v) { store(m_height, v); }
    void move(double l, double t) { setLeft(l); setTop(t); }
    void move(double l, double t, double w, double h);

    // Page elements are painted by the canvas; option controls are real widgets.
    virtual bool isPageElement() const { return false; }

    // Makes a hidden copy of this element (the array's template) for Load: every kind
    // copies its own properties; the host fixes identity and container afterwards.
    virtual std::unique_ptr<Element> cloneForLoad() const = 0;

protected:
    // Called after any property change; the host forwards it to whoever paints.
    void changed();
    // Sets a property and notifies, when the value is a new one. Setting a property to
    // the value it has changes nothing and tells no one: layouts set the same positions
    // and sizes again and again.
    template <class T>
    void store(T& property, const T& value)
    {
        if (property == value)
            return;
        property = value;
        changed();
    }
    // Copies the common properties (not identity) into a clone.
    void copyCommonTo(Element& other) const;
    // Stores a size without notifying (for kinds that size themselves, then notify once).
    void storeSize(double w, double h) { m_width = w; m_height = h; }
    // Called when the host has adopted the element (identity and container set) and
    // again when the host's window widget changes; option controls parent their widget here.
    virtual void attachedToHost() {}

private:
    friend class ElementHost;
    QString m_name;
    int m_index = 0;
    bool m_inArray = false;
    Element* m_container = nullptr;
    ElementHost* m_host = nullptr;
    bool m_visible = true;
    bool m_enabled = true;
    ParsedTag m_tag;
    double m_left = 0, m_top = 0, m_width = 0, m_height = 0;
};

// A name bound to nothing the window has, or to an element of another kind.
class ElementBindError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

// Every element of one name: a single element (index 0) or the loaded members of an
// element array, by index.
class ElementSlot {
public:
    const QString& name() const { return m_name; }
    Element* at(int index) const
    {
        return index >= 0 && static_cast<std::size_t>(index) < m_items.size() ? m_items[static_cast<std::size_t>(index)]
                                                                                : nullptr;
    }
    bool empty() const { return m_count == 0; }
    int lbound() const;  // -1 when empty
    int ubound() const;  // -1 when empty
    std::vector<int> loadedIndexes() const;

private:
    friend class ElementHost;
    QString m_name;
    std::vector<Element*> m_items;
    int m_count = 0;
};

// An element array of a window (or a single element, as index 0), bound once by name.
// Indexing never looks the name up again. A default-made array is bound to nothing: at()
// gives nullptr and [] throws, naming no element.
template <class T = Element>
class ElementArray {
public:
    using element_type = T;

    ElementArray() = default;
    ElementArray(ElementHost* host, const ElementSlot* slot) : m_host(host), m_slot(slot) {}
    // The array of that name as it is and as it will be: no check, no kind asked for (the
    // drawing routines take arrays this way). Windows bind with ElementHost::array.
    ElementArray(ElementHost* host, const QString& name);
    // An array of a derived kind serves where one of its base kind is asked for.
    template <class U, class = std::enable_if_t<std::is_base_of_v<T, U> && !std::is_same_v<T, U>>>
    ElementArray(const ElementArray<U>& other) : m_host(other.host()), m_slot(other.slot())
    {
    }

    bool bound() const { return m_slot != nullptr; }
    const QString& name() const;
    // Element i, or nullptr when it is not loaded (or the array is bound to nothing).
    T* at(int index) const { return m_slot ? static_cast<T*>(m_slot->at(index)) : nullptr; }
    // Element i; error 9 (subscript out of range) naming the element when it is not loaded.
    T& operator[](int index) const
    {
        if (T* e = at(index))
            return *e;
        missing(index);
    }
    bool isLoaded(int index) const { return at(index) != nullptr; }
    // True when the element is one of this array's.
    bool holds(const Element* e) const { return e && m_slot && m_slot->at(e->index()) == e; }
    int lbound() const { return m_slot ? m_slot->lbound() : -1; }
    int ubound() const { return m_slot ? m_slot->ubound() : -1; }
    std::vector<int> loadedIndexes() const { return m_slot ? m_slot->loadedIndexes() : std::vector<int>{}; }
    // Load(i): a hidden copy of the array's template (an index already loaded stays as it is).
    T& load(int index) const;
    // Removes a loaded element (never the template).
    void unload(int index) const;

    ElementHost* host() const { return m_host; }
    const ElementSlot* slot() const { return m_slot; }

private:
    [[noreturn]] void missing(int index) const;
    ElementHost* m_host = nullptr;
    const ElementSlot* m_slot = nullptr;
};

// Holds every element of one window in creation order (the order that the file writer,
// the appliers and the printer walk) and answers lookups by name and index. Names match
// case-insensitively; a lookup by name allocates nothing.
class ElementHost {
public:
    ElementHost();
    virtual ~ElementHost();
    ElementHost(const ElementHost&) = delete;
    ElementHost& operator=(const ElementHost&) = delete;

    // Adds a designed element that belongs to no array (index 0).
    template <class T, class... Args>
    T* add(const QString& name, Element* container, Args&&... args)
    {
        return static_cast<T*>(adopt(std::make_unique<T>(std::forward<Args>(args)...), name, 0, false, container));
    }
    // Adds a designed member of an element array (the template is its lowest index).
    template <class T, class... Args>
    T* addAt(const QString& name, int index, Element* container, Args&&... args)
    {
        return static_cast<T*>(adopt(std::make_unique<T>(std::forward<Args>(args)...), name, index, true, container));
    }

    // ---- Binding (throws ElementBindError) --------------------------------------------------
    // The element array (or single element) of that name; every element of it must be a T.
    template <class T = Element>
    ElementArray<T> array(const QString& name) const
    {
        const ElementSlot* s = bindSlot(name);
        for (int i : s->loadedIndexes())
            checkKind<T>(*s->at(i));
        return ElementArray<T>(const_cast<ElementHost*>(this), s);
    }
    // One element, which must be a T.
    template <class T = Element>
    T& element(const QString& name, int index = 0) const
    {
        Element* e = bindSlot(name)->at(index);
        if (!e)
            throw ElementBindError((describe(name, index) + QStringLiteral(" is not an element of this window")).toStdString());
        return checkKind<T>(*e);
    }

    // ---- Lookups by name ---------------------------------------------------------------------
    Element* find(const QString& name, int index = 0) const
    {
        const ElementSlot* s = slot(name);
        return s ? s->at(index) : nullptr;
    }
    template <class T>
    T* get(const QString& name, int index = 0) const { return dynamic_cast<T*>(find(name, index)); }
    // Every element of that name; nullptr when the window has none.
    const ElementSlot* slot(const QString& name) const;

    // Element arrays.
    // Creates element i as a hidden copy of the array's template; an index that is
    // already loaded is left alone. Returns the element (existing or new), or nullptr
    // when the array has no template.
    Element* load(const QString& name, int index);
    // Removes a loaded element (never the template).
    void unload(const QString& name, int index);
    bool isLoaded(const QString& name, int index) const { return find(name, index) != nullptr; }
    int lbound(const QString& name) const;  // -1 when the array does not exist
    int ubound(const QString& name) const;  // -1 when the array does not exist
    std::vector<int> loadedIndexes(const QString& name) const;

    // Every element in creation order.
    const std::vector<Element*>& elements() const { return m_order; }
    // Direct children of a container, in creation order.
    std::vector<Element*> childrenOf(const Element* container) const;

    // Called whenever an element's property changes (repaint hook).
    std::function<void(Element*)> onChanged;

    // The window widget that option controls without a widget container sit on.
    QWidget* windowWidget() const { return m_window; }
    void setWindowWidget(QWidget* w);

    // The highest index an element array may load.
    static constexpr int kMaxIndex = 32767;

protected:
    Element* adopt(std::unique_ptr<Element> e, const QString& name, int index, bool inArray, Element* container);
    // Lets hosts that own widgets attach an option control's widget to its container.
    virtual void attached(Element*) {}

private:
    friend class Element;
    template <class U>
    friend class ElementArray;
    struct NameHash {
        std::size_t operator()(QStringView s) const noexcept;
    };
    struct NameEqual {
        bool operator()(QStringView a, QStringView b) const noexcept
        {
            return a.compare(b, Qt::CaseInsensitive) == 0;
        }
    };
    const ElementSlot* bindSlot(const QString& name) const;
    ElementSlot* mutableSlot(const QString& name) const { return const_cast<ElementSlot*>(slot(name)); }
    // The slot of the name, made empty when the window has no element of it yet.
    ElementSlot& slotFor(const QString& name);
    Element* loadInto(ElementSlot& s, int index);
    void unloadFrom(ElementSlot& s, int index);
    static QString describe(QStringView name, int index);
    template <class T>
    static T& checkKind(Element& e)
    {
        if (auto* t = dynamic_cast<T*>(&e))
            return *t;
        throw ElementBindError((describe(e.name(), e.index()) + QStringLiteral(" is a ") + e.typeName() +
                                QStringLiteral(", not the kind asked for"))
                                   .toStdString());
    }

    std::vector<std::unique_ptr<Element>> m_owned;
    std::vector<Element*> m_order;
    // Slots live as long as the host (an unloaded element leaves its slot in place), so
    // bound arrays stay valid.
    std::unordered_map<QStringView, std::unique_ptr<ElementSlot>, NameHash, NameEqual> m_slots;
    QWidget* m_window = nullptr;
};

template <class T>
ElementArray<T>::ElementArray(ElementHost* host, const QString& name)
    : m_host(host), m_slot(host ? &host->slotFor(name) : nullptr)
{
}

template <class T>
const QString& ElementArray<T>::name() const
{
    static const QString none;
    return m_slot ? m_slot->name() : none;
}

template <class T>
T& ElementArray<T>::load(int index) const
{
    if (!m_slot)
        missing(index);
    Element* e = m_host->loadInto(*const_cast<ElementSlot*>(m_slot), index);
    if (!e)
        missing(index);
    return static_cast<T&>(*e);
}

template <class T>
void ElementArray<T>::unload(int index) const
{
    if (m_slot)
        m_host->unloadFrom(*const_cast<ElementSlot*>(m_slot), index);
}

// True when the element is one of those of any of the arrays.
template <class T>
bool AnyArrayHolds(const std::vector<ElementArray<T>>& arrays, const Element* e)
{
    for (const ElementArray<T>& a : arrays)
        if (a.holds(e))
            return true;
    return false;
}

// True when the array is one of the arrays (bound to the same elements).
template <class T, class U>
bool ContainsArray(const std::vector<ElementArray<T>>& arrays, const ElementArray<U>& array)
{
    for (const ElementArray<T>& a : arrays)
        if (a.slot() == array.slot())
            return true;
    return false;
}

// Raises error 9 (subscript out of range) for element `index` of the array `name`.
[[noreturn]] void RaiseMissingElement(QStringView name, int index);

template <class T>
void ElementArray<T>::missing(int index) const
{
    RaiseMissingElement(m_slot ? QStringView(m_slot->name()) : QStringView(u"(unbound)"), index);
}

}  // namespace tv
