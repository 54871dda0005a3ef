#pragma once

#include <cstdlib>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "backend/null/FixedStepClock.h"
#include "backend/sdl_gl/SdlGlBackend.h"
#include "engine/Camera.h"
#include "engine/FrameLoop.h"
#include "engine/ui/Screen.h"

namespace TestSupport {

/// Chooses SDL's display-less driver and Mesa's software rasteriser, so every machine draws the
/// same pixels. Call before SDL starts.
inline void PinOffscreenDrivers() {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
    setenv("GALLIUM_DRIVER", "llvmpipe", 1);
}

/// A real window and renderer without a display, wired into a fixed-step frame loop the way the
/// window build wires them.
class OffscreenFixture : public testing::Test {
protected:
    void SetUp() override {
        PinOffscreenDrivers();
        std::string error;
        _window = SdlGlBackend::SdlWindow::Open({}, error);
        ASSERT_NE(_window, nullptr) << error;
        _renderer = SdlGlBackend::GlRenderer::Create(error);
        ASSERT_NE(_renderer, nullptr) << error;
        const Engine::Vector2Int size = _window->DrawableSize();
        Engine::UI::Screen::SetSize(size.x, size.y);
        Engine::FrameLoop::OnRender().AddListener([this] { _renderer->Render(_window->DrawableSize()); });
    }

    void TearDown() override {
        Engine::FrameLoop::ResetHooks();
        Engine::UI::Screen::Reset();
        _renderer.reset();
        _window.reset();
    }

    /// Runs frames and reads the last one back, as a screenshot does.
    SdlGlBackend::CapturedImage RunAndCapture(int frames) {
        _loop.RunFrames(frames);
        return SdlGlBackend::ScreenCapture::CaptureBackBuffer(_window->DrawableSize());
    }

    std::unique_ptr<SdlGlBackend::SdlWindow> _window;
    std::unique_ptr<SdlGlBackend::GlRenderer> _renderer;
    NullBackend::FixedStepClock _clock;
    Engine::FrameLoop _loop{_clock};
};

}  // namespace TestSupport
