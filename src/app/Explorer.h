#pragma once
// The Worksheet Explorer: the panel at the side of the main window with the caption
// "Worksheet Explorer" and the tree TreeView1 of the 13 categories and their worksheet
// types. A click on a leaf (or Enter on a selected leaf) opens a new window of the type;
// a click on a category opens or closes it. Which categories are expanded travels through
// OptionSettings.ExpandedNode (positions 1 to 13).

#include <QWidget>
#include <memory>

namespace tv {

class ElementHost;
class ImageList;
class TreeView;
class TreeNode;

class WorksheetExplorer : public QWidget {
    Q_OBJECT
public:
    explicit WorksheetExplorer(QWidget* parent = nullptr);
    ~WorksheetExplorer() override;

    TreeView* TreeView1() const { return m_tree; }
    // The images "Closed", "Open" and "Leaf".
    const ImageList& imglstSelection() const { return *m_images; }

    // Adds the category nodes, each followed by its leaves, in catalogue order.
    void LoadWorksheetTreeView();
    // Expands the categories stored as expanded (positions 13 down to 1), collapses the rest.
    void PanelNodesExpandedOpen();
    // Stores each category's expanded state into OptionSettings.ExpandedNode.
    void PanelNodesExpandedSave();
    // Opens a new window of the selected node's worksheet key (nothing for a category).
    void LoadWorksheetSelection();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void nodeExpanded(TreeNode& node, bool expanded);
    std::unique_ptr<ElementHost> m_host;
    std::unique_ptr<ImageList> m_images;
    QWidget* m_treeArea = nullptr;
    TreeView* m_tree = nullptr;
};

}  // namespace tv
