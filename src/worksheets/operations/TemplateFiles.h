#pragma once
// Operation and equation template files: plain Windows-1252 text, one template a line,
// lines separated by a carriage return. Reading also takes line feeds and carriage
// return + line feed pairs as line ends; a "|" (the list grid's cell separator) ends the
// template of its line, and lines that are blank after trimming are dropped. The key rules
// of the template editors live here too, so typed and pasted text obey one table.

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

#include "lib/FileDisk.h"
#include "lib/TemplateText.h"

namespace tv {

enum class TemplateKind { Operations, Equations };

// Reads a template file; a missing, unreadable or oversized file gives an empty list, and
// *read (when given) says which (its bytes are not kept).
QStringList ReadTemplateFile(const QString& path, FileReadResult* read = nullptr);
// The same with the line of the file each template stands on.
std::vector<TemplateLine> ReadTemplateLines(const QString& path, FileReadResult* read = nullptr);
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

// The most tokens one question holds.
constexpr int kMaxTemplateTokens = 30;

// A template read from left to right, each character giving at most one token: a
// placeholder ("n", "d", "e", and "v" for equations) the text `fill` gives for it, "=" and
// the blank none, any other character itself. Each token keeps the character it came from.
struct TemplateToken {
    QChar source;
    QString text;
};
std::vector<TemplateToken> TemplateTokens(TemplateKind kind, const QString& tmpl,
                                          const std::function<QString(QChar)>& fill);

// Whether a line of a template file is a template the worksheet of the kind can draw: it
// holds only the symbols the editor of the kind takes, gives 1 to kMaxTemplateTokens
// tokens, and the expression evaluator reads its form with numbers put in for the
// placeholders (unbalanced parentheses, a missing operand or a stray name make no
// template). Numbers that fail as such (a division by zero) do not count against a form.
// The worksheets read their files by this rule and the editors add lines by it.
enum class TemplateFault { None, Symbols, NoToken, TooManyTokens, Form };
TemplateFault TemplateFaultOf(TemplateKind kind, const QString& line);
bool IsUsableTemplate(TemplateKind kind, const QString& line);
// What an editor says when it does not add a line, or does not let an edit change the
// template `edited` into it: the line and what is wrong with it.
QString UnusableTemplateMessage(const QString& line, TemplateFault fault, const std::optional<QString>& edited = {});

}  // namespace tv
