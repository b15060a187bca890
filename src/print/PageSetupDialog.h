#pragma once
// The Page Setup dialog (frmPageSetup): paper size and the four margins in inches, with a
// small preview of the paper and its margins. OK stores them as the printing defaults
// (PrintSettings and the settings store) and sets the current worksheet up again.

#include <QDialog>
#include <QRectF>
#include <QSizeF>
#include <array>
#include <functional>

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;

namespace tv {

class FilteredLineEdit;
class WorksheetForm;
class clsPage;

// One paper of the list: its code, size in page units and preview size.
struct PaperChoice {
    const char* item;
    int code;
    float width, height;
    double previewWidth, previewHeight;
};
// "A4 210 x 297 mm", "Legal 8 1/2 x 14 in", "Letter 8 1/2 x 11 in" in list order.
const std::array<PaperChoice, 3>& PaperChoices();
// List index of a paper code (Letter for any unknown code).
int PaperListIndex(int paperCode);

class frmPageSetup : public QDialog {
public:
    // `worksheetPage` is the page of the open worksheet window (nullptr when none is
    // open); `reloadWorksheet` sets that window up again for the new page.
    frmPageSetup(const clsPage* worksheetPage, std::function<void()> reloadWorksheet, QWidget* parent = nullptr);
    ~frmPageSetup() override;

    QGroupBox* Frame1 = nullptr;
    QGroupBox* Frame3 = nullptr;
    QComboBox* cboSize = nullptr;
    std::array<QLabel*, 5> lblMargins{};
    std::array<FilteredLineEdit*, 4> txtMargins{};  // Left, Top, Right, Bottom
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdHelp = nullptr;

    // The preview, in the dialog's preview units (7.5 to the inch).
    QSizeF picPaperSize() const { return m_paper; }
    QRectF shpMargins() const { return m_margins; }

    void cmdOK_Click();
    void cmdHelp_Click();
    // A margin box losing the focus: its plain number form, or its message, after which the
    // box returns to its last valid value.
    void txtMargins_Validate(int index);

private:
    void Form_Load(const clsPage* worksheetPage);
    void ResizePaperPreview();
    void ResizeMarginPreview();
    class Preview;
    Preview* m_preview = nullptr;
    QSizeF m_paper;
    QRectF m_margins;
    std::array<float, 4> m_lastValid{};  // inches, per box: what it held when last valid
    std::function<void()> m_reload;
    bool m_worksheetOpen = false;
};

// The worksheet set up again and laid out for the paper and margins of the printing defaults
// (what OK does with a worksheet open): where its questions fit there at no print size, the
// teacher is told at once, the paper named (WorksheetForm::LayOutAfterChange).
void LayOutForPaper(WorksheetForm& form);

// Shows the Page Setup dialog modal (File > Page Setup), with or without a worksheet open.
void ShowPageSetupDialog(QWidget* owner = nullptr);

}  // namespace tv
