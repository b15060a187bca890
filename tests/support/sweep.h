#pragma once
// The number of pages (draws, seeds, rounds) of a seeded sweep or an all-types harness.
//
// Every loop that repeats a check over many seeded pages takes its count from Sweep:
//
//     for (int draw = 0; draw < Sweep(1000); ++draw) ...
//
// The plain build runs the full count. The sanitizer build (TV_SANITIZE) runs 3 % of it:
// there the aim is memory and undefined-behaviour faults, which a few dozen pages of every
// option set find as well as a thousand do, not statistics. The count never drops below
// min(full, kSweepFloor), so a loop that cycles through its variants with `draw % n`
// still meets each of them.
//
// The environment variable TV_TEST_VOLUME overrides the share for one run: a factor of
// the full count ("1" full volume under the sanitizers too, "0.02" a quick pass, "3" a
// longer search for a rare fault).
//
// Scale the volume, never the coverage: every option set, paper and case keeps running;
// only the number of pages per case shrinks.

#include <QByteArray>
#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace tv::test {

inline constexpr int kSweepFloor = 16;

// The share of the full count this run takes (see above).
inline double SweepScale()
{
    const QByteArray env = qgetenv("TV_TEST_VOLUME");
    if (!env.isEmpty()) {
        bool ok = false;
        const double v = env.toDouble(&ok);
        if (ok && v > 0 && std::isfinite(v))
            return v;
    }
#ifdef TV_SANITIZE
    return 0.03;
#else
    return 1.0;
#endif
}

// The count of a sweep whose full volume is `full` pages, never below min(full, `least`).
inline int Sweep(int full, int least = kSweepFloor)
{
    if (full <= 0)
        return 0;
    const double scaled = std::ceil(full * SweepScale());
    const int floor = std::min(full, least);
    return std::max(floor, int(std::min(scaled, 1e9)));
}

}  // namespace tv::test
