/*
 * Implements the pair table, which parses each text once on writing so that searches compare
 * stored numbers, and hands out the shared stores.
 */
#include "lib/ProcessScratch.h"

#include "lib/runtime/Conversions.h"

namespace tv {

void PairTable::setRows(int n) { m_rows.resize(static_cast<std::size_t>(std::max(0, n))); }

QString PairTable::text(int row, int col) const
{
    if (row < 0 || row >= rows() || col < 0 || col > 1)
        return QString();
    return m_rows[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)].text;
}

void PairTable::setText(int row, int col, const QString& text)
{
    if (row < 0 || col < 0 || col > 1)
        return;
    // Rows skipped while growing stay empty and read as 0.
    if (row >= rows())
        setRows(row + 1);
    Cell& cell = m_rows[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)];
    cell.value = text.isEmpty() ? 0.0 : Val(text);
    cell.text = text;
}

double PairTable::value(int row, int col) const
{
    if (row < 0 || row >= rows() || col < 0 || col > 1)
        return 0;
    return m_rows[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)].value;
}

bool PairTable::holdsPair(double a, double b, int rowCount) const
{
    // Without this limit, rows past the end would read as 0 and falsely match the pair (0, 0).
    const int last = std::min(rowCount, rows());
    for (int r = 0; r < last; ++r)
        if (value(r, 0) == a && value(r, 1) == b)
            return true;
    return false;
}

ProcessScratch& processScratch()
{
    // Built on the first call; later calls return the same object.
    static ProcessScratch scratch;
    return scratch;
}

}  // namespace tv
