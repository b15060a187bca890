/*
 * Builds the modal Print dialog, restores its earlier choices and passes the copy counts to
 * PrintData when Print is pressed. The constructor creates the widgets, connects them and runs
 * Form_Load last, with m_loading muting the printer handler meanwhile. A copy count is held in a
 * text box with a spinner beside it; a spinner move rewrites the text, and the text is what gets
 * printed and stored. Printer and colour choices go into shared application state at once, while
 * the counts are written in done, when the dialog closes.
 */
#include "print/PrintDialog.h"

#include "app/AppState.h"
#include "app/MainWindow.h"
#include "app/Settings.h"
#include "app/Utilities.h"
#include "app/WorksheetForm.h"
#include "platform/controls/MessageBox.h"
#include "platform/controls/FilteredLineEdit.h"
#include "print/PrintRoutines.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QVBoxLayout>

namespace tv {

namespace {

const QString kPrintingKey = QStringLiteral("Printing");

// Form_Load reads and Form_Unload writes through this one function, so both use the same key. An
// empty App().RegistryRoot selects the built-in root.
QString printingKey()
{
    const QString root = App().RegistryRoot.isEmpty() ? QString::fromLatin1(kRegistryRoot) : App().RegistryRoot;
    return root + QStringLiteral("\\") + kPrintingKey;
}

// Changes the key code in place: code 8 and the digits pass, anything else becomes 0. A '7' stays
// as it is, an 'a' turns into 0.
void digitsOnly(int& key)
{
    if (key != 8 && (key < '0' || key > '9'))
        key = 0;
}

FilteredLineEdit* copyBox(const QString& tip)
{
    auto* box = new FilteredLineEdit;
    box->setText(QStringLiteral("1"));
    box->limit = 2;
    box->keyFilter = digitsOnly;
    box->setToolTip(tip);
    box->setMaximumWidth(40);
    return box;
}

// A vertical scroll bar used as an up-down control: its value is the negated count, so
// its top end is 99 and its up arrow counts up.
QScrollBar* spinner()
{
    auto* s = new QScrollBar(Qt::Vertical);
    s->setRange(-99, 0);
    s->setSingleStep(1);
    s->setPageStep(1);
    // A position of -1 is a count of 1, the same number copyBox puts into the text.
    s->setValue(-1);
    s->setFixedHeight(24);
    return s;
}

}  // namespace

frmPrintMenu::frmPrintMenu(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmPrintMenu"));
    setWindowTitle(QStringLiteral("Print"));
    setModal(true);

    lblPrinter = new QLabel(QStringLiteral("Printer Selection:"));
    cboPrinters = new QComboBox;
    cboPrinters->setMinimumWidth(260);
    lblNoPrinter = new QLabel(QStringLiteral("No printer is installed. Choose Save as PDF, or add a printer to the system to print worksheets."));
    lblNoPrinter->setWordWrap(true);
    lblNoPrinter->hide();

    fraTab0 = new QGroupBox(QStringLiteral("Copies"));
    txtPrintWSCopies = copyBox(QStringLiteral("Number of worksheets to print."));
    txtPrintAKCopies = copyBox(QStringLiteral("Number of answer keys to print."));
    vsbPrintWSCopies = spinner();
    vsbPrintAKCopies = spinner();
    chkSaveSettings = new QCheckBox(QStringLiteral("Save Copy Settings"));
    chkSaveSettings->setToolTip(QStringLiteral("Saves copy settings."));
    auto* copies = new QGridLayout(fraTab0);
    copies->addWidget(new QLabel(QStringLiteral("Worksheets:")), 0, 0);
    copies->addWidget(txtPrintWSCopies, 0, 1);
    copies->addWidget(vsbPrintWSCopies, 0, 2);
    copies->addWidget(new QLabel(QStringLiteral("Answer Keys:")), 1, 0);
    copies->addWidget(txtPrintAKCopies, 1, 1);
    copies->addWidget(vsbPrintAKCopies, 1, 2);
    copies->addWidget(chkSaveSettings, 2, 0, 1, 3);

    fraTab3 = new QGroupBox(QStringLiteral("Color"));
    optBWPrinting[0] = new QRadioButton(QStringLiteral("Black && White"));
    optBWPrinting[0]->setToolTip(QStringLiteral("Black printing."));
    optBWPrinting[1] = new QRadioButton(QStringLiteral("Color"));
    optBWPrinting[1]->setToolTip(QStringLiteral("Color printing."));
    // Colour is the starting state because Form_Load touches these buttons only when black and
    // white is set.
    optBWPrinting[1]->setChecked(true);
    auto* colour = new QVBoxLayout(fraTab3);
    colour->addWidget(optBWPrinting[0]);
    colour->addWidget(optBWPrinting[1]);

    cmdPrint = new QPushButton(QStringLiteral("&Print"));
    cmdPrint->setToolTip(QStringLiteral("Prints the current worksheet."));
    cmdPrint->setDefault(true);
    cmdCancel = new QPushButton(QStringLiteral("&Close"));
    cmdCancel->setToolTip(QStringLiteral("Closes this window."));
    cmdHelp = new QPushButton(QStringLiteral("&Help"));
    cmdHelp->setToolTip(QStringLiteral("Shows help for this menu."));

    auto* frames = new QHBoxLayout;
    frames->addWidget(fraTab0);
    frames->addWidget(fraTab3);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdPrint);
    buttons->addWidget(cmdCancel);
    buttons->addWidget(cmdHelp);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblPrinter);
    layout->addWidget(cboPrinters);
    layout->addWidget(lblNoPrinter);
    layout->addLayout(frames);
    layout->addLayout(buttons);

    connect(vsbPrintWSCopies, &QScrollBar::valueChanged, this,
            [this] { txtPrintWSCopies->setText(QString::number(SpinnerValue(vsbPrintWSCopies))); });
    connect(vsbPrintAKCopies, &QScrollBar::valueChanged, this,
            [this] { txtPrintAKCopies->setText(QString::number(SpinnerValue(vsbPrintAKCopies))); });
    // The lambda copies the pointer, since the loop variable is gone by the time focus leaves. A
    // blank box turns into 0, which means no copies.
    for (FilteredLineEdit* box : {txtPrintWSCopies, txtPrintAKCopies})
        box->focusOut = [box] {
            if (box->text().trimmed().isEmpty())
                box->setText(QStringLiteral("0"));
        };
    connect(cboPrinters, &QComboBox::currentIndexChanged, this, [this] { cboPrinters_Click(); });
    // clicked fires for the user's clicks but not for setChecked, so Form_Load has to call the
    // handler itself.
    for (QRadioButton* opt : optBWPrinting)
        connect(opt, &QRadioButton::clicked, this, [this] { optBWPrinting_Click(); });
    connect(cmdPrint, &QPushButton::clicked, this, [this] { cmdPrint_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { reject(); });
    connect(cmdHelp, &QPushButton::clicked, this, [this] { cmdHelp_Click(); });

    // Has to come last: it fills the widgets made above and relies on the spinner connections.
    Form_Load();
}

frmPrintMenu::~frmPrintMenu() = default;

// The bar holds the count negated, so a position of -12 reads as 12.
int frmPrintMenu::SpinnerValue(const QScrollBar* spinner)
{
    return -spinner->value();
}

// A changed position fires valueChanged, which rewrites the paired text box; an unchanged one
// fires nothing. The bar's range clamps the value, so 150 ends at position -99.
void frmPrintMenu::SetSpinnerValue(QScrollBar* spinner, int value)
{
    spinner->setValue(-value);
}

void frmPrintMenu::Form_Load()
{
    // Adding the first printer already fires currentIndexChanged. The flag keeps cboPrinters_Click
    // from taking that for a user's choice and storing it.
    m_loading = true;
    const QString key = printingKey();
    const QVariant save = ReadRegistryValue(key, QStringLiteral("SavePrintSettings"));
    chkSaveSettings->setChecked(save.isValid() && RegistryToInt(save, 0) != 0);
    // With the box clear, stored counts are ignored and both stay at 1.
    if (chkSaveSettings->isChecked()) {
        auto restore = [&](const char* name, FilteredLineEdit* box, QScrollBar* spin) {
            const QVariant v = ReadRegistryValue(key, QString::fromLatin1(name));
            const QString text = v.isValid() ? v.toString() : QStringLiteral("1");
            // The spinner goes first because its handler overwrites the box; the stored text is
            // put in afterwards. For a stored 5 the bar moves to -5, the handler writes 5, and the
            // next line writes the stored text itself.
            SetSpinnerValue(spin, std::clamp(RegistryToInt(text, 0), 0, 99));
            box->setText(text);
        };
        restore("PrintWSCopies", txtPrintWSCopies, vsbPrintWSCopies);
        restore("PrintAKCopies", txtPrintAKCopies, vsbPrintAKCopies);
    }
    if (App().PrintSettings.BWPrinting) {
        optBWPrinting[0]->setChecked(true);
        optBWPrinting_Click();
    }
    cboPrinters->clear();
    const QStringList printers = InstalledPrinters();
    const QString current = CurrentPrinterName();
    for (const QString& name : printers) {
        cboPrinters->addItem(name);
        if (name == current)
            cboPrinters->setCurrentIndex(cboPrinters->count() - 1);
    }
    // After the printers, as on every desktop, the jobs can go to PDF files; without a
    // printer that is the choice.
    cboPrinters->addItem(SaveAsPdfEntry());
    // If the current name matches no entry while printers exist, neither this nor the loop selects
    // anything, and the combo box stays on its first item.
    if (current == SaveAsPdfEntry() || printers.isEmpty())
        cboPrinters->setCurrentIndex(cboPrinters->count() - 1);
    // cboPrinters_Click is muted during loading, so the entry shown is stored here. This also
    // replaces a current name that is no longer in the list.
    if (cboPrinters->currentIndex() >= 0)
        SetCurrentPrinterName(cboPrinters->currentText());
    lblNoPrinter->setVisible(printers.isEmpty());
    m_loading = false;
}

// Stores the choice where PrintData looks for it. The installed printers are queried again because
// one may have disappeared while the dialog was open; in that case the previous name stays.
void frmPrintMenu::cboPrinters_Click()
{
    if (m_loading || cboPrinters->currentIndex() < 0)
        return;
    const QString chosen = cboPrinters->currentText();
    if (chosen == SaveAsPdfEntry() || InstalledPrinters().contains(chosen))
        SetCurrentPrinterName(chosen);
}

// Testing button 0 is enough for both, as the group box keeps one of the two checked.
void frmPrintMenu::optBWPrinting_Click()
{
    App().PrintSettings.BWPrinting = optBWPrinting[0]->isChecked();
    WriteBWPrinting();
}

void frmPrintMenu::cmdPrint_Click()
{
    if (!App().CurrentWorksheetForm) {
        MsgBox(QStringLiteral("There is nothing to print."), vbInformation);
        return;
    }
    // Repeats the focusOut rule: Print is the default button, so Enter can trigger it while an
    // emptied box still has the focus.
    for (FilteredLineEdit* box : {txtPrintWSCopies, txtPrintAKCopies})
        if (box->text().trimmed().isEmpty())
            box->setText(QStringLiteral("0"));
    // Two zeros close the dialog as accepted without calling PrintData, so no file name is asked
    // for.
    if (txtPrintWSCopies->text() == QStringLiteral("0") && txtPrintAKCopies->text() == QStringLiteral("0")) {
        accept();
        return;
    }
    const QString ws = txtPrintWSCopies->text().trimmed();
    const QString ak = txtPrintAKCopies->text().trimmed();
    setCursor(Qt::WaitCursor);
    // Override cursors form a stack, so this push needs the matching restore below. PrintData may
    // push and pop an arrow on top of it while asking for a file.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const PrintResult result = PrintData(ws, ak);
    QApplication::restoreOverrideCursor();
    unsetCursor();
    // A failed job closes the dialog too; PrintData has shown its message by then.
    if (!result.cancelled)
        accept();  // a cancelled file choice leaves the dialog open
}

void frmPrintMenu::cmdHelp_Click()
{
    ShowHelpTopic(QStringLiteral("Print Worksheets and Answer Key.htm"));
}

// The flag limits the writing to once per dialog. Counts are stored even with the box clear, and
// the stored "0" then tells Form_Load to ignore them.
void frmPrintMenu::Form_Unload()
{
    if (m_unloaded)
        return;
    m_unloaded = true;
    const QString key = printingKey();
    CreateRegistryKey(key);
    SetRegistryKeyValue(key, QStringLiteral("PrintWSCopies"), txtPrintWSCopies->text());
    SetRegistryKeyValue(key, QStringLiteral("PrintAKCopies"), txtPrintAKCopies->text());
    SetRegistryKeyValue(key, QStringLiteral("SavePrintSettings"),
                        chkSaveSettings->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
}

// QDialog routes accept, reject and the window's close button through here, so this one override
// stores the settings for all of them.
void frmPrintMenu::done(int result)
{
    Form_Unload();
    QDialog::done(result);
}

// Blocks until the dialog closes. The dialog lives on the stack, and its child widgets go with it
// on return.
void ShowPrintDialog(QWidget* owner)
{
    if (!owner)
        owner = frmMenu::instance();
    frmPrintMenu dialog(owner);
    dialog.exec();
}

}  // namespace tv
