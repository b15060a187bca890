#pragma once
// The copyright window (frmCopyright): the notice that every new worksheet prints at the left
// of its footer. OK (or Esc) takes the text and stores it at once; the close box stores
// nothing. Not modal.

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace tv {

inline constexpr int kCopyrightMaxLength = 75;

class frmCopyright : public QDialog {
    Q_OBJECT
public:
    explicit frmCopyright(QWidget* owner = nullptr);
    QLineEdit* txtCopyright() const { return m_text; }
    QPushButton* cmdOK() const { return m_ok; }
    void cmdOK_Click();

protected:
    void reject() override;           // Esc presses OK
    void closeEvent(QCloseEvent* event) override;

private:
    QLineEdit* m_text = nullptr;
    QPushButton* m_ok = nullptr;
    bool m_closingByBox = false;
};

}  // namespace tv
