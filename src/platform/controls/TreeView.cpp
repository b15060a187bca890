/*
 * Wraps a QTreeWidget so that its items are paired with TreeNode objects, and turns the widget's
 * signals into the control's events. Nodes live in m_nodes in creation order; an item carries its
 * node's 1-based index in its data, which fromItem uses to get from a signal back to the node.
 * Code that changes checks, icons or expansion sets m_fromCode meanwhile and then puts back the
 * old value, so the check and expand handlers stay quiet and such calls can nest. The widget owns
 * the items that m_item points to, so items and nodes have to go together, as in clear.
 */
#include "platform/controls/TreeView.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QTimer>
#include <QTreeWidget>

#include "platform/controls/Toolbar.h"

namespace tv {

namespace {
constexpr int kNodeRole = Qt::UserRole + 1;

// The tree widget, telling its control about each mouse release once the tree has taken
// it (a ticked check box changes on the release).
class ReleaseTree : public QTreeWidget {
public:
    std::function<void()> afterRelease;

protected:
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        QTreeWidget::mouseReleaseEvent(event);
        if (afterRelease)
            afterRelease();
    }
};
}  // namespace

void TreeNode::setText(const QString& t)
{
    m_text = t;
    // This runs without m_fromCode, so itemChanged reaches its handler, which finds the check
    // state unchanged and raises nothing.
    m_item->setText(0, t);
}

bool TreeNode::setKey(const QString& key)
{
    // Tested first because the search below would find this very node and report its own key as
    // taken.
    if (key == m_key)
        return true;
    if (!key.isEmpty() && m_tree->node(key))
        return false;
    m_key = key;
    return true;
}

void TreeNode::setImage(const QString& imageKey)
{
    m_image = imageKey;
    m_tree->applyImage(this);
}

std::vector<TreeNode*> TreeNode::children() const
{
    std::vector<TreeNode*> out;
    for (int i = 0; i < m_item->childCount(); ++i)
        out.push_back(m_tree->fromItem(m_item->child(i)));
    return out;
}

bool TreeNode::expanded() const { return m_item->isExpanded(); }

void TreeNode::setExpanded(bool e)
{
    const bool old = m_tree->m_fromCode;
    m_tree->m_fromCode = true;
    m_item->setExpanded(e);
    m_tree->m_fromCode = old;
}

void TreeNode::setChecked(bool c)
{
    m_checked = c;
    m_tree->applyCheck(this);
}

TreeView::TreeView() : OptionControl(new ReleaseTree), m_tree(static_cast<QTreeWidget*>(widget()))
{
    static_cast<ReleaseTree*>(m_tree)->afterRelease = [this] { releaseMouse(); };
    m_tree->setHeaderHidden(true);
    m_tree->setColumnCount(1);
    m_tree->setRootIsDecorated(true);
    QObject::connect(m_tree, &QTreeWidget::itemChanged, m_tree, [this](QTreeWidgetItem* it, int) {
        TreeNode* n = fromItem(it);
        if (m_fromCode || !n || !m_checkboxes)
            return;
        // The signal also comes for changes of text or icon, so only a state that differs from
        // m_checked counts as a tick.
        const bool now = it->checkState(0) == Qt::Checked;
        if (now == n->m_checked)
            return;
        n->m_checked = now;
        // The click that ticked the box is not also a node click.
        m_checkToggled = true;
        // A tick made from the keyboard is followed by no itemClicked, so the flag is dropped once
        // the event loop runs again; otherwise it would swallow the next real click.
        QTimer::singleShot(0, m_tree, [this] { m_checkToggled = false; });
        raiseEvent("NodeCheck", onNodeCheck, *this, *n);
    });
    QObject::connect(m_tree, &QTreeWidget::itemClicked, m_tree, [this](QTreeWidgetItem* it, int) {
        if (m_checkToggled) {
            m_checkToggled = false;
            return;
        }
        if (TreeNode* n = fromItem(it); n && onNodeClick)
            raiseEvent("NodeClick", onNodeClick, *this, *n);
    });
    QObject::connect(m_tree, &QTreeWidget::itemExpanded, m_tree, [this](QTreeWidgetItem* it) {
        if (TreeNode* n = fromItem(it); n && !m_fromCode && onExpand)
            raiseEvent("Expand", onExpand, *this, *n);
    });
    QObject::connect(m_tree, &QTreeWidget::itemCollapsed, m_tree, [this](QTreeWidgetItem* it) {
        if (TreeNode* n = fromItem(it); n && !m_fromCode && onCollapse)
            raiseEvent("Collapse", onCollapse, *this, *n);
    });
}

TreeView::~TreeView() = default;

std::unique_ptr<Element> TreeView::cloneForLoad() const
{
    auto c = std::make_unique<TreeView>();
    copyControlTo(*c);
    // Nodes are not copied. The clone shares the image list, and the copied handlers receive the
    // clone as their first argument.
    c->setCheckboxes(m_checkboxes);
    c->setImageList(m_images);
    c->onNodeClick = onNodeClick;
    c->onNodeCheck = onNodeCheck;
    c->onExpand = onExpand;
    c->onCollapse = onCollapse;
    c->onClick = onClick;
    c->onMouseUp = onMouseUp;
    return c;
}

void TreeView::setCheckboxes(bool c)
{
    m_checkboxes = c;
    for (auto& n : m_nodes)
        applyCheck(n.get());
}

void TreeView::setImageList(const ImageList* images)
{
    // Only the pointer is kept, so the list must live as long as nodes may look up pictures in it.
    m_images = images;
    for (auto& n : m_nodes)
        applyImage(n.get());
}

TreeNode* TreeView::addNode(const QString& parentKey, const QString& key, const QString& text,
                            const QString& imageKey)
{
    if (!key.isEmpty() && node(key))
        return nullptr;
    TreeNode* parent = nullptr;
    if (!parentKey.isEmpty()) {
        parent = node(parentKey);
        if (!parent)
            return nullptr;
    }
    // Both refusals come before anything is created, so a failed call leaves the tree as it was.
    auto n = std::make_unique<TreeNode>();
    n->m_tree = this;
    n->m_parent = parent;
    n->m_index = nodeCount() + 1;
    n->m_key = key;
    n->m_text = text;
    n->m_image = imageKey;
    const bool old = m_fromCode;
    m_fromCode = true;
    n->m_item = parent ? new QTreeWidgetItem(parent->m_item) : new QTreeWidgetItem(m_tree);
    n->m_item->setText(0, text);
    // An item without this data reads as 0, which node(int) rejects because indexes start at 1.
    n->m_item->setData(0, kNodeRole, n->m_index);
    m_fromCode = old;
    TreeNode* raw = n.get();
    m_nodes.push_back(std::move(n));
    applyCheck(raw);
    applyImage(raw);
    return raw;
}

void TreeView::clear()
{
    const bool old = m_fromCode;
    m_fromCode = true;
    m_tree->clear();
    m_fromCode = old;
    m_nodes.clear();
}

TreeNode* TreeView::node(int index) const
{
    return index >= 1 && index <= nodeCount() ? m_nodes[index - 1].get() : nullptr;
}

TreeNode* TreeView::node(const QString& key) const
{
    if (key.isEmpty())
        return nullptr;
    for (const auto& n : m_nodes)
        if (n->m_key == key)
            return n.get();
    return nullptr;
}

TreeNode* TreeView::selectedItem() const { return fromItem(m_tree->currentItem()); }

void TreeView::setSelectedItem(TreeNode* n)
{
    const bool old = m_fromCode;
    m_fromCode = true;
    m_tree->setCurrentItem(n ? n->m_item : nullptr);
    m_fromCode = old;
}

void TreeView::clickNode(TreeNode* n)
{
    if (!n)
        return;
    setSelectedItem(n);
    raiseEvent("NodeClick", onNodeClick, *this, *n);
}

void TreeView::clickCheck(TreeNode* n)
{
    if (!n || !m_checkboxes)
        return;
    // setChecked is silent, so the event is raised here, after the state has changed.
    n->setChecked(!n->m_checked);
    raiseEvent("NodeCheck", onNodeCheck, *this, *n);
}

void TreeView::toggleExpand(TreeNode* n)
{
    if (n)
        n->m_item->setExpanded(!n->m_item->isExpanded());  // raises Expand or Collapse
}

void TreeView::releaseMouse()
{
    raiseEvent("Click", onClick, *this);
    raiseEvent("MouseUp", onMouseUp, *this);
}

TreeNode* TreeView::fromItem(QTreeWidgetItem* it) const
{
    if (!it)
        return nullptr;
    return node(it->data(0, kNodeRole).toInt());
}

void TreeView::applyCheck(TreeNode* n)
{
    const bool old = m_fromCode;
    m_fromCode = true;
    if (m_checkboxes) {
        n->m_item->setFlags(n->m_item->flags() | Qt::ItemIsUserCheckable);
        n->m_item->setCheckState(0, n->m_checked ? Qt::Checked : Qt::Unchecked);
    } else {
        // An empty value takes the box away, where Unchecked would still draw an empty one.
        // m_checked is kept, so switching check boxes on again brings the ticks back.
        n->m_item->setData(0, Qt::CheckStateRole, QVariant());
    }
    m_fromCode = old;
}

void TreeView::applyImage(TreeNode* n)
{
    const bool old = m_fromCode;
    m_fromCode = true;
    // A key the list lacks is no error: the node shows no icon but keeps the key for a later list.
    if (m_images && !n->m_image.isEmpty() && m_images->contains(n->m_image))
        n->m_item->setIcon(0, QIcon(m_images->image(n->m_image)));
    else
        n->m_item->setIcon(0, QIcon());
    m_fromCode = old;
}

}  // namespace tv
