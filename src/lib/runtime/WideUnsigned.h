#pragma once
// Unsigned whole numbers of a fixed number of 64-bit words, the scratch of exact decimal
// arithmetic (aligned sums and full products) and of exact roots (a power compared with a
// scaled whole number).

#include <cstdint>

namespace tv {

template <int Words>
struct WideUnsigned {
    using u64 = std::uint64_t;
    using u128 = unsigned __int128;
    static_assert(Words >= 4, "a full product of two 128-bit numbers takes four words");

    u64 w[Words] = {};

    static WideUnsigned from(u128 v)
    {
        WideUnsigned r;
        r.w[0] = u64(v);
        r.w[1] = u64(v >> 64);
        return r;
    }
    bool isZero() const
    {
        for (u64 x : w)
            if (x != 0)
                return false;
        return true;
    }
    bool fits96() const
    {
        for (int i = 2; i < Words; ++i)
            if (w[i] != 0)
                return false;
        return (w[1] >> 32) == 0;
    }
    u128 low128() const { return (u128(w[1]) << 64) | w[0]; }
    // Multiplies by a factor of up to 64 bits; false on overflow.
    bool mulSmall(u64 f)
    {
        u128 carry = 0;
        for (auto& x : w) {
            u128 p = u128(x) * f + carry;
            x = u64(p);
            carry = p >> 64;
        }
        return carry == 0;
    }
    // Divides by a small divisor and returns the remainder.
    u64 divSmall(u64 d)
    {
        u128 rem = 0;
        for (int i = Words - 1; i >= 0; --i) {
            u128 cur = (rem << 64) | w[i];
            w[i] = u64(cur / d);
            rem = cur % d;
        }
        return u64(rem);
    }
    // Adds b; false on overflow.
    bool add(const WideUnsigned& b)
    {
        u128 carry = 0;
        for (int i = 0; i < Words; ++i) {
            u128 s = u128(w[i]) + b.w[i] + carry;
            w[i] = u64(s);
            carry = s >> 64;
        }
        return carry == 0;
    }
    // Multiplies by a factor of up to 128 bits; false on overflow.
    bool mulWide(u128 f)
    {
        WideUnsigned high = *this;
        bool fits = mulSmall(u64(f));
        if (const u64 upper = u64(f >> 64); upper != 0) {
            fits = high.mulSmall(upper) && high.w[Words - 1] == 0 && fits;
            for (int i = Words - 1; i > 0; --i)
                high.w[i] = high.w[i - 1];
            high.w[0] = 0;
            fits = add(high) && fits;
        }
        return fits;
    }
    void sub(const WideUnsigned& b)  // requires *this >= b
    {
        u64 borrow = 0;
        for (int i = 0; i < Words; ++i) {
            u128 s = u128(w[i]) - b.w[i] - borrow;
            w[i] = u64(s);
            borrow = (s >> 64) ? 1 : 0;
        }
    }
    int cmp(const WideUnsigned& b) const
    {
        for (int i = Words - 1; i >= 0; --i)
            if (w[i] != b.w[i])
                return w[i] < b.w[i] ? -1 : 1;
        return 0;
    }
    static WideUnsigned mul(u128 a, u128 b)
    {
        const u64 a0 = u64(a), a1 = u64(a >> 64), b0 = u64(b), b1 = u64(b >> 64);
        WideUnsigned r;
        WideUnsigned t;
        u128 p = u128(a0) * b0;
        r.w[0] = u64(p);
        r.w[1] = u64(p >> 64);
        p = u128(a0) * b1;
        t = WideUnsigned();
        t.w[1] = u64(p);
        t.w[2] = u64(p >> 64);
        r.add(t);
        p = u128(a1) * b0;
        t = WideUnsigned();
        t.w[1] = u64(p);
        t.w[2] = u64(p >> 64);
        r.add(t);
        p = u128(a1) * b1;
        t = WideUnsigned();
        t.w[2] = u64(p);
        t.w[3] = u64(p >> 64);
        r.add(t);
        return r;
    }
};

}  // namespace tv
