/*
 * Plays the game in a window by hanging the platform's parts onto the engine's frame loop.
 * RunWindow builds the window, the renderers, the input source and the sound, prepares the run,
 * then repeats a frame and a buffer swap until something asks it to stop. WindowHooks supplies the
 * input and render phases of each frame, while small scope objects lend the engine the screen
 * capture and the audio output. Construction order matters: later objects refer to earlier ones
 * and are destroyed before them.
 */
#include "app/WindowRun.h"

#include <cstdio>
#include <memory>

#include "app/BattleWatch.h"
#include "app/FrameTimeProbe.h"
#include "app/RecordedInput.h"
#include "app/RunSetup.h"
#include "backend/null/FixedStepClock.h"
#include "backend/openal/OpenAlAudioBackend.h"
#include "backend/sdl_gl/GlRenderer.h"
#include "backend/sdl_gl/GlUiRenderer.h"
#include "backend/sdl_gl/InputFeed.h"
#include "backend/sdl_gl/ScreenCapture.h"
#include "backend/sdl_gl/SdlWindow.h"
#include "backend/sdl_gl/SteadyClock.h"
#include "backend/sdl_gl/TtfTextMetrics.h"
#include "content/AppIcon.h"
#include "engine/Application.h"
#include "engine/FrameLoop.h"
#include "engine/audio/Audio.h"
#include "engine/io/Log.h"
#include "engine/ui/Screen.h"
#include "engine/ui/TextMetrics.h"
#include "kelvaro/util/FrameHelper.h"

namespace App {

namespace {
// The interface is laid out for the drawable; the safe area is only reset when the size changes.
void FollowDrawableSize(const SdlGlBackend::SdlWindow& window) {
    const Engine::Vector2Int size = window.DrawableSize();
    if (size.x != Engine::UI::Screen::Width() || size.y != Engine::UI::Screen::Height())
        Engine::UI::Screen::SetSize(size.x, size.y);
}

// The frame-rate readout's lines, turned from top-down screen units into bottom-up pixels.
void AddFrameRateReadout(SdlGlBackend::GlUiRenderer& ui, const Engine::Vector2Int& size) {
    const Engine::UI::Rect safe = Engine::UI::Screen::SafeArea();
    const auto width = static_cast<float>(size.x);
    const auto height = static_cast<float>(size.y);
    for (const auto& line :
         Kelvaro::Util::FrameHelper::ReadoutLines(width, height, safe.YMax(), safe.height)) {
        // Only the vertical position is flipped, and the line's own height comes off too because
        // the rectangle starts at its lower edge: in a drawable 1080 high, a line at y 20 with
        // height 30 lands at 1080 - 20 - 30 = 1030.
        ui.AddOverlay({line.text,
                       line.color,
                       {line.x, height - line.y - line.height, line.width, line.height},
                       static_cast<float>(Kelvaro::Util::FrameHelper::ReadoutFontSize)});
    }
}

// The engine's hooks into the window for the length of a run: each frame's input phase pumps
// the window and feeds its events and size to the engine; the render phase draws the scene, then
// the interface. The real font measures the interface's texts while the run lasts.
class WindowHooks {
public:
    // The window and the renderers are captured by reference, so they must outlive this object.
    // Without a font the text metrics already in place stay.
    WindowHooks(SdlGlBackend::SdlWindow& window, SdlGlBackend::GlRenderer& renderer,
                SdlGlBackend::GlUiRenderer& ui, const std::shared_ptr<SdlGlBackend::TtfFont>& font,
                bool liveInput) {
        if (font) Engine::UI::TextMetrics::Set(std::make_shared<SdlGlBackend::TtfTextMetrics>(font));
        // Done once here as well, so that the interface has its real size before the first input
        // phase, while the run is still being prepared.
        FollowDrawableSize(window);
        _input = Engine::FrameLoop::OnInput().AddListener([this, &window, liveInput] {
            // Events are pumped during a replay too; only their way into the engine's input is
            // cut.
            window.PumpEvents();
            // A replay's input comes from its recording alone.
            if (liveInput) _feed.Feed(window.InputEvents());
            // Comes after the pump, so a resize that has just arrived already applies to this
            // frame.
            FollowDrawableSize(window);
        });
        _render = Engine::FrameLoop::OnRender().AddListener([&window, &renderer, &ui] {
            // Read once, so the scene, the readout and the interface of one frame agree on the
            // size. The readout's overlays have to be added before ui.Render.
            const Engine::Vector2Int size = window.DrawableSize();
            renderer.Render(size);
            if (Kelvaro::Util::FrameHelper::Visible()) AddFrameRateReadout(ui, size);
            ui.Render(size);
        });
    }
    ~WindowHooks() {
        Engine::FrameLoop::OnInput().RemoveListener(_input);
        Engine::FrameLoop::OnRender().RemoveListener(_render);
        Engine::UI::TextMetrics::Reset();
    }
    WindowHooks(const WindowHooks&) = delete;
    WindowHooks& operator=(const WindowHooks&) = delete;

private:
    SdlGlBackend::InputFeed _feed;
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
        // The engine gets a plain pointer while _output keeps ownership. When no device opens,
        // that pointer is null, the same value the destructor sets.
        Engine::Audio::SetBackend(_output.get());
    }
    // This body runs before the member is destroyed, so the engine lets go of the backend while it
    // still exists.
    ~SoundOutput() { Engine::Audio::SetBackend(nullptr); }
    SoundOutput(const SoundOutput&) = delete;
    SoundOutput& operator=(const SoundOutput&) = delete;

private:
    std::unique_ptr<OpenAlBackend::OpenAlAudioBackend> _output;
};

// Asked before each frame. Without a frame limit only a quit ends the run; a limit of 3 lets
// frames start at counts 0, 1 and 2, and a limit of 0 runs none.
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

void TellWhyTheGameDoesNotStart(const LaunchOptions& options, const std::string& text) {
    // The terminal and the message box show the same cleaned text.
    const std::string cleaned = Engine::Log::Cleaned(text);
    std::fprintf(stderr, "dunvarra: %s\n", cleaned.c_str());
    if (!options.headless && !options.simulateHours) SdlGlBackend::ShowErrorBox("Dunvarra", cleaned);
}

RunReport RunWindow(const LaunchOptions& options) {
    RunReport report;
    const auto logFile = OpenLogFile();
    std::string error;
    SdlGlBackend::WindowSettings settings;
    settings.width = options.windowWidth;
    settings.height = options.windowHeight;
    settings.windowClass = DUNVARRA_APP_ID;
    settings.icon = Content::PaintAppIcon(64);
    // Comes before both renderers, since OpenGL calls need a current context.
    const std::unique_ptr<SdlGlBackend::SdlWindow> window = SdlGlBackend::SdlWindow::Open(settings, error);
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
    std::string fontError;
    const std::shared_ptr<SdlGlBackend::TtfFont> font = SdlGlBackend::TtfFont::OpenInterfaceFont(fontError);
    // A missing font is no reason to stop: the run goes on with a warning, whereas a missing
    // interface renderer ends it below.
    if (!font) Engine::Log::Warning("Interface texts are not drawn: " + fontError);
    const std::unique_ptr<SdlGlBackend::GlUiRenderer> ui = SdlGlBackend::GlUiRenderer::Create(font, error);
    if (!ui) {
        report.error = "cannot set up the interface renderer: " + error;
        return report;
    }
    Engine::Log::Message("Window on " + window->VideoDriver() + ", drawing with " + window->GlRendererName());
    RecordedInput input(options);
    if (!input.Ok()) {
        report.error = input.Error();
        return report;
    }
    // From here the run follows the options RecordedInput gives back, including the frame limit.
    // Window size, frame-rate readout and screenshot keep to the caller's own.
    const LaunchOptions& run = input.Options();
    // Declared after the window, the renderers and the input, so every way out of this function
    // removes the listeners before the objects they draw with are gone.
    const WindowHooks hooks(*window, *renderer, *ui, font, !input.Replaying());
    const ScreenCaptureScope screen(std::make_shared<WindowScreenCapture>(*window));
    const SoundOutput sound;
    // A false result leaves with the report as it stands, and the scopes above undo their hooks on
    // the way out.
    if (!PrepareRun(run, report)) return report;
    const BattleWatch battle(run.autoPlay);
    if (options.showFps) {
        Kelvaro::Util::FrameHelper::Init(false, 0);
        Kelvaro::Util::FrameHelper::SetVisible(true);
    }

    SdlGlBackend::SteadyClock steadyClock;
    NullBackend::FixedStepClock fixedClock;
    // The cast gives both branches the common type Engine::Clock, so the loop refers to one of the
    // two locals instead of a copy. Both clocks are declared before the loop and outlive it.
    Engine::FrameLoop loop(run.fixedStep ? static_cast<Engine::Clock&>(fixedClock) : steadyClock);
    FrameTimeProbe probe(!run.fixedStep);
    // Takes the seed from the report, so it has to follow PrepareRun, which is handed that report,
    // and precede the first frame.
    input.Start(report.seed);
    while (Continues(*window, loop, run)) {
        probe.BeforeFrame();
        loop.RunFrame();
        // Sits between the probe's two calls, so waiting for the drawing falls within the measured
        // span; the screenshot and the buffer swap fall outside it.
        if (probe.Timing()) window->FinishDrawing();
        probe.AfterFrame();
        // Must come before the swap, because OpenGL leaves the back buffer's contents undefined
        // afterwards. The equality test picks out a single frame.
        if (!options.screenshotPath.empty() && loop.FramesRun() == options.screenshotFrame)
            SaveScreenshot(*window, options);
        window->SwapBuffers();
    }
    // Both closing calls read the loop and fill the report while the window, the hooks and the
    // sound are still alive.
    input.Finish(loop, report);
    FinishRun(loop, battle, report);
    return report;
}

}  // namespace App
