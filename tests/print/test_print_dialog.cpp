#include <gtest/gtest.h>

#include "print_test_env.h"
#include "print_test_page.h"

#include "app/AppState.h"
#include "app/Catalogue.h"
#include "app/MainWindow.h"
#include "app/Settings.h"
#include "app/WorksheetForm.h"
#include "platform/controls/MessageBox.h"
#include "platform/controls/FilteredLineEdit.h"
#include "platform/controls/OptionControl.h"
#include "print/PrintDialog.h"
#include "print/PrintRoutines.h"
#include "worksheets/WorksheetTypes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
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
    RecordingDevice& m_t;
};

class PrintDialogTest : public test::PrintDialogEnv {
protected:
    void SetUp() override
    {
        PrintDialogEnv::SetUp();
        oldList = setPrinterListProvider([this] { return printers; });
        oldFactory = setPrintDeviceFactory([this](const QString& name) {
            usedPrinter = name;
            ++devicesMade;
            return std::unique_ptr<PrintDevice>(std::make_unique<ForwardingDevice>(recorded));
        });
        oldBeep = setBeepSink([] {});
        SetCurrentPrinterName(QString());
    }
    void TearDown() override
    {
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
    Catalogue catalogue;
    std::unique_ptr<frmMenu> menu;
};

}  // namespace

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
        EXPECT_EQ(d.txtPrintWSCopies->text(), QStringLiteral("1"));
        d.chkSaveSettings->setChecked(true);
        d.txtPrintAKCopies->setText(QStringLiteral("0"));
        d.reject();
    }
    frmPrintMenu d;
    EXPECT_TRUE(d.chkSaveSettings->isChecked());
    EXPECT_EQ(d.txtPrintWSCopies->text(), QStringLiteral("1"));
    EXPECT_EQ(d.txtPrintAKCopies->text(), QStringLiteral("0"));
    EXPECT_EQ(frmPrintMenu::SpinnerValue(d.vsbPrintAKCopies), 0);
}

TEST_F(PrintDialogTest, SpinnersAndTypingKeepCountsWithinTwoDigits)
{
    frmPrintMenu d;
    frmPrintMenu::SetSpinnerValue(d.vsbPrintWSCopies, 7);
    EXPECT_EQ(d.txtPrintWSCopies->text(), QStringLiteral("7"));
    d.vsbPrintWSCopies->triggerAction(QAbstractSlider::SliderSingleStepSub);  // the up arrow
    EXPECT_EQ(d.txtPrintWSCopies->text(), QStringLiteral("8"));
    frmPrintMenu::SetSpinnerValue(d.vsbPrintWSCopies, 150);
    EXPECT_EQ(d.txtPrintWSCopies->text(), QStringLiteral("99"));
    frmPrintMenu::SetSpinnerValue(d.vsbPrintWSCopies, 0);
    d.vsbPrintWSCopies->triggerAction(QAbstractSlider::SliderSingleStepAdd);  // the down arrow
    EXPECT_EQ(d.txtPrintWSCopies->text(), QStringLiteral("0"));

    d.txtPrintAKCopies->clear();
    d.txtPrintAKCopies->typeText(QStringLiteral("1x234"));
    EXPECT_EQ(d.txtPrintAKCopies->text(), QStringLiteral("12"));
    EXPECT_EQ(frmPrintMenu::SpinnerValue(d.vsbPrintAKCopies), 1);  // typing does not move the spinner
}

TEST_F(PrintDialogTest, BlackAndWhiteIsStoredAtOnce)
{
    {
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
    EXPECT_EQ(d.cboPrinters->count(), 2);
    EXPECT_EQ(d.cboPrinters->currentText(), QStringLiteral("Colour Inkjet"));
    EXPECT_FALSE(d.lblNoPrinter->isVisibleTo(&d));
    d.cboPrinters->setCurrentIndex(0);
    EXPECT_EQ(CurrentPrinterName(), QStringLiteral("Office Laser"));

    printers.clear();
    frmPrintMenu none;
    EXPECT_EQ(none.cboPrinters->count(), 0);
    EXPECT_TRUE(none.lblNoPrinter->isVisibleTo(&none));
}

TEST_F(PrintDialogTest, PrintNeedsAWorksheetAndAPrinter)
{
    {
        frmPrintMenu d;
        d.cmdPrint_Click();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].text, QStringLiteral("There is nothing to print."));
        EXPECT_EQ(boxes[0].style, int(vbInformation));
        EXPECT_EQ(d.result(), 0);  // the dialog stays open
    }
    ASSERT_TRUE(openWorksheet());
    boxes.clear();
    printers.clear();
    frmPrintMenu d;
    d.cmdPrint_Click();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_TRUE(boxes[0].text.startsWith(QStringLiteral("No printer is installed")));
    EXPECT_EQ(devicesMade, 0);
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
        EXPECT_EQ(stored("PrintWSCopies"), QStringLiteral("0"));
    }
    frmPrintMenu d;
    d.txtPrintWSCopies->setText(QStringLiteral("2"));
    d.txtPrintAKCopies->setText(QStringLiteral("1"));
    form->WS().Page().intPaperSize = 5;
    d.cmdPrint_Click();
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
    recorded.refuseJob = 0;
    const PrintResult r = PrintData(QStringLiteral("1"), QStringLiteral("0"));
    EXPECT_FALSE(r.ok);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, QStringLiteral("The worksheet could not be printed.\n\nPrinter is offline."));
    EXPECT_EQ(boxes[0].style, int(vbExclamation));
}
