/*
 * Runs the print dialog and PrintData behind it, with the printers, file boxes and colour boxes
 * replaced by hooks. The fixture installs the printer hooks before a test and puts the old ones
 * back after it. A test fills in copy counts, prints, then looks at the recorded jobs, stored
 * settings, message boxes and the dialog's result. Printer output reaches one shared recorder
 * through the device factory, while the PDF choice bypasses the factory and asks the file hook for
 * names. The chosen printer and the settings outlast a dialog, so some tests open several in a
 * row.
 */
#include <gtest/gtest.h>

#include "pdf_tools.h"
#include "print_test_env.h"
#include "print_test_page.h"

#include "app/AppState.h"
#include "app/Catalogue.h"
#include "app/MainWindow.h"
#include "app/Settings.h"
#include "app/WorksheetForm.h"
#include "platform/controls/Dialogs.h"
#include "platform/controls/MessageBox.h"
#include "platform/controls/FilteredLineEdit.h"
#include "platform/controls/OptionControl.h"
#include "print/PrintDialog.h"
#include "print/PrintRoutines.h"
#include "worksheets/WorksheetTypes.h"

#include <QCheckBox>
#include <QFile>
#include <QComboBox>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QAction>
#include <QRadioButton>
#include <QScrollBar>
#include <QTemporaryDir>

using namespace tv;
using tv::test::RecordingDevice;

namespace {

// Hands every call to a recording printer that outlives the job.
class ForwardingDevice : public PrintDevice {
public:
    explicit ForwardingDevice(RecordingDevice& target) : m_t(target) {}
    bool beginJob(const PrintJobSettings& s) override { return m_t.beginJob(s); }
    PrinterSurface& surface() override { return m_t.surface(); }
    bool newPage() override { return m_t.newPage(); }
    bool endJob() override { return m_t.endJob(); }
    QString errorText() const override { return m_t.errorText(); }

private:
    // Not owned: the job gets a forwarder in a unique_ptr and may destroy it, while the recorded
    // pages stay in the fixture for the checks.
    RecordingDevice& m_t;
};

class PrintDialogTest : public test::PrintDialogEnv {
protected:
    void SetUp() override
    {
        // The base comes up first here and goes down last in TearDown, so the hooks below live
        // inside its environment.
        PrintDialogEnv::SetUp();
        // The list is read at each call, so a test that clears printers midway changes what the
        // next dialog offers.
        oldList = setPrinterListProvider([this] { return printers; });
        // Each request makes a new forwarder to the same recorder, so jobs from successive prints
        // add up in one list; devicesMade stays 0 when nothing went to a printer.
        oldFactory = setPrintDeviceFactory([this](const QString& name) {
            usedPrinter = name;
            ++devicesMade;
            return std::unique_ptr<PrintDevice>(std::make_unique<ForwardingDevice>(recorded));
        });
        oldBeep = setBeepSink([] {});
        // The choice outlasts a dialog, so each test begins with none.
        SetCurrentPrinterName(QString());
    }
    void TearDown() override
    {
        // The window goes first, while the hooks it was opened under are still in place.
        menu.reset();
        setPrinterListProvider(oldList);
        setPrintDeviceFactory(oldFactory);
        setBeepSink(oldBeep);
        PrintDialogEnv::TearDown();
    }
    // A worksheet window of the main window, current.
    WorksheetForm* openWorksheet()
    {
        RegisterWorksheetTypes(catalogue);
        menu = std::make_unique<frmMenu>();
        menu->setCatalogue(&catalogue);
        WorksheetForm* f = LoadNewWorksheet(QStringLiteral("MultipleAddends"));
        // Loading may give null, which the callers catch with ASSERT_TRUE before they use the
        // form.
        if (f)
            f->Form_Activate();
        return f;
    }

    PrinterListProvider oldList;
    PrintDeviceFactory oldFactory;
    std::function<void()> oldBeep;
    QStringList printers{QStringLiteral("Office Laser"), QStringLiteral("Colour Inkjet")};
    QString usedPrinter;
    RecordingDevice recorded;
    int devicesMade = 0;
    // Declared before menu, which is given its address, so that it is destroyed after the window.
    Catalogue catalogue;
    std::unique_ptr<frmMenu> menu;
};

}  // namespace

// Three dialogs in a row: the first stores 4 without Save, the second ignores that 4 and turns
// Save on, the third reads back what the second stored.
TEST_F(PrintDialogTest, CopyCountsComeBackOnlyWhenSaveIsChecked)
{
    {
        frmPrintMenu d;  // nothing stored: the designed counts
        EXPECT_FALSE(d.chkSaveSettings->isChecked());
        EXPECT_EQ(d.txtPrintWSCopies->text(), QStringLiteral("1"));
        d.txtPrintWSCopies->setText(QStringLiteral("4"));
        d.reject();  // closing writes the counts whether or not Save is checked
    }
    EXPECT_EQ(stored("PrintWSCopies"), QStringLiteral("4"));
    EXPECT_EQ(stored("SavePrintSettings"), QStringLiteral("0"));
    {
        frmPrintMenu d;
        // The stored 4 is still there, but with SavePrintSettings at 0 the dialog opens on its
        // designed count.
        EXPECT_EQ(d.txtPrintWSCopies->text(), QStringLiteral("1"));
        d.chkSaveSettings->setChecked(true);
        // A count of 0 shows that a stored zero comes back as 0 and is not taken for a missing
        // value.
        d.txtPrintAKCopies->setText(QStringLiteral("0"));
        d.reject();
    }
    frmPrintMenu d;
    EXPECT_TRUE(d.chkSaveSettings->isChecked());
    EXPECT_EQ(d.txtPrintWSCopies->text(), QStringLiteral("1"));
    EXPECT_EQ(d.txtPrintAKCopies->text(), QStringLiteral("0"));
    // Opening sets the spinner from the restored count too, although typing later on leaves it
    // where it was.
    EXPECT_EQ(frmPrintMenu::SpinnerValue(d.vsbPrintAKCopies), 0);
}

TEST_F(PrintDialogTest, SpinnersAndTypingKeepCountsWithinTwoDigits)
{
    frmPrintMenu d;
    frmPrintMenu::SetSpinnerValue(d.vsbPrintWSCopies, 7);
    EXPECT_EQ(d.txtPrintWSCopies->text(), QStringLiteral("7"));
    // Subtracting a step lowers a scroll bar's own value but must raise the count, 7 to 8. The bar
    // runs opposite to the count, so read and set it through SpinnerValue and SetSpinnerValue.
    d.vsbPrintWSCopies->triggerAction(QAbstractSlider::SliderSingleStepSub);  // the up arrow
    EXPECT_EQ(d.txtPrintWSCopies->text(), QStringLiteral("8"));
    frmPrintMenu::SetSpinnerValue(d.vsbPrintWSCopies, 150);
    EXPECT_EQ(d.txtPrintWSCopies->text(), QStringLiteral("99"));
    frmPrintMenu::SetSpinnerValue(d.vsbPrintWSCopies, 0);
    d.vsbPrintWSCopies->triggerAction(QAbstractSlider::SliderSingleStepAdd);  // the down arrow
    EXPECT_EQ(d.txtPrintWSCopies->text(), QStringLiteral("0"));

    d.txtPrintAKCopies->clear();
    // The x is filtered out, 1 and 2 are taken, and 3 and 4 no longer fit in two digits, which
    // leaves 12.
    d.txtPrintAKCopies->typeText(QStringLiteral("1x234"));
    EXPECT_EQ(d.txtPrintAKCopies->text(), QStringLiteral("12"));
    EXPECT_EQ(frmPrintMenu::SpinnerValue(d.vsbPrintAKCopies), 1);  // typing does not move the spinner
}

TEST_F(PrintDialogTest, BlackAndWhiteIsStoredAtOnce)
{
    {
        // Button 0 is black and white, button 1 colour. The click alone changes the program's
        // setting and the stored value, -1 for true and 0 for false; this dialog is never closed
        // through reject or Print.
        frmPrintMenu d;
        EXPECT_TRUE(d.optBWPrinting[1]->isChecked());
        d.optBWPrinting[0]->click();
        EXPECT_TRUE(App().PrintSettings.BWPrinting);
        EXPECT_EQ(stored("BWPrinting"), QStringLiteral("-1"));
    }
    frmPrintMenu d;  // opens on the program's colour mode
    EXPECT_TRUE(d.optBWPrinting[0]->isChecked());
    d.optBWPrinting[1]->click();
    EXPECT_FALSE(App().PrintSettings.BWPrinting);
    EXPECT_EQ(stored("BWPrinting"), QStringLiteral("0"));
}

TEST_F(PrintDialogTest, PrinterListAndChoice)
{
    SetCurrentPrinterName(QStringLiteral("Colour Inkjet"));
    frmPrintMenu d;
    // The two printers of the provider come first and the PDF entry is added after them, at index
    // 2.
    ASSERT_EQ(d.cboPrinters->count(), 3);
    EXPECT_EQ(d.cboPrinters->itemText(2), QStringLiteral("Save as PDF"));
    EXPECT_EQ(d.cboPrinters->currentText(), QStringLiteral("Colour Inkjet"));
    // The dialog is not shown, so isVisible would be false in any case; isVisibleTo tells whether
    // the label would appear along with it.
    EXPECT_FALSE(d.lblNoPrinter->isVisibleTo(&d));
    // Picking an entry changes the current printer at once, without closing the dialog.
    d.cboPrinters->setCurrentIndex(0);
    EXPECT_EQ(CurrentPrinterName(), QStringLiteral("Office Laser"));
    d.cboPrinters->setCurrentIndex(2);
    EXPECT_EQ(CurrentPrinterName(), QStringLiteral("Save as PDF"));
    frmPrintMenu again;  // the choice lasts
    EXPECT_EQ(again.cboPrinters->currentText(), QStringLiteral("Save as PDF"));

    // Without a printer, saving as PDF is the choice.
    printers.clear();
    SetCurrentPrinterName(QString());
    frmPrintMenu none;
    EXPECT_EQ(none.cboPrinters->count(), 1);
    EXPECT_EQ(none.cboPrinters->currentText(), QStringLiteral("Save as PDF"));
    EXPECT_EQ(CurrentPrinterName(), QStringLiteral("Save as PDF"));
    EXPECT_TRUE(none.lblNoPrinter->isVisibleTo(&none));
}

TEST_F(PrintDialogTest, PrintNeedsAWorksheet)
{
    // No worksheet has been opened, so the click ends in a single message box, and the result
    // keeps the 0 it has before a dialog is accepted.
    frmPrintMenu d;
    d.cmdPrint_Click();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, QStringLiteral("There is nothing to print."));
    EXPECT_EQ(boxes[0].style, int(vbInformation));
    EXPECT_EQ(d.result(), 0);  // the dialog stays open
}

// "Save as PDF" asks for a file for each job that has pages and writes the worksheets with
// the answers hidden to the first, the answer keys to the second; no printer is used.
TEST_F(PrintDialogTest, SaveAsPdfWritesTheWorksheetAndKeyJobsToTheFilesNamed)
{
    WorksheetForm* form = openWorksheet();
    ASSERT_TRUE(form);
    // With no printers left, each dialog opened below settles on the PDF entry by itself.
    printers.clear();
    QStringList answers;
    std::vector<FileDialogRequest> asked;
    // Each request is logged before it is answered; running out of answers plays the user pressing
    // Cancel.
    const FileDialogSink oldSink = setFileDialogSink([&](const FileDialogRequest& r) -> std::optional<QString> {
        asked.push_back(r);
        if (answers.isEmpty())
            return std::nullopt;
        return answers.takeFirst();
    });
    const QString sheets = dir.filePath(QStringLiteral("sheets.pdf"));
    const QString keys = dir.filePath(QStringLiteral("keys.pdf"));

    // Cancelling either file leaves the dialog open and writes nothing.
    for (const QStringList& given : {QStringList{}, QStringList{sheets}}) {
        answers = given;
        asked.clear();
        frmPrintMenu d;
        d.txtPrintWSCopies->setText(QStringLiteral("2"));
        d.txtPrintAKCopies->setText(QStringLiteral("1"));
        d.cmdPrint_Click();
        EXPECT_EQ(d.result(), 0);
        // With no answers the first box is cancelled, 1 request; with one answer the second is, 2
        // requests. Even then the sheets file is absent, so both names must be known before
        // anything is written.
        EXPECT_EQ(asked.size(), std::size_t(given.size() + 1));
        EXPECT_FALSE(QFile::exists(sheets));
    }
    // One file for both jobs is refused.
    answers = QStringList{sheets, sheets};
    // Called without a dialog: the PDF choice made by the dialogs above is still current.
    PrintData(QStringLiteral("1"), QStringLiteral("1"));
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_TRUE(boxes[0].text.contains(QStringLiteral("files of their own")));
    EXPECT_FALSE(QFile::exists(sheets));

    answers = QStringList{sheets, keys};
    asked.clear();
    boxes.clear();
    frmPrintMenu d;
    d.txtPrintWSCopies->setText(QStringLiteral("2"));
    d.txtPrintAKCopies->setText(QStringLiteral("1"));
    d.cmdPrint_Click();
    EXPECT_EQ(d.result(), int(QDialog::Accepted));
    EXPECT_TRUE(boxes.empty()) << (boxes.empty() ? std::string() : boxes[0].text.toStdString());
    EXPECT_EQ(devicesMade, 0);
    ASSERT_EQ(asked.size(), 2u);
    for (const FileDialogRequest& r : asked) {
        EXPECT_TRUE(r.save);
        EXPECT_EQ(r.defaultExt, QStringLiteral("pdf"));
    }
    // Both copies go into one file as 2 pages, so half of its words, used below, is the count of
    // one copy. The key's single page must have more than that.
    EXPECT_EQ(test::pdfPageCount(sheets), 2);
    EXPECT_EQ(test::pdfPageCount(keys), 1);
    // The key carries the answers the worksheet leaves out; the window ends without them.
    EXPECT_GT(test::pdfWordList(keys).size(), test::pdfWordList(sheets).size() / 2);
    // A worksheet type may have no such mark, so a null pointer passes as well.
    EXPECT_FALSE(form->imgAnswerKey2() && form->imgAnswerKey2()->visible());

    // Only the jobs with pages ask for a file.
    answers = QStringList{keys};
    asked.clear();
    // The earlier key file has to go, or the page count below would pass without a new one being
    // written.
    QFile::remove(keys);
    PrintData(QStringLiteral("0"), QStringLiteral("1"));
    setFileDialogSink(oldSink);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(test::pdfPageCount(keys), 1);
}

// The PDF boxes' titles and names are theirs alone: the Open, Save As and colour boxes
// that follow show their own titles and start on their own names.
TEST_F(PrintDialogTest, DialogsAfterSaveAsPdfKeepTheirOwnTitlesAndNames)
{
    WorksheetForm* form = openWorksheet();
    ASSERT_TRUE(form);
    menu->show();
    // The MDI area wraps the form in a QMdiSubWindow, the form's parent, and it is this wrapper
    // that setActiveSubWindow takes.
    menu->mdiArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(form->parentWidget()));
    printers.clear();
    // No dialog is opened here to fall back on the PDF entry, so it is chosen by name.
    SetCurrentPrinterName(SaveAsPdfEntry());
    // Two answers serve the two PDF boxes; Open and Save As then find none left and count as
    // cancelled, so they load and write nothing.
    QStringList answers{dir.filePath(QStringLiteral("sheets.pdf")), dir.filePath(QStringLiteral("keys.pdf"))};
    std::vector<FileDialogRequest> files;
    const FileDialogSink oldFiles = setFileDialogSink([&](const FileDialogRequest& r) -> std::optional<QString> {
        files.push_back(r);
        if (answers.isEmpty())
            return std::nullopt;
        return answers.takeFirst();
    });
    QStringList colourTitles;
    const ColorDialogSink oldColours = setColorDialogSink([&](const ColorDialogRequest& r) -> std::optional<VbColor> {
        colourTitles << r.title;
        return std::nullopt;
    });

    // The PDF boxes have to come first, since the test is about what they could leave behind for
    // the later ones.
    ASSERT_TRUE(PrintData(QStringLiteral("1"), QStringLiteral("1")).ok);
    menu->menuItem(QStringLiteral("mnuOpen"))->trigger();
    menu->menuItem(QStringLiteral("mnuSaveAs"))->trigger();
    menu->tbSecondary_ButtonClick(QStringLiteral("FontColor"));
    menu->tbSecondary_ButtonClick(QStringLiteral("LineColor"));
    setFileDialogSink(oldFiles);
    setColorDialogSink(oldColours);

    // Each box as the teacher meets it: its title (empty: the box's own, "Open", "Save As",
    // the colour box's) and the name it starts on.
    std::vector<std::pair<std::string, std::string>> met;
    for (const FileDialogRequest& r : files)
        met.emplace_back(r.title.toStdString(), r.fileName.toStdString());
    // Comparing the whole list checks the number and order of the boxes too.
    EXPECT_EQ(met, (std::vector<std::pair<std::string, std::string>>{{"Save Worksheets as PDF", "Worksheet.pdf"},
                                                                     {"Save Answer Keys as PDF", "Answer Key.pdf"},
                                                                     {"", ""},
                                                                     {"", "Worksheet.tvw"}}));
    ASSERT_EQ(files.size(), 4u);
    EXPECT_FALSE(files[2].save);
    EXPECT_EQ(files[2].filter.toStdString(), "Dodarorevav Worksheet Files (*.tvw)|*.tvw");
    EXPECT_TRUE(files[3].save);
    EXPECT_EQ(files[3].defaultExt.toStdString(), "tvw");
    EXPECT_EQ(colourTitles, (QStringList{QString(), QString()})) << colourTitles.join(u'|').toStdString();
    EXPECT_TRUE(boxes.empty());
}

TEST_F(PrintDialogTest, PrintSendsTheCurrentWorksheetAsTwoJobs)
{
    WorksheetForm* form = openWorksheet();
    ASSERT_TRUE(form);
    SetCurrentPrinterName(QStringLiteral("Office Laser"));
    {
        frmPrintMenu d;
        d.txtPrintWSCopies->setText(QStringLiteral(" "));
        d.txtPrintAKCopies->setText(QStringLiteral("0"));
        d.cmdPrint_Click();  // blank and 0: closes without printing
        EXPECT_EQ(d.result(), int(QDialog::Accepted));
        EXPECT_EQ(devicesMade, 0);
        // The blank field is stored as 0, not as an empty text.
        EXPECT_EQ(stored("PrintWSCopies"), QStringLiteral("0"));
    }
    frmPrintMenu d;
    d.txtPrintWSCopies->setText(QStringLiteral("2"));
    d.txtPrintAKCopies->setText(QStringLiteral("1"));
    // Set on the worksheet, not in the dialog; both jobs must carry it.
    form->WS().Page().intPaperSize = 5;
    d.cmdPrint_Click();
    // The earlier dialog recorded nothing, so these two jobs are this click's: 2 worksheet pages,
    // then 1 key page.
    ASSERT_EQ(recorded.jobs.size(), 2u);
    EXPECT_EQ(recorded.jobs[0].pages.size(), 2u);
    EXPECT_EQ(recorded.jobs[1].pages.size(), 1u);
    for (const auto& job : recorded.jobs) {
        EXPECT_EQ(job.settings.paperSize, 5);
        for (const auto& page : job.pages)
            EXPECT_FALSE(page.empty());
    }
    EXPECT_EQ(usedPrinter, QStringLiteral("Office Laser"));
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(d.result(), int(QDialog::Accepted));
}

// A job the printer refuses is reported to the user.
TEST_F(PrintDialogTest, RefusedJobIsReported)
{
    ASSERT_TRUE(openWorksheet());
    // Jobs are counted from 0, so the first one is refused.
    recorded.refuseJob = 0;
    const PrintResult r = PrintData(QStringLiteral("1"), QStringLiteral("0"));
    EXPECT_FALSE(r.ok);
    ASSERT_EQ(boxes.size(), 1u);
    // The device's own reason follows the general sentence after an empty line.
    EXPECT_EQ(boxes[0].text, QStringLiteral("The worksheet could not be printed.\n\nPrinter is offline."));
    EXPECT_EQ(boxes[0].style, int(vbExclamation));
}
