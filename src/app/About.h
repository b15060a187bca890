#pragma once
// The About box (frmAbout): the maker's notice and the program's version. Modal.

#include <QDialog>

class QLabel;

namespace tv {

// "Version  3.0.2178": two blanks, the major number, the minor number, the revision in four digits.
QString AboutVersionText();

class frmAbout : public QDialog {
    Q_OBJECT
public:
    explicit frmAbout(QWidget* owner = nullptr);
    QLabel* lblVersion() const { return m_version; }

private:
    QLabel* m_version = nullptr;
};

}  // namespace tv
