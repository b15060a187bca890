#pragma once
// The Preferences dialog (frmOptions): window placement, division signs and long-division
// style, operator characters, answer colour and script, on six tabs. It fills itself from
// OptionSettings when it opens; OK writes the choices back into memory and sets the operator
// glyphs; Cancel changes nothing. The store takes the preferences when the main window closes.

#include <QDialog>
#include <array>

class QComboBox;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace tv {

// The scripts of the script box, in their order.
const QStringList& ScriptNames();

class frmOptions : public QDialog {
    Q_OBJECT
public:
    explicit frmOptions(QWidget* owner = nullptr);

    QTabWidget* SSTab1() const { return m_tabs; }
    QRadioButton* optCascadeWorksheets(int i) const { return m_cascade.at(i); }
    QRadioButton* optDivisionHorizontal(int i) const { return m_horiz.at(i); }
    QRadioButton* optDivisionVertical(int i) const { return m_vert.at(i); }
    QRadioButton* optAlternateCharacters(int i) const { return m_alt.at(i); }
    QRadioButton* optAnswerColor(int i) const { return m_answer.at(i); }
    QComboBox* cboScript() const { return m_script; }
    QPushButton* cmdOK() const { return m_ok; }
    QPushButton* cmdCancel() const { return m_cancel; }
    QPushButton* cmdHelp() const { return m_help; }

    void SSTab1_Click();
    void cmdOK_Click();
    void cmdCancel_Click();
    void cmdHelp_Click();

private:
    QTabWidget* m_tabs = nullptr;
    std::array<QRadioButton*, 2> m_cascade{};
    std::array<QRadioButton*, 2> m_horiz{};
    std::array<QRadioButton*, 2> m_vert{};
    std::array<QRadioButton*, 3> m_alt{};
    std::array<QRadioButton*, 3> m_answer{};
    QComboBox* m_script = nullptr;
    QPushButton* m_ok = nullptr;
    QPushButton* m_cancel = nullptr;
    QPushButton* m_help = nullptr;
};

}  // namespace tv
