// Cost of the everyday operations on amounts.
//
// Each benchmark walks a small fixed set of operands so the compiler cannot
// fold the work away and the timing covers a spread of values. The argument
// picks the set: 0 for everyday amounts (their scaled forms fit in 64 bits),
// 1 for large ones that take the 256-bit paths of multiplication and
// division.

#include <benchmark/benchmark.h>

#include <cstddef>
#include <vector>

#include "platform/decimal/Zoltane.h"
#include "values/CmxIsValueBCD.h"

namespace {

// Operand pairs of one value type, built from the same texts for every type.
template <typename T>
struct Pair {
    T a, b;
};

template <typename T>
const std::vector<Pair<T>>& Operands(long set)
{
    static const std::vector<Pair<T>> everyday = [] {
        const char* texts[][2] = {
            {"1234.56", "0.08"}, {"-98765.4321", "12.5"}, {"0.333333333333", "3"}, {"150000", "1.1"},
            {"42", "-0.0725"},   {"7777.77", "365"},      {"-0.5", "0.000125"},    {"1000000", "1.025"},
        };
        std::vector<Pair<T>> v;
        for (const auto& t : texts)
            v.push_back({T(t[0]), T(t[1])});
        return v;
    }();
    static const std::vector<Pair<T>> large = [] {
        const char* texts[][2] = {
            {"12345678901234567.89", "1.0825"},
            {"-98765432109876543210.987654321", "0.000123456789"},
            {"55555555555555555555.555555555555", "-3.7"},
            {"99999999999999999999.999999999999", "12345678901234567890.123456789012"},
            {"31415926535897932384.626433832795", "2.718281828459"},
            {"-1000000000000000000000", "7"},
            {"24000000000000000000", "30000000000000000"},
            {"8888888888888888888.88", "-99999999.99"},
        };
        std::vector<Pair<T>> v;
        for (const auto& t : texts)
            v.push_back({T(t[0]), T(t[1])});
        return v;
    }();
    return set == 0 ? everyday : large;
}

template <typename T, typename Op>
void RunPairs(benchmark::State& state, Op op)
{
    const auto& pairs = Operands<T>(state.range(0));
    std::size_t i = 0;
    for (auto _ : state) {
        const Pair<T>& p = pairs[i];
        if (++i == pairs.size())
            i = 0;
        auto r = op(p.a, p.b);
        benchmark::DoNotOptimize(r);
    }
    state.SetItemsProcessed(state.iterations());
}

// The same five operations for the decimal number and for the nullable amount
// on top of it, so the cost of the null rules shows.
template <typename T>
void BM_Add(benchmark::State& state)
{
    RunPairs<T>(state, [](const T& a, const T& b) { return a + b; });
}
template <typename T>
void BM_Multiply(benchmark::State& state)
{
    RunPairs<T>(state, [](const T& a, const T& b) { return a * b; });
}
template <typename T>
void BM_Divide(benchmark::State& state)
{
    RunPairs<T>(state, [](const T& a, const T& b) { return a / b; });
}
template <typename T>
void BM_Compare(benchmark::State& state)
{
    RunPairs<T>(state, [](const T& a, const T& b) { return a < b; });
}
template <typename T>
void BM_PlainText(benchmark::State& state)
{
    RunPairs<T>(state, [](const T& a, const T&) { return a.GetString(0x108, -1, -1, -1, 0); });
}

BENCHMARK_TEMPLATE(BM_Add, CZoltane)->Arg(0)->Arg(1);
BENCHMARK_TEMPLATE(BM_Multiply, CZoltane)->Arg(0)->Arg(1);
BENCHMARK_TEMPLATE(BM_Divide, CZoltane)->Arg(0)->Arg(1);
BENCHMARK_TEMPLATE(BM_Compare, CZoltane)->Arg(0)->Arg(1);
BENCHMARK_TEMPLATE(BM_PlainText, CZoltane)->Arg(0)->Arg(1);

BENCHMARK_TEMPLATE(BM_Add, CCmxIsValueBCD)->Arg(0)->Arg(1);
BENCHMARK_TEMPLATE(BM_Multiply, CCmxIsValueBCD)->Arg(0)->Arg(1);
BENCHMARK_TEMPLATE(BM_Divide, CCmxIsValueBCD)->Arg(0)->Arg(1);
BENCHMARK_TEMPLATE(BM_Compare, CCmxIsValueBCD)->Arg(0)->Arg(1);
BENCHMARK_TEMPLATE(BM_PlainText, CCmxIsValueBCD)->Arg(0)->Arg(1);

}  // namespace
