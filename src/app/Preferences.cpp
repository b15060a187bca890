/*
 * Builds the preferences dialog and moves its choices to and from App().OptionSettings. The
 * constructor creates the tab pages, checks the controls that match the stored record and only
 * then connects the signals. From there the controls hold the user's choices, and the record stays
 * as it was until OK copies them back, sets the operator glyphs and works out the character set
 * number. Cancel leaves without writing. The position of a radio button within its group is the
 * number stored for it, so the order of the captions is part of the saved settings.
 */
#include "app/Preferences.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "app/AppState.h"
#include "app/MainCommands.h"
#include "app/WorksheetForm.h"
#include "platform/page/Fonts.h"

namespace tv {

namespace {

// Makes a label that breaks its text over several lines, so long explanations fit the width of a
// tab page. The parent owns the label.
QLabel* wrapped(const QString& text, QWidget* parent, const char* name)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setWordWrap(true);
    return l;
}

// A picture drawn at twice its size for sharp high-density screens.
QPixmap drawnPicture(QSize size, const std::function<void(QPainter&)>& draw)
{
    // A size of 28 x 28 gives a pixmap of 56 x 56 pixels. The ratio of 2 has to be set before the
    // painter starts, so that the drawing code can go on working in the 28 x 28 units.
    QPixmap pm(size * 2);
    pm.setDevicePixelRatio(2);
    // A new pixmap has undefined contents, so it is cleared before anything is drawn. Transparent
    // lets the dialog's background show around the drawing.
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    draw(p);
    return pm;
}

// Draws one operator sign on a white, rounded key, to stand beside a radio button that has no
// caption of its own.
QLabel* signPicture(const QString& sign, QWidget* parent, const char* name)
{
    auto* l = new QLabel(parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setToolTip(QStringLiteral("Addition, Subtraction, Multiplication, and Division"));
    l->setPixmap(drawnPicture(QSize(28, 28), [&](QPainter& p) {
        p.setPen(QPen(QColor(0x60, 0x60, 0x60)));
        p.setBrush(Qt::white);
        // The half-unit offset puts the centre of the one-unit pen at 0.5 and 27.5, so the outline
        // covers 0 to 1 and 27 to 28 and is not cut off at the picture's edge.
        p.drawRoundedRect(QRectF(0.5, 0.5, 27, 27), 3, 3);
        QFont f(QStringLiteral("Liberation Sans"));
        // The size is in pixels, not points, so the sign keeps its proportion to the 28-unit key
        // whatever the screen's resolution.
        f.setPixelSize(20);
        f.setBold(true);
        p.setFont(f);
        p.setPen(Qt::black);
        p.drawText(QRectF(0, 0, 28, 27), Qt::AlignCenter, sign);
    }));
    return l;
}

// 1000 divided by 10 is 100, set out as long division: with a curved bracket or with lines.
QLabel* longDivisionPicture(bool lines, QWidget* parent)
{
    // Both variants share the figures and the rule above the dividend, and differ only in the
    // stroke between divisor and dividend.
    auto* l = new QLabel(parent);
    l->setPixmap(drawnPicture(QSize(96, 48), [&](QPainter& p) {
        QFont f(QStringLiteral("Liberation Sans"));
        f.setPixelSize(13);
        p.setFont(f);
        p.setPen(Qt::black);
        p.drawText(QRectF(44, 2, 40, 16), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("100"));
        p.drawText(QRectF(8, 22, 22, 16), Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("10"));
        p.drawText(QRectF(40, 22, 50, 16), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("1000"));
        p.setPen(QPen(Qt::black, 1.3));
        // The rule lies at 19.5, between the quotient's box (2 to 18) and the dividend's box (22
        // to 38). Its left end, x = 34, is where the upright line or the bracket starts, so these
        // coordinates have to change together.
        p.drawLine(QPointF(34, 19.5), QPointF(78, 19.5));
        if (lines) {
            p.drawLine(QPointF(34, 19.5), QPointF(34, 39));
        } else {
            QPainterPath bracket;
            bracket.moveTo(34, 19.5);
            // The control point at x = 40 pulls the curve to the right, but only to about 36.75
            // halfway down, so it stays clear of the dividend, which starts at 40.
            bracket.quadTo(40, 29, 33, 39);
            p.drawPath(bracket);
        }
    }));
    return l;
}

// Creates one radio button for each caption and stores it at the same index, which also ends its
// object name, as in optAnswerColor0. Buttons with the same parent exclude one another, so each
// group needs a parent that holds no other radio buttons.
template <size_t N>
void addOptions(std::array<QRadioButton*, N>& buttons, const std::array<const char*, N>& captions,
                const char* name, QWidget* parent, QBoxLayout* layout)
{
    for (size_t i = 0; i < N; ++i) {
        buttons[i] = new QRadioButton(QString::fromUtf8(captions[i]), parent);
        buttons[i]->setObjectName(QStringLiteral("%1%2").arg(QString::fromLatin1(name)).arg(i));
        // With no layout given, the caller has to place the buttons itself, as the division groups
        // do to set a picture beside each.
        if (layout)
            layout->addWidget(buttons[i]);
    }
}

// Returns the index of the first checked button, which is the value to store, or -1 when none is
// checked.
int selectedIndex(const QRadioButton* const* buttons, size_t n)
{
    for (size_t i = 0; i < n; ++i)
        if (buttons[i]->isChecked())
            return static_cast<int>(i);
    return -1;
}

}  // namespace

// The names serve both as the list shown and as the value kept in CharSet. A changed spelling
// would no longer match a stored name, and the first entry would be selected instead.
const QStringList& ScriptNames()
{
    static const QStringList names = {
        QStringLiteral("Western"), QStringLiteral("Hebrew"),           QStringLiteral("Arabic"),
        QStringLiteral("Greek"),   QStringLiteral("Turkish"),          QStringLiteral("Baltic"),
        QStringLiteral("Central European"), QStringLiteral("Cyrillic"),
    };
    return names;
}

// Fills the controls before connecting any signal, so setting the initial state runs none of the
// handlers.
frmOptions::frmOptions(QWidget* owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmOptions"));
    setWindowTitle(QStringLiteral("Preferences"));
    setModal(true);

    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("SSTab1"));
    // addTab appends the page and takes ownership of it. The number given is used only in the
    // object name, so the calls have to run in tab order for the two to agree.
    auto frame = [&](const QString& caption, int i) {
        auto* w = new QWidget;
        w->setObjectName(QStringLiteral("fraTab%1").arg(i));
        m_tabs->addTab(w, caption);
        return w;
    };

    // Tab 0: where new worksheet windows open.
    QWidget* tab0 = frame(QStringLiteral(" Startup Position"), 0);
    auto* l0 = new QVBoxLayout(tab0);
    addOptions<2>(m_cascade, {"Cascade Worksheets when Opening", "Do Not Cascade Worksheets when Opening"},
                  "optCascadeWorksheets", tab0, l0);
    l0->addSpacing(8);
    l0->addWidget(wrapped(QStringLiteral("Worksheets can be opened in cascade positioning or in the top left corner. "
                                         "Please note that if worksheets are not opened in cascade positioning newly "
                                         "opened worksheets will hide previously opened worksheets. "),
                          tab0, "Label2"));
    l0->addWidget(wrapped(QStringLiteral("Tip:  Worksheets can be repositioned by clicking on the title bar and "
                                         "dragging the worksheet to a new position. Worksheets may also be cascaded "
                                         "at any time by clicking Cascade under the Window menu."),
                          tab0, "Label3"));
    l0->addStretch(1);

    // Tab 1: division signs.
    QWidget* tab1 = frame(QStringLiteral("Symbols"), 1);
    auto* l1 = new QHBoxLayout(tab1);
    auto* horiz = new QGroupBox(QStringLiteral("Division (Horizontal)"), tab1);
    auto* hl = new QGridLayout(horiz);
    // The buttons belong to the group box, not the tab page. With the page as common parent, the
    // horizontal and vertical choices would form a single group of four in which only one could be
    // selected.
    addOptions<2>(m_horiz, {"", ""}, "optDivisionHorizontal", horiz, nullptr);
    hl->addWidget(m_horiz[0], 0, 0);
    hl->addWidget(signPicture(QStringLiteral("\u00F7"), horiz, "imgSignDivision"), 0, 1);
    hl->addWidget(m_horiz[1], 1, 0);
    hl->addWidget(signPicture(QStringLiteral(":"), horiz, "imgSignColon"), 1, 1);
    // The empty third column takes up the spare width and keeps each button next to its picture.
    hl->setColumnStretch(2, 1);
    auto* vert = new QGroupBox(QStringLiteral("Division (Vertical)"), tab1);
    auto* vl = new QGridLayout(vert);
    addOptions<2>(m_vert, {"", ""}, "optDivisionVertical", vert, nullptr);
    vl->addWidget(m_vert[0], 0, 0);
    vl->addWidget(longDivisionPicture(false, vert), 0, 1);
    vl->addWidget(m_vert[1], 1, 0);
    vl->addWidget(longDivisionPicture(true, vert), 1, 1);
    vl->setColumnStretch(2, 1);
    l1->addWidget(horiz);
    l1->addWidget(vert);

    // Tab 2: operator characters.
    QWidget* tab2 = frame(QStringLiteral("Characters"), 2);
    auto* l2 = new QVBoxLayout(tab2);
    l2->addWidget(wrapped(QStringLiteral("Due to differences in the character sets of fonts and of international "
                                         "systems, the characters for multiplication, subtraction, and division may "
                                         "not display correctly. Selecting Use Alternate Characters 1 or 2 below "
                                         "should correct the problem in most cases."),
                          tab2, "Label1"));
    addOptions<3>(m_alt,
                  {"Do Not Use Alternate Characters", "Use Alternate Characters 1", "Use Alternate Characters 2"},
                  "optAlternateCharacters", tab2, l2);
    l2->addStretch(1);

    // Tab 3: number formats (text only).
    QWidget* tab3 = frame(QStringLiteral("Formats"), 3);
    auto* l3 = new QVBoxLayout(tab3);
    l3->addWidget(wrapped(QStringLiteral("The number and currency formats can be changed in the region settings "
                                         "of your desktop. "),
                          tab3, "Label5"));
    l3->addWidget(wrapped(QStringLiteral("To make number or currency format changes, open your desktop's settings, "
                                         "then Region (called Region & Language or Formats on some desktops). Select "
                                         "the number or currency format and make the desired adjustments. Worksheets "
                                         "will need to be regenerated for changes to take effect."),
                          tab3, "Label4"));
    l3->addWidget(wrapped(QStringLiteral("The regional settings let you change the decimal symbol, the digit grouping "
                                         "symbol, the negative sign symbol, the currency symbol and other symbols. "
                                         "A symbol can be typed in or pasted in."),
                          tab3, "Label6"));
    l3->addStretch(1);

    // Tab 4: answer colour.
    QWidget* tab4 = frame(QStringLiteral("Answer Color"), 4);
    auto* l4 = new QVBoxLayout(tab4);
    addOptions<3>(m_answer, {"Red (Default)", "Black", "Same Color as Questions"}, "optAnswerColor", tab4, l4);
    l4->addStretch(1);

    // Tab 5: script of the worksheet fonts.
    QWidget* tab5 = frame(QStringLiteral("Scripts"), 5);
    auto* l5 = new QVBoxLayout(tab5);
    auto* scriptsLabel = new QLabel(QStringLiteral("Scripts"), tab5);
    l5->addWidget(scriptsLabel);
    m_script = new QComboBox(tab5);
    m_script->setObjectName(QStringLiteral("cboScript"));
    m_script->addItems(ScriptNames());
    l5->addWidget(m_script);
    l5->addWidget(new QLabel(QStringLiteral("Changes the font character set."), tab5));
    l5->addStretch(1);

    m_ok = new QPushButton(QStringLiteral("&OK"), this);
    m_ok->setObjectName(QStringLiteral("cmdOK"));
    m_ok->setToolTip(QStringLiteral("Save changes and closes this menu."));
    m_ok->setDefault(true);
    m_cancel = new QPushButton(QStringLiteral("&Cancel"), this);
    m_cancel->setObjectName(QStringLiteral("cmdCancel"));
    m_cancel->setToolTip(QStringLiteral("Cancels changes and closes this menu."));
    m_help = new QPushButton(QStringLiteral("&Help"), this);
    m_help->setObjectName(QStringLiteral("cmdHelp"));
    m_help->setToolTip(QStringLiteral("Shows help for this menu."));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);
    buttons->addWidget(m_help);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_tabs, 1);
    layout->addLayout(buttons);
    resize(600, 310);

    // Fill from the preferences (a value out of range leaves its group unselected).
    const OptionSettingsRecord& o = App().OptionSettings;
    // For a group of three, 0 to 2 check a button, while -1 or 3 checks none and avoids an index
    // outside the array.
    auto select = [](auto& group, int i) {
        if (i >= 0 && i < static_cast<int>(group.size()))
            group[static_cast<size_t>(i)]->setChecked(true);
    };
    select(m_alt, o.AlternateChrs);
    m_cascade[o.Cascade ? 0 : 1]->setChecked(true);
    select(m_horiz, o.HorizDivisionStyle);
    select(m_vert, o.VertDivisionStyle);
    select(m_answer, o.AnswerColor);
    // The stored name has to match an entry exactly. Otherwise the first one, Western, is
    // selected, and OK then stores that.
    const int script = m_script->findText(o.CharSet);
    m_script->setCurrentIndex(script >= 0 ? script : 0);
    // Called by hand because the signal is not connected yet, so the pages start with only the
    // current one enabled.
    SSTab1_Click();

    connect(m_tabs, &QTabWidget::currentChanged, this, [this] { SSTab1_Click(); });
    connect(m_ok, &QPushButton::clicked, this, &frmOptions::cmdOK_Click);
    connect(m_cancel, &QPushButton::clicked, this, &frmOptions::cmdCancel_Click);
    connect(m_help, &QPushButton::clicked, this, &frmOptions::cmdHelp_Click);
}

// Enables the current page and disables the others. Disabled radio buttons keep their checked
// state, so OK can still read the choices on every page.
void frmOptions::SSTab1_Click()
{
    for (int i = 0; i < m_tabs->count(); ++i)
        m_tabs->widget(i)->setEnabled(i == m_tabs->currentIndex());
}

void frmOptions::cmdOK_Click()
{
    // A reference, so each assignment below changes the application's settings at once.
    OptionSettingsRecord& o = App().OptionSettings;
    o.Cascade = m_cascade[0]->isChecked() || !m_cascade[1]->isChecked();
    // Anything but a checked first button gives 1, including a group with nothing selected.
    o.HorizDivisionStyle = m_horiz[0]->isChecked() ? 0 : 1;
    o.VertDivisionStyle = m_vert[0]->isChecked() ? 0 : 1;
    // A group with no selection (a stored value out of range) keeps its value.
    if (const int alt = selectedIndex(m_alt.data(), m_alt.size()); alt >= 0)
        o.AlternateChrs = alt;
    // Takes no arguments, so the division styles and the alternate character choice are put in the
    // record before this call.
    SetOperatorGlyphs();
    if (const int answer = selectedIndex(m_answer.data(), m_answer.size()); answer >= 0)
        o.AnswerColor = answer;
    o.CharSet = m_script->currentText();
    // The number is derived from the name just stored, so the two are updated together.
    o.CharSetNumber = SetCharSet(o.CharSet);
    accept();
}

// Nothing has to be undone, since the record is written only in cmdOK_Click.
void frmOptions::cmdCancel_Click() { reject(); }

// Neither accepts nor rejects, so the dialog and the choices made in it so far are kept.
void frmOptions::cmdHelp_Click() { ShowHelpTopic(QStringLiteral("Worksheet Preferences.htm")); }

}  // namespace tv
