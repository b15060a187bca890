#pragma once
// A dialog that edits a file of its own: closing it (its Close button, the close box or
// Esc) first settles the unsaved edits, and Enter never closes it (Enter belongs to the
// dialog's input box).

#include <QCloseEvent>
#include <QDialog>
#include <QKeyEvent>

namespace tv {

class FileEditorDialog : public QDialog {
public:
    using QDialog::QDialog;

protected:
    // True when the edits may be dropped: there are none, or the user had them saved or
    // chose to discard them.
    virtual bool settleChanges() = 0;

    void closeEvent(QCloseEvent* event) override
    {
        if (settleChanges())
            event->accept();
        else
            event->ignore();
    }
    void keyPressEvent(QKeyEvent* event) override
    {
        if (event->key() == Qt::Key_Escape) {
            close();
            return;
        }
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
            return;
        QDialog::keyPressEvent(event);
    }
};

}  // namespace tv
