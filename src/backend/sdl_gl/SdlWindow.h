#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "backend/sdl_gl/InputEvent.h"
#include "engine/MathTypes.h"
#include "engine/ui/Bitmap.h"

struct SDL_Window;
union SDL_Event;
struct SDL_TouchFingerEvent;

namespace SdlGlBackend {

enum class VSync { Off, On };

struct WindowSettings {
    std::string title = "dunvarra";
    /// Portrait, like the phones the game is made for; the window can be resized.
    int width = 540;
    int height = 960;
    VSync vsync = VSync::On;
    /// The class the desktop matches against its entry (X11's WM_CLASS, Wayland's app id); empty:
    /// SDL's default, the program's name. SDL_VIDEO_X11_WMCLASS in the environment still wins.
    std::string windowClass;
    /// The window's icon (empty: none).
    Engine::UI::Bitmap icon;
};

/// An error box for a player who started the game from a menu and sees no terminal; false when
/// there is no display to show it on. Needs no window.
bool ShowErrorBox(const std::string& title, const std::string& text);

/// The game's window with its OpenGL 3.3 core context, current on the calling thread while the
/// window lives. One window per process: it owns SDL's video subsystem.
/// Without SDL_VIDEODRIVER in the environment only real displays are tried, so a machine with no
/// display fails clearly instead of silently running without a picture; SDL_VIDEODRIVER=offscreen
/// gives a real context without a display (Mesa's software driver through EGL).
class SdlWindow {
public:
    /// Null, with `error` saying why (SDL's own reason included), when there is no display or no
    /// suitable GL context.
    static std::unique_ptr<SdlWindow> Open(const WindowSettings& settings, std::string& error);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    /// Reads the pending window events: notes quit requests and replaces InputEvents() with the
    /// mouse, touch and key events that came in since the previous call. Call once per frame.
    void PumpEvents();
    /// The events of the last PumpEvents, oldest first.
    const std::vector<InputEvent>& InputEvents() const { return _inputEvents; }
    /// The window was closed (or the system asked the program to quit).
    bool QuitRequested() const { return _quitRequested; }

    /// The size of the picture in pixels (larger than the window size on high-density screens).
    Engine::Vector2Int DrawableSize() const;
    /// Shows the frame drawn into the back buffer; waits for the display when vsync is on.
    /// Waits until everything drawn so far is on the back buffer (for timing a frame whole).
    void FinishDrawing() const;
    void SwapBuffers();

    /// SDL's name of the video driver in use ("x11", "wayland", "offscreen", ...).
    std::string VideoDriver() const;
    /// The GL implementation's description of the renderer.
    std::string GlRendererName() const;

private:
    SdlWindow(SDL_Window* window, void* context) : _window(window), _context(context) {}
    void Translate(const SDL_Event& event);
    void TranslateFinger(std::uint32_t type, const SDL_TouchFingerEvent& finger);
    Engine::Vector2 FromWindowPoint(float x, float y) const;
    int AcquireFingerId(std::int64_t finger);
    int ReleaseFingerId(std::int64_t finger);

    SDL_Window* _window;
    void* _context;
    bool _quitRequested = false;
    std::vector<InputEvent> _inputEvents;
    std::map<std::int64_t, int> _fingerIds;  // SDL finger -> small id
};

}  // namespace SdlGlBackend
