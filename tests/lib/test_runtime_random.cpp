#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "lib/runtime/Random.h"

using namespace tv;

TEST(RuntimeRandom, DrawsStayInTheHalfOpenUnitRangeAndSpreadEvenly)
{
    RandomSource r(12345);
    int buckets[10] = {};
    for (int i = 0; i < 100000; ++i) {
        const float v = r.next();
        ASSERT_GE(v, 0.0f);
        ASSERT_LT(v, 1.0f);
        ++buckets[int(v * 10)];
    }
    for (int b : buckets)
        EXPECT_NEAR(b, 10000, 500);
    for (int i = 0; i < 10000; ++i) {
        const long long k = r.between(-3, 4);
        ASSERT_GE(k, -3);
        ASSERT_LE(k, 4);
    }
    EXPECT_EQ(r.between(5, 5), 5);
}

TEST(RuntimeRandom, SeededSequencesRepeat)
{
    auto draws = [](RandomSource& r) {
        std::vector<float> v;
        for (int i = 0; i < 50; ++i)
            v.push_back(r.next());
        return v;
    };
    RandomSource a(7), b(7), c(8);
    EXPECT_EQ(draws(a), draws(b));
    EXPECT_NE(draws(a), draws(c));
    a.seed(7);
    RandomSource fresh(7);
    EXPECT_EQ(draws(a), draws(fresh));

    // With clock reseeding switched off (tests), reseeds leave the sequence alone.
    RandomSource frozen(7), plain(7);
    frozen.setClockReseedEnabled(false);
    frozen.reseedFromClock();
    EXPECT_EQ(draws(frozen), draws(plain));
}

TEST(RuntimeRandom, ClockReseedNeverRestartsTheSequence)
{
    RandomSource r(99);
    std::set<float> firstDraws;
    // Many reseeds within the same clock tick still give fresh draws each time.
    for (int i = 0; i < 200; ++i) {
        r.reseedFromClock();
        firstDraws.insert(r.next());
    }
    EXPECT_GT(firstDraws.size(), 195u);

    // Two sources on the same seed part ways after one reseeds.
    RandomSource a(5), b(5);
    a.reseedFromClock();
    EXPECT_NE(a.next(), b.next());
    // Mixing the same value twice does not bring the state back.
    RandomSource m(5), n(5);
    m.mix(1234);
    m.mix(1234);
    EXPECT_NE(m.next(), n.next());
}
