#pragma once

// The part of Google Benchmark's interface that our benchmarks use, for builds where the
// library itself is not to be had (the cross build for Windows: Debian packages it for
// the build machine only). The benchmarks compile unchanged against either, and this one
// measures as the library does: a run's iterations grow until its CPU time reaches the
// minimum time, each run reports real and CPU time per iteration, and repetitions give
// their mean, median, standard deviation and coefficient of variation.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace benchmark {

using IterationCount = std::int64_t;

enum TimeUnit { kNanosecond, kMicrosecond, kMillisecond, kSecond };

// The curves a family's times are fitted to; oAuto takes the one that fits best.
enum BigO { oNone, o1, oN, oNSquared, oNCubed, oLogN, oNLogN, oAuto };

// A figure a benchmark reports beside its times. A rate is divided by the run's CPU
// time; an iteration-invariant value is multiplied by the iterations, an
// iteration-average one divided by them.
class Counter {
public:
    enum Flags {
        kDefaults = 0,
        kIsRate = 1 << 0,
        kIsIterationInvariant = 1 << 2,
        kIsIterationInvariantRate = kIsRate | kIsIterationInvariant,
        kAvgIterations = 1 << 3,
        kAvgIterationsRate = kIsRate | kAvgIterations,
    };

    Counter(double v = 0., Flags f = kDefaults) : value(v), flags(f) {}
    operator const double&() const { return value; }
    operator double&() { return value; }

    double value;
    Flags flags;
};

using UserCounters = std::map<std::string, Counter>;

// Keeps the compiler from dropping the computation of a value nothing else reads.
template <class T>
inline __attribute__((always_inline)) void DoNotOptimize(const T& value)
{
    asm volatile("" : : "g"(&value) : "memory");
}

// One run of a benchmark: its arguments, the iterations its loop is to make, and the
// time spent in the loop, less the parts it pauses.
class State {
public:
    // What the loop variable holds: nothing, and nothing to warn about when unused.
    struct __attribute__((unused)) Value {};

    class Iterator {
    public:
        Iterator() = default;
        explicit Iterator(State* state) : state_(state), left_(state->max_iterations) {}
        Value operator*() const { return {}; }
        Iterator& operator++()
        {
            --left_;
            return *this;
        }
        // The loop's end: the timing stops there.
        bool operator!=(const Iterator&)
        {
            if (left_ > 0 && !state_->error_occurred())
                return true;
            state_->Finish(left_);
            return false;
        }

    private:
        State* state_ = nullptr;
        IterationCount left_ = 0;
    };

    State(std::vector<std::int64_t> ranges, IterationCount iterations);

    Iterator begin();
    Iterator end() { return {}; }

    void PauseTiming();
    void ResumeTiming();
    // Marks the run as failed; the loop ends after the iteration under way.
    void SkipWithError(const char* message);
    bool error_occurred() const { return !error_.empty(); }
    const std::string& error_message() const { return error_; }

    void SetComplexityN(std::int64_t n) { complexityN_ = n; }
    std::int64_t complexity_length_n() const { return complexityN_; }

    std::int64_t range(std::size_t pos = 0) const { return ranges_.at(pos); }
    IterationCount iterations() const { return done_; }

    // Time inside the loop, outside the pauses.
    double RealSeconds() const { return realSeconds_; }
    double CpuSeconds() const { return cpuSeconds_; }

    const IterationCount max_iterations;
    UserCounters counters;

private:
    void Finish(IterationCount left);

    std::vector<std::int64_t> ranges_;
    IterationCount done_ = 0;
    std::int64_t complexityN_ = 0;
    std::string error_;
    bool running_ = false;
    double realStart_ = 0, cpuStart_ = 0;
    double realSeconds_ = 0, cpuSeconds_ = 0;
};

namespace internal {

// A family of benchmarks: one function, run once for each of its arguments.
class Benchmark {
public:
    using Function = void (*)(State&);

    Benchmark(std::string name, Function function) : name_(std::move(name)), function_(function) {}

    Benchmark* Arg(std::int64_t x);
    Benchmark* Unit(TimeUnit unit);
    Benchmark* Complexity(BigO complexity = oAuto);

    const std::string& Name() const { return name_; }
    Function Body() const { return function_; }
    const std::vector<std::int64_t>& Args() const { return args_; }
    TimeUnit TimeUnitOf() const { return unit_; }
    BigO ComplexityOf() const { return complexity_; }

private:
    std::string name_;
    Function function_;
    std::vector<std::int64_t> args_;
    TimeUnit unit_ = kNanosecond;
    BigO complexity_ = oNone;
};

Benchmark* Register(const char* name, Benchmark::Function function);

}  // namespace internal

// Takes the --benchmark_... options out of the command line.
void Initialize(int* argc, char** argv);
// Reports what is left of the command line but the program's name; true if anything is.
bool ReportUnrecognizedArguments(int argc, char** argv);
// Runs the benchmarks the filter selects and prints their figures; gives how many ran.
std::size_t RunSpecifiedBenchmarks();
void Shutdown();

}  // namespace benchmark

#define BENCHMARK_PRIVATE_CONCAT(a, b) a##b
#define BENCHMARK_PRIVATE_NAME(n) BENCHMARK_PRIVATE_CONCAT(benchmark_registered_, n)
#define BENCHMARK(function)                                                                    \
    [[maybe_unused]] static ::benchmark::internal::Benchmark* BENCHMARK_PRIVATE_NAME(__LINE__) = \
        ::benchmark::internal::Register(#function, function)

#define BENCHMARK_MAIN()                                            \
    int main(int argc, char** argv)                                 \
    {                                                               \
        ::benchmark::Initialize(&argc, argv);                       \
        if (::benchmark::ReportUnrecognizedArguments(argc, argv))   \
            return 1;                                               \
        ::benchmark::RunSpecifiedBenchmarks();                      \
        ::benchmark::Shutdown();                                    \
        return 0;                                                   \
    }                                                               \
    int main(int, char**)
