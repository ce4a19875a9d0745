#include "app/bot/bot_stats.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <map>

#include "app/json_writer.h"

namespace Halbrook::App {
namespace {

// Table's heading line spells these shares out by hand and must change with them; Json derives its
// keys from them.
constexpr std::array<double, 5> kShares{0.1, 0.25, 0.5, 0.75, 0.9};
constexpr std::array<int, 4> kZoneBounds{200, 500, 1000, 2000};

// `format` must hold exactly one conversion for a double; text beyond 63 characters is cut off.
std::string Format(const char* format, double value) {
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

}  // namespace

BotStats::BotStats(std::string player, float skill, std::vector<Run> runs)
    : player_(std::move(player)), skill_(skill), runs_(std::move(runs)) {}

// Counts the bounds the score exceeds, so a score equal to a bound stays in the lower zone: 500
// passes only 200 and gives 1, 501 gives 2.
int BotStats::ZoneOf(int score) {
    int zone = 0;
    for (const int bound : kZoneBounds) {
        if (score > bound) ++zone;
    }
    return zone;
}

// Takes its own copy to sort, which leaves the caller's order alone. For 10, 20, 30, 40 and a
// share of 0.25, `at` is 0.75, so the result lies three quarters of the way from 10 to 20: 17.5.
double BotStats::Quantile(std::vector<double> values, double share) {
    if (values.empty()) return 0.0;
    std::sort(values.begin(), values.end());
    // The size is unsigned: without the return above, an empty list would wrap round here.
    const double at = share * static_cast<double>(values.size() - 1);
    const auto below = static_cast<std::size_t>(at);
    // At a share of 1 `below` is already the last index, so the upper neighbour is held there.
    const std::size_t above = std::min(below + 1, values.size() - 1);
    return values[below] + (values[above] - values[below]) * (at - static_cast<double>(below));
}

std::vector<double> BotStats::Column(double RunWatcher::Result::*field) const {
    std::vector<double> values;
    for (const Run& run : runs_)
        values.push_back(run.result.*field);
    return values;
}

std::vector<double> BotStats::Scores() const {
    std::vector<double> scores;
    for (const Run& run : runs_)
        scores.push_back(run.result.score);
    return scores;
}

// A run that was not caught is left out whatever its cause says; Table counts those separately.
long BotStats::CaughtBy(std::string_view cause) const {
    return std::count_if(runs_.begin(), runs_.end(), [&](const Run& run) {
        return run.result.caught && run.result.cause == cause;
    });
}

std::vector<std::string> BotStats::Causes() const {
    std::map<std::string, long> counts;
    for (const Run& run : runs_) {
        if (run.result.caught) ++counts[run.result.cause];
    }
    std::vector<std::string> causes;
    for (const auto& [cause, count] : counts)
        causes.push_back(cause);
    std::stable_sort(causes.begin(), causes.end(), [&](const std::string& a, const std::string& b) {
        return counts[a] > counts[b];
    });
    return causes;
}

long BotStats::Caught() const {
    return std::count_if(runs_.begin(), runs_.end(),
                         [](const Run& run) { return run.result.caught; });
}

long BotStats::EndedInZone(int zone) const {
    return std::count_if(runs_.begin(), runs_.end(),
                         [&](const Run& run) { return ZoneOf(run.result.score) == zone; });
}

// Divides the totals, so high-scoring runs weigh more: 10 of 100 and 90 of 300 give 0.25, not the
// 0.2 that averaging the two shares would.
double BotStats::CoinShare() const {
    double coins = 0.0;
    double score = 0.0;
    for (const Run& run : runs_) {
        coins += run.result.coinScore;
        score += run.result.score;
    }
    return score > 0.0 ? coins / score : 0.0;
}

std::string BotStats::Table() const {
    std::string text = player_ + " (skill " + Format("%.2f", skill_) + "), " +
                       std::to_string(runs_.size()) + " runs\n";
    text += "               p10      p25      p50      p75      p90\n";
    const auto row = [&](const char* name, const std::vector<double>& values, double scale) {
        text += name;
        for (const double share : kShares)
            text += Format(" %8.1f", Quantile(values, share) * scale);
        text += "\n";
    };
    row("seconds   ", Column(&RunWatcher::Result::seconds), 1.0);
    row("metres    ", Column(&RunWatcher::Result::distance), 1.0);
    row("score     ", Scores(), 1.0);
    row("low stam %", Column(&RunWatcher::Result::lowStaminaShare), 100.0);
    text += "coins' share of the score: " + Format("%.1f %%", CoinShare() * 100.0) + "\n";
    const long caught = Caught();
    text += "caught " + std::to_string(caught) + ", not caught " +
            std::to_string(static_cast<long>(runs_.size()) - caught) +
            "; why (share of catches):\n";
    for (const std::string& cause : Causes()) {
        const double count = static_cast<double>(CaughtBy(cause));
        char line[96];
        std::snprintf(line, sizeof line, "  %-10s %4.0f  %5.1f %%\n", cause.c_str(), count,
                      100.0 * count / static_cast<double>(caught));
        text += line;
    }
    text += "highest score zone reached:";
    for (int zone = 0; zone <= static_cast<int>(kZoneBounds.size()); ++zone)
        text += " " + std::to_string(zone) + ": " + std::to_string(EndedInZone(zone));
    return text + "\n";
}

std::string BotStats::Json() const {
    JsonWriter json;
    json.BeginObject();
    json.Key("player");
    json.String(player_);
    json.Key("skill");
    json.Number(skill_);
    json.Key("coinShare");
    json.Number(CoinShare());
    json.Key("quantiles");
    json.BeginObject();
    const std::pair<const char*, std::vector<double>> columns[] = {
        {"seconds", Column(&RunWatcher::Result::seconds)},
        {"distance", Column(&RunWatcher::Result::distance)},
        {"score", Scores()},
    };
    for (const auto& [name, values] : columns) {
        json.Key(name);
        json.BeginObject();
        for (const double share : kShares) {
            json.Key("p" + std::to_string(static_cast<int>(share * 100.0 + 0.5)));
            json.Number(Quantile(values, share));
        }
        json.EndObject();
    }
    json.EndObject();
    json.Key("causes");
    json.BeginObject();
    for (const std::string& cause : Causes()) {
        json.Key(cause);
        json.Integer(CaughtBy(cause));
    }
    json.EndObject();
    json.Key("zones");
    json.BeginArray();
    for (int zone = 0; zone <= static_cast<int>(kZoneBounds.size()); ++zone)
        json.Integer(EndedInZone(zone));
    json.EndArray();
    json.Key("runs");
    json.BeginArray();
    for (const Run& run : runs_) {
        const auto number = [&](const char* key, double value) {
            json.Key(key);
            json.Number(value);
        };
        json.BeginObject();
        json.Key("seed");
        json.String(run.seed);
        json.Key("caught");
        json.Bool(run.result.caught);
        json.Key("cause");
        json.String(run.result.cause);
        number("seconds", run.result.seconds);
        number("distance", run.result.distance);
        json.Key("score");
        json.Integer(run.result.score);
        number("coinScore", run.result.coinScore);
        number("lowStaminaShare", run.result.lowStaminaShare);
        json.EndObject();
    }
    json.EndArray();
    json.EndObject();
    return json.Text() + "\n";
}

}  // namespace Halbrook::App
