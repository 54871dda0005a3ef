/*
 * Opens an SDL window with an OpenGL context and turns SDL's event queue into plain InputEvents.
 * Open runs the setup in a fixed order: libraries, video driver, context attributes, window,
 * context; the destructor takes it down in reverse. Each PumpEvents call empties the event list
 * and refills it through Translate, which converts mouse and finger positions to drawable pixels
 * with a bottom-left origin. The map of finger ids lasts between pumps, so a finger keeps its
 * small number from touch to lift.
 */
#include "backend/sdl_gl/SdlWindow.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string_view>
#include <vector>

#include "backend/sdl_gl/SdlLibraries.h"

namespace SdlGlBackend {

namespace {
// Drivers that need no display ("evdev" is the dummy driver with device input). They are only
// used when SDL_VIDEODRIVER names them, because SDL would otherwise fall back to them silently and
// the game would play without a picture.
bool NeedsNoDisplay(std::string_view driver) {
    return driver == "offscreen" || driver == "dummy" || driver == "evdev";
}

// Starts SDL's video part. A driver named in the environment gets a single try, and its failure is
// final. Otherwise the drivers are tried one by one in SDL's own order, and the first that starts
// wins; the errors of the others are joined with "; " for the message.
bool StartVideo(std::string& error) {
    if (const char* chosen = std::getenv("SDL_VIDEODRIVER"); chosen != nullptr && *chosen != '\0') {
        if (Sdl().SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) return true;
        error = std::string("cannot start the video driver '") + chosen + "': " + Sdl().SDL_GetError();
        return false;
    }
    std::string reasons;
    for (int i = 0; i < Sdl().SDL_GetNumVideoDrivers(); ++i) {
        const char* driver = Sdl().SDL_GetVideoDriver(i);
        if (NeedsNoDisplay(driver)) continue;
        // The hint pins SDL to this one driver, so a failure belongs to it alone. After a success
        // the hint stays set until the window is destroyed.
        Sdl().SDL_SetHint(SDL_HINT_VIDEODRIVER, driver);
        if (Sdl().SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) return true;
        reasons += (reasons.empty() ? "" : "; ") + std::string(Sdl().SDL_GetError());
    }
    // Without this the hint would still name the last driver that failed, and a later start would
    // be tied to it.
    Sdl().SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    error = "no display found (" + reasons + ")";
    return false;
}

// Must run before the window is created, because SDL picks the window's pixel format from these
// attributes at that point.
void RequestContext() {
    Sdl().SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    Sdl().SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    Sdl().SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    Sdl().SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    Sdl().SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    Sdl().SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);  // the ground shadows darken each pixel once
}

/// The engine's name for an SDL key, or nothing for a key the game does not read.
std::optional<Engine::KeyCode> KeyOf(SDL_Keycode key) {
    using Engine::KeyCode;
    // SDL's letter codes are consecutive, so the offset from 'a' carries over: SDLK_c is 2 past
    // SDLK_a and becomes KeyCode::A + 2. This relies on KeyCode listing its letters, and below its
    // digits, consecutively in the same order.
    if (key >= SDLK_a && key <= SDLK_z)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (key - SDLK_a));
    // Only the digits of the main key row match; the keypad's have codes of their own and end up
    // as nothing.
    if (key >= SDLK_0 && key <= SDLK_9)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (key - SDLK_0));
    switch (key) {
        case SDLK_ESCAPE:
            return KeyCode::Escape;
        case SDLK_AC_BACK:
            return KeyCode::Back;
        case SDLK_SPACE:
            return KeyCode::Space;
        case SDLK_RETURN:
            return KeyCode::Return;
        case SDLK_UP:
            return KeyCode::UpArrow;
        case SDLK_DOWN:
            return KeyCode::DownArrow;
        case SDLK_LEFT:
            return KeyCode::LeftArrow;
        case SDLK_RIGHT:
            return KeyCode::RightArrow;
        default:
            return std::nullopt;
    }
}

// The desktop reads the class when the window is created, from the environment SDL consults then.
void NameWindowClass(const std::string& windowClass) {
    // An empty name leaves SDL's default in place. The final 0 passed to setenv keeps a value that
    // is already in the environment.
    if (windowClass.empty()) return;
    ::setenv("SDL_VIDEO_X11_WMCLASS", windowClass.c_str(), 0);
    ::setenv("SDL_VIDEO_WAYLAND_WMCLASS", windowClass.c_str(), 0);
}

// SDL wants rows from the top; the bitmap keeps them from the bottom.
void SetIcon(SDL_Window* window, const Engine::UI::Bitmap& icon) {
    if (icon.Empty()) return;
    const auto rowBytes = static_cast<std::size_t>(icon.Width()) * 4;
    std::vector<std::uint8_t> topDown(icon.Bytes().size());
    // Row y lands in row height - 1 - y: with 32 rows, row 0 goes to 31 and row 31 to 0.
    for (int y = 0; y < icon.Height(); ++y)
        std::copy_n(
            icon.Bytes().begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(y) * rowBytes),
            rowBytes,
            topDown.begin() +
                static_cast<std::ptrdiff_t>(static_cast<std::size_t>(icon.Height() - 1 - y) * rowBytes));
    // The surface does not copy topDown but points into it, so the vector has to outlive the
    // surface.
    SDL_Surface* surface = Sdl().SDL_CreateRGBSurfaceWithFormatFrom(
        topDown.data(), icon.Width(), icon.Height(), 32, static_cast<int>(rowBytes), SDL_PIXELFORMAT_RGBA32);
    // The icon is optional: on failure the window simply opens without it.
    if (surface == nullptr) return;
    Sdl().SDL_SetWindowIcon(window, surface);  // SDL copies the pixels
    Sdl().SDL_FreeSurface(surface);
}

// glGetString may return null, from which a std::string must not be built; that becomes an empty
// string.
std::string Text(const GLubyte* text) {
    return text == nullptr ? std::string() : std::string(reinterpret_cast<const char*>(text));
}
}  // namespace

// Returns the window, or null with the reason in `error`. Until the SdlWindow object exists, each
// failing step has to undo the earlier ones by hand.
std::unique_ptr<SdlWindow> SdlWindow::Open(const WindowSettings& settings, std::string& error) {
    NameWindowClass(settings.windowClass);
    // Sdl() may not be used before this succeeds, so it precedes every SDL call here.
    if (!SdlLibraries::Load(error)) return nullptr;
    // A phone's back key comes as a key (it closes the open popup) instead of ending the app.
    Sdl().SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    if (!StartVideo(error)) return nullptr;
    RequestContext();
    SDL_Window* window = Sdl().SDL_CreateWindow(
        settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, settings.width,
        settings.height, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window == nullptr) {
        error = std::string("cannot open a window: ") + Sdl().SDL_GetError();
        Sdl().SDL_Quit();
        return nullptr;
    }
    SDL_GLContext context = Sdl().SDL_GL_CreateContext(window);
    if (context == nullptr) {
        error = std::string("cannot create an OpenGL 3.3 core context: ") + Sdl().SDL_GetError();
        Sdl().SDL_DestroyWindow(window);
        Sdl().SDL_Quit();
        return nullptr;
    }
    SetIcon(window, settings.icon);
    // From here the object owns the window and the context, so the early return below releases
    // both through the destructor.
    std::unique_ptr<SdlWindow> opened(new SdlWindow(window, context));
    // epoxy reports major * 10 + minor, so 3.3 is 33 and 4.1 is 41. It asks the current context,
    // which SDL made current on creating it.
    if (epoxy_gl_version() < 33) {
        error = "OpenGL 3.3 is needed; the context offers " + Text(glGetString(GL_VERSION));
        return nullptr;
    }
    // Some drivers cannot wait for the display; the clock's frame pacing still applies then.
    if (settings.vsync == VSync::On) Sdl().SDL_GL_SetSwapInterval(1);
    return opened;
}

// Loads the libraries itself and needs no parent window or started video, so it can also report
// that Open failed. False means that no box was shown; the load error is dropped.
bool ShowErrorBox(const std::string& title, const std::string& text) {
    std::string error;
    return SdlLibraries::Load(error) &&
           Sdl().SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr) == 0;
}

// The context goes before the window it was created for, and SDL_Quit comes last because it shuts
// down everything the other calls rely on.
SdlWindow::~SdlWindow() {
    Sdl().SDL_GL_DeleteContext(_context);
    Sdl().SDL_DestroyWindow(_window);
    Sdl().SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    Sdl().SDL_Quit();
}

// The list holds the events of the latest pump only, so it must be read before the next one. A
// quit request is not cleared here.
void SdlWindow::PumpEvents() {
    _inputEvents.clear();
    SDL_Event event;
    while (Sdl().SDL_PollEvent(&event) != 0)
        Translate(event);
}

void SdlWindow::Translate(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            _quitRequested = true;
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Touches arrive as finger events too; their mouse copies would count twice.
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
            _inputEvents.push_back(
                {event.type == SDL_MOUSEBUTTONDOWN ? InputEventType::PointerDown : InputEventType::PointerUp,
                 -1,
                 FromWindowPoint(static_cast<float>(event.button.x), static_cast<float>(event.button.y))});
            break;
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID) break;
            _inputEvents.push_back(
                {InputEventType::PointerMove, -1,
                 FromWindowPoint(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y))});
            break;
        case SDL_MOUSEWHEEL: {
            // A purely sideways scroll has y == 0 and is dropped.
            if (event.wheel.which == SDL_TOUCH_MOUSEID || event.wheel.y == 0) break;
            // A flipped wheel (natural scrolling) reports the other way round.
            const int notches =
                event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.wheel.y : event.wheel.y;
            _inputEvents.push_back(
                {InputEventType::Wheel, -1, Engine::Vector2(0.0f), static_cast<float>(notches)});
            break;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            const std::optional<Engine::KeyCode> key = KeyOf(event.key.keysym.sym);
            // Holding a key makes SDL send further key-downs marked as repeats; only the first
            // press passes.
            if (!key || event.key.repeat != 0) break;
            InputEvent translated;
            translated.type = event.type == SDL_KEYDOWN ? InputEventType::KeyDown : InputEventType::KeyUp;
            translated.key = *key;
            _inputEvents.push_back(translated);
            break;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            TranslateFinger(event.type, event.tfinger);
            break;
        default:
            break;
    }
}

// Gives the finger its small id according to the event: a down assigns one, an up frees it, and a
// move just looks it up.
void SdlWindow::TranslateFinger(std::uint32_t type, const SDL_TouchFingerEvent& finger) {
    int id = -1;
    InputEventType eventType = InputEventType::TouchMove;
    if (type == SDL_FINGERDOWN) {
        id = AcquireFingerId(finger.fingerId);
        eventType = InputEventType::TouchDown;
    } else if (type == SDL_FINGERUP) {
        id = ReleaseFingerId(finger.fingerId);
        eventType = InputEventType::TouchUp;
    } else if (const auto known = _fingerIds.find(finger.fingerId); known != _fingerIds.end()) {
        id = known->second;
    }
    if (id < 0) return;  // a finger that went down before the window saw it
    // Finger positions are fractions of the window, measured from its top-left corner.
    const Engine::Vector2 size = DrawableSize();
    // SDL's y grows downwards, hence the 1 - y: at a drawable height of 800, a finger at y = 0.25
    // is reported at 600.
    _inputEvents.push_back({eventType, id, {finger.x * size.x, (1.0f - finger.y) * size.y}});
}

// Mouse positions come in window units, which can be coarser than pixels on a high-density
// display. With a window of 800x600 and a drawable of 1600x1200, the point (100, 50) becomes (200,
// 1100). The max calls keep a window of zero size from dividing by zero.
Engine::Vector2 SdlWindow::FromWindowPoint(float x, float y) const {
    int windowWidth = 1;
    int windowHeight = 1;
    Sdl().SDL_GetWindowSize(_window, &windowWidth, &windowHeight);
    const Engine::Vector2 drawable = DrawableSize();
    const float scaleX = drawable.x / static_cast<float>(std::max(windowWidth, 1));
    const float scaleY = drawable.y / static_cast<float>(std::max(windowHeight, 1));
    return {x * scaleX, drawable.y - y * scaleY};
}

// A finger already in the map keeps its id. Otherwise the search counts up from 0 to the first
// unused number: with 0 and 2 held, the new finger gets 1.
int SdlWindow::AcquireFingerId(std::int64_t finger) {
    if (const auto known = _fingerIds.find(finger); known != _fingerIds.end()) return known->second;
    int id = 0;
    while (std::ranges::any_of(_fingerIds, [id](const auto& entry) { return entry.second == id; }))
        ++id;
    _fingerIds[finger] = id;
    return id;
}

int SdlWindow::ReleaseFingerId(std::int64_t finger) {
    const auto known = _fingerIds.find(finger);
    if (known == _fingerIds.end()) return -1;
    // Copied first, because erasing the entry invalidates the iterator. The number is then free
    // for the next finger.
    const int id = known->second;
    _fingerIds.erase(known);
    return id;
}

Engine::Vector2Int SdlWindow::DrawableSize() const {
    int width = 0;
    int height = 0;
    Sdl().SDL_GL_GetDrawableSize(_window, &width, &height);
    return {width, height};
}

// Blocks until the GPU has completed all commands issued so far.
void SdlWindow::FinishDrawing() const {
    glFinish();
}

void SdlWindow::SwapBuffers() {
    Sdl().SDL_GL_SwapWindow(_window);
}

// SDL gives null while no video driver is running, which is returned as an empty string.
std::string SdlWindow::VideoDriver() const {
    const char* driver = Sdl().SDL_GetCurrentVideoDriver();
    return driver == nullptr ? std::string() : std::string(driver);
}

std::string SdlWindow::GlRendererName() const {
    return Text(glGetString(GL_RENDERER));
}

}  // namespace SdlGlBackend
