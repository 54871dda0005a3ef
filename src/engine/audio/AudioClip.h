#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

/// A sound resource: a name, a length and, when it came from a file, its 16-bit samples
/// (interleaved by channel). Clips made in code for headless runs carry no samples.
class AudioClip {
public:
    /// A clip without samples that lasts `lengthSeconds` (negative counts as 0).
    AudioClip(std::string name, float lengthSeconds);
    /// A clip of interleaved samples; its length follows from the frame count and frequency.
    AudioClip(std::string name, std::vector<std::int16_t> samples, int channels, int frequency);

    const std::string& Name() const { return _name; }
    /// Seconds at pitch 1.
    float Length() const { return _length; }
    int Channels() const { return _channels; }
    /// Sample frames per second; 0 for a clip without samples.
    int Frequency() const { return _frequency; }
    const std::vector<std::int16_t>& Samples() const { return _samples; }

private:
    std::string _name;
    float _length = 0.0f;
    int _channels = 0;
    int _frequency = 0;
    std::vector<std::int16_t> _samples;
};

/// Clips are shared: the registry, sources and caches hold the same one.
using AudioClipRef = std::shared_ptr<const AudioClip>;

}  // namespace Engine
