/*
 * Builds clips either from a given length or from samples, where the length is worked out.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>

namespace Engine {

AudioClip::AudioClip(std::string name, float lengthSeconds)
    : _name(std::move(name)), _length(std::max(lengthSeconds, 0.0f)) {}

AudioClip::AudioClip(std::string name, std::vector<std::int16_t> samples, int channels, int frequency)
    : _name(std::move(name)),
      _channels(std::max(channels, 1)),
      _frequency(std::max(frequency, 0)),
      _samples(std::move(samples)) {
    // Two channels share one frame, so 88200 samples at 44100 Hz are 44100 frames, or 1 second.
    const double frames = static_cast<double>(_samples.size()) / _channels;
    _length = _frequency > 0 ? static_cast<float>(frames / _frequency) : 0.0f;
}

}  // namespace Engine
