/*
 * Computes the value of a formula given as text, with variables, functions and nested parentheses.
 * Setters store the text, the angle mode and the variables and mark the result stale; asking for
 * the solution then parses if the text is new, and evaluates. Parsing makes tokens and a list of
 * their indexes sorted by priority, and evaluation works through that list, folding values
 * together in a copy of the tokens. Some malformed formulas give a fixed failure value, while
 * undefined names, calls without arguments and unbalanced parentheses raise errors.
 */
#include "lib/Equation.h"

#include <QHash>
#include <algorithm>
#include <cmath>
#include <cstring>

#include "lib/NumberFormat.h"
#include "lib/runtime/Conversions.h"
#include "lib/runtime/Random.h"
#include "lib/runtime/VbError.h"

namespace tv {

namespace {

constexpr double kPi = 3.14159265358979;
constexpr double kE = 2.718281828;
constexpr double kDegreeFactor = 57.29577951308238;     // 180 / kPi
constexpr double kRadianFactor = 0.017453292519943278;  // kPi / 180

// A failure that gives the failure value instead of an error.
struct EvalFailure {};

// The random number drawn last by the evaluator's random functions ("rnd(0)").
float g_lastRandom = 0.0f;

float freshRandom()
{
    // Kept so that rnd(0) can repeat it; rand, random and a bare rnd update it too.
    g_lastRandom = rng().next();
    return g_lastRandom;
}

// "rnd(x)" with x below 0: the same number for the same x every time.
float fixedRandom(double x)
{
    // Seeding a separate source from the bits of x makes the result depend on x alone and leaves
    // the shared generator untouched. The number still counts as the last one drawn.
    std::uint64_t bits = 0;
    std::memcpy(&bits, &x, sizeof bits);
    RandomSource source(bits ^ 0x9e3779b97f4a7c15ULL);
    g_lastRandom = source.next();
    return g_lastRandom;
}

double Sgn(double x) { return x > 0 ? 1.0 : (x < 0 ? -1.0 : 0.0); }

// One value slot of the evaluation: empty (null), a token's text or a computed number.
struct Slot {
    enum Kind { Null, Text, Number } kind = Null;
    QString text;
    double number = 0;
    bool isNull() const { return kind == Null; }
};

// Operands are read here, so a misplaced token shows up here: in "2+*3" the multiplication finds
// "+" on its left, which is no number, and the evaluation fails.
double asNumber(const Slot& s)
{
    if (s.kind == Slot::Number)
        return s.number;
    if (s.kind == Slot::Null)
        throw EvalFailure{};
    // Token texts: only a number written with the user's separator counts.
    for (QChar c : s.text)
        if (!c.isDigit() && c != GetDecimalSeparator().at(0))
            throw EvalFailure{};
    try {
        return CDbl(s.text);
    } catch (const VbError& e) {
        if (e.number == vbErrTypeMismatch)
            throw EvalFailure{};
        throw;
    }
}

Slot numberSlot(double v)
{
    Slot s;
    s.kind = Slot::Number;
    s.number = Checked(v);
    return s;
}

// The name includes its opening parenthesis, as in "sin(". x is the first argument and y the last,
// so a call with one argument has both equal: min(5) compares 5 with 5.
double function(const QString& name, double x, double y, bool degrees)
{
    // A quarter turn in radians. arccos adds it to an arctangent: for 0.5, -30 degrees plus 90
    // gives 60.
    const double H = 2.0 * std::atan(1.0);
    const double angle = degrees ? x * kRadianFactor : x;
    const double toAngle = degrees ? kDegreeFactor : 1.0;
    auto ex = [](double v) { return Exp(v); };
    if (name == u"abs(")
        return std::fabs(x);
    if (name == u"atn(" || name == u"arctan(")
        return std::atan(x) * toAngle;
    if (name == u"sin(")
        return std::sin(angle);
    if (name == u"cos(")
        return std::cos(angle);
    if (name == u"tan(")
        return std::tan(angle);
    if (name == u"sec(")
        return Divide(1.0, std::cos(angle));
    if (name == u"cosec(")
        return Divide(1.0, std::sin(angle));
    if (name == u"cotan(")
        return Divide(1.0, std::tan(angle));
    if (name == u"exp(")
        return Exp(x);
    if (name == u"fix(")
        return Fix(x);
    if (name == u"int(")
        return Int(x);
    if (name == u"log(" || name == u"ln(")
        return Log(x);
    if (name == u"log10(")
        return Divide(Log(x), Log(10.0));
    if (name == u"log2(")
        return Divide(Log(x), Log(2.0));
    if (name == u"logn(")
        return Divide(Log(x), Log(y));
    if (name == u"sqr(")
        return Sqr(x);
    if (name == u"sgn(")
        return Sgn(x);
    // Below 0 the number is fixed by x, at 0 the last one drawn returns, and above 0 the size of x
    // makes no difference.
    if (name == u"rnd(")
        return x < 0 ? fixedRandom(x) : (x == 0 ? g_lastRandom : freshRandom());
    if (name == u"rand(")
        return Int(static_cast<double>(freshRandom()) * x);
    if (name == u"random(")
        return static_cast<double>(freshRandom()) * (y - x) + x;
    if (name == u"min(")
        return x < y ? x : y;
    if (name == u"max(")
        return x > y ? x : y;
    if (name == u"mod(")
        return Mod(x, y);
    if (name == u"arcsin(")
        return std::atan(Divide(x, Sqr(1.0 - x * x))) * toAngle;
    if (name == u"arccos(")
        return (std::atan(Divide(-x, Sqr(1.0 - x * x))) + H) * toAngle;
    if (name == u"arcsec(" || name == u"arccosec(")
        return (std::atan(Divide(x, Sqr(x * x - 1.0))) + (Sgn(x) - 1.0) * H) * toAngle;
    if (name == u"arccotan(")
        return degrees ? (std::atan(x * kRadianFactor) + H) * kDegreeFactor : std::atan(x) + H;
    if (name == u"sinh(")
        return (ex(x) - ex(-x)) / 2.0;
    if (name == u"cosh(")
        return (ex(x) + ex(-x)) / 2.0;
    if (name == u"tanh(")
        return Divide(ex(x) - ex(-x), ex(x) + ex(-x));
    if (name == u"sech(")
        return Divide(2.0, ex(x) + ex(-x));
    if (name == u"cosech(")
        return Divide(2.0, ex(x) - ex(-x));
    if (name == u"cotanh(")
        return Divide(ex(x) + ex(-x), ex(x) - ex(-x));
    if (name == u"arcsinh(")
        return Log(x + Sqr(x * x + 1.0));
    if (name == u"arccosh(")
        return Log(x + Sqr(x * x - 1.0));
    if (name == u"arctanh(")
        return Log(Divide(1.0 + x, 1.0 - x)) / 2.0;
    if (name == u"arcsech(")
        return Log(Divide(Sqr(1.0 - x * x) + 1.0, x));
    if (name == u"arccosech(")
        return Log(Divide(Sgn(x) * Sqr(x * x + 1.0) + 1.0, x));
    if (name == u"arccotanh(")
        return Log(Divide(x + 1.0, x - 1.0)) / 2.0;
    if (name == u"deg(")
        return x * kDegreeFactor;
    if (name == u"rad(")
        return x * kRadianFactor;
    throw VbError(clsEquation::errUndefinedFunction, QStringLiteral("Undefined Function: ") + name + u')');
}

}  // namespace

clsEquation::clsEquation() = default;

void clsEquation::setEquation(const QString& text)
{
    m_text = text.toLower();
    m_parsed = false;
    m_dirty = true;
}

void clsEquation::setDegrees(bool degrees)
{
    if (degrees != m_degrees) {
        m_degrees = degrees;
        m_dirty = true;
    }
}

double clsEquation::Var(const QString& name) const { return m_vars.value(name.toLower(), 0.0); }

void clsEquation::setVar(const QString& name, double value)
{
    // The tokens hold variable names, not values, so they stay valid and one parse serves many
    // values.
    m_dirty = true;
    const QString key = name.trimmed().toLower();
    m_vars.remove(key);
    m_vars.insert(key, value);
}

void clsEquation::VarRemove(const QString& name)
{
    m_vars.remove(name.toLower());
    m_dirty = true;
}

void clsEquation::VarClear()
{
    m_vars.clear();
    m_dirty = true;
}

// Splits m_text into m_tokens and lists in m_order those to be worked on, highest priority first.
// A priority is the nesting level plus a rank: 1 for + and -, 2 for %, 3 for *, / and \, 4 for
// negation, 5 for ^, 6 for a name, 7 for an opening parenthesis or call. Each nesting adds 7, so
// even the weakest operator inside, at 7 + 1, comes before its parenthesis at 7.
void clsEquation::Parse()
{
    // Must precede the scan, which skips blanks and would read the letters of mod as a name.
    m_text.replace(QStringLiteral(" mod "), QStringLiteral("%"));
    const QString sep = GetDecimalSeparator();
    const QChar decimal = sep.isEmpty() ? QChar(u'.') : sep.at(0);

    m_tokens.clear();
    m_order.clear();
    enum { None, Name, Number } pending = None;
    QString item;
    int level = 0;
    bool operandBefore = false;
    auto append = [this](std::optional<QString> text, int priority) { m_tokens.push_back({std::move(text), priority}); };
    // Ends the item being collected. A name ranks above the operators of its level so that its
    // value is ready when they need it; a number gets 0 and is read from its text when used.
    auto flush = [&] {
        if (pending == Name)
            append(item, level + 6);
        else if (pending == Number)
            append(item, 0);
        pending = None;
        item.clear();
    };

    for (const QChar c : m_text) {
        const char16_t u = c.unicode();
        const bool letter = (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') || u == u'_';
        const bool digit = (u >= u'0' && u <= u'9') || c == decimal;
        if (letter) {
            // A number directly before a name multiplies it, with the rank of a written *: "2x" is
            // 2*x, and "1/2x" is (1/2)*x.
            if (pending == Number) {
                flush();
                append(QStringLiteral("*"), level + 3);
            }
            if (pending == None)
                pending = Name;
            item += c;
            operandBefore = true;
        } else if (digit) {
            if (pending == None)
                pending = Number;
            item += c;
            operandBefore = true;
        } else if (u == u'(') {
            if (pending == Name) {
                append(item + u'(', level + 7);
                pending = None;
                item.clear();
            } else {
                if (pending == Number) {
                    flush();
                    append(QStringLiteral("*"), level + 3);
                }
                append(QStringLiteral("("), level + 7);
            }
            level += 7;
            operandBefore = false;
        } else if (u == u'*' || u == u'/' || u == u'\\') {
            flush();
            append(QString(c), level + 3);
            operandBefore = false;
        } else if (u == u'+') {
            flush();
            append(QStringLiteral("+"), level + 1);
            operandBefore = false;
        } else if (u == u'-') {
            flush();
            // With no operand on its left, a minus is a negation. It ranks below ^ and above *, so
            // -2^2 is -(2^2) = -4.
            if (operandBefore)
                append(QStringLiteral("-"), level + 1);
            else
                append(QStringLiteral("~"), level + 4);
            operandBefore = false;
        } else if (u == u'^') {
            flush();
            append(QStringLiteral("^"), level + 5);
            operandBefore = false;
        } else if (u == u'%') {
            // Ranks between * and +, so 10%2*3 is 10%6 = 4.
            flush();
            append(QStringLiteral("%"), level + 2);
            operandBefore = false;
        } else if (u == u',') {
            flush();
            // A comma becomes a token without text: it ends the argument here, and evaluation
            // steps over its empty slot.
            append(std::nullopt, 0);
            operandBefore = false;
        } else if (u == u')') {
            flush();
            append(QStringLiteral(")"), level);
            level -= 7;
            operandBefore = true;
        }
        // Any other character, the blank included, is skipped.
    }
    flush();
    // Only the totals are compared: ")1(" passes here and fails in evaluation, because its first
    // token is no number.
    if (level != 0)
        throw VbError(errUnbalanced, QStringLiteral("Unbalanced parenthesis"));

    for (int i = 0; i < static_cast<int>(m_tokens.size()); ++i)
        if (m_tokens[i].priority >= 1)
            m_order.push_back(i);
    // The sort has to be stable. Equal priorities then run left to right, 8-3-2 giving 3 and 2^3^2
    // giving 64, and a matched pair of parentheses, which share one priority, ends up side by side
    // once everything between them has moved ahead.
    std::stable_sort(m_order.begin(), m_order.end(),
                     [this](int a, int b) { return m_tokens[a].priority > m_tokens[b].priority; });
    m_parsed = true;
}

// Works on slots copied from the tokens, which stay as they are for the next evaluation. A step
// leaves its result in one slot and empties the others it used. For 1+2*3 the product 6 goes into
// the slot of 2; the sum then reads 1 and 6 and leaves 7 in the first slot.
void clsEquation::Evaluate()
{
    const int n = static_cast<int>(m_tokens.size());
    if (n == 0)
        throw EvalFailure{};
    std::vector<Slot> v(n);
    for (int i = 0; i < n; ++i)
        if (m_tokens[i].text) {
            v[i].kind = Slot::Text;
            v[i].text = *m_tokens[i].text;
        }
    auto next = [&](int k) {
        for (int i = k + 1; i < n; ++i)
            if (!v[i].isNull())
                return i;
        throw EvalFailure{};
    };
    auto previous = [&](int k) {
        for (int i = k - 1; i >= 0; --i)
            if (!v[i].isNull())
                return i;
        throw EvalFailure{};
    };
    // The closing parenthesis that follows an opening one or a call in the order.
    auto closing = [&](std::size_t pos) {
        // Relies on the sort having put partners side by side: the next entry must be a ")"
        // further right. The caller then moves pos past it.
        if (pos + 1 >= m_order.size())
            throw EvalFailure{};
        const int c = m_order[pos + 1];
        if (m_tokens[c].text != QStringLiteral(")") || c < m_order[pos])
            throw EvalFailure{};
        return c;
    };

    for (std::size_t pos = 0; pos < m_order.size(); ++pos) {
        const int k = m_order[pos];
        if (v[k].isNull())
            continue;  // a closing parenthesis consumed with its opening partner
        const QString tok = *m_tokens[k].text;
        if (tok == u"~") {
            const int q = next(k);
            v[k] = numberSlot(-asNumber(v[q]));
            v[q] = Slot{};
        } else if (tok == u"*" || tok == u"/" || tok == u"+" || tok == u"-" || tok == u"^" || tok == u"\\" ||
                   tok == u"%") {
            const int p = previous(k);
            const int q = next(k);
            const double a = asNumber(v[p]);
            const double b = asNumber(v[q]);
            double r = 0;
            switch (tok.at(0).unicode()) {
            case u'*': r = a * b; break;
            case u'/': r = Divide(a, b); break;
            case u'+': r = a + b; break;
            case u'-': r = a - b; break;
            case u'^': r = Power(a, b); break;
            case u'\\': r = IntDivide(a, b); break;
            default: r = Mod(a, b); break;
            }
            v[p] = numberSlot(r);
            v[q] = Slot{};
            v[k] = Slot{};
        } else if (tok == u"(") {
            const int c = closing(pos);
            ++pos;
            int inner = -1;
            for (int i = k + 1; i < c; ++i)
                if (!v[i].isNull()) {
                    inner = i;
                    break;
                }
            if (inner >= 0) {
                v[k] = v[inner];
                v[inner] = Slot{};
            } else {
                v[k] = numberSlot(0);
            }
            v[c] = Slot{};
        } else if (tok.endsWith(u'(')) {
            const int c = closing(pos);
            ++pos;
            const int a = next(k);
            if (a == c)
                throw VbError(errInvalidArguments, QStringLiteral("Invalid arguments to function: ") + tok + u')');
            // Searching back from the closing parenthesis finds the last argument, which is the
            // first again when there is just one. Both are read before either slot is emptied.
            const int last = previous(c);
            const double x = asNumber(v[a]);
            const double y = asNumber(v[last]);
            v[a] = Slot{};
            v[last] = Slot{};
            v[c] = Slot{};
            v[k] = numberSlot(function(tok, x, y, m_degrees));
        } else if (tok == u")") {
            throw EvalFailure{};  // a closing parenthesis without its opening partner
        } else {
            double value = 0;
            // Built-in names are tested first, so a variable called pi, e or rnd has no effect in
            // a formula.
            if (tok == u"pi")
                value = kPi;
            else if (tok == u"e")
                value = kE;
            else if (tok == u"rnd")
                value = freshRandom();
            else if (m_vars.contains(tok))
                value = m_vars.value(tok);
            else
                throw VbError(errUndefinedVariable, QStringLiteral("Undefined Variable: ") + tok);
            v[k] = numberSlot(value);
        }
    }
    // Results move left, into the first operand or the opening token, so the answer is in the
    // first slot still filled. A formula that is a bare number arrives here as text and is
    // converted now.
    for (const Slot& s : v)
        if (!s.isNull()) {
            m_solution = asNumber(s);
            m_dirty = false;
            return;
        }
    throw EvalFailure{};
}

void clsEquation::Solve()
{
    try {
        if (!m_parsed)
            Parse();
        Evaluate();
    } catch (const EvalFailure&) {
        // The result stays marked stale, so each later request tries again, without a new parse if
        // parsing had succeeded.
        m_solution = kFailure;
        m_dirty = true;
    } catch (const VbError& e) {
        m_dirty = true;
        // These two errors count as a failed evaluation; others go to the caller and leave the
        // previous m_solution in place.
        if (e.number == vbErrTypeMismatch || e.number == vbErrSubscript) {
            m_solution = kFailure;
            return;
        }
        throw;
    }
}

double clsEquation::Solution()
{
    // A solved formula is not evaluated again until a setter marks it stale, so one with rnd keeps
    // its number between calls.
    if (m_dirty)
        Solve();
    return m_solution;
}

}  // namespace tv
