// Printing through the system's print service: a worksheet and its answer key go through
// the program's own print path to a PDF queue, and the PDFs the queue writes are checked.
// It needs a scheduler with a PDF queue (scripts/cups-pdf-queue.sh starts one); without it
// the test skips, unless TV_REQUIRE_PRINT_SERVICE is set, as CI sets it.
#include <gtest/gtest.h>

#include "pdf_tools.h"
#include "print_test_env.h"

#include "app/AppState.h"
#include "app/Catalogue.h"
#include "app/MainWindow.h"
#include "app/WorksheetForm.h"
#include "print/PrintRoutines.h"
#include "worksheets/WorksheetTypes.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QImage>
#include <QPrinterInfo>
#include <QTemporaryDir>
#include <QThread>

using namespace tv;

namespace {

// The newest PDF in the folder whose name starts with the job's name, written since `since`.
QString newPdf(const QString& folder, const QString& job, const QDateTime& since)
{
    const QFileInfoList files =
        QDir(folder).entryInfoList({job + QStringLiteral("*.pdf")}, QDir::Files, QDir::Time);
    for (const QFileInfo& f : files)
        if (f.lastModified() >= since && f.size() > 0)
            return f.filePath();
    return QString();
}

// Red pixels of the first page, drawn at 40 dots an inch.
int redPixels(const QString& pdf)
{
    QTemporaryDir dir;
    const QString prefix = dir.filePath(QStringLiteral("page"));
    test::runTool(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("40"), QStringLiteral("-png"),
                                               QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                                               QStringLiteral("1"), pdf, prefix});
    const QStringList pages = QDir(dir.path()).entryList({QStringLiteral("page*.png")});
    const QImage img(pages.isEmpty() ? QString() : dir.filePath(pages.front()));
    if (img.isNull())
        return -1;
    int red = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QColor c = img.pixelColor(x, y);
            red += c.red() > 150 && c.green() < 110 && c.blue() < 110;
        }
    return red;
}

using PrintService = test::PrintDialogEnv;

}  // namespace

TEST_F(PrintService, AWorksheetAndItsKeyPrintThroughThePrintServiceToAPdfQueue)
{
    const QString queue = qEnvironmentVariable("TV_CUPS_PDF_QUEUE");
    const QString folder = qEnvironmentVariable("TV_CUPS_PDF_DIR");
    if (queue.isEmpty() || folder.isEmpty() || !QPrinterInfo::availablePrinterNames().contains(queue)) {
        const char* why = "no print scheduler with a PDF queue runs here; source scripts/cups-pdf-queue.sh to start one";
        if (qEnvironmentVariableIsSet("TV_REQUIRE_PRINT_SERVICE"))
            FAIL() << why;
        GTEST_SKIP() << why;
    }
    Catalogue catalogue;
    RegisterWorksheetTypes(catalogue);
    frmMenu menu;
    menu.setCatalogue(&catalogue);
    WorksheetForm* form = LoadNewWorksheet(QStringLiteral("MultipleAddends"));
    ASSERT_TRUE(form);
    form->Form_Activate();

    const QString old = CurrentPrinterName();
    SetCurrentPrinterName(queue);
    const QDateTime since = QDateTime::currentDateTime().addSecs(-2);
    const PrintResult r = PrintData(QStringLiteral("2"), QStringLiteral("1"));
    SetCurrentPrinterName(old);
    ASSERT_TRUE(r.ok) << r.error.toStdString();
    EXPECT_TRUE(boxes.empty());

    // The queue writes each job as a file named after it ("Answer Key" as "Answer_Key").
    QString sheets, keys;
    QElapsedTimer waited;
    waited.start();
    // A file is complete once it reads as a PDF.
    const auto whole = [](const QString& pdf) { return !pdf.isEmpty() && test::pdfPageCount(pdf) > 0; };
    while (!(whole(sheets) && whole(keys)) && waited.elapsed() < 90000) {
        QThread::msleep(250);
        sheets = newPdf(folder, QStringLiteral("Worksheet"), since);
        keys = newPdf(folder, QStringLiteral("Answer_Key"), since);
    }
    ASSERT_FALSE(sheets.isEmpty()) << "no worksheet PDF in " << folder.toStdString();
    ASSERT_FALSE(keys.isEmpty()) << "no answer-key PDF in " << folder.toStdString();
    EXPECT_EQ(test::pdfPageCount(sheets), 2);
    EXPECT_EQ(test::pdfPageCount(keys), 1);
    // The key carries the answers (in red) the worksheets leave out. The queue turns the
    // text into glyph drawings, so the pages are looked at as pictures.
    EXPECT_EQ(redPixels(sheets), 0);
    EXPECT_GT(redPixels(keys), 50);
    if (!HasFailure()) {  // kept to be looked at otherwise
        QFile::remove(sheets);
        QFile::remove(keys);
    }
}
