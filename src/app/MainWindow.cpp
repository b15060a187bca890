#include "app/MainWindow.h"

#include <QDockWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>

#include "app/Explorer.h"

namespace tv {

namespace {
QPointer<frmMenu> g_menu;
}

frmMenu* frmMenu::instance() { return g_menu.data(); }

frmMenu::frmMenu(QWidget* parent) : QMainWindow(parent)
{
    g_menu = this;
    setObjectName(QStringLiteral("frmMenu"));
    setWindowTitle(QStringLiteral("Dodarorevav Tallyvale 3"));
    m_mdi = new QMdiArea(this);
    m_mdi->setBackground(QColor(0x80, 0x80, 0x80));
    setCentralWidget(m_mdi);
    connect(m_mdi, &QMdiArea::subWindowActivated, this, &frmMenu::subWindowActivated);

    // The explorer panel; the menus and the two toolbars take their places above it.
    m_explorer = new WorksheetExplorer;
    m_explorerDock = new QDockWidget(this);
    m_explorerDock->setObjectName(QStringLiteral("picWorksheetsPanel"));
    m_explorerDock->setTitleBarWidget(new QWidget(m_explorerDock));
    m_explorerDock->setFeatures(QDockWidget::NoDockWidgetFeatures);
    m_explorerDock->setWidget(m_explorer);
    m_explorerDock->setMinimumWidth(280);
    addDockWidget(Qt::LeftDockWidgetArea, m_explorerDock);
    resize(1024, 768);
}

frmMenu::~frmMenu()
{
    // The document area outlives this part of the window while it is torn down.
    disconnect(m_mdi, nullptr, this, nullptr);
    if (g_menu == this)
        g_menu = nullptr;
}

void frmMenu::loadExplorer()
{
    m_explorer->LoadWorksheetTreeView();
    m_explorer->PanelNodesExpandedOpen();
}

QMdiSubWindow* frmMenu::showWorksheetWindow(WorksheetForm* form)
{
    QMdiSubWindow* sub = m_mdi->addSubWindow(form);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    sub->adjustSize();
    sub->show();
    return sub;
}

void frmMenu::subWindowActivated(QMdiSubWindow* sub)
{
    if (!sub)
        return;
    if (auto* form = qobject_cast<WorksheetForm*>(sub->widget()))
        form->Form_Activate();
}

void frmMenu::showWorksheetFont(const QString& fontName, const QString& printSize)
{
    m_fontBoxText = fontName;
    m_fontSizeBoxText = printSize;
}

}  // namespace tv
