#include "app/HeaderFooter.h"

#include <QWidget>

#include "app/AppState.h"
#include "app/ErrorReport.h"
#include "app/Layout.h"
#include "app/Utilities.h"
#include "lib/Strings.h"
#include "lib/Win1252.h"
#include "platform/controls/MessageBox.h"
#include "platform/controls/Controls.h"
#include "platform/page/Fonts.h"
#include "platform/page/Metafile.h"
#include "platform/page/PageElements.h"
#include "platform/page/PagePainter.h"
#include "platform/page/TextMetrics.h"
#include "print/PrinterSurface.h"
#include "print/Quotations.h"

#include <QDate>
#include <QDir>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <limits>

namespace tv {

namespace {

// Gap between header rows, extra gap above the instructions, and the distances of the
// question area from the header and from the bottom margin.
constexpr double kRowGap = 1.5;
constexpr double kInstructionsGap = 5.25;
constexpr double kAreaBelowHeader = 12;
constexpr double kAreaAboveBottom = 24;
constexpr double kFooterRuleAboveMargin = 12;
constexpr double kFooterLabelBelowRule = 0.75;
constexpr double kScoreFromRight = 36;
constexpr double kRuleBeforeKey = 6;
// Room left between the lowest ink of a header row and the pen of the rule under it.
constexpr double kRuleInkGap = 0.75;
// Room left between the two fields of a header row.
constexpr double kFieldGap = 6;
// The end of a text cut to leave the questions their room.
constexpr QChar kCutTextEnd = QChar(0x2026);
// No size cap: every header and footer text at its own size.
constexpr double kOwnSizes = std::numeric_limits<double>::infinity();

// The step labels of the page set-up in the trace log.
void traceSetupStep(int step)
{
    if (App().IsTracing)
        WriteTraceLog(QStringLiteral("SetupForm %1").arg(step));
}

bool shown(const Element* e) { return e && e->visible(); }
double heightOf(const Element* e) { return e ? e->height() : 0; }

// How far the ink of a text's lines reaches left of where they start (a line beginning "A",
// "y" or "Z" leans past its place): a text set at a margin or at its column's start stands
// that much further in, so that none of its ink prints beyond it. The printer draws at twice
// the place with at most twice the size, so its ink reaches at most twice as far.
double inkBeforeStart(const Label* l)
{
    if (!shown(l) || l->caption().trimmed().isEmpty())
        return 0;
    const double reach = l->left() - l->ink().left();
    return reach > 0 ? reach + 0.01 : 0;
}

void setHorizontal(Line* l, double x1, double x2, double y)
{
    if (l)
        l->setPoints(x1, y, x2, y);
}

// How far below the bottom of a row of labels its rule stands: past any ink that hangs
// below the labels' boxes, by half the rule's pen (the wider of the screen's and the
// printer's) and a little more, so that no descender of the row touches the rule however
// large the row's font or however wide the rule.
double ruleDropBelow(const Line* rule, std::initializer_list<const Label*> row)
{
    double overhang = 0;
    for (const Label* l : row)
        if (shown(l))
            overhang = std::max(overhang, l->ink().bottom() - (l->top() + l->height()));
    return overhang + (rule ? RuleInkWidth(*rule) / 2 : 0) + kRuleInkGap;
}

// Where the header's columns and rules stand, by whether and where the picture shows.
struct HeaderColumns {
    bool picture = false;
    double leftX = 0, rightX = 0, ruleFrom = 0, ruleTo = 0, wrapWidth = 0;
};

HeaderColumns headerColumns(WorksheetPage& page)
{
    const clsPage& pg = page.WS.Page();
    const PictureBox* c = page.picImageContainer();
    HeaderColumns h;
    h.picture = shown(c);
    if (!h.picture) {
        h.leftX = pg.sngLMargin;
        h.rightX = pg.sngLMargin + 120;
        h.ruleFrom = pg.sngLMargin;
        h.ruleTo = pg.sngPaperWidth - pg.sngRMargin;
        h.wrapWidth = pg.sngWrkSpcWidth - 30;
    } else if (!page.WS.HdrFtr().Picture().blnLeft) {
        h.leftX = pg.sngWrkSpcLeft;
        h.rightX = pg.sngWrkSpcLeft + (pg.sngWrkSpcWidth - c->width()) / 2;
        h.ruleFrom = pg.sngWrkSpcLeft;
        h.ruleTo = c->left() - 6;
        h.wrapWidth = pg.sngWrkSpcWidth - c->width() - 15;
    } else {
        const double a = c->left() + c->width() + 6;
        h.leftX = a;
        h.rightX = a + (pg.sngPaperWidth - a - pg.sngRMargin) / 2;
        h.ruleFrom = a;
        h.ruleTo = pg.sngPaperWidth - pg.sngRMargin;
        h.wrapWidth = pg.sngWrkSpcWidth - c->width() - 15;
    }
    return h;
}

// A title wider than the rule under it wraps to the rule's length (the rule as an answer
// key draws it, short of the answer-key mark, when no picture shows); the printer wraps it
// at the same words. A title that fits keeps its one line.
void fitTitle(WorksheetPage& page, const HeaderColumns& h)
{
    Label* title = page.lblHdrFtr(4);
    if (!title)
        return;
    double room = h.ruleTo - h.leftX;
    if (!h.picture)
        room -= kAnswerKeySize + kRuleBeforeKey;
    room = std::max(room, 1.0);
    const QString wrapTag = QStringLiteral("WrapText");
    if (measureText(title->caption(), title->font()).width > room) {
        title->setWordWrap(true);
        title->setWidth(room);
        SetTagValue(*title, wrapTag, QStringLiteral("True"));
    } else {
        title->setWordWrap(false);
        if (!GetTagValue(*title, wrapTag).isEmpty())
            SetTagValue(*title, wrapTag, QString());
    }
}

void layOutFooter(WorksheetPage& page, double cap = kOwnSizes);
bool keepToHalfThePaper(WorksheetPage& page);

// The printer prints a label's lines where the page draws them only when the label is tagged
// to wrap (otherwise every line after the first starts at the paper's left edge): a header or
// footer text that is wrapped, or that holds line breaks of its own, is tagged; a text of one
// line is not.
void tagLinesForPrinter(Label* l)
{
    if (!l)
        return;
    const QString wrapTag = QStringLiteral("WrapText");
    if (l->wordWrap() || l->lineCount() > 1)
        SetTagValue(*l, wrapTag, QStringLiteral("True"));
    else if (!GetTagValue(*l, wrapTag).isEmpty())
        SetTagValue(*l, wrapTag, QString());
}

}  // namespace

// ---- WorksheetPage -----------------------------------------------------------------------

PictureBox* WorksheetPage::picWorksheet() const { return elements.page; }
Label* WorksheetPage::lblHdrFtr(int i) const { return elements.headerLabels.at(i); }
Line* WorksheetPage::linHdrFtr(int i) const { return elements.headerRules.at(i); }
PictureBox* WorksheetPage::picImageContainer() const { return elements.pictureBox; }
Image* WorksheetPage::imgPicture() const { return elements.picture; }
Image* WorksheetPage::imgAnswerKey1() const { return elements.answerKey1.at(0); }
Image* WorksheetPage::imgAnswerKey2() const { return elements.answerKey2.at(0); }

// ---- Paper and window ---------------------------------------------------------------------

PaperGeometry GeometryForPaper(int paperSize)
{
    switch (paperSize) {
    case 5:
        return {9210, 10455, 504};
    case 9:
        return {8922, 8799, 421.2};
    default:
        return {9210, 8295, 396};
    }
}

const QImage& AnswerKeyPicture()
{
    // A red seal: a ring, a check mark and the word KEY, on a transparent ground.
    static const QImage picture = [] {
        QImage img(144, 144, QImage::Format_ARGB32_Premultiplied);
        img.fill(Qt::transparent);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        const QColor red(200, 16, 32);
        p.setPen(QPen(red, 9));
        p.setBrush(QColor(255, 255, 255));
        p.drawEllipse(QRectF(6, 6, 132, 132));
        p.setPen(QPen(red, 3));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QRectF(18, 18, 108, 108));
        QPainterPath check;
        check.moveTo(38, 62);
        check.lineTo(62, 86);
        check.lineTo(108, 34);
        p.setPen(QPen(red, 13, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(check);
        QFont f(QStringLiteral("Liberation Sans"));
        f.setPixelSize(30);
        f.setBold(true);
        p.setFont(f);
        p.setPen(red);
        p.drawText(QRectF(18, 88, 108, 34), Qt::AlignCenter, QStringLiteral("KEY"));
        return img;
    }();
    return picture;
}

void SetQuestionAreaAcross(clsPage& pg)
{
    pg.sngWrkSpcWidth = pg.sngPaperWidth - pg.sngLMargin - pg.sngRMargin;
    pg.sngWrkSpcLeft = pg.sngLMargin;
    pg.sngWrkSpcRight = pg.sngWrkSpcLeft + pg.sngWrkSpcWidth;
}

Single QuestionAreaHeight(const clsPage& pg, Single top, const Line* footerRule)
{
    Single height = pg.sngPaperHeight - top - pg.sngBMargin - static_cast<Single>(kAreaAboveBottom);
    // A footer of several lines lifts its rule: the area ends as far above it as ever.
    if (footerRule && footerRule->visible()) {
        const double lifted = pg.sngPaperHeight - pg.sngBMargin - kFooterRuleAboveMargin - footerRule->y1();
        if (lifted > 1e-9)
            height = static_cast<Single>(height - lifted);
    }
    return height;
}

void SetQuestionAreaFrom(clsPage& pg, double top, const Line* footerRule)
{
    pg.sngWrkSpcTop = static_cast<Single>(top);
    pg.sngWrkSpcHeight = QuestionAreaHeight(pg, pg.sngWrkSpcTop, footerRule);
    pg.sngWrkSpcCenterH = pg.sngWrkSpcTop + pg.sngWrkSpcHeight / 2;
    pg.sngWrkSpcCenterW = pg.sngWrkSpcLeft + pg.sngWrkSpcWidth / 2;
}

void SetupForm(WorksheetPage& page)
{
    AppState& app = App();
    clsPage& pg = page.WS.Page();
    traceSetupStep(1);

    traceSetupStep(2);
    // Page defaults of a new worksheet; an opened file keeps its own page.
    if (!app.IsOpeningFile) {
        const PrintSettingsRecord& ps = app.PrintSettings;
        pg.intPaperSize = static_cast<Integer>(ps.PaperSize);
        pg.sngPaperWidth = ps.PaperWidth;
        pg.sngPaperHeight = ps.PaperHeight;
        pg.sngLMargin = ps.LMargin;
        pg.sngRMargin = ps.RMargin;
        pg.sngTMargin = ps.TMargin;
        pg.sngBMargin = ps.BMargin;
    }
    traceSetupStep(3);
    if (!app.OptionSettings.Cascade && page.placeWindowTopLeft)
        page.placeWindowTopLeft();

    traceSetupStep(4);
    // Window, option panel (twips) and page canvas (page units) for the paper.
    const PaperGeometry g = GeometryForPaper(pg.intPaperSize);
    if (page.sizeWindow)
        page.sizeWindow(g.windowWidth, g.windowHeight);
    if (ControlPanelBox* panel = page.elements.panel)
        panel->move(-15, 0, 2925, g.pageHeight * 20);
    if (PictureBox* canvas = page.picWorksheet())
        canvas->move(145.5, 0, 310.5, g.pageHeight);

    traceSetupStep(5);
    // Toolbar, tab control and question-count box (twips inside the panel).
    if (Toolbar* tb = page.elements.toolbar) {
        static const char* const tips[] = {"Generate  F5", "Answers  F6", "Clear Answers  F7",
                                           "Help for this Worksheet  F8"};
        static const char* const images[] = {"Generate", "Answers", "ClearAnswers", "Help"};
        tb->setFlat(true);
        for (int i = 1; i <= 4 && i <= tb->buttonCount(); ++i) {
            tb->button(i)->setImage(QString::fromLatin1(images[i - 1]));
            tb->button(i)->setToolTipText(QString::fromLatin1(tips[i - 1]));
        }
        tb->setTop(30);
        tb->setLeft(960);
        tb->setWidth(1875);
        tb->setVisible(true);
    }
    if (TabControl* tabs = page.elements.tabs)
        tabs->move(-15, 585, 2915, 20.0 * pg.sngPaperHeight - 585);
    if (TextBox* q = page.elements.questionCount) {
        q->setFontBold(false);
        q->move(285, 105, 405, 285);
        q->setToolTipText(QStringLiteral("Number of Questions"));
    }

    traceSetupStep(6);
    // Header and footer elements: the templates are tagged first so that every copy
    // carries the tag the appliers skip.
    Label* label0 = page.lblHdrFtr(0);
    Line* line0 = page.linHdrFtr(0);
    if (label0) {
        SetTagValue(*label0, QStringLiteral("Group"), QStringLiteral("HdrFtr"));
        label0->setAutoSize(true);
    }
    if (line0)
        SetTagValue(*line0, QStringLiteral("Group"), QStringLiteral("HdrFtr"));
    if (label0)
        for (int i = 1; i <= 9; ++i)
            page.elements.headerLabels.load(i);
    if (line0)
        for (int i = 1; i <= 3; ++i)
            page.elements.headerRules.load(i);
    traceSetupStep(7);
    for (int i : {5, 6})
        if (Label* l = page.lblHdrFtr(i))
            l->setWordWrap(true);
    PictureBox* container = page.picImageContainer();
    if (container) {
        container->setBackColor(kVbWhite);
        container->setWidth(kHeaderPictureWidth);
        container->setHeight(kHeaderPictureHeight);
    }

    traceSetupStep(8);
    if (page.showFontToolbar)
        page.showFontToolbar();

    traceSetupStep(9);
    SetQuestionAreaAcross(pg);

    traceSetupStep(10);
    // The answer-key marks: one at the top right of the question area, one over the
    // header picture. A new mark starts hidden; a mark that a page set up again shows
    // stays with its answers (the header set-up puts it where the new header has it).
    Image* key1 = page.imgAnswerKey1();
    if (!key1 && page.picWorksheet()) {
        key1 = page.host.add<Image>(QStringLiteral("imgAnswerKey1"), page.picWorksheet());
        key1->setVisible(false);
    }
    if (key1) {
        key1->setStretch(true);
        key1->setPicture(AnswerKeyPicture());
        key1->move(pg.sngWrkSpcRight - kAnswerKeySize, pg.sngTMargin, kAnswerKeySize, kAnswerKeySize);
    }
    Image* key2 = page.imgAnswerKey2();
    if (!key2 && container) {
        key2 = page.host.add<Image>(QStringLiteral("imgAnswerKey2"), container);
        key2->setVisible(false);
    }
    if (key2 && container) {
        key2->setStretch(true);
        key2->setPicture(AnswerKeyPicture());
        key2->move(container->width() / 2 - kAnswerKeySize / 2, container->height() / 2 - kAnswerKeySize / 2,
                   kAnswerKeySize, kAnswerKeySize);
    }
}

// ---- Header and footer --------------------------------------------------------------------

QString HeaderTextLimitText()
{
    return QStringLiteral("A header or footer text holds at most %1 characters.").arg(kMaxHeaderTextLength);
}

const QStringList& QuoteTypes()
{
    static const QStringList types = {QStringLiteral("Quotation"), QStringLiteral("Riddle"), QStringLiteral("Custom")};
    return types;
}

CleanedHeaderText CleanHeaderText(const QString& text, int most)
{
    CleanedHeaderText out;
    const QString printable = WithoutControlCharacters(text);
    out.unprintable = printable != text;
    win1252::KeptText kept = win1252::keptInFile(printable);
    out.notKept = std::move(kept.notKept);
    out.text = std::move(kept.text);
    if (out.text.size() > most) {
        out.text.truncate(most);
        out.cut = true;
    }
    return out;
}

QString HeaderDateText()
{
    // A month whose name in the user's language a worksheet file cannot keep is named in
    // English, so that the page shows what its file keeps.
    const QDate today = QDate::currentDate();
    const QString local = QLocale::system().toString(today, QStringLiteral("MMMM d"));
    if (win1252::keptInFile(local).notKept.isEmpty())
        return local;
    return QLocale(QLocale::English, QLocale::UnitedStates).toString(today, QStringLiteral("MMMM d"));
}

namespace {

// SetupHdrFtr; true when the header and footer took no more than half the paper at the sizes
// asked for.
bool setUpHeaderAndFooter(WorksheetPage& page)
{
    const AppState& app = App();
    clsHdrFtr& h = page.WS.HdrFtr();
    const clsHeaderFooterGeneral& general = h.General();

    for (int i = 0; i <= 9; ++i) {
        Label* l = page.lblHdrFtr(i);
        if (!l)
            continue;
        const clsHeaderFooterLabels& settings = h.Labels(i);
        PageFont f = l->font();
        f.name = general.strFontName;
        f.charset = app.OptionSettings.CharSetNumber;
        f.size = settings.sngFontSize;
        f.italic = i == 5 ? true : f.italic;
        l->setCaption(settings.strCaption);
        l->setFont(f);
        l->setForeColor(general.lngFontColor);
        l->setVisible(settings.blnVisible);
    }
    for (int i = 0; i <= 3; ++i) {
        Line* r = page.linHdrFtr(i);
        if (!r)
            continue;
        r->setBorderColor(general.lngLineColor);
        r->setBorderWidth(general.intLineStyle);
        SetTagValue(*r, QStringLiteral("PrintWidth"), QString::number(general.intLinePrintWidth));
    }

    // The automatic riddle or quotation is drawn only on the page; while the header dialog
    // applies its edits the text the user sees there stays.
    if (!app.IsApplyingHeaderFooter && general.blnAutoQuote) {
        if (Label* l = page.lblHdrFtr(5)) {
            if (general.strQuoteType == QLatin1String("Riddle"))
                l->setCaption(GetRandomRiddle());
            else if (general.strQuoteType == QLatin1String("Quotation"))
                l->setCaption(GetRandomQuotation());
            else if (general.strQuoteType == QLatin1String("Custom"))
                l->setCaption(GetRandomCustomQuote());
        }
    }
    if (general.blnAutoDate) {
        if (Label* l = page.lblHdrFtr(general.intDateField))
            l->setCaption(HeaderDateText());
    }
    // The page shows what its file keeps of a text: a character the file has no place for
    // (the editors take none; settings written by hand may hold one) is left out.
    for (int i = 0; i <= 9; ++i)
        if (Label* l = page.lblHdrFtr(i))
            l->setCaption(win1252::keptInFile(l->caption()).text);

    // The answer-key mark stays with the answers it marks: a page showing its answers keeps
    // the mark, over the picture or at the end of the header rules as the new header has it.
    const Image* key1 = page.imgAnswerKey1();
    const Image* key2 = page.imgAnswerKey2();
    const bool marked = (key1 && key1->visible()) || (key2 && key2->visible());

    SetupPicture(page);
    SetupWorksheetHeader(page);
    const bool asAsked = SetupWorksheetFooter(page);

    if (marked) {
        ShowAnswerKeyImage(page, false);
        ShowAnswerKeyImage(page, true);
    }
    return asAsked;
}

}  // namespace

void SetupHdrFtr(WorksheetPage& page) { setUpHeaderAndFooter(page); }

bool HeaderAndFooterFitThePaper(const WorksheetPage& page, clsHdrFtr& proposed)
{
    // The page's header and footer elements, made afresh on a page of their own, take the
    // settings as the page would: the page itself is left as it is.
    ElementHost host;
    auto* canvas = host.add<PictureBox>(QStringLiteral("picWorksheet"), nullptr);
    if (const PictureBox* real = page.picWorksheet())
        canvas->move(real->left(), real->top(), real->width(), real->height());
    const QString labelsName = QStringLiteral("lblHdrFtr"), rulesName = QStringLiteral("linHdrFtr");
    host.addAt<Label>(labelsName, 0, canvas)->setAutoSize(true);
    host.addAt<Line>(rulesName, 0, canvas);
    for (int i = 1; i <= 9; ++i)
        host.load(labelsName, i);
    for (int i = 1; i <= 3; ++i)
        host.load(rulesName, i);
    WorksheetPageElements e;
    e.page = canvas;
    e.headerLabels = host.array<Label>(labelsName);
    e.headerRules = host.array<Line>(rulesName);
    for (int i = 0; i <= 9; ++i) {
        Label* l = e.headerLabels.at(i);
        if (const Label* real = page.lblHdrFtr(i))
            l->setFont(real->font());
        l->setWordWrap(i == 5 || i == 6);
    }
    e.pictureBox = host.addAt<PictureBox>(QStringLiteral("picImageContainer"), 0, canvas);
    e.pictureBox->move(0, 0, kHeaderPictureWidth, kHeaderPictureHeight);
    e.picture = host.addAt<Image>(QStringLiteral("imgPicture"), 0, e.pictureBox);

    clsWorkSheetSettings ws;
    ws.Page() = page.WS.Page();
    clsHdrFtr& h = ws.HdrFtr();
    h.General() = proposed.General();
    h.Picture() = proposed.Picture();
    h.Picture().strPath.clear();  // the picture's box takes its size whatever it shows
    for (int i = 0; i <= 9; ++i)
        h.Labels(i) = proposed.Labels(i);
    WorksheetPage trial(host, ws, std::move(e));

    AppState& app = App();
    const bool applying = std::exchange(app.IsApplyingHeaderFooter, true);
    const bool opening = std::exchange(app.IsOpeningFile, false);
    const bool fits = setUpHeaderAndFooter(trial);
    app.IsApplyingHeaderFooter = applying;
    app.IsOpeningFile = opening;
    return fits;
}

QString HeaderAndFooterRoomText()
{
    return QStringLiteral("The header and footer may take at most half the height of the paper, and these texts "
                          "at these sizes would take more. Make a text shorter or smaller, or hide it.");
}

QSizeF FitPicture(QSizeF natural, QSizeF box)
{
    double w = natural.width(), h = natural.height();
    const double bw = box.width(), bh = box.height();
    if (w <= 0 || h <= 0)
        return box;
    if (h < bh && w < bw) {
        w = w * bh / h;
        h = bh;
        if (w < bw) {
            h = h * bw / w;
            w = bw;
        }
    }
    if (h >= bh) {
        w = w * bh / h;
        h = bh;
    }
    if (w >= bw) {
        h = h * bw / w;
        w = bw;
    }
    return {w, h};
}

void PlacePictureBox(WorksheetPage& page)
{
    const clsHeaderFooterPicture& p = page.WS.HdrFtr().Picture();
    const clsPage& pg = page.WS.Page();
    PictureBox* c = page.picImageContainer();
    if (!c)
        return;
    if (p.blnVisible) {
        c->setTop(pg.sngTMargin);
        c->setLeft(p.blnLeft ? pg.sngLMargin : pg.sngPaperWidth - pg.sngRMargin - c->width());
        c->setVisible(true);
    } else {
        c->setVisible(false);
    }
}

void SetupPicture(WorksheetPage& page)
{
    const clsHeaderFooterPicture& p = page.WS.HdrFtr().Picture();
    PictureBox* c = page.picImageContainer();
    Image* img = page.imgPicture();

    if (img) {
        bool missing = false;
        if (!p.strPath.isEmpty()) {
            // A file that is gone, or that is there but gives no picture (damaged, empty, a
            // folder, a kind that cannot be decoded, far too large), gives no picture; the box
            // then keeps its full size and the path stays. A metafile comes as a drawing.
            const PictureFileRead read = img->loadPicture(p.strPath);
            missing = !read.ok();
            if (read.status == PictureFileRead::NotFound)
                MsgBox(QStringLiteral("The previously saved picture file could not be found."), vbInformation);
            else if (missing)
                MsgBox(QStringLiteral("The picture file \"%1\" could not be read. %2")
                           .arg(QDir::toNativeSeparators(p.strPath), read.reason),
                       vbInformation);
        }
        img->setVisible(false);
        img->setStretch(false);
        QSizeF natural(img->width(), img->height());
        if (missing || !img->hasPicture())
            natural = QSizeF();
        // A metafile reckons what it costs to show at the most this box takes on a screen.
        static_assert(wmflimits::kShownWidth == kHeaderPictureWidth * 2 * 96 / 72
                      && wmflimits::kShownHeight == kHeaderPictureHeight * 2 * 96 / 72);
        const QSizeF fitted = FitPicture(natural, {kHeaderPictureWidth, kHeaderPictureHeight});
        const double w = fitted.width(), h = fitted.height();
        img->setWidth(w);
        img->setHeight(h);
        if (c)
            img->move((c->width() - w) / 2, (c->height() - h) / 2);
        img->setStretch(true);
        img->setVisible(true);
    }

    PlacePictureBox(page);
    // The riddle and the instructions wrap to the header's column, as the header rows measure
    // them, so that an opened page draws the lines it was laid out from.
    const HeaderColumns columns = headerColumns(page);
    for (int i : {5, 6})
        if (Label* l = page.lblHdrFtr(i))
            l->setWidth(columns.wrapWidth);
    // An opened page has its title as it was saved: wrapped again where it was wrapped, and
    // its rows stacked again from their lines.
    fitTitle(page, columns);
    if (App().IsOpeningFile)
        LayOutOpenedHeaderAndFooter(page);
}

namespace {

// Stacks the header rows from the lines each is drawn in; gives the top of the question area
// below them (and below the picture box when it shows). With a cap, every text takes its
// own size or the cap, whichever is smaller.
double layOutHeaderRows(WorksheetPage& page, double cap = kOwnSizes)
{
    clsPage& pg = page.WS.Page();
    const double t = pg.sngTMargin;
    PictureBox* c = page.picImageContainer();
    const HeaderColumns columns = headerColumns(page);
    const bool pictureShown = columns.picture;
    const double leftX = columns.leftX, rightX = columns.rightX;
    const double ruleFrom = columns.ruleFrom, ruleTo = columns.ruleTo, wrapWidth = columns.wrapWidth;

    Label* l[10];
    for (int i = 0; i <= 9; ++i)
        l[i] = page.lblHdrFtr(i);
    if (cap < kOwnSizes)
        for (int i : {4, 5, 6})
            if (l[i]) {
                const double own = page.WS.HdrFtr().Labels(i).sngFontSize;
                l[i]->setFontSize(std::min(own > 0 ? own : l[i]->fontSize(), cap));
            }
    fitTitle(page, columns);
    Line* rule[3] = {page.linHdrFtr(0), page.linHdrFtr(1), page.linHdrFtr(2)};

    // The two fields of a row keep apart: the right one a gap after the left one's end where
    // a long left field reaches past the right one's column, as far as the row's end (short of
    // the answer-key mark when no picture shows) lets it; a row too narrow for its fields at
    // their sizes takes them smaller, and one too narrow even at the smallest size wraps them
    // to their columns (a field alone to the row). Each starts from its own size and one line,
    // so a wider row gives them back.
    const double rowEnd = ruleTo - (pictureShown ? 0 : kAnswerKeySize + kRuleBeforeKey);
    auto fieldsApart = [&](int a, int b) {
        Label* left = shown(l[a]) ? l[a] : nullptr;
        Label* right = shown(l[b]) ? l[b] : nullptr;
        if (!left && !right)
            return rightX;
        const double sa = std::min<double>(page.WS.HdrFtr().Labels(a).sngFontSize, cap);
        const double sb = std::min<double>(page.WS.HdrFtr().Labels(b).sngFontSize, cap);
        const QString wrapTag = QStringLiteral("WrapText");
        for (Label* field : {left, right}) {
            if (!field)
                continue;
            field->setWordWrap(false);
            if (!GetTagValue(*field, wrapTag).isEmpty())
                SetTagValue(*field, wrapTag, QString());
        }
        double x = rightX;
        auto leftEnd = [&] { return leftX + inkBeforeStart(left) + left->width(); };
        auto end = [&] { return right ? x + right->width() : leftEnd(); };
        for (double size : FittingFontSizes(std::max(left ? sa : 0, right ? sb : 0))) {
            if (left)
                left->setFontSize(std::min(sa, size));
            if (right)
                right->setFontSize(std::min(sb, size));
            x = left ? std::max(rightX, leftEnd() + kFieldGap) : rightX;
            if (end() <= rowEnd)
                return x;
        }
        auto wrapTo = [&](Label* field, double width) {
            field->setWordWrap(true);
            field->setWidth(std::max(width, 1.0));
            SetTagValue(*field, wrapTag, QStringLiteral("True"));
        };
        if (left && right) {
            if (leftEnd() + kFieldGap > rightX)
                wrapTo(left, rightX - kFieldGap - leftX - inkBeforeStart(left));
            x = rightX;
            if (x + right->width() > rowEnd)
                wrapTo(right, rowEnd - x);
        } else if (left) {
            wrapTo(left, rowEnd - leftX - inkBeforeStart(left));
        } else {
            wrapTo(right, rowEnd - rightX);
        }
        return x;
    };
    const double rightX1 = fieldsApart(0, 1);
    const double rightX2 = fieldsApart(2, 3);
    for (int i = 0; i <= 4; ++i)
        tagLinesForPrinter(l[i]);

    // The riddle and the instructions wrap to their column before the rows are measured,
    // so that the rows below them (and the question area) make room for every line.
    for (int i : {5, 6})
        if (l[i])
            l[i]->setWidth(wrapWidth);

    // A row of labels with its rule under it: the rule shows when any label of the row
    // does, and stands clear of the row's ink; the next row starts a gap below the rule.
    // A row with nothing shown adds only the gap.
    struct RowEnd {
        double rule, next;
    };
    auto textRow = [&](double top, std::initializer_list<const Label*> row, Line* r) {
        double height = 0;
        bool any = false;
        for (const Label* label : row)
            if (shown(label))
                any = true, height = std::max(height, heightOf(label));
        if (r)
            r->setVisible(any);
        if (!any)
            return RowEnd{top, top + kRowGap};
        const double y = top + height + ruleDropBelow(r, row);
        return RowEnd{y, y + kRowGap};
    };
    const double r1 = t;
    const RowEnd row1 = textRow(r1, {l[0], l[1]}, rule[0]);
    const double r2 = row1.next;
    const RowEnd row2 = textRow(r2, {l[2], l[3]}, rule[1]);
    const double r3 = row2.next;
    const RowEnd row3 = textRow(r3, {l[4]}, rule[2]);
    const double r4 = row3.next;
    const double e5 = shown(l[5]) ? r4 + heightOf(l[5]) + kRowGap : r4 + kRowGap;
    const double e6 = shown(l[6]) ? e5 + heightOf(l[6]) + kRowGap : e5 + kRowGap;

    if (l[0])
        l[0]->move(leftX + inkBeforeStart(l[0]), r1);
    if (l[1])
        l[1]->move(rightX1, r1);
    setHorizontal(rule[0], ruleFrom, ruleTo, row1.rule);
    if (l[2])
        l[2]->move(leftX + inkBeforeStart(l[2]), r2);
    if (l[3])
        l[3]->move(rightX2, r2);
    setHorizontal(rule[1], ruleFrom, ruleTo, row2.rule);
    if (l[4])
        l[4]->move(leftX + inkBeforeStart(l[4]), r3);
    setHorizontal(rule[2], ruleFrom, ruleTo, row3.rule);
    if (l[5])
        l[5]->move(leftX + inkBeforeStart(l[5]), r4);
    if (l[6]) {
        l[6]->setLeft(leftX + inkBeforeStart(l[6]));
        l[6]->setTop(shown(l[5]) ? l[5]->top() + l[5]->height() + kInstructionsGap : r4 + kRowGap);
    }
    // A line that begins with a glyph reaching left of where it starts (the "w" of some faces)
    // stands that much further right, so that no ink passes the column's start.
    for (int i : {0, 2, 4, 5, 6})
        if (shown(l[i]))
            if (const double over = leftX - l[i]->ink().left(); over > 0)
                l[i]->setLeft(leftX + over);

    // The question area below the header: below its text rows, and below the picture box
    // when it shows (a tall header beside the picture reaches lower than the box).
    double areaTop = e6 + kAreaBelowHeader;
    if (pictureShown)
        areaTop = std::max(areaTop, c->top() + c->height() + kAreaBelowHeader);
    for (int i : {5, 6})
        if (l[i])
            SetTagValue(*l[i], QStringLiteral("WrapText"), QStringLiteral("True"));
    return areaTop;
}

}  // namespace

void SetupWorksheetHeader(WorksheetPage& page)
{
    SetQuestionAreaFrom(page.WS.Page(), layOutHeaderRows(page), page.linHdrFtr(3));
}

void LayOutOpenedHeaderAndFooter(WorksheetPage& page)
{
    // The file keeps places in whole units and no wrapping: the rows are stacked again from
    // the lines their texts are drawn in. The question area the file keeps stays, unless the
    // header now reaches into it.
    clsPage& pg = page.WS.Page();
    const double areaTop = layOutHeaderRows(page);
    if (areaTop > pg.sngWrkSpcTop + 1e-3)
        SetQuestionAreaFrom(pg, areaTop, page.linHdrFtr(3));
    LayOutOpenedFooter(page);
    keepToHalfThePaper(page);
}

void LayOutOpenedFooter(WorksheetPage& page)
{
    // The footer is laid out again as the header editor lays it out: the file keeps its rule
    // and texts in whole units, where a footer of tall texts lifts them to none, and a footer
    // that was wrapped, or whose texts do not fit their line as the file has them (a file not
    // written by this program), is wrapped again. Its rule then stands where the page had it
    // and the layouts that end the question area above it end it where the file does; an area
    // reaching lower ends above it.
    clsPage& pg = page.WS.Page();
    layOutFooter(page);
    if (pg.sngWrkSpcHeight > QuestionAreaHeight(pg, pg.sngWrkSpcTop, page.linHdrFtr(3)) + 1e-3)
        SetQuestionAreaFrom(pg, pg.sngWrkSpcTop, page.linHdrFtr(3));
}

namespace {

// Places the footer's rule and texts, each text at its own size or the cap, whichever is
// smaller.
void layOutFooter(WorksheetPage& page, double cap)
{
    const clsPage& pg = page.WS.Page();
    const double standardY = pg.sngPaperHeight - pg.sngBMargin - kFooterRuleAboveMargin;
    // The footer's texts keep apart on their line: the middle one stands from the middle of
    // the page, or further left where it would reach the right one; a line too narrow for
    // them at their sizes takes them smaller, and one too narrow even at the smallest size
    // wraps the longer texts onto more lines, each to its share of the line. Each starts
    // from its own size and one line.
    Label* l[3] = {page.lblHdrFtr(7), page.lblHdrFtr(8), page.lblHdrFtr(9)};
    const double leftEdge = pg.sngLMargin, rightEdge = pg.sngPaperWidth - pg.sngRMargin;
    const double scoreEnd = rightEdge - kScoreFromRight;
    const QString wrapTag = QStringLiteral("WrapText");
    double own[3] = {};
    for (int i = 0; i < 3; ++i) {
        own[i] = page.WS.HdrFtr().Labels(7 + i).sngFontSize > 0 ? page.WS.HdrFtr().Labels(7 + i).sngFontSize
                 : l[i]                                        ? l[i]->fontSize()
                                                               : 0;
        own[i] = std::min(own[i], cap);
        if (l[i]) {
            l[i]->setWordWrap(false);
            if (!GetTagValue(*l[i], wrapTag).isEmpty())
                SetTagValue(*l[i], wrapTag, QString());
        }
    }
    // Places the texts across as they are wide; tells whether the shown ones keep apart.
    auto placeAcross = [&] {
        if (l[0])
            l[0]->setLeft(leftEdge + inkBeforeStart(l[0]));
        const double rightLeft = l[2] ? scoreEnd - l[2]->width() : rightEdge;
        if (l[2])
            l[2]->setLeft(rightLeft);
        // Where the texts shown end and begin, left to right.
        const double leftEnd = shown(l[0]) ? l[0]->left() + l[0]->width() + kFieldGap : leftEdge;
        const double rightStart = shown(l[2]) ? rightLeft - kFieldGap : rightEdge;
        if (!l[1])
            return leftEnd <= rightStart + kFieldGap;
        double x = pg.sngPaperWidth / 2;
        if (shown(l[1]) && x + l[1]->width() > rightStart)
            x = std::max(leftEnd, rightStart - l[1]->width());
        l[1]->setLeft(x);
        if (!shown(l[1]))
            return leftEnd <= rightStart + kFieldGap;
        return x >= leftEnd - 1e-9 && x + l[1]->width() <= rightStart + 1e-9;
    };
    double largest = 0;
    for (int i = 0; i < 3; ++i)
        if (shown(l[i]))
            largest = std::max(largest, own[i]);
    bool apart = false;
    for (double size : FittingFontSizes(largest > 0 ? largest : 8)) {
        for (int i = 0; i < 3; ++i)
            if (shown(l[i]))
                l[i]->setFontSize(std::min(own[i], size));
        if ((apart = placeAcross()))
            break;
    }
    if (!apart) {
        // Every text as wide as it is where that fits its share of the line; the wider ones
        // share what the narrower leave, each wrapped to its share.
        std::vector<Label*> texts;
        for (Label* t : l)
            if (shown(t))
                texts.push_back(t);
        double room = scoreEnd - leftEdge - kFieldGap * static_cast<double>(texts.size() - 1);
        std::sort(texts.begin(), texts.end(), [](const Label* a, const Label* b) { return a->width() < b->width(); });
        for (std::size_t k = 0; k < texts.size(); ++k) {
            const double share = room / static_cast<double>(texts.size() - k);
            if (texts[k]->width() > share) {
                for (std::size_t j = k; j < texts.size(); ++j) {
                    texts[j]->wrapToWidth(std::max(share, 1.0));
                    SetTagValue(*texts[j], wrapTag, QStringLiteral("True"));
                }
                break;
            }
            room -= texts[k]->width();
        }
        placeAcross();
    }
    // The rule stands far enough above the bottom margin for the tallest text under it: the
    // question area gives way above.
    double tallest = 0;
    for (const Label* t : l)
        if (shown(t))
            tallest = std::max(tallest, t->height());
    const double y = std::min(standardY, pg.sngPaperHeight - pg.sngBMargin - kFooterLabelBelowRule - tallest);
    Line* rule = page.linHdrFtr(3);
    if (rule) {
        rule->setPoints(leftEdge, y, rightEdge, y);
        rule->setVisible(true);
    }
    for (Label* t : l) {
        if (t)
            t->setTop(y + kFooterLabelBelowRule);
        tagLinesForPrinter(t);
    }
}

}  // namespace

double HeaderAndFooterHeight(const clsPage& pg)
{
    return (pg.sngWrkSpcTop - pg.sngTMargin) + (pg.sngPaperHeight - pg.sngBMargin - pg.sngWrkSpcTop - pg.sngWrkSpcHeight);
}

double HeaderAndFooterRoom(const clsPage& pg) { return pg.sngPaperHeight / 2.0; }

namespace {

bool withinRoom(const clsPage& pg) { return HeaderAndFooterHeight(pg) <= HeaderAndFooterRoom(pg) + 1e-3; }

// The header rows and the footer laid out with every text at its own size or the cap,
// whichever is smaller, and the question area between them.
void layOutHeaderAndFooter(WorksheetPage& page, double cap)
{
    const double top = layOutHeaderRows(page, cap);
    layOutFooter(page, cap);
    SetQuestionAreaFrom(page.WS.Page(), top, page.linHdrFtr(3));
}

// A header and footer that take more than half the paper (texts from the settings or a file,
// laid out on a shorter paper or in a wider font than they were made for) give the
// questions their room: every text takes a smaller size, step by step down to the smallest
// a header prints, and where even that is too tall, the texts lose their last lines, from the
// instructions up the header and then the footer, a cut text ending in an ellipsis. True
// when they fitted as they stood.
bool keepToHalfThePaper(WorksheetPage& page)
{
    const clsPage& pg = page.WS.Page();
    if (withinRoom(pg))
        return true;
    double largest = 0;
    for (int i = 0; i <= 9; ++i)
        if (shown(page.lblHdrFtr(i)))
            largest = std::max<double>(largest, page.WS.HdrFtr().Labels(i).sngFontSize);
    const std::vector<double> sizes = FittingFontSizes(largest > 0 ? largest : 8.25);
    for (std::size_t k = 1; k < sizes.size(); ++k) {
        layOutHeaderAndFooter(page, sizes[k]);
        if (withinRoom(pg))
            return false;
    }
    const double smallest = sizes.back();
    for (int i : {6, 5, 4, 3, 2, 1, 0, 9, 8, 7}) {
        Label* l = page.lblHdrFtr(i);
        while (!withinRoom(pg) && shown(l) && l->lines().size() > 1) {
            const std::vector<TextLine> lines = l->lines();
            QString text = l->caption();
            if (text.endsWith(kCutTextEnd))
                text.chop(1);
            text.chop(std::max<qsizetype>(1, lines.back().text.size()));
            while (!text.isEmpty() && text.back().isSpace())
                text.chop(1);
            l->setCaption(text + kCutTextEnd);
            layOutHeaderAndFooter(page, smallest);
        }
    }
    return false;
}

}  // namespace

bool SetupWorksheetFooter(WorksheetPage& page)
{
    layOutFooter(page);
    clsPage& pg = page.WS.Page();
    SetQuestionAreaFrom(pg, pg.sngWrkSpcTop, page.linHdrFtr(3));
    return keepToHalfThePaper(page);
}

// ---- Answer-key mark ----------------------------------------------------------------------

void ShowAnswerKeyImage(bool show, bool pictureVisible, Image* key1, Image* key2, const std::vector<Line*>& rules,
                        double workSpaceRight)
{
    auto setRuleEnds = [&](double x) {
        for (std::size_t i = 0; i < rules.size() && i < 3; ++i)
            if (rules[i])
                rules[i]->setX2(x);
    };
    if (show) {
        if (pictureVisible) {
            if (key2)
                key2->setVisible(true);
        } else if (key1) {
            key1->setVisible(true);
            setRuleEnds(workSpaceRight - key1->width() - kRuleBeforeKey);
        }
    } else {
        if (key1)
            key1->setVisible(false);
        if (key2)
            key2->setVisible(false);
        if (!pictureVisible)
            setRuleEnds(workSpaceRight);
    }
}

void ShowAnswerKeyImage(WorksheetPage& page, bool show)
{
    ShowAnswerKeyImage(show, page.WS.HdrFtr().Picture().blnVisible, page.imgAnswerKey1(), page.imgAnswerKey2(),
                       {page.linHdrFtr(0), page.linHdrFtr(1), page.linHdrFtr(2)}, page.WS.Page().sngWrkSpcRight);
}

}  // namespace tv
