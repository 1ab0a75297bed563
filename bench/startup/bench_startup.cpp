// Start-up to the first window shown: each command started in turn, round after round,
// each round beginning with the next command, so that all of them meet the same states of
// the machine (a program starts slower just after another has ended); then the median
// time of each, and its ratio to the last command's, the bare window it is compared with.
//   bench_startup ROUNDS COMMAND... BARE-COMMAND
#include "FirstWindow.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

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
    std::vector<double> medians;
    for (std::vector<double>& t : times) {
        std::sort(t.begin(), t.end());
        medians.push_back(t[t.size() / 2]);
    }
    std::printf("%-60s %10s %10s %10s %8s\n", "command", "median ms", "min ms", "max ms", "ratio");
    for (std::size_t i = 0; i < commands.size(); ++i)
        std::printf("%-60s %10.1f %10.1f %10.1f %8.3f\n", commands[i].c_str(), medians[i] * 1000, times[i].front() * 1000,
                    times[i].back() * 1000, medians[i] / medians.back());
    return 0;
}
