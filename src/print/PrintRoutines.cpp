/*
 * Prints a worksheet page by drawing its elements on a printer surface at twice the page's scale,
 * and runs the print jobs around that. PrintData turns the copy texts into counts and runs up to
 * two jobs, worksheets and then answer keys, setting the source's answers before each. A job
 * begins on a device, calls PrintRoutines once per sheet and ends. PrintSource supplies the page
 * and PrintDevice the output, so the job code depends on neither the window nor the printer. The
 * current printer name, the printer list provider and the device factory are shared by the whole
 * process.
 */
#include "print/PrintRoutines.h"

#include "app/AppState.h"
#include "app/ErrorReport.h"
#include "app/Utilities.h"
#include "app/WorksheetForm.h"
#include "lib/MathGeneral.h"
#include "lib/runtime/Conversions.h"
#include "lib/runtime/VbError.h"
#include "platform/controls/Dialogs.h"
#include "platform/page/Drawing.h"
#include "platform/controls/MessageBox.h"
#include "platform/page/PageElements.h"

#include <QApplication>
#include <QFileInfo>
#include <QPageSize>
#include <QPointer>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <new>
#include <optional>

namespace tv {

namespace {

const QString kTrue = QStringLiteral("True");

// Blanks (spaces) trimmed from both ends, as captions are tested for emptiness.
QString trimBlanks(const QString& s)
{
    // Unlike QString::trimmed, this leaves tabs and line breaks alone, so a caption holding just a
    // line break does not count as empty.
    qsizetype a = 0, b = s.size();
    while (a < b && s[a] == u' ')
        ++a;
    while (b > a && s[b - 1] == u' ')
        --b;
    return s.mid(a, b - a);
}

// The value of the tag item whose key is exactly `key` (case-insensitive, the last such
// item wins). The renderer reads "Print" this way: a shape tagged both "PRINT=Rectangle"
// and "PRINTWIDTH=8" is a rectangle printed with pen 8, whichever item comes last.
QString exactTagValue(const Element& e, const QString& key)
{
    QString value;
    for (const QString& item : e.tag().split(u'|')) {
        const qsizetype eq = item.indexOf(u'=');
        // Items without an equals sign, or starting with one, are passed over. The split is at the
        // first sign, so "A=B=C" has the key A and the value "B=C".
        if (eq > 0 && item.left(eq).compare(key, Qt::CaseInsensitive) == 0)
            value = item.mid(eq + 1);
    }
    return value;
}

// Runs one step of the walk: number 5 and 13 failures and exhausted memory are skipped
// silently, any other failure is reported and the walk goes on.
template <class F>
void step(int line, F&& body)
{
    // The line argument goes into the report and tells the steps of the walk apart. bad_alloc
    // derives from std::exception, so its handler has to stand before the general one.
    try {
        body();
    } catch (const VbError& e) {
        if (e.number != vbErrInvalidCall && e.number != vbErrTypeMismatch)
            ReportError(QStringLiteral("modPrinting"), QStringLiteral("PrintRoutines"), e.number, e.description, line);
    } catch (const std::bad_alloc&) {
    } catch (const std::exception& e) {
        ReportError(QStringLiteral("modPrinting"), QStringLiteral("PrintRoutines"), vbErrInvalidCall,
                    QString::fromLocal8Bit(e.what()), line);
    }
}

void trace(int n)
{
    if (App().IsTracing)
        WriteTraceLog(QStringLiteral("PrintRoutines %1").arg(n));
}

// Runs inside step at each call, so a width that cannot be converted loses only the pen change;
// the drawing step that follows still runs with the pen as it was.
int printWidth(const Element& e)
{
    QString w = GetTagValue(e, QStringLiteral("PrintWidth"));
    if (w.isEmpty())
        w = QString::number(kDefaultPrintWidth);
    return CInt(QVariant(w));
}

// Copies the canvas font and replaces only size and underline. Callers pass a size already
// converted to the printer's scale.
PageFont printerFont(const PageFont& canvas, double size)
{
    PageFont f = canvas;
    f.size = size;
    f.underline = false;
    return f;
}

// Prints a text when its top lies above the page bottom by at least the height of
// `fitText` in the printer's current font.
void printIfFits(PrinterSurface& s, double x, double y, const QString& fitText, const QString& text)
{
    // The font must be set before this call, because the height is measured in the current one.
    // With a printable height of 700 and a text height of 20, a text at 679 is printed and one at
    // 680 is dropped.
    if (y < s.printableHeight() - s.textHeight(fitText))
        s.printText(x, y, text);
}

// Holds what one pass over the page needs. PrintRoutines must set h, the unprintable strip at one
// side of the paper, before the first element is drawn, since the horizontal positions depend on
// it.
struct Walk {
    const PrintPage& page;
    PrinterSurface& s;
    double h = 0;

    // Doubles a page position and takes off the side margin, because surface positions count from
    // the printable area and not from the paper's edge. With h at 18, a page x of 50 becomes 82.
    // Vertical positions are doubled without such a shift.
    double X(double x) const { return 2 * x - h; }

    // Prints in one of three forms, tested in this order: wrapped text, a label with a ring, a
    // plain caption. In each of them the font is set before the text, as printIfFits measures with
    // it.
    void label(const Label& l)
    {
        if (!l.visible() || trimBlanks(l.caption()).isEmpty())
            return;
        // Text in the paper's own colour on a clear background could not be seen on the
        // sheet; it is left out of the copy altogether, so that a hidden answer cannot be
        // read from a printed file's text either.
        if (l.foreColor() == kVbWhite && l.backStyle() == BackStyle::Transparent)
            return;
        if (GetTagValue(l, QStringLiteral("WrapText")) == kTrue) {
            QString wrapped;
            // If wrapping fails, wrapped stays empty and the later steps still run.
            step(30, [&] { wrapped = WrapLabelText(l); });
            step(31, [&] { s.setFont(printerFont(l.font(), PrintedLabelSize(l.fontSize()))); });
            step(32, [&] { s.setTextColor(l.foreColor()); });
            step(33, [&] {
                // Moves the origin so that x 0 falls on the label's left edge, instead of passing
                // X(left). With h at 18 and left at 50 the origin is -82, the negative of X(50).
                // The fit test measures the unwrapped caption, not the wrapped text.
                s.setOriginX(h - 2 * l.left());
                printIfFits(s, 0, 2 * l.top(), l.caption(), wrapped);
            });
            // Stands outside the step so that the origin is back at 0 for the next element even
            // when printing failed.
            s.setOriginX(0);
        } else if (GetTagValue(l, QStringLiteral("Draw")) == QStringLiteral("Circle")) {
            step(40, [&] { s.setPenWidth(kNumberRingPrintWidth); });
            step(41, [&] {
                const double r = 2 * CDbl(QVariant(GetTagValue(l, QStringLiteral("Radius"))));
                // The ring is centred on the label's middle and drawn before the text, which
                // therefore lies on top. It takes the page's font colour, while the text has the
                // label's own.
                s.drawCircle(X(l.left() + l.width() / 2), 2 * (l.top() + l.height() / 2), r, page.fontColor);
            });
            // A ringed label is doubled exactly, like its radius; the other two forms get their
            // size from PrintedLabelSize.
            step(42, [&] { s.setFont(printerFont(l.font(), 2 * l.fontSize())); });
            step(43, [&] { s.setTextColor(l.foreColor()); });
            step(44, [&] { printIfFits(s, X(l.left()), 2 * l.top(), l.caption(), l.caption()); });
        } else {
            step(50, [&] { s.setFont(printerFont(l.font(), PrintedLabelSize(l.fontSize()))); });
            step(51, [&] { s.setTextColor(l.foreColor()); });
            step(52, [&] { printIfFits(s, X(l.left()), 2 * l.top(), l.caption(), l.caption()); });
        }
    }

    // The Print tag decides here, not visibility, which this method does not test. The value must
    // be exactly "True", though the key may be in any case. Positioning moves the origin as for
    // wrapped labels.
    void textBox(const PageTextBox& t)
    {
        if (exactTagValue(t, QStringLiteral("Print")) != kTrue || trimBlanks(t.text()).isEmpty())
            return;
        step(60, [&] { s.setFont(printerFont(t.font(), 2 * t.fontSize())); });
        step(61, [&] { s.setTextColor(t.foreColor()); });
        step(62, [&] {
            s.setOriginX(h - 2 * t.left());
            printIfFits(s, 0, 2 * t.top(), t.text(), t.text());
        });
        s.setOriginX(0);
    }

    // Without GraphicsPrint=True the line is printed as it stands. With it, the line carries a
    // figure: DivisionCurve prints the line and adds a bracket, Angle prints just the angle
    // figure, and a line with neither tag prints nothing.
    void line(const Line& l)
    {
        if (!l.visible())
            return;
        if (GetTagValue(l, QStringLiteral("GraphicsPrint")) != kTrue) {
            step(70, [&] { s.setPenWidth(printWidth(l)); });
            step(71, [&] { s.drawLine(X(l.x1()), 2 * l.y1(), X(l.x2()), 2 * l.y2(), l.borderColor()); });
            return;
        }
        if (GetTagValue(l, QStringLiteral("DivisionCurve")) == kTrue) {
            step(80, [&] { s.setPenWidth(printWidth(l)); });
            step(81, [&] { s.drawLine(X(l.x1()), 2 * l.y1(), X(l.x2()), 2 * l.y2(), l.borderColor()); });
            step(82, [&] {
                // A bar set in a smaller size to fit its page carries that size.
                bool ok = false;
                const double size = GetTagValue(l, QStringLiteral("FontSize")).toDouble(&ok);
                // A missing, unreadable, zero or negative FontSize falls back to the page's font
                // size.
                DrawDivisionBracket(s, l, ok && size > 0 ? size : page.fontSize, 2, page.linesColor, h);
            });
        }
        if (GetTagValue(l, QStringLiteral("Angle")) == kTrue)
            step(90, [&] { angle(l); });
    }

    // The angle figure as the page canvas draws it, at twice the page's scale.
    void angle(const Line& l)
    {
        // The three tags are converted before anything is drawn, so a bad one leaves this method
        // for the step around its call and the whole figure is skipped. Only the length is
        // doubled; base and sweep are passed on unscaled.
        const double length = 2 * CDbl(QVariant(GetTagValue(l, QStringLiteral("Length"))));
        const double base = CDbl(QVariant(GetTagValue(l, QStringLiteral("Base"))));
        const double sweep = CDbl(QVariant(GetTagValue(l, QStringLiteral("Sweep"))));
        step(91, [&] { s.setPenWidth(printWidth(l)); });
        step(92, [&] { DrawAngleFigure(s, X(l.x1()), 2 * l.y1(), length, base, sweep); });
    }

    // An image's picture stretched into the rectangle: a drawing as vectors, else pixels.
    void picture(const Image& img, const QRectF& rect)
    {
        if (const PictureRef drawing = img.vectorPicture())
            s.paintPicture(*drawing, rect);
        else
            s.paintPicture(img.picture(), rect);
    }

    void image(const Image& img)
    {
        if (!img.visible())
            return;
        // The width is doubled without X, because the margin shift belongs to positions and not to
        // lengths.
        step(100, [&] { picture(img, QRectF(X(img.left()), 2 * img.top(), 2 * img.width(), 2 * img.height())); });
    }

    // Draws the outline as four lines. The right edge is X(left + width), so both sides get the
    // same shift: with h at 18, left 10 and width 30 give edges at 2 and 62, a printed width of
    // 60.
    void shape(const Shape& sh)
    {
        if (exactTagValue(sh, QStringLiteral("Print")) != QStringLiteral("Rectangle") || !sh.visible())
            return;
        step(110, [&] { s.setPenWidth(printWidth(sh)); });
        step(111, [&] {
            const double l = X(sh.left()), t = 2 * sh.top();
            const double r = X(sh.left() + sh.width()), b = 2 * (sh.top() + sh.height());
            const VbColor c = sh.borderColor();
            s.drawLine(l, t, r, t, c);
            s.drawLine(l, t, l, b, c);
            s.drawLine(r, t, r, b, c);
            s.drawLine(l, b, r, b, c);
        });
    }

    void headerPictures()
    {
        const PictureBox* box = page.imageContainer;
        if (!box || !box->visible())
            return;
        // Image positions are relative to the box, so the two are added before scaling. A box at
        // 20 with an image at 5 and h at 18 gives 2 * 25 - 18 = 32.
        auto paintInBox = [&](const Image* img) {
            picture(*img, QRectF(X(box->left() + img->left()), 2 * (box->top() + img->top()), 2 * img->width(),
                                 2 * img->height()));
        };
        if (page.picture)
            step(120, [&] { paintInBox(page.picture); });
        // Painted after the picture, so the mark is on top where they overlap.
        if (page.answerKeyMark && page.answerKeyMark->visible())
            step(121, [&] { paintInBox(page.answerKeyMark); });
        trace(6);
    }
};

}  // namespace

// Joins the label's laid-out lines with a line break between them and none after the last, so a
// label without lines gives an empty string.
QString WrapLabelText(const Label& label)
{
    QStringList lines;
    for (const TextLine& line : label.lines())
        lines << line.text;
    return lines.join(QStringLiteral("\r\n"));
}

// Draws one sheet on a surface that is already open. Elements are taken in the host's order, so
// later ones cover earlier ones, and those whose container is not the page itself are skipped. A
// page without host or page draws nothing, which leaves the sheet blank.
void PrintRoutines(const PrintPage& page, PrinterSurface& surface)
{
    if (!page.host || !page.page)
        return;
    trace(1);
    Walk walk{page, surface};
    // Dividing by 20 turns twips into points. Paper of 12240 twips is 612 points wide; with 576
    // printable, h is (612 - 576) / 2 = 18. Halving the difference presumes equal margins left and
    // right.
    walk.h = (surface.paperWidthTwips() / 20 - surface.printableWidth()) / 2;
    surface.setOriginX(0);
    for (const Element* e : page.host->elements()) {
        surface.setTextColor(page.fontColor);
        if (e->container() != page.page)
            continue;
        if (const auto* l = dynamic_cast<const Label*>(e))
            walk.label(*l);
        else if (const auto* t = dynamic_cast<const PageTextBox*>(e))
            walk.textBox(*t);
        else if (const auto* line = dynamic_cast<const Line*>(e))
            walk.line(*line);
        else if (const auto* img = dynamic_cast<const Image*>(e))
            walk.image(*img);
        else if (const auto* sh = dynamic_cast<const Shape*>(e))
            walk.shape(*sh);
        else if (e == page.imageContainer)
            walk.headerPictures();  // once: the page's other picture boxes (editors) print nothing
    }
    trace(9);
}

// ---- QPrinter device -------------------------------------------------------------------------

struct QtPrintDevice::Job {
    // The order of these members matters: they are destroyed from the last to the first, so the
    // surface goes before the painter it uses and the painter before its printer.
    QPrinter printer{QPrinter::HighResolution};
    QPainter painter;
    std::unique_ptr<PainterSurface> surface;
};

QtPrintDevice::QtPrintDevice(const QString& printerName) : m_printerName(printerName) {}

QtPrintDevice::QtPrintDevice(const QStringList& pdfPaths) : m_pdfPaths(pdfPaths) {}

// Deals with a job that never reached endJob. The surface is released first because it uses the
// painter, and abort comes before end so that the job is dropped instead of completed.
QtPrintDevice::~QtPrintDevice()
{
    if (m_job && m_job->painter.isActive()) {
        m_job->surface.reset();
        m_job->printer.abort();
        m_job->painter.end();
    }
}

namespace {

// Codes other than 5 and 9 give Letter, including the 1 that FormPrintSource reports once its
// window has closed.
QPageSize pageSizeOf(int paperCode)
{
    switch (paperCode) {
    case 5: return QPageSize(QPageSize::Legal);
    case 9: return QPageSize(QPageSize::A4);
    default: return QPageSize(QPageSize::Letter);
    }
}

}  // namespace

// Opens a job with its first page ready. On failure it returns false with m_error set and m_job
// empty, so there is nothing to end. The printer's properties are set before painter.begin, since
// QPrinter does not accept most of them once painting has started.
bool QtPrintDevice::beginJob(const PrintJobSettings& settings)
{
    m_error.clear();
    m_job = std::make_unique<Job>();
    QPrinter& pr = m_job->printer;
    if (!m_pdfPaths.isEmpty()) {
        pr.setOutputFormat(QPrinter::PdfFormat);
        // m_jobCount is still the number of earlier jobs here, so the first job takes path 0 and
        // the second path 1; further jobs stay on the last path. When only answer keys are
        // printed, theirs is the first job and the only path.
        pr.setOutputFileName(m_pdfPaths.value(std::min<int>(m_jobCount, m_pdfPaths.size() - 1)));
    } else {
        pr.setPrinterName(m_printerName);
        if (!pr.isValid()) {
            m_error = QStringLiteral("The printer \"%1\" is not available.").arg(m_printerName);
            m_job.reset();
            return false;
        }
    }
    ++m_jobCount;
    pr.setResolution(static_cast<int>(kPrinterDpi));
    pr.setFullPage(false);
    pr.setPageOrientation(QPageLayout::Portrait);
    pr.setPageSize(pageSizeOf(settings.paperSize));
    // A PDF gets the same border on all four sides, which suits the equal side margins
    // PrintRoutines reckons with. A real printer keeps its own margins.
    if (!m_pdfPaths.isEmpty()) {
        const double b = kPdfBorder;
        pr.setPageMargins(QMarginsF(b, b, b, b), QPageLayout::Point);
    }
    pr.setColorMode(settings.monochrome ? QPrinter::GrayScale : QPrinter::Color);
    pr.setDocName(settings.documentName);
    if (!m_job->painter.begin(&pr)) {
        // pr refers into m_job, so the message has to be put together before the reset.
        m_error = m_pdfPaths.isEmpty() ? QStringLiteral("The printer refused the print job.")
                                       : QStringLiteral("The file \"%1\" could not be written.").arg(pr.outputFileName());
        m_job.reset();
        return false;
    }
    makeSurface();
    return true;
}

// Makes a fresh surface for the current page and lets go of the old one first. The paper width is
// passed in twips, 612 points becoming 12240, and PrintRoutines divides it back.
void QtPrintDevice::makeSurface()
{
    QPrinter& pr = m_job->printer;
    const QRectF paper = pr.paperRect(QPrinter::Point);
    const QRectF printable = pr.pageRect(QPrinter::Point);
    m_job->surface.reset();
    m_job->surface = std::make_unique<PainterSurface>(m_job->painter, pr.resolution(), paper.width() * 20,
                                                      printable.size());
}

// Usable only while a job is open. newPage replaces the surface, so the reference must be fetched
// again for each page, as printJob does.
PrinterSurface& QtPrintDevice::surface()
{
    return *m_job->surface;
}

// On failure the job stays open but has no surface, so the caller must draw nothing more and still
// call endJob.
bool QtPrintDevice::newPage()
{
    if (!m_job)
        return false;
    m_job->surface.reset();
    if (!m_job->printer.newPage()) {
        m_error = QStringLiteral("The printer could not start a new page.");
        return false;
    }
    makeSurface();
    return true;
}

bool QtPrintDevice::endJob()
{
    if (!m_job)
        return false;
    m_job->surface.reset();
    const bool ended = m_job->painter.end();
    // The printer's state is read after the painter has ended, so that errors from finishing the
    // job count, and before the reset destroys the printer.
    const bool failed = !ended || m_job->printer.printerState() == QPrinter::Error
                        || m_job->printer.printerState() == QPrinter::Aborted;
    m_job.reset();
    if (failed) {
        m_error = QStringLiteral("The printer reported an error while printing.");
        return false;
    }
    return true;
}

// ---- The print job ---------------------------------------------------------------------------

namespace {

// Text that is not numeric, a negative number or a failing conversion gives 0, so bad input means
// no copies and not an error: "3" gives 3, "-3" gives 0.
int copyCount(const QString& text)
{
    try {
        if (!IsNumeric(text))
            return 0;
        return std::max(0, CInt(QVariant(text)));
    } catch (const VbError&) {
        return 0;
    }
}

void reportJobStep(const VbError& e, int line)
{
    ReportError(QStringLiteral("modPrinting"), QStringLiteral("PrintData"), e.number, e.description, line);
}

// Prints `pages` copies of the page as one job. False (with the reason) when the printer
// refused or failed.
bool printJob(PrintSource& source, PrintDevice& device, const PrintJobSettings& settings, int pages,
              QString& error)
{
    if (!device.beginJob(settings)) {
        error = device.errorText();
        return false;
    }
    for (int i = 0; i < pages; ++i) {
        // beginJob has opened the first sheet, so newPage is needed only between sheets: three
        // copies call it twice.
        if (i > 0 && !device.newPage()) {
            // The text is taken before endJob, which can put its own message in place of this one.
            error = device.errorText();
            device.endJob();
            return false;
        }
        // The page is fetched anew for each sheet, so a window that closes during the job gives an
        // empty page instead of stale pointers.
        PrintRoutines(source.printPage(), device.surface());
    }
    if (!device.endJob()) {
        error = device.errorText();
        return false;
    }
    return true;
}

}  // namespace

// Runs the two jobs in turn, each only when its count is above zero. With 2 worksheets and 0
// answer keys there is one job of two sheets, and worksheetPages becomes 2.
PrintResult PrintData(PrintSource& source, PrintDevice& device, const QString& worksheetCopies,
                      const QString& answerKeyCopies, bool blackAndWhite)
{
    PrintResult result;
    const int w = copyCount(worksheetCopies);
    const int k = copyCount(answerKeyCopies);
    PrintJobSettings settings;
    try {
        // A failure here is reported and the jobs go on with the paper size PrintJobSettings
        // starts with.
        settings.paperSize = source.paperSize();
    } catch (const VbError& e) {
        reportJobStep(e, 10);
    }
    settings.monochrome = blackAndWhite;
    if (App().IsTracing)
        WriteTraceLog(QStringLiteral("PrintData 23"));

    // Clears or shows the answers before the job, so that answers left on the page do not end up
    // on the worksheets. Once a job has failed, result.ok is false and the next call returns at
    // once.
    auto runJob = [&](int pages, bool answers, int& printed, const QString& name) {
        if (pages <= 0 || !result.ok)
            return;
        try {
            if (answers)
                source.Answers();
            else
                source.ClearAnswers();
        } catch (const VbError& e) {
            reportJobStep(e, answers ? 40 : 30);
        }
        settings.documentName = name;
        QString error;
        if (printJob(source, device, settings, pages, error)) {
            // Set only when the whole job succeeded; a job that breaks off partway leaves the
            // count as it was.
            printed = pages;
        } else {
            result.ok = false;
            result.error = error;
        }
    };
    runJob(w, false, result.worksheetPages, QStringLiteral("Worksheet"));
    runJob(k, true, result.answerKeyPages, QStringLiteral("Answer Key"));
    if (App().IsTracing)
        WriteTraceLog(QStringLiteral("PrintData 44"));
    try {
        // Runs whatever became of the jobs, so the window is not left showing answers after a
        // failure.
        source.ClearAnswers();
    } catch (const VbError& e) {
        reportJobStep(e, 50);
    }
    return result;
}

// ---- The program's printer -------------------------------------------------------------------

namespace {

// The static inside the function is built on first use, which avoids depending on the
// initialisation order of globals. An empty provider means that the system is asked.
PrinterListProvider& listProvider()
{
    static PrinterListProvider p;
    return p;
}

PrintDeviceFactory& deviceFactory()
{
    static PrintDeviceFactory f;
    return f;
}

// Filled once, on first use. With a list provider installed by then, the name starts empty instead
// of taking the system's default printer. A separate flag is kept because an empty name is a valid
// state and must not trigger another lookup.
QString& currentPrinter()
{
    static QString name;
    static bool initialised = false;
    if (!initialised) {
        initialised = true;
        if (!listProvider())
            name = QPrinterInfo::defaultPrinterName();
    }
    return name;
}

}  // namespace

QStringList InstalledPrinters()
{
    if (listProvider())
        return listProvider()();
    return QPrinterInfo::availablePrinterNames();
}

QString CurrentPrinterName()
{
    return currentPrinter();
}

// Stores the name unchecked. It may also be the Save as PDF entry, which PrintData recognises by
// its text.
void SetCurrentPrinterName(const QString& name)
{
    currentPrinter() = name;
}

// Returns the previous provider so that a caller can put it back; passing an empty one brings back
// the system's own list.
PrinterListProvider setPrinterListProvider(PrinterListProvider provider)
{
    return std::exchange(listProvider(), std::move(provider));
}

PrintDeviceFactory setPrintDeviceFactory(PrintDeviceFactory factory)
{
    return std::exchange(deviceFactory(), std::move(factory));
}

// The same text serves as list entry, stored printer name and test in PrintData, so all of them
// must take it from here.
const QString& SaveAsPdfEntry()
{
    static const QString entry = QStringLiteral("Save as PDF");
    return entry;
}

namespace {

// Asks for the file of each job that has pages (worksheets first, then answer keys); none
// when the teacher cancels or gives both jobs one file.
std::optional<QStringList> askPdfFiles(int worksheets, int answerKeys)
{
    QStringList paths;
    const struct {
        int pages;
        const char* title;
        const char* name;
    } jobs[] = {{worksheets, "Save Worksheets as PDF", "Worksheet.pdf"},
                {answerKeys, "Save Answer Keys as PDF", "Answer Key.pdf"}};
    for (const auto& job : jobs) {
        // Skipping empty jobs keeps the paths in step with the device, since PrintData begins no
        // job for a zero count either.
        if (job.pages <= 0)
            continue;
        CommonDialog& dialog = CommonDialog::forCommand();
        dialog.DialogTitle = QString::fromLatin1(job.title);
        dialog.Filter = QStringLiteral("PDF Document (*.pdf)|*.pdf");
        dialog.DefaultExt = QStringLiteral("pdf");
        dialog.Flags = cdlOFNHideReadOnly | cdlOFNOverwritePrompt;
        dialog.FileName = QString::fromLatin1(job.name);
        QApplication::setOverrideCursor(Qt::ArrowCursor);  // over the print's hourglass
        const bool chosen = dialog.ShowSave();
        QApplication::restoreOverrideCursor();
        if (!chosen)
            return std::nullopt;
        // The second job would overwrite the first one's file. Absolute paths are compared so that
        // a relative and a full spelling of one file count as equal.
        if (!paths.isEmpty() && QFileInfo(paths.front()).absoluteFilePath() == QFileInfo(dialog.FileName).absoluteFilePath()) {
            MsgBox(QStringLiteral("The worksheets and the answer keys need files of their own. "
                                  "Please choose another name for the answer keys."),
                   vbExclamation);
            return std::nullopt;
        }
        paths << dialog.FileName;
    }
    return paths;
}

}  // namespace

// Prints the current worksheet window on the current printer and shows a message on failure. The
// Save as PDF entry asks for its files before any device exists, so cancelling leaves nothing to
// undo. Without a window the result comes back as it was initialised.
PrintResult PrintData(const QString& worksheetCopies, const QString& answerKeyCopies)
{
    PrintResult result;
    WorksheetForm* form = App().CurrentWorksheetForm.data();
    if (!form)
        return result;
    if (CurrentPrinterName() == SaveAsPdfEntry()) {
        const std::optional<QStringList> paths = askPdfFiles(copyCount(worksheetCopies), copyCount(answerKeyCopies));
        if (!paths) {
            result.cancelled = true;
            return result;
        }
        if (paths->isEmpty())
            return result;  // no pages asked for
        QtPrintDevice device(*paths);
        std::unique_ptr<PrintSource> source = PrintSourceOf(*form);
        result = PrintData(*source, device, worksheetCopies, answerKeyCopies, App().PrintSettings.BWPrinting);
        if (!result.ok)
            MsgBox(QStringLiteral("The worksheet could not be saved as PDF.\n\n") + result.error, vbExclamation);
        return result;
    }
    // With no current printer the first installed one is used. If there is none either, printing
    // goes on only when a device factory is set, which then receives the empty name.
    QString printer = CurrentPrinterName();
    if (printer.isEmpty()) {
        const QStringList installed = InstalledPrinters();
        if (!installed.isEmpty())
            printer = installed.front();
    }
    if (printer.isEmpty() && !deviceFactory()) {
        result.ok = false;
        result.error = QStringLiteral("No printer is installed.");
    } else {
        std::unique_ptr<PrintDevice> device =
            deviceFactory() ? deviceFactory()(printer) : std::make_unique<QtPrintDevice>(printer);
        std::unique_ptr<PrintSource> source = PrintSourceOf(*form);
        result = PrintData(*source, *device, worksheetCopies, answerKeyCopies, App().PrintSettings.BWPrinting);
    }
    if (!result.ok)
        MsgBox(QStringLiteral("The worksheet could not be printed.\n\n") + result.error, vbExclamation);
    return result;
}

}  // namespace tv

namespace tv {

namespace {

// A worksheet window as the print job sees it.
class FormPrintSource : public PrintSource {
public:
    explicit FormPrintSource(WorksheetForm& form) : m_form(&form) {}

    // The pointers in the page are borrowed from the window and hold only while it lives, so a
    // page should be used at once and not kept.
    PrintPage printPage() override
    {
        PrintPage p;
        if (!m_form)
            return p;  // the window has closed: nothing to draw
        p.host = &m_form->host();
        p.page = m_form->picWorksheet();
        clsWorkSheetSettings& ws = m_form->WS();
        p.fontColor = ws.Font().lngColor;
        p.fontSize = ws.Font().sngSize;
        p.linesColor = ws.Lines().lngColor;
        p.imageContainer = m_form->picImageContainer();
        p.picture = m_form->imgPicture();
        p.answerKeyMark = m_form->imgAnswerKey2();
        return p;
    }
    int paperSize() override { return m_form ? m_form->WS().Page().intPaperSize : 1; }
    void Answers() override
    {
        if (m_form)
            m_form->Answers();
    }
    void ClearAnswers() override
    {
        if (m_form)
            m_form->ClearAnswers();
    }

private:
    // Becomes null by itself when the window is destroyed, which is why the methods above test it
    // before each use.
    QPointer<WorksheetForm> m_form;
};

}  // namespace

// The source does not own the form; closing the window during a job is allowed and ends in blank
// sheets.
std::unique_ptr<PrintSource> PrintSourceOf(WorksheetForm& form)
{
    return std::make_unique<FormPrintSource>(form);
}

}  // namespace tv
