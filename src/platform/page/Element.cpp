#include "platform/page/Element.h"

#include <algorithm>

namespace tv {

Element::~Element() = default;

bool Element::effectivelyVisible() const
{
    for (const Element* e = this; e; e = e->container())
        if (!e->visible())
            return false;
    return true;
}

void Element::move(double l, double t, double w, double h)
{
    setLeft(l);
    setTop(t);
    setWidth(w);
    setHeight(h);
}

void Element::changed()
{
    if (m_host && m_host->onChanged)
        m_host->onChanged(this);
}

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

ElementHost::ElementHost() = default;

ElementHost::~ElementHost()
{
    // Destroy in reverse creation order so that children go before their containers.
    while (!m_owned.empty())
        m_owned.pop_back();
}

QString ElementHost::key(const QString& name)
{
    return name.toLower();
}

Element* ElementHost::adopt(std::unique_ptr<Element> e, const QString& name, int index, bool inArray,
                            Element* container)
{
    Element* raw = e.get();
    raw->m_name = name;
    raw->m_index = inArray ? index : 0;
    raw->m_inArray = inArray;
    raw->m_container = container;
    raw->m_host = this;
    m_owned.push_back(std::move(e));
    m_order.push_back(raw);
    m_byName[key(name)][raw->m_index] = raw;
    raw->attachedToHost();
    attached(raw);
    return raw;
}

Element* ElementHost::find(const QString& name, int index) const
{
    auto it = m_byName.find(key(name));
    if (it == m_byName.end())
        return nullptr;
    auto jt = it->second.find(index);
    return jt == it->second.end() ? nullptr : jt->second;
}

Element* ElementHost::load(const QString& name, int index)
{
    auto it = m_byName.find(key(name));
    if (it == m_byName.end() || it->second.empty())
        return nullptr;
    if (auto jt = it->second.find(index); jt != it->second.end())
        return jt->second;
    const Element* tmpl = it->second.begin()->second;
    if (!tmpl->inArray())
        return nullptr;
    std::unique_ptr<Element> copy = tmpl->cloneForLoad();
    tmpl->copyCommonTo(*copy);
    copy->m_visible = false;
    return adopt(std::move(copy), tmpl->name(), index, true, tmpl->container());
}

void ElementHost::unload(const QString& name, int index)
{
    auto it = m_byName.find(key(name));
    if (it == m_byName.end() || it->second.size() < 2)
        return;
    auto jt = it->second.find(index);
    if (jt == it->second.end() || jt == it->second.begin())
        return;
    Element* e = jt->second;
    it->second.erase(jt);
    m_order.erase(std::remove(m_order.begin(), m_order.end(), e), m_order.end());
    m_owned.erase(std::remove_if(m_owned.begin(), m_owned.end(),
                                 [e](const std::unique_ptr<Element>& p) { return p.get() == e; }),
                  m_owned.end());
}

void ElementHost::setWindowWidget(QWidget* w)
{
    m_window = w;
    for (Element* e : m_order)
        e->attachedToHost();
}

int ElementHost::lbound(const QString& name) const
{
    auto it = m_byName.find(key(name));
    return (it == m_byName.end() || it->second.empty()) ? -1 : it->second.begin()->first;
}

int ElementHost::ubound(const QString& name) const
{
    auto it = m_byName.find(key(name));
    return (it == m_byName.end() || it->second.empty()) ? -1 : it->second.rbegin()->first;
}

std::vector<int> ElementHost::loadedIndexes(const QString& name) const
{
    std::vector<int> out;
    auto it = m_byName.find(key(name));
    if (it != m_byName.end())
        for (const auto& [i, e] : it->second)
            out.push_back(i);
    return out;
}

std::vector<Element*> ElementHost::childrenOf(const Element* container) const
{
    std::vector<Element*> out;
    for (Element* e : m_order)
        if (e->container() == container)
            out.push_back(e);
    return out;
}

}  // namespace tv
