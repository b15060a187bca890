#pragma once
// The one random source of the program. Generators draw single-precision values in
// [0, 1). Reseeding from the clock mixes the clock into the state and never restarts
// the sequence, so two reseeds within one clock tick still give different draws.
// Tests seed it for repeatable pages; the program never stores a seed.

#include <cstdint>

namespace tv {

class RandomSource {
public:
    explicit RandomSource(std::uint64_t seed = 0x853c49e6748fea9bULL) { seed_(seed); }

    // Uniform value in [0, 1) with single precision, like the classic Rnd.
    float next();
    // Mixes the clock reading (or any value) into the state; the sequence goes on.
    void reseedFromClock();
    void mix(std::uint64_t value);
    // Restarts the sequence from a fixed seed (tests only).
    void seed(std::uint64_t s) { seed_(s); }
    // Whole number in lo..hi (both ends included); lo <= hi.
    long long between(long long lo, long long hi);

private:
    void seed_(std::uint64_t s);
    std::uint64_t m_state = 0;
    std::uint64_t m_inc = 0;
    bool m_frozen = false;
    friend class RandomSourceTestAccess;

public:
    // While frozen (tests), reseedFromClock leaves the state alone so that a seeded
    // run is repeatable even though generators reseed before their draws.
    void setClockReseedEnabled(bool on) { m_frozen = !on; }
    bool clockReseedEnabled() const { return !m_frozen; }
};

// The program-wide source used by every generator.
RandomSource& rng();

}  // namespace tv
