#pragma once
// Printing a worksheet: the page renderer and the print job.
//
// The renderer walks the page elements of a worksheet window, in the window's element
// order, and redraws each at twice its canvas position and size on a PrinterSurface:
// canvas point (x, y) prints at (2x - h, 2y), h being half the unprintable width of the
// sheet. The print job sends the worksheet copies (answers hidden) as one job and the
// answer-key copies (answers shown) as a second one.

#include "platform/page/Element.h"
#include "platform/page/Fonts.h"
#include "platform/page/TextMetrics.h"
#include "print/PrinterSurface.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class QPrinter;

namespace tv {

class ElementHost;
class Image;
class Label;
class PictureBox;
class WorksheetForm;

// What the renderer reads of a worksheet window.
struct PrintPage {
    const ElementHost* host = nullptr;
    const PictureBox* page = nullptr;             // picWorksheet
    VbColor fontColor = 0;                        // WS.Font.lngColor
    double fontSize = 8.25;                       // WS.Font.sngSize
    VbColor linesColor = 0;                       // WS.Lines.lngColor
    const PictureBox* imageContainer = nullptr;   // picImageContainer(0)
    const Image* picture = nullptr;               // imgPicture(0)
    const Image* answerKeyMark = nullptr;         // imgAnswerKey2
};

// The label's caption wrapped to its width as the canvas wraps it, lines joined by CR LF.
QString WrapLabelText(const Label& label);

// Draws one page on the surface's current page.
void PrintRoutines(const PrintPage& page, PrinterSurface& surface);

// ---- Print jobs -------------------------------------------------------------------------------

struct PrintJobSettings {
    int paperSize = 1;        // 1 Letter, 5 Legal, 9 A4
    bool monochrome = false;  // grayscale colour mode
    QString documentName;
};

// The printer end of a print job. beginJob starts a job and its first page; newPage
// breaks to the next page; endJob sends the job. Each returns false when the printer
// refuses, with errorText() saying why.
class PrintDevice {
public:
    virtual ~PrintDevice() = default;
    virtual bool beginJob(const PrintJobSettings& settings) = 0;
    virtual PrinterSurface& surface() = 0;
    virtual bool newPage() = 0;
    virtual bool endJob() = 0;
    virtual QString errorText() const = 0;
};

// A print device on a QPrinter: the named system printer, or PDF files when `pdfPaths`
// is given (job n goes to pdfPaths[n], the last path serving any further job).
class QtPrintDevice : public PrintDevice {
public:
    explicit QtPrintDevice(const QString& printerName);
    explicit QtPrintDevice(const QStringList& pdfPaths);
    ~QtPrintDevice() override;

    bool beginJob(const PrintJobSettings& settings) override;
    PrinterSurface& surface() override;
    bool newPage() override;
    bool endJob() override;
    QString errorText() const override { return m_error; }

    // The unprintable border of a PDF page (points on every side): a PDF sheet is laid
    // out as a printer with this border lays it out.
    static constexpr double kPdfBorder = 18.0;

private:
    struct Job;
    void makeSurface();
    QString m_printerName;
    QStringList m_pdfPaths;
    int m_jobCount = 0;
    std::unique_ptr<Job> m_job;
    QString m_error;
};

// What the print job needs of a worksheet window.
class PrintSource {
public:
    virtual ~PrintSource() = default;
    virtual PrintPage printPage() = 0;
    virtual int paperSize() = 0;  // WS.Page.intPaperSize
    virtual void Answers() = 0;
    virtual void ClearAnswers() = 0;
};

struct PrintResult {
    bool ok = true;
    bool cancelled = false;  // the teacher cancelled before anything was printed
    QString error;  // the printer's reason when a job failed
    int worksheetPages = 0;
    int answerKeyPages = 0;
};

// Prints `worksheetCopies` pages with the answers hidden as one job and `answerKeyCopies`
// pages with the answers shown as a second job (a count that is not a number counts as
// 0). A job with no pages is never begun, and no job ends in a blank sheet. The window is
// always left with its answers hidden. Black and white printing is the grayscale colour
// mode of both jobs.
PrintResult PrintData(PrintSource& source, PrintDevice& device, const QString& worksheetCopies,
                      const QString& answerKeyCopies, bool blackAndWhite);

// ---- The program's printer --------------------------------------------------------------------

// Device names of the installed printers, in the system's order.
QStringList InstalledPrinters();
// The entry of the Print dialog after the printers: as the current printer, the worksheet
// and answer-key jobs are written to PDF files the teacher names.
const QString& SaveAsPdfEntry();
// The program's current printer ("" until one is chosen or found): the system's default
// printer at first; a choice in the Print dialog lasts until the program ends.
QString CurrentPrinterName();
void SetCurrentPrinterName(const QString& name);

// Tests replace the printer list and the device the program prints on.
using PrinterListProvider = std::function<QStringList()>;
using PrintDeviceFactory = std::function<std::unique_ptr<PrintDevice>(const QString& printerName)>;
PrinterListProvider setPrinterListProvider(PrinterListProvider provider);
PrintDeviceFactory setPrintDeviceFactory(PrintDeviceFactory factory);

// The print source of a worksheet window.
std::unique_ptr<PrintSource> PrintSourceOf(WorksheetForm& form);

// Prints the current worksheet window on the current printer with the program's colour
// mode; a refused or failed job is reported to the user. Returns the result.
PrintResult PrintData(const QString& worksheetCopies, const QString& answerKeyCopies);

}  // namespace tv
