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

namespace {

// ---------------------------------------------------------------------------
// CZoltane

struct ZoltanePair {
    CZoltane a, b;
};

const std::vector<ZoltanePair>& ZoltaneOperands(long set) {
    static const std::vector<ZoltanePair> everyday = [] {
        const char* texts[][2] = {
            {"1234.56", "0.08"},       {"-98765.4321", "12.5"},  {"0.333333333333", "3"},
            {"150000", "1.1"},         {"42", "-0.0725"},        {"7777.77", "365"},
            {"-0.5", "0.000125"},      {"1000000", "1.025"},
        };
        std::vector<ZoltanePair> v;
        for (const auto& t : texts) v.push_back({CZoltane(t[0]), CZoltane(t[1])});
        return v;
    }();
    static const std::vector<ZoltanePair> large = [] {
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
        std::vector<ZoltanePair> v;
        for (const auto& t : texts) v.push_back({CZoltane(t[0]), CZoltane(t[1])});
        return v;
    }();
    return set == 0 ? everyday : large;
}

template <typename Op>
void RunZoltanePairs(benchmark::State& state, Op op) {
    const auto& pairs = ZoltaneOperands(state.range(0));
    std::size_t i = 0;
    for (auto _ : state) {
        const ZoltanePair& p = pairs[i];
        if (++i == pairs.size()) i = 0;
        auto r = op(p.a, p.b);
        benchmark::DoNotOptimize(r);
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_ZoltaneAdd(benchmark::State& state) {
    RunZoltanePairs(state, [](const CZoltane& a, const CZoltane& b) { return a + b; });
}
void BM_ZoltaneMultiply(benchmark::State& state) {
    RunZoltanePairs(state, [](const CZoltane& a, const CZoltane& b) { return a * b; });
}
void BM_ZoltaneDivide(benchmark::State& state) {
    RunZoltanePairs(state, [](const CZoltane& a, const CZoltane& b) { return a / b; });
}
void BM_ZoltaneCompare(benchmark::State& state) {
    RunZoltanePairs(state, [](const CZoltane& a, const CZoltane& b) { return a < b; });
}
void BM_ZoltanePlainText(benchmark::State& state) {
    RunZoltanePairs(state, [](const CZoltane& a, const CZoltane&) { return a.GetString(0x108, -1, -1, -1, 0); });
}

BENCHMARK(BM_ZoltaneAdd)->Arg(0)->Arg(1);
BENCHMARK(BM_ZoltaneMultiply)->Arg(0)->Arg(1);
BENCHMARK(BM_ZoltaneDivide)->Arg(0)->Arg(1);
BENCHMARK(BM_ZoltaneCompare)->Arg(0)->Arg(1);
BENCHMARK(BM_ZoltanePlainText)->Arg(0)->Arg(1);

}  // namespace
