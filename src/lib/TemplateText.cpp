#include "lib/TemplateText.h"

namespace tv {

QStringList ParseTemplateText(const QString& text)
{
    QString t = text;
    t.replace(QLatin1String("\r\n"), QLatin1String("\r"));
    t.replace(QLatin1Char('\n'), QLatin1Char('\r'));
    QStringList templates;
    for (const QString& line : t.split(QLatin1Char('\r'))) {
        const QString cell = line.section(QLatin1Char('|'), 0, 0);
        if (!cell.trimmed().isEmpty())
            templates << cell;
    }
    return templates;
}

QString TemplateFileText(const QStringList& templates) { return templates.join(QLatin1Char('\r')); }

}  // namespace tv
