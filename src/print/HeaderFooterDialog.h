#pragma once
// The header and footer editor (frmHeaderFooter): an enlarged, editable preview of the
// current worksheet's header and footer with the options that the preview cannot show
// (fields on and off, font and colours, rule width, picture, date stamp, riddle or
// quotation). Nothing reaches the worksheet until Apply or OK: then the dialog writes its
// state into the worksheet's WS.HdrFtr, sets the header and footer up again and lays the
// worksheet out. A text holds at most what a header text holds (kMaxHeaderTextLength):
// what is typed or pasted past that is not taken, and the editor says so. Nor does it take a
// character a worksheet file cannot keep: it names those and leaves them out.
//
// Lengths of the preview are in the dialog's units (points); the header is 378 wide and
// shows the worksheet's header at about one and a half times its canvas size.

#include <QDialog>
#include <QImage>
#include <QPointer>
#include <array>
#include <memory>

#include "app/HeaderFooter.h"  // FitPicture, shared with the preview
#include "app/WorksheetSettings.h"
#include "platform/page/Element.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QMenu;
class QAction;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTimer;
class QWidget;

namespace tv {

class ElementHost;
class Image;
class ImageList;
class Label;
class Line;
class PageCanvas;
class PictureBox;
class Toolbar;
class WorksheetForm;

// Canvas size of a worksheet label to the dialog size it shows at, and back.
float ToDialogFontSize(float canvasSize);
float ToWorksheetFontSize(float dialogSize);
// Dialog sizes of the font-size menu entries "8", "9", "10", "12", ... "24".
inline constexpr std::array<float, 10> kSizeMenuSizes = {5.25f, 6.75f, 7.5f, 9, 9.75f, 12, 13.5f, 14.25f, 16.5f, 18};

// Preview geometry.
inline constexpr double kPreviewHeaderWidth = 378;
inline constexpr double kPreviewPictureWidth = 142.5;
inline constexpr double kPreviewPictureHeight = 96.75;
inline constexpr VbColor kEmptyLabelColor = 0xE0E0E0;

class frmHeaderFooter : public QDialog {
public:
    // `worksheet` is the worksheet window edited (nullptr: none open; Apply does nothing).
    explicit frmHeaderFooter(WorksheetForm* worksheet, QWidget* parent = nullptr);
    ~frmHeaderFooter() override;

    // The dialog's own settings (font and line colours, rule widths, picture path).
    clsWorkSheetSettings& WS();

    // ---- Preview --------------------------------------------------------------------------
    ElementHost& preview() { return *m_host; }
    Label* lblHdrFtr(int i) const;
    Line* linHeader(int i) const;
    Line* linFooter() const;
    PictureBox* picHeader() const { return m_picHeader; }
    PictureBox* picFooter() const { return m_picFooter; }
    PictureBox* picImageContainer() const { return m_picImageContainer; }
    Image* imgPicture() const { return m_imgPicture; }
    Label* lblTip() const { return m_lblTip; }
    PageCanvas* headerCanvas() const { return m_headerCanvas; }
    PageCanvas* footerCanvas() const { return m_footerCanvas; }
    QPlainTextEdit* txtEdit = nullptr;   // in-place editor of labels 0 to 6
    QPlainTextEdit* txtEdit2 = nullptr;  // in-place editor of labels 8 and 9

    // ---- Option controls -----------------------------------------------------------------
    std::array<QRadioButton*, 5> optTabs{};
    std::array<QWidget*, 5> fraTabs{};
    std::array<QCheckBox*, 9> chkFields{};
    QComboBox* cboFonts = nullptr;
    Toolbar* tbHeaderFont = nullptr;
    QLabel* Label2 = nullptr;
    QCheckBox* chkPicture = nullptr;
    std::array<QRadioButton*, 2> optAlignPicture{};
    QPushButton* cmdLoadPicture = nullptr;
    QCheckBox* chkAutoDate = nullptr;
    QLabel* Label3 = nullptr;
    QComboBox* cboDate = nullptr;
    QComboBox* cboQuotation = nullptr;
    QCheckBox* chkAutoQuote = nullptr;
    QPushButton* cmdGenerateQuotation = nullptr;
    QPushButton* cmdCustom = nullptr;
    QPushButton* cmdApply = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdHelp = nullptr;
    QMenu* Popup = nullptr;
    std::array<QAction*, 10> mnuFontSize{};
    QTimer* Timer1 = nullptr;

    int mintSelectedLabel = 0;
    bool mblnSizeMenuShown = false;

    // ---- Operations ----------------------------------------------------------------------
    void LayoutHeader();
    void LayoutFooter();
    // Fits the image now in imgPicture into the picture container.
    void ResizePicture();
    // False when the worksheet did not take the edits: the header and footer they give would
    // take more than half the paper (HeaderAndFooterFitThePaper), which the editor says.
    bool ApplyHeaderFooter();

    // A click on a preview label (in-place editing) and a press of the right button on one
    // (font-size menu).
    void lblHdrFtr_Click(int index);
    void lblHdrFtr_MouseDown(int index, Qt::MouseButton button);
    // The right button pressed in an edit box (0 txtEdit, 1 txtEdit2).
    void txtEdit_MouseDown(int box);
    void txtEdit_Change();
    void txtEdit2_Change();
    void mnuFontSize_Click(int entry);
    void chkFields_Click();
    void StampDate();
    void chkAutoDate_Click();
    void cboDate_Click();
    void cboQuotation_Click();
    void cmdGenerateQuotation_Click();
    void cmdCustom_Click();
    void chkPicture_Click();
    void optAlignPicture_Click(int index);
    void cmdLoadPicture_Click();
    void cboFonts_Click();
    void tbHeaderFont_ButtonClick(const QString& key);
    void tbHeaderFont_ButtonMenuClick(const QString& key);
    void optTabs_Click(int index);
    void Timer1_Timer();
    void cmdApply_Click();
    void cmdOK_Click();
    void cmdHelp_Click();

    // The label being edited by a box (its tag), -1 when it edits none.
    int editedLabel(const QPlainTextEdit* box) const;

private:
    void Form_Load();
    void InitializeControls();
    void LoadFromWorksheet();
    void buildPreview();
    void buildControls();
    void hideEditBoxes();
    void placeEditBox(QPlainTextEdit* box, int index);
    void setBoxText(QPlainTextEdit* box, const QString& text);
    // Keeps an edit box's text to what a worksheet file keeps of it: composed, and without the
    // characters the file has no place for, which the editor names.
    void keepToWorksheetFile(QPlainTextEdit* box);
    // Keeps an edit box's text to what a header or footer text holds, saying so once an edit.
    void holdToTextLimit(QPlainTextEdit* box);
    void markEmptyLabel(Label* label);
    void showSizeMenu(int index);
    bool pictureShown() const;
    double tableWidth() const;
    void newQuotation();
    void placeInstructionsBelowRiddle(double gap);
    void setLabelDialogSize(Label* l, double size);

    QPointer<WorksheetForm> m_worksheet;
    std::unique_ptr<clsWorkSheetSettings> m_ws;
    std::unique_ptr<ImageList> m_iconsOff;  // the toolbar's pictures outlive the toolbar
    std::unique_ptr<ImageList> m_iconsOn;
    std::unique_ptr<ElementHost> m_host;
    std::unique_ptr<ElementHost> m_controls;  // the toolbar's host
    PictureBox* m_picHeader = nullptr;
    PictureBox* m_picFooter = nullptr;
    PictureBox* m_picImageContainer = nullptr;
    Image* m_imgPicture = nullptr;
    Label* m_lblTip = nullptr;
    ElementArray<Label> m_lblHdrFtr;
    ElementArray<Line> m_linHeader;
    Line* m_linFooter = nullptr;
    PageCanvas* m_headerCanvas = nullptr;
    PageCanvas* m_footerCanvas = nullptr;
    bool m_settingBox = false;
    bool m_toldTextLimit = false;
};

// Opens the editor modally on the current worksheet window (the main window's command and
// toolbar button).
void ShowHeaderFooterDialog(QWidget* owner = nullptr);

// The window's header and footer set up again from its WS.HdrFtr and the page laid out again
// under them (what Apply does once it has taken the editor's texts): where the questions then
// fit at no print size, the teacher is told at once (WorksheetForm::LayOutAfterChange).
void LayOutForHeader(WorksheetForm& form);

}  // namespace tv
