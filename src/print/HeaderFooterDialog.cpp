/*
 * Lets the user edit a worksheet's header and footer on a small preview and hands the result to
 * the worksheet on OK or Apply. Form_Load copies captions, fonts, colours, picture and rules from
 * the worksheet into preview labels on two canvases. The handlers then change those preview
 * elements, or the dialog's own settings from WS(), and LayoutHeader and LayoutFooter put the rows
 * in place again. ApplyHeaderFooter gathers both into a trial copy and stores it in the worksheet
 * if it fits the paper. Several handlers return early while App().IsLoading is set, so that
 * filling the controls does not pass for an edit.
 */
#include "print/HeaderFooterDialog.h"

#include "app/AppState.h"
#include "app/HeaderFooter.h"
#include "app/Icons.h"
#include "app/MainCommands.h"
#include "app/MainWindow.h"
#include "app/PageSetup.h"
#include "app/WorksheetForm.h"
#include "lib/Win1252.h"
#include "platform/controls/Dialogs.h"
#include "platform/controls/MessageBox.h"
#include "platform/page/Element.h"
#include "platform/page/Fonts.h"
#include "platform/controls/PageCanvas.h"
#include "platform/controls/Toolbar.h"
#include "platform/page/PageElements.h"
#include "print/PictureChooser.h"
#include "print/QuotationEditor.h"
#include "print/Quotations.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QCursor>
#include <QFrame>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace tv {

namespace {

const QString kLabels = QStringLiteral("lblHdrFtr");
// The three rules under the header's rows, 0 to 2. The footer's rule is an element of its own,
// linFooter.
const QString kHeaderRules = QStringLiteral("linHeader");

// Preview areas and the dialog's own layout, in dialog units (points).
constexpr double kHeaderHeight = 106;
constexpr double kFooterHeight = 24;
// Space between a rule and the row below it; the rule itself runs along the lower edge of the row
// above.
constexpr double kGap = 0.75;
constexpr double kBoxExtra = 9;       // edit boxes of labels 0 to 4 are this much wider
constexpr double kEmptyWidth = 6;     // clickable width of a label without text
// Left edge of the picture's container when the picture stands on the right; on the left it is 0,
// and LayoutHeader tells the two sides apart by that.
constexpr double kPictureRight = 235.5;
// Width left for text beside a picture. It ends 8 units short of a picture on the right (235.5 -
// 227.5).
constexpr double kNarrowTable = 227.5;
// First wrap width of labels 5 and 6, until LayoutHeader sets them to tableWidth().
constexpr double kWrapDesigned = 210;
constexpr double kTipLeftDesigned = 0;
constexpr double kTipLeftWithPictureLeft = 150;
constexpr double kTipLeftPictureLeftOption = 148;
constexpr int kTipMilliseconds = 10000;

// Captions of the font-size menu. Entry k stands for the size kSizeMenuSizes[k], so the two lists
// must keep the same order and length.
const char* const kSizeMenu[10] = {"8", "9", "10", "12", "14", "16", "18", "20", "22", "24"};

// The in-place editor: a borderless text box over a preview label. Enter adds no line break
// (typed or pasted), but a caption that already has line breaks keeps them; losing the focus
// hides the box; the right button asks for the font-size menu.
class EditBox : public QPlainTextEdit {
public:
    explicit EditBox(QWidget* parent) : QPlainTextEdit(parent)
    {
        setFrameShape(QFrame::NoFrame);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // The right button opens the font-size menu instead, so the standard edit menu must not
        // come up as well.
        setContextMenuPolicy(Qt::NoContextMenu);
        // Qt's default margin would shift the text away from the label's text beneath the box.
        document()->setDocumentMargin(0);
        // Tab moves to the next control, which also closes the box, and puts no tab character into
        // a caption.
        setTabChangesFocus(true);
        // A pale ground shows which text is being edited.
        QPalette pal = palette();
        pal.setColor(QPalette::Base, QColor(255, 255, 225));
        setPalette(pal);
        // A scroll area gets its mouse presses on the viewport, so the right button has to be
        // caught there.
        viewport()->installEventFilter(this);
        hide();
    }
    std::function<void()> onRightButton;
    // Index of the label being edited, -1 until the box is first opened. It stays set after the
    // box hides, so editedLabel also asks whether the box is visible.
    int tag = -1;
    // Kept shown while a message about it has the focus.
    bool holdOpen = false;

protected:
    // Return and the keypad's Enter end here as handled events, so they do not travel on to the
    // dialog and press its default button, OK, in the middle of an edit.
    void keyPressEvent(QKeyEvent* e) override
    {
        if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter)
            return;
        QPlainTextEdit::keyPressEvent(e);
    }
    // Pasted and dropped text comes in as plain text with its line breaks taken out and nothing
    // put in their place: "one", CR LF, "two" arrives as "onetwo".
    void insertFromMimeData(const QMimeData* source) override
    {
        QString text = source->text();
        text.remove(QLatin1Char('\r'));
        text.remove(QLatin1Char('\n'));
        insertPlainText(text);
    }
    // A popup taking the focus leaves the box open, and so does a message shown while holdOpen is
    // set; any other loss of focus hides it. The text needs no saving here, since each change has
    // already gone to the label.
    void focusOutEvent(QFocusEvent* e) override
    {
        QPlainTextEdit::focusOutEvent(e);
        if (e->reason() != Qt::PopupFocusReason && !holdOpen)
            hide();
    }
    // The right press is swallowed, so it does not move the text cursor; other events go on to the
    // base class.
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (watched == viewport() && e->type() == QEvent::MouseButtonPress &&
            static_cast<QMouseEvent*>(e)->button() == Qt::RightButton) {
            if (onRightButton)
                onRightButton();
            return true;
        }
        return QPlainTextEdit::eventFilter(watched, e);
    }
};

// Passes presses on a preview area to the dialog with the label under the mouse.
class PressFilter : public QObject {
public:
    PressFilter(QObject* parent, std::function<bool(QMouseEvent*)> handler) : QObject(parent), m_h(std::move(handler))
    {
    }

protected:
    // A true result from the handler swallows the press; with false the canvas gets it as usual.
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::MouseButtonPress)
            return m_h(static_cast<QMouseEvent*>(e));
        return false;
    }

private:
    std::function<bool(QMouseEvent*)> m_h;
};

// Both ends belong to the range. The bounds are floats, so callers cast a double size to float
// first; otherwise a size equal to a bound such as 7.6f could fall just outside it.
bool within(float v, float lo, float hi) { return v >= lo && v <= hi; }

// The label's size goes in as points, the unit the dialog lays its preview out in, so the text
// keeps about the same size when the box opens over it.
QFont boxFont(const Label& l)
{
    QFont f(l.fontName());
    f.setPointSizeF(l.fontSize());
    f.setItalic(l.fontItalic());
    f.setBold(l.fontBold());
    return f;
}

}  // namespace

// ---- Size maps ---------------------------------------------------------

float ToDialogFontSize(float s)
{
    // Turns a worksheet size into the larger one of the preview, in steps that ToWorksheetFontSize
    // undoes: 8.25 gives 12, and 12 gives 8.25 again. A size between two ranges or outside 1 to 13
    // gives 9; 14 is such a size.
    if (within(s, 1, 4))
        return 5.25f;
    if (s > 4 && s <= 5)
        return 6.75f;
    if (s > 5 && s <= 5.5f)
        return 7.5f;
    if (within(s, 5.6f, 6.5f))
        return 9;
    if (within(s, 6.6f, 7.5f))
        return 9.75f;
    if (within(s, 7.6f, 8.5f))
        return 12;
    if (within(s, 8.6f, 9.5f))
        return 13.5f;
    if (within(s, 9.6f, 10.5f))
        return 14.25f;
    if (within(s, 10.6f, 11.5f))
        return 16.5f;
    if (within(s, 11.6f, 13))
        return 18;
    return 9;
}

// The way back from preview to worksheet, used on Apply. Its results, 3.75 to 12, each survive the
// round trip, so applying and reopening does not make the text creep: 6.75 is shown as 9.75, and
// 9.75 is stored as 6.75. Sizes within one range fall together, 16 and 17.5 both giving 11.25. A
// size in no range, such as 13 or one above 20, gives 8.25.
float ToWorksheetFontSize(float x)
{
    if (within(x, 1, 6))
        return 3.75f;
    if (within(x, 6.1f, 7))
        return 4.5f;
    if (within(x, 7.1f, 8.5f))
        return 5.25f;
    if (within(x, 8.6f, 9.5f))
        return 6;
    if (within(x, 9.6f, 11.5f))
        return 6.75f;
    if (within(x, 11.6f, 12.9f))
        return 8.25f;
    if (within(x, 13.1f, 13.9f))
        return 9;
    if (within(x, 14, 15.9f))
        return 9.75f;
    if (within(x, 16, 17.5f))
        return 11.25f;
    if (within(x, 17.6f, 20))
        return 12;
    return 8.25f;
}

// ---- Construction --------------------------------------------------------------------------

frmHeaderFooter::frmHeaderFooter(WorksheetForm* worksheet, QWidget* parent)
    : QDialog(parent), m_worksheet(worksheet), m_host(std::make_unique<ElementHost>()),
      m_controls(std::make_unique<ElementHost>())
{
    setObjectName(QStringLiteral("frmHeaderFooter"));
    setWindowTitle(QStringLiteral("Customize the Header and Footer"));
    setModal(true);
    // The order counts: Form_Load fills labels and controls that the two builders make, and it is
    // Form_Load that adds labels 1 to 9 to the single one made in buildPreview.
    buildPreview();
    buildControls();
    Form_Load();
}

// C++ destroys the members before the base class deletes the child widgets, so the canvases, if
// left to that, would outlive m_host. The edit boxes are children of the canvases and go with
// them.
frmHeaderFooter::~frmHeaderFooter()
{
    // The canvases hook the preview host; let them go before it.
    delete m_headerCanvas;
    delete m_footerCanvas;
}

// The dialog's own settings, made at first use and separate from the worksheet's, which are
// m_worksheet->WS(). They hold what the preview elements cannot tell on Apply: the picture's path,
// the font colour, and the colour, style and print width of the rules.
clsWorkSheetSettings& frmHeaderFooter::WS()
{
    if (!m_ws)
        m_ws = std::make_unique<clsWorkSheetSettings>();
    return *m_ws;
}

Label* frmHeaderFooter::lblHdrFtr(int i) const { return m_lblHdrFtr.at(i); }
Line* frmHeaderFooter::linHeader(int i) const { return m_linHeader.at(i); }
Line* frmHeaderFooter::linFooter() const { return m_linFooter; }

void frmHeaderFooter::buildPreview()
{
    // Pixels per point: the dialog's measures are points, 72 to the inch.
    const double px = logicalDpiX() / 72.0;
    auto area = [&](double top, double height) {
        auto* frame = new QFrame(this);
        frame->setFrameShape(QFrame::Panel);
        frame->setFrameShadow(QFrame::Sunken);
        frame->setAutoFillBackground(true);
        QPalette pal = frame->palette();
        pal.setColor(QPalette::Window, Qt::white);
        frame->setPalette(pal);
        // The frame is 6 units larger than the preview each way; picHeader and picFooter are
        // placed at 3, 3, which leaves 3 units on each side.
        frame->setGeometry(QRectF(6 * px, top * px, (kPreviewHeaderWidth + 6) * px, (height + 6) * px).toRect());
        return frame;
    };
    QFrame* picture0 = area(6, kHeaderHeight);
    picture0->setObjectName(QStringLiteral("Picture1_0"));
    // The header's frame runs from 6 to 118 (106 + 6 high), so the footer's starts right below it
    // at 12 + 106 = 118.
    QFrame* picture2 = area(12 + kHeaderHeight, kFooterHeight);
    picture2->setObjectName(QStringLiteral("Picture1_2"));

    m_picHeader = m_host->add<PictureBox>(QStringLiteral("picHeader"), nullptr);
    m_picHeader->move(3, 3, kPreviewHeaderWidth, kHeaderHeight);
    m_picFooter = m_host->add<PictureBox>(QStringLiteral("picFooter"), nullptr);
    m_picFooter->move(3, 3, kPreviewHeaderWidth, kFooterHeight);

    // The container carries the picture's side and visibility; the image inside it is just fitted
    // and centred by ResizePicture.
    m_picImageContainer = m_host->add<PictureBox>(QStringLiteral("picImageContainer"), m_picHeader);
    m_picImageContainer->move(kPictureRight, 0, kPreviewPictureWidth, kPreviewPictureHeight);
    m_imgPicture = m_host->add<Image>(QStringLiteral("imgPicture"), m_picImageContainer);

    m_lblTip = m_host->add<Label>(QStringLiteral("lblTip"), m_picHeader);
    PageFont tipFont;
    tipFont.size = 7.5;
    tipFont.italic = true;
    m_lblTip->setFont(tipFont);
    m_lblTip->setForeColor(0x808080);
    m_lblTip->setAutoSize(true);
    m_lblTip->setCaption(QStringLiteral("Click on header or footer elements to change text."));
    // Comes after the font, the automatic size and the caption, because the label's height decides
    // where it must start to end at the header's lower edge.
    m_lblTip->move(kTipLeftDesigned, kHeaderHeight - m_lblTip->height());

    // Element 0 alone of the labels and header rules is made here; InitializeControls adds the
    // rest. Label 0 also gives its font to the footer's labels.
    auto* label0 = m_host->addAt<Label>(kLabels, 0, m_picHeader);
    label0->setAutoSize(true);
    label0->setBackStyle(BackStyle::Opaque);
    label0->setCaption(QStringLiteral("Label"));
    m_host->addAt<Line>(kHeaderRules, 0, m_picHeader);
    m_linFooter = m_host->add<Line>(QStringLiteral("linFooter"), m_picFooter);
    m_lblHdrFtr = m_host->array<Label>(kLabels);
    m_linHeader = m_host->array<Line>(kHeaderRules);

    m_headerCanvas = new PageCanvas(picture0);
    m_headerCanvas->setPage(m_host.get(), m_picHeader);
    m_footerCanvas = new PageCanvas(picture2);
    m_footerCanvas->setPage(m_host.get(), m_picFooter);
    for (PageCanvas* c : {m_headerCanvas, m_footerCanvas}) {
        c->setToolTip(QStringLiteral("Right click to change font size."));
        // Turns a press on the canvas into a press on a label. The point is converted to page
        // units first, since the labels' positions are kept in those.
        c->installEventFilter(new PressFilter(c, [this, c](QMouseEvent* e) {
            const QPointF at = c->toPage(e->position());
            // Goes from the highest index down, so where two labels overlap the one with the
            // higher index takes the press.
            for (int i = 9; i >= 0; --i) {
                Label* l = lblHdrFtr(i);
                // Positions count from the label's own page, so a footer label and a header label
                // can have the same coordinates; the container tells which canvas a label belongs
                // to.
                if (!l || !l->visible() || l->container() != c->page())
                    continue;
                if (!QRectF(l->left(), l->top(), l->width(), l->height()).contains(at))
                    continue;
                // Other buttons are passed on with their kind; lblHdrFtr_MouseDown acts on the
                // right one.
                if (e->button() == Qt::LeftButton)
                    lblHdrFtr_Click(i);
                else
                    lblHdrFtr_MouseDown(i, e->button());
                return true;
            }
            return false;
        }));
    }

    // The boxes are children of the canvases, so the widget coordinates placeEditBox gets from a
    // canvas can be used for them directly.
    auto* box = new EditBox(m_headerCanvas);
    box->setObjectName(QStringLiteral("txtEdit"));
    box->onRightButton = [this] { txtEdit_MouseDown(0); };
    txtEdit = box;
    auto* box2 = new EditBox(m_footerCanvas);
    box2->setObjectName(QStringLiteral("txtEdit2"));
    box2->onRightButton = [this] { txtEdit_MouseDown(1); };
    txtEdit2 = box2;
    // The text is first brought to what the worksheet file can hold, then cut to the length limit,
    // and only then copied to the label. The first two steps may set the box's text themselves;
    // m_settingBox is up while they do, so the signal that causes returns at once instead of
    // running this again.
    connect(txtEdit, &QPlainTextEdit::textChanged, this, [this] {
        if (m_settingBox)
            return;
        keepToWorksheetFile(txtEdit);
        holdToTextLimit(txtEdit);
        txtEdit_Change();
    });
    connect(txtEdit2, &QPlainTextEdit::textChanged, this, [this] {
        if (m_settingBox)
            return;
        keepToWorksheetFile(txtEdit2);
        holdToTextLimit(txtEdit2);
        txtEdit2_Change();
    });

    Popup = new QMenu(this);
    for (int k = 0; k < 10; ++k) {
        mnuFontSize[static_cast<size_t>(k)] = Popup->addAction(QString::fromLatin1(kSizeMenu[k]));
        mnuFontSize[static_cast<size_t>(k)]->setCheckable(true);
        connect(mnuFontSize[static_cast<size_t>(k)], &QAction::triggered, this, [this, k] { mnuFontSize_Click(k); });
    }
    // Started at the end of Form_Load; its first tick hides the tip and stops it.
    Timer1 = new QTimer(this);
    Timer1->setInterval(kTipMilliseconds);
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1_Timer(); });
}

void frmHeaderFooter::buildControls()
{
    const double px = logicalDpiX() / 72.0;
    // Places a widget by hand in points; controls that sit in a layout do not need it.
    auto place = [&](QWidget* w, double l, double t, double wd, double h) {
        w->setGeometry(QRectF(l * px, t * px, wd * px, h * px).toRect());
    };
    auto check = [](const char* caption, const char* tip) {
        auto* c = new QCheckBox(QString::fromLatin1(caption));
        c->setToolTip(QString::fromLatin1(tip));
        return c;
    };
    auto button = [](const char* caption, const char* tip) {
        auto* b = new QPushButton(QString::fromLatin1(caption));
        b->setToolTip(QString::fromLatin1(tip));
        return b;
    };

    // The five option tabs and their frames.
    auto* tabColumn = new QWidget(this);
    place(tabColumn, 6, 160, 180, 100);
    auto* tabLayout = new QVBoxLayout(tabColumn);
    tabLayout->setContentsMargins(0, 0, 0, 0);
    tabLayout->setSpacing(0);
    const char* tabCaptions[5] = {"Fields", "Font", "Picture", "Date", "Riddle/Quotation"};
    const char* tabTips[5] = {"Turn fields on or off.", "Font and line options.", "Picture options.", "Date options.",
                              "Riddle and quotation options."};
    for (int i = 0; i < 5; ++i) {
        auto* o = new QRadioButton(QString::fromLatin1(tabCaptions[i]));
        o->setToolTip(QString::fromLatin1(tabTips[i]));
        optTabs[static_cast<size_t>(i)] = o;
        // The layout makes tabColumn the parent of the five buttons, which makes them exclusive
        // among themselves and keeps them apart from the picture's Left and Right buttons, whose
        // parent is another frame.
        tabLayout->addWidget(o);
        // A change of tab fires this twice, for the button going off and for the one going on; the
        // second alone counts.
        connect(o, &QRadioButton::toggled, this, [this, i](bool on) {
            if (on)
                optTabs_Click(i);
        });
        auto* frame = new QFrame(this);
        frame->setObjectName(QStringLiteral("fraTabs_%1").arg(i));
        fraTabs[static_cast<size_t>(i)] = frame;
    }
    tabLayout->addStretch();

    // Fields.
    auto* fields = new QGridLayout(fraTabs[0]);
    fields->setContentsMargins(0, 0, 0, 0);
    fields->setVerticalSpacing(0);
    const char* fieldCaptions[9] = {"Field 1", "Field 2", "Field 3", "Field 4", "Title", "Riddle/Quotation",
                                    "Instructions", "Field 5", "Field 6"};
    const char* fieldTips[9] = {"Header: field 1.", "Header: field 2", "Header: field 3", "Header: field 4",
                                "Header: title", "Header: riddle, quotation", "Header: instructions",
                                "Footer: field 5", "Footer: field 6"};
    for (int i = 0; i < 9; ++i) {
        QCheckBox* c = check(fieldCaptions[i], fieldTips[i]);
        chkFields[static_cast<size_t>(i)] = c;
        // The first five go down the left column and the other four down the right: box 7 lands in
        // row 2, column 1.
        fields->addWidget(c, i < 5 ? i : i - 5, i < 5 ? 0 : 1);
        connect(c, &QCheckBox::toggled, this, [this] { chkFields_Click(); });
    }

    // Font and lines.
    cboFonts = new QComboBox(fraTabs[1]);
    place(cboFonts, 0, 0, 200, 20);
    connect(cboFonts, &QComboBox::currentIndexChanged, this, [this] { cboFonts_Click(); });
    m_controls->setWindowWidget(fraTabs[1]);
    m_iconsOff = std::make_unique<ImageList>();
    m_iconsOn = std::make_unique<ImageList>();
    const std::pair<const char*, const char*> icons[] = {
        {"FontColor", "fontcolor"}, {"LineColor", "linecolor"}, {"LineStyle", "linestyle"}};
    for (const auto& [key, file] : icons) {
        m_iconsOff->add(QString::fromLatin1(key), IconPixmap(QString::fromLatin1(file), 24, true));
        m_iconsOn->add(QString::fromLatin1(key), IconPixmap(QString::fromLatin1(file), 24, false));
    }
    tbHeaderFont = m_controls->add<Toolbar>(QStringLiteral("tbHeaderFont"), nullptr);
    tbHeaderFont->setImageList(m_iconsOff.get());
    tbHeaderFont->setHotImageList(m_iconsOn.get());
    tbHeaderFont->setButtonSize(24, 24);
    tbHeaderFont->setFlat(true);
    // tbHeaderFont_ButtonClick compares these keys as text, so a key changed here must be changed
    // there too.
    tbHeaderFont->addButton(QStringLiteral("FontColor"), QString(), tbrDefault, QStringLiteral("FontColor"))
        .setToolTipText(QStringLiteral("Font Color"));
    tbHeaderFont->addButton(QStringLiteral("LineColor"), QString(), tbrDefault, QStringLiteral("LineColor"))
        .setToolTipText(QStringLiteral("Line Color"));
    ToolbarButton& style =
        tbHeaderFont->addButton(QStringLiteral("LineStyle"), QString(), tbrDropdown, QStringLiteral("LineStyle"));
    style.setToolTipText(QStringLiteral("Line Style"));
    // The key is the width itself, from "2" to "16"; tbHeaderFont_ButtonMenuClick reads it back as
    // a number.
    for (int w = 2; w <= 16; w += 2)
        style.addMenu(QString::number(w), QStringLiteral("%1 Pt").arg(w));
    tbHeaderFont->move(0, 26 * 20, 110 * 20, 30 * 20);
    tbHeaderFont->onButtonClick = [this](Toolbar&, ToolbarButton& b) { tbHeaderFont_ButtonClick(b.key()); };
    tbHeaderFont->onButtonMenuClick = [this](Toolbar&, ToolbarButtonMenu& item) {
        tbHeaderFont_ButtonMenuClick(item.key);
    };
    Label2 = new QLabel(QStringLiteral("Right-click on the text fields to change the font size."), fraTabs[1]);
    Label2->setWordWrap(true);
    place(Label2, 0, 60, 200, 36);

    // Picture.
    auto* pictureBox = new QVBoxLayout(fraTabs[2]);
    pictureBox->setContentsMargins(0, 0, 0, 0);
    chkPicture = check("Show Picture", "Show picture.");
    connect(chkPicture, &QCheckBox::toggled, this, [this] { chkPicture_Click(); });
    pictureBox->addWidget(chkPicture);
    auto* sides = new QHBoxLayout;
    const char* sideCaptions[2] = {"Left", "Right"};
    const char* sideTips[2] = {"Picture on left side of header.", "Picture on right side of header."};
    for (int i = 0; i < 2; ++i) {
        auto* o = new QRadioButton(QString::fromLatin1(sideCaptions[i]));
        o->setToolTip(QString::fromLatin1(sideTips[i]));
        optAlignPicture[static_cast<size_t>(i)] = o;
        sides->addWidget(o);
        connect(o, &QRadioButton::toggled, this, [this, i](bool on) {
            if (on)
                optAlignPicture_Click(i);
        });
    }
    sides->addStretch();
    pictureBox->addLayout(sides);
    cmdLoadPicture = button("New Picture...", "Select new picture.");
    connect(cmdLoadPicture, &QPushButton::clicked, this, [this] { cmdLoadPicture_Click(); });
    pictureBox->addWidget(cmdLoadPicture, 0, Qt::AlignLeft);
    pictureBox->addStretch();
    {
        // Right is the starting side, set without a signal: optAlignPicture_Click would lay out
        // the header now, when labels 1 to 6 have not been loaded yet.
        const QSignalBlocker block(optAlignPicture[1]);
        optAlignPicture[1]->setChecked(true);
    }

    // Date.
    auto* dateBox = new QGridLayout(fraTabs[3]);
    dateBox->setContentsMargins(0, 0, 0, 0);
    chkAutoDate = check("Auto Date", "Automatically stamps date on worksheets in selected field.");
    connect(chkAutoDate, &QCheckBox::toggled, this, [this] { chkAutoDate_Click(); });
    Label3 = new QLabel(QStringLiteral("Date Field"));
    cboDate = new QComboBox;
    cboDate->setToolTip(QStringLiteral("Select field for date display."));
    for (int i = 1; i <= 4; ++i)
        cboDate->addItem(QStringLiteral("Field %1").arg(i));
    // Connected after the items are in: adding the first one selects it, and the handler would
    // then write "Date:" into label 0.
    connect(cboDate, &QComboBox::currentIndexChanged, this, [this] { cboDate_Click(); });
    dateBox->addWidget(chkAutoDate, 0, 0, 1, 2);
    dateBox->addWidget(Label3, 1, 0);
    dateBox->addWidget(cboDate, 1, 1);
    dateBox->setRowStretch(2, 1);

    // Riddle or quotation.
    auto* quoteBox = new QGridLayout(fraTabs[4]);
    quoteBox->setContentsMargins(0, 0, 0, 0);
    cboQuotation = new QComboBox;
    cboQuotation->setToolTip(QStringLiteral("Select quotation, riddle, or custom."));
    cboQuotation->addItems(QuoteTypes());
    // Starts with no type chosen, for which newQuotation leaves the riddle alone. The handler is
    // connected below, so neither the filling nor this reset reaches it.
    cboQuotation->setCurrentIndex(-1);
    connect(cboQuotation, &QComboBox::currentIndexChanged, this, [this] { cboQuotation_Click(); });
    chkAutoQuote = check("Auto Quote / Riddle", "Automatically generates a new riddle or quotation for each worksheet.");
    cmdGenerateQuotation = button("Generate New", "Generates a new riddle or quotation.");
    connect(cmdGenerateQuotation, &QPushButton::clicked, this, [this] { cmdGenerateQuotation_Click(); });
    cmdCustom = button("Custom...", "Create a custom quotation or riddle.");
    connect(cmdCustom, &QPushButton::clicked, this, [this] { cmdCustom_Click(); });
    quoteBox->addWidget(cboQuotation, 0, 0, 1, 2);
    quoteBox->addWidget(chkAutoQuote, 1, 0, 1, 2);
    quoteBox->addWidget(cmdGenerateQuotation, 2, 0);
    quoteBox->addWidget(cmdCustom, 2, 1);
    quoteBox->setRowStretch(3, 1);

    // The dialog's buttons.
    cmdOK = button("&OK", "Applies changes and closes this dialog.");
    cmdOK->setDefault(true);
    cmdCancel = button("&Cancel", "Cancels changes and closes window.");
    cmdApply = button("&Apply", "Applies changes without closing dialog.");
    cmdHelp = button("Hel&p", "Shows help for this dialog.");
    // Four buttons, 58 wide at a pitch of 64, start at 134, 198, 262 and 326; the last ends at 384
    // of the dialog's 396.
    double x = 134;
    for (QPushButton* b : {cmdOK, cmdCancel, cmdApply, cmdHelp}) {
        // No layout adopts these buttons, so they get their parent here. That comes before placing
        // them, because setParent moves a widget to the corner of its new parent.
        b->setParent(this);
        place(b, x, 268, 58, 20);
        x += 64;
    }
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    // Drops the edits made since the last Apply; what was applied before stays in the worksheet.
    connect(cmdCancel, &QPushButton::clicked, this, [this] { reject(); });
    connect(cmdApply, &QPushButton::clicked, this, [this] { cmdApply_Click(); });
    connect(cmdHelp, &QPushButton::clicked, this, [this] { cmdHelp_Click(); });

    setFixedSize(QSizeF(396 * px, 296 * px).toSize());
}

// ---- Opening -------------------------------------------------------------------------------

void frmHeaderFooter::Form_Load()
{
    // Stays in scope until the load is done: filling the controls fires their signals, and the
    // handlers that test App().IsLoading must not take those for the user's edits.
    const LoadingGuard loading;
    InitializeControls();
    // Without a worksheet the dialog opens with the starting captions, and ApplyHeaderFooter then
    // has nothing to do.
    if (m_worksheet)
        LoadFromWorksheet();
    // The handlers skip the layout while loading, so it is done here once, when the captions,
    // fonts and visibility it depends on are in place.
    LayoutHeader();
    LayoutFooter();
    Timer1->start();
}

void frmHeaderFooter::InitializeControls()
{
    for (int i = 1; i <= 9; ++i)
        m_lblHdrFtr.load(i);
    for (int i = 1; i <= 2; ++i)
        m_linHeader.load(i);
    // Labels 7 to 9 belong to the footer: moved into it as fresh copies of the template.
    for (int i = 7; i <= 9; ++i) {
        // The index has to be free before a label with the same number can be added to the other
        // container.
        m_lblHdrFtr.unload(i);
        auto* l = m_host->addAt<Label>(kLabels, i, m_picFooter);
        l->setAutoSize(true);
        l->setBackStyle(BackStyle::Opaque);
        l->setFont(lblHdrFtr(0)->font());
        l->setVisible(false);
    }
    lblHdrFtr(7)->setVisible(true);
    for (int i = 1; i <= 6; ++i)
        lblHdrFtr(i)->setVisible(false);

    {
        // The list is filled with no font selected; LoadFromWorksheet picks the worksheet's font
        // at its end.
        const QSignalBlocker block(cboFonts);
        cboFonts->addItems(GetEnumeratedFonts());
        cboFonts->setCurrentIndex(-1);
    }

    Label* riddle = lblHdrFtr(5);
    // The worksheet's italic setting is not read: LoadFromWorksheet takes over name, charset and
    // size and leaves this as it is.
    riddle->setFontItalic(true);
    riddle->setWordWrap(true);
    riddle->setWidth(kWrapDesigned);
    Label* instructions = lblHdrFtr(6);
    instructions->setWordWrap(true);
    instructions->setWidth(kWrapDesigned);

    const double px = logicalDpiX() / 72.0;
    for (QWidget* f : fraTabs) {
        // The five frames lie on top of one another, and optTabs_Click shows the one whose tab is
        // chosen.
        f->setGeometry(QRectF(190 * px, 160 * px, 200 * px, 100 * px).toRect());
        f->hide();
    }
    optTabs[0]->setChecked(true);
    fraTabs[0]->raise();
    fraTabs[0]->show();
}

// Reads the worksheet into the dialog and changes nothing in the worksheet. Captions, fonts,
// visibility and the look of the rules come from the worksheet's own labels and lines; the
// automatic options, the picture's path and side, and the print width of the rules come from its
// settings. Here w.WS() is the worksheet's settings object and WS() the dialog's.
void frmHeaderFooter::LoadFromWorksheet()
{
    WorksheetForm& w = *m_worksheet;
    clsHdrFtr& h = w.WS().HdrFtr();
    const clsHeaderFooterGeneral& g = h.General();

    // 1. Automatic texts.
    chkAutoQuote->setChecked(g.blnAutoQuote);
    // A type that is not in the list gives -1, so nothing is selected.
    cboQuotation->setCurrentIndex(cboQuotation->findText(g.strQuoteType));
    chkAutoDate->setChecked(g.blnAutoDate);
    // A field number outside the list leaves the first field selected.
    if (g.intDateField >= 0 && g.intDateField < cboDate->count())
        cboDate->setCurrentIndex(g.intDateField);

    // 2 and 3. Picture shown and its side.
    PictureBox* container = w.picImageContainer();
    {
        const QSignalBlocker block(chkPicture);
        chkPicture->setChecked(container && container->visible());
    }
    // Called directly, since setChecked fires no signal when the state stays the same. That way
    // the container, the side buttons and the picture button follow the box whether it changed or
    // not.
    chkPicture_Click();
    if (h.Picture().blnLeft) {
        // Blocking button 0 is enough: button 1 goes off at the same time, and its handler ignores
        // that. The container and the tip are therefore moved here by hand.
        const QSignalBlocker block(optAlignPicture[0]);
        optAlignPicture[0]->setChecked(true);
        m_picImageContainer->setLeft(0);
        m_lblTip->setLeft(kTipLeftWithPictureLeft);
    } else {
        m_picImageContainer->setLeft(kPictureRight);
    }

    // 4. The picture and its path. A hidden picture keeps its path (and its image), so that
    // showing it again brings it back.
    WS().HdrFtr().Picture().strPath = h.Picture().strPath;
    if (Image* img = w.imgPicture(); img && img->hasPicture()) {
        m_imgPicture->setPictureOf(*img);
        ResizePicture();
    }

    // 5 to 9. Labels: font, colours, sizes, visibility and captions.
    for (int i = 0; i <= 9; ++i) {
        Label* src = w.lblHdrFtr(i);
        Label* l = lblHdrFtr(i);
        if (!src || !l)
            continue;
        // Starts from the preview label's own font, so bold, italic and underline stay as the
        // dialog set them and the riddle remains italic.
        PageFont f = l->font();
        f.name = src->fontName();
        f.charset = src->fontCharset();
        f.size = ToDialogFontSize(static_cast<float>(src->fontSize()));
        l->setFont(f);
        l->setBackColor(kVbWhite);
        l->setForeColor(src->foreColor());
        l->setVisible(src->visible());
        l->setCaption(src->caption());
        // Label 7 cannot be clicked open, so it needs neither the colour nor the small area that
        // mark an empty field.
        if (i != 7)
            markEmptyLabel(l);
    }
    WS().HdrFtr().General().lngFontColor = g.lngFontColor;
    for (int i = 0; i <= 6; ++i) {
        const QSignalBlocker block(chkFields[static_cast<size_t>(i)]);
        chkFields[static_cast<size_t>(i)]->setChecked(lblHdrFtr(i)->visible());
    }
    for (int i = 7; i <= 8; ++i) {
        const QSignalBlocker block(chkFields[static_cast<size_t>(i)]);
        // Boxes 7 and 8 stand for labels 8 and 9; label 7 is passed over.
        chkFields[static_cast<size_t>(i)]->setChecked(lblHdrFtr(i + 1)->visible());
    }

    // 10. Rules.
    for (int i = 0; i <= 3; ++i) {
        Line* src = w.linHdrFtr(i);
        // The worksheet counts four rules in one row, 0 to 2 in the header and 3 in the footer.
        Line* r = i < 3 ? linHeader(i) : linFooter();
        if (!src || !r)
            continue;
        r->setBorderWidth(src->borderWidth());
        r->setBorderColor(src->borderColor());
    }
    // The preview lines know just their width on screen, so the print width and style are kept
    // here for Apply; a dialog that never touches the rules hands them back unchanged.
    clsHeaderFooterGeneral& mine = WS().HdrFtr().General();
    mine.intLinePrintWidth = g.intLinePrintWidth;
    mine.intLineStyle = g.intLineStyle;
    mine.lngLineColor = g.lngLineColor;

    // 11. Font list.
    cboFonts->setCurrentIndex(cboFonts->findText(lblHdrFtr(0)->fontName()));
}

// ---- Preview layout ------------------------------------------------------------------------

bool frmHeaderFooter::pictureShown() const { return m_picImageContainer->visible(); }

// The text width is the same for a picture on either side.
double frmHeaderFooter::tableWidth() const { return pictureShown() ? kNarrowTable : kPreviewHeaderWidth; }

// Places the header's rows from top to bottom, each start worked out from the row above. A hidden
// row gives up its height but keeps its gap, so the rows below move up. It has to run after a
// change in visibility, font, size or the picture, because the positions come from the labels'
// present heights.
void frmHeaderFooter::LayoutHeader()
{
    double leftX = 0, rightX = 175.5, ruleEnd = kPreviewHeaderWidth;
    if (pictureShown()) {
        // A container away from 0 means the picture is on the right: the rules then stop at 227.5.
        // With the picture on the left the text starts at 147 and the rules run on to the full
        // width.
        if (m_picImageContainer->left() > 0) {
            rightX = 145;
            ruleEnd = kNarrowTable;
        } else {
            leftX = 147;
            rightX = 292.5;
        }
    }
    Label* l[7];
    for (int i = 0; i <= 6; ++i)
        l[i] = lblHdrFtr(i);
    const double width = tableWidth();
    // The width comes before any height is read, because wrapping makes the height of labels 5 and
    // 6 depend on it.
    l[5]->setWidth(width);
    l[6]->setWidth(width);
    auto rule = [&](int i, double y, bool show) {
        Line* r = linHeader(i);
        r->setPoints(leftX, y, ruleEnd, y);
        r->setVisible(show);
    };

    l[0]->move(leftX, 0);
    l[1]->move(rightX, 0);
    const bool row1 = l[0]->visible() || l[1]->visible();
    // With heights of 14 and 12 the next row starts at 14.75 and the rule lies at 14. If one of
    // the two labels is visible, both heights count; if neither is, the next row starts at 0.75
    // and the rule is hidden.
    const double y1 = row1 ? std::max(l[0]->height(), l[1]->height()) + kGap : kGap;
    rule(0, y1 - kGap, row1);

    l[2]->move(leftX, y1);
    l[3]->move(rightX, y1);
    const bool row2 = l[2]->visible() || l[3]->visible();
    // Going on from y1 = 14.75 with a row 10 high, y2 is 25.5 and the rule lies at 24.75, the
    // row's lower edge.
    const double y2 = y1 + kGap + (row2 ? std::max(l[2]->height(), l[3]->height()) : 0);
    rule(1, y2 - kGap, row2);

    l[4]->move(leftX, y2);
    const double y3 = y2 + kGap + (l[4]->visible() ? l[4]->height() : 0);
    rule(2, y3 - kGap, l[4]->visible());

    l[5]->move(leftX, y3);
    const double y4 = y3 + kGap + (l[5]->visible() ? l[5]->height() : 0);
    // No rule parts the riddle from the instructions. With a visible riddle the distance is 0.75 +
    // 1.5 = 2.25, the same as txtEdit_Change keeps while the riddle is being typed.
    l[6]->move(leftX, y4 + 1.5);
}

// The footer is one row at fixed places, so unlike the header it does not depend on the size of
// its texts.
void frmHeaderFooter::LayoutFooter()
{
    linFooter()->setPoints(0, 1.5, kPreviewHeaderWidth, 1.5);
    const double lefts[3] = {2.25, 189, 284};
    for (int i = 7; i <= 9; ++i)
        lblHdrFtr(i)->move(lefts[i - 7], 2.25);
}

// Fits the image into its container and centres it; needed after each new picture, since the
// result depends on the picture's natural size. A fitted width 12 units short of the container
// leaves 6 on either side. Whether the header shows a picture is decided by the container, so
// making the image visible at the end does not bring back one that was switched off.
void frmHeaderFooter::ResizePicture()
{
    Image* img = m_imgPicture;
    img->setVisible(false);
    img->setStretch(false);
    const QSizeF size = FitPicture(img->naturalSize(), {kPreviewPictureWidth, kPreviewPictureHeight});
    img->move((m_picImageContainer->width() - size.width()) / 2, (m_picImageContainer->height() - size.height()) / 2,
              size.width(), size.height());
    img->setStretch(true);
    img->setVisible(true);
}

// ---- Apply ---------------------------------------------------------------------------------

void LayOutForHeader(WorksheetForm& form)
{
    // The page is hidden while it is laid out anew, so the steps in between do not show, and it
    // comes back when everything has its place. A form without a page goes through the same steps.
    PictureBox* page = form.picWorksheet();
    if (page)
        page->setVisible(false);
    // Marks the time in which SetupHdrFtr puts the header and footer in place; it is down again
    // before the page below them is laid out.
    App().IsApplyingHeaderFooter = true;
    form.runStep("SetupHdrFtr", [&] { SetupHdrFtr(form); });
    App().IsApplyingHeaderFooter = false;
    form.LayOutAfterChange(QStringLiteral("on the page under this header"), [&] { form.AdjustLayout(); });
    form.KeepAnswerKeyMarkWithAnswers();
    if (page)
        page->setVisible(true);
}

// Returns false when the header and footer would take too much of the paper; cmdOK_Click then
// keeps the dialog open. Without a worksheet there is nothing to apply, and the answer is true so
// that OK can close.
bool frmHeaderFooter::ApplyHeaderFooter()
{
    if (!m_worksheet)
        return true;
    WorksheetForm& w = *m_worksheet;
    AppState& app = App();
    // The edits are taken only where the header and footer they give leave the questions half
    // the paper; otherwise the worksheet stays as it is and the editor says why.
    clsHdrFtr h;
    // The trial copy starts from the worksheet's present settings, so whatever the dialog does not
    // edit passes through unchanged. Label 10 is one such part: it is copied here and back below,
    // but not touched in between.
    h.General() = w.WS().HdrFtr().General();
    h.Picture() = w.WS().HdrFtr().Picture();
    for (int i = 0; i <= 10; ++i)
        h.Labels(i) = w.WS().HdrFtr().Labels(i);
    clsHeaderFooterGeneral& g = h.General();
    const clsHeaderFooterGeneral& mine = WS().HdrFtr().General();
    // cboFonts_Click gives all ten labels one font, so label 0 can stand for them. Asking the
    // label rather than the font box also works when the box has nothing selected.
    g.strFontName = lblHdrFtr(0)->fontName();
    g.blnAutoQuote = chkAutoQuote->isChecked();
    g.strQuoteType = cboQuotation->currentText();
    g.blnAutoDate = chkAutoDate->isChecked();
    g.intDateField = static_cast<Integer>(cboDate->currentIndex());
    g.lngLineColor = mine.lngLineColor;
    g.intLineStyle = mine.intLineStyle;
    g.intLinePrintWidth = mine.intLinePrintWidth;
    g.lngFontColor = mine.lngFontColor;

    clsHeaderFooterPicture& p = h.Picture();
    p.strPath = WS().HdrFtr().Picture().strPath;
    // The side is stored for a hidden picture too, so it comes back in its old place when shown
    // again.
    p.blnLeft = optAlignPicture[0]->isChecked();
    p.blnVisible = chkPicture->isChecked();

    for (int i = 0; i <= 9; ++i) {
        const Label* l = lblHdrFtr(i);
        clsHeaderFooterLabels& s = h.Labels(i);
        s.strCaption = l->caption();
        s.blnVisible = l->visible();
        // Goes by steps, not in proportion: a preview size of 16 is stored as 11.25.
        s.sngFontSize = ToWorksheetFontSize(static_cast<float>(l->fontSize()));
    }
    h.Labels(7).strCaption = app.OptionSettings.CopyrightText;
    if (!HeaderAndFooterFitThePaper(w, h)) {
        MsgBox(HeaderAndFooterRoomText(), vbInformation);
        return false;
    }
    clsHdrFtr& applied = w.WS().HdrFtr();
    // From here on the worksheet itself is changed; up to this point a refusal has nothing to
    // undo.
    applied.General() = h.General();
    applied.Picture() = h.Picture();
    for (int i = 0; i <= 10; ++i)
        applied.Labels(i) = h.Labels(i);

    LayOutForHeader(w);
    return true;
}

// The result does not matter here, as the dialog stays open either way, and ApplyHeaderFooter
// shows its own message.
void frmHeaderFooter::cmdApply_Click() { ApplyHeaderFooter(); }

void frmHeaderFooter::cmdOK_Click()
{
    // Edits the worksheet cannot take keep the editor open, to be mended.
    if (ApplyHeaderFooter())
        accept();
}

void frmHeaderFooter::cmdHelp_Click() { ShowHelpTopic(QStringLiteral("Customize the Header and Footer.htm")); }

// ---- In-place editing ----------------------------------------------------------------------

int frmHeaderFooter::editedLabel(const QPlainTextEdit* box) const
{
    // Asks for visibility within the canvas, so an open box still counts while the dialog as a
    // whole is not on the screen. A hidden box gives -1 although its tag still names the last
    // label.
    auto* b = dynamic_cast<const EditBox*>(box);
    return b && b->isVisibleTo(b->parentWidget()) ? b->tag : -1;
}

void frmHeaderFooter::hideEditBoxes()
{
    txtEdit->hide();
    txtEdit2->hide();
}

// Puts a text into a box without its being taken for typing: m_settingBox makes the textChanged
// handlers return at once.
void frmHeaderFooter::setBoxText(QPlainTextEdit* box, const QString& text)
{
    m_settingBox = true;
    QString lines = text;
    // CR LF goes first. Replacing single CRs before it would turn one break into two.
    lines.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    lines.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    box->setPlainText(lines);
    m_settingBox = false;
}

// Replaces the box's text with what the worksheet file can hold of it, and tells the user which
// characters were dropped. Most keystrokes change nothing and leave at the first comparison.
void frmHeaderFooter::keepToWorksheetFile(QPlainTextEdit* box)
{
    const QString text = box->toPlainText();
    qsizetype cursor = box->textCursor().position();
    const win1252::KeptText kept = win1252::keptInFile(text, cursor);
    if (kept.text == text)
        return;
    m_settingBox = true;
    box->setPlainText(kept.text);
    // setPlainText sends the cursor to the start, so it has to be put back where the typing was.
    QTextCursor at = box->textCursor();
    at.setPosition(static_cast<int>(cursor));
    box->setTextCursor(at);
    m_settingBox = false;
    // The text can differ without a character being reported as lost; that needs no message.
    if (kept.notKept.isEmpty())
        return;
    auto* edit = static_cast<EditBox*>(box);
    // The message takes the focus, which would otherwise hide the box in the middle of the edit.
    edit->holdOpen = true;
    MsgBox(win1252::notKeptText(kept.notKept), vbInformation);
    edit->holdOpen = false;
    box->setFocus();
}

void frmHeaderFooter::holdToTextLimit(QPlainTextEdit* box)
{
    const QString text = box->toPlainText();
    const int excess = static_cast<int>(text.size()) - kMaxHeaderTextLength;
    if (excess <= 0)
        return;
    // What was typed or pasted last stands before the cursor: the part of it that does not fit
    // goes, and the rest of the text stays as it was.
    const int from = std::max(0, box->textCursor().position() - excess);
    // With 5 characters too many and the cursor at 40, from is 35: characters 35 to 39 go, and the
    // cursor ends at 35. If the cursor stands nearer the start than the excess, the cut begins at
    // 0 and reaches past it.
    m_settingBox = true;
    box->setPlainText(text.left(from) + text.mid(from + excess));
    QTextCursor cursor = box->textCursor();
    cursor.setPosition(from);
    box->setTextCursor(cursor);
    m_settingBox = false;
    // The message comes once each time a label is opened, as lblHdrFtr_Click resets the flag; the
    // cutting goes on without it.
    if (m_toldTextLimit)
        return;
    m_toldTextLimit = true;
    auto* edit = static_cast<EditBox*>(box);
    edit->holdOpen = true;
    MsgBox(HeaderTextLimitText(), vbInformation);
    edit->holdOpen = false;
    box->setFocus();
}

void frmHeaderFooter::placeEditBox(QPlainTextEdit* box, int i)
{
    Label* l = lblHdrFtr(i);
    PageCanvas* canvas = i <= 6 ? m_headerCanvas : m_footerCanvas;
    // Labels 5 and 6 wrap, and a wider box would break their lines at other words than the label
    // does. The one-line labels get some room to spare.
    const double width = l->width() + (i <= 4 || i >= 8 ? kBoxExtra : 0);
    const QPointF at = canvas->toWidget({l->left(), l->top()});
    const QPointF size = canvas->toWidget({width, l->height()});
    // toAlignedRect rounds outwards, so the box covers the label completely.
    box->setGeometry(QRectF(at, QSizeF(size.x(), size.y())).toAlignedRect());
}

// Opens the edit box of the header or the footer over label i. Label 7 is left out because its
// text comes from the options. The order matters in one respect: the tag and the box's text are
// set before the user can type, since a change is written to whichever label the tag names.
void frmHeaderFooter::lblHdrFtr_Click(int i)
{
    if (i == 7 || i < 0 || i > 9)
        return;
    auto* box = static_cast<EditBox*>(i <= 6 ? txtEdit : txtEdit2);
    mintSelectedLabel = i;
    m_toldTextLimit = false;
    box->tag = i;
    Label* l = lblHdrFtr(i);
    box->setFont(boxFont(*l));
    // The box wraps where the label does, so the lines under edit look like those in the preview.
    box->setLineWrapMode(l->wordWrap() ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
    placeEditBox(box, i);
    setBoxText(box, l->caption());
    box->show();
    // Taking the focus also closes the other box if it was open, through its focusOutEvent.
    box->setFocus();
    box->moveCursor(QTextCursor::Start);
}

// Colours a label without text so that it can be found, and restores it once it has text. Must
// follow each change of caption.
void frmHeaderFooter::markEmptyLabel(Label* l)
{
    if (l->caption().isEmpty()) {
        l->setBackColor(kEmptyLabelColor);
        // An empty label sized to its text would have no width to click on. Wrapping labels hold
        // their width by themselves and need just the colour.
        if (!l->wordWrap()) {
            // An empty label keeps a small area that can be clicked.
            l->setAutoSize(false);
            l->setWidth(kEmptyWidth);
        }
    } else {
        l->setBackColor(kVbWhite);
        if (!l->autoSize())
            l->setAutoSize(true);
    }
}

// Copies the box to its label after each change, so the preview is up to date at any moment and
// Apply can read the labels alone.
void frmHeaderFooter::txtEdit_Change()
{
    const int i = static_cast<EditBox*>(txtEdit)->tag;
    Label* l = lblHdrFtr(i);
    if (!l)
        return;
    // An emptied label was fixed at 6 units wide; it must size itself again before it gets its new
    // text.
    if (!l->autoSize())
        l->setAutoSize(true);
    l->setCaption(txtEdit->toPlainText());
    // The riddle gains or loses lines while it is typed, so the instructions below it have to
    // follow.
    if (i == 5) {
        lblHdrFtr(6)->setTop(l->top() + l->height() + 2.25);
        l->setWidth(tableWidth());
    } else if (i == 6) {
        l->setWidth(tableWidth());
    }
    markEmptyLabel(l);
    // The label may have grown or shrunk, and the box has to cover it again.
    placeEditBox(txtEdit, i);
}

// The footer's counterpart of txtEdit_Change; its labels stand in one row, so none has to move
// when another grows.
void frmHeaderFooter::txtEdit2_Change()
{
    const int i = static_cast<EditBox*>(txtEdit2)->tag;
    Label* l = lblHdrFtr(i);
    if (!l)
        return;
    if (!l->autoSize())
        l->setAutoSize(true);
    l->setCaption(txtEdit2->toPlainText());
    markEmptyLabel(l);
    placeEditBox(txtEdit2, i);
}

// ---- Font-size menu ------------------------------------------------------------------------

void frmHeaderFooter::showSizeMenu(int i)
{
    // mnuFontSize_Click does nothing until a menu has been shown for a label.
    mblnSizeMenuShown = true;
    mintSelectedLabel = i;
    const double size = lblHdrFtr(i)->fontSize();
    for (size_t k = 0; k < mnuFontSize.size(); ++k)
        mnuFontSize[k]->setChecked(static_cast<float>(size) == kSizeMenuSizes[k]);
    // popup returns at once and the choice arrives later in mnuFontSize_Click, which is why the
    // label is remembered above.
    Popup->popup(QCursor::pos());
}

void frmHeaderFooter::lblHdrFtr_MouseDown(int i, Qt::MouseButton button)
{
    if (button != Qt::RightButton || i == 7 || i < 0 || i > 9)
        return;
    hideEditBoxes();
    showSizeMenu(i);
}

void frmHeaderFooter::txtEdit_MouseDown(int box)
{
    auto* b = static_cast<EditBox*>(box == 0 ? txtEdit : txtEdit2);
    // The box lies over the label it edits, so a right press on it is meant for that label.
    const int i = b->tag;
    if (box == 0)
        hideEditBoxes();
    else
        b->hide();
    if (i >= 0)
        showSizeMenu(i);
}

void frmHeaderFooter::setLabelDialogSize(Label* l, double size)
{
    PageFont f = l->font();
    f.size = size;
    l->setFont(f);
}

void frmHeaderFooter::mnuFontSize_Click(int entry)
{
    if (!mblnSizeMenuShown || entry < 0 || entry >= static_cast<int>(kSizeMenuSizes.size()))
        return;
    if (Label* l = lblHdrFtr(mintSelectedLabel))
        setLabelDialogSize(l, kSizeMenuSizes[static_cast<size_t>(entry)]);
    // Choosing a checkable entry also switches its mark; showSizeMenu sets the marks afresh from
    // the next label's size.
    for (QAction* a : mnuFontSize)
        a->setChecked(false);
    // A new size changes the height of a header row. The footer's places are fixed, so it needs no
    // new layout.
    LayoutHeader();
}

// ---- Fields and date -----------------------------------------------------------------------

void frmHeaderFooter::chkFields_Click()
{
    if (App().IsLoading)
        return;
    // The label being edited may be among those about to disappear.
    hideEditBoxes();
    for (int i = 0; i <= 6; ++i)
        lblHdrFtr(i)->setVisible(chkFields[static_cast<size_t>(i)]->isChecked());
    lblHdrFtr(8)->setVisible(chkFields[7]->isChecked());
    lblHdrFtr(9)->setVisible(chkFields[8]->isChecked());
    LayoutHeader();
    LayoutFooter();
}

void frmHeaderFooter::StampDate()
{
    // Fields 1 to 4 in the list are labels 0 to 3, the ones that can take a date.
    const int field = cboDate->findText(cboDate->currentText());
    if (field < 0 || field > 3)
        return;
    Label* l = lblHdrFtr(field);
    l->setCaption(HeaderDateText());
    markEmptyLabel(l);
}

void frmHeaderFooter::chkAutoDate_Click()
{
    if (App().IsLoading)
        return;
    hideEditBoxes();
    // Switching on writes the date into the chosen field; switching off puts "Date:" there, to be
    // filled in by hand. Either way the field's earlier caption is replaced.
    if (chkAutoDate->isChecked()) {
        StampDate();
    } else if (const int field = cboDate->currentIndex(); field >= 0 && field <= 3) {
        lblHdrFtr(field)->setCaption(QStringLiteral("Date:"));
        markEmptyLabel(lblHdrFtr(field));
    }
}

// Choosing another field does the same for it: the date if Auto Date is on, otherwise "Date:". The
// field chosen before keeps its caption.
void frmHeaderFooter::cboDate_Click() { chkAutoDate_Click(); }

// ---- Riddle or quotation -------------------------------------------------------------------

void frmHeaderFooter::placeInstructionsBelowRiddle(double gap)
{
    // Nothing but label 6 has to move, since what stands above the riddle does not depend on its
    // height.
    const Label* riddle = lblHdrFtr(5);
    lblHdrFtr(6)->setTop(riddle->top() + riddle->height() + gap);
}

// The type is told by its text in the list, so these names must match those QuoteTypes gives. With
// no type selected or an unknown one the riddle stays as it is.
void frmHeaderFooter::newQuotation()
{
    const QString type = cboQuotation->currentText();
    Label* riddle = lblHdrFtr(5);
    if (type == QLatin1String("Quotation"))
        riddle->setCaption(GetRandomQuotation());
    else if (type == QLatin1String("Riddle"))
        riddle->setCaption(GetRandomRiddle());
    else if (type == QLatin1String("Custom"))
        riddle->setCaption(GetRandomCustomQuote());
    else
        return;
    markEmptyLabel(riddle);
    placeInstructionsBelowRiddle(1.5);
}

void frmHeaderFooter::cboQuotation_Click()
{
    hideEditBoxes();
    // Selecting the stored type during the load must not draw a new quotation.
    if (App().IsLoading)
        return;
    newQuotation();
}

void frmHeaderFooter::cmdGenerateQuotation_Click() { newQuotation(); }

void frmHeaderFooter::cmdCustom_Click()
{
    hideEditBoxes();
    // The riddle in the preview stays as it is; a custom text gets there through newQuotation
    // while the type is "Custom".
    ShowCustomQuoteEditor(this);
}

// ---- Picture -------------------------------------------------------------------------------

void frmHeaderFooter::chkPicture_Click()
{
    txtEdit->hide();
    const bool on = chkPicture->isChecked();
    // Set before the layout, because pictureShown reads the container's visibility and the width
    // of the text depends on it.
    m_picImageContainer->setVisible(on);
    for (QRadioButton* o : optAlignPicture)
        o->setEnabled(on);
    cmdLoadPicture->setEnabled(on);
    if (!App().IsLoading)
        LayoutHeader();
    placeInstructionsBelowRiddle(1.5);
}

void frmHeaderFooter::optAlignPicture_Click(int index)
{
    hideEditBoxes();
    // The container moves first, since LayoutHeader tells the picture's side from its left edge.
    // The tip gives way to a picture on the left.
    if (index == 0) {
        m_picImageContainer->setLeft(0);
        m_lblTip->setLeft(kTipLeftPictureLeftOption);
    } else {
        m_picImageContainer->setLeft(kPictureRight);
        m_lblTip->setLeft(kTipLeftDesigned);
    }
    if (!App().IsLoading)
        LayoutHeader();
}

void frmHeaderFooter::cmdLoadPicture_Click()
{
    hideEditBoxes();
    // Cancelling gives no choice, and both the picture and its path stay. Otherwise the picture
    // appears in the preview at once, while its path waits in the dialog's settings for Apply.
    if (std::optional<PictureChoice> choice = ChooseHeaderPicture(this)) {
        if (choice->drawing)
            m_imgPicture->setVectorPicture(choice->drawing);
        else
            m_imgPicture->setPicture(choice->image);
        WS().HdrFtr().Picture().strPath = choice->path;
        ResizePicture();
    }
}

// ---- Font, colours and rules ---------------------------------------------------------------

void frmHeaderFooter::cboFonts_Click()
{
    if (App().IsLoading)
        return;
    const QString name = cboFonts->currentText();
    const int charset = App().OptionSettings.CharSetNumber;
    for (int i = 0; i <= 9; ++i) {
        Label* l = lblHdrFtr(i);
        // Changes name and charset in a copy of each label's font, so sizes and styles differ
        // between labels as before.
        PageFont f = l->font();
        f.name = name;
        f.charset = charset;
        l->setFont(f);
    }
    // Another font brings other line heights, and the rows depend on those.
    LayoutHeader();
    LayoutFooter();
}

void frmHeaderFooter::tbHeaderFont_ButtonClick(const QString& key)
{
    const bool font = key == QLatin1String("FontColor");
    // The LineStyle button does its work through its drop-down menu, so a click on it ends here.
    if (!font && key != QLatin1String("LineColor"))
        return;
    CommonDialog& dialog = CommonDialog::forCommand();
    dialog.Flags = cdlCCRGBInit;
    if (!dialog.ShowColor())
        return;  // cancelled: every colour stays
    clsHeaderFooterGeneral& g = WS().HdrFtr().General();
    if (font) {
        // Kept twice: the settings carry the colour to the worksheet on Apply, the labels show it
        // now.
        g.lngFontColor = dialog.Color;
        for (int i = 0; i <= 9; ++i)
            lblHdrFtr(i)->setForeColor(dialog.Color);
    } else {
        g.lngLineColor = dialog.Color;
        for (int i = 0; i <= 2; ++i)
            linHeader(i)->setBorderColor(dialog.Color);
        linFooter()->setBorderColor(dialog.Color);
    }
}

void frmHeaderFooter::tbHeaderFont_ButtonMenuClick(const QString& key)
{
    bool ok = false;
    const int width = key.toInt(&ok);
    if (!ok)
        return;
    // The rules have two widths: the chosen one for print and a matching one for the screen. The
    // preview lines take the second; both are stored.
    const int screen = BorderWidthForPrintWidth(width);
    clsHeaderFooterGeneral& g = WS().HdrFtr().General();
    g.intLinePrintWidth = static_cast<Integer>(width);
    g.intLineStyle = static_cast<Integer>(screen);
    for (int i = 0; i <= 2; ++i)
        linHeader(i)->setBorderWidth(screen);
    linFooter()->setBorderWidth(screen);
    LayoutHeader();
    LayoutFooter();
}

// ---- Tabs and tip --------------------------------------------------------------------------

void frmHeaderFooter::optTabs_Click(int index)
{
    for (int i = 0; i < 5; ++i) {
        // All five are gone through, so the frame of the tab just left is hidden and disabled
        // along with showing the new one.
        const bool on = optTabs[static_cast<size_t>(i)]->isChecked();
        fraTabs[static_cast<size_t>(i)]->setVisible(on);
        fraTabs[static_cast<size_t>(i)]->setEnabled(on);
    }
    fraTabs[static_cast<size_t>(index)]->raise();
}

void frmHeaderFooter::Timer1_Timer()
{
    m_lblTip->setVisible(false);
    // A QTimer repeats by default; one tick is enough here.
    Timer1->stop();
}

void ShowHeaderFooterDialog(QWidget* owner)
{
    if (!owner)
        owner = frmMenu::instance();
    // The current worksheet may be missing; the dialog checks for that when it loads and when it
    // applies. exec returns after OK or Cancel, so the dialog can live on the stack.
    frmHeaderFooter dialog(App().CurrentWorksheetForm, owner);
    dialog.exec();
}

}  // namespace tv
