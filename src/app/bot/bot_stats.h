// The figures of many runs played by a bot: the spread of run length (seconds, metres, score),
// the share of the score the coins gave, why the runs ended (each cause's share of the catches) and
// how far into the score zones they got; as a table for a person and as JSON (with every run) for
// the plotting script.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/bot/run_watcher.h"

namespace Halbrook::App {

class BotStats {
  public:
    struct Run {
        std::string seed;
        RunWatcher::Result result;
    };

    // `player` and `skill` name who played, for the output.
    BotStats(std::string player, float skill, std::vector<Run> runs);

    std::string Table() const;
    std::string Json() const;

    // The score zone a score reaches: 0 up to 200, 1 above 200, 2 above 500, 3 above 1000,
    // 4 above 2000 (the difficulty curve's zones).
    static int ZoneOf(int score);
    // The value at `share` (0 to 1) of the sorted values, interpolated; 0 for none.
    static double Quantile(std::vector<double> values, double share);

  private:
    std::vector<double> Column(double RunWatcher::Result::*field) const;
    std::vector<double> Scores() const;
    // The runs the crusher ended with `cause`; the runs whose highest score zone is `zone`.
    long CaughtBy(std::string_view cause) const;
    // Every cause the caught runs name, the most frequent first (then by name).
    std::vector<std::string> Causes() const;
    long Caught() const;
    long EndedInZone(int zone) const;
    double CoinShare() const;

    std::string player_;
    float skill_;
    std::vector<Run> runs_;
};

}  // namespace Halbrook::App
