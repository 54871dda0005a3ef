#include "app/WindowRun.h"

#include <memory>

#include "app/RunSetup.h"
#include "backend/null/FixedStepClock.h"
#include "backend/openal/OpenAlAudioBackend.h"
#include "backend/sdl_gl/GlRenderer.h"
#include "backend/sdl_gl/ScreenCapture.h"
#include "backend/sdl_gl/SdlWindow.h"
#include "backend/sdl_gl/SteadyClock.h"
#include "engine/Application.h"
#include "engine/Audio.h"
#include "engine/Camera.h"
#include "engine/FrameLoop.h"
#include "engine/Log.h"

namespace App {

namespace {
// The engine's hooks into the window for the length of a run.
class WindowHooks {
public:
    WindowHooks(SdlGlBackend::SdlWindow& window, SdlGlBackend::GlRenderer& renderer) {
        Engine::Camera::SetScreenSizeSource([&window] { return window.DrawableSize(); });
        _input = Engine::FrameLoop::OnInput().AddListener([&window] { window.PumpEvents(); });
        _render = Engine::FrameLoop::OnRender().AddListener(
            [&window, &renderer] { renderer.Render(window.DrawableSize()); });
    }
    ~WindowHooks() {
        Engine::FrameLoop::OnInput().RemoveListener(_input);
        Engine::FrameLoop::OnRender().RemoveListener(_render);
        Engine::Camera::SetScreenSizeSource(nullptr);
    }
    WindowHooks(const WindowHooks&) = delete;
    WindowHooks& operator=(const WindowHooks&) = delete;

private:
    Engine::ListenerId _input = 0;
    Engine::ListenerId _render = 0;
};

// What the window showed last, for the error reports' screenshots.
class WindowScreenCapture final : public Engine::ScreenCaptureSource {
public:
    explicit WindowScreenCapture(const SdlGlBackend::SdlWindow& window) : _window(window) {}
    std::string CapturePng() override {
        return SdlGlBackend::ScreenCapture::EncodePng(
            SdlGlBackend::ScreenCapture::CaptureBackBuffer(_window.DrawableSize()));
    }

private:
    const SdlGlBackend::SdlWindow& _window;
};

// Sound goes to the default device for the length of a run; without a device the run is silent
// and otherwise the same, since sources keep their own playing state.
class SoundOutput {
public:
    SoundOutput() : _output(OpenAlBackend::OpenAlAudioBackend::Open()) {
        Engine::Audio::SetBackend(_output.get());
    }
    ~SoundOutput() { Engine::Audio::SetBackend(nullptr); }
    SoundOutput(const SoundOutput&) = delete;
    SoundOutput& operator=(const SoundOutput&) = delete;

private:
    std::unique_ptr<OpenAlBackend::OpenAlAudioBackend> _output;
};

bool Continues(const SdlGlBackend::SdlWindow& window, const Engine::FrameLoop& loop,
               const LaunchOptions& options) {
    if (window.QuitRequested() || Engine::Application::IsQuitRequested()) return false;
    return !options.frames || loop.FramesRun() < *options.frames;
}

void SaveScreenshot(const SdlGlBackend::SdlWindow& window, const LaunchOptions& options) {
    const SdlGlBackend::CapturedImage image =
        SdlGlBackend::ScreenCapture::CaptureBackBuffer(window.DrawableSize());
    if (SdlGlBackend::ScreenCapture::WritePng(image, options.screenshotPath))
        Engine::Log::Message("Screenshot of frame " + std::to_string(options.screenshotFrame) + " saved to " +
                             options.screenshotPath);
}
}  // namespace

RunReport RunWindow(const LaunchOptions& options) {
    RunReport report;
    const auto logFile = OpenLogFile();
    std::string error;
    const std::unique_ptr<SdlGlBackend::SdlWindow> window = SdlGlBackend::SdlWindow::Open({}, error);
    if (!window) {
        report.error =
            error +
            "\nRun with --headless to play without a window, or set SDL_VIDEODRIVER=offscreen to draw "
            "without a display.";
        return report;
    }
    const std::unique_ptr<SdlGlBackend::GlRenderer> renderer = SdlGlBackend::GlRenderer::Create(error);
    if (!renderer) {
        report.error = "cannot set up the renderer: " + error;
        return report;
    }
    Engine::Log::Message("Window on " + window->VideoDriver() + ", drawing with " + window->GlRendererName());
    const WindowHooks hooks(*window, *renderer);
    const ScreenCaptureScope screen(std::make_shared<WindowScreenCapture>(*window));
    const SoundOutput sound;
    if (!PrepareRun(options, report)) return report;

    SdlGlBackend::SteadyClock steadyClock;
    NullBackend::FixedStepClock fixedClock;
    Engine::FrameLoop loop(options.fixedStep ? static_cast<Engine::Clock&>(fixedClock) : steadyClock);
    while (Continues(*window, loop, options)) {
        loop.RunFrame();
        if (!options.screenshotPath.empty() && loop.FramesRun() == options.screenshotFrame)
            SaveScreenshot(*window, options);
        window->SwapBuffers();
    }
    FinishRun(loop, report);
    return report;
}

}  // namespace App
