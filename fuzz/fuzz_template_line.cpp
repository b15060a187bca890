// Template file text: any bytes read as a template file give templates that are neither
// blank nor hold a line break or "|", and writing them back and reading again gives the
// same list.
#include <QString>
#include <cstdint>
#include <cstdlib>

#include "lib/Win1252.h"
#include "lib/TemplateText.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString text = tv::win1252::decode(QByteArrayView(reinterpret_cast<const char*>(data), qsizetype(size)));
    const QStringList templates = tv::ParseTemplateText(text);
    for (const QString& t : templates)
        if (t.trimmed().isEmpty() || t.contains(QLatin1Char('\r')) || t.contains(QLatin1Char('\n')) ||
            t.contains(QLatin1Char('|')))
            std::abort();
    if (tv::ParseTemplateText(tv::TemplateFileText(templates)) != templates)
        std::abort();
    return 0;
}
