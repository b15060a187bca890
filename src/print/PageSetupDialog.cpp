/*
 * Lets the user pick a paper size and four margins and keeps them as the printing defaults in page
 * units, 36 to the inch. The boxes hold inches as text, and checkMargin judges that text on
 * loading, for the preview, when a box loses the focus and on OK. The dialog keeps the paper size
 * and margin rectangle in preview units, and its Preview widget reads them at each paint. OK
 * checks the margins first, then writes the settings, then runs the reload callback; that order
 * matters because LayOutForPaper reads the paper back from the settings.
 */
#include "print/PageSetupDialog.h"

#include "app/AppState.h"
#include "app/MainWindow.h"
#include "app/Settings.h"
#include "app/WorksheetForm.h"
#include "app/WorksheetSettings.h"
#include "lib/runtime/Conversions.h"
#include "platform/controls/MessageBox.h"
#include "platform/controls/FilteredLineEdit.h"

#include <QComboBox>
#include <algorithm>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace tv {

namespace {

const QString kNotNumber = QStringLiteral("Margin is not a valid number.");
const QString kTooSmall = QStringLiteral("Margins cannot be less than 0.25 inches.");
const QString kTooLarge = QStringLiteral("Margins cannot be greater than 2.0 inches.");
const QString kOverlap =
    QStringLiteral("The margins overlap or they are off the paper. Please enter a different margin size.");

// Preview units (7.5 to the inch) to screen pixels.
constexpr double kPreviewPixels = 1.6;
// The preview sizes in PaperChoices use this scale too, so the two must change together: Letter's
// 63.75 / 7.5 gives 8.5 inches.
constexpr double kPreviewPerInch = 7.5;

enum class MarginCheck { Ok, NotNumber, TooSmall, TooLarge };

// Turns a box's text into inches and tells why it is refused. `inches` is set even for TooSmall
// and TooLarge, which Form_Load relies on; for NotNumber it keeps the caller's value. The limits
// themselves are accepted, so 0.25 and 2 both pass.
MarginCheck checkMargin(const QString& text, float& inches)
{
    if (!IsNumeric(text))
        return MarginCheck::NotNumber;
    // A conversion error counts as "not a number" here, so it does not travel up into the
    // text-change and focus handlers that call this.
    try {
        inches = CSng(CDbl(text));
    } catch (const VbError&) {
        return MarginCheck::NotNumber;
    }
    if (inches < 0.25f)
        return MarginCheck::TooSmall;
    if (inches > 2.0f)
        return MarginCheck::TooLarge;
    return MarginCheck::Ok;
}

const QString& messageOf(MarginCheck c)
{
    switch (c) {
    case MarginCheck::NotNumber: return kNotNumber;
    case MarginCheck::TooSmall: return kTooSmall;
    case MarginCheck::TooLarge: return kTooLarge;
    case MarginCheck::Ok: break;
    }
    // Static because the function returns a reference, which must outlive the call.
    static const QString none;
    return none;
}

// Digits, the decimal separator and Backspace. A typed "." or "," is the decimal
// separator of the user's settings, so "0,75" is entered where that is the form.
void marginKey(int& key)
{
    if (key == Qt::Key_Backspace || (key >= '0' && key <= '9'))
        return;
    // The key code is rewritten in place: with a comma as separator, a typed "." becomes ",". A
    // separator that is not exactly one character cannot stand in one key code, so both keys then
    // drop through to 0 like any other refused key.
    const QString sep = NumberLocale::current().decimalSeparator;
    if ((key == '.' || key == ',') && sep.size() == 1) {
        key = sep.at(0).unicode();
        return;
    }
    key = 0;
}

// Page units to inches: 27 / 36 gives 0.75. cmdOK_Click multiplies by the same 36 on the way back.
QString marginText(float pageUnits)
{
    return NumberText(static_cast<float>(pageUnits / 36.0f));
}

}  // namespace

const std::array<PaperChoice, 3>& PaperChoices()
{
    // Widths and heights are in page units, so Letter's 306 x 396 is 8.5 x 11 inches. The row
    // order is also the combo box order, and PaperListIndex returns positions in it, so a row
    // moved or added here needs a matching change there.
    static const std::array<PaperChoice, 3> papers = {{
        {"A4 210 x 297 mm", 9, 291.6f, 421.2f, 61, 86.25},
        {"Legal 8 1/2 x 14 in", 5, 306, 504, 63.75, 105},
        {"Letter 8 1/2 x 11 in", 1, 306, 396, 63.75, 82.5},
    }};
    return papers;
}

int PaperListIndex(int paperCode)
{
    return paperCode == 9 ? 0 : paperCode == 5 ? 1 : 2;
}

// The paper with its grey shadow and the margin rectangle.
class frmPageSetup::Preview : public QWidget {
public:
    explicit Preview(frmPageSetup& dialog) : m_d(dialog)
    {
        // Room for the tallest paper, Legal at 105 units, plus 12 for the gap above it and its
        // shadow: 117 x 1.6 is 187.2, cut to 187 pixels.
        setFixedSize(static_cast<int>((105 + 12) * kPreviewPixels), static_cast<int>((105 + 12) * kPreviewPixels));
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        // Everything after this is drawn in preview units, which is why the pixel width is divided
        // back when centring: for Letter, (187 / 1.6 - 63.75) / 2 puts the left edge at about
        // 26.6.
        p.scale(kPreviewPixels, kPreviewPixels);
        const QSizeF paper = m_d.picPaperSize();
        const QPointF at((width() / kPreviewPixels - paper.width()) / 2, 4);
        p.fillRect(QRectF(at + QPointF(3, 3), paper), QColor(0x80, 0x80, 0x80));  // shpPaperSize
        p.fillRect(QRectF(at, paper), Qt::white);                                     // picPaperSize
        // A pen of width 0 stays one pixel wide whatever the painter's scale.
        p.setPen(QPen(Qt::black, 0));
        p.drawRect(QRectF(at, paper));
        p.setPen(QPen(Qt::gray, 0, Qt::DotLine));
        // The margin rectangle is measured from the paper's corner, so it is moved to where the
        // paper was drawn.
        p.drawRect(m_d.shpMargins().translated(at));  // shpMargins
    }

private:
    frmPageSetup& m_d;
};

frmPageSetup::frmPageSetup(const clsPage* worksheetPage, std::function<void()> reloadWorksheet, QWidget* parent)
    : QDialog(parent), m_reload(std::move(reloadWorksheet))
{
    setObjectName(QStringLiteral("frmPageSetup"));
    setWindowTitle(QStringLiteral("Page Setup"));
    setModal(true);

    Frame1 = new QGroupBox(QStringLiteral("Paper"));
    lblMargins[4] = new QLabel(QStringLiteral("Size:"));
    cboSize = new QComboBox;
    cboSize->setToolTip(QStringLiteral("Paper size."));
    auto* paper = new QHBoxLayout(Frame1);
    paper->addWidget(lblMargins[4]);
    paper->addWidget(cboSize, 1);

    Frame3 = new QGroupBox(QStringLiteral("Margins (inches)"));
    auto* margins = new QGridLayout(Frame3);
    const char* captions[4] = {"Left:", "Top:", "Right:", "Bottom:"};
    const char* tips[4] = {"Left margin width.", "Top margin height.", "Right margin width.", "Bottom margin height."};
    // The text is set before textChanged is connected, so filling the boxes here does not start a
    // preview update. The handlers take `i` by value because they run long after the loop has
    // ended.
    for (int i = 0; i < 4; ++i) {
        lblMargins[i] = new QLabel(QString::fromLatin1(captions[i]));
        auto* box = new FilteredLineEdit;
        box->setText(QStringLiteral("0.75"));
        box->setToolTip(QString::fromLatin1(tips[i]));
        box->keyFilter = marginKey;
        box->setMaximumWidth(60);
        box->focusIn = [box] { box->selectAll(); };
        box->focusOut = [this, i] { txtMargins_Validate(i); };
        connect(box, &QLineEdit::textChanged, this, [this] { ResizeMarginPreview(); });
        txtMargins[i] = box;
        margins->addWidget(lblMargins[i], i, 0);
        margins->addWidget(box, i, 1);
    }
    m_preview = new Preview(*this);

    cmdOK = new QPushButton(QStringLiteral("&OK"));
    cmdOK->setToolTip(QStringLiteral("Saves changes and closes window."));
    cmdOK->setDefault(true);
    cmdCancel = new QPushButton(QStringLiteral("&Cancel"));
    cmdCancel->setToolTip(QStringLiteral("Cancels changes and closes window."));
    cmdHelp = new QPushButton(QStringLiteral("&Help"));
    cmdHelp->setToolTip(QStringLiteral("Shows help for this menu."));

    auto* left = new QVBoxLayout;
    left->addWidget(Frame1);
    left->addWidget(Frame3);
    auto* top = new QHBoxLayout;
    top->addLayout(left);
    top->addWidget(m_preview, 0, Qt::AlignTop);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);
    buttons->addWidget(cmdHelp);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(buttons);

    // The paper goes first, since the margin rectangle is worked out from its size.
    connect(cboSize, &QComboBox::currentIndexChanged, this, [this] {
        ResizePaperPreview();
        ResizeMarginPreview();
    });
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { reject(); });
    connect(cmdHelp, &QPushButton::clicked, this, [this] { cmdHelp_Click(); });

    // Last, because it fills the boxes and the list and updates the preview, all of which must
    // exist by then.
    Form_Load(worksheetPage);
}

frmPageSetup::~frmPageSetup() = default;

void frmPageSetup::Form_Load(const clsPage* worksheetPage)
{
    // The first item added would select itself and fire currentIndexChanged. With the list
    // silenced, the preview is brought up to date by the two calls at the end instead.
    const QSignalBlocker block(cboSize);
    for (const PaperChoice& p : PaperChoices())
        cboSize->addItem(QString::fromLatin1(p.item));
    m_worksheetOpen = worksheetPage != nullptr;
    const PrintSettingsRecord& ps = App().PrintSettings;
    // An open worksheet's own page wins over the printing defaults. The page is read just here;
    // afterwards the dialog remembers only that there was one.
    const int code = worksheetPage ? worksheetPage->intPaperSize : ps.PaperSize;
    const float m[4] = {
        worksheetPage ? worksheetPage->sngLMargin : ps.LMargin,
        worksheetPage ? worksheetPage->sngTMargin : ps.TMargin,
        worksheetPage ? worksheetPage->sngRMargin : ps.RMargin,
        worksheetPage ? worksheetPage->sngBMargin : ps.BMargin,
    };
    cboSize->setCurrentIndex(PaperListIndex(code));
    for (int i = 0; i < 4; ++i) {
        // This does fire textChanged, while the paper and the later boxes are still unset, so the
        // rectangle is not right until the final ResizeMarginPreview.
        txtMargins[i]->setText(marginText(m[i]));
        float inches = 0;
        // A stored margin outside the limits (a damaged store) is shown as it is; the
        // preview draws the nearest valid one.
        checkMargin(txtMargins[i]->text(), inches);
        // A stored 2.5 inches gives 2.0 here, and text that is no number leaves 0 and gives 0.25,
        // so the fallback value is within the limits from the start.
        m_lastValid[static_cast<size_t>(i)] = std::clamp(inches, 0.25f, 2.0f);
    }
    ResizePaperPreview();
    ResizeMarginPreview();
}

void frmPageSetup::ResizePaperPreview()
{
    const int i = cboSize->currentIndex();
    if (i < 0)
        return;
    const PaperChoice& p = PaperChoices()[static_cast<size_t>(i)];
    m_paper = QSizeF(p.previewWidth, p.previewHeight);
    m_preview->update();
}

void frmPageSetup::ResizeMarginPreview()
{
    // The preview draws only margins the dialog accepts: a box holding no number, or one out
    // of 0.25..2 while it is typed, is drawn at its last valid value.
    double v[4];
    for (size_t i = 0; i < 4; ++i) {
        float inches = 0;
        const QString t = txtMargins[i] ? txtMargins[i]->text() : QString();
        v[i] = (checkMargin(t, inches) == MarginCheck::Ok ? inches : m_lastValid[i]) * kPreviewPerInch;
    }
    // With Letter and 0.75 all round, each margin is 5.625 units, so the rectangle is 63.75 -
    // 11.25 - 1.5 = 51 wide and 82.5 - 11.25 - 1.5 = 69.75 high.
    m_margins = QRectF(v[0], v[1], m_paper.width() - v[0] - v[2] - 1.5, m_paper.height() - v[1] - v[3] - 1.5);
    if (m_preview)
        m_preview->update();
}

void frmPageSetup::txtMargins_Validate(int index)
{
    float inches = 0;
    const MarginCheck c = checkMargin(txtMargins[index]->text(), inches);
    if (c != MarginCheck::Ok) {
        MsgBox(messageOf(c), vbExclamation);
        inches = m_lastValid[static_cast<size_t>(index)];
    }
    m_lastValid[static_cast<size_t>(index)] = inches;
    // Setting the text also redraws the preview through textChanged.
    txtMargins[index]->setText(NumberText(inches));
}

void frmPageSetup::cmdOK_Click()
{
    // All boxes are checked again because Enter presses the default button without moving the
    // focus, so the box being edited may not have been validated yet.
    float inches[4] = {};
    MarginCheck checks[4];
    for (int i = 0; i < 4; ++i)
        checks[i] = checkMargin(txtMargins[i]->text(), inches[i]);
    // One message at most, chosen by kind and not by box: with 3 in Left and letters in Bottom,
    // the user is told about the invalid number first. Returning keeps the dialog open with
    // nothing stored.
    for (MarginCheck failure : {MarginCheck::NotNumber, MarginCheck::TooSmall, MarginCheck::TooLarge})
        for (MarginCheck c : checks)
            if (c == failure) {
                MsgBox(messageOf(failure), vbExclamation);
                return;
            }
    // From inches to the page units of the paper table and the settings: 0.75 x 36 is 27.
    const float l = inches[0] * 36, t = inches[1] * 36, r = inches[2] * 36, b = inches[3] * 36;
    const PaperChoice& paper = PaperChoices()[static_cast<size_t>(std::max(0, cboSize->currentIndex()))];
    const float w = paper.width, h = paper.height;
    if (l > w - r || r > w - l || t > h - b || b > h - t || w <= l + r || h <= t + b) {
        MsgBox(kOverlap, vbExclamation);
        return;
    }
    PrintSettingsRecord& ps = App().PrintSettings;
    ps.PaperSize = paper.code;
    ps.PaperWidth = w;
    ps.PaperHeight = h;
    ps.LMargin = l;
    ps.RMargin = r;
    ps.TMargin = t;
    ps.BMargin = b;
    WritePageSetupSettings();
    // The settings must already be written, as the callback lays the worksheet out from them. The
    // dialog is hidden first so that it does not stand in front of what the reload shows.
    if (m_worksheetOpen && m_reload) {
        hide();
        m_reload();
    }
    accept();
}

void frmPageSetup::cmdHelp_Click()
{
    ShowHelpTopic(QStringLiteral("Page Setup.htm"));
}

void LayOutForPaper(WorksheetForm& form)
{
    // Looked up through the list index, so an unknown stored code is named as Letter, as the
    // dialog shows it.
    const PaperChoice& paper = PaperChoices()[std::size_t(PaperListIndex(App().PrintSettings.PaperSize))];
    form.LayOutAfterChange(QStringLiteral("on \"%1\" paper").arg(QString::fromLatin1(paper.item)),
                           [&] { form.ReloadWorksheet(); });
    form.KeepAnswerKeyMarkWithAnswers();
}

void ShowPageSetupDialog(QWidget* owner)
{
    if (!owner)
        owner = frmMenu::instance();
    // A QPointer turns null if the worksheet window is destroyed, so the callback tests it again
    // when OK runs it.
    QPointer<WorksheetForm> form = App().CurrentWorksheetForm;
    frmPageSetup dialog(form ? &form->WS().Page() : nullptr,
                        [form] {
                            if (form)
                                LayOutForPaper(*form);
                        },
                        owner);
    dialog.exec();
}

}  // namespace tv
