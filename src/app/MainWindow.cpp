#include "app/MainWindow.h"

#include <QMdiArea>
#include <QPointer>

namespace tv {

namespace {
QPointer<frmMenu> g_menu;
}

frmMenu* frmMenu::instance() { return g_menu.data(); }

frmMenu::frmMenu(QWidget* parent) : QMainWindow(parent)
{
    g_menu = this;
    setWindowTitle(QStringLiteral("Dodarorevav Tallyvale 3"));
    m_mdi = new QMdiArea(this);
    setCentralWidget(m_mdi);
    resize(1024, 768);
}

frmMenu::~frmMenu()
{
    if (g_menu == this)
        g_menu = nullptr;
}

}  // namespace tv
