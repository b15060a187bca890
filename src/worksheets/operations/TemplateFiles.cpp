#include "worksheets/operations/TemplateFiles.h"

#include <QFile>
#include <QSaveFile>

#include "app/AppState.h"
#include "app/MainCommands.h"
#include "lib/FileDisk.h"
#include "lib/Win1252.h"

namespace tv {

QStringList ReadTemplateFile(const QString& path, FileReadResult* read)
{
    FileReadResult result = ReadWholeFile(path);
    QStringList templates;
    if (result.ok())
        templates = ParseTemplateText(win1252::decode(result.bytes));
    if (read) {
        result.bytes.clear();
        *read = std::move(result);
    }
    return templates;
}

bool WriteTemplateFile(const QString& path, const QStringList& templates)
{
    if (path.trimmed().isEmpty())
        return false;
    return WriteWholeFile(path, win1252::encode(TemplateFileText(templates))).ok;
}

QString DefaultTemplatePath(TemplateKind kind)
{
    return ProgramFolder() + (kind == TemplateKind::Operations
                                  ? QStringLiteral("/Problem Templates/multiple operations templates.txt")
                                  : QStringLiteral("/Problem Templates/algebra equations templates.txt"));
}

QString TemplateSaveAsName(TemplateKind kind)
{
    return kind == TemplateKind::Operations ? QStringLiteral("Multiple Operations Templates.txt")
                                            : QStringLiteral("Algebra Equations Templates.txt");
}

QString& TemplateOptionPath(TemplateKind kind)
{
    OptionSettingsRecord& o = App().OptionSettings;
    return kind == TemplateKind::Operations ? o.MultipleOpsPath : o.AlgebraEquationsPath;
}

TemplateKey ClassifyTemplateKey(TemplateKind kind, int keyAscii)
{
    const bool ops = kind == TemplateKind::Operations;
    switch (keyAscii) {
    case Qt::Key_Backspace: case ' ': case '(': case ')': case '^': case 'd': case 'e': case 'n':
        return TemplateKey::Accepted;
    case '=':
        return ops ? TemplateKey::Accepted : TemplateKey::Refused;
    case 'v':
        return ops ? TemplateKey::Refused : TemplateKey::Accepted;
    case '*': case '+': case '-':
        return TemplateKey::Counted;
    case '/':
        return ops ? TemplateKey::Counted : TemplateKey::Refused;
    default:
        return TemplateKey::Refused;
    }
}

QString TooManyOperatorsMessage() { return QStringLiteral("The maximum number of operations allowed is eight."); }

}  // namespace tv
