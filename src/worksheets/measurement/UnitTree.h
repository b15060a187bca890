#pragma once
// The checkable unit tree of the measure conversion worksheets (tvUnits(0) on the Settings
// tab, captioned "Units"): kinds of measure as root nodes, each with its units as children
// from the smallest to the largest. Nodes keep their index (creation order), key, text and
// tag; worksheet files keep every node's check and expanded state by index. A unit counts
// only while its kind is checked too, and a kind is drawn from only when it has at least
// two such units, so every question converts between two different units.

#include <QString>
#include <QStringList>
#include <vector>

namespace tv {

class Element;
class ElementHost;
class TreeNode;
class TreeView;

// One node of the tree, in the order the tree lists them; a unit belongs to the kind
// listed last before it.
struct UnitTreeRow {
    bool kind = false;  // a kind of measure (root) rather than a unit
    QString key;
    QString text;
    QString tag;  // the unit text printed on the page (empty for a kind)
};

class UnitTree {
public:
    // Adds the caption "Units" and the tree tvUnits(0) with check boxes to the container
    // (positions in twips) and fills it from the rows.
    void Build(ElementHost& host, Element* container, const QString& toolTip, int left, int top, int width,
               int height, const std::vector<UnitTreeRow>& rows);

    TreeView* tree() const { return m_tree; }
    // Kinds count from 1 in tree order.
    int kindCount() const { return static_cast<int>(m_kinds.size()); }
    TreeNode* kind(int k) const;
    const std::vector<TreeNode*>& units(int k) const;
    // The units of kind k that count: its checked units while the kind is checked.
    std::vector<TreeNode*> CountingUnits(int k) const;
    // The tags (or keys) of those units, smallest first.
    QStringList CountingTags(int k) const;
    QStringList CountingKeys(int k) const;
    // Kinds with at least two counting units.
    std::vector<int> UsableKinds() const;

    // Sets nodes checked as listed (by index); a kind listed is expanded too.
    void CheckNodes(const std::vector<int>& nodes);
    // A new key and text for node `index`; its check and expanded states stay.
    void Relabel(int index, const QString& key, const QString& text);

private:
    TreeView* m_tree = nullptr;
    std::vector<TreeNode*> m_kinds;
    std::vector<std::vector<TreeNode*>> m_units;
};

}  // namespace tv
