#include <QApplication>

#include "app/MainWindow.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    tv::frmMenu w;
    w.show();
    return app.exec();
}
