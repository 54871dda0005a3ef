#pragma once

#include <string>

namespace Engine {

/// Reads what the screen shows, for screenshots. Backends implement it: the window build reads
/// its last drawn frame, the headless build has no screen to read.
class ScreenCaptureSource {
public:
    virtual ~ScreenCaptureSource() = default;

    /// The whole screen as PNG bytes (8-bit RGB, screen width by height), or empty when there is
    /// nothing to capture. Main thread, after the frame has been drawn.
    virtual std::string CapturePng() = 0;
};

}  // namespace Engine
