/*
 * Draws the random orders behind the header's shuffle templates and converts numbers to texts and
 * back for them. One path picks free positions by repeated draws, reseeding before each; the other
 * takes texts out of a shared scratch list without reseeding. Both draw from the generator that
 * rng() returns.
 */
#include "lib/Shuffle.h"

#include "lib/runtime/Conversions.h"
#include "lib/ProcessScratch.h"
#include "lib/runtime/Random.h"

#include <algorithm>
#include <cmath>

namespace tv::detail {

std::vector<int> shuffledPositions(int lo, int hi)
{
    const int count = hi - lo + 1;
    std::vector<int> from;
    if (count <= 0)
        return from;
    from.reserve(static_cast<std::size_t>(count));
    std::vector<bool> taken(static_cast<std::size_t>(count), false);
    // An honest source finds a free position quickly; the bound only guarantees an end.
    const int maxDraws = std::max(1000, 100 * count);
    RandomSource& source = rng();
    for (int i = 0; i < count; ++i) {
        int k = -1;
        for (int t = 0; t < maxDraws; ++t) {
            source.reseedFromClock();
            // A draw of 0.73 with count 5 gives floor(3.65) = 3; a position already taken is drawn
            // again.
            const int c = static_cast<int>(std::floor(count * static_cast<double>(source.next())));
            if (c < count && !taken[static_cast<std::size_t>(c)]) {
                k = c;
                break;
            }
        }
        // The draws ran out: take the first free position. One exists, as only i of the count
        // positions are taken here.
        if (k < 0)
            k = static_cast<int>(std::find(taken.begin(), taken.end(), false) - taken.begin());
        taken[static_cast<std::size_t>(k)] = true;
        from.push_back(lo + k);
    }
    return from;
}

QStringList shuffleThroughScratch(const QStringList& texts)
{
    QStringList& list = processScratch().lstReserved;
    list = texts;
    QStringList result;
    result.reserve(texts.size());
    RandomSource& source = rng();
    for (qsizetype remaining = list.size(); remaining > 0; --remaining) {
        auto k = static_cast<qsizetype>(std::floor(static_cast<double>(remaining) * source.next()));
        // Keeps k a valid index for takeAt even if the product reaches remaining.
        k = std::min(k, remaining - 1);
        result.append(list.takeAt(k));
    }
    list.clear();
    return result;
}

QString numberText(double v) { return NumberText(v); }
double textNumber(const QString& t) { return CDbl(t); }

}  // namespace tv::detail
