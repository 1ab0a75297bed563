/*
 * Formats the benchmark table on standard output. PrintLine turns each report's per-iteration
 * seconds into the family's time unit through PerSecond and labels the column through Label.
 * Percentage, curve and RMS lines print fractions or coefficients instead of times. Counter values
 * are shortened with decimal prefixes and get "/s" when flagged as rates.
 */
#include "ConsoleReport.h"

#include <cmath>
#include <cstdio>
#include <string>

namespace benchmark::internal {

namespace {

// This is the multiplier from seconds to the unit: 0.0042 s in kMillisecond gives 4.2.
double PerSecond(TimeUnit unit)
{
    switch (unit) {
    case kNanosecond: return 1e9;
    case kMicrosecond: return 1e6;
    case kMillisecond: return 1e3;
    case kSecond: return 1;
    }
    return 1;
}

const char* Label(TimeUnit unit)
{
    switch (unit) {
    case kNanosecond: return "ns";
    case kMicrosecond: return "us";
    case kMillisecond: return "ms";
    case kSecond: return "s";
    }
    return "";
}

// Ten characters, with more decimals for smaller numbers.
std::string Number(double x)
{
    char text[32];
    const double size = std::fabs(x);
    // Precision drops as the magnitude grows, so the width stays ten: 0.5 prints three decimals,
    // 42.7 one and 978 none.
    std::snprintf(text, sizeof text, size < 1 ? "%10.3f" : size < 10 ? "%10.2f" : size < 100 ? "%10.1f" : "%10.0f", x);
    return text;
}

// 978613 as 978.6k: four digits and a prefix.
std::string Human(double x)
{
    static const char* const prefixes[] = {"", "k", "M", "G", "T"};
    int p = 0;
    // The loop stops at the largest prefix "T", so 5e15 prints as 5000T.
    while (std::fabs(x) >= 1000 && p < 4) {
        x /= 1000;
        ++p;
    }
    char text[32];
    std::snprintf(text, sizeof text, "%.4g%s", x, prefixes[p]);
    return text;
}

std::string Counters(const Report& line)
{
    std::string text;
    for (const auto& [name, counter] : line.counters) {
        text += " " + name + "=";
        // A percentage line's counters are fractions like its times, so they are scaled by 100
        // too.
        if (line.kind == Report::Kind::Percentage)
            text += Human(counter.value * 100) + "%";
        else
            text += Human(counter.value) + (counter.flags & Counter::kIsRate ? "/s" : "");
    }
    return text;
}

}  // namespace

void PrintHeader(std::size_t nameWidth)
{
    // The rule spans the name column plus 61 characters: 45 for the time, CPU and iterations
    // columns with their spaces, and 16 for " UserCounters...".
    const std::string rule(nameWidth + 61, '-');
    std::printf("%s\n%-*s %10s %-4s %10s %-4s %12s UserCounters...\n%s\n", rule.c_str(), int(nameWidth), "Benchmark",
                "Time", "", "CPU", "", "Iterations", rule.c_str());
}

void PrintLine(const Report& line, std::size_t nameWidth)
{
    std::printf("%-*s ", int(nameWidth), line.name.c_str());
    // An errored run shows only its message, with no times or counters.
    if (!line.error.empty()) {
        std::printf("ERROR OCCURRED: '%s'\n", line.error.c_str());
        return;
    }
    const double scale = PerSecond(line.unit);
    switch (line.kind) {
    case Report::Kind::Time:
        std::printf("%s %-4s %s %-4s %12lld", Number(line.realTime * scale).c_str(), Label(line.unit),
                    Number(line.cpuTime * scale).c_str(), Label(line.unit), static_cast<long long>(line.iterations));
        break;
    case Report::Kind::Percentage:
        std::printf("%s %-4s %s %-4s %12lld", Number(line.realTime * 100).c_str(), "%",
                    Number(line.cpuTime * 100).c_str(), "%", static_cast<long long>(line.iterations));
        break;
    case Report::Kind::BigO:
        // A coefficient in the time unit, per unit of the curve: often small.
        std::printf("%10.4g %-4s %10.4g %-4s %12s", line.realTime * scale, line.curve.c_str(), line.cpuTime * scale,
                    line.curve.c_str(), "");
        break;
    case Report::Kind::Rms:
        // The RMS is a fraction of the mean time, printed as a whole percentage: 0.034 shows as 3.
        std::printf("%10.0f %-4s %10.0f %-4s %12s", line.realTime * 100, "%", line.cpuTime * 100, "%", "");
        break;
    }
    std::printf("%s\n", Counters(line).c_str());
}

}  // namespace benchmark::internal
