/*
 * Derives the extra table lines from measured reports. Over a benchmark's repetitions it computes
 * the mean, median, standard deviation and coefficient of variation of real time, CPU time and
 * each counter. For a family it makes a least-squares fit to a complexity curve, with its RMS
 * error relative to the mean time. Only error-free reports take part.
 */
#include "Statistics.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numeric>
#include <set>

namespace benchmark::internal {

namespace {

double Mean(const std::vector<double>& v)
{
    return std::accumulate(v.begin(), v.end(), 0.0) / double(v.size());
}

double Median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const std::size_t half = v.size() / 2;
    // Even sizes average the two middle values: {1, 2, 3, 10} gives 2.5.
    return v.size() % 2 ? v[half] : (v[half - 1] + v[half]) / 2;
}

// The sample's standard deviation (n - 1 in the divisor).
double StdDev(const std::vector<double>& v)
{
    const double mean = Mean(v);
    double squares = 0;
    for (double x : v)
        squares += (x - mean) * (x - mean);
    // This needs at least two values, which Aggregates ensures before calling it.
    return std::sqrt(squares / double(v.size() - 1));
}

double CoefficientOfVariation(const std::vector<double>& v)
{
    return StdDev(v) / Mean(v);
}

struct Statistic {
    const char* suffix;
    double (*compute)(const std::vector<double>&);
    Report::Kind kind;
};

double MedianOf(const std::vector<double>& v) { return Median(v); }

// Each entry gives one aggregate line, in this order. The coefficient of variation is a ratio, so
// it prints as a percentage.
const Statistic Statistics[] = {
    {"_mean", Mean, Report::Kind::Time},
    {"_median", MedianOf, Report::Kind::Time},
    {"_stddev", StdDev, Report::Kind::Time},
    {"_cv", CoefficientOfVariation, Report::Kind::Percentage},
};

struct Curve {
    BigO complexity;
    const char* name;
    double (*f)(double n);
};

const Curve Curves[] = {
    {o1, "(1)", [](double) { return 1.0; }},
    {oLogN, "lgN", [](double n) { return std::log2(n); }},
    {oN, "N", [](double n) { return n; }},
    {oNLogN, "NlgN", [](double n) { return n * std::log2(n); }},
    {oNSquared, "N^2", [](double n) { return n * n; }},
    {oNCubed, "N^3", [](double n) { return n * n * n; }},
};

struct Fit {
    double coefficient;
    double rms;  // relative to the mean time
};

// The least-squares coefficient c of time = c * f(n), and the error left.
Fit FitTo(const Curve& curve, const std::vector<double>& ns, const std::vector<double>& times)
{
    double fSquared = 0, timeF = 0;
    for (std::size_t i = 0; i < ns.size(); ++i) {
        fSquared += curve.f(ns[i]) * curve.f(ns[i]);
        timeF += times[i] * curve.f(ns[i]);
    }
    // Minimising the sum of (time − c·f(n))² gives c = Σ time·f / Σ f². Times 2 and 4 at n 1 and 2
    // on the N curve give c = (2 + 8) / (1 + 4) = 2, an exact fit with RMS 0.
    const double c = timeF / fSquared;
    double squares = 0;
    for (std::size_t i = 0; i < ns.size(); ++i)
        squares += std::pow(times[i] - c * curve.f(ns[i]), 2);
    // The RMS is divided by the mean time so that curves compare at any scale: an RMS of 0.1 ms
    // over a mean of 2 ms gives 0.05.
    return {c, std::sqrt(squares / double(ns.size())) / Mean(times)};
}

}  // namespace

std::vector<Report> Aggregates(const std::vector<Report>& repetitions)
{
    std::vector<const Report*> valid;
    for (const Report& r : repetitions)
        if (r.error.empty())
            valid.push_back(&r);
    // With fewer than two good repetitions there is no spread, so no aggregate lines are made.
    if (valid.size() < 2)
        return {};
    auto values = [&](const std::function<double(const Report&)>& of) {
        std::vector<double> v;
        for (const Report* r : valid)
            v.push_back(of(*r));
        return v;
    };
    std::vector<Report> lines;
    for (const Statistic& s : Statistics) {
        Report line;
        line.name = repetitions.front().name + s.suffix;
        line.kind = s.kind;
        line.unit = repetitions.front().unit;
        line.iterations = IterationCount(valid.size());
        line.realTime = s.compute(values([](const Report& r) { return r.realTime; }));
        line.cpuTime = s.compute(values([](const Report& r) { return r.cpuTime; }));
        // Counter names come from the first valid report. Every other valid report must have the
        // same names, since at() throws otherwise.
        for (const auto& [name, counter] : valid.front()->counters) {
            const double v = s.compute(values([&](const Report& r) { return r.counters.at(name).value; }));
            // The flags are kept, so a rate still prints with "/s".
            line.counters[name] = Counter(v, counter.flags);
        }
        lines.push_back(line);
    }
    return lines;
}

std::vector<Report> Complexity(const std::string& family, BigO complexity, const std::vector<Report>& runs,
                               const std::vector<std::int64_t>& ns)
{
    std::vector<double> n, real, cpu;
    for (std::size_t i = 0; i < runs.size(); ++i)
        if (runs[i].error.empty() && ns[i] > 0) {
            n.push_back(double(ns[i]));
            real.push_back(runs[i].realTime);
            cpu.push_back(runs[i].cpuTime);
        }
    // The fit needs at least two distinct sizes; repetitions at a single size cannot determine a
    // curve.
    if (std::set<double>(n.begin(), n.end()).size() < 2)
        return {};
    const Curve* best = nullptr;
    // A fixed complexity takes its own curve. oAuto takes the curve with the least relative RMS on
    // CPU time, and on a tie the earlier curve stays.
    for (const Curve& curve : Curves)
        if (curve.complexity == complexity
            || (complexity == oAuto && (!best || FitTo(curve, n, cpu).rms < FitTo(*best, n, cpu).rms)))
            best = &curve;
    // A complexity that matches no curve, such as oNone, gives no lines.
    if (!best)
        return {};
    const Fit realFit = FitTo(*best, n, real);
    const Fit cpuFit = FitTo(*best, n, cpu);
    Report bigO;
    bigO.name = family + "_BigO";
    bigO.kind = Report::Kind::BigO;
    bigO.unit = runs.front().unit;
    bigO.realTime = realFit.coefficient;
    bigO.cpuTime = cpuFit.coefficient;
    bigO.curve = best->name;
    // The RMS line is copied from the BigO line for its unit and curve name, then given its own
    // name, kind and values.
    Report rms = bigO;
    rms.name = family + "_RMS";
    rms.kind = Report::Kind::Rms;
    rms.realTime = realFit.rms;
    rms.cpuTime = cpuFit.rms;
    return {bigO, rms};
}

}  // namespace benchmark::internal
