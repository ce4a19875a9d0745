// The search for a way through an obstacle batch, on batches drawn by hand: it finds the way
// where there is one (a gap one column wide, a track when its train has passed) and none where
// a row is shut, a gap is only reached by cutting a wall's corner, a train never leaves the
// track or the crusher leaves too little time.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/bot/route_search.h"

namespace Halbrook::App {
namespace {

// A batch of `rows` open rows with the rows given put in.
std::vector<std::string> Batch(int rows, std::vector<std::pair<int, std::string>> drawn) {
    std::vector<std::string> cells(static_cast<std::size_t>(rows), "..........");
    for (auto& [row, text] : drawn)
        cells[static_cast<std::size_t>(row)] = text;
    return cells;
}

// A train on rows 10 and 11 covering x from..to, standing there for `standSeconds`, then
// covering the whole track.
RouteSearch::Sweep Train(float from, float to, float standSeconds) {
    return {10, 11, [=](float seconds) {
                return seconds < standSeconds ? std::pair{from, to} : std::pair{0.0f, 10.0f};
            }};
}

struct Case {
    const char* name;
    std::vector<std::string> cells;
    std::vector<RouteSearch::Sweep> sweeps;
    float seconds;
    bool route;
};

class RouteSearchTest : public ::testing::TestWithParam<Case> {};

TEST_P(RouteSearchTest, FindsAWayExactlyWhenThereIsOne) {
    const Case& c = GetParam();
    EXPECT_EQ(RouteSearch(c.cells, c.sweeps).FindsRoute(c.seconds), c.route);
}

INSTANTIATE_TEST_SUITE_P(
    HandMadeBatches, RouteSearchTest,
    ::testing::Values(
        Case{"Open", Batch(40, {}), {}, 10.0f, true},
        Case{"OneColumnGap", Batch(40, {{5, "BBBBBBB.BB"}}), {}, 10.0f, true},
        Case{"GapsThatZigZag",
             Batch(40, {{5, "B.BBBBBBBB"}, {8, "BBBBBBBB.B"}, {11, "BBBB.BBBBB"}}),
             {},
             10.0f,
             true},
        Case{"ShutRow", Batch(40, {{20, "BBBBBBBBBB"}}), {}, 10.0f, false},
        // The only gap in row 6 lies diagonally past the end of row 5's gap.
        Case{"GapOnlyPastACorner",
             Batch(40, {{5, "BBBB.BBBBB"}, {6, "BBBBB.BBBB"}}),
             {},
             10.0f,
             false},
        // Seven steps sideways between the gaps: 4.8 seconds in all.
        Case{"TimeToGoSideways", Batch(40, {{5, "B.BBBBBBBB"}, {7, "BBBBBBBB.B"}}), {}, 5.0f, true},
        Case{"TooLittleTimeToGoSideways",
             Batch(40, {{5, "B.BBBBBBBB"}, {7, "BBBBBBBB.B"}}),
             {},
             4.5f,
             false},
        Case{"TrackLeftFreeAtOneEnd", Batch(40, {}), {Train(0.0f, 8.0f, 100.0f)}, 10.0f, true},
        Case{"TrainNeverLeavesTheTrack", Batch(40, {}), {Train(0.0f, 10.0f, 100.0f)}, 10.0f, false},
        // The end of the track stands free only for the first half second: too soon to reach.
        Case{"TrackFreeOnlyBeforeItIsReached",
             Batch(40, {}),
             {Train(0.0f, 8.0f, 0.5f)},
             10.0f,
             false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Halbrook::App
