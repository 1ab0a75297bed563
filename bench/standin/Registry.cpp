#include "Registry.h"

namespace benchmark::internal {

std::vector<std::unique_ptr<Benchmark>>& Families()
{
    // Made on first use, as registration runs from other files' static initialisers.
    static std::vector<std::unique_ptr<Benchmark>> families;
    return families;
}

Benchmark* Register(const char* name, Benchmark::Function function)
{
    Families().push_back(std::make_unique<Benchmark>(name, function));
    return Families().back().get();
}

Benchmark* Benchmark::Arg(std::int64_t x)
{
    args_.push_back(x);
    return this;
}

Benchmark* Benchmark::Unit(TimeUnit unit)
{
    unit_ = unit;
    return this;
}

Benchmark* Benchmark::Complexity(BigO complexity)
{
    complexity_ = complexity;
    return this;
}

}  // namespace benchmark::internal
