/*
 * Checks the numeric helpers: the rounding functions Round, Int and Fix, the checked conversions
 * CInt and CLng with their clamping variants, the range checks I16 and I32, the fixed-point
 * Currency type, NumText and RundeQuotient. Each test feeds edge values such as exact halves,
 * negatives, NaN and values just past a range. It then expects either a result or an
 * OverflowError. Currency is read back through raw(), which the tests show holds the amount times
 * 10,000, so Currency(13000) has raw 130000000.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/Zahlen.h"

using namespace valdor;

// One row of the rounding table: an input, the results expected from Round, Int and Fix, and a
// reason that is printed when an expectation fails.
struct RundCase {
    double x;
    double round, intv, fix;
    const char* why;
};

TEST(Zahlen, RoundIntFixTable) {
    // The rows keep the three rules apart: Round takes an exact half to the even neighbour, Int
    // goes down to the next lower whole number and Fix drops the fraction. For -2.5 that gives -2,
    // -3 and -2.
    const RundCase cases[] = {
        {2.5, 2, 2, 2, "half goes to the even neighbour"},
        {3.5, 4, 3, 3, "half goes to the even neighbour upwards"},
        {-2.5, -2, -3, -2, "negative half to even; Int floors, Fix truncates"},
        {-3.5, -4, -4, -3, "negative half to even"},
        {2.4999, 2, 2, 2, "below half"},
        {-0.4, -0.0, -1, -0.0, "small negative"},
        {0.5, 0, 0, 0, "0.5 rounds to 0"},
        {1.5, 2, 1, 1, "1.5 rounds to 2"},
    };
    for (const auto& c : cases) {
        // EXPECT_EQ compares the doubles exactly; -0.0 equals 0.0, so the -0.4 row passes whether
        // or not the sign of zero is kept.
        EXPECT_EQ(Round(c.x), c.round) << c.why;
        EXPECT_EQ(Int(c.x), c.intv) << c.why;
        EXPECT_EQ(Fix(c.x), c.fix) << c.why;
    }
}

TEST(Zahlen, IntegerConversionsRoundHalfEvenAndDetectOverflow) {
    // CInt rounds first and checks the 16-bit range -32768..32767 afterwards, so a value is judged
    // by its rounded result; NaN is refused as an overflow too.
    EXPECT_EQ(CInt(32767.4), 32767);
    EXPECT_EQ(CInt(-32768.5), -32768);  // half to even stays in range
    EXPECT_THROW(CInt(32767.5), OverflowError);  // rounds to 32768
    EXPECT_THROW(CInt(-32769), OverflowError);
    EXPECT_THROW(CInt(std::nan("")), OverflowError);
    // CLng follows the same rules for the 32-bit range: 2147483647.5 rounds to the even 2147483648
    // and overflows, while -2.5 becomes -2.
    EXPECT_EQ(CLng(2147483647.0), 2147483647);
    EXPECT_THROW(CLng(2147483647.5), OverflowError);
    EXPECT_EQ(CLng(-2.5), -2);
}

// The clamped variants return the nearest bound instead of throwing: 40000 gives 32767 and NaN
// gives 0. Values inside the range still round half to even, so 12.5 gives 12.
TEST(Zahlen, ClampedConversionsKeepPlaying) {
    EXPECT_EQ(CIntClamp(40000), 32767);
    EXPECT_EQ(CIntClamp(-40000), -32768);
    EXPECT_EQ(CIntClamp(12.5), 12);
    EXPECT_EQ(CIntClamp(std::nan("")), 0);
    EXPECT_EQ(CLngClamp(1e12), 2147483647);
}

// I16 and I32 check an integer term that is already computed: 250*4-1500 = -500 fits, 1500*22 =
// 33000 is above 32767 and throws, and 5 + 3000000000 is above INT32_MAX.
TEST(Zahlen, SixteenBitTerms) {
    EXPECT_EQ(I16(250 * 4 - 1500), -500);
    EXPECT_EQ(I16(-32768), -32768);
    EXPECT_THROW(I16(1500 * 22), OverflowError);
    EXPECT_EQ(I32(-2147483648LL), INT32_MIN);
    EXPECT_THROW(I32(5 + 3000000000LL), OverflowError);
}

TEST(Currency, ExactArithmetic) {
    Currency a(13000);
    EXPECT_EQ(a.raw(), 130000000);
    EXPECT_EQ((a + Currency(500)).toString(), "13500");
    EXPECT_EQ((Currency(0) - Currency(200000)).toString(), "-200000");
    // 0.1 added ten times is exactly 1 in fixed point.
    Currency zehntel = Currency::FromDouble(0.1), summe;
    for (int k = 0; k < 10; ++k) summe += zehntel;
    EXPECT_EQ(summe, Currency(1));
}

TEST(Currency, FromDoubleRoundsHalfEvenAtFourthDecimal) {
    EXPECT_EQ(Currency::FromDouble(0.00005).raw(), 0);    // 0.5 → even 0
    EXPECT_EQ(Currency::FromDouble(0.00025).raw(), 2);    // 2.5 → even 2
    EXPECT_EQ(Currency::FromDouble(0.00035).raw(), 4);    // 3.5 → even 4
    EXPECT_EQ(Currency::FromDouble(-0.00025).raw(), -2);
    EXPECT_EQ(Currency::FromDouble(1.00005).raw(), 10001);  // the double lies just above the half
    EXPECT_EQ(Currency::FromDouble(12.5).toString(), "12.5");
    // 1e16 scaled by 10,000 is 1e20, far above INT64_MAX (about 9.22e18), so it is refused instead
    // of stored.
    EXPECT_THROW(Currency::FromDouble(1e16), OverflowError);
    EXPECT_THROW(Currency::FromDouble(std::nan("")), OverflowError);
}

TEST(Currency, ProductsRoundAndOverflowIsDetected) {
    EXPECT_EQ((Currency::FromDouble(0.0001) * Currency::FromDouble(0.5)).raw(), 0);  // 0.00005 → even 0
    EXPECT_EQ((Currency::FromDouble(0.0003) * Currency::FromDouble(0.5)).raw(), 2);  // 0.00015 → even 0.0002
    EXPECT_EQ((Currency(1000) * 1.5).toString(), "1500");
    // FromRaw sets the raw value directly; at INT64_MAX, adding one whole unit (raw 10000) or
    // doubling must throw rather than wrap.
    const Currency gross = Currency::FromRaw(INT64_MAX);
    EXPECT_THROW(gross + Currency(1), OverflowError);
    EXPECT_THROW(gross * Currency(2), OverflowError);
}

TEST(Currency, WholeNumbersBeyondTheRangeRaiseInsteadOfWrapping) {
    // The constructor from a whole number multiplies by 10,000 with a check: 922337203685477 ×
    // 10,000 = 9223372036854770000 still fits in int64, while -922337203685478 × 10,000 falls
    // below INT64_MIN.
    EXPECT_EQ(Currency(922337203685477LL).raw(), 9223372036854770000LL);
    EXPECT_EQ(Currency(-922337203685477LL).raw(), -9223372036854770000LL);
    // 999999999999999 × 10,000 wrapped to a small negative amount before.
    EXPECT_THROW(Currency(999999999999999LL), OverflowError);
    EXPECT_THROW(Currency(-922337203685478LL), OverflowError);
}

TEST(Zahlen, NumberText) {
    // The cases show that NumText writes whole values without decimals, negative zero as "0",
    // fractions with up to 15 significant digits and very large values in exponent form.
    EXPECT_EQ(NumText(-1500), "-1500");
    EXPECT_EQ(NumText(-0.0), "0");
    EXPECT_EQ(NumText(12.25), "12.25");
    EXPECT_EQ(NumText(1.0 / 3), "0.333333333333333");
    EXPECT_EQ(NumText(1234567.5), "1234567.5");
    EXPECT_EQ(NumText(-2.5e20), "-2.5e+20");
}

TEST(RundeQuotient, RoundsExactHalvesToEven) {
    struct Fall {
        long long z, n, erwartet;
    };
    // RundeQuotient divides z by n and rounds an exact half to even: -5/2 = -2.5 gives -2, -7/2
    // and 7/-2 give -4, and 2/3 gives 1.
    for (const Fall& f : {Fall{10010000, 20000, 500},  // 1001 Taler / 2 = 500.5 → 500
                          Fall{10030000, 20000, 502},  // 501.5 → 502
                          Fall{-5, 2, -2}, Fall{-7, 2, -4}, Fall{7, -2, -4}, Fall{1, 3, 0}, Fall{2, 3, 1}})
        EXPECT_EQ(valdor::RundeQuotient(f.z, f.n), f.erwartet) << f.z << " / " << f.n;
    // A zero divisor is refused with OverflowError, and so is a quotient of 2^100; the __int128
    // argument shows that the numerator may be wider than 64 bits.
    EXPECT_THROW(valdor::RundeQuotient(1, 0), valdor::OverflowError);
    EXPECT_THROW(valdor::RundeQuotient(static_cast<__int128>(1) << 100, 1), valdor::OverflowError);
}
