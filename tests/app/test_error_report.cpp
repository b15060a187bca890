/*
 * Checks how a reported error turns into a message box, an entry in a log file and, on Cancel, a
 * request to end the program. The fixture replaces the box and termination hooks with recorders
 * and points the settings and the documents folder at a temporary directory, so tests read back
 * the box text, the termination count and the logs. A test chooses the user's reply through
 * `answer` before it reports. The last test reaches the same path through exceptions thrown by
 * control and page handlers.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QCoreApplication>
#include <QFile>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <stdexcept>
#include <vector>

#include "app/AppState.h"
#include "app/ErrorReport.h"
#include "app/Settings.h"
#include "lib/runtime/VbError.h"
#include "platform/controls/Controls.h"
#include "platform/controls/MessageBox.h"
#include "platform/controls/PageCanvas.h"
#include "platform/page/PageElements.h"

using namespace tv;

namespace {
// Records every box and answers with `answer`; records each "end the program" request.
class AppErrorReportTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        App() = AppState{};
        App().DataFolders.MyDocsPath = docs.path();
        setSettingsFile(docs.filePath("store.ini"));
        // The banner is written once, ahead of the first entry, so it has to be rearmed here for a
        // test to find it at the head of its own log.
        ResetErrorLogBanner();
        // The setter hands back the previous sink, which TearDown needs. The lambda reads `answer`
        // when a box is shown, so a test may change it at any point before the report.
        oldSink = setMsgBoxSink([this](const MsgBoxRequest& r) {
            boxes.push_back(r);
            return answer;
        });
        oldHook = setTerminateHook([this] { ++terminations; });
    }
    void TearDown() override
    {
        // Both lambdas hold `this`, so the old hooks must be back in place before the fixture is
        // destroyed.
        setMsgBoxSink(oldSink);
        setTerminateHook(oldHook);
        setSettingsFile(QString());
        ResetErrorLogBanner();
        App() = AppState{};
    }
    // Gives a null string when the log cannot be opened, so a missing file fails a content check.
    // The file is opened without text mode, which keeps "\r\n" intact for exact comparison.
    QString readLog(const char* name)
    {
        QFile f(docs.filePath(name));
        if (!f.open(QIODevice::ReadOnly))
            return QString();
        return QString::fromUtf8(f.readAll());
    }
    QTemporaryDir docs;
    std::vector<MsgBoxRequest> boxes;
    int answer = vbOK;
    int terminations = 0;
    MsgBoxSink oldSink;
    TerminateHook oldHook;
};
}  // namespace

TEST_F(AppErrorReportTest, IgnoredNumbersAndDiskFailure)
{
    // These numbers are dropped entirely: no box appears, whatever the module or procedure.
    for (long n : {52L, 396L, 482L, 483L, 484L})
        ReportError("frmMenu", "LoadRoutines", n, "ignored", 1);
    EXPECT_TRUE(boxes.empty());

    // This number has its own wording and an OK-only box, so the user gets no Cancel choice, and
    // the error log is not created.
    ReportError("frmMenu", "LoadRoutines", 3043, "disk", 1);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].style, vbOKOnly | vbInformation);
    EXPECT_EQ(boxes[0].title, "Dodarorevav Tallyvale 3");
    EXPECT_EQ(boxes[0].text,
              "An internal disk or drive failure prevents reading from or writing to the disk.\r\n\r\n"
              "Possible causes: \r\n\r\n"
              "You tried to use a network drive, and the network is temporarily busy, or you are no "
              "longer connected to the network.\r\n\r\n"
              "The disk or drive has failed.\r\n\r\n");
    EXPECT_FALSE(QFile::exists(docs.filePath("tvwerrorlog.txt")));
    EXPECT_EQ(terminations, 0);
}

TEST_F(AppErrorReportTest, BoxTextLogBannerAndEntries)
{
    ReportError("frmMenu", "LoadRoutines", 11, "Division by zero", 40);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].style, vbOKCancel | vbInformation);
    EXPECT_EQ(boxes[0].title, "Dodarorevav Tallyvale 3");
    EXPECT_EQ(boxes[0].text,
              "An error has occurred in the application. Click OK and the application will attempt to continue. "
              "Or click Cancel to exit. The error \r\nhas been written to a log file (tvwerrorlog.txt) in your "
              "My Documents folder. Please attach the error log file to an email and send to "
              "support@brindlecote.example so that we may correct the problem as quickly as possible.\r\n\r\n"
              "Version: 3.0.2178\r\nError: 11\r\nDescription: Division by zero\r\nModule: frmMenu\r\n"
              "Procedure: LoadRoutines\r\nLine: 40");
    EXPECT_EQ(terminations, 0);

    // A second report in the same run shows that the banner is not repeated, and that a line
    // number of 0 is still printed.
    ReportError("modFonts", "SetCharSet", 5, "Invalid procedure call or argument", 0);
    const QString log = readLog("tvwerrorlog.txt");
    // The stamp differs on each run, so it is replaced before comparing. Excluding line breaks
    // keeps each match inside one heading, so two entries give two placeholders.
    static const QRegularExpression stamp(R"(\*\*\* Error Encountered [^\r\n]+ \*\*\*)");
    QString normalised = log;
    normalised.replace(stamp, "*** Error Encountered <now> ***");
    EXPECT_EQ(normalised,
              "Dodarorevav Tallyvale 3 Error Log\r\n\r\nVersion: 3.0.2178\r\n\r\n"
              "Please attach this error log file to an email and send to \r\n"
              "support@brindlecote.example so that we may correct \r\n"
              "the problem as quickly as possible.\r\n\r\n"
              "*** Error Encountered <now> ***\r\nError: 11\r\nDescription: Division by zero\r\n"
              "Module: frmMenu\r\nProcedure: LoadRoutines\r\nLine: 40\r\n\r\n"
              "*** Error Encountered <now> ***\r\nError: 5\r\nDescription: Invalid procedure call or argument\r\n"
              "Module: modFonts\r\nProcedure: SetCharSet\r\nLine: 0\r\n\r\n");
    EXPECT_FALSE(log.contains("<now>"));
}

TEST_F(AppErrorReportTest, CancelEndsTheProgramAfterLogging)
{
    // The hook only counts here, so control returns to the test, which can then confirm that the
    // entry was written although the user chose to exit.
    answer = vbCancel;
    ReportError("frmMenu", "LoadRoutines", 11, "Division by zero", 40);
    EXPECT_EQ(terminations, 1);
    EXPECT_TRUE(readLog("tvwerrorlog.txt").contains("Error: 11"));
}

TEST_F(AppErrorReportTest, SupportAddressIsASetting)
{
    // Set before the first report because the banner, which also carries the address, is written
    // only once.
    SetRegistryKeyValue("Options", "SupportAddress", QString("help@school.example"));
    ReportError("m", "p", 13, "Type mismatch", 2);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_TRUE(boxes[0].text.contains("send to help@school.example so that"));
    EXPECT_TRUE(readLog("tvwerrorlog.txt").contains("help@school.example so that we may correct \r\n"));
}

TEST_F(AppErrorReportTest, TraceLogAndDeletion)
{
    // The trace log has no banner: each call appends one line.
    WriteTraceLog("Sub Main");
    WriteTraceLog("LoadNewWorksheet 2");
    EXPECT_EQ(readLog("tvwlog.txt"), "Procedure: Sub Main\r\nProcedure: LoadNewWorksheet 2\r\n");
    // The arguments run in a different order from ReportError: number and description come first,
    // then "p" before "m".
    WriteErrorLog(6, "Overflow", "p", "m", 1);
    DeleteLogFiles();
    EXPECT_FALSE(QFile::exists(docs.filePath("tvwlog.txt")));
    EXPECT_FALSE(QFile::exists(docs.filePath("tvwerrorlog.txt")));
    DeleteLogFiles();  // nothing there: no report
    EXPECT_TRUE(boxes.empty());
}

TEST_F(AppErrorReportTest, NoDocumentsFolderOrUnwritableFolderIsSilent)
{
    // With no folder set there is nowhere to log, so the trace call and the deletion must pass
    // quietly while the box is still shown.
    App().DataFolders.MyDocsPath.clear();
    WriteTraceLog("x");
    ReportError("m", "p", 9, "Subscript out of range", 3);
    EXPECT_EQ(boxes.size(), 1u);  // the box still shows
    // A box from this call would also upset the count of two checked further down.
    DeleteLogFiles();

    // A documents folder that cannot be written: nothing logged, no second box, no crash.
    App().DataFolders.MyDocsPath = docs.filePath("missing/deeper");
    // The parent folder does not exist either, so the log cannot be opened. The check on "missing"
    // proves that logging does not create folders.
    ReportError("m", "p", 9, "Subscript out of range", 3);
    WriteTraceLog("x");
    EXPECT_EQ(boxes.size(), 2u);
    EXPECT_FALSE(QDir(docs.filePath("missing")).exists());
    // The banner was never written, so the first entry that does land carries it.
    App().DataFolders.MyDocsPath = docs.path();
    WriteErrorLog(9, "Subscript out of range", "p", "m", 3);
    EXPECT_TRUE(readLog("tvwerrorlog.txt").startsWith("Dodarorevav Tallyvale 3 Error Log\r\n"));
}

TEST_F(AppErrorReportTest, UndeletableLogIsReported)
{
    // A folder in place of the trace log cannot be deleted: reported, and the error log still goes.
    ASSERT_TRUE(QDir(docs.path()).mkdir("tvwlog.txt"));
    WriteErrorLog(6, "Overflow", "p", "m", 1);
    // The failed deletion must not end the routine early: it produces one ordinary error box and
    // the error log is still removed.
    DeleteLogFiles();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_TRUE(boxes[0].text.contains("Module: modErrorHandling\r\nProcedure: DeleteLogFiles"));
    EXPECT_FALSE(QFile::exists(docs.filePath("tvwerrorlog.txt")));
}

TEST_F(AppErrorReportTest, AFailingHandlerIsReportedAndGoesNoFurther)
{
    // Has to be installed before the handlers below throw, since it is what turns their exceptions
    // into reports.
    InstallEventErrorReport();
    QWidget window;
    ElementHost host;
    host.setWindowWidget(&window);
    auto* box = host.add<CheckBox>(QStringLiteral("chkCurrency"), nullptr);
    // Setting the value from code fires onClick as well, so no mouse event is needed. The reported
    // procedure is the element's name followed by "_Click".
    box->onClick = [](CheckBox&) { throw VbError(vbErrOverflow); };
    EXPECT_NO_THROW(box->setValue(vbChecked));
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_TRUE(boxes[0].text.contains(QStringLiteral("chkCurrency_Click"))) << boxes[0].text.toStdString();
    EXPECT_TRUE(boxes[0].text.contains(QStringLiteral("Overflow"))) << boxes[0].text.toStdString();
    EXPECT_TRUE(readLog(kErrorLogName).contains(QStringLiteral("chkCurrency_Click")));

    // A click on the page that fails is reported the same way.
    auto* page = host.add<PictureBox>(QStringLiteral("picWorksheet"), nullptr);
    page->move(0, 0, 200, 200);
    auto* label = host.add<Label>(QStringLiteral("lblTitle"), page);
    label->setAutoSize(true);
    label->setCaption(QStringLiteral("Click me"));
    label->move(10, 10);
    PageCanvas canvas(&window);
    canvas.setPage(&host, page);
    // A plain standard exception rather than a VbError: its what() text ends up in the box.
    canvas.onLabelClicked = [](Label*) { throw std::runtime_error("no such question"); };
    // The label starts at (10, 10), so (12, 12) on the page is just inside it. The point is
    // converted because the mouse event needs widget coordinates.
    const QPointF at = canvas.toWidget(QPointF(label->left() + 2, label->top() + 2));
    QMouseEvent press(QEvent::MouseButtonPress, at, canvas.mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    // sendEvent delivers at once, so the second box is already recorded when it returns.
    EXPECT_NO_THROW(QCoreApplication::sendEvent(&canvas, &press));
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_TRUE(boxes[1].text.contains(QStringLiteral("lblTitle_Click"))) << boxes[1].text.toStdString();
    EXPECT_TRUE(boxes[1].text.contains(QStringLiteral("no such question"))) << boxes[1].text.toStdString();
    EXPECT_EQ(terminations, 0);
}
