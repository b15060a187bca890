/*
 * Builds a two-level checkbox tree of kinds and their units, and reports which of them are ticked.
 * Build comes first: it fills two parallel lists of node pointers, which the queries read by a
 * kind number counted from 1. Checks are read from the nodes at each call, so the answers follow
 * the tree's present state.
 */
#include "worksheets/measurement/UnitTree.h"

#include <stdexcept>

#include <QWidget>

#include "platform/controls/BasicControls.h"
#include "platform/controls/TreeView.h"

namespace tv {

void UnitTree::Build(ElementHost& host, Element* container, const QString& toolTip, int left, int top, int width,
                     int height, const std::vector<UnitTreeRow>& rows)
{
    AddPanelCaption(container, QStringLiteral("Units"), left, top, width, 260);
    m_tree = host.addAt<TreeView>(QStringLiteral("tvUnits"), 0, container);
    m_tree->setCheckboxes(true);
    m_tree->setToolTipText(toolTip);
    m_tree->move(left, top + 270, width, height - 270);
    m_kinds.clear();
    m_units.clear();
    QString parent;
    for (const UnitTreeRow& row : rows) {
        // A kind row goes in at the top level and becomes the parent of the unit rows after it, so
        // each kind must precede its units.
        TreeNode* node = m_tree->addNode(row.kind ? QString() : parent, row.key, row.text);
        if (!node)
            throw std::logic_error("unit tree: a key is listed twice");
        node->tag = row.tag;
        if (row.kind) {
            parent = row.key;
            m_kinds.push_back(node);
            // Opens an empty unit list even for a kind without units, keeping both lists the same
            // length.
            m_units.emplace_back();
        } else if (!m_units.empty()) {
            m_units.back().push_back(node);
        }
    }
}

TreeNode* UnitTree::kind(int k) const
{
    return k >= 1 && k <= kindCount() ? m_kinds[static_cast<std::size_t>(k - 1)] : nullptr;
}

const std::vector<TreeNode*>& UnitTree::units(int k) const
{
    // Static, because the returned reference must outlive the call.
    static const std::vector<TreeNode*> none;
    return k >= 1 && k <= kindCount() ? m_units[static_cast<std::size_t>(k - 1)] : none;
}

std::vector<TreeNode*> UnitTree::CountingUnits(int k) const
{
    std::vector<TreeNode*> out;
    const TreeNode* root = kind(k);
    // Units under an unticked kind do not count, even if they are ticked themselves.
    if (!root || !root->checked())
        return out;
    for (TreeNode* unit : units(k))
        if (unit->checked())
            out.push_back(unit);
    return out;
}

QStringList UnitTree::CountingTags(int k) const
{
    QStringList out;
    for (const TreeNode* unit : CountingUnits(k))
        out << unit->tag;
    return out;
}

QStringList UnitTree::CountingKeys(int k) const
{
    QStringList out;
    for (const TreeNode* unit : CountingUnits(k))
        out << unit->key();
    return out;
}

std::vector<int> UnitTree::UsableKinds() const
{
    std::vector<int> out;
    // A kind with a single ticked unit is left out; two are the least that qualify.
    for (int k = 1; k <= kindCount(); ++k)
        if (CountingUnits(k).size() >= 2)
            out.push_back(k);
    return out;
}

void UnitTree::CheckNodes(const std::vector<int>& nodes)
{
    // These indexes are the tree's own node numbers, not kind numbers; those that find no node are
    // skipped.
    for (int index : nodes) {
        if (TreeNode* node = m_tree ? m_tree->node(index) : nullptr) {
            node->setChecked(true);
            if (!node->parent())
                node->setExpanded(true);
        }
    }
}

void UnitTree::Relabel(int index, const QString& key, const QString& text)
{
    TreeNode* node = m_tree ? m_tree->node(index) : nullptr;
    if (!node)
        return;
    // The key is changed first, so a refused key leaves the old text standing. The tag stays as
    // Build set it, so CountingTags is unaffected while CountingKeys gives the new key.
    if (!node->setKey(key))
        throw std::logic_error("unit tree: the new key is taken");
    node->setText(text);
}

}  // namespace tv
