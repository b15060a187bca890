/*
 * Builds and throws numbered errors, and passes the text of caught ones to an installed handler or
 * the warning log. The handler is one process-wide slot.
 */
#include "lib/runtime/VbError.h"

#include <QDebug>

namespace tv {

QString VbErrorDescription(int number)
{
    switch (number) {
    case vbErrInvalidCall: return QStringLiteral("Invalid procedure call or argument");
    case vbErrOverflow: return QStringLiteral("Overflow");
    case vbErrSubscript: return QStringLiteral("Subscript out of range");
    case vbErrDivisionByZero: return QStringLiteral("Division by zero");
    case vbErrTypeMismatch: return QStringLiteral("Type mismatch");
    default: return QString();
    }
}

// The text is moved into description first, so the message is built from the member. Storing it as
// bytes keeps the pointer from what() valid while the error object lives.
VbError::VbError(int n, QString text) : number(n), description(std::move(text))
{
    m_what = QStringLiteral("Error %1: %2").arg(number).arg(description).toUtf8();
}

VbError::VbError(int n) : VbError(n, VbErrorDescription(n)) {}

const char* VbError::what() const noexcept { return m_what.constData(); }

void RaiseVbError(int number) { throw VbError(number); }

void CheckSubscript(long long index, long long lower, long long upper)
{
    // Both bounds are valid indexes: 1..5 accepts 5 and rejects 6. An empty range, with upper
    // below lower, rejects every index.
    if (index < lower || index > upper)
        RaiseVbError(vbErrSubscript);
}

QString VbErrorBoxText(const VbError& e)
{
    return QStringLiteral("Error: %1. %2").arg(e.number).arg(e.description);
}

namespace {
RoutineErrorHandler& handlerSlot()
{
    static RoutineErrorHandler h = nullptr;
    return h;
}
}  // namespace

// Returns the handler it replaces so that the caller can put it back; null returns output to the
// log.
RoutineErrorHandler setRoutineErrorHandler(RoutineErrorHandler handler)
{
    RoutineErrorHandler old = handlerSlot();
    handlerSlot() = handler;
    return old;
}

void ShowRoutineError(const QString& routine, const VbError& e)
{
    if (RoutineErrorHandler h = handlerSlot())
        h(routine, VbErrorBoxText(e));
    else
        qWarning().noquote() << routine << VbErrorBoxText(e);
}

}  // namespace tv
