#pragma once
// The text of a template file: one template a line, lines separated by a carriage return.
// Reading also takes line feeds and carriage return + line feed pairs as line ends; a "|"
// (the list grid's cell separator) ends the template of its line, and lines that are blank
// after trimming are dropped.

#include <QString>
#include <QStringList>
#include <vector>

namespace tv {

// A template with the line of the file it stands on (from 1, blank lines counted).
struct TemplateLine {
    int line = 0;
    QString text;
};

// The templates of a file's text with their lines.
std::vector<TemplateLine> ParseTemplateLines(const QString& text);
// The templates of a file's text.
QStringList ParseTemplateText(const QString& text);
// The file text of a list: the templates joined by carriage returns.
QString TemplateFileText(const QStringList& templates);

}  // namespace tv
