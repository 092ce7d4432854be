#pragma once
// The game's numeric kinds and conversions. The rules are written for
// fixed-width numbers: money is a 64-bit fixed-point value with four decimals,
// counts are 16- or 32-bit integers, and every conversion from a fractional
// value rounds half to even. Results must match these rules to the last digit.

#include <cstdint>
#include <stdexcept>
#include <string>

namespace valdor {

using Integer = std::int16_t;
using Long = std::int32_t;

// Raised when a value does not fit the kind it is converted to.
class OverflowError : public std::runtime_error {
public:
    explicit OverflowError(const std::string& what) : std::runtime_error(what) {}
};

// Round half to even, as the rules' Round(x) and every implicit conversion.
double Round(double x);
// Round to a number of decimals, half to even.
double Round(double x, int decimals);
// Floor.
double Int(double x);
// Truncate toward zero.
double Fix(double x);

// Conversions that raise OverflowError when the rounded value does not fit.
Integer CInt(double x);
Long CLng(double x);
// Conversions that clamp to the kind's range instead. The rules use these
// wherever a stored count may grow beyond its field: the game keeps playing.
Integer CIntClamp(double x);
Long CLngClamp(double x);

// z / n rounded to the nearest whole number, halves to even, computed exactly
// (money in ten-thousandths, whole prices and amounts); raises OverflowError
// when the result does not fit 64 bits or n is 0.
long long RundeQuotient(__int128 z, __int128 n);

// A term the rules compute in 16 or 32 bits: raises OverflowError outside the range.
Integer I16(long long x);
Long I32(long long x);

// Money and the grain stock: value × 10,000 in a signed 64-bit integer.
class Currency {
public:
    static constexpr std::int64_t Scale = 10000;

    constexpr Currency() = default;
    // Whole numbers convert exactly; a long long beyond the range raises
    // OverflowError.
    constexpr Currency(int v) : raw_(static_cast<std::int64_t>(v) * Scale) {}
    constexpr Currency(long long v) : raw_(skaliert(v)) {}
    // From a double: rounded half to even at the fourth decimal;
    // raises OverflowError outside the representable range.
    static Currency FromDouble(double v);
    static constexpr Currency FromRaw(std::int64_t raw) {
        Currency c;
        c.raw_ = raw;
        return c;
    }

    constexpr std::int64_t raw() const { return raw_; }
    double toDouble() const { return static_cast<double>(raw_) / Scale; }
    explicit operator double() const { return toDouble(); }

    Currency operator+(Currency o) const;
    Currency operator-(Currency o) const;
    Currency operator-() const;
    // Currency × Currency and Currency × double: the product is rounded
    // half to even at the fourth decimal.
    Currency operator*(Currency o) const;
    Currency operator*(double f) const;
    Currency& operator+=(Currency o) { return *this = *this + o; }
    Currency& operator-=(Currency o) { return *this = *this - o; }

    friend constexpr bool operator==(Currency a, Currency b) { return a.raw_ == b.raw_; }
    friend constexpr auto operator<=>(Currency a, Currency b) { return a.raw_ <=> b.raw_; }

    // Text as the game prints numbers: shortest form, "." as decimal point,
    // no trailing zeros ("14000", "12.5", "-3").
    std::string toString() const;

private:
    static constexpr std::int64_t skaliert(long long v) {
        std::int64_t r = 0;
        if (__builtin_mul_overflow(static_cast<std::int64_t>(v), Scale, &r)) ueberlauf(v);
        return r;
    }
    [[noreturn]] static void ueberlauf(long long v);

    std::int64_t raw_ = 0;
};

// The decimal text of a number as the game prints it: whole numbers without
// a point, others with up to 15 significant digits and "." as the point.
std::string NumText(double x);

// A 16-bit Boolean as stored in files and compared by some rules: -1 or 0.
constexpr Integer BoolValue(bool b) { return b ? -1 : 0; }

}  // namespace valdor
