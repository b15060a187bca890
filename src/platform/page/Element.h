#pragma once
// The element model: every piece of a window, whether a page element painted by the
// canvas or an option control wrapping a real widget, is an Element with a kind name,
// a name, an index within its element array, a container, and the common properties.

#include <QString>
#include <QtGlobal>
#include <functional>
#include <map>
#include <memory>
#include <vector>

class QWidget;

namespace tv {

// Colours are kept as 0x00BBGGRR longs (red is 255) everywhere but in painting.
using VbColor = qint32;

class ElementHost;

class Element {
public:
    Element() = default;
    virtual ~Element();
    Element(const Element&) = delete;
    Element& operator=(const Element&) = delete;

    // Kind name as stored in worksheet files: "Label", "TextBox", "Line", "Shape", ...
    virtual QString typeName() const = 0;

    const QString& name() const { return m_name; }
    int index() const { return m_index; }
    // True when the element belongs to an element array (its index counts).
    bool inArray() const { return m_inArray; }
    Element* container() const { return m_container; }
    ElementHost* host() const { return m_host; }

    virtual bool visible() const { return m_visible; }
    virtual void setVisible(bool v) { m_visible = v; changed(); }
    // Visible and every container up the chain visible too.
    bool effectivelyVisible() const;
    virtual bool enabled() const { return m_enabled; }
    virtual void setEnabled(bool e) { m_enabled = e; changed(); }
    const QString& tag() const { return m_tag; }
    void setTag(const QString& t) { m_tag = t; }

    // Geometry in the units of the container (page units on the page).
    virtual bool hasGeometry() const { return true; }
    virtual double left() const { return m_left; }
    virtual double top() const { return m_top; }
    virtual double width() const { return m_width; }
    virtual double height() const { return m_height; }
    virtual void setLeft(double v) { m_left = v; changed(); }
    virtual void setTop(double v) { m_top = v; changed(); }
    virtual void setWidth(double v) { m_width = v; changed(); }
    virtual void setHeight(double v) { m_height = v; changed(); }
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
    QString m_tag;
    double m_left = 0, m_top = 0, m_width = 0, m_height = 0;
};

// Holds every element of one window in creation order (the order that the file writer,
// the appliers and the printer walk) and answers lookups by name and index.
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

    Element* find(const QString& name, int index = 0) const;
    template <class T>
    T* get(const QString& name, int index = 0) const { return dynamic_cast<T*>(find(name, index)); }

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

protected:
    Element* adopt(std::unique_ptr<Element> e, const QString& name, int index, bool inArray, Element* container);
    // Lets hosts that own widgets attach an option control's widget to its container.
    virtual void attached(Element*) {}

private:
    friend class Element;
    static QString key(const QString& name);
    std::vector<std::unique_ptr<Element>> m_owned;
    std::vector<Element*> m_order;
    std::map<QString, std::map<int, Element*>> m_byName;  // key(name) -> index -> element
    QWidget* m_window = nullptr;
};

}  // namespace tv
