#include "app/Tips.h"

#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/AppState.h"
#include "app/ErrorReport.h"
#include "app/Icons.h"
#include "lib/runtime/Random.h"

namespace tv {

const QStringList& TipTexts()
{
    static const QStringList tips = {
        QStringLiteral("The Worksheet Explorer at the left of the window lists every worksheet type by category. Click a category to open it, then click a worksheet to start a new one."),
        QStringLiteral("The Worksheet Explorer remembers which categories you left open. Keep the categories you use most open and your favourite worksheets stay one click away."),
        QStringLiteral("Need more room for your worksheets? Choose Tools > Hide Worksheet Explorer, or click the arrow at the top of the explorer. Click the narrow bar at the left to bring it back."),
        QStringLiteral("Press F5 in a worksheet window to generate a fresh set of questions with the options you have chosen."),
        QStringLiteral("Press F6 to show the answers on the worksheet and F7 to hide them again."),
        QStringLiteral("Press F8 in a worksheet window to open the help page of that worksheet type."),
        QStringLiteral("Every worksheet window has a Help button on its toolbar that opens the help page for that worksheet."),
        QStringLiteral("Answers are shown in red unless you choose otherwise. Tools > Preferences > Answer Color lets you show them in black or in the same colour as the questions."),
        QStringLiteral("If the multiplication, minus or division signs do not look right with your fonts, choose Tools > Preferences > Characters and pick Use Alternate Characters 1 or 2."),
        QStringLiteral("Prefer a colon for division? Choose Tools > Preferences > Symbols and select the colon under Division (Horizontal)."),
        QStringLiteral("Long division can be drawn with a curved bracket or with straight lines. Choose the style on the Symbols tab of Tools > Preferences."),
        QStringLiteral("Working with another alphabet? Tools > Preferences > Scripts sets the character set used for worksheet text, such as Greek or Cyrillic."),
        QStringLiteral("New worksheet windows open in cascade so that each title bar stays visible. To open them in the top left corner instead, choose Do Not Cascade Worksheets when Opening in Tools > Preferences."),
        QStringLiteral("Window > Cascade tidies all open worksheet windows into a neat cascade at any time."),
        QStringLiteral("The Window menu lists every open worksheet. Choose one to bring it to the front."),
        QStringLiteral("Choose a new font for the questions from the font box on the toolbar. The worksheet is laid out again at once."),
        QStringLiteral("If the questions are too large or too small, pick a new size from the size box on the toolbar. The sizes are the printed sizes in points."),
        QStringLiteral("The font and size you choose for a worksheet type are remembered when you close its window, and its next new worksheet starts with them."),
        QStringLiteral("Want a splash of colour? The Font Color button on the toolbar changes the colour of the questions on the current worksheet."),
        QStringLiteral("The Line Color button on the toolbar changes the colour of the answer lines and other question lines."),
        QStringLiteral("The Line Style button sets how thick the question lines print, from 2 Pt to 16 Pt."),
        QStringLiteral("The colour box always opens on the colour you chose last, so giving several worksheets the same colour takes only a click."),
        QStringLiteral("Choose Tools > Customize the Header and Footer (Ctrl+H) to change the title, the instructions and the name, date and class fields of a worksheet."),
        QStringLiteral("Your own copyright notice can appear in the footer of every new worksheet. Choose Tools > Edit Copyright, type the notice and click OK."),
        QStringLiteral("The copyright notice is saved the moment you click OK and appears on every worksheet you open after that."),
        QStringLiteral("Save a worksheet with File > Save (Ctrl+S). The file keeps every option and every question exactly as they are on the page."),
        QStringLiteral("Use File > Save As to keep several versions of a worksheet, for example one for each class."),
        QStringLiteral("Save a worksheet with your favourite options as a master worksheet. Open it later and press Generate for a new set of questions in the same style."),
        QStringLiteral("File > Reopen lists the last 15 worksheets you saved. Choose one to open it again without searching for it."),
        QStringLiteral("Files that have been moved or deleted are removed from the Reopen list when the program starts."),
        QStringLiteral("Start the program with a worksheet file and that worksheet opens. If the program is already running, the file opens in the running program instead."),
        QStringLiteral("Choose File > Close All to close every worksheet window at once. Each worksheet type remembers its fonts and lines as it closes."),
        QStringLiteral("File > Print (Ctrl+P) prints worksheet copies and answer-key copies in one go. Set the answer-key count to 0 when you need no key."),
        QStringLiteral("Choose File > Page Setup to switch between Letter, Legal and A4 paper and to set the margins of your worksheets."),
        QStringLiteral("A worksheet is laid out for the paper you choose in Page Setup, so the printed page matches what you see on the screen."),
        QStringLiteral("Printing in black and white? Turn on black-and-white printing in the Print window and coloured worksheets print clearly on any printer."),
        QStringLiteral("Each question can be given a number. Choose No Numbering, By Row or By Column on the Options tab of worksheets that number their questions."),
        QStringLiteral("Many worksheets can show an answer bank: the answers in mixed order at the foot of the page for students to choose from."),
        QStringLiteral("On worksheets that allow it, click a number on the page to type a different one. The answer is worked out again for you."),
        QStringLiteral("Headers can show a riddle or a quotation. Add your own quotations in the header and footer window and they join the choices."),
        QStringLiteral("A picture in the header can brighten a worksheet. Pick one in the header and footer window, or remove it to make more room for questions."),
        QStringLiteral("Help > Contents opens the help with its table of contents. Help > Index and Help > Search find a topic by keyword or by any word on its page."),
        QStringLiteral("Preferences are stored when you close the program with the close box. File > Exit Program ends at once without storing changed preferences."),
        QStringLiteral("Want these tips out of the way? Clear Show Tips at Startup below. You can always see them again from Help > Tips."),
    };
    return tips;
}

frmTips::frmTips(QWidget* owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmTips"));
    setWindowTitle(QStringLiteral("Tips"));
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    if (App().IsTracing)
        WriteTraceLog(QStringLiteral("frmTipsFormLoad"));

    auto* picture1 = new QWidget(this);
    picture1->setObjectName(QStringLiteral("Picture1"));
    picture1->setAutoFillBackground(true);
    QPalette pal = picture1->palette();
    pal.setColor(QPalette::Window, QColor(255, 255, 240));
    picture1->setPalette(pal);
    auto* image1 = new QLabel(picture1);
    image1->setObjectName(QStringLiteral("Image1"));
    image1->setPixmap(IconPixmap(QStringLiteral("tip"), 48));
    image1->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    auto* picture2 = new QWidget(picture1);
    picture2->setObjectName(QStringLiteral("Picture2"));
    auto* label2 = new QLabel(QStringLiteral("Did You Know...?"), picture2);
    label2->setObjectName(QStringLiteral("Label2"));
    QFont f = label2->font();
    f.setBold(true);
    f.setPointSizeF(f.pointSizeF() * 1.3);
    label2->setFont(f);
    m_label1 = new QLabel(picture2);
    m_label1->setObjectName(QStringLiteral("Label1"));
    m_label1->setWordWrap(true);
    m_label1->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    m_label1->setMinimumHeight(110);
    auto* textLayout = new QVBoxLayout(picture2);
    textLayout->addWidget(label2);
    textLayout->addWidget(m_label1, 1);
    auto* pictureLayout = new QHBoxLayout(picture1);
    pictureLayout->addWidget(image1);
    pictureLayout->addWidget(picture2, 1);

    m_check = new QCheckBox(QStringLiteral("&Show Tips at Startup"), this);
    m_check->setObjectName(QStringLiteral("chkLoadTipsAtStartup"));
    m_next = new QPushButton(QStringLiteral("&Next Tip"), this);
    m_next->setObjectName(QStringLiteral("cmdNextTip"));
    auto* close = new QPushButton(QStringLiteral("&Close"), this);
    close->setObjectName(QStringLiteral("Command2"));
    close->setDefault(true);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_check);
    buttons->addStretch(1);
    buttons->addWidget(m_next);
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(picture1, 1);
    layout->addLayout(buttons);
    resize(460, 250);

    Tips();
    m_check->setChecked(App().OptionSettings.ShowTips);
    connect(m_next, &QPushButton::clicked, this, &frmTips::cmdNextTip_Click);
    connect(close, &QPushButton::clicked, this, &frmTips::Command2_Click);
    connect(m_check, &QCheckBox::clicked, this, &frmTips::chkLoadTipsAtStartup_Click);
}

QString frmTips::tipText() const { return m_label1->text(); }

void frmTips::Tips()
{
    if (App().IsTracing)
        WriteTraceLog(QStringLiteral("Tips"));
    const int n = static_cast<int>(TipTexts().size());
    if (!m_nextPressed) {
        rng().reseedFromClock();
        m_index = static_cast<int>(n * rng().next());
        if (m_index >= n)
            m_index = n - 1;
    } else {
        m_index = m_index < n - 1 ? m_index + 1 : 0;
    }
    m_label1->setText(TipTexts().at(m_index));
}

void frmTips::cmdNextTip_Click()
{
    m_nextPressed = true;
    Tips();
}

void frmTips::Command2_Click() { close(); }

void frmTips::chkLoadTipsAtStartup_Click() { App().OptionSettings.ShowTips = m_check->isChecked(); }

void frmTips::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() != QEvent::ActivationChange)
        return;
    if (isActiveWindow()) {
        m_wasActive = true;
    } else if (m_wasActive && isVisible() && QApplication::activeWindow() != nullptr) {
        // Another window of the program became active: the window unloads.
        close();
    }
}

}  // namespace tv
