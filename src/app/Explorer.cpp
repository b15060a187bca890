/*
 * Fills and drives the tree from which worksheets are opened. LoadWorksheetTreeView builds the
 * nodes from the catalogue and must run before PanelNodesExpandedOpen, which finds category nodes
 * by key and skips those that are missing. Clicks and the Enter key both end in
 * LoadWorksheetSelection, which hands the selected node's key to LoadNewWorksheet. Failures on
 * single nodes are reported and the loops carry on.
 */
#include "app/Explorer.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QTreeView>
#include <QVBoxLayout>
#include <exception>

#include "app/AppState.h"
#include "app/Icons.h"
#include "app/Catalogue.h"
#include "app/ErrorReport.h"
#include "platform/controls/Controls.h"

namespace tv {

namespace {
// These keys tie the image list filled in the constructor to the nodes, which name their picture
// by key.
const QString kClosed = QStringLiteral("Closed");
const QString kOpen = QStringLiteral("Open");
const QString kLeaf = QStringLiteral("Leaf");

// Number 5 is neither ignored nor the disk failure number in ReportError, so each failure reported
// here shows the OK/Cancel box and is logged.
void report(const char* procedure, const std::exception& e)
{
    ReportError(QStringLiteral("frmMenu"), QString::fromLatin1(procedure), 5, QString::fromLocal8Bit(e.what()), 0);
}
}  // namespace

WorksheetExplorer::WorksheetExplorer(QWidget* parent)
    : QWidget(parent), m_host(std::make_unique<ElementHost>()), m_images(std::make_unique<ImageList>())
{
    setObjectName(QStringLiteral("picWorksheetsPanelShow"));
    m_images->add(kClosed, IconPixmap(QStringLiteral("folder-closed"), 16));
    m_images->add(kOpen, IconPixmap(QStringLiteral("folder-open"), 16));
    m_images->add(kLeaf, IconPixmap(QStringLiteral("leaf"), 16));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(2);
    auto* title = new QLabel(QStringLiteral("Worksheet Explorer"), this);
    title->setObjectName(QStringLiteral("lblWorksheetsTitle"));
    QFont f = title->font();
    f.setBold(true);
    title->setFont(f);
    title->setContentsMargins(4, 3, 4, 3);
    title->setStyleSheet(QStringLiteral("background: palette(dark); color: palette(bright-text);"));
    layout->addWidget(title);
    m_treeArea = new QWidget(this);
    layout->addWidget(m_treeArea, 1);

    m_host->setWindowWidget(m_treeArea);
    m_tree = m_host->add<TreeView>(QStringLiteral("TreeView1"), nullptr);
    m_tree->setImageList(m_images.get());
    if (QWidget* w = m_tree->widget()) {
        // A click opens or closes a category; a double click adds nothing to that.
        if (auto* view = qobject_cast<QTreeView*>(w))
            view->setExpandsOnDoubleClick(false);
        // A click opens a worksheet window and leaves the focus in it (a second click of
        // a double click included), so F5 to F8 act on it at once; the keyboard still
        // reaches the tree through Tab.
        w->setFocusPolicy(Qt::TabFocus);
        w->installEventFilter(this);
        w->show();
    }
    // Both steps run for every node clicked. For a category the second does nothing, since
    // LoadNewWorksheet finds no worksheet type under a category key.
    m_tree->onNodeClick = [this](TreeView& tv, TreeNode& node) {
        tv.toggleExpand(&node);  // a category opens or closes; a leaf shows no change
        LoadWorksheetSelection();
    };
    m_tree->onExpand = [this](TreeView&, TreeNode& node) { nodeExpanded(node, true); };
    m_tree->onCollapse = [this](TreeView&, TreeNode& node) { nodeExpanded(node, false); };
}

// Defined here because the header only forward-declares ElementHost and ImageList, and unique_ptr
// needs the complete types to delete them.
WorksheetExplorer::~WorksheetExplorer() = default;

void WorksheetExplorer::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (m_tree && m_treeArea) {
        const QSize s = m_treeArea->size();
        // The tree element is placed in twips while Qt gives pixels; at 96 dpi one pixel is 15
        // twips, so a width of 200 becomes 3000.
        m_tree->move(0, 0, pixelsToTwips(s.width(), m_treeArea), pixelsToTwips(s.height(), m_treeArea));
    }
}

void WorksheetExplorer::nodeExpanded(TreeNode& node, bool expanded)
{
    // Only categories have no parent; a leaf keeps its picture.
    if (!node.parent())
        node.setImage(expanded ? kOpen : kClosed);
}

void WorksheetExplorer::LoadWorksheetTreeView()
{
    if (App().IsTracing)
        WriteTraceLog(QStringLiteral("LoadWorksheetTreeView"));
    for (const auto& cat : Catalogue::categories()) {
        try {
            // The empty parent key makes this a top node, which nodeExpanded relies on to
            // recognise a category.
            m_tree->addNode(QString(), cat.key, cat.text, kClosed);
        } catch (const std::exception& e) {
            report("LoadWorksheetTreeView", e);
        }
        // The whole type table is scanned for each category, so leaves keep their table order
        // within it and the rows of a category need not stand together.
        for (const auto& t : Catalogue::types()) {
            if (t.categoryKey != cat.key)
                continue;
            // Each node has its own try block, so one that cannot be added, for instance because
            // its key is refused, does not cost the rest of the tree.
            try {
                m_tree->addNode(cat.key, t.key, t.leafText, kLeaf);
            } catch (const std::exception& e) {
                report("LoadWorksheetTreeView", e);
            }
        }
    }
}

void WorksheetExplorer::PanelNodesExpandedOpen()
{
    if (App().IsTracing)
        WriteTraceLog(QStringLiteral("PanelNodesExpandedOpen"));
    const auto& cats = Catalogue::categories();
    // Positions start at 1 but the vector at 0: position 13 reads cats[12] and ExpandedNode[13].
    // Element 0 of ExpandedNode is not used here.
    for (int i = static_cast<int>(cats.size()); i >= 1; --i) {
        try {
            TreeNode* node = m_tree->node(cats[static_cast<size_t>(i - 1)].key);
            if (!node)
                continue;
            const bool expand = App().OptionSettings.ExpandedNode[static_cast<size_t>(i)] != 0;
            node->setExpanded(expand);
            nodeExpanded(*node, expand);  // as the Expand handling does
        } catch (const std::exception& e) {
            report("PanelNodesExpandedOpen", e);
        }
    }
}

void WorksheetExplorer::PanelNodesExpandedSave()
{
    const auto& cats = Catalogue::categories();
    for (int i = 1; i <= static_cast<int>(cats.size()); ++i) {
        try {
            TreeNode* node = m_tree->node(cats[static_cast<size_t>(i - 1)].key);
            // Expanded is stored as -1 and collapsed as 0; PanelNodesExpandedOpen takes any value
            // but 0 as expanded. A category without a node is stored as collapsed.
            App().OptionSettings.ExpandedNode[static_cast<size_t>(i)] = node && node->expanded() ? -1 : 0;
        } catch (const std::exception& e) {
            report("PanelNodesExpandedSave", e);
        }
    }
}

void WorksheetExplorer::LoadWorksheetSelection()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    if (App().IsTracing)
        WriteTraceLog(QStringLiteral("LoadWorksheetSelection"));
    // With nothing selected no window is made.
    if (TreeNode* n = m_tree->selectedItem())
        LoadNewWorksheet(n->key());
    QApplication::restoreOverrideCursor();
}

bool WorksheetExplorer::eventFilter(QObject* watched, QEvent* event)
{
    // The filter acts only on key presses of the tree's own widget; everything else goes to the
    // base class.
    if (m_tree && watched == m_tree->widget() && event->type() == QEvent::KeyPress) {
        auto* ke = static_cast<QKeyEvent*>(event);
        // Key_Return is the main key and Key_Enter the one on the number pad. Returning true keeps
        // the press from the tree view, so it does not act on it as well.
        if (ke->key() == Qt::Key_Return || ke->key() == Qt::Key_Enter) {
            LoadWorksheetSelection();
            return true;
        }
        // Typed characters are dropped: a letter does not move the selection.
        if (!ke->text().isEmpty() && ke->text().at(0).isPrint())
            return true;
    }
    // Arrow keys carry no text and Tab is not printable, so both get through and still move the
    // selection and the focus. Space counts as printable and is dropped above.
    return QWidget::eventFilter(watched, event);
}

}  // namespace tv
