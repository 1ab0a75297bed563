// Start-up to the first window shown: each command started in turn, round after round,
// each round beginning with the next command, so that all of them meet the same states of
// the machine (a program starts slower just after another has ended); then the median
// time of each, and its ratio to the last command's, the bare window it is compared with,
// with the range that ratio is likely to fall in from one run to another.
//   bench_startup ROUNDS COMMAND... BARE-COMMAND
#include "FirstWindow.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace {

double Median(std::vector<double> times)
{
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

// The ratio of the medians of a command and the bare window over the rounds drawn again
// at random, with replacement and each round's two times together (they met the same
// state of the machine), a thousand times: the 5th and the 95th percentile of the ratios.
std::pair<double, double> LikelyRange(const std::vector<double>& times, const std::vector<double>& bare)
{
    std::mt19937 draw(1);
    std::uniform_int_distribution<std::size_t> round(0, times.size() - 1);
    std::vector<double> ratios, a(times.size()), b(times.size());
    for (int resample = 0; resample < 1000; ++resample) {
        for (std::size_t k = 0; k < times.size(); ++k) {
            const std::size_t r = round(draw);
            a[k] = times[r];
            b[k] = bare[r];
        }
        ratios.push_back(Median(a) / Median(b));
    }
    std::sort(ratios.begin(), ratios.end());
    return {ratios[50], ratios[949]};
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s ROUNDS COMMAND... BARE-COMMAND\n", argv[0]);
        return 2;
    }
    const int rounds = std::atoi(argv[1]);
    const std::vector<std::string> commands(argv + 2, argv + argc);
    std::vector<std::vector<double>> times(commands.size());
    for (int round = 0; round < rounds; ++round)
        for (std::size_t turn = 0; turn < commands.size(); ++turn) {
            const std::size_t i = (std::size_t(round) + turn) % commands.size();
            const std::optional<double> seconds = SecondsToFirstWindow(commands[i]);
            if (!seconds) {
                std::fprintf(stderr, "no window from: %s\n", commands[i].c_str());
                return 1;
            }
            times[i].push_back(*seconds);
        }
    // The first column as wide as the longest command.
    int width = 0;
    for (const std::string& command : commands)
        width = std::max(width, int(command.size()));
    std::printf("%-*s %10s %10s %10s %8s %15s\n", width, "command", "median ms", "min ms", "max ms", "ratio",
                "90% likely");
    const double bareMedian = Median(times.back());
    for (std::size_t i = 0; i < commands.size(); ++i) {
        const double median = Median(times[i]);
        const auto [least, most] = LikelyRange(times[i], times.back());
        const auto [fastest, slowest] = std::minmax_element(times[i].begin(), times[i].end());
        std::printf("%-*s %10.1f %10.1f %10.1f %8.3f %7.3f-%-7.3f\n", width, commands[i].c_str(), median * 1000,
                    *fastest * 1000, *slowest * 1000, median / bareMedian, least, most);
    }
    return 0;
}
