#pragma once
#include <QMainWindow>

class QMdiArea;

namespace tv {

// The main window (frmMenu): a multiple-document area with the Worksheet Explorer at its side.
class frmMenu : public QMainWindow {
    Q_OBJECT
public:
    explicit frmMenu(QWidget* parent = nullptr);
    ~frmMenu() override;
    QMdiArea* mdiArea() const { return m_mdi; }
    // The program's main window (the last one created), or nullptr.
    static frmMenu* instance();

private:
    QMdiArea* m_mdi = nullptr;
};

}  // namespace tv
