/*
 * Runs the registered benchmarks with the flags and console table of Google Benchmark's runner.
 * Initialize moves the --benchmark_ flags it knows from the arguments into file-wide options.
 * RunSpecifiedBenchmarks expands each family into one instance per argument, filters the instances
 * by name and measures them. Each repetition calls the benchmark's function once with a fixed
 * iteration count: the first repetition searches for a count that meets the minimum time, and
 * later ones reuse it. Runs print as they finish, followed by each instance's aggregates and each
 * family's complexity fit.
 */
#include "ConsoleReport.h"
#include "Registry.h"
#include "Statistics.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <regex>
#include <string>
#include <string_view>
#include <thread>

namespace benchmark {

namespace {

using internal::Report;

struct Options {
    std::string filter;  // a regular expression; empty for all, a leading '-' negates it
    int repetitions = 1;
    double minTime = 0.5;  // CPU seconds a run must last to count
    IterationCount iterations = 0;  // or this fixed number of iterations
    // When set, only aggregate lines print for repeated runs; errored runs still print.
    bool aggregatesOnly = false;
    // When set, the selected names are listed instead of run.
    bool list = false;
};

// Initialize sets these and the run reads them, so Initialize must be called first.
Options options;

// This caps both a fixed count and the growth search.
const IterationCount MaxIterations = 1'000'000'000;

// The text after "--benchmark_<name>=", or "true" for a bare "--benchmark_<name>".
bool FlagValue(std::string_view arg, std::string_view name, std::string& value)
{
    if (!arg.starts_with("--benchmark_"))
        return false;
    // The 12 is the length of "--benchmark_".
    arg.remove_prefix(12);
    if (!arg.starts_with(name))
        return false;
    arg.remove_prefix(name.size());
    if (arg.empty()) {
        value = "true";
        return true;
    }
    // A name that is only a prefix of the argument, as "filter" in "--benchmark_filterx", fails
    // here because the next character is not '='.
    if (arg.front() != '=')
        return false;
    value = arg.substr(1);
    return true;
}

bool ParseBoolean(const std::string& text, bool& value)
{
    // Any other text fails and leaves value unchanged.
    if (text == "true" || text == "1" || text == "yes" || text == "on")
        value = true;
    else if (text == "false" || text == "0" || text == "no" || text == "off")
        value = false;
    else
        return false;
    return true;
}

// A number and nothing else but the suffix allowed, if any.
bool ParseNumber(const std::string& text, double& value, std::string_view suffix = {})
{
    std::size_t used = 0;
    try {
        value = std::stod(text, &used);
    } catch (const std::exception&) {
        return false;
    }
    const std::string_view rest = std::string_view(text).substr(used);
    // With suffix "s", "2s" passes, while "2ms" or "2x" fails.
    return rest.empty() || rest == suffix;
}

// "--benchmark_min_time=0.5" or "0.5s": CPU seconds; "100x": a fixed number of iterations.
bool ParseMinTime(const std::string& text)
{
    double x = 0;
    // The 'x' form is chosen by the last character. "0x" and counts above MaxIterations fail, and
    // "2.5x" is truncated to 2.
    if (!text.empty() && text.back() == 'x') {
        if (!ParseNumber(text, x, "x") || x < 1 || x > double(MaxIterations))
            return false;
        options.iterations = IterationCount(x);
        return true;
    }
    // The negated test also rejects NaN.
    if (!ParseNumber(text, x, "s") || !(x > 0))
        return false;
    options.minTime = x;
    return true;
}

bool Parse(std::string_view arg)
{
    std::string value;
    double number = 0;
    if (FlagValue(arg, "filter", value)) {
        // "all" and a bare flag both clear the filter, which selects everything.
        options.filter = value == "all" || value == "true" ? "" : value;
        return true;
    }
    if (FlagValue(arg, "repetitions", value)) {
        // Only whole numbers of at least one are taken: "3" and "3.0" pass, "2.5" fails.
        if (!ParseNumber(value, number) || number < 1 || number != std::floor(number))
            return false;
        options.repetitions = int(number);
        return true;
    }
    if (FlagValue(arg, "min_time", value))
        return ParseMinTime(value);
    if (FlagValue(arg, "report_aggregates_only", value) || FlagValue(arg, "display_aggregates_only", value))
        return ParseBoolean(value, options.aggregatesOnly);
    if (FlagValue(arg, "list_tests", value))
        return ParseBoolean(value, options.list);
    // Any other argument is unrecognised and stays in argv.
    return false;
}

struct Instance {
    const internal::Benchmark* family;
    std::vector<std::int64_t> args;
    std::string name;
};

std::vector<Instance> Selected()
{
    // With a leading '-' the rest is compiled and a match excludes, so "-Cached" selects every
    // instance whose name lacks "Cached". An invalid expression throws std::regex_error out of the
    // run.
    const bool negate = !options.filter.empty() && options.filter.front() == '-';
    const std::regex filter(negate ? options.filter.substr(1) : options.filter, std::regex::extended);
    std::vector<Instance> selected;
    for (const auto& family : internal::Families()) {
        std::vector<Instance> instances;
        // A family without arguments gives one instance under its bare name; otherwise each
        // argument gives "Name/arg", such as "LoadAllFields/500".
        if (family->Args().empty())
            instances.push_back({family.get(), {}, family->Name()});
        for (std::int64_t arg : family->Args())
            instances.push_back({family.get(), {arg}, family->Name() + "/" + std::to_string(arg)});
        for (Instance& instance : instances)
            if (std::regex_search(instance.name, filter) != negate)
                selected.push_back(std::move(instance));
    }
    return selected;
}

struct Run {
    Report report;
    double realSeconds = 0;
    double cpuSeconds = 0;
    std::int64_t n = 0;
};

// One call of the benchmark's function, its loop made to run `iterations` times.
Run Measure(const Instance& instance, IterationCount iterations)
{
    State state(instance.args, iterations);
    instance.family->Body()(state);
    Run run;
    run.realSeconds = state.RealSeconds();
    run.cpuSeconds = state.CpuSeconds();
    run.n = state.complexity_length_n();
    Report& r = run.report;
    r.name = instance.name;
    r.unit = instance.family->TimeUnitOf();
    r.error = state.error_message();
    // A loop that ended early without SkipWithError still counts as an error.
    if (r.error.empty() && state.iterations() != iterations)
        r.error = "the benchmark returned before its loop ended";
    r.iterations = state.iterations();
    // With no iterations the times stay 0, and nothing is divided by zero.
    if (r.iterations == 0)
        return run;
    r.realTime = run.realSeconds / double(r.iterations);
    r.cpuTime = run.cpuSeconds / double(r.iterations);
    for (auto [name, counter] : state.counters) {
        // A counter flagged as invariant and as a rate, set to 5000 over 10 iterations that took 2
        // CPU seconds, becomes 5000 × 10 / 2 = 25000 per second.
        if (counter.flags & Counter::kIsIterationInvariant)
            counter.value *= double(r.iterations);
        if (counter.flags & Counter::kAvgIterations)
            counter.value /= double(r.iterations);
        // Rates are divided by CPU seconds, not real time.
        if (counter.flags & Counter::kIsRate)
            counter.value /= run.cpuSeconds;
        r.counters[name] = counter;
    }
    return run;
}

// A repetition of the benchmark. The first finds how many iterations make a run last the
// minimum time, starting from one and growing by what the last run took (aiming 40 %
// beyond, as runs vary; tenfold at most when a run was too short to judge from); the
// others make as many.
Run Repetition(const Instance& instance, IterationCount& iterations)
{
    // Later repetitions reuse the count that the first one settled on.
    if (iterations > 0)
        return Measure(instance, iterations);
    IterationCount next = options.iterations > 0 ? options.iterations : 1;
    for (;;) {
        Run run = Measure(instance, next);
        // The search stops on a fixed count, an error, the cap, enough CPU time, or real time
        // reaching five times the minimum, which ends runs that mostly wait.
        if (options.iterations > 0 || !run.report.error.empty() || next >= MaxIterations
            || run.cpuSeconds >= options.minTime || run.realSeconds >= 5 * options.minTime) {
            iterations = next;
            return run;
        }
        // With minTime 0.5, a run of 100 iterations taking 0.1 CPU s gives factor 0.7 / 0.1 = 7,
        // so 700 next. One taking 0.01 s, which is under 0.05, gives factor 10, so 1000 next.
        const double factor = run.cpuSeconds > options.minTime / 10 ? options.minTime * 1.4 / run.cpuSeconds : 10;
        // The count grows by at least one each time and never exceeds the cap.
        next = std::min(MaxIterations, std::max(next + 1, IterationCount(std::llround(factor * double(next)))));
    }
}

void PrintContext()
{
    char date[64];
    const std::time_t now = std::time(nullptr);
    std::strftime(date, sizeof date, "%Y-%m-%d %H:%M:%S", std::localtime(&now));
    std::fprintf(stderr, "%s\nRun on (%u CPUs), with the stand-in for Google Benchmark\n", date,
                 std::thread::hardware_concurrency());
#ifndef NDEBUG
    std::fprintf(stderr, "***WARNING*** Built without optimisation; its timings are not representative.\n");
#endif
}

std::size_t NameWidth(const std::vector<Instance>& selected)
{
    std::size_t width = 10;
    for (const Instance& instance : selected) {
        // Seven extra characters leave room for the "_median" suffix of aggregate lines, and five
        // for a family's "_BigO".
        width = std::max(width, instance.name.size() + (options.repetitions > 1 ? 7 : 0));
        if (instance.family->ComplexityOf() != oNone)
            width = std::max(width, instance.family->Name().size() + 5);
    }
    return width;
}

}  // namespace

void Initialize(int* argc, char** argv)
{
    int kept = 1;
    // Recognised flags are dropped and the rest are packed forward, keeping the program name at
    // index 0; the slot after them is set to null.
    for (int i = 1; i < *argc; ++i)
        if (!Parse(argv[i]))
            argv[kept++] = argv[i];
    argv[kept] = nullptr;
    *argc = kept;
}

bool ReportUnrecognizedArguments(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i)
        std::fprintf(stderr, "%s: error: unrecognized command-line flag: %s\n", argv[0], argv[i]);
    // Returns true when any argument is left over, after each has been printed.
    return argc > 1;
}

std::size_t RunSpecifiedBenchmarks()
{
    const std::vector<Instance> selected = Selected();
    // Listing prints only names, with no context or table.
    if (options.list) {
        for (const Instance& instance : selected)
            std::printf("%s\n", instance.name.c_str());
        return selected.size();
    }
    PrintContext();
    const std::size_t width = NameWidth(selected);
    internal::PrintHeader(width);
    auto print = [width](const Report& line) {
        internal::PrintLine(line, width);
        std::fflush(stdout);
    };
    // Family by family, so that each family's curve follows its runs.
    for (auto first = selected.begin(); first != selected.end();) {
        const internal::Benchmark& family = *first->family;
        std::vector<Report> familyRuns;
        std::vector<std::int64_t> ns;
        // A family's instances are adjacent because Selected walks family by family, so this loop
        // takes them together.
        for (; first != selected.end() && first->family == &family; ++first) {
            std::vector<Report> repetitions;
            // The count is reset for each instance, so each argument searches for its own count.
            IterationCount iterations = 0;
            for (int r = 0; r < options.repetitions; ++r) {
                const Run run = Repetition(*first, iterations);
                repetitions.push_back(run.report);
                familyRuns.push_back(run.report);
                ns.push_back(run.n);
                if (!options.aggregatesOnly || options.repetitions == 1 || !run.report.error.empty())
                    print(run.report);
                // An error ends this instance's repetitions, leaving its aggregates fewer good
                // runs.
                if (!run.report.error.empty())
                    break;
            }
            for (const Report& line : internal::Aggregates(repetitions))
                print(line);
        }
        // The fit uses every repetition of every instance in the family, each paired with its own
        // n.
        if (family.ComplexityOf() != oNone)
            for (const Report& line : internal::Complexity(family.Name(), family.ComplexityOf(), familyRuns, ns))
                print(line);
    }
    // Returns the number of selected instances, including those that failed.
    return selected.size();
}

// Nothing is held between runs.
void Shutdown() {}

}  // namespace benchmark
