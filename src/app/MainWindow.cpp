#include "app/MainWindow.h"

#include <QMdiArea>

namespace tv {

frmMenu::frmMenu(QWidget* parent) : QMainWindow(parent)
{
    setWindowTitle(QStringLiteral("Dodarorevav Tallyvale 3"));
    m_mdi = new QMdiArea(this);
    setCentralWidget(m_mdi);
    resize(1024, 768);
}

}  // namespace tv
