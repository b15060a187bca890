#pragma once
// Operation and equation template files: plain Windows-1252 text, one template a line,
// lines separated by a carriage return. Reading also takes line feeds and carriage
// return + line feed pairs as line ends; a "|" (the list grid's cell separator) ends the
// template of its line, and lines that are blank after trimming are dropped. The key rules
// of the template editors live here too, so typed and pasted text obey one table.

#include <QString>
#include <QStringList>

#include "lib/FileDisk.h"
#include "lib/TemplateText.h"

namespace tv {

enum class TemplateKind { Operations, Equations };

// Reads a template file; a missing, unreadable or oversized file gives an empty list, and
// *read (when given) says which (its bytes are not kept).
QStringList ReadTemplateFile(const QString& path, FileReadResult* read = nullptr);
// Writes the list whole or not at all; false when the file could not be written.
bool WriteTemplateFile(const QString& path, const QStringList& templates);

// The default copy beside the program and the name Save As offers.
QString DefaultTemplatePath(TemplateKind kind);
QString TemplateSaveAsName(TemplateKind kind);
// The option path of the kind (OptionSettings.MultipleOpsPath or AlgebraEquationsPath).
QString& TemplateOptionPath(TemplateKind kind);

// How an editor treats a typed character of a template.
enum class TemplateKey { Refused, Accepted, Counted };
TemplateKey ClassifyTemplateKey(TemplateKind kind, int keyAscii);

// The most operators one template may hold, and the message shown past it.
constexpr int kMaxTemplateOperators = 8;
QString TooManyOperatorsMessage();

}  // namespace tv
