#pragma once
// The Print dialog (frmPrintMenu): the printer, the worksheet and answer-key copy counts,
// black-and-white or colour printing, and the Print command that prints the current
// worksheet window through PrintData.

#include <QDialog>
#include <array>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QScrollBar;

namespace tv {

class FilteredLineEdit;

class frmPrintMenu : public QDialog {
public:
    explicit frmPrintMenu(QWidget* parent = nullptr);
    ~frmPrintMenu() override;

    QLabel* lblPrinter = nullptr;
    QComboBox* cboPrinters = nullptr;
    QLabel* lblNoPrinter = nullptr;  // shown when no printer is installed
    QGroupBox* fraTab0 = nullptr;
    FilteredLineEdit* txtPrintWSCopies = nullptr;
    FilteredLineEdit* txtPrintAKCopies = nullptr;
    QScrollBar* vsbPrintWSCopies = nullptr;
    QScrollBar* vsbPrintAKCopies = nullptr;
    QCheckBox* chkSaveSettings = nullptr;
    QGroupBox* fraTab3 = nullptr;
    std::array<QRadioButton*, 2> optBWPrinting{};
    QPushButton* cmdPrint = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdHelp = nullptr;

    // A spinner's count (0 to 99, its up arrow counting up) and setting it as the user does.
    static int SpinnerValue(const QScrollBar* spinner);
    static void SetSpinnerValue(QScrollBar* spinner, int value);

    void cmdPrint_Click();
    void cmdHelp_Click();

    // Writes the copy counts and the check box (the dialog closing in any way).
    void Form_Unload();

protected:
    void done(int result) override;

private:
    void Form_Load();
    void cboPrinters_Click();
    void optBWPrinting_Click();
    bool m_unloaded = false;
    bool m_loading = false;
};

// Shows the Print dialog modal over the main window (File > Print, the toolbar's Print).
void ShowPrintDialog(QWidget* owner = nullptr);

}  // namespace tv
