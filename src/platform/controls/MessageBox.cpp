/*
 * Turns a request for a message box into a vb answer code. MsgBox packs its arguments and hands
 * them to the installed sink, or has showReal build a modal Qt box when there is none. The sink
 * and the owner window live in function-local statics, so they hold for every later call.
 * SaveChangesFirst and the routine error handler also go through MsgBox, so a sink answers their
 * boxes too.
 */
#include "platform/controls/MessageBox.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>

#include "lib/Version.h"
#include "lib/runtime/VbError.h"

namespace tv {

namespace {
MsgBoxSink& sink()
{
    static MsgBoxSink s;
    return s;
}
QPointer<QWidget>& messageOwner()
{
    // Becomes null by itself when the window is destroyed, and later boxes then simply have no
    // parent.
    static QPointer<QWidget> w;
    return w;
}

int showReal(const MsgBoxRequest& r)
{
    QMessageBox box(messageOwner());
    box.setWindowTitle(r.title.isEmpty() ? QString::fromLatin1(kAppTitle) : r.title);
    box.setText(r.text);
    // Each part of the style has its own bits: vbQuestion | vbYesNoCancel is 35, which gives 32
    // under this mask and 3 under the button mask below.
    switch (r.style & 0x70) {
    case vbCritical: box.setIcon(QMessageBox::Critical); break;
    case vbQuestion: box.setIcon(QMessageBox::Question); break;
    case vbExclamation: box.setIcon(QMessageBox::Warning); break;
    case vbInformation: box.setIcon(QMessageBox::Information); break;
    default: box.setIcon(QMessageBox::NoIcon); break;
    }
    struct B { QMessageBox::StandardButton qt; int vb; };
    std::vector<B> buttons;
    switch (r.style & 0x7) {
    case vbOKCancel: buttons = {{QMessageBox::Ok, vbOK}, {QMessageBox::Cancel, vbCancel}}; break;
    case vbAbortRetryIgnore:
        buttons = {{QMessageBox::Abort, vbAbort}, {QMessageBox::Retry, vbRetry}, {QMessageBox::Ignore, vbIgnore}};
        break;
    case vbYesNoCancel:
        buttons = {{QMessageBox::Yes, vbYes}, {QMessageBox::No, vbNo}, {QMessageBox::Cancel, vbCancel}};
        break;
    case vbYesNo: buttons = {{QMessageBox::Yes, vbYes}, {QMessageBox::No, vbNo}}; break;
    case vbRetryCancel: buttons = {{QMessageBox::Retry, vbRetry}, {QMessageBox::Cancel, vbCancel}}; break;
    default: buttons = {{QMessageBox::Ok, vbOK}}; break;
    }
    QMessageBox::StandardButtons set;
    for (const B& b : buttons)
        set |= b.qt;
    box.setStandardButtons(set);
    // vbDefaultButton2 (256) gives index 1, the second button. An index past the end of the set is
    // skipped and leaves the choice to Qt.
    int def = (r.style >> 8) & 0x3;
    if (def < static_cast<int>(buttons.size()))
        box.setDefaultButton(buttons[def].qt);
    int pressed = box.exec();
    for (const B& b : buttons)
        if (pressed == b.qt)
            return b.vb;
    // Closing the box with Escape or the close button answers Cancel where there is one.
    for (const B& b : buttons)
        if (b.vb == vbCancel || b.vb == vbNo)
            return b.vb;
    // Reached by sets with neither Cancel nor No: a lone OK answers vbOK, and Abort, Retry, Ignore
    // answers vbAbort.
    return buttons.front().vb;
}
}  // namespace

int MsgBox(const QString& text, int style, const QString& title)
{
    MsgBoxRequest r{text, style, title};
    if (sink())
        return sink()(r);
    return showReal(r);
}

MsgBoxSink setMsgBoxSink(MsgBoxSink s)
{
    MsgBoxSink old = std::move(sink());
    sink() = std::move(s);
    return old;
}

void setMsgBoxParent(QWidget* parent)
{
    messageOwner() = parent;
}

}  // namespace tv

namespace tv {
namespace {
// Library routines that catch their own failures show their box through MsgBox.
void showRoutineBox(const QString& title, const QString& text) { MsgBox(text, vbOKOnly, title); }
// The comma expression exists for its side effect: initialising this constant installs the
// handler, so no start-up code has to call it.
const bool kRoutineBoxesInstalled = (setRoutineErrorHandler(&showRoutineBox), true);
}  // namespace
bool SaveChangesFirst(const std::function<bool()>& save)
{
    switch (MsgBox(QStringLiteral("Save your changes?"), vbQuestion | vbYesNoCancel)) {
    case vbYes:
        return save();
    case vbNo:
        return true;
    // Any answer but Yes or No, a sink's included, stops the caller, so the edits are kept.
    default:
        return false;
    }
}

}  // namespace tv
