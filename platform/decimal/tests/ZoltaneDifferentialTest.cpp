// CZoltane against an independent implementation: tens of thousands of random
// sums, differences, products, quotients, remainders and roundings are
// computed here and again by Python's decimal module
// (zoltane_reference.py), which applies the decimal's own rules (cut toward
// zero at the twelfth fractional digit, overflow at 10^26) to the exact
// values. The cases come from a seed: VANTA_DECIMAL_SEED repeats a run, and
// every failure prints the seed it ran with.

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <unistd.h>

#include "platform/decimal/Zoltane.h"

namespace {

namespace fs = std::filesystem;

std::string IntegerText(__int128 v)
{
    if (v == 0)
        return "0";
    const bool negative = v < 0;
    unsigned __int128 m = negative ? -static_cast<unsigned __int128>(v) : static_cast<unsigned __int128>(v);
    std::string digits;
    while (m != 0) {
        digits.insert(digits.begin(), static_cast<char>('0' + static_cast<int>(m % 10)));
        m /= 10;
    }
    return negative ? "-" + digits : digits;
}

std::string Result(const CZoltane& z) { return z.IsOverflow() ? "overflow" : IntegerText(z.GetScaled()); }

// Random operands of every size: a number of significant digits (1 to 38,
// the whole stored range) at a random place, so that small and large
// magnitudes, whole numbers and pure fractions all come; now and then one of
// the values at the ends of the range or next to zero.
class Operands {
public:
    explicit Operands(std::uint64_t seed) : m_random(seed) {}

    CZoltane Next()
    {
        static const std::array<const char*, 8> kEdges = {
            "0", "0.000000000001", "-0.000000000001", "1", "-1",
            "99999999999999999999999999.999999999999", "-99999999999999999999999999.999999999999",
            "50000000000000000000000000"};
        if (Pick(0, 19) == 0)
            return CZoltane(kEdges[Pick(0, kEdges.size() - 1)]);
        const int digits = static_cast<int>(Pick(1, 38));
        unsigned __int128 magnitude = 0;
        for (int i = 0; i < digits; ++i)
            magnitude = magnitude * 10 + Pick(i == 0 ? 1 : 0, 9);
        // Shifted down by a random number of places, so that the digits sit
        // anywhere in the range.
        const int shift = static_cast<int>(Pick(0, static_cast<std::uint64_t>(digits - 1)));
        for (int i = 0; i < shift; ++i)
            magnitude /= 10;
        const __int128 v = static_cast<__int128>(magnitude);
        return CZoltane::FromScaled(Pick(0, 1) ? -v : v);
    }

    std::uint64_t Pick(std::uint64_t low, std::uint64_t high)
    {
        return std::uniform_int_distribution<std::uint64_t>(low, high)(m_random);
    }

private:
    std::mt19937_64 m_random;
};

std::uint64_t TheSeed()
{
    if (const char* text = std::getenv("VANTA_DECIMAL_SEED"); text && *text)
        return std::strtoull(text, nullptr, 10);
    return std::random_device{}() * 0x100000001ull ^ static_cast<std::uint64_t>(::getpid());
}

// Runs the reference on the cases' file; its report and exit status.
int RunReference(const fs::path& cases, std::string& report)
{
    const std::string command = "python3 '" VANTA_DECIMAL_REFERENCE "' '" + cases.string() + "' 2>&1";
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe)
        return -1;
    char buffer[4096];
    while (std::fgets(buffer, sizeof buffer, pipe))
        report += buffer;
    const int status = ::pclose(pipe);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(ZoltaneDifferential, AgreesWithPythonsDecimalOnRandomOperations)
{
    if (std::system("python3 -c 'import decimal' >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "python3 with its decimal module is not installed";
    const std::uint64_t seed = TheSeed();
    SCOPED_TRACE("seed " + std::to_string(seed) + " (VANTA_DECIMAL_SEED=" + std::to_string(seed) +
                 " repeats the run)");
    Operands operands(seed);

    const fs::path cases = fs::temp_directory_path() / ("zoltane-cases-" + std::to_string(::getpid()) + ".txt");
    struct Cleanup {
        fs::path path;
        ~Cleanup() { fs::remove(path); }
    } cleanup{cases};
    std::ofstream out(cases);
    constexpr int kEach = 12000;
    for (int i = 0; i < kEach; ++i) {
        const CZoltane a = operands.Next();
        CZoltane b = operands.Next();
        const std::string x = IntegerText(a.GetScaled());
        std::string y = IntegerText(b.GetScaled());
        out << "add " << x << ' ' << y << ' ' << Result(a + b) << '\n';
        out << "sub " << x << ' ' << y << ' ' << Result(a - b) << '\n';
        out << "mul " << x << ' ' << y << ' ' << Result(a * b) << '\n';
        // Quotients and remainders by a divisor near the dividend's size as
        // well as by any, so that their results are not mostly 0 or overflow;
        // now and then by zero.
        if (i % 3 == 0) {
            b = CZoltane::FromScaled(b.GetScaled() % (a.GetScaled() == 0 ? 1000 : a.GetScaled()));
            y = IntegerText(b.GetScaled());
        }
        if (i % 97 == 0) {
            b = CZoltane();
            y = "0";
        }
        out << "div " << x << ' ' << y << ' ' << Result(a / b) << '\n';
        out << "rem " << x << ' ' << y << ' ' << Result(a % b) << '\n';
        // Roundings at every position from below the last fractional digit to
        // above the integer range.
        const short modes[] = {CZoltane::kRoundDown, CZoltane::kRoundUp, CZoltane::kRoundHalfUp};
        const short mode = modes[operands.Pick(0, 2)];
        const int digits = static_cast<int>(operands.Pick(0, 42)) - 14;
        CZoltane rounded = a;
        rounded.Round(mode, digits);
        out << "round" << mode << ' ' << x << ' ' << digits << ' ' << Result(rounded) << '\n';
    }
    out.close();
    ASSERT_TRUE(out) << "cannot write " << cases;

    std::string report;
    const int status = RunReference(cases, report);
    EXPECT_EQ(0, status) << report;
    EXPECT_NE(std::string::npos, report.find(std::to_string(kEach * 6) + " cases agree")) << report;
}

}  // namespace
