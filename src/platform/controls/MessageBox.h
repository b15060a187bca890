#pragma once
// Message boxes with the button sets and icons of the classic Windows box. Every box of
// the program goes through MsgBox, so tests can install a sink that records the box and
// answers it instead of showing a modal window.

#include <QString>
#include <functional>

class QWidget;

namespace tv {

// Button sets and icons combine like the classic style flags (buttons | icon | default).
enum MsgBoxStyle : int {
    vbOKOnly = 0, vbOKCancel = 1, vbAbortRetryIgnore = 2, vbYesNoCancel = 3, vbYesNo = 4, vbRetryCancel = 5,
    vbCritical = 16, vbQuestion = 32, vbExclamation = 48, vbInformation = 64,
    vbDefaultButton1 = 0, vbDefaultButton2 = 256, vbDefaultButton3 = 512,
};
// Answers.
enum MsgBoxResult : int { vbOK = 1, vbCancel = 2, vbAbort = 3, vbRetry = 4, vbIgnore = 5, vbYes = 6, vbNo = 7 };

struct MsgBoxRequest {
    QString text;
    int style = vbOKOnly;
    QString title;  // empty: the program's title
};

using MsgBoxSink = std::function<int(const MsgBoxRequest&)>;

// Shows the box (or hands it to the installed sink) and returns the button pressed.
int MsgBox(const QString& text, int style = vbOKOnly, const QString& title = QString());
// Installs a sink for tests; returns the previous one. An empty sink restores real boxes.
MsgBoxSink setMsgBoxSink(MsgBoxSink sink);
// The window that boxes are owned by (the main window once it exists).
void setMsgBoxParent(QWidget* parent);

// Asks "Save your changes?" (Yes, No, Cancel) before unsaved edits would be dropped:
// true when the caller may go on (No, or Yes and `save` succeeded), false for Cancel
// or a save that did not happen.
bool SaveChangesFirst(const std::function<bool()>& save);

}  // namespace tv
