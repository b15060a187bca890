/*
 * Shows the file and colour boxes for one shared CommonDialog and writes the answer back into its
 * fields. ShowOpen and ShowSave copy the fields into a request, which goes to an installed sink
 * or, without one, to a real Qt dialog; ShowColor follows the same path. The sinks and the owner
 * window live in function-level statics rather than in the object, so resetting the object leaves
 * them in place.
 */
#include "platform/controls/Dialogs.h"

#include <QColor>
#include <QColorDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QPointer>
#include <QRegularExpression>

namespace tv {

namespace {
FileDialogSink& fileSink()
{
    static FileDialogSink s;
    return s;
}
ColorDialogSink& colorSink()
{
    static ColorDialogSink s;
    return s;
}
// A QPointer turns null when the window is destroyed, so a later box opens without an owner
// instead of on a dangling pointer.
QPointer<QWidget>& dialogOwner()
{
    static QPointer<QWidget> w;
    return w;
}

// VbColor holds red in the lowest byte, then green, then blue: 0xFF8000 gives red 0, green 128,
// blue 255.
QColor toQColor(VbColor c)
{
    return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

VbColor fromQColor(const QColor& c)
{
    return static_cast<VbColor>(c.red() | (c.green() << 8) | (c.blue() << 16));
}

std::optional<QString> showRealFile(const FileDialogRequest& r)
{
    QFileDialog dlg(dialogOwner(), r.title);
    dlg.setAcceptMode(r.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dlg.setFileMode(r.save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    // QFileDialog asks before overwriting by default, so a missing flag has to switch that off.
    if (r.save && !(r.flags & cdlOFNOverwritePrompt))
        dlg.setOption(QFileDialog::DontConfirmOverwrite);
    const QStringList filters = CommonDialog::qtFilters(r.filter);
    if (!filters.isEmpty())
        dlg.setNameFilters(filters);
    if (!r.defaultExt.isEmpty())
        dlg.setDefaultSuffix(r.defaultExt);
    QString dir = r.initDir;
    const QFileInfo preset(r.fileName);
    if (!r.fileName.isEmpty() && preset.isAbsolute()) {
        if (dir.isEmpty())
            dir = preset.absolutePath();
    }
    if (!dir.isEmpty())
        dlg.setDirectory(dir);
    if (!r.fileName.isEmpty())
        dlg.selectFile(preset.isAbsolute() ? r.fileName : QFileInfo(r.fileName).fileName());
    if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty())
        return std::nullopt;
    return dlg.selectedFiles().front();
}
}  // namespace

FileDialogSink setFileDialogSink(FileDialogSink sink)
{
    FileDialogSink old = std::move(fileSink());
    fileSink() = std::move(sink);
    return old;
}

ColorDialogSink setColorDialogSink(ColorDialogSink sink)
{
    ColorDialogSink old = std::move(colorSink());
    colorSink() = std::move(sink);
    return old;
}

CommonDialog& CommonDialog::shared()
{
    static CommonDialog d;
    return d;
}

// Returns the shared object itself, so a reference kept from an earlier command sees the reset as
// well.
CommonDialog& CommonDialog::forCommand()
{
    CommonDialog& d = shared();
    const VbColor color = d.Color;
    d = CommonDialog{};
    d.Color = color;
    return d;
}

void CommonDialog::setParent(QWidget* w)
{
    dialogOwner() = w;
}

// Works on pairs: "Text (*.txt)|*.txt;*.prn" becomes "Text (*.txt *.prn)". A description with no
// patterns part after it is skipped, so an empty filter gives an empty list.
QStringList CommonDialog::qtFilters(const QString& filter)
{
    QStringList out;
    const QStringList parts = filter.split(QLatin1Char('|'));
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QString name = parts[i].trimmed();
        const QString patterns = parts[i + 1].trimmed().replace(QLatin1Char(';'), QLatin1Char(' '));
        // Qt reads the patterns from the last parenthesis of the name: put them there.
        name.remove(QRegularExpression(QStringLiteral("\\s*\\([^()]*\\)\\s*$")));
        out << QStringLiteral("%1 (%2)").arg(name, patterns);
    }
    return out;
}

// Only the last path component is searched for a dot: "/a.b/out" with "txt" becomes
// "/a.b/out.txt", while "out.v2" stays as it is.
QString CommonDialog::withDefaultExt(const QString& path, const QString& ext)
{
    if (path.isEmpty() || ext.isEmpty())
        return path;
    const QString name = QFileInfo(path).fileName();
    if (name.contains(QLatin1Char('.')))
        return path;
    return path + QLatin1Char('.') + ext;
}

bool CommonDialog::showFile(bool save)
{
    FileDialogRequest r;
    r.save = save;
    r.title = DialogTitle;
    r.filter = Filter;
    r.defaultExt = DefaultExt;
    r.initDir = InitDir;
    r.fileName = FileName;
    r.flags = Flags;
    std::optional<QString> chosen = fileSink() ? fileSink()(r) : showRealFile(r);
    // An empty path counts as Cancel; FileName is written only past this point.
    if (!chosen || chosen->isEmpty())
        return false;
    FileName = withDefaultExt(*chosen, DefaultExt);
    return true;
}

bool CommonDialog::ShowOpen() { return showFile(false); }
bool CommonDialog::ShowSave() { return showFile(true); }

bool CommonDialog::ShowColor()
{
    ColorDialogRequest r{Color, Flags, DialogTitle};
    std::optional<VbColor> chosen;
    if (colorSink()) {
        chosen = colorSink()(r);
    } else {
        // Without the flag the box starts on black, whatever Color holds.
        const QColor start = (Flags & cdlCCRGBInit) ? toQColor(Color) : QColor(Qt::black);
        const QColor c = QColorDialog::getColor(start, dialogOwner(), DialogTitle);
        if (c.isValid())
            chosen = fromQColor(c);
    }
    if (!chosen)
        return false;
    Color = *chosen;
    return true;
}

}  // namespace tv
