#pragma once
// A one-line edit whose typed keys pass a key filter: the filter sees each character
// code (Qt::Key_Backspace included) and may drop it (set it to 0) or replace it. Pasted and
// dropped text goes through the same filter character by character, so a box that
// takes only digits never receives a letter by the clipboard either.

#include <QLineEdit>
#include <QStringList>
#include <QPointF>
#include <functional>

namespace tv {

class FilteredLineEdit : public QLineEdit {
public:
    explicit FilteredLineEdit(QWidget* parent = nullptr);

    // Sees every typed character; set the code to 0 to drop the key.
    std::function<void(int& keyAscii)> keyFilter;
    // Whether a dropped key beeps.
    bool beepOnDrop = true;
    // Most characters the user may bring the text to (0: no limit). Text set from code
    // is not cut.
    int limit = 0;
    // Told when typed or pasted text was cut at the limit.
    std::function<void()> limitReached;
    // Whether what is typed or pasted is held to what a worksheet file keeps of a text: it is
    // composed with the text before it, and the characters the file has no place for are
    // left out (win1252::keptInFile) and told. Text set from code stands.
    bool keepsToWorksheetFile = false;
    // Told the characters left out so; names them in a message unless replaced.
    std::function<void(const QStringList& notKept)> charactersLeftOut;
    // Focus notifications. A selection that focusIn makes survives the mouse click that
    // brought the focus (the click neither moves the caret nor drops the selection unless
    // it turns into a drag); a click into a box that has the focus places the caret.
    std::function<void()> focusIn;
    std::function<void()> focusOut;
    // Key down and up with the Qt key code and modifiers.
    std::function<void(int& key, int shift)> keyDown;
    std::function<void(int& key, int shift)> keyUp;

    // Inserts text at the cursor as if typed (each character through the filter).
    void typeText(const QString& text);
    // Pastes the clipboard through the filter.
    void filteredPaste();
    // Runs one key code through the filter; returns the code to use (0: dropped).
    int filterKey(int code);

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void dropEvent(QDropEvent* e) override;
    void inputMethodEvent(QInputMethodEvent* e) override;

private:
    void insertFiltered(const QString& text);
    // Inserts at the cursor (replacing the selection) as much as the limit leaves room for.
    void insertLimited(const QString& text);

    // Set when a mouse click brought the focus and focusIn selected text: the press of that
    // click is held back so that it keeps the selection.
    bool m_keepFocusSelection = false;
    // A held-back press and where it was, until its button comes up or it becomes a drag.
    bool m_pressHeld = false;
    QPointF m_heldPressAt;
};

}  // namespace tv
