#include "engine/BigInt.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <charconv>
#include <cmath>
#include <limits>
#include <memory>
#include <ostream>
#include <stdexcept>

namespace Engine {

namespace {
// Digit counts and leading digits need powers of ten of about the number's size; the game asks for
// the same few sizes every frame, so they are kept for the whole run (lookups take no lock).
// Bigger exponents are computed on demand.
constexpr unsigned CachedPowerLimit = 4096;

std::array<std::atomic<const mpz_class*>, CachedPowerLimit + 1>& CachedPowers() {
    static std::array<std::atomic<const mpz_class*>, CachedPowerLimit + 1> powers{};
    return powers;
}

mpz_class ComputePow10(unsigned exponent) {
    mpz_class power;
    mpz_ui_pow_ui(power.get_mpz_t(), 10, exponent);
    return power;
}

// Returns the cached power, or computes it into `scratch` when it is too big to keep.
const mpz_class& PowerOfTen(unsigned exponent, mpz_class& scratch) {
    if (exponent > CachedPowerLimit) {
        scratch = ComputePow10(exponent);
        return scratch;
    }
    std::atomic<const mpz_class*>& slot = CachedPowers()[exponent];
    const mpz_class* power = slot.load(std::memory_order_acquire);
    if (power != nullptr) return *power;
    // Two threads may race to fill a slot; the loser drops its copy and takes the winner's.
    auto computed = std::make_unique<const mpz_class>(ComputePow10(exponent));
    if (slot.compare_exchange_strong(power, computed.get(), std::memory_order_acq_rel))
        return *computed.release();
    return *power;
}

constexpr std::array<std::uint64_t, 20> SmallPowers = [] {
    std::array<std::uint64_t, 20> powers{};
    std::uint64_t power = 1;
    for (std::uint64_t& entry : powers) {
        entry = power;
        power *= 10;
    }
    return powers;
}();

std::size_t DigitCountOf(std::uint64_t magnitude) {
    std::size_t count = 1;
    while (count < SmallPowers.size() && magnitude >= SmallPowers[count])
        ++count;
    return count;
}

std::string ToText(std::uint64_t magnitude) {
    std::array<char, 20> buffer{};
    const auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), magnitude).ptr;
    return std::string(buffer.data(), end);
}

bool IsAsciiDigit(char c) {
    return c >= '0' && c <= '9';
}

// Magnitudes of one limb take the native path; GMP limbs are at most 64 bits.
bool FitsOneLimb(const mpz_class& value) {
    return mpz_size(value.get_mpz_t()) <= 1;
}

std::uint64_t OneLimbMagnitude(const mpz_class& value) {
    return mpz_getlimbn(value.get_mpz_t(), 0);
}
}  // namespace

std::optional<BigInt> BigInt::Parse(std::string_view text) {
    const bool negative = !text.empty() && text.front() == '-';
    const bool hasSign = negative || (!text.empty() && text.front() == '+');
    const std::string_view digits = text.substr(hasSign ? 1 : 0);
    if (digits.empty() || !std::all_of(digits.begin(), digits.end(), IsAsciiDigit)) return std::nullopt;
    // Up to 18 digits always fit an int64, so short texts skip GMP's parser.
    if (digits.size() <= 18) {
        std::int64_t magnitude = 0;
        std::from_chars(digits.data(), digits.data() + digits.size(), magnitude);
        return BigInt(negative ? -magnitude : magnitude);
    }
    mpz_class value(std::string(digits), 10);
    if (negative) value = -value;
    return BigInt(std::move(value));
}

BigInt BigInt::Pow10(unsigned exponent) {
    mpz_class scratch;
    return BigInt(PowerOfTen(exponent, scratch));
}

std::size_t BigInt::DigitCount() const {
    if (FitsOneLimb(_value)) return DigitCountOf(OneLimbMagnitude(_value));
    // GMP's estimate is exact or one too many.
    const std::size_t estimate = mpz_sizeinbase(_value.get_mpz_t(), 10);
    mpz_class scratch;
    const mpz_class& lowest = PowerOfTen(static_cast<unsigned>(estimate - 1), scratch);
    return mpz_cmpabs(_value.get_mpz_t(), lowest.get_mpz_t()) >= 0 ? estimate : estimate - 1;
}

std::string BigInt::LeadingDigits(int count) const {
    if (count <= 0) return {};
    const std::size_t digits = DigitCount();
    const auto wanted = static_cast<std::size_t>(count);
    if (FitsOneLimb(_value)) {
        const std::uint64_t magnitude = OneLimbMagnitude(_value);
        return ToText(digits <= wanted ? magnitude : magnitude / SmallPowers[digits - wanted]);
    }
    if (digits <= wanted) return mpz_class(abs(_value)).get_str();
    mpz_class scratch;
    const mpz_class& divisor = PowerOfTen(static_cast<unsigned>(digits - wanted), scratch);
    mpz_class head;
    mpz_tdiv_q(head.get_mpz_t(), _value.get_mpz_t(), divisor.get_mpz_t());
    mpz_abs(head.get_mpz_t(), head.get_mpz_t());
    return head.get_str();
}

double BigInt::ToDouble() const {
    const std::size_t bits = mpz_sizeinbase(_value.get_mpz_t(), 2);
    if (bits <= 64) {
        const auto magnitude = static_cast<double>(mpz_get_ui(_value.get_mpz_t()));
        return Sign() < 0 ? -magnitude : magnitude;
    }
    // Keep the top 64 bits and fold every bit below them into the lowest one, so that the
    // conversion to double rounds as if it saw the whole number.
    const std::size_t shift = bits - 64;
    mpz_class top;
    mpz_tdiv_q_2exp(top.get_mpz_t(), _value.get_mpz_t(), shift);
    std::uint64_t head = mpz_get_ui(top.get_mpz_t());
    if (mpz_scan1(_value.get_mpz_t(), 0) < shift) head |= 1u;
    const double magnitude = std::ldexp(static_cast<double>(head), static_cast<int>(shift));
    return Sign() < 0 ? -magnitude : magnitude;
}

std::int64_t BigInt::ToInt64() const {
    if (FitsInt64()) return _value.get_si();
    return Sign() < 0 ? std::numeric_limits<std::int64_t>::min() : std::numeric_limits<std::int64_t>::max();
}

void BigInt::CheckDivisor(long divisor) {
    if (divisor == 0) throw std::domain_error("BigInt division by zero");
}

std::ostream& operator<<(std::ostream& out, const BigInt& value) {
    return out << value.ToString();
}

}  // namespace Engine
