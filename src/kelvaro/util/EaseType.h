#pragma once

#include <cstdint>

namespace Kelvaro::Util {

/// The easing functions of EaseUtil; the value is also the index into EaseUtil::Functions().
enum class EaseType : std::uint8_t {
    Linear = 0,
    SineIn = 1,
    SineOut = 2,
    QuadIn = 3,
    QuadOut = 4,
    CubicIn = 5,
    CubicOut = 6,
    QuartIn = 7,
    QuartOut = 8,
    QuintIn = 9,
    QuintOut = 10,
    ExpoIn = 11,
    ExpoOut = 12,
    CircIn = 13,
    CircOut = 14,
    BackIn = 15,
    BackOut = 16,
    ElasticIn = 17,
    ElasticOut = 18,
    BounceIn = 19,
    BounceOut = 20,
};

}  // namespace Kelvaro::Util
