/*
 * Holds fixed routes through 3 x 3 and 4 x 4 number grids and adds up the numbers along them.
 * Cells are numbered row by row from 1, and each route moves between cells that share a side, from
 * the first column to the bottom-right cell. A random value becomes a case number through CaseOf,
 * Path looks up the route, and PathSum reads the cell texts along it. The tables are built on
 * first use and never change, so the references handed out stay valid.
 */
#include "worksheets/puzzles/TrailPaths.h"

#include <stdexcept>

#include "lib/RandomNumbers.h"
#include "lib/runtime/Conversions.h"

namespace tv::trails {

namespace {

using Table = std::array<std::array<std::vector<int>, kCases>, kTrails>;

// Paths of the 3 x 3 grid, [trail - 1][case - 1]. Trail 4 draws from trail 1's eight paths,
// in which cases 6 and 8 are one path.
const Table& table3()
{
    // An edited path must still begin with the same cell as the other cases of its trail, because
    // StartCell looks at case 1 alone.
    static const Table t = [] {
        const std::array<std::vector<int>, kCases> first{{
            {4, 1, 2, 3, 6, 9},
            {4, 5, 8, 9},
            {4, 7, 8, 9},
            {4, 5, 6, 9},
            {4, 5, 2, 3, 6, 9},
            {4, 7, 8, 5, 6, 9},
            {4, 1, 2, 5, 8, 9},
            {4, 7, 8, 5, 6, 9},
        }};
        return Table{{
            first,
            {{
                {1, 4, 7, 8, 9},
                {1, 2, 3, 6, 9},
                {1, 2, 5, 6, 9},
                {1, 4, 5, 8, 9},
                {1, 2, 3, 6, 5, 8, 9},
                {1, 4, 5, 2, 3, 6, 9},
                {1, 4, 5, 6, 9},
                {1, 2, 5, 8, 9},
            }},
            {{
                {7, 4, 5, 6, 9},
                {7, 8, 5, 6, 9},
                {7, 4, 5, 8, 9},
                {7, 8, 9},
                {7, 4, 1, 2, 3, 6, 9},
                {7, 4, 1, 2, 5, 8, 9},
                {7, 4, 5, 2, 3, 6, 9},
                {7, 4, 1, 2, 5, 6, 9},
            }},
            first,
        }};
    }();
    return t;
}

// Paths of the 4 x 4 grid. Trail 1 case 8 passes cell 10 twice; trail 2 cases 2 and 8 are
// one path.
const Table& table4()
{
    static const Table t{{
        {{
            {9, 5, 6, 7, 3, 4, 8, 12, 16},
            {9, 13, 14, 10, 6, 7, 11, 15, 16},
            {9, 10, 14, 15, 11, 12, 16},
            {9, 5, 6, 10, 14, 15, 11, 12, 16},
            {9, 10, 11, 7, 8, 12, 16},
            {9, 5, 1, 2, 3, 4, 8, 12, 16},
            {9, 13, 14, 15, 11, 7, 8, 12, 16},
            {9, 10, 11, 7, 6, 10, 14, 15, 16},
        }},
        {{
            {1, 5, 6, 10, 11, 15, 16},
            {1, 2, 3, 7, 11, 15, 16},
            {1, 5, 9, 13, 14, 10, 11, 12, 16},
            {1, 5, 9, 13, 14, 15, 16},
            {1, 2, 3, 4, 8, 7, 11, 15, 16},
            {1, 5, 9, 10, 6, 7, 11, 15, 16},
            {1, 2, 6, 10, 11, 12, 16},
            {1, 2, 3, 7, 11, 15, 16},
        }},
        {{
            {5, 6, 7, 11, 10, 14, 15, 16},
            {5, 1, 2, 6, 10, 11, 12, 16},
            {5, 9, 10, 11, 15, 16},
            {5, 6, 7, 11, 15, 16},
            {5, 9, 13, 14, 15, 11, 12, 16},
            {5, 6, 7, 3, 4, 8, 12, 16},
            {5, 9, 10, 6, 7, 11, 12, 16},
            {5, 1, 2, 6, 10, 14, 15, 11, 12, 16},
        }},
        {{
            {13, 14, 10, 6, 7, 8, 12, 16},
            {13, 9, 5, 6, 2, 3, 7, 8, 12, 16},
            {13, 9, 10, 11, 12, 16},
            {13, 14, 10, 11, 15, 16},
            {13, 9, 10, 11, 7, 8, 12, 16},
            {13, 9, 5, 6, 10, 11, 15, 16},
            {13, 14, 15, 11, 7, 3, 4, 8, 12, 16},
            {13, 9, 5, 6, 7, 8, 12, 16},
        }},
    }};
    return t;
}

// Has to run before a table is chosen, since Path takes any size other than 3 as 4, and trail - 1
// is used as an unchecked index.
void checkTrail(int size, int trail)
{
    if ((size != 3 && size != 4) || trail < 1 || trail > kTrails)
        throw std::out_of_range("trail or grid size out of range");
}

}  // namespace

int StartCell(int size, int trail)
{
    checkTrail(size, trail);
    return Path(size, trail, 1).front();
}

// Undoes the row-by-row numbering: cell 9 of the 4 x 4 grid gives (9 - 1) / 4 + 1 = 3.
int StartRow(int size, int trail) { return (StartCell(size, trail) - 1) / size + 1; }

const std::vector<int>& Path(int size, int trail, int caseNumber)
{
    checkTrail(size, trail);
    if (caseNumber < 1 || caseNumber > kCases)
        throw std::out_of_range("trail path case out of range");
    const Table& t = size == 3 ? table3() : table4();
    return t[static_cast<std::size_t>(trail - 1)][static_cast<std::size_t>(caseNumber - 1)];
}

// Splits 0 to 1 into eight equal parts: 0.5 gives case 5. The min keeps an r of exactly 1 from
// giving case 9. The 8.0 has to agree with kCases.
int CaseOf(float r) { return std::min(kCases, static_cast<int>(Int(8.0 * static_cast<double>(r))) + 1); }

double DecimalFactor(const AllowedPlaces& allowed)
{
    // The index is the number of decimal places, so 0, 1 and 2 lead to the factors 1, 0.1 and
    // 0.01.
    const int k = DrawCheckedIndex(0, 2, [&](int i) { return allowed[static_cast<std::size_t>(i)]; }, 0);
    return k == 2 ? 0.01 : k == 1 ? 0.1 : 1.0;
}

QString CellText(double value, double factor)
{
    // The decimal pattern forces at least one place, so 40 with factor 0.1 reads 4.0 and not 4.
    // The exact comparison with 1.0 works because DecimalFactor returns that very constant.
    return Format(value * factor, factor != 1.0 ? QStringLiteral("##0.0##") : QStringLiteral("##0"));
}

// Adds the numbers as the cells show them, so the sum agrees with the page. A cell that the path
// passes twice counts twice, as cell 10 does in case 8 of trail 1 on the 4 x 4 grid. The list must
// hold a numeric text for every cell on the path, with cell 1 at index 0.
double PathSum(const QStringList& texts, const std::vector<int>& path)
{
    double sum = 0;
    for (int cell : path)
        sum += CDbl(texts.at(cell - 1));
    return sum;
}

QString SumText(double sum) { return NumberText(sum); }

}  // namespace tv::trails
