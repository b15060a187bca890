#pragma once
// The plain option controls: text box, check box, option button, combo box, list box,
// command button, frame, the option panel container and the timer.

#include <QStringList>
#include <QVariant>
#include <vector>

#include "platform/controls/OptionControl.h"

class QAbstractItemModel;
class QCheckBox;
class QRadioButton;
class QComboBox;
class QListWidget;
class QPushButton;
class QGroupBox;
class QTimer;
class QLabel;

namespace tv {

class FilteredLineEdit;

// Text alignment of a text box (the classic values).
enum TextAlignment : int { vbLeftJustify = 0, vbRightJustify = 1, vbCenter = 2 };

class TextBox : public OptionControl {
public:
    TextBox();
    ElementKind kind() const override { return ElementKind::TextBox; }
    std::unique_ptr<Element> cloneForLoad() const override;

    QString text() const;
    void setText(const QString& t);  // raises Change when the text differs
    int maxLength() const { return m_maxLength; }
    void setMaxLength(int n);  // 0: no limit
    int selStart() const;
    int selLength() const;
    void setSelStart(int s);
    void setSelLength(int n);
    QString selText() const;
    bool locked() const;
    void setLocked(bool l);
    int alignment() const { return m_alignment; }
    void setAlignment(int a);
    // Whether a key dropped by the KeyPress handler beeps (on by default).
    bool beepOnDroppedKey() const;
    void setBeepOnDroppedKey(bool b);
    // Whether what is typed or pasted is held to what a worksheet file keeps of a text
    // (FilteredLineEdit::keepsToWorksheetFile): the boxes of a worksheet window, whose texts
    // its file keeps.
    bool keepsToWorksheetFile() const;
    void setKeepsToWorksheetFile(bool keeps);

    // Acts as the user would: types text at the cursor (each character through KeyPress)
    // or pastes the clipboard (likewise).
    void typeText(const QString& t);
    void paste();
    // Whether typing the text into the box, emptied, gives that text whole: every character
    // passes KeyPress and the text fits the most characters the box takes. The box keeps its
    // text and raises no event.
    bool takesTyped(const QString& t);

    FilteredLineEdit* lineEdit() const { return m_edit; }

    std::function<void(TextBox&)> onChange;
    // Set keyAscii to 0 to drop the key.
    std::function<void(TextBox&, int& keyAscii)> onKeyPress;
    std::function<void(TextBox&, int& keyCode, int shift)> onKeyDown;
    std::function<void(TextBox&, int& keyCode, int shift)> onKeyUp;
    std::function<void(TextBox&)> onGotFocus;
    std::function<void(TextBox&)> onLostFocus;
    // Typed or pasted text was cut at the box's maximum length.
    std::function<void(TextBox&)> onLimitReached;

private:
    FilteredLineEdit* m_edit;
    int m_maxLength = 0;
    int m_alignment = vbLeftJustify;
};

// Check box states.
enum CheckValue : int { vbUnchecked = 0, vbChecked = 1, vbGrayed = 2 };

class CheckBox : public OptionControl {
public:
    CheckBox();
    ElementKind kind() const override { return ElementKind::CheckBox; }
    std::unique_ptr<Element> cloneForLoad() const override;

    int value() const { return m_value; }
    void setValue(int v);  // 0, 1 or 2; raises Click when it changes
    QString caption() const;
    void setCaption(const QString& c);
    void click();  // as the user's click: toggles checked and unchecked
    // The gap between the box and its caption, in pixels: a row of short captions set close
    // together keeps each caption nearer its own box than the next one.
    void setCaptionSpacing(int pixels);

    std::function<void(CheckBox&)> onClick;

private:
    void apply();
    QCheckBox* m_box;
    int m_value = vbUnchecked;
};

// Option buttons with the same container form one group: selecting one clears the others.
class OptionButton : public OptionControl {
public:
    OptionButton();
    ElementKind kind() const override { return ElementKind::OptionButton; }
    std::unique_ptr<Element> cloneForLoad() const override;

    bool value() const { return m_value; }
    void setValue(bool v);  // true raises Click when it was false; clears the group
    QString caption() const;
    void setCaption(const QString& c);
    void click();  // as the user's click: selects the button

    std::function<void(OptionButton&)> onClick;

private:
    void apply();
    QRadioButton* m_button;
    bool m_value = false;
};

// The lines a check box's or option button's caption takes at the control's width (it
// wraps at word breaks when the control is tall enough).
int CaptionLines(const OptionControl& control);
// Makes a check box or option button of one line's height `lineHeight` (twips) tall enough
// for the lines its caption takes; returns the height it added (twips).
int FitCaptionHeight(OptionControl& control, int lineHeight);

// Combo box styles.
enum ComboStyle : int { vbComboDropdown = 0, vbComboDropdownList = 2 };

// The item list that combo and list boxes share: texts, each with a whole number as its
// data, kept in the control's item model; a sorted box keeps them in alphabetical order.
class ItemListControl : public OptionControl {
public:
    bool sorted() const { return m_sorted; }
    void setSorted(bool s) { m_sorted = s; }

    int listCount() const;
    QString list(int index) const;
    void setList(int index, const QString& text);
    int itemData(int index) const;
    void setItemData(int index, int data);
    int newIndex() const { return m_newIndex; }

protected:
    using OptionControl::OptionControl;
    virtual QAbstractItemModel* itemModel() const = 0;
    // Where a new item goes: its sorted place, else index (the end when out of range).
    int insertPosition(const QString& text, int index) const;

    bool m_sorted = false;
    int m_newIndex = -1;
};

class ComboBox : public ItemListControl {
public:
    explicit ComboBox(int style = vbComboDropdown);
    ElementKind kind() const override { return ElementKind::ComboBox; }
    std::unique_ptr<Element> cloneForLoad() const override;

    int style() const { return m_style; }
    void setStyle(int s);

    // Adds an item (at the end, at index, or in sorted place); returns its index.
    int addItem(const QString& text, int index = -1);
    void removeItem(int index);
    void clear();

    int listIndex() const;
    void setListIndex(int i);  // raises Click when it changes; -1 clears the selection
    QString text() const;
    // Editable style: sets the edit text and raises Change. Drop-down list: selects the
    // item with that text (raising Click).
    void setText(const QString& t);

    // As the user would: picks item i from the list (raises Click) or edits the text
    // of an editable box (raises Change).
    void choose(int i);
    void typeText(const QString& t);

    std::function<void(ComboBox&)> onClick;
    std::function<void(ComboBox&)> onChange;

private:
    QAbstractItemModel* itemModel() const override;
    QComboBox* m_combo;
    int m_style;
    int m_lastIndex = -1;
};

// List box selection modes.
enum MultiSelect : int { vbMultiSelectNone = 0, vbMultiSelectSimple = 1, vbMultiSelectExtended = 2 };
// List box styles: plain entries, or a check box before every entry.
enum ListBoxStyle : int { vbListBoxStandard = 0, vbListBoxCheckbox = 1 };

class ListBox : public ItemListControl {
public:
    ListBox();
    ElementKind kind() const override { return ElementKind::ListBox; }
    std::unique_ptr<Element> cloneForLoad() const override;

    int multiSelect() const { return m_multi; }
    void setMultiSelect(int m);
    // With the check-box style an entry is selected while its box is checked: selected()
    // and setSelected() read and set the check, and the user's tick raises Click.
    int style() const { return m_style; }
    void setStyle(int s);

    int addItem(const QString& text, int index = -1);
    void removeItem(int index);
    void clear();

    // Current item (the focused one; the only selected one without multi-select).
    int listIndex() const;
    void setListIndex(int i);  // raises Click when it changes
    bool selected(int index) const;
    void setSelected(int index, bool s);  // raises Click when it changes
    int selCount() const;
    QString text() const;  // the current item's text

    // As the user's click on item i (plain click; with multi-select it toggles).
    void clickItem(int i);

    std::function<void(ListBox&)> onClick;
    std::function<void(ListBox&)> onDblClick;

private:
    QAbstractItemModel* itemModel() const override;
    QListWidget* m_list;
    int m_multi = vbMultiSelectNone;
    int m_style = vbListBoxStandard;
};

class CommandButton : public OptionControl {
public:
    CommandButton();
    ElementKind kind() const override { return ElementKind::CommandButton; }
    std::unique_ptr<Element> cloneForLoad() const override;

    QString caption() const;
    void setCaption(const QString& c);
    bool isDefault() const;
    void setDefault(bool d);
    void click();  // raises Click as the user's press does

    std::function<void(CommandButton&)> onClick;

private:
    QPushButton* m_button;
};

// A captioned frame that holds other controls.
class Frame : public OptionControl {
public:
    Frame();
    ElementKind kind() const override { return ElementKind::Frame; }
    std::unique_ptr<Element> cloneForLoad() const override;
    QWidget* childArea() const override;

    QString caption() const;
    void setCaption(const QString& c);

private:
    QGroupBox* m_box;
};

// A plain caption on a container's child area (a frame, the option panel, a tab's frame),
// placed in twips; nullptr when the container has no child area.
QLabel* AddPanelCaption(Element* container, const QString& text, int left, int top, int width, int height = 285);

// The option panel container of a worksheet window (a plain widget holding controls).
// Its kind name in files is "PictureBox".
class ControlPanelBox : public OptionControl {
public:
    ControlPanelBox();
    ElementKind kind() const override { return ElementKind::ControlPanelBox; }
    std::unique_ptr<Element> cloneForLoad() const override;
    QWidget* childArea() const override;

    bool borderStyle() const { return m_border; }
    void setBorderStyle(bool b);

private:
    bool m_border = false;
};

// A timer: raises Timer every Interval milliseconds while enabled (Interval 0 stops it).
class Timer : public OptionControl {
public:
    Timer();
    ~Timer() override;
    ElementKind kind() const override { return ElementKind::Timer; }
    std::unique_ptr<Element> cloneForLoad() const override;
    bool hasGeometry() const override { return false; }

    int interval() const { return m_interval; }
    void setInterval(int ms);
    void setEnabled(bool e) override;
    // Raises the Timer event now (what the running timer does when its time is up).
    void fire();

    std::function<void(Timer&)> onTimer;

protected:
    void attachedToHost() override { restart(); }

private:
    void restart();
    QTimer* m_timer;
    int m_interval = 0;
};

}  // namespace tv
