/*
 * Moves template lists between files and memory and decides what counts as a usable template.
 * Reading decodes and splits a file but does not judge its lines. Judging is a separate step: it
 * puts sample numbers in for the placeholders and lets the expression evaluator try the result.
 * One key table serves both typed characters and whole lines, so a symbol refused at the keyboard
 * is refused in a line too.
 */
#include "worksheets/operations/TemplateFiles.h"

#include <QFile>
#include <QSaveFile>

#include "app/AppState.h"
#include "app/MainCommands.h"
#include "lib/Equation.h"
#include "lib/FileDisk.h"
#include "lib/Win1252.h"
#include "lib/runtime/VbError.h"

namespace tv {

std::vector<TemplateLine> ReadTemplateLines(const QString& path, FileReadResult* read)
{
    FileReadResult result = ReadWholeFile(path);
    std::vector<TemplateLine> templates;
    if (result.ok())
        templates = ParseTemplateLines(win1252::decode(result.bytes));
    if (read) {
        // The bytes have been decoded above, so they can be dropped before the outcome is handed
        // over. After the move, result must not be read again.
        result.bytes.clear();
        *read = std::move(result);
    }
    return templates;
}

QStringList ReadTemplateFile(const QString& path, FileReadResult* read)
{
    QStringList templates;
    for (const TemplateLine& t : ReadTemplateLines(path, read))
        templates << t.text;
    return templates;
}

bool WriteTemplateFile(const QString& path, const QStringList& templates)
{
    // A blank path fails here, before the disk is touched.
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

// The reference leads into the shared settings record, so assigning to it changes the option
// itself.
QString& TemplateOptionPath(TemplateKind kind)
{
    OptionSettingsRecord& o = App().OptionSettings;
    return kind == TemplateKind::Operations ? o.MultipleOpsPath : o.AlgebraEquationsPath;
}

// Letters match in lower case only, and digits are refused because numbers enter a template
// through its placeholders. Parentheses and "^" pass without counting towards the operator limit.
TemplateKey ClassifyTemplateKey(TemplateKind kind, int keyAscii)
{
    const bool ops = kind == TemplateKind::Operations;
    switch (keyAscii) {
    case Qt::Key_Backspace: case ' ': case '(': case ')': case '^': case 'd': case 'e': case 'n':
        return TemplateKey::Accepted;
    // Taken in operation templates although TemplateTokens makes no token of it.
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

// "eight" repeats kMaxTemplateOperators by hand; the two have to change together.
QString TooManyOperatorsMessage() { return QStringLiteral("The maximum number of operations allowed is eight."); }

// fill is called once for each placeholder, from left to right, so a caller can hand out numbers
// in order. "n * n =" gives three tokens.
std::vector<TemplateToken> TemplateTokens(TemplateKind kind, const QString& tmpl,
                                          const std::function<QString(QChar)>& fill)
{
    std::vector<TemplateToken> tokens;
    for (const QChar ch : tmpl) {
        if (ch == u'=' || ch == u' ')
            continue;
        // In an operation template "v" is no placeholder and would come out as itself.
        const bool placeholder =
            ch == u'n' || ch == u'd' || ch == u'e' || (ch == u'v' && kind == TemplateKind::Equations);
        tokens.push_back({ch, placeholder ? fill(ch) : QString(ch)});
    }
    return tokens;
}

TemplateFault TemplateFaultOf(TemplateKind kind, const QString& line)
{
    for (const QChar ch : line)
        if (ch.unicode() < u' ' || ch.unicode() > u'~' || ClassifyTemplateKey(kind, ch.unicode()) == TemplateKey::Refused)
            return TemplateFault::Symbols;
    // Two numbers by turns, so that n-n is no zero; the letter one value throughout.
    int drawn = 0;
    // "n-n^e" becomes 2 - 3 ^ 2. For "e" the || stops before drawn++, so an exponent is 2 and does
    // not disturb the turns of the other numbers.
    const std::vector<TemplateToken> tokens = TemplateTokens(kind, line, [&](QChar ch) {
        if (ch == u'v')
            return QStringLiteral("3");
        return ch == u'e' || drawn++ % 2 == 0 ? QStringLiteral("2") : QStringLiteral("3");
    });
    // A line of blanks and "=" passes the symbol test for operations and is caught here.
    if (tokens.empty())
        return TemplateFault::NoToken;
    if (tokens.size() > std::size_t(kMaxTemplateTokens))
        return TemplateFault::TooManyTokens;
    QString expression;
    // The blank after each token keeps "nn" as "2 3" instead of joining it into 23.
    for (const TemplateToken& t : tokens)
        expression += t.text + u' ';
    try {
        clsEquation eq;
        eq.setEquation(expression);
        eq.Solve();
        // The evaluator can fail in two ways, by this value or by throwing a VbError, and both
        // have to be turned into a fault.
        return eq.Solution() != clsEquation::kFailure ? TemplateFault::None : TemplateFault::Form;
    } catch (const VbError& e) {
        // Errors of the numbers, not of the form: division by zero, overflow, a root of a
        // negative number.
        return e.number == 5 || e.number == 6 || e.number == 11 ? TemplateFault::None : TemplateFault::Form;
    }
}

bool IsUsableTemplate(TemplateKind kind, const QString& line) { return TemplateFaultOf(kind, line) == TemplateFault::None; }

// Each reason starts in lower case and brings its own full stop, because it is set into the middle
// or at the end of a sentence.
QString UnusableTemplateMessage(const QString& line, TemplateFault fault, const std::optional<QString>& edited)
{
    QString why;
    switch (fault) {
    case TemplateFault::None:
        return QString();
    case TemplateFault::Symbols:
        why = QStringLiteral("it holds characters that are not Recognized Symbols.");
        break;
    case TemplateFault::NoToken:
        why = QStringLiteral("it holds no number or operation.");
        break;
    case TemplateFault::TooManyTokens:
        why = QStringLiteral("it holds more than %1 numbers, operations and parentheses, more than a question has "
                             "room for.")
                  .arg(kMaxTemplateTokens);
        break;
    case TemplateFault::Form:
        why = QStringLiteral("it cannot be worked out: every operation needs a number on each side, and every "
                             "\"(\" needs its \")\".");
        break;
    }
    if (edited)
        return QStringLiteral("The template \"%1\" cannot be changed to \"%2\" because %3 The template is kept as it was.")
            .arg(*edited, line, why);
    // The texts go in through a single arg call, so a "%1" typed into a template is not taken for
    // a place marker.
    return QStringLiteral("The template \"%1\" cannot be added because %2").arg(line, why);
}

}  // namespace tv
