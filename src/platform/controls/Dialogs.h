#pragma once
// The program's common dialog: file Open and Save boxes and the colour box. One shared
// instance serves the whole program; its colour (the last one chosen) persists for the
// run, while each command starts it afresh (forCommand) and sets what its box needs.
// Cancel is reported as a false result, never as an exception.
// Tests install sinks that answer the dialogs instead of showing them.

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

#include "platform/page/Element.h"

class QWidget;

namespace tv {

// Dialog flags (the classic values that the program passes).
enum CommonDialogFlags : int {
    cdlCCRGBInit = 1,          // colour box: start on the current colour
    cdlOFNOverwritePrompt = 2, // save box: ask before replacing an existing file
    cdlOFNHideReadOnly = 4,    // hide the read-only box
};

struct FileDialogRequest {
    bool save = false;        // Save box, else Open box
    QString title;
    QString filter;           // "Description (*.ext)|*.ext|..." pairs
    QString defaultExt;       // without the dot
    QString initDir;
    QString fileName;         // preset name
    int flags = 0;
};

struct ColorDialogRequest {
    VbColor color = 0;  // current colour
    int flags = 0;
    QString title;      // empty: the box's own title
};

// A sink answers with the chosen path (or colour), or std::nullopt for Cancel.
using FileDialogSink = std::function<std::optional<QString>(const FileDialogRequest&)>;
using ColorDialogSink = std::function<std::optional<VbColor>(const ColorDialogRequest&)>;
FileDialogSink setFileDialogSink(FileDialogSink sink);
ColorDialogSink setColorDialogSink(ColorDialogSink sink);

class CommonDialog {
public:
    // The program's one shared dialog.
    static CommonDialog& shared();
    // The shared dialog readied for one command: title, filter, default extension, start
    // folder, file name and flags as a new dialog has them, so that nothing an earlier
    // command set (a PDF box's title and name) reaches this one's box; the colour stays.
    static CommonDialog& forCommand();

    QString DialogTitle;  // empty: the box's own title ("Open", "Save As", the colour box's)
    QString Filter;
    QString DefaultExt;
    QString InitDir;
    QString FileName;  // preset before showing; the chosen path after
    int Flags = 0;
    VbColor Color = 0;  // the last colour chosen; the colour box starts on it with flag 1

    // Each returns false when the user cancels (FileName and Color are then unchanged).
    bool ShowOpen();
    bool ShowSave();
    bool ShowColor();

    // The window the dialogs are owned by.
    void setParent(QWidget* w);

    // The chosen name with the default extension added when it has none (exposed for tests).
    static QString withDefaultExt(const QString& path, const QString& ext);
    // "Desc (*.a;*.b)|*.a;*.b|..." as Qt name filters.
    static QStringList qtFilters(const QString& filter);

private:
    bool showFile(bool save);
    QWidget* m_parent = nullptr;
};

}  // namespace tv
