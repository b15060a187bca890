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
//
// A table of cases is a sweep too (every number box at every damaged value, a file under every
// other type's key, every choice of a check-box group): its loop takes the cells that
// SweepCells or SweepSlice gives, every cell in the plain build, under the sanitizers a share
// drawn so that every kind of case still comes up. Each axis of the table is given with its
// size: Each(n) when every one of its n values must come up (the kinds of value, of choice, of
// outcome), Share(n) when its values share the count (the boxes of a type, the other types).
// The share is spread over the table from the cell `shift` on, and holds as many more cells
// as it takes for every value of every Each axis to come up.
//
// A table that one test runs whole takes SweepCells: Sweep(cells) of them.
//
//     for (const auto& [paper, value] : SweepCells(0, Share(papers.size()), Each(values.size())))
//
// A table that runs once per type, each type's case taking the type's slice of it, takes
// SweepSlice with the type's place in the catalogue: 3 % of the slice's cells and never fewer
// than one (the whole table takes its share, never fewer than one cell a type), with every
// value of every Each axis. Each type's draw starts at the cell of its place, so that between
// the types a Share axis's cells come up in turn (a slice of up to 61 cells, one each).
//
//     for (const auto& [box, text] : SweepSlice(type->position, Share(boxes.size()), Each(texts.size())))
//         check(boxes[box], texts[text]);

#include <QByteArray>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <numeric>
#include <vector>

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

namespace sweep_detail {

// Draws from a table of `count` cells (see above): every cell at a full volume; else `share`
// of them, from the cell `start` on in steps of about count / share, prime to count so that
// the walk meets every cell once and its first `share` steps spread over the table, and as many
// more as it takes for every kind to come up. `kindsOf(i)` lists the kinds cell i stands for,
// each a number of its own. Ascending.
inline std::vector<int> Draw(int count, int share, int start, const std::function<std::vector<int>(int)>& kindsOf)
{
    std::vector<int> cells;
    if (count <= 0)
        return cells;
    if (share >= count) {
        cells.resize(std::size_t(count));
        std::iota(cells.begin(), cells.end(), 0);
        return cells;
    }
    int step = std::max(1, count / share);
    while (std::gcd(step, count) != 1)
        ++step;
    std::vector<int> missing;  // the kinds not met yet
    for (int i = 0; i < count; ++i)
        for (int kind : kindsOf(i))
            if (std::find(missing.begin(), missing.end(), kind) == missing.end())
                missing.push_back(kind);
    for (int k = 0; k < count && (int(cells.size()) < share || !missing.empty()); ++k) {
        const int i = int((start + std::int64_t(k) * step) % count);
        bool meetsMissing = false;
        for (int kind : kindsOf(i))
            if (auto it = std::find(missing.begin(), missing.end(), kind); it != missing.end()) {
                missing.erase(it);
                meetsMissing = true;
            }
        if (int(cells.size()) < share || meetsMissing)
            cells.push_back(i);
    }
    std::sort(cells.begin(), cells.end());
    return cells;
}

}  // namespace sweep_detail

// An axis of a table of cases: the number of its values, and whether each of them comes up.
struct SweepAxis {
    int size = 0;
    bool each = false;
};

// An axis every value of which comes up.
template <class Size>
SweepAxis Each(Size size)
{
    return {int(size), true};
}

// An axis whose values share the run's count.
template <class Size>
SweepAxis Share(Size size)
{
    return {int(size), false};
}

namespace sweep_detail {

// The cells of the table of the axes: a share of them (at least Sweep(count), or at least one
// cell in a type's slice of a table), every value of an Each axis among them.
template <std::size_t N>
std::vector<std::array<int, N>> Cells(std::uint64_t shift, bool slice, const std::array<SweepAxis, N>& axes)
{
    int count = 1;
    for (const SweepAxis& a : axes)
        count *= std::max(a.size, 0);
    if (count == 0)
        return {};
    const auto cellOf = [&axes](int i) {
        std::array<int, N> cell{};
        for (std::size_t a = N; a-- > 0;) {
            cell[a] = i % axes[a].size;
            i /= axes[a].size;
        }
        return cell;
    };
    // Kind numbers: each Each axis's values after those of the axes before it.
    const auto kindsOf = [&](int i) {
        const std::array<int, N> cell = cellOf(i);
        std::vector<int> kinds;
        int first = 0;
        for (std::size_t a = 0; a < N; ++a) {
            if (axes[a].each) {
                kinds.push_back(first + cell[a]);
                first += axes[a].size;
            }
        }
        return kinds;
    };
    std::vector<std::array<int, N>> cells;
    for (int i : Draw(count, slice ? Sweep(count, 1) : Sweep(count), int(shift % std::uint64_t(count)), kindsOf))
        cells.push_back(cellOf(i));
    return cells;
}

}  // namespace sweep_detail

// The cells of a table one test runs whole (see above), each its index on every axis, in the
// table's order (the last axis the fastest). `shift` moves the draw.
template <class... Axes>
std::vector<std::array<int, sizeof...(Axes)>> SweepCells(std::uint64_t shift, Axes... axes)
{
    return sweep_detail::Cells(shift, false, std::array<SweepAxis, sizeof...(Axes)>{axes...});
}

// The cells of a type's slice of a table that runs once per type (see above); `position` is
// the type's place in the catalogue.
template <class... Axes>
std::vector<std::array<int, sizeof...(Axes)>> SweepSlice(std::uint64_t position, Axes... axes)
{
    return sweep_detail::Cells(position, true, std::array<SweepAxis, sizeof...(Axes)>{axes...});
}

}  // namespace tv::test
