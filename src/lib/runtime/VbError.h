#pragma once
// The numbered run-time errors of the number rules. Arithmetic that cannot give a sound
// result (an overflow, a division by zero, a text that is not a number) throws VbError
// instead of producing inf or NaN; callers that skip failing steps catch it.

#include <QString>
#include <exception>

namespace tv {

enum VbErrorNumber : int {
    vbErrInvalidCall = 5,      // "Invalid procedure call or argument"
    vbErrOverflow = 6,         // "Overflow"
    vbErrSubscript = 9,        // "Subscript out of range"
    vbErrDivisionByZero = 11,  // "Division by zero"
    vbErrTypeMismatch = 13,    // "Type mismatch"
};

struct VbError : std::exception {
    int number = 0;
    QString description;

    VbError(int n, QString text);
    explicit VbError(int n);  // with the standard description of the number
    const char* what() const noexcept override;

private:
    QByteArray m_what;
};

// The standard description of an error number ("Overflow" for 6 ...); empty when unknown.
QString VbErrorDescription(int number);

[[noreturn]] void RaiseVbError(int number);

// Error 9 when the index lies outside lower..upper.
void CheckSubscript(long long index, long long lower, long long upper);

// The text a library routine shows in its own error box: "Error: 6. Overflow".
QString VbErrorBoxText(const VbError& e);

// Library routines that catch their own failures show a box with an OK button titled with
// the routine's name. The library has no widgets, so the box goes through this handler;
// the widget layer installs one that shows a real message box. Without a handler the text
// goes to the warning log.
using RoutineErrorHandler = void (*)(const QString& title, const QString& text);
RoutineErrorHandler setRoutineErrorHandler(RoutineErrorHandler handler);
void ShowRoutineError(const QString& routine, const VbError& e);

}  // namespace tv
