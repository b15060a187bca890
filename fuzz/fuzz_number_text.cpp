// Number texts typed by users and read from files: the locale-aware reader, the
// leading-number read, exact decimals and the pattern formatter must never crash, and
// whatever the reader accepts must read back the same from its own plain text.
#include <QString>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "lib/NumberFormat.h"
#include "lib/runtime/Conversions.h"

using namespace tv;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    for (const NumberLocale& loc : {NumberLocale::english(), NumberLocale::german()}) {
        try {
            if (IsNumeric(text, loc)) {
                // What IsNumeric takes, CDbl reads: no overflow behind a number check.
                double v = 0;
                try {
                    v = CDbl(text, loc);
                } catch (const VbError&) {
                    std::abort();
                }
                const QString plain = NumberText(v, loc);
                if (NumberText(CDbl(plain, loc), loc) != plain)
                    std::abort();
                Format(v, u"###,##0.0####", loc);
                CurrencyText(v, loc);
                CDec(text, loc);
            }
        } catch (const VbError&) {
        }
        try {
            Val(text);
        } catch (const VbError&) {
        }
        try {
            if (auto d = Decimal::fromString(text)) {
                const Decimal back = *Decimal::fromString(d->toString());
                if (!(back == *d))
                    std::abort();
                (*d * *d) / (*d + Decimal(1));
            }
        } catch (const VbError&) {
        }
        Format(QVariant(text), text, loc);
    }
    return 0;
}
