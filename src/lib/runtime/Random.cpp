/*
 * Produces repeatable pseudo-random draws from a 64-bit state and an odd increment, both derived
 * from the seed. Each draw, and each mixing of a value into the state, advances the generator one
 * step.
 */
#include "lib/runtime/Random.h"

#include <QDateTime>

namespace tv {

namespace {
// The result comes from the state before the step; its top five bits choose the rotation.
std::uint32_t pcgStep(std::uint64_t& state, std::uint64_t inc)
{
    std::uint64_t old = state;
    state = old * 6364136223846793005ULL + inc;
    auto xorshifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
    auto rot = static_cast<std::uint32_t>(old >> 59u);
    // The mask keeps the left shift below 32 when rot is 0.
    return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
}

std::uint64_t splitmix(std::uint64_t x)
{
    x += 0x9e3779b97f4a7c15ULL;
    x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ULL;
    x = (x ^ (x >> 27)) * 0x94d049bb133111ebULL;
    return x ^ (x >> 31);
}
}  // namespace

void RandomSource::seed_(std::uint64_t s)
{
    m_state = 0;
    // The low bit is set because the generator needs an odd increment for its full period.
    m_inc = (splitmix(s ^ 0xda3e39cb94b95bdbULL) << 1u) | 1u;
    pcgStep(m_state, m_inc);
    m_state += splitmix(s);
    pcgStep(m_state, m_inc);
}

float RandomSource::next()
{
    // 24 random bits give every float in [0, 1) on a 2^-24 grid; never 1.0.
    std::uint32_t bits = pcgStep(m_state, m_inc) >> 8;
    return static_cast<float>(bits) * (1.0f / 16777216.0f);
}

void RandomSource::mix(std::uint64_t value)
{
    // Adding the current state makes equal values mix differently each time.
    m_state ^= splitmix(value + m_state);
    pcgStep(m_state, m_inc);
}

void RandomSource::reseedFromClock()
{
    if (m_frozen)
        return;
    mix(static_cast<std::uint64_t>(QDateTime::currentMSecsSinceEpoch()));
}

long long RandomSource::between(long long lo, long long hi)
{
    if (hi <= lo)
        return lo;
    // The span counts both ends: for 1..6 it is 6, so a draw of 0.99 gives 5.94, cut to 5, and
    // returns 6.
    const double span = static_cast<double>(hi - lo) + 1.0;
    auto k = static_cast<long long>(span * static_cast<double>(next()));
    return lo + (k > hi - lo ? hi - lo : k);
}

RandomSource& rng()
{
    static RandomSource source(static_cast<std::uint64_t>(QDateTime::currentMSecsSinceEpoch()));
    return source;
}

}  // namespace tv
