#pragma once
// The tips window (frmTips): one tip at a time, a random one first and the following ones
// in order with Next Tip, and the "Show Tips at Startup" box bound to the preference. It is
// not modal and unloads when it closes or when another window of the program is activated,
// so each opening starts with a new random tip.

#include <QDialog>
#include <QStringList>

class QCheckBox;
class QLabel;
class QPushButton;

namespace tv {

// The built-in tips, in their fixed order.
const QStringList& TipTexts();

class frmTips : public QDialog {
    Q_OBJECT
public:
    explicit frmTips(QWidget* owner = nullptr);

    // Shows the first tip (random) or, after Next Tip, the next one (after the last, the first).
    void Tips();
    void cmdNextTip_Click();
    void Command2_Click();
    void chkLoadTipsAtStartup_Click();

    int tipIndex() const { return m_index; }
    QString tipText() const;
    QCheckBox* chkLoadTipsAtStartup() const { return m_check; }
    QPushButton* cmdNextTip() const { return m_next; }

protected:
    void changeEvent(QEvent* event) override;

private:
    QLabel* m_label1 = nullptr;
    QCheckBox* m_check = nullptr;
    QPushButton* m_next = nullptr;
    int m_index = 0;
    bool m_nextPressed = false;
    bool m_wasActive = false;
};

}  // namespace tv
