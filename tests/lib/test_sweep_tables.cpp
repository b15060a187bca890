// The draw of a table of cases (support/sweep.h): every cell at the full volume; at a share,
// the share of cells spread over the table with every value of an Each axis among them, or a
// type's slice of it, between the types every value of every axis.
#include <gtest/gtest.h>

#include <set>

#include "support/sweep.h"

namespace tv::test {
namespace {

// TV_TEST_VOLUME set to a factor while it lives, as it was afterwards.
class VolumeOf {
public:
    explicit VolumeOf(const char* factor) : m_was(qgetenv("TV_TEST_VOLUME")), m_set(qEnvironmentVariableIsSet("TV_TEST_VOLUME"))
    {
        qputenv("TV_TEST_VOLUME", factor);
    }
    ~VolumeOf()
    {
        if (m_set)
            qputenv("TV_TEST_VOLUME", m_was);
        else
            qunsetenv("TV_TEST_VOLUME");
    }
    VolumeOf(const VolumeOf&) = delete;
    VolumeOf& operator=(const VolumeOf&) = delete;

private:
    QByteArray m_was;
    bool m_set;
};

TEST(SweepTables, TheFullVolumeTakesEveryCellInOrder)
{
    const VolumeOf full("1");
    const auto cells = SweepCells(7, Share(5), Each(8), Share(3));
    ASSERT_EQ(cells.size(), 120u);
    for (int i = 0; i < 120; ++i)
        EXPECT_EQ(cells[std::size_t(i)], (std::array<int, 3>{i / 24, i / 3 % 8, i % 3}));
}

// At the sanitizers' share: a table of Share and Each axes of these sizes takes its share of
// cells, or the size of its largest Each axis where that is more; each cell once, in order;
// every value of every Each axis among them.
TEST(SweepTables, AShareMeetsEveryValueOfEachAxis)
{
    const VolumeOf share("0.03");
    const struct {
        int boxes;     // Share
        int values;    // Each
        int choices;   // Each
        std::size_t least;
    } tables[] = {
        {40, 8, 1, 16},    // 320 cells: the floor of 16
        {400, 8, 1, 48},   // 3,200 cells: 3 %
        {10, 30, 1, 30},   // a share of 16 would leave values out
        {12, 5, 7, 16},    // two Each axes
        {1, 61, 1, 61},
        {3, 2, 2, 12},     // no more than the floor: every cell
    };
    for (const auto& t : tables) {
        for (std::uint64_t shift : {0, 1, 5, 1000}) {
            SCOPED_TRACE(std::to_string(t.boxes) + " x " + std::to_string(t.values) + " x " + std::to_string(t.choices) +
                         ", shift " + std::to_string(shift));
            const auto cells = SweepCells(shift, Share(t.boxes), Each(t.values), Each(t.choices));
            const std::size_t all = std::size_t(t.boxes * t.values * t.choices);
            EXPECT_EQ(cells.size(), std::min(all, std::max<std::size_t>(t.least, std::size_t(Sweep(int(all))))));
            EXPECT_TRUE(std::is_sorted(cells.begin(), cells.end()));
            EXPECT_EQ(std::set(cells.begin(), cells.end()).size(), cells.size());
            std::set<int> values, choices;
            for (const auto& [box, value, choice] : cells) {
                EXPECT_TRUE(box >= 0 && box < t.boxes && value >= 0 && value < t.values && choice >= 0 &&
                            choice < t.choices);
                values.insert(value);
                choices.insert(choice);
            }
            EXPECT_EQ(int(values.size()), t.values);
            EXPECT_EQ(int(choices.size()), t.choices);
        }
    }
}

// A table run once per type, each type its slice: each slice takes 3 % of its cells and at
// least one (not the floor of a whole sweep), spread over it and with every value of its Each
// axes; between them the types meet every cell of a Share axis.
TEST(SweepTables, ATypesSliceTakesItsShareWithEveryValueOfEachAxis)
{
    const VolumeOf share("0.03");
    std::set<int> others;
    for (std::uint64_t position = 1; position <= 61; ++position) {
        const auto one = SweepSlice(position, Share(60));
        ASSERT_EQ(one.size(), 2u);
        EXPECT_GE(one.back()[0] - one.front()[0], 20);
        for (const auto& [other] : one)
            others.insert(other);
    }
    EXPECT_EQ(others.size(), 60u);

    const auto cells = SweepSlice(5, Share(31), Each(8), Each(3));
    EXPECT_EQ(cells.size(), 23u);  // 3 % of 744, more than the values
    std::set<int> boxes, values, ways;
    for (const auto& [box, value, way] : cells) {
        boxes.insert(box);
        values.insert(value);
        ways.insert(way);
    }
    EXPECT_GE(boxes.size(), 8u);
    EXPECT_EQ(values.size(), 8u);
    EXPECT_EQ(ways.size(), 3u);
    const VolumeOf full("1");
    EXPECT_EQ(SweepSlice(3, Share(60), Each(8)).size(), 480u);
}

}  // namespace
}  // namespace tv::test
