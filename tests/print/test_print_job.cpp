/*
 * Checks how PrintData turns a page and two copy counts into print jobs, one level below the
 * dialog. Most checks use a recording device, whose jobs show the pages, settings and order asked
 * for. The others print to PDF files through QtPrintDevice, which takes one path for each job in
 * turn, and read the files back with pdftotext and pdftoppm. The helpers at the top turn that
 * output into words with places and a count of coloured pixels, so the tests need those tools
 * installed.
 */
#include <gtest/gtest.h>

#include "pdf_tools.h"
#include "print_test_page.h"

#include "print/PrintRoutines.h"

#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

using namespace tv;
using tv::test::PrintTestPage;
using tv::test::RecordingDevice;

namespace {

// Compares whole text operations, so a sum like "12 + 7 =" must have been drawn in one piece to be
// found.
bool pageShows(const std::vector<PrintOp>& ops, const QString& text)
{
    for (const PrintOp& op : ops)
        if (op.kind == PrintOp::Kind::Text && op.text == text)
            return true;
    return false;
}

QString run(const QString& program, const QStringList& args) { return tv::test::runTool(program, args); }

int pdfPages(const QString& path) { return tv::test::pdfPageCount(path); }

struct Word {
    QString text;
    // The word's top left corner in points, y running down from the top of the page.
    double xMin, yMin;
};

// Reads the word boxes that pdftotext writes to standard output as HTML. Words of all pages end up
// in one list without a page number, and characters such as & stay in their escaped HTML form.
std::vector<Word> pdfWords(const QString& path)
{
    std::vector<Word> words;
    const QString html = run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), path, QStringLiteral("-")});
    static const QRegularExpression re(
        QStringLiteral("<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"[0-9.]+\" yMax=\"[0-9.]+\">([^<]*)</word>"));
    for (auto it = re.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        words.push_back({m.captured(3), m.captured(1).toDouble(), m.captured(2).toDouble()});
    }
    return words;
}

// Gives the first exact match, or null if there is none. The pointer leads into the caller's
// vector and is good only while that vector lives unchanged.
const Word* findWord(const std::vector<Word>& words, const QString& text)
{
    for (const Word& w : words)
        if (w.text == text)
            return &w;
    return nullptr;
}

// Pixels whose channels differ: anything but white, grey or black.
int colouredPixels(const QString& pdf, const QString& prefix)
{
    // pdftoppm adds the page number to the prefix, "-1" for the only page of these files, which is
    // the name loaded next.
    run(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("50"), QStringLiteral("-png"), pdf, prefix});
    const QImage img(prefix + QStringLiteral("-1.png"));
    // A missing image has no pixels and would give 0, the very answer the black-and-white check
    // hopes for, so a failed rendering has to be reported here.
    EXPECT_FALSE(img.isNull());
    int coloured = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QColor c = img.pixelColor(x, y);
            // A spread of up to 8 is let through as grey: (200, 200, 205) has 5 and is not
            // counted, pure red has 255 and is.
            const int spread = std::max({c.red(), c.green(), c.blue()}) - std::min({c.red(), c.green(), c.blue()});
            coloured += spread > 8;
        }
    return coloured;
}

}  // namespace

// Worksheet copies and answer-key copies as separate jobs, never a job without pages nor
// a blank sheet at a job's end, and the window always left with its answers hidden.
TEST(PrintJob, CopiesMakeOneJobPerKindWithoutBlankSheets)
{
    // The two vectors run side by side with one entry for each job: 3 and 2 copies make a job of 3
    // pages without answers, then one of 2 pages with them. A kind without copies has no entry.
    const struct {
        const char* ws;
        const char* ak;
        std::vector<size_t> pagesPerJob;
        std::vector<bool> answersShown;
    } cases[] = {
        {"0", "0", {}, {}},
        {"2", "0", {2}, {false}},
        {"0", "1", {1}, {true}},
        {"1", "1", {1, 1}, {false, true}},
        {"3", "2", {3, 2}, {false, true}},
        {"x", "1", {1}, {true}},  // a count that is not a number counts as 0
        {"", "", {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.ws) + "/" + c.ak);
        PrintTestPage page;
        RecordingDevice device;
        const PrintResult r = PrintData(page, device, QString::fromLatin1(c.ws), QString::fromLatin1(c.ak), false);
        EXPECT_TRUE(r.ok);
        ASSERT_EQ(device.jobs.size(), c.pagesPerJob.size());
        for (size_t j = 0; j < device.jobs.size(); ++j) {
            ASSERT_EQ(device.jobs[j].pages.size(), c.pagesPerJob[j]);
            for (const auto& ops : device.jobs[j].pages) {
                EXPECT_FALSE(ops.empty());
                // 19 is the answer to 12 + 7, so it may appear in the key job only, while the sum
                // itself stands on both.
                EXPECT_EQ(pageShows(ops, QStringLiteral("19")), c.answersShown[j]);
                EXPECT_TRUE(pageShows(ops, QStringLiteral("12 + 7 =")));
            }
            EXPECT_FALSE(device.jobs[j].settings.monochrome);
        }
        // Holds for the cases without any copies too: ClearAnswers is called even when no job is
        // made.
        ASSERT_FALSE(page.calls.isEmpty());
        EXPECT_EQ(page.calls.back(), QStringLiteral("ClearAnswers"));
        EXPECT_FALSE(page.answer->visible());
    }
}

TEST(PrintJob, JobSettingsCarryPaperAndGrayscale)
{
    PrintTestPage page;
    page.paper = 9;
    RecordingDevice device;
    // The last argument asks for black and white, and the paper comes from the page; both jobs
    // must carry both.
    PrintData(page, device, QStringLiteral("1"), QStringLiteral("1"), true);
    ASSERT_EQ(device.jobs.size(), 2u);
    for (const auto& job : device.jobs) {
        EXPECT_EQ(job.settings.paperSize, 9);
        EXPECT_TRUE(job.settings.monochrome);
    }
}

// A refused job or a failed end is a failure with the printer's reason, and the window
// still ends without its answers.
TEST(PrintJob, PrinterFailureIsReportedNotSuccess)
{
    // With 1 the worksheet job goes through and the key job is refused, which still makes the
    // whole result a failure.
    for (int refuse : {0, 1}) {
        PrintTestPage page;
        RecordingDevice device;
        device.refuseJob = refuse;
        const PrintResult r = PrintData(page, device, QStringLiteral("1"), QStringLiteral("1"), false);
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.error, QStringLiteral("Printer is offline."));
        EXPECT_EQ(page.calls.back(), QStringLiteral("ClearAnswers"));
        EXPECT_FALSE(page.answer->visible());
    }
    PrintTestPage page;
    RecordingDevice device;
    // Here the page is accepted and the failure comes only from endJob, so its return value
    // matters as much as beginJob's.
    device.failEnd = true;
    const PrintResult r = PrintData(page, device, QStringLiteral("1"), QStringLiteral("0"), false);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.error, QStringLiteral("Out of paper."));

    QTemporaryDir dir;
    // The folder in this path does not exist, so the PDF file cannot be created.
    QtPrintDevice pdf(QStringList{dir.filePath(QStringLiteral("missing/folder/ws.pdf"))});
    PrintTestPage page2;
    const PrintResult r2 = PrintData(page2, pdf, QStringLiteral("1"), QStringLiteral("0"), false);
    EXPECT_FALSE(r2.ok);
    EXPECT_TRUE(r2.error.contains(QStringLiteral("could not be written"))) << r2.error.toStdString();
}

// One worksheet copy and one answer-key copy to PDF: two files of one page each, text at
// twice its canvas place on the sheet, the answer only in the answer key.
TEST(PrintJob, PdfCopiesSitWhereTheCanvasPutsThem)
{
    QTemporaryDir dir;
    const QString ws = dir.filePath(QStringLiteral("ws.pdf")), ak = dir.filePath(QStringLiteral("ak.pdf"));
    PrintTestPage page;
    QtPrintDevice device(QStringList{ws, ak});
    const PrintResult r = PrintData(page, device, QStringLiteral("1"), QStringLiteral("1"), false);
    ASSERT_TRUE(r.ok) << r.error.toStdString();
    EXPECT_EQ(pdfPages(ws), 1);
    EXPECT_EQ(pdfPages(ak), 1);

    // Only the vertical place has the border added: "12" at (50, 50) on the canvas is expected at
    // x = 100 and y = border + 100.
    const double top = QtPrintDevice::kPdfBorder;
    for (const QString& file : {ws, ak}) {
        const std::vector<Word> words = pdfWords(file);
        const struct {
            const char* word;
            double left, top;
        } placed[] = {{"Name:", 20, 10}, {"12", 50, 50}, {"Sam", 40, 130}, {"1.", 30, 50}};
        for (const auto& p : placed) {
            const Word* w = findWord(words, QString::fromLatin1(p.word));
            ASSERT_TRUE(w) << p.word;
            EXPECT_NEAR(w->xMin, 2 * p.left, 0.75) << p.word;
            EXPECT_NEAR(w->yMin, top + 2 * p.top, 1.5) << p.word;
        }
        EXPECT_FALSE(findWord(words, QStringLiteral("low")));  // left out at the page bottom
        EXPECT_EQ(findWord(words, QStringLiteral("19")) != nullptr, file == ak) << file.toStdString();
    }
    // The answer key shows the answer in red; the worksheet copy in black and white has no colour.
    EXPECT_GT(colouredPixels(ak, dir.filePath(QStringLiteral("ak"))), 0);
    const QString bw = dir.filePath(QStringLiteral("bw.pdf"));
    QtPrintDevice grey(QStringList{bw});
    PrintTestPage page2;
    // The black-and-white copy is an answer key, because only the key has a red answer that must
    // turn grey. It is the sole job, so it takes the device's first path.
    ASSERT_TRUE(PrintData(page2, grey, QStringLiteral("0"), QStringLiteral("1"), true).ok);
    EXPECT_EQ(pdfPages(bw), 1);
    EXPECT_EQ(colouredPixels(bw, dir.filePath(QStringLiteral("bw"))), 0);
}
