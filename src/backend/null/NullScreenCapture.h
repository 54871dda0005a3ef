#pragma once

#include <string>

#include "engine/ScreenCaptureSource.h"

namespace NullBackend {

/// The headless screen: one black pixel, so that code which uploads screenshots runs its whole
/// path without a window.
class NullScreenCapture final : public Engine::ScreenCaptureSource {
public:
    /// A valid 1 x 1 black RGB PNG.
    static const std::string& BlankPng();

    std::string CapturePng() override { return BlankPng(); }
};

}  // namespace NullBackend
