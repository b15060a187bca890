/*
 * Splits a template file's text into templates that remember their line, and joins a list back
 * into such a text.
 */
#include "lib/TemplateText.h"

namespace tv {

std::vector<TemplateLine> ParseTemplateLines(const QString& text)
{
    QString t = text;
    // Pairs go first; otherwise each would become two line ends and the line numbers would run
    // ahead.
    t.replace(QLatin1String("\r\n"), QLatin1String("\r"));
    t.replace(QLatin1Char('\n'), QLatin1Char('\r'));
    std::vector<TemplateLine> templates;
    int line = 0;
    for (const QString& row : t.split(QLatin1Char('\r'))) {
        ++line;
        const QString cell = row.section(QLatin1Char('|'), 0, 0);
        // Trimming serves the test alone; the template keeps its outer blanks.
        if (!cell.trimmed().isEmpty())
            templates.push_back({line, cell});
    }
    return templates;
}

QStringList ParseTemplateText(const QString& text)
{
    QStringList templates;
    for (const TemplateLine& t : ParseTemplateLines(text))
        templates << t.text;
    return templates;
}

QString TemplateFileText(const QStringList& templates) { return templates.join(QLatin1Char('\r')); }

}  // namespace tv
