#pragma once

#include <compare>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include <fmt/format.h>
#include <gmpxx.h>

namespace Engine {

// The integer constructors and comparisons hand 64-bit values to GMP's `long` entry points.
static_assert(sizeof(long) == sizeof(std::int64_t), "BigInt expects a 64-bit long");

/// An arbitrary-precision signed integer with value semantics. Division truncates toward zero and the
/// remainder takes the sign of the dividend; dividing by zero throws std::domain_error.
class BigInt {
public:
    BigInt() = default;
    template <std::signed_integral T>
    BigInt(T value) : _value(static_cast<long>(value)) {}
    template <std::unsigned_integral T>
    requires(!std::same_as<T, bool>) BigInt(T value) : _value(static_cast<unsigned long>(value)) {}
    explicit BigInt(mpz_class value) : _value(std::move(value)) {}

    /// Reads an optional '+' or '-' followed by one or more ASCII digits, nothing else.
    static std::optional<BigInt> Parse(std::string_view text);

    /// 10^exponent; exponents up to a few thousand are cached after first use.
    static BigInt Pow10(unsigned exponent);

    /// The full decimal text, with '-' for negative values.
    std::string ToString() const { return _value.get_str(); }

    /// -1, 0 or 1.
    int Sign() const { return sgn(_value); }
    bool IsZero() const { return Sign() == 0; }

    /// Number of decimal digits of the magnitude; 1 for zero.
    std::size_t DigitCount() const;

    /// The first `count` decimal digits of the magnitude (all of them when it is shorter), found
    /// without converting the whole number.
    std::string LeadingDigits(int count) const;

    /// The nearest double (ties to even); infinity beyond the double range.
    double ToDouble() const;

    bool FitsInt64() const { return _value.fits_slong_p(); }
    /// The value, saturated to the int64 range when it does not fit.
    std::int64_t ToInt64() const;

    /// The underlying GMP value, for operations this type does not wrap.
    const mpz_class& Mpz() const { return _value; }

    BigInt operator-() const { return BigInt(mpz_class(-_value)); }

    BigInt& operator+=(const BigInt& other) {
        _value += other._value;
        return *this;
    }
    BigInt& operator-=(const BigInt& other) {
        _value -= other._value;
        return *this;
    }
    BigInt& operator*=(const BigInt& other) {
        _value *= other._value;
        return *this;
    }
    BigInt& operator/=(const BigInt& other) {
        other.CheckDivisor();
        _value /= other._value;
        return *this;
    }
    BigInt& operator%=(const BigInt& other) {
        other.CheckDivisor();
        _value %= other._value;
        return *this;
    }

    // Binary operators write straight into the result, so each allocates once.
    friend BigInt operator+(const BigInt& a, const BigInt& b) {
        return BigInt(mpz_class(a._value + b._value));
    }
    friend BigInt operator-(const BigInt& a, const BigInt& b) {
        return BigInt(mpz_class(a._value - b._value));
    }
    friend BigInt operator*(const BigInt& a, const BigInt& b) {
        return BigInt(mpz_class(a._value * b._value));
    }
    friend BigInt operator/(const BigInt& a, const BigInt& b) {
        b.CheckDivisor();
        return BigInt(mpz_class(a._value / b._value));
    }
    friend BigInt operator%(const BigInt& a, const BigInt& b) {
        b.CheckDivisor();
        return BigInt(mpz_class(a._value % b._value));
    }

    // A signed integer operand goes to GMP's single-limb routines instead of becoming a BigInt.
    template <std::signed_integral T>
    friend BigInt operator+(const BigInt& a, T b) {
        return BigInt(mpz_class(a._value + static_cast<long>(b)));
    }
    template <std::signed_integral T>
    friend BigInt operator-(const BigInt& a, T b) {
        return BigInt(mpz_class(a._value - static_cast<long>(b)));
    }
    template <std::signed_integral T>
    friend BigInt operator*(const BigInt& a, T b) {
        return BigInt(mpz_class(a._value * static_cast<long>(b)));
    }
    template <std::signed_integral T>
    friend BigInt operator/(const BigInt& a, T b) {
        CheckDivisor(b);
        return BigInt(mpz_class(a._value / static_cast<long>(b)));
    }
    template <std::signed_integral T>
    friend BigInt operator%(const BigInt& a, T b) {
        CheckDivisor(b);
        return BigInt(mpz_class(a._value % static_cast<long>(b)));
    }

    friend bool operator==(const BigInt& a, const BigInt& b) { return cmp(a._value, b._value) == 0; }
    friend std::strong_ordering operator<=>(const BigInt& a, const BigInt& b) {
        return cmp(a._value, b._value) <=> 0;
    }
    // Signed integers compare without building a BigInt; unsigned ones convert (no sign change).
    template <std::signed_integral T>
    friend bool operator==(const BigInt& a, T b) {
        return mpz_cmp_si(a._value.get_mpz_t(), static_cast<long>(b)) == 0;
    }
    template <std::signed_integral T>
    friend std::strong_ordering operator<=>(const BigInt& a, T b) {
        return mpz_cmp_si(a._value.get_mpz_t(), static_cast<long>(b)) <=> 0;
    }

private:
    void CheckDivisor() const { CheckDivisor(Sign()); }
    static void CheckDivisor(long divisor);

    mpz_class _value;
};

std::ostream& operator<<(std::ostream& out, const BigInt& value);

}  // namespace Engine

template <>
struct fmt::formatter<Engine::BigInt> : fmt::formatter<std::string_view> {
    template <typename FormatContext>
    auto format(const Engine::BigInt& value, FormatContext& context) const {
        return fmt::formatter<std::string_view>::format(value.ToString(), context);
    }
};
