#pragma once
// An evaluation of a question's token captions written for the tests, independent of the
// program's evaluator: numbers (two in a row are one number written together), + - * /
// (the page glyphs included), parentheses and powers (an "ExpSym" label; powers fold left
// to right, so 2^3^2 is 64). Division by zero and malformed input give no value.

#include <QString>
#include <QStringList>
#include <cmath>
#include <optional>
#include <vector>

namespace tv::test {

class TokenEvaluator {
public:
    explicit TokenEvaluator(QStringList tokens) : m_t(std::move(tokens)) {}
    std::optional<double> value()
    {
        m_ok = true;
        const double v = sum();
        if (!m_ok || m_i != m_t.size() || !std::isfinite(v))
            return std::nullopt;
        return v;
    }

private:
    QString peek() const { return m_i < m_t.size() ? m_t[m_i] : QString(); }
    double sum()
    {
        double v = product();
        while (peek() == "+" || peek() == "-") {
            const bool plus = m_t[m_i++] == "+";
            const double r = product();
            v = plus ? v + r : v - r;
        }
        return v;
    }
    double product()
    {
        double v = power();
        while (peek() == "*" || peek() == "/") {
            const bool times = m_t[m_i++] == "*";
            const double r = power();
            if (!times && r == 0)
                m_ok = false;
            v = times ? v * r : (r == 0 ? 0 : v / r);
        }
        return v;
    }
    // A negative number written as such ranks below the power: -3^2 is -9, (-3)^2 is 9.
    double power()
    {
        const bool negativeLiteral = peek().startsWith('-') && peek().size() > 1;
        double v = atom();
        if (negativeLiteral && peek() == "^")
            v = -v;
        else if (!negativeLiteral || peek() != "^")
            return powers(v);
        return -powers(v);
    }
    double powers(double v)
    {
        while (peek() == "^") {
            ++m_i;
            v = std::pow(v, atom());
        }
        return v;
    }
    double atom()
    {
        if (peek() == "(") {
            ++m_i;
            const double v = sum();
            if (peek() != ")")
                m_ok = false;
            ++m_i;
            return v;
        }
        QString digits;
        bool ok = false;
        while (m_i < m_t.size()) {
            bool isNumber = false;
            m_t[m_i].toDouble(&isNumber);
            if (!isNumber)
                break;
            digits += m_t[m_i++];
            ok = true;
        }
        const double v = digits.toDouble(&ok);
        if (!ok)
            m_ok = false;
        return v;
    }
    QStringList m_t;
    qsizetype m_i = 0;
    bool m_ok = true;
};

// A page caption back to an operator of the evaluation above.
inline QString plainToken(const QString& caption, const QString& tag)
{
    if (tag == "ExpSym")
        return "^";
    if (caption == QString::fromUtf8("\u00D7"))
        return "*";
    if (caption == QString::fromUtf8("\u00F7"))
        return "/";
    if (caption == QString::fromUtf8("\u2013"))
        return "-";
    return caption;
}

// An answer caption ("12,345.5") as a number.
inline std::optional<double> readAnswer(QString text)
{
    text.remove(',');
    bool ok = false;
    const double v = text.toDouble(&ok);
    return ok ? std::optional<double>(v) : std::nullopt;
}

}  // namespace tv::test
