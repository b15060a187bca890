// The expression evaluator on any text: it gives a value, the failure value or one of its
// numbered errors, and never crashes or hangs.
#include <QString>
#include <cstdint>
#include <cstdlib>

#include "lib/Equation.h"
#include "lib/runtime/VbError.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString text = QString::fromLatin1(reinterpret_cast<const char*>(data), qsizetype(size));
    tv::clsEquation eq;
    eq.setEquation(text);
    eq.setVar(QStringLiteral("x"), 3);
    try {
        eq.Solve();
        (void)eq.Solution();
    } catch (const tv::VbError& e) {
        switch (e.number) {
        case 5: case 6: case 11: case 1100: case 1101: case 1102: case 1104:
            break;
        default:
            std::abort();
        }
    }
    return 0;
}
