// The 256-bit intermediate behind CZoltane's multiplication and division.

#include "platform/decimal/UInt256.h"

#include <gtest/gtest.h>

#include <random>

namespace {

using zoltane_detail::u128;
using zoltane_detail::u64;
using zoltane_detail::UInt256;

constexpr u128 U(u64 high, u64 low) { return (static_cast<u128>(high) << 64) | low; }
constexpr u128 kAllOnes = ~static_cast<u128>(0);

// n = a * b + c, for checking a division against its definition.
UInt256 MultiplyAdd(u128 a, u128 b, u128 c)
{
    UInt256 n = UInt256::Multiply(a, b);
    u128 carry = c;
    for (int i = 0; i < 4 && carry != 0; ++i) {
        const u128 s = static_cast<u128>(n.limb[i]) + static_cast<u64>(carry);
        n.limb[i] = static_cast<u64>(s);
        carry = (carry >> 64) + (s >> 64);
    }
    return n;
}

struct ProductCase {
    u128 a, b;
    u64 limb[4];
};

TEST(UInt256, MultiplyGivesTheFullProduct)
{
    const ProductCase cases[] = {
        {0, kAllOnes, {0, 0, 0, 0}},
        {kAllOnes, kAllOnes, {1, 0, 0xfffffffffffffffe, 0xffffffffffffffff}},
        {U(1, 0), U(1, 0), {0, 0, 1, 0}},
        // 64-bit times just over 64 bits: the carries meet in the middle limbs.
        {U(0, 0xffffffffffffffff), U(1, 1), {0xffffffffffffffff, 0xffffffffffffffff, 0, 0}},
        // The largest stored magnitude times the scale.
        {U(0x4b3b4ca85a86c47a, 0x098a223fffffffff),
         0xe8d4a51000,
         {0xb563ff172b5af000, 0x926687d2c40534fd, 0x446c3b15f9, 0}},
        {U(0x0123456789abcdef, 0xfedcba9876543210),
         U(0xfedcba9876543210, 0x0123456789abcdef),
         {0x2236d88fe5618cf0, 0xbcb448e0e2b4bd63, 0x1ff2e48e8a71de69, 0x0121fa00ad77d743}},
    };
    for (const auto& c : cases) {
        for (const auto& n : {UInt256::Multiply(c.a, c.b), UInt256::Multiply(c.b, c.a)}) {
            for (int i = 0; i < 4; ++i)
                EXPECT_EQ(n.limb[i], c.limb[i]) << "limb " << i;
        }
    }
}

struct QuotientCase {
    u128 high, low, divisor, quotient, remainder;
};

TEST(UInt256, DivideMatchesKnownQuotients)
{
    const QuotientCase cases[] = {
        // Largest dividend whose quotient still fits, by the largest divisor.
        {U(0xffffffffffffffff, 0xfffffffffffffffe), kAllOnes, kAllOnes, kAllOnes,
         U(0xffffffffffffffff, 0xfffffffffffffffe)},
        // One-limb divisor: the largest magnitude times the scale, back again.
        {0x446c3b15f9, U(0x926687d2c40534fd, 0xb563ff172b5af000), 0xe8d4a51000,
         U(0x4b3b4ca85a86c47a, 0x098a223fffffffff), 0},
        // Two-limb divisors, with and without a shift to normalise them.
        {0x446c3b15f9, U(0x926687d2c40534fd, 0xb563ff172b5af000), U(0x27e41b32, 0x46bec9b16e398115),
         U(0x1b7, 0x1a150ea9b2b4c75e), U(0x3da626, 0x9b692a35a222374a)},
        {U(0x100, 0), 0x3039, U(0x8000000000000000, 1), U(0x1ff, 0xffffffffffffffff), U(0x7ffffffffffffe00, 0x303a)},
        {0x4000000000000000, 0, U(1, 1), U(0x3fffffffffffffff, 0xc000000000000000), 0x4000000000000000},
    };
    for (const auto& c : cases) {
        u128 q = 0, r = 0;
        ASSERT_TRUE(UInt256::FromHalves(c.high, c.low).DivideTo128(c.divisor, q, r));
        EXPECT_TRUE(q == c.quotient);
        EXPECT_TRUE(r == c.remainder);
    }
}

TEST(UInt256, DivideRefusesZeroAndQuotientsBeyond128Bits)
{
    const struct {
        u128 high, low, divisor;
    } cases[] = {
        {0, 1, 0},
        {1, 0, 1},                // exactly 2^128
        {0x3fffff, kAllOnes, 3},  // 2^150 - 1 over a one-limb divisor
        {U(1, 0), 0, U(1, 0)},    // high half equal to a two-limb divisor
        {kAllOnes, kAllOnes, kAllOnes},
    };
    for (const auto& c : cases) {
        u128 q = 7, r = 7;
        EXPECT_FALSE(UInt256::FromHalves(c.high, c.low).DivideTo128(c.divisor, q, r));
        EXPECT_TRUE(q == 7 && r == 7);
    }
}

// Random operands of every length: n = q * d + r with r < d must divide back
// into q and r, which checks the quotient digit estimates and the remainder
// in both the one-limb and the two-limb paths.
TEST(UInt256, DivideInvertsMultiplyAdd)
{
    std::mt19937_64 rng(20240611);
    auto randomBits = [&](int bits) -> u128 {
        u128 v = U(rng(), rng());
        return bits >= 128 ? v : v & ((static_cast<u128>(1) << bits) - 1);
    };
    for (int i = 0; i < 20000; ++i) {
        const int dBits = 1 + static_cast<int>(rng() % 128);
        u128 d = randomBits(dBits) | (static_cast<u128>(1) << (dBits - 1));
        const u128 q = randomBits(1 + static_cast<int>(rng() % 128));
        const u128 r = randomBits(dBits) % d;
        u128 gotQ = 0, gotR = 0;
        ASSERT_TRUE(MultiplyAdd(q, d, r).DivideTo128(d, gotQ, gotR)) << "case " << i;
        ASSERT_TRUE(gotQ == q && gotR == r) << "case " << i << ", divisor bits " << dBits;
    }
}

// Limbs near the edges (all ones, top bit alone) are where digit estimates
// run one or two too high.
TEST(UInt256, DivideInvertsMultiplyAddAtLimbEdges)
{
    const u64 edges[] = {
        0, 1, 2, 0x7fffffffffffffff, 0x8000000000000000, 0x8000000000000001, 0xfffffffffffffffe, 0xffffffffffffffff};
    for (u64 dh : edges) {
        for (u64 dl : edges) {
            const u128 d = U(dh, dl);
            if (d == 0)
                continue;
            for (u64 qh : edges) {
                for (u64 ql : edges) {
                    const u128 q = U(qh, ql);
                    for (const u128 r : {static_cast<u128>(0), d - 1, d / 2}) {
                        u128 gotQ = 0, gotR = 0;
                        ASSERT_TRUE(MultiplyAdd(q, d, r).DivideTo128(d, gotQ, gotR));
                        ASSERT_TRUE(gotQ == q && gotR == r);
                    }
                }
            }
        }
    }
}

}  // namespace
