#pragma once

#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>

#include "engine/MathTypes.h"
#include "kelvaro/util/MathUtil.h"

// Component-wise arithmetic on the engine's vectors: Vector2, Vector3, Vector4 and the integer
// Vector2Int, Vector3Int. Integer results follow MathUtil's integer rules and never overflow into
// undefined behaviour.
namespace Kelvaro::Util::VectorExtensions {

template <typename V>
concept FloatVector =
    std::same_as<V, Engine::Vector2> || std::same_as<V, Engine::Vector3> || std::same_as<V, Engine::Vector4>;

template <typename V>
concept IntVector = std::same_as<V, Engine::Vector2Int> || std::same_as<V, Engine::Vector3Int>;

template <typename V>
concept Vector = FloatVector<V> || IntVector<V>;

namespace detail {

template <Vector V, typename F>
V EachComponent(const V& a, const V& b, F function) {
    V result{};
    for (glm::length_t i = 0; i < V::length(); ++i)
        result[i] = function(a[i], b[i]);
    return result;
}

// Truncates toward zero and saturates at the int range (NaN gives 0), so that no cast is undefined.
inline int SaturatingTruncate(double value) {
    if (std::isnan(value)) return 0;
    const double truncated = std::trunc(value);
    if (truncated <= std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    if (truncated >= std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    return static_cast<int>(truncated);
}

}  // namespace detail

/// Component-wise product (integer products wrap as unsigned arithmetic does).
template <Vector V>
V Multiply(const V& a, const V& b) {
    if constexpr (IntVector<V>) {
        return detail::EachComponent(a, b, [](int x, int y) {
            return static_cast<int>(static_cast<std::uint32_t>(x) * static_cast<std::uint32_t>(y));
        });
    } else {
        return a * b;
    }
}

/// Component-wise quotient; an integer component divided by 0 gives 0.
template <Vector V>
V Divide(const V& a, const V& b) {
    if constexpr (IntVector<V>) {
        return detail::EachComponent(
            a, b, [](int x, int y) { return y == 0 ? 0 : MathUtil::DivRem(x, y).quotient; });
    } else {
        return a / b;
    }
}

/// Component-wise remainder with the sign of a (std::fmod for floats); an integer component by 0 gives 0.
template <Vector V>
V Remainder(const V& a, const V& b) {
    if constexpr (IntVector<V>) {
        return detail::EachComponent(
            a, b, [](int x, int y) { return y == 0 ? 0 : MathUtil::DivRem(x, y).remainder; });
    } else {
        return detail::EachComponent(a, b, [](float x, float y) { return std::fmod(x, y); });
    }
}

/// MathUtil::DivRem on each component: integers truncate (by 0: quotient 0, remainder a), floats floor.
template <Vector V>
MathUtil::DivRemResult<V> DivRem(const V& a, const V& b) {
    MathUtil::DivRemResult<V> result{};
    for (glm::length_t i = 0; i < V::length(); ++i) {
        const auto parts = MathUtil::DivRem(a[i], b[i]);
        result.quotient[i] = parts.quotient;
        result.remainder[i] = parts.remainder;
    }
    return result;
}

/// Squared distance of the float vectors.
template <FloatVector V>
float SqrDistance(const V& a, const V& b) {
    const V d = a - b;
    return glm::dot(d, d);
}

/// Squared distance of the integer vectors, exact, saturating at the int64 maximum.
template <IntVector V>
std::int64_t SqrDistance(const V& a, const V& b) {
    constexpr auto limit = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
    std::uint64_t sum = 0;
    for (glm::length_t i = 0; i < V::length(); ++i) {
        const std::int64_t d = static_cast<std::int64_t>(a[i]) - static_cast<std::int64_t>(b[i]);
        const auto magnitude = static_cast<std::uint64_t>(d < 0 ? -d : d);
        const std::uint64_t square = magnitude * magnitude;
        sum = square >= limit - sum ? limit : sum + square;
    }
    return static_cast<std::int64_t>(sum);
}

/// The quadratic Bezier point of MathUtil::Calc_Bezier; t is not clamped. Integer components are
/// worked out in double and truncated toward zero, saturating at the int range.
template <Vector V>
V CalcBezier(const V& start, const V& middle, const V& end, float t) {
    const double u = 1.0 - t;
    V result{};
    for (glm::length_t i = 0; i < V::length(); ++i) {
        const double point = u * u * start[i] + 2.0 * u * t * middle[i] + static_cast<double>(t) * t * end[i];
        if constexpr (IntVector<V>) {
            result[i] = detail::SaturatingTruncate(point);
        } else {
            result[i] = static_cast<float>(point);
        }
    }
    return result;
}

/// Each component held to [min, max] of that component; where min > max the result is min.
template <Vector V>
V Clamp(const V& value, const V& min, const V& max) {
    V result{};
    for (glm::length_t i = 0; i < V::length(); ++i)
        result[i] = static_cast<typename V::value_type>(MathUtil::Clamp(value[i], min[i], max[i]));
    return result;
}

/// Each component held to [0, 1].
template <Vector V>
V Clamp01(const V& value) {
    return Clamp(value, V(0), V(1));
}

/// a + (b - a) * clamp01(t) on each component; integer components truncate as MathUtil::Lerp.
template <Vector V>
V Lerp(const V& a, const V& b, float t) {
    if constexpr (IntVector<V>) {
        return detail::EachComponent(a, b, [t](int x, int y) { return MathUtil::Lerp(x, y, t); });
    } else {
        const auto weight = static_cast<float>(MathUtil::Clamp01(t));
        return a + (b - a) * weight;
    }
}

}  // namespace Kelvaro::Util::VectorExtensions
