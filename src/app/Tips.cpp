/*
 * Shows one tip at a time from a fixed list of texts in a small window that does not block the
 * rest of the program. The constructor builds the widgets, has Tips() fill the label, and then
 * connects the buttons and the check box. Tips() picks the index and sets the text; m_nextPressed
 * decides between a random draw and a step forward, so the Next Tip handler sets it before calling
 * Tips() again. The check box reads and writes the show-tips option in the shared application
 * state. Closing, by the button or from changeEvent(), also deletes the object.
 */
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

// The list is built on the first call and lives until the program ends, so the returned reference
// stays valid for callers that keep it. Tips() takes the length from the list itself, so a tip can
// be added or removed here without changing a count elsewhere; the order matters, as Next Tip
// walks it.
const QStringList& TipTexts()
{
    static const QStringList tips = {
        QStringLiteral("You can customize the questions on some worksheets even more by changing individual numbers. Just click on any number and type in a new number."),
        QStringLiteral("The program automatically remembers the headings you have expanded in the Worksheet Explorer. If you use certain worksheets every time you use the Math program, leave those sections expanded and the worksheets you use all of the time will only be a click away!"),
        QStringLiteral("Quickly generate a page of problems with the Number Problems worksheet. Select from over 40 templates and set an appropriate number range for your students."),
        QStringLiteral("You can write your own comments or instructions using the Customize the Header and Footer window."),
        QStringLiteral("The Equations: Single Variable, One Side worksheet provides you with an opportunity to create a variety of simple pre-algebra and algebra equations."),
        QStringLiteral("Do your students need practice converting fractions to decimals, or decimals to fractions. The Fractions and Decimals worksheet creates both types of conversion questions."),
        QStringLiteral("Every worksheet and window has a Help button that will access help for that particular worksheet or window."),
        QStringLiteral("You can change the worksheet to suit special occasions. Pictures, fonts, and colors can help you set the mood."),
        QStringLiteral("Do you like to use keyboard shortcuts? Ctrl-p opens the Print window. Ctrl-h opens the Customize the Header and Footer window"),
        QStringLiteral("The Adding and Subtracting Fractions worksheet creates an infinite number of worksheets that focus on adding and subtracting fractions. Use the Common Denominators options for students first mastering the operations, and control the use of whole numbers in the questions."),
        QStringLiteral("Changing the font for the worksheet can create an interesting worksheet, but be careful with your selections! Some fonts are hard to read and some do not fit well on the worksheet page."),
        QStringLiteral("Create fraction addition, subtraction, multiplication and division questions using the Mixed Operations with Fractions worksheet. Select either a single operation to focus on, or increase the level of difficulty by mixing the operations on a worksheet."),
        QStringLiteral("When working with the Angles worksheet, create more room for the angles to be displayed by removing the picture and some header fields. Use a maximum of 9 questions per worksheet."),
        QStringLiteral("If you do not need an answer sheet for the worksheet you are printing, change the Answer Key counter to 0 (zero) in the Print window box before clicking on the Print button."),
        QStringLiteral("Customize the Multiplication Table (Tables) quickly by using either the Hide Random button, or by clicking on the top of a column or the start of a row."),
        QStringLiteral("With most worksheets, a default set of questions will appear. Use the default worksheet, or click on the Generate button on the control panel to get a fresh set of questions."),
        QStringLiteral("When printing a Magic Squares worksheet, the printed answer key will display both the magic number and the numbers for the blank squares."),
        QStringLiteral("For a class just learning to solve Magic Squares, keep the base number between 1 and 10, keep the increment at 1 and blank out only 2 or 3 numbers."),
        QStringLiteral("The Polygons worksheet is a great way to introduce geometric shapes to students at all ability levels. Select only those shapes suitable for the level of student you are working with."),
        QStringLiteral("When working with a worksheet, if the font is too big or too little select a new font size from the drop down list at the top of the screen. The program will automatically remember that selection when the worksheet is closed."),
        QStringLiteral("There are a number of Riddles or Quotations that can be used on your worksheets. Or create your own using the Custom riddles and quotes. Click on the Custom button on the Riddle/Quotation tab in the header window."),
        QStringLiteral("You can use clip art from other programs or compilations for the math worksheets as long as they have one of the following extensions: .wmf, .png, .svg, .gif, .jpg, .bmp."),
        QStringLiteral("Want to add a little color to your worksheets? If you have a color printer, select different colors for the text and lines of a worksheet."),
        QStringLiteral("Having problems figuring out how to create a Master Worksheet? print in color? Click on Help on the menu bar to find information on these and many other topics."),
        QStringLiteral("To quickly open worksheets you have saved recently, select File/Reopen from the menu bar. A list of recently saved worksheets appears. Just click on the one you want to reopen."),
        QStringLiteral("To easily locate your Master Worksheets save them all in the same folder and name them in a similar way."),
        QStringLiteral("Save time by creating 'Master Worksheets'. You can save preferences for all worksheet options in this way. When a Master Worksheet is opened to create a new worksheet, all you will need to do is click the Generate button to get a new set of questions and it's ready to print."),
        QStringLiteral("To create simpler Across-Downs puzzles use a number range with only single digit numbers like 1 thru 9 or 1 thru 6, and select only a single operation."),
        QStringLiteral("To create more challenging Across-Downs puzzles use both addition and subtraction, and select a range of numbers with 2 or more digits."),
        QStringLiteral("Create a more challenging multiplication or addition table for your students by scrambling the rows and columns. A scramble button is available on the Tables worksheet to make this easy."),
        QStringLiteral("Teaching your students to count by 3's? Create a One Hundred table that has a Start At 3 and an Increment of 3."),
        QStringLiteral("Use the Answer Bank feature on Advanced Operations worksheets to give students clues regarding the range and format of answers."),
        QStringLiteral("If you do not like the cascading positioning of the worksheets, go to Tools,Preferences and select 'Do Not Cascade' on the Startup Position tab. The worksheets will now all appear in the top left corner of the program screen. Use Window on the menu bar to access worksheets that may be hidden behind each other."),
        QStringLiteral("Just beginning to teach negative numbers? Consider using the Before, After, Between worksheet to reinforce number positioning. Simply type in a number range that includes negative numbers like Low -99,  High  99."),
        QStringLiteral("The Comparing Numbers worksheet can be used to reinforce number position when first teaching negative numbers. Simply type in a number range that includes negative numbers like Low  -99,  High  99."),
        QStringLiteral("On the Counting worksheet, the text that appears over each counting line can be customized. This can be of particular benefit to educators using this worksheet with non-English speaking students."),
        QStringLiteral("For all Fraction worksheets, create more complex fractions for students by selecting many different denominators and larger numbers."),
        QStringLiteral("Need graph paper for an exercise? Create your own customized graph paper using the Graph Paper or Graph Paper by 4 worksheets. Locate these under Graphing in the Worksheet Explorer."),
        QStringLiteral("Need a 'fun' basic operations drill? Try the Circle Drills worksheet (Tables and Drills) to create a perfect worksheet for focusing on operations and single digits."),
        QStringLiteral("Have you tried the new and improved Multiple Operations worksheet? Create your own equation templates to challenge the students."),
        QStringLiteral("The Counting Coins worksheet gives students practice in adding up coins to find a total. Options include currency type, answer format and whether \"heads\" (obverse) or \"tails\" (reverse) are displayed on the worksheet."),
        QStringLiteral("Alternate Division (International) formats are available under Tools,Preferences on the menu bar of the program. Click on the Symbols tab to locate these options."),
        QStringLiteral("The Money: Shopping worksheet provides students with a variety of word problems to be solved. Use your students name for the problems, and add your own list of items and prices for the shopping lists."),
        QStringLiteral("The Equations: Single Variable, One Side worksheet provides you with an opportunity to create a variety of simple pre-algebra and algebra equations. Select from the pre-entered templates, or create your own single variable, one side equations."),
    };
    return tips;
}

// The widgets are created before Tips() and setChecked() run, because these use m_label1 and
// m_check. Every widget has this window or one of its children as parent, so Qt deletes them
// together with the window.
frmTips::frmTips(QWidget* owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmTips"));
    setWindowTitle(QStringLiteral("Tips"));
    // The object is deleted once it has closed, so it has to be created with new, and a plain
    // pointer kept by the caller must not be used after that.
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    if (App().IsTracing)
        WriteTraceLog(QStringLiteral("frmTipsFormLoad"));

    auto* picture1 = new QWidget(this);
    picture1->setObjectName(QStringLiteral("Picture1"));
    // A plain child widget does not paint its own background unless this is set; without it the
    // palette colour below would not show.
    picture1->setAutoFillBackground(true);
    QPalette pal = picture1->palette();
    pal.setColor(QPalette::Window, QColor(255, 255, 240));
    picture1->setPalette(pal);
    auto* image1 = new QLabel(picture1);
    image1->setObjectName(QStringLiteral("Image1"));
    image1->setPixmap(IconPixmap(QStringLiteral("tip"), 48));
    image1->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    // picture2 keeps the default of not filling its background, so the pale colour of picture1
    // shows through behind the text.
    auto* picture2 = new QWidget(picture1);
    picture2->setObjectName(QStringLiteral("Picture2"));
    auto* label2 = new QLabel(QStringLiteral("Did You Know...?"), picture2);
    label2->setObjectName(QStringLiteral("Label2"));
    QFont f = label2->font();
    f.setBold(true);
    // The heading is scaled from the label's own font, not set to a fixed size, so it follows the
    // default font: 10 points become 13.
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
    // This local variable hides QWidget::close() for the rest of the constructor; a call to the
    // function here would have to be written this->close().
    auto* close = new QPushButton(QStringLiteral("&Close"), this);
    close->setObjectName(QStringLiteral("Command2"));
    // Enter presses Close unless another push button has the focus: buttons in a dialog are
    // auto-default, so Enter on a focused Next Tip shows another tip.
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
    // setChecked() does not emit clicked(), so loading the option never writes it back through the
    // handler.
    m_check->setChecked(App().OptionSettings.ShowTips);
    connect(m_next, &QPushButton::clicked, this, &frmTips::cmdNextTip_Click);
    connect(close, &QPushButton::clicked, this, &frmTips::Command2_Click);
    // Connected to clicked() and not toggled(), so only a user's action or a call to click()
    // changes the option, not a later setChecked().
    connect(m_check, &QCheckBox::clicked, this, &frmTips::chkLoadTipsAtStartup_Click);
}

QString frmTips::tipText() const { return m_label1->text(); }

void frmTips::Tips()
{
    if (App().IsTracing)
        WriteTraceLog(QStringLiteral("Tips"));
    const int n = static_cast<int>(TipTexts().size());
    if (!m_nextPressed) {
        // Reseeding just before the draw ties the first tip to the moment of opening instead of to
        // where the generator's sequence had got to.
        rng().reseedFromClock();
        // Scales the draw to a list position and drops the fraction: with 44 tips, a draw of 0.5
        // gives index 22 and 0.99 gives 43.
        m_index = static_cast<int>(n * rng().next());
        // Guards at() below: a draw that reached 1.0, or a product that rounded up to n, would
        // give 44, one past the last index 43.
        if (m_index >= n)
            m_index = n - 1;
    } else {
        // Steps on and wraps after the last tip: with 44 tips, 42 goes to 43 and 43 goes to 0.
        m_index = m_index < n - 1 ? m_index + 1 : 0;
    }
    m_label1->setText(TipTexts().at(m_index));
}

void frmTips::cmdNextTip_Click()
{
    // Stays set for the rest of this window's life, so each later call of Tips() steps forward; if
    // it were set after the call, the first press would draw at random again.
    m_nextPressed = true;
    Tips();
}

// With WA_DeleteOnClose, Qt defers the deletion to the event loop, so the object still exists when
// this slot returns.
void frmTips::Command2_Click() { close(); }

// The new value goes into the shared settings at once and does not wait for the window to close;
// this handler itself stores nothing on disk.
void frmTips::chkLoadTipsAtStartup_Click() { App().OptionSettings.ShowTips = m_check->isChecked(); }

void frmTips::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    // ActivationChange arrives both when the window gains activation and when it loses it; the
    // test below tells the two apart.
    if (event->type() != QEvent::ActivationChange)
        return;
    if (isActiveWindow()) {
        // Until the window has been active once, not being active means nothing: it may be shown
        // while another window is still in front, and must not close then. isVisible() skips a
        // window already hidden, and activeWindow() is null when the user switches to another
        // program, so the tip stays open in that case.
        m_wasActive = true;
    } else if (m_wasActive && isVisible() && QApplication::activeWindow() != nullptr) {
        // Another window of the program became active: the window unloads.
        close();
    }
}

}  // namespace tv
