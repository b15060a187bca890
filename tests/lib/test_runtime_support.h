#pragma once
// Shared helpers of the number runtime tests: readable QString output in failures, the
// English and comma-decimal settings, and the number of the error a call raises.
#include <QString>
#include <ostream>

#include "lib/runtime/NumberLocale.h"
#include "lib/runtime/VbError.h"

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace tv::testing {
// The two number settings the tests compare: English and a comma-decimal one.
inline const NumberLocale kUs = NumberLocale::english();
inline const NumberLocale kDe = NumberLocale::german();

// The number of the VbError the call raises, 0 when it raises none.
template <typename F>
int errorOf(F&& f)
{
    try {
        f();
    } catch (const VbError& e) {
        return e.number;
    }
    return 0;
}
}  // namespace tv::testing
