/*
 * Wraps Qt widgets as option controls with classic properties and events. Check boxes, option
 * buttons and combo boxes keep their own value or index and write it to the widget under a
 * QSignalBlocker, so the widget's signals stand for what the user did. A user's action comes back
 * through a signal or callback, updates that state and ends in raiseEvent with the matching
 * handler. Text boxes differ: their Change event follows the widget's textChanged signal, whether
 * the user or code made the edit. cloneForLoad() builds a fresh control and assigns the handlers
 * last, so copying the properties does not run them.
 */
#include "platform/controls/BasicControls.h"

#include <QAbstractItemModel>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QTimer>
#include <utility>

#include "platform/controls/FilteredLineEdit.h"

namespace tv {

namespace {
// Copies the items with their data and the sorted flag of a combo or list box into a
// loaded copy. The items go in as they stand (a box sorted after its items were added
// need not be in order); the copy sorts only what is added to it later.
template <class Box>
void copyItems(const Box& from, Box& to)
{
    // Item i has to land at index i for its data to line up. That holds while the copy starts
    // empty and is still unsorted, so the sorted flag must be set after the loop.
    for (int i = 0; i < from.listCount(); ++i) {
        to.addItem(from.list(i));
        to.setItemData(i, from.itemData(i));
    }
    to.setSorted(from.sorted());
}
}  // namespace

// ---------------------------------------------------------------- TextBox

TextBox::TextBox() : OptionControl(new FilteredLineEdit), m_edit(static_cast<FilteredLineEdit*>(widget()))
{
    // QLineEdit stops at 32767 characters by default; this raises its own cap to 1048576. The
    // limit a caller sets with setMaxLength() is kept separately in m_edit->limit.
    m_edit->setMaxLength(1 << 20);
    // The callbacks capture this, so the control must stay at its address for as long as the line
    // edit can call them. Key codes are passed by reference, which lets a handler change or drop
    // the key.
    m_edit->keyFilter = [this](int& k) {
        raiseEvent("KeyPress", onKeyPress, *this, k);
    };
    m_edit->keyDown = [this](int& k, int s) {
        raiseEvent("KeyDown", onKeyDown, *this, k, s);
    };
    m_edit->keyUp = [this](int& k, int s) {
        raiseEvent("KeyUp", onKeyUp, *this, k, s);
    };
    m_edit->focusIn = [this] {
        raiseEvent("GotFocus", onGotFocus, *this);
    };
    m_edit->focusOut = [this] {
        raiseEvent("LostFocus", onLostFocus, *this);
    };
    m_edit->limitReached = [this] {
        raiseEvent("LimitReached", onLimitReached, *this);
    };
    // textChanged, unlike textEdited, also fires when code sets the text, so setText() raises
    // Change through this connection and needs no raiseEvent of its own.
    QObject::connect(m_edit, &QLineEdit::textChanged, m_edit, [this] {
        raiseEvent("Change", onChange, *this);
    });
}

std::unique_ptr<Element> TextBox::cloneForLoad() const
{
    auto c = std::make_unique<TextBox>();
    copyControlTo(*c);
    c->setMaxLength(m_maxLength);
    c->setAlignment(m_alignment);
    c->setLocked(locked());
    c->setBeepOnDroppedKey(beepOnDroppedKey());
    c->setKeepsToWorksheetFile(keepsToWorksheetFile());
    // Set while the copy has no onChange yet; after the handler is assigned, this line would run
    // it for a text that was merely copied.
    c->m_edit->setText(text());
    c->onChange = onChange;
    c->onKeyPress = onKeyPress;
    c->onKeyDown = onKeyDown;
    c->onKeyUp = onKeyUp;
    c->onGotFocus = onGotFocus;
    c->onLostFocus = onLostFocus;
    c->onLimitReached = onLimitReached;
    return c;
}

QString TextBox::text() const { return m_edit->text(); }

void TextBox::setText(const QString& t)
{
    m_edit->setText(t);
}

void TextBox::setMaxLength(int n)
{
    // The limit binds what the user types or pastes; a text set from code is not cut.
    m_maxLength = std::max(0, n);
    m_edit->limit = m_maxLength;
}

int TextBox::selStart() const
{
    // QLineEdit gives -1 as the selection start when nothing is selected, so the cursor position
    // stands in for it.
    return m_edit->hasSelectedText() ? m_edit->selectionStart() : m_edit->cursorPosition();
}

int TextBox::selLength() const { return m_edit->hasSelectedText() ? m_edit->selectedText().size() : 0; }

void TextBox::setSelStart(int s)
{
    // Moving the cursor drops any selection, so callers set the start first and the length second.
    m_edit->setCursorPosition(std::clamp(s, 0, static_cast<int>(m_edit->text().size())));
}

void TextBox::setSelLength(int n)
{
    // Takes the start from selStart() and cuts the length to what is left of the text: with 10
    // characters, start 7 and n = 5, 3 are selected. A length of zero or less removes the
    // selection and leaves the cursor at its start.
    const int start = selStart();
    const int len = std::clamp(n, 0, static_cast<int>(m_edit->text().size()) - start);
    if (len > 0)
        m_edit->setSelection(start, len);
    else
        m_edit->setCursorPosition(start);
}

QString TextBox::selText() const { return m_edit->selectedText(); }
bool TextBox::locked() const { return m_edit->isReadOnly(); }
void TextBox::setLocked(bool l) { m_edit->setReadOnly(l); }

void TextBox::setAlignment(int a)
{
    m_alignment = a;
    m_edit->setAlignment(a == vbRightJustify ? Qt::AlignRight | Qt::AlignVCenter
                         : a == vbCenter    ? Qt::AlignHCenter | Qt::AlignVCenter
                                            : Qt::AlignLeft | Qt::AlignVCenter);
}

bool TextBox::beepOnDroppedKey() const { return m_edit->beepOnDrop; }
void TextBox::setBeepOnDroppedKey(bool b) { m_edit->beepOnDrop = b; }
bool TextBox::keepsToWorksheetFile() const { return m_edit->keepsToWorksheetFile; }
void TextBox::setKeepsToWorksheetFile(bool keeps) { m_edit->keepsToWorksheetFile = keeps; }
void TextBox::typeText(const QString& t) { m_edit->typeText(t); }
void TextBox::paste() { m_edit->filteredPaste(); }

// Runs a real trial in the widget itself: sets its state aside, empties it, types the text and
// compares the outcome, then puts everything back. The key filter stays connected, because the
// KeyPress handler's verdict on each character is part of the answer.
bool TextBox::takesTyped(const QString& t)
{
    // Without this the temporary texts, and the restored one, would each raise Change.
    const QSignalBlocker quiet(m_edit);
    const QString text = m_edit->text();
    const int cursor = m_edit->cursorPosition();
    const bool readOnly = m_edit->isReadOnly();
    const bool beep = m_edit->beepOnDrop;
    // These callbacks are plain functions, not signals, so the blocker does not silence them; they
    // are taken out for the trial and handed back below.
    const std::function<void()> limitReached = std::exchange(m_edit->limitReached, nullptr);
    std::function<void(const QStringList&)> leftOut = std::exchange(m_edit->charactersLeftOut, nullptr);
    m_edit->setReadOnly(false);
    m_edit->beepOnDrop = false;
    m_edit->setText(QString());
    m_edit->typeText(t);
    // A character that was dropped, replaced or cut at the limit makes the two texts differ.
    const bool whole = m_edit->text() == t;
    m_edit->setText(text);
    // Must follow setText(), which moves the cursor to the end.
    m_edit->setCursorPosition(cursor);
    m_edit->setReadOnly(readOnly);
    m_edit->beepOnDrop = beep;
    m_edit->limitReached = limitReached;
    m_edit->charactersLeftOut = std::move(leftOut);
    return whole;
}

// ---------------------------------------------------------------- Check boxes and option buttons

namespace {
// A check box or option button whose caption wraps at word breaks when it is wider than
// the control and the control is tall enough for more lines; the indicator stays centred
// on the control's height.
template <class Button, QStyle::ControlElement kControl, QStyle::SubElement kContents>
class WrappingButton : public Button {
protected:
    // An empty caption, or one that fits on a single line, is left to Qt's normal painting.
    // Otherwise the style draws the button without its text, and the caption is then drawn wrapped
    // into the contents rectangle.
    void paintEvent(QPaintEvent* event) override
    {
        QStyleOptionButton option;
        this->initStyleOption(&option);
        const QRect contents = this->style()->subElementRect(kContents, &option, this);
        if (option.text.isEmpty() || option.fontMetrics.horizontalAdvance(option.text) <= contents.width()) {
            Button::paintEvent(event);
            return;
        }
        const QString text = option.text;
        // With the text still in the option, the style would draw the caption on one line beneath
        // the wrapped one.
        option.text.clear();
        QStylePainter painter(this);
        painter.drawControl(kControl, option);
        painter.drawItemText(contents, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap | Qt::TextShowMnemonic,
                             option.palette, this->isEnabled(), text, QPalette::WindowText);
    }
};

class WrappingCheckBox : public WrappingButton<QCheckBox, QStyle::CE_CheckBox, QStyle::SE_CheckBoxContents> {};

class OptionRadio : public WrappingButton<QRadioButton, QStyle::CE_RadioButton, QStyle::SE_RadioButtonContents> {
protected:
    // A click always selects; the element clears the rest of its group.
    void nextCheckState() override { setChecked(true); }
};
}  // namespace

// Measures the caption as paintEvent draws it: wrapped at the contents width the style leaves
// beside the indicator. The control's width must therefore be set beforehand. A control that is
// not a button, or has no caption, counts as one line.
int CaptionLines(const OptionControl& control)
{
    const auto* button = qobject_cast<const QAbstractButton*>(control.widget());
    if (!button || button->text().isEmpty())
        return 1;
    QStyleOptionButton option;
    option.initFrom(button);
    option.rect = button->rect();
    option.text = button->text();
    const bool radio = qobject_cast<const QRadioButton*>(button) != nullptr;
    const QRect contents =
        button->style()->subElementRect(radio ? QStyle::SE_RadioButtonContents : QStyle::SE_CheckBoxContents, &option,
                                        button);
    // The height of 100000 is in effect unbounded, so only the width forces wrapping; the width is
    // at least 1 because a very narrow control can leave no room for contents.
    const QRect needed = button->fontMetrics().boundingRect(QRect(0, 0, std::max(contents.width(), 1), 100000),
                                                            Qt::TextWordWrap | Qt::TextShowMnemonic, button->text());
    // Rounds up to whole lines: with a line spacing of 16, a height of 30 gives (30 + 15) / 16 =
    // 2.
    return std::max(1, (needed.height() + button->fontMetrics().lineSpacing() - 1) / button->fontMetrics().lineSpacing());
}

// Adds one line spacing for each caption line after the first. Three lines at 16 pixels add 32
// pixels, which is 480 twips where a pixel is 15 twips. The caller can use the returned height to
// move down whatever sits below.
int FitCaptionHeight(OptionControl& control, int lineHeight)
{
    const int lines = CaptionLines(control);
    const int more = lines > 1 ? static_cast<int>(pixelsToTwips((lines - 1) * control.widget()->fontMetrics().lineSpacing(),
                                                                 control.widget()))
                               : 0;
    control.setHeight(lineHeight + more);
    return more;
}

// ---------------------------------------------------------------- CheckBox

CheckBox::CheckBox() : OptionControl(new WrappingCheckBox), m_box(static_cast<QCheckBox*>(widget()))
{
    // Qt has already changed the widget's state when clicked arrives; click() works out the next
    // value from m_value instead, and apply() overwrites the widget with it.
    QObject::connect(m_box, &QCheckBox::clicked, m_box, [this] { click(); });
}

std::unique_ptr<Element> CheckBox::cloneForLoad() const
{
    auto c = std::make_unique<CheckBox>();
    copyControlTo(*c);
    c->setCaption(caption());
    // Written directly rather than through setValue(), which would raise Click; apply() then shows
    // it.
    c->m_value = m_value;
    c->apply();
    c->onClick = onClick;
    return c;
}

// Brings the widget in line with m_value, which is the value that counts. Signals are blocked so
// that showing a state is not reported as a change of it.
void CheckBox::apply()
{
    const QSignalBlocker block(m_box);
    m_box->setCheckState(m_value == vbChecked ? Qt::Checked
                         : m_value == vbGrayed ? Qt::PartiallyChecked
                                               : Qt::Unchecked);
}

void CheckBox::setValue(int v)
{
    // Values outside the range go to the nearest state: -1 becomes 0 and 5 becomes 2.
    v = std::clamp(v, 0, 2);
    if (v == m_value)
        return;
    // The value is stored and shown before the event, so a handler reads the new state, and one
    // that sets the same value again returns early instead of recursing.
    m_value = v;
    apply();
    raiseEvent("Click", onClick, *this);
}

// Only a checked box becomes unchecked; a grayed one, like an unchecked one, becomes checked. The
// user therefore never reaches the grayed state by clicking, which leaves it to setValue().
void CheckBox::click()
{
    m_value = m_value == vbChecked ? vbUnchecked : vbChecked;
    apply();
    raiseEvent("Click", onClick, *this);
}

void CheckBox::setCaptionSpacing(int pixels)
{
    // Replaces the whole style sheet of this widget, so any other rule set on it has to go into
    // the same string.
    m_box->setStyleSheet(QStringLiteral("QCheckBox { spacing: %1px; }").arg(pixels));
}

QString CheckBox::caption() const { return m_box->text(); }
void CheckBox::setCaption(const QString& c) { m_box->setText(c); }

// ---------------------------------------------------------------- OptionButton

OptionButton::OptionButton() : OptionControl(new OptionRadio), m_button(static_cast<QRadioButton*>(widget()))
{
    // Qt would group radio buttons by parent widget on its own and change them without m_value
    // knowing. With that off, setValue() is what keeps the group to one selection.
    m_button->setAutoExclusive(false);
    QObject::connect(m_button, &QRadioButton::clicked, m_button, [this] { click(); });
}

// The value is not carried over: the copy starts unselected, so it does not become a second
// selected button in the group.
std::unique_ptr<Element> OptionButton::cloneForLoad() const
{
    auto c = std::make_unique<OptionButton>();
    copyControlTo(*c);
    c->setCaption(caption());
    c->onClick = onClick;
    return c;
}

void OptionButton::apply()
{
    const QSignalBlocker block(m_button);
    m_button->setChecked(m_value);
}

// Setting false clears this button alone and raises nothing, which can leave the group without a
// selection. Setting true clears the others first and raises Click last, so the handler sees a
// consistent group.
void OptionButton::setValue(bool v)
{
    if (v == m_value)
        return;
    m_value = v;
    apply();
    if (!v)
        return;
    // Option buttons that share a container form one group.
    if (host()) {
        for (Element* e : host()->childrenOf(container()))
            if (auto* o = dynamic_cast<OptionButton*>(e); o && o != this && o->m_value) {
                // Cleared through the field and apply(), so the button that loses the selection
                // raises no event.
                o->m_value = false;
                o->apply();
            }
    }
    raiseEvent("Click", onClick, *this);
}

void OptionButton::click()
{
    // A click on the selected button raises no Click; apply() just makes sure the widget still
    // shows it as selected.
    if (m_value) {
        apply();
        return;
    }
    setValue(true);
}

QString OptionButton::caption() const { return m_button->text(); }
void OptionButton::setCaption(const QString& c) { m_button->setText(c); }

// ---------------------------------------------------------------- Item lists

int ItemListControl::insertPosition(const QString& text, int index) const
{
    // An unsorted list takes any index from 0 to n, where n appends; everything else, such as the
    // default -1, appends as well. A sorted list ignores the index.
    const int n = listCount();
    if (!m_sorted)
        return index < 0 || index > n ? n : index;
    // Case-insensitive, after equal texts.
    int i = 0;
    // Stops at the first entry greater than the text. Adding "Oak" to "Ash", "elm", "oak", "Pine"
    // passes the first three and gives 3.
    while (i < n && list(i).compare(text, Qt::CaseInsensitive) <= 0)
        ++i;
    return i;
}

int ItemListControl::listCount() const { return itemModel()->rowCount(); }

QString ItemListControl::list(int index) const
{
    // An index out of range yields an invalid model index, whose data is empty, so the result is
    // an empty string; itemData() gives 0 in the same way.
    return itemModel()->index(index, 0).data(Qt::DisplayRole).toString();
}

// Changes the text in place and does not move the entry, even in a sorted list. An index out of
// range is ignored.
void ItemListControl::setList(int index, const QString& text)
{
    if (const QModelIndex at = itemModel()->index(index, 0); at.isValid())
        itemModel()->setData(at, text, Qt::DisplayRole);
}

int ItemListControl::itemData(int index) const { return itemModel()->index(index, 0).data(Qt::UserRole).toInt(); }

void ItemListControl::setItemData(int index, int data)
{
    if (const QModelIndex at = itemModel()->index(index, 0); at.isValid())
        itemModel()->setData(at, data, Qt::UserRole);
}

// ---------------------------------------------------------------- ComboBox

ComboBox::ComboBox(int style) : ItemListControl(new QComboBox), m_combo(static_cast<QComboBox*>(widget())), m_style(-1)
{
    // Keeps Qt from adding the typed text to the list when the user presses Return in an editable
    // box.
    m_combo->setInsertPolicy(QComboBox::NoInsert);
    setStyle(style);
    // activated comes from the user's choice, not from setCurrentIndex(), and also when the same
    // item is picked again.
    QObject::connect(m_combo, &QComboBox::activated, m_combo, [this](int i) { choose(i); });
}

std::unique_ptr<Element> ComboBox::cloneForLoad() const
{
    auto c = std::make_unique<ComboBox>(m_style);
    copyControlTo(*c);
    copyItems(*this, *c);
    c->onClick = onClick;
    c->onChange = onChange;
    return c;
}

void ComboBox::setStyle(int s)
{
    if (s == m_style)
        return;
    m_style = s;
    const QSignalBlocker block(m_combo);
    const QString keep = m_combo->currentText();
    m_combo->setEditable(s != vbComboDropdownList);
    if (m_combo->lineEdit()) {
        m_combo->lineEdit()->setText(m_lastIndex >= 0 ? list(m_lastIndex) : keep);
        // The line edit exists only while the box is editable, so it is connected here and not in
        // the constructor. textEdited reports the user's typing and leaves out texts set by code.
        QObject::connect(m_combo->lineEdit(), &QLineEdit::textEdited, m_combo, [this](const QString& t) {
            typeText(QString());  // the text is already in the box
            Q_UNUSED(t);
        });
    }
    m_combo->setCurrentIndex(m_lastIndex);
}

QAbstractItemModel* ComboBox::itemModel() const { return m_combo->model(); }

// m_lastIndex is the selection that counts, and it follows its item: with item 2 selected, an
// insert at 1 makes it 3, while an insert at 5 leaves it at 2.
int ComboBox::addItem(const QString& text, int index)
{
    const int at = insertPosition(text, index);
    const QSignalBlocker block(m_combo);
    // Read before the insert, since resetting the current index below also overwrites the edit
    // text.
    const QString edit = m_combo->currentText();
    m_combo->insertItem(at, text, 0);
    if (m_lastIndex >= at)
        ++m_lastIndex;
    // Adding an item never selects it.
    if (m_combo->currentIndex() != m_lastIndex) {
        // Qt makes the first item added to an empty box current by itself; this puts the earlier
        // selection back, or none.
        m_combo->setCurrentIndex(m_lastIndex);
        if (m_combo->isEditable())
            m_combo->setEditText(edit);
    }
    m_newIndex = at;
    return at;
}

// Removing the selected item leaves no selection; removing one before it shifts the index, so 4
// becomes 3 when item 1 goes. Qt would move on to a neighbouring item, hence the explicit reset.
// No event is raised.
void ComboBox::removeItem(int index)
{
    if (index < 0 || index >= listCount())
        return;
    const QSignalBlocker block(m_combo);
    const QString edit = m_combo->currentText();
    m_combo->removeItem(index);
    if (m_lastIndex == index)
        m_lastIndex = -1;
    else if (m_lastIndex > index)
        --m_lastIndex;
    m_combo->setCurrentIndex(m_lastIndex);
    if (m_combo->isEditable())
        m_combo->setEditText(m_lastIndex >= 0 ? list(m_lastIndex) : edit);
}

void ComboBox::clear()
{
    const QSignalBlocker block(m_combo);
    m_combo->clear();
    m_lastIndex = -1;
    m_newIndex = -1;
}

int ComboBox::listIndex() const { return m_lastIndex; }

void ComboBox::setListIndex(int i)
{
    // An index out of range is ignored without an event, and so is the current one; -1 is valid
    // and clears the selection.
    if (i < -1 || i >= listCount() || i == m_lastIndex)
        return;
    m_lastIndex = i;
    {
        const QSignalBlocker block(m_combo);
        m_combo->setCurrentIndex(i);
    }
    raiseEvent("Click", onClick, *this);
}

QString ComboBox::text() const
{
    if (m_combo->isEditable())
        return m_combo->currentText();
    return m_lastIndex >= 0 ? list(m_lastIndex) : QString();
}

void ComboBox::setText(const QString& t)
{
    if (!m_combo->isEditable()) {
        // MatchFixedString ignores case. A text that is not in the list leaves the selection as it
        // was.
        const int i = m_combo->findText(t, Qt::MatchFixedString);
        if (i >= 0)
            setListIndex(i);
        return;
    }
    if (t == m_combo->currentText())
        return;
    {
        const QSignalBlocker block(m_combo);
        // Here the match is exact, case included; with no match the index becomes -1 and the text
        // stands on its own.
        const int i = m_combo->findText(t, Qt::MatchExactly);
        m_lastIndex = i;
        m_combo->setCurrentIndex(i);
        // Has to come after setCurrentIndex(), which replaces the edit text with the item's text,
        // or with nothing for -1.
        m_combo->setEditText(t);
    }
    raiseEvent("Change", onChange, *this);
}

// Unlike setListIndex(), this raises Click even when the item was already selected.
void ComboBox::choose(int i)
{
    if (i < 0 || i >= listCount())
        return;
    m_lastIndex = i;
    {
        const QSignalBlocker block(m_combo);
        m_combo->setCurrentIndex(i);
    }
    raiseEvent("Click", onClick, *this);
}

void ComboBox::typeText(const QString& t)
{
    if (!m_combo->isEditable())
        return;
    // An empty text means the user's typing is already in the box: just the index and the event
    // are left to deal with. Otherwise the text goes in at the cursor with the line edit's signals
    // blocked too, so Change is raised once.
    if (!t.isEmpty()) {
        const QSignalBlocker block(m_combo);
        const QSignalBlocker blockEdit(m_combo->lineEdit());
        m_combo->lineEdit()->insert(t);
    }
    m_lastIndex = m_combo->findText(m_combo->currentText(), Qt::MatchExactly);
    raiseEvent("Change", onChange, *this);
}

// ---------------------------------------------------------------- ListBox

ListBox::ListBox() : ItemListControl(new QListWidget), m_list(static_cast<QListWidget*>(widget()))
{
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    QObject::connect(m_list, &QListWidget::itemSelectionChanged, m_list, [this] {
        raiseEvent("Click", onClick, *this);
    });
    QObject::connect(m_list, &QListWidget::itemDoubleClicked, m_list, [this] {
        raiseEvent("DblClick", onDblClick, *this);
    });
    // The user's tick of an entry's box (code that sets a check blocks the signal).
    QObject::connect(m_list, &QListWidget::itemChanged, m_list, [this] {
        if (m_style == vbListBoxCheckbox)
            raiseEvent("Click", onClick, *this);
    });
}

// Any value other than the check-box style counts as standard. A change of style, or setting the
// same one again, clears every check.
void ListBox::setStyle(int s)
{
    m_style = s == vbListBoxCheckbox ? vbListBoxCheckbox : vbListBoxStandard;
    const QSignalBlocker block(m_list);
    for (int i = 0; i < m_list->count(); ++i) {
        QListWidgetItem* it = m_list->item(i);
        if (m_style == vbListBoxCheckbox) {
            it->setFlags(it->flags() | Qt::ItemIsUserCheckable);
            it->setCheckState(Qt::Unchecked);
        } else {
            it->setFlags(it->flags() & ~Qt::ItemIsUserCheckable);
            // Qt draws a check box for an entry that has a check state, so the state itself must
            // be removed, not just the flag.
            it->setData(Qt::CheckStateRole, QVariant());
        }
    }
}

std::unique_ptr<Element> ListBox::cloneForLoad() const
{
    auto c = std::make_unique<ListBox>();
    copyControlTo(*c);
    c->setMultiSelect(m_multi);
    // Set before the items are copied, so that addItem() gives each entry its check box; the
    // checks follow once the entries exist.
    c->setStyle(m_style);
    copyItems(*this, *c);
    for (int i = 0; i < listCount(); ++i)
        if (m_style == vbListBoxCheckbox && selected(i))
            c->m_list->item(i)->setCheckState(Qt::Checked);
    c->onClick = onClick;
    c->onDblClick = onDblClick;
    return c;
}

void ListBox::setMultiSelect(int m)
{
    m_multi = m;
    m_list->setSelectionMode(m == vbMultiSelectSimple     ? QAbstractItemView::MultiSelection
                             : m == vbMultiSelectExtended ? QAbstractItemView::ExtendedSelection
                                                          : QAbstractItemView::SingleSelection);
}

QAbstractItemModel* ListBox::itemModel() const { return m_list->model(); }

int ListBox::addItem(const QString& text, int index)
{
    const int at = insertPosition(text, index);
    // Setting the check state below emits itemChanged, which would otherwise raise Click. The
    // blocker covers the widget and not its model, so the view still follows the insert.
    const QSignalBlocker block(m_list);
    m_list->insertItem(at, text);
    if (m_style == vbListBoxCheckbox) {
        QListWidgetItem* it = m_list->item(at);
        it->setFlags(it->flags() | Qt::ItemIsUserCheckable);
        it->setCheckState(Qt::Unchecked);
    }
    m_newIndex = at;
    return at;
}

void ListBox::removeItem(int index)
{
    if (index < 0 || index >= listCount())
        return;
    const QSignalBlocker block(m_list);
    // takeItem() hands the entry over to the caller, so it has to be deleted here.
    delete m_list->takeItem(index);
}

void ListBox::clear()
{
    const QSignalBlocker block(m_list);
    m_list->clear();
    m_newIndex = -1;
}

int ListBox::listIndex() const { return m_list->currentRow(); }

void ListBox::setListIndex(int i)
{
    if (i < -1 || i >= listCount() || i == listIndex())
        return;
    {
        const QSignalBlocker block(m_list);
        if (i < 0) {
            m_list->setCurrentRow(-1, QItemSelectionModel::Clear);
        } else if (m_multi == vbMultiSelectNone) {
            m_list->setCurrentRow(i, QItemSelectionModel::ClearAndSelect);
        } else {
            // With multi-select just the current row moves; which entries are selected stays the
            // same.
            m_list->setCurrentRow(i, QItemSelectionModel::NoUpdate);
        }
    }
    raiseEvent("Click", onClick, *this);
}

// An index out of range has no item and counts as not selected.
bool ListBox::selected(int index) const
{
    const QListWidgetItem* it = m_list->item(index);
    if (it && m_style == vbListBoxCheckbox)
        return it->checkState() == Qt::Checked;
    return it && it->isSelected();
}

void ListBox::setSelected(int index, bool s)
{
    QListWidgetItem* it = m_list->item(index);
    if (!it || selected(index) == s)
        return;
    if (m_style == vbListBoxCheckbox) {
        {
            const QSignalBlocker block(m_list);
            it->setCheckState(s ? Qt::Checked : Qt::Unchecked);
        }
        raiseEvent("Click", onClick, *this);
        return;
    }
    {
        const QSignalBlocker block(m_list);
        if (m_multi == vbMultiSelectNone) {
            if (s)
                m_list->setCurrentRow(index, QItemSelectionModel::ClearAndSelect);
            else
                m_list->setCurrentRow(-1, QItemSelectionModel::Clear);
        } else {
            it->setSelected(s);
        }
    }
    raiseEvent("Click", onClick, *this);
}

int ListBox::selCount() const
{
    // With check boxes the highlighted row does not count; the ticks are counted one by one.
    if (m_style != vbListBoxCheckbox)
        return static_cast<int>(m_list->selectedItems().size());
    int n = 0;
    for (int i = 0; i < listCount(); ++i)
        n += selected(i) ? 1 : 0;
    return n;
}
QString ListBox::text() const { return list(listIndex()); }

// Signals are blocked while the row and the check change, so one click raises one Click event,
// even on an entry that was already selected.
void ListBox::clickItem(int i)
{
    QListWidgetItem* it = m_list->item(i);
    if (!it)
        return;
    if (m_style == vbListBoxCheckbox) {
        // A click on the entry's box ticks or clears it.
        {
            const QSignalBlocker block(m_list);
            m_list->setCurrentRow(i, QItemSelectionModel::ClearAndSelect);
            it->setCheckState(it->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
        }
        raiseEvent("Click", onClick, *this);
        return;
    }
    {
        const QSignalBlocker block(m_list);
        if (m_multi == vbMultiSelectNone)
            m_list->setCurrentRow(i, QItemSelectionModel::ClearAndSelect);
        else if (m_multi == vbMultiSelectSimple)
            m_list->setCurrentRow(i, QItemSelectionModel::Toggle);
        else
            m_list->setCurrentRow(i, QItemSelectionModel::ClearAndSelect);
    }
    raiseEvent("Click", onClick, *this);
}

// ---------------------------------------------------------------- CommandButton

CommandButton::CommandButton() : OptionControl(new QPushButton), m_button(static_cast<QPushButton*>(widget()))
{
    QObject::connect(m_button, &QPushButton::clicked, m_button, [this] { click(); });
}

std::unique_ptr<Element> CommandButton::cloneForLoad() const
{
    auto c = std::make_unique<CommandButton>();
    copyControlTo(*c);
    c->setCaption(caption());
    c->onClick = onClick;
    return c;
}

QString CommandButton::caption() const { return m_button->text(); }
void CommandButton::setCaption(const QString& c) { m_button->setText(c); }
bool CommandButton::isDefault() const { return m_button->isDefault(); }
void CommandButton::setDefault(bool d) { m_button->setDefault(d); }

void CommandButton::click()
{
    raiseEvent("Click", onClick, *this);
}

// ---------------------------------------------------------------- Frame, panel

Frame::Frame() : OptionControl(new QGroupBox), m_box(static_cast<QGroupBox*>(widget())) {}

// Copies the frame itself; the controls inside it are not touched here.
std::unique_ptr<Element> Frame::cloneForLoad() const
{
    auto c = std::make_unique<Frame>();
    copyControlTo(*c);
    c->setCaption(caption());
    return c;
}

QWidget* Frame::childArea() const { return m_box; }
QString Frame::caption() const { return m_box->title(); }
void Frame::setCaption(const QString& c) { m_box->setTitle(c); }

ControlPanelBox::ControlPanelBox() : OptionControl(new QFrame) {}

std::unique_ptr<Element> ControlPanelBox::cloneForLoad() const
{
    auto c = std::make_unique<ControlPanelBox>();
    copyControlTo(*c);
    c->setBorderStyle(m_border);
    return c;
}

QWidget* ControlPanelBox::childArea() const { return widget(); }

void ControlPanelBox::setBorderStyle(bool b)
{
    m_border = b;
    if (auto* f = qobject_cast<QFrame*>(widget()))
        f->setFrameStyle(b ? (QFrame::Panel | QFrame::Sunken) : QFrame::NoFrame);
}

// ---------------------------------------------------------------- Timer

Timer::Timer() : OptionControl(nullptr), m_timer(new QTimer)
{
    QObject::connect(m_timer, &QTimer::timeout, m_timer, [this] { fire(); });
}

Timer::~Timer() { delete m_timer; }

std::unique_ptr<Element> Timer::cloneForLoad() const
{
    auto c = std::make_unique<Timer>();
    // Set directly and not through setInterval(), so the copy is not started here;
    // attachedToHost() calls restart().
    c->m_interval = m_interval;
    c->onTimer = onTimer;
    return c;
}

void Timer::setInterval(int ms)
{
    // A negative interval counts as 0, which stops the timer.
    m_interval = std::max(0, ms);
    restart();
}

void Timer::setEnabled(bool e)
{
    Element::setEnabled(e);
    restart();
}

// Starts a full new interval each time: setting 1000 again after 900 ms means another 1000 ms of
// waiting. An interval of 0 must not reach QTimer, which would then fire on every pass of the
// event loop.
void Timer::restart()
{
    m_timer->stop();
    if (enabled() && m_interval > 0)
        m_timer->start(m_interval);
}

void Timer::fire()
{
    raiseEvent("Timer", onTimer, *this);
}

QLabel* AddPanelCaption(Element* container, const QString& text, int left, int top, int width, int height)
{
    // The cast gives nullptr for a null container as well as for an element that is not an option
    // control, and both end in the nullptr return.
    auto* control = dynamic_cast<OptionControl*>(container);
    QWidget* area = control ? control->childArea() : nullptr;
    if (!area)
        return nullptr;
    // The label belongs to the area as its Qt parent and is deleted with it, so the caller must
    // not keep the pointer longer than the container.
    auto* caption = new QLabel(text, area);
    caption->setGeometry(twipsToPixels(left, caption), twipsToPixels(top, caption), twipsToPixels(width, caption),
                         twipsToPixels(height, caption));
    return caption;
}

}  // namespace tv
