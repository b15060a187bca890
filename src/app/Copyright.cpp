#include "app/Copyright.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/AppState.h"
#include "app/Settings.h"
#include "platform/controls/FilteredLineEdit.h"

namespace tv {

frmCopyright::frmCopyright(QWidget* owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmCopyright"));
    setWindowTitle(QStringLiteral("Copyright Setting"));
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    // A fixed dialog frame without minimise and maximise buttons.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    auto* label1 = new QLabel(
        QStringLiteral("Enter copyright notice in box below and click OK to save it. The change will take effect "
                       "on the next opened worksheet. To change the notice, simply repeat the process."),
        this);
    label1->setObjectName(QStringLiteral("Label1"));
    label1->setWordWrap(true);
    // Every worksheet file keeps the notice in its footer: the box takes what a file keeps.
    auto* text = new FilteredLineEdit(this);
    text->keepsToWorksheetFile = true;
    m_text = text;
    m_text->setObjectName(QStringLiteral("txtCopyright"));
    m_text->setMaxLength(kCopyrightMaxLength);
    m_text->setText(App().OptionSettings.CopyrightText);
    m_text->setCursorPosition(0);
    m_ok = new QPushButton(QStringLiteral("OK"), this);
    m_ok->setObjectName(QStringLiteral("cmdOK"));
    m_ok->setToolTip(QStringLiteral("Saves changes and closes this window."));
    m_ok->setDefault(true);
    connect(m_ok, &QPushButton::clicked, this, &frmCopyright::cmdOK_Click);

    auto* row = new QHBoxLayout;
    row->addStretch(1);
    row->addWidget(m_ok);
    row->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label1);
    layout->addWidget(m_text);
    layout->addLayout(row);
    // 4815 by 2670 twips.
    const double dpi = logicalDpiX() > 0 ? logicalDpiX() : 96;
    setFixedSize(qRound(4815 * dpi / 1440.0), qRound(2670 * dpi / 1440.0));
}

void frmCopyright::cmdOK_Click()
{
    App().OptionSettings.CopyrightText = m_text->text();
    CreateRegistryKey(App().RegistryRoot + QStringLiteral("\\Options"));
    WriteCopyrightText();
    m_closingByBox = true;  // the text is stored: closing now only unloads the window
    close();
}

void frmCopyright::reject()
{
    // Esc is the OK button's key; the close box arrives as a close event instead.
    if (m_closingByBox) {
        QDialog::reject();
        return;
    }
    cmdOK_Click();
}

void frmCopyright::closeEvent(QCloseEvent* event)
{
    // The close box unloads the window without storing anything.
    m_closingByBox = true;
    QDialog::closeEvent(event);
}

}  // namespace tv
