/*
 * Carries out the game's number rules: rounding half to even, 16- and 32-bit conversions that
 * either raise OverflowError or clamp, exact 64-bit fixed-point money with four decimals, and the
 * printed text of numbers. Every Currency operation works on the raw ten-thousandths; FromDouble
 * is the one door from double, and operator*(double) goes through it. A result that does not fit
 * is never wrapped: each path checks the range and raises OverflowError.
 */
#include "core/Zahlen.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>

namespace valdor {

double Round(double x) {
    if (!std::isfinite(x)) return x;
    // For example, 2.5 gives 2, 3.5 gives 4 and -2.5 gives -2; NaN and infinities come back
    // unchanged.
    return std::nearbyint(x);  // the default rounding mode is half to even
}

double Round(double x, int decimals) {
    // Round(0.125, 2) scales to 12.5, rounds to the even 12 and returns 0.12.
    const double f = std::pow(10.0, decimals);
    return Round(x * f) / f;
}

// The two differ only below zero: Int(-2.5) is -3, Fix(-2.5) is -2.
double Int(double x) { return std::floor(x); }
double Fix(double x) { return std::trunc(x); }

namespace {
template <typename T>
T convertChecked(double x, const char* kind) {
    // The range test comes after rounding, so 32767.4 fits an Integer, while 32767.5 rounds to
    // 32768 and raises; NaN fails the isfinite test.
    const double r = Round(x);
    if (!std::isfinite(r) || r < std::numeric_limits<T>::min() || r > std::numeric_limits<T>::max())
        throw OverflowError(std::string("Überlauf: ") + NumText(x) + " passt nicht in " + kind);
    return static_cast<T>(r);
}
template <typename T>
T convertClamped(double x) {
    // NaN has no nearest value and becomes 0; the infinities fall into the two clamps below.
    if (std::isnan(x)) return 0;
    const double r = Round(x);
    if (r <= std::numeric_limits<T>::min()) return std::numeric_limits<T>::min();
    if (r >= std::numeric_limits<T>::max()) return std::numeric_limits<T>::max();
    return static_cast<T>(r);
}
}  // namespace

Integer CInt(double x) { return convertChecked<Integer>(x, "Integer"); }
Long CLng(double x) { return convertChecked<Long>(x, "Long"); }
Integer CIntClamp(double x) { return convertClamped<Integer>(x); }
Long CLngClamp(double x) { return convertClamped<Long>(x); }

// No rounding takes place here; the whole number is only checked against the 16-bit range.
Integer I16(long long x) {
    if (x < std::numeric_limits<Integer>::min() || x > std::numeric_limits<Integer>::max())
        throw OverflowError("Überlauf: " + std::to_string(x) + " passt nicht in Integer");
    return static_cast<Integer>(x);
}

Long I32(long long x) {
    if (x < std::numeric_limits<Long>::min() || x > std::numeric_limits<Long>::max())
        throw OverflowError("Überlauf: " + std::to_string(x) + " passt nicht in Long");
    return static_cast<Long>(x);
}

// Kept out of line and not constexpr, so a Currency built in a constant expression from a value
// that overflows fails to compile.
void Currency::ueberlauf(long long v) {
    throw OverflowError("Überlauf: " + std::to_string(v) + " passt nicht in Currency");
}

namespace {
// Largest magnitude a Currency holds, as a double value.
constexpr double kCurrencyLimit = 922337203685477.5807;

std::int64_t checkedRaw(long double raw) {
    // Rounds the scaled value half to even, like Round, before the exact int64 range check.
    const long double r = std::nearbyint(raw);
    if (!std::isfinite(static_cast<double>(r)) || r > static_cast<long double>(std::numeric_limits<std::int64_t>::max()) ||
        r < static_cast<long double>(std::numeric_limits<std::int64_t>::min()))
        throw OverflowError("Überlauf: Betrag passt nicht in Currency");
    return static_cast<std::int64_t>(r);
}
}  // namespace

// kCurrencyLimit is a first test in double; checkedRaw then checks the rounded raw value exactly
// against the int64 limits.
Currency Currency::FromDouble(double v) {
    if (!std::isfinite(v) || std::fabs(v) > kCurrencyLimit)
        throw OverflowError("Überlauf: " + NumText(v) + " passt nicht in Currency");
    // Scaled in double and rounded half to even, as the conversion the rules
    // were written for does: the binary value decides, not its decimal text.
    return FromRaw(checkedRaw(static_cast<long double>(v * Scale)));
}

Currency Currency::operator+(Currency o) const {
    std::int64_t r;
    // The builtin reports a result that wraps in 64 bits, so no raw sum is formed outside the
    // range.
    if (__builtin_add_overflow(raw_, o.raw_, &r)) throw OverflowError("Überlauf bei Currency-Addition");
    return FromRaw(r);
}

Currency Currency::operator-(Currency o) const {
    std::int64_t r;
    if (__builtin_sub_overflow(raw_, o.raw_, &r)) throw OverflowError("Überlauf bei Currency-Subtraktion");
    return FromRaw(r);
}

// Subtracting from zero raises for the smallest raw value, whose negation has no int64 value.
Currency Currency::operator-() const { return Currency() - *this; }

Currency Currency::operator*(Currency o) const {
    // The raw product can reach about 2^126, which fits in 128 bits but not in 64.
    __int128 p = static_cast<__int128>(raw_) * o.raw_;
    // Divide by Scale, rounding half to even.
    __int128 q = p / Scale;
    __int128 rem = p % Scale;
    const __int128 twice = rem < 0 ? -2 * rem : 2 * rem;
    // Division truncates toward zero, so q and rem share p's sign and the step moves away from
    // zero. For 1.5 × 0.0001: p is 15000, q 1, rem 5000; twice equals Scale and q is odd, so q
    // becomes 2, giving 0.0002.
    if (twice > Scale || (twice == Scale && (q % 2 != 0))) q += (p < 0 ? -1 : 1);
    if (q > std::numeric_limits<std::int64_t>::max() || q < std::numeric_limits<std::int64_t>::min())
        throw OverflowError("Überlauf bei Currency-Multiplikation");
    return FromRaw(static_cast<std::int64_t>(q));
}

Currency Currency::operator*(double f) const { return FromDouble(toDouble() * f); }

std::string Currency::toString() const {
    // Both parts truncate toward zero; the sign is taken from raw because whole is 0 for values
    // between -1 and 0: raw -5000 prints "-0.5".
    const std::int64_t whole = raw_ / Scale;
    std::int64_t frac = raw_ % Scale;
    std::string s;
    if (raw_ < 0) {
        s = "-";
        frac = -frac;
    }
    s += std::to_string(whole < 0 ? -whole : whole);
    if (frac != 0) {
        char buf[8];
        // The zero padding keeps leading zeros of the fraction: raw 50 gives "0050", trimmed to
        // "005", printed "0.005".
        std::snprintf(buf, sizeof buf, "%04lld", static_cast<long long>(frac));
        std::string f(buf);
        while (!f.empty() && f.back() == '0') f.pop_back();
        s += "." + f;
    }
    return s;
}

std::string NumText(double x) {
    if (std::isnan(x)) return "NaN";
    char buf[40];
    // Whole numbers print without a fraction (never "-0"); others with up to
    // 15 significant digits, as "%.15g" would, but without printf's cost.
    if (x == std::trunc(x) && std::fabs(x) < 1e15) {
        const long long n = static_cast<long long>(x);
        const auto r = std::to_chars(buf, buf + sizeof buf, n);
        return std::string(buf, r.ptr);
    }
    const auto r = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::general, 15);
    return std::string(buf, r.ptr);
}

long long RundeQuotient(__int128 z, __int128 n) {
    if (n == 0) throw OverflowError("Division durch null");
    // With n made positive, a negative remainder is moved into 0..n-1 so that q is the floor.
    if (n < 0) {
        z = -z;
        n = -n;
    }
    __int128 q = z / n;
    __int128 r = z % n;
    if (r < 0) {
        r += n;
        q -= 1;
    }
    // For z = -5, n = 2: q -2 and r -1 become q -3 and r 1; 2r equals n and q is odd, so q becomes
    // -2, the even neighbour of -2.5.
    if (2 * r > n || (2 * r == n && q % 2 != 0)) q += 1;
    if (q > std::numeric_limits<long long>::max() || q < std::numeric_limits<long long>::min())
        throw OverflowError("Überlauf: Betrag passt nicht in 64 Bit");
    return static_cast<long long>(q);
}

}  // namespace valdor
