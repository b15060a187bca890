#pragma once
// clsEquation: the expression evaluator of the template worksheets. It reads a text made
// of numbers, the operators + - * / \ % ^, " mod ", parentheses, named constants ("pi",
// "e", "rnd"), variables and functions ("sin(", "min(", ...), and computes its value.
//
// Two stages: a parse turns the text into tokens, each with a priority (the nesting level
// raised by 7 for each parenthesis plus the operator's rank), then the evaluation folds
// the tokens in order of falling priority, equal priorities left to right.
//
// Failures: unbalanced parentheses (1100), an unknown function (1101), an unknown
// variable (1102) and a function called without argument (1104) raise VbError with those
// numbers, as do the arithmetic errors 5, 6 and 11. Every other failure (an empty text, a
// missing operand) leaves the failure value 1111111111 as the solution. It is a
// calculator only: it reads no file and runs nothing.

#include <QMap>
#include <QString>
#include <optional>
#include <vector>

namespace tv {

class clsEquation {
public:
    // The result of an expression that could not be computed.
    static constexpr double kFailure = 1111111111.0;
    // The error numbers of the class.
    enum : int {
        errUnbalanced = 1100,
        errUndefinedFunction = 1101,
        errUndefinedVariable = 1102,
        errInvalidArguments = 1104,
    };

    clsEquation();

    // The expression; stored lower-cased. After a parse " mod " reads "%".
    QString Equation() const { return m_text; }
    void setEquation(const QString& text);
    // Angle unit of the trigonometric functions: false radians, true degrees.
    bool Degrees() const { return m_degrees; }
    void setDegrees(bool degrees);
    // Variables (names compared without regard to case).
    double Var(const QString& name) const;
    void setVar(const QString& name, double value);
    void VarRemove(const QString& name);
    void VarClear();

    // Parses when needed and evaluates; raises the numbered errors.
    void Solve();
    // Evaluates first when the stored result is out of date, then returns it.
    double Solution();

private:
    struct Token {
        std::optional<QString> text;  // empty for the argument separator
        int priority = 0;
    };
    void Parse();
    void Evaluate();

    QString m_text;
    bool m_degrees = false;
    bool m_dirty = false;
    bool m_parsed = true;
    double m_solution = kFailure;
    std::vector<Token> m_tokens;
    std::vector<int> m_order;
    QMap<QString, double> m_vars;  // keys lower-cased
};

}  // namespace tv
