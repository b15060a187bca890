/*
 * Offers the font families and sizes a user can pick, and converts between print sizes, canvas
 * sizes, stored settings and character-set numbers. The functions keep no state and can be called
 * in any order. The size conversions share one constant table, while reading stored sizes uses a
 * second table with the same eleven canvas sizes, so a size added to one belongs in the other too.
 */
#include "platform/page/Fonts.h"

#include <QFont>
#include <QFontDatabase>
#include <array>
#include <cmath>
#include <limits>

#include "lib/Strings.h"
#include "platform/page/TextMetrics.h"

namespace tv {

namespace {
struct SizeRow {
    const char* print;
    float screen;
};
// Ascending order matters: the first row serves as the smallest size, and FittingFontSizes walks
// the rows backwards to go down. Each canvas size is a multiple of 0.75, which a float holds
// exactly, so GetPrintFontSize can compare with ==.
constexpr std::array<SizeRow, 11> kSizes{{
    {"8", 3.75f}, {"9", 4.5f}, {"10", 5.25f}, {"12", 6.0f}, {"14", 6.75f}, {"16", 8.25f},
    {"18", 9.0f}, {"20", 9.75f}, {"22", 11.25f}, {"24", 12.0f}, {"26", 12.75f},
}};

}  // namespace

QStringList GetEnumeratedFonts()
{
    QStringList names;
    for (const QString& family : QFontDatabase::families(QFontDatabase::Latin)) {
        if (QFontDatabase::isPrivateFamily(family) || !QFontDatabase::isSmoothlyScalable(family))
            continue;
        names << family;
    }
    // The families worksheets ask for by name are offered wherever their stand-ins are installed.
    for (const QString& family : {QStringLiteral("Arial"), QStringLiteral("Times New Roman")})
        if (!names.contains(family, Qt::CaseInsensitive) && isFontInstalled(family))
            names << family;
    return names;
}

QStringList FillComboFontSize()
{
    // Each text must match a print entry of kSizes exactly, or GetScreenFontSize falls back to
    // 8.25.
    return {QStringLiteral("10"), QStringLiteral("12"), QStringLiteral("14"), QStringLiteral("16"), QStringLiteral("18"),
            QStringLiteral("20"), QStringLiteral("22"), QStringLiteral("24"), QStringLiteral("26")};
}

float GetScreenFontSize(const QString& printSize)
{
    for (const SizeRow& r : kSizes)
        if (printSize == QLatin1String(r.print))
            return r.screen;
    return 8.25f;
}

float NearestScreenFontSize(double size)
{
    float nearest = kSizes.front().screen;
    // The strict < keeps the earlier, smaller row on a tie: 7.5 is 0.75 from both 6.75 and 8.25
    // and gives 6.75.
    for (const SizeRow& r : kSizes)
        if (std::abs(r.screen - size) < std::abs(nearest - size))
            nearest = r.screen;
    return nearest;
}

std::vector<double> FittingFontSizes(double size)
{
    // The print sizes offered, with 8 and 9 below them, are the rows of the size table; the
    // smallest is the floor.
    const double floor = kSizes.front().screen;
    std::vector<double> sizes{size};
    for (auto it = kSizes.crbegin(); it != kSizes.crend(); ++it) {
        const double s = it->screen;
        // The tolerance keeps a size equal to a row from being listed twice: 6 gives 6, 5.25, 4.5,
        // 3.75. A size below 3.75 gives only itself.
        if (s < sizes.back() - 1e-6 && s >= floor - 1e-6)
            sizes.push_back(s);
    }
    return sizes;
}

QString GetPrintFontSize(float screenSize)
{
    for (const SizeRow& r : kSizes)
        if (screenSize == r.screen)
            return QString::fromLatin1(r.print);
    return QStringLiteral("16");
}

double PrintedLabelSize(double canvasSize)
{
    return canvasSize == 6.0 ? 11.25 : 2 * canvasSize;
}

double StoredFontSize(const QString& stored)
{
    struct Row {
        const char* a;
        // Canvas size without its decimal point; null for 9 and 12, whose digits already name
        // print sizes (4.5 and 6).
        const char* b;
        double size;
    };
    static constexpr std::array<Row, 11> kRows{{
        {"8", "375", 3.75}, {"9", "45", 4.5}, {"10", "525", 5.25}, {"12", "6", 6}, {"14", "675", 6.75},
        {"16", "825", 8.25}, {"18", nullptr, 9}, {"20", "975", 9.75}, {"22", "1125", 11.25}, {"24", nullptr, 12},
        {"26", "1275", 12.75},
    }};
    const QString digits = GetDigitsOnly(stored);
    for (const Row& r : kRows)
        if (digits == QLatin1String(r.a) || (r.b && digits == QLatin1String(r.b)))
            return r.size;
    return std::numeric_limits<double>::quiet_NaN();
}

double ParseFontSizeSetting(const QString& stored)
{
    const double size = StoredFontSize(stored);
    return std::isnan(size) ? 8.25 : size;
}

double ParseFontSizeSetting(double stored)
{
    // The 'g' format drops trailing zeros, so 6.0 becomes "6" and still matches its row.
    return ParseFontSizeSetting(QString::number(stored, 'g', 7));
}

int SetCharSet(const QString& scriptName)
{
    struct Row {
        const char* name;
        int code;
    };
    static constexpr std::array<Row, 8> kScripts{{
        {"Western", 0}, {"Hebrew", 177}, {"Arabic", 178}, {"Greek", 161},
        {"Turkish", 162}, {"Baltic", 186}, {"Central European", 238}, {"Cyrillic", 204},
    }};
    for (const Row& r : kScripts)
        if (scriptName == QLatin1String(r.name))
            return r.code;
    return 0;
}

}  // namespace tv
