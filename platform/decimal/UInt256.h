// Unsigned 256-bit integer used inside CZoltane for the intermediates of
// multiplication and division. Only what those two operations need is here:
// the full product of two 128-bit numbers, and the division of such a product
// by a 128-bit number when the quotient fits in 128 bits.
#pragma once

#include <bit>
#include <cstdint>

namespace zoltane_detail {

using u64 = std::uint64_t;
using u128 = unsigned __int128;

inline constexpr u64 Low64(u128 v) { return static_cast<u64>(v); }
inline constexpr u64 High64(u128 v) { return static_cast<u64>(v >> 64); }
inline constexpr u128 Join(u64 high, u64 low) { return (static_cast<u128>(high) << 64) | low; }

struct UInt256 {
    // Little-endian 64-bit limbs: limb[0] is the lowest.
    u64 limb[4] = {0, 0, 0, 0};

    constexpr u128 Low() const { return Join(limb[1], limb[0]); }
    constexpr u128 High() const { return Join(limb[3], limb[2]); }

    static constexpr UInt256 FromHalves(u128 high, u128 low)
    {
        UInt256 r;
        r.limb[0] = Low64(low);
        r.limb[1] = High64(low);
        r.limb[2] = Low64(high);
        r.limb[3] = High64(high);
        return r;
    }

    // The exact product a * b.
    static constexpr UInt256 Multiply(u128 a, u128 b)
    {
        const u64 a0 = Low64(a), a1 = High64(a);
        const u64 b0 = Low64(b), b1 = High64(b);
        const u128 p00 = static_cast<u128>(a0) * b0;
        if (a1 == 0 && b1 == 0)
            return FromHalves(0, p00);
        const u128 p01 = static_cast<u128>(a0) * b1;
        const u128 p10 = static_cast<u128>(a1) * b0;
        const u128 p11 = static_cast<u128>(a1) * b1;
        // Column sums: each column adds at most three 64-bit halves plus a
        // carry, which fits easily in 128 bits.
        const u128 mid = static_cast<u128>(High64(p00)) + Low64(p01) + Low64(p10);
        const u128 top = (mid >> 64) + High64(p01) + High64(p10) + Low64(p11);
        UInt256 r;
        r.limb[0] = Low64(p00);
        r.limb[1] = Low64(mid);
        r.limb[2] = Low64(top);
        r.limb[3] = High64(top) + High64(p11);
        return r;
    }

    // Divides by d. Returns false (and leaves the outputs alone) when d is 0
    // or the quotient would need more than 128 bits.
    constexpr bool DivideTo128(u128 d, u128& quotient, u128& remainder) const
    {
        if (d == 0 || High() >= d)
            return false;
        if (High64(d) == 0) {
            // One-limb divisor: High() < d < 2^64, so limb[3] is 0 and
            // limb[2] < d, and each step's quotient fits in 64 bits.
            const u64 dv = Low64(d);
            u128 num = Join(limb[2], limb[1]);
            const u64 q1 = Low64(num / dv);
            num = Join(Low64(num % dv), limb[0]);
            const u64 q0 = Low64(num / dv);
            quotient = Join(q1, q0);
            remainder = num % dv;
            return true;
        }
        DivideTwoLimbs(d, quotient, remainder);
        return true;
    }

private:
    // Long division by a divisor of more than 64 bits, one 64-bit quotient
    // digit at a time. The divisor is first shifted so its top bit is set;
    // each digit is then estimated from the leading limbs and lowered while
    // estimate * divisor exceeds the partial dividend. With a two-limb divisor
    // that test sees the whole divisor, so the corrected digit is exact.
    constexpr void DivideTwoLimbs(u128 d, u128& quotient, u128& remainder) const
    {
        const int shift = std::countl_zero(High64(d));
        const u128 dn = d << shift;
        const u64 v1 = High64(dn), v0 = Low64(dn);

        // The dividend shifted alike. Its top 128 bits are below dn (because
        // High() < d), so they form the first partial remainder and the bits
        // shifted out above them are zero.
        const u128 hi = High(), lo = Low();
        u128 r = shift == 0 ? hi : (hi << shift) | (lo >> (128 - shift));
        const u128 low = lo << shift;
        const u64 next[2] = {High64(low), Low64(low)};

        u64 q[2] = {0, 0};
        for (int k = 0; k < 2; ++k) {
            // Partial dividend: r followed by the next limb; r < dn, so the
            // digit is below 2^64 even when the first estimate is not.
            u128 qhat = r / v1;
            u128 rhat = r - qhat * v1;
            while ((qhat >> 64) != 0 || qhat * v0 > Join(Low64(rhat), next[k])) {
                --qhat;
                rhat += v1;
                if ((rhat >> 64) != 0)
                    break;
            }
            // The new remainder is below dn, so computing it modulo 2^128
            // (where qhat * dn wraps) gives it exactly.
            r = Join(Low64(r), next[k]) - qhat * dn;
            q[k] = Low64(qhat);
        }
        quotient = Join(q[0], q[1]);
        remainder = r >> shift;
    }
};

}  // namespace zoltane_detail
