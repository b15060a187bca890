/*
 * Routes the ways a user can bring text into a one-line edit (keys, paste, drop, middle click,
 * input method) through one key filter and then through insertLimited, which applies the
 * worksheet-file rule and the length limit. The event handlers replace the QLineEdit actions that
 * would insert text directly and hand the rest to the base class. Two flags carry a mouse click
 * from the focus change through press, move and release, so that a selection made on focus
 * survives the click.
 */
#include "platform/controls/FilteredLineEdit.h"

#include <QApplication>
#include <QClipboard>
#include <algorithm>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QInputMethodEvent>
#include <utility>

#include "lib/Win1252.h"
#include "platform/controls/MessageBox.h"
#include "platform/controls/OptionControl.h"

namespace tv {

FilteredLineEdit::FilteredLineEdit(QWidget* parent)
    : QLineEdit(parent),
      charactersLeftOut([](const QStringList& notKept) { MsgBox(win1252::notKeptText(notKept), vbInformation); })
{
}

int FilteredLineEdit::filterKey(int code)
{
    if (keyFilter)
        keyFilter(code);
    return code;
}

// Filters the whole text first and inserts the kept characters in one go, so a paste beeps once at
// most and reports the limit once, however many characters fall out.
void FilteredLineEdit::insertFiltered(const QString& text)
{
    if (isReadOnly())
        return;
    QString kept;
    bool dropped = false;
    for (QChar ch : text) {
        // A backspace character types as the Backspace key.
        int code = filterKey(ch == QChar(u'\b') ? int(Qt::Key_Backspace) : ch.unicode());
        // Control characters (line breaks of pasted text, a Backspace) have no place in
        // a one-line box.
        if (code < 32 || code == 127 || code > 0xFFFF) {
            // Only a character that the filter set to 0 counts as dropped; a control character
            // that the filter let through is left out without a beep.
            if (code == 0)
                dropped = true;
            continue;
        }
        kept += QChar(code);
    }
    if (dropped && beepOnDrop)
        Beep();
    if (!kept.isEmpty())
        insertLimited(kept);
}

void FilteredLineEdit::insertLimited(const QString& text)
{
    if (isReadOnly())
        return;
    QString piece = text;
    QStringList notKept;
    if (keepsToWorksheetFile) {
        // The piece joins the text before it as the file keeps them together: an accent typed
        // after its letter becomes one character with it, typed over the letter.
        const int start = hasSelectedText() ? selectionStart() : cursorPosition();
        // The selection is replaced by the insertion, so its end has to be kept in case the start
        // moves left below.
        const int end = start + static_cast<int>(selectedText().size());
        const QString before = this->text().left(start);
        win1252::KeptText kept = win1252::keptInFile(QString(before + piece));
        // Finds how much of the text before the cursor is unchanged by the joining. With "e"
        // before the cursor and a combining acute typed, the joined text is "é": nothing matches,
        // the "e" is added to the selection, and "é" is inserted over it.
        int same = 0;
        while (same < before.size() && same < kept.text.size() && before.at(same) == kept.text.at(same))
            ++same;
        if (same < start)
            setSelection(same, end - same);
        piece = kept.text.mid(same);
        notKept = std::move(kept.notKept);
    }
    bool cut = false;
    if (limit > 0) {
        // Selected text gives its room back: with a limit of 10, 8 characters in the box and 3 of
        // them selected, 5 may come in. This has to follow the step above, which may have widened
        // the selection.
        const int room = std::max(0, limit - static_cast<int>(this->text().size() - selectedText().size()));
        cut = piece.size() > room;
        piece = piece.left(room);
    }
    if (!piece.isEmpty())
        insert(piece);
    // The callbacks run after the insertion, so they find the box in its final state.
    if (!notKept.isEmpty() && charactersLeftOut)
        charactersLeftOut(notKept);
    if (cut && limitReached)
        limitReached();
}

// Takes the characters one by one, so each sees the text left by those before it and a backspace
// removes what was just typed.
void FilteredLineEdit::typeText(const QString& text)
{
    for (QChar ch : text) {
        // A backspace character types as the Backspace key.
        int code = filterKey(ch == QChar(u'\b') ? int(Qt::Key_Backspace) : ch.unicode());
        if (code == 0) {
            if (beepOnDrop)
                Beep();
        } else if (code == Qt::Key_Backspace) {
            backspace();
        } else if (code >= 32 && code != 127) {
            insertLimited(QString(QChar(code)));
        }
    }
}

void FilteredLineEdit::filteredPaste()
{
    insertFiltered(QGuiApplication::clipboard()->text(QClipboard::Clipboard));
}

void FilteredLineEdit::keyPressEvent(QKeyEvent* e)
{
    int key = e->key();
    // Moves Qt's modifier bits down to a small mask: Shift is 1, Ctrl is 2 and Alt is 4, so
    // Ctrl+Shift arrives as 3.
    const int shift = static_cast<int>(e->modifiers() >> 25) & 0x7;
    if (keyDown) {
        keyDown(key, shift);
        // Only 0 has an effect here; the rest of the handler reads the key from the event again.
        if (key == 0) {
            e->accept();
            return;
        }
    }
    if (e->matches(QKeySequence::Paste)) {
        filteredPaste();
        e->accept();
        return;
    }
    int code = 0;
    if (e->key() == Qt::Key_Backspace || e->key() == Qt::Key_Escape)
        code = e->key();
    else if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter)
        code = Qt::Key_Return;
    else if (!(e->modifiers() & (Qt::ControlModifier | Qt::MetaModifier)) && !e->text().isEmpty()
             && e->text().at(0).unicode() >= 32 && e->text().at(0).unicode() != 127)
        code = e->text().at(0).unicode();
    if (code == 0) {  // navigation, Delete, shortcuts: not a character key
        QLineEdit::keyPressEvent(e);
        return;
    }
    if (e->text().size() > 1) {  // several characters at once (composed input)
        insertFiltered(e->text());
        e->accept();
        return;
    }
    const int original = code;
    code = filterKey(code);
    if (code == 0) {
        if (beepOnDrop)
            Beep();
        e->accept();
        return;
    }
    // Unchanged editing keys go to QLineEdit, which has its own handling for them, such as the
    // returnPressed signal for Enter.
    if (code == original && (code == Qt::Key_Backspace || code == Qt::Key_Return || code == Qt::Key_Escape)) {
        QLineEdit::keyPressEvent(e);
        return;
    }
    if (code == Qt::Key_Backspace)
        backspace();
    else if (code >= 32 && code != 127 && code <= 0xFFFF)
        insertLimited(QString(QChar(code)));
    e->accept();
}

void FilteredLineEdit::keyReleaseEvent(QKeyEvent* e)
{
    if (keyUp) {
        int key = e->key();
        keyUp(key, static_cast<int>(e->modifiers() >> 25) & 0x7);
        if (key == 0) {
            e->accept();
            return;
        }
    }
    QLineEdit::keyReleaseEvent(e);
}

void FilteredLineEdit::focusInEvent(QFocusEvent* e)
{
    QLineEdit::focusInEvent(e);
    // Runs before the flag below is worked out, because the selection it may make is what the flag
    // looks for.
    if (focusIn)
        focusIn();
    // The mouse press that gave the focus comes next; it would put the caret where it
    // points and drop the selection just made.
    m_keepFocusSelection = e->reason() == Qt::MouseFocusReason && hasSelectedText();
}

void FilteredLineEdit::focusOutEvent(QFocusEvent* e)
{
    m_keepFocusSelection = false;
    m_pressHeld = false;
    QLineEdit::focusOutEvent(e);
    if (focusOut)
        focusOut();
}

void FilteredLineEdit::contextMenuEvent(QContextMenuEvent* e)
{
    QMenu* menu = createStandardContextMenu();
    // The standard Paste action would insert past the filter, so its connection is replaced. It is
    // found by object name, since its caption changes with the language.
    for (QAction* a : menu->actions()) {
        if (a->objectName() == QLatin1String("edit-paste")) {
            a->disconnect();
            connect(a, &QAction::triggered, this, [this] { filteredPaste(); });
        }
    }
    menu->exec(e->globalPos());
    delete menu;
}

void FilteredLineEdit::mousePressEvent(QMouseEvent* e)
{
    // Reads and clears the flag at once: only the first press after the focus change can be held
    // back, and the next one places the caret.
    const bool keep = std::exchange(m_keepFocusSelection, false);
    m_pressHeld = false;
    if (keep && e->button() == Qt::LeftButton && hasSelectedText()) {
        m_pressHeld = true;
        m_heldPressAt = e->position();
        e->accept();
        return;
    }
    QLineEdit::mousePressEvent(e);
}

void FilteredLineEdit::mouseMoveEvent(QMouseEvent* e)
{
    if (m_pressHeld) {
        if (!(e->buttons() & Qt::LeftButton)) {
            m_pressHeld = false;
        } else if ((e->position() - m_heldPressAt).manhattanLength() < QApplication::startDragDistance()) {
            e->accept();  // a hand's tremor in a click
            return;
        } else {
            // A drag: it selects from where it began, as in any text box.
            m_pressHeld = false;
            deselect();
            // QLineEdit never saw the held press, so it is given one at the old position; the move
            // passed on below then extends the selection from there.
            QMouseEvent press(QEvent::MouseButtonPress, m_heldPressAt, mapToGlobal(m_heldPressAt), Qt::LeftButton,
                              Qt::LeftButton, e->modifiers());
            QLineEdit::mousePressEvent(&press);
        }
    }
    QLineEdit::mouseMoveEvent(e);
}

void FilteredLineEdit::mouseDoubleClickEvent(QMouseEvent* e)
{
    m_keepFocusSelection = false;
    m_pressHeld = false;
    QLineEdit::mouseDoubleClickEvent(e);
}

void FilteredLineEdit::mouseReleaseEvent(QMouseEvent* e)
{
    if (m_pressHeld && e->button() == Qt::LeftButton) {
        m_pressHeld = false;
        e->accept();
        return;
    }
    QClipboard* cb = QGuiApplication::clipboard();
    // The base class would insert the primary selection unfiltered on a middle click.
    if (e->button() == Qt::MiddleButton && cb->supportsSelection()) {
        deselect();
        insertFiltered(cb->text(QClipboard::Selection));
        e->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(e);
}

void FilteredLineEdit::dropEvent(QDropEvent* e)
{
    if (!e->mimeData()->hasText() || isReadOnly()) {
        e->ignore();
        return;
    }
    // Moves the caret to the drop point, which also clears any selection, so the dropped text
    // replaces nothing.
    setCursorPosition(cursorPositionAt(e->position().toPoint()));
    insertFiltered(e->mimeData()->text());
    e->acceptProposedAction();
}

void FilteredLineEdit::inputMethodEvent(QInputMethodEvent* e)
{
    // Takes over a plain commit only; composition still in progress and replacements need the base
    // class, which tracks that state.
    if (!e->commitString().isEmpty() && e->preeditString().isEmpty() && e->replacementLength() == 0) {
        insertFiltered(e->commitString());
        e->accept();
        return;
    }
    QLineEdit::inputMethodEvent(e);
}

}  // namespace tv
