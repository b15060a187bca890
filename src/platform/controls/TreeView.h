#pragma once
// A tree of keyed nodes, optionally with check boxes. Nodes count from 1 in creation order
// (the order that worksheet files keep their Checked and Expanded states in).
//
// Events of one mouse click on the tree come in this order: NodeCheck (when the click
// ticked a check box) or NodeClick (a click on a node's text), then the control's Click
// and MouseUp, both after the tree has taken the click, so that their handlers see the
// check states the click left.

#include <QString>
#include <memory>
#include <vector>

#include "platform/controls/OptionControl.h"

class QTreeWidget;
class QTreeWidgetItem;

namespace tv {

class ImageList;
class TreeView;

class TreeNode {
public:
    int index() const { return m_index; }
    const QString& key() const { return m_key; }
    // A new key for the node (its place, check and expanded states stay); false, with the
    // key unchanged, when another node has that key.
    bool setKey(const QString& key);
    QString text() const { return m_text; }
    void setText(const QString& t);
    const QString& image() const { return m_image; }
    void setImage(const QString& imageKey);
    TreeNode* parent() const { return m_parent; }
    std::vector<TreeNode*> children() const;
    bool expanded() const;
    void setExpanded(bool e);  // from code: no Expand/Collapse event
    bool checked() const { return m_checked; }
    void setChecked(bool c);  // from code: no NodeCheck event
    QString tag;
    TreeView* treeView() const { return m_tree; }

private:
    friend class TreeView;
    TreeView* m_tree = nullptr;
    QTreeWidgetItem* m_item = nullptr;
    TreeNode* m_parent = nullptr;
    int m_index = 0;
    QString m_key, m_text, m_image;
    bool m_checked = false;
};

class TreeView : public OptionControl {
public:
    TreeView();
    ~TreeView() override;
    ElementKind kind() const override { return ElementKind::TreeView; }
    std::unique_ptr<Element> cloneForLoad() const override;

    bool checkboxes() const { return m_checkboxes; }
    void setCheckboxes(bool c);
    void setImageList(const ImageList* images);

    // Adds a node as the last child of the node keyed parentKey (a root node when the
    // key is empty). Keys are unique (case-sensitive) and may be empty; returns nullptr
    // when the key is taken or the parent key is unknown.
    TreeNode* addNode(const QString& parentKey, const QString& key, const QString& text,
                      const QString& imageKey = QString());
    void clear();
    int nodeCount() const { return static_cast<int>(m_nodes.size()); }
    TreeNode* node(int index) const;  // 1 .. nodeCount
    TreeNode* node(const QString& key) const;
    TreeNode* selectedItem() const;
    void setSelectedItem(TreeNode* n);

    // As the user: clicks a node, ticks its check box, expands or collapses it.
    void clickNode(TreeNode* n);
    void clickCheck(TreeNode* n);
    void toggleExpand(TreeNode* n);
    // As the user releasing the mouse button over the tree: Click, then MouseUp (call it
    // after clickCheck or clickNode to complete a click as the user makes it).
    void releaseMouse();

    std::function<void(TreeView&, TreeNode&)> onNodeClick;
    std::function<void(TreeView&, TreeNode&)> onNodeCheck;
    std::function<void(TreeView&, TreeNode&)> onExpand;
    std::function<void(TreeView&, TreeNode&)> onCollapse;
    // Any click on the control, and every release of a mouse button over it.
    std::function<void(TreeView&)> onClick;
    std::function<void(TreeView&)> onMouseUp;

private:
    friend class TreeNode;
    TreeNode* fromItem(QTreeWidgetItem* it) const;
    void applyCheck(TreeNode* n);
    void applyImage(TreeNode* n);
    QTreeWidget* m_tree;
    std::vector<std::unique_ptr<TreeNode>> m_nodes;
    const ImageList* m_images = nullptr;
    bool m_checkboxes = false;
    bool m_fromCode = false;
    bool m_checkToggled = false;
};

}  // namespace tv
