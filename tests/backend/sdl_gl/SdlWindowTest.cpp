/*
 * Checks how SdlWindow turns SDL's event queue into the game's input events, and how opening it
 * fails without a display. The first test pushes raw SDL events, pumps the window once and
 * compares the resulting list in order. The second clears the variables that lead SDL to a display
 * and expects Open to return null with a reason. ScopedEnvironment keeps those changes from
 * leaking into tests that run later in the same process.
 */
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <SDL.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "backend/sdl_gl/OffscreenFixture.h"
#include "support/TempDirectory.h"

using SdlGlBackend::InputEvent;
using SdlGlBackend::InputEventType;
using testing::HasSubstr;

namespace {

// Motion and button events use different members of the SDL_Event union, so the type decides which
// one is filled; button is ignored for motion.
void PushMouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
    SDL_Event event{};
    event.type = type;
    if (type == SDL_MOUSEMOTION) {
        event.motion.which = which;
        event.motion.x = x;
        event.motion.y = y;
    } else {
        event.button.which = which;
        event.button.button = button;
        event.button.x = x;
        event.button.y = y;
    }
    SDL_PushEvent(&event);
}

// SDL gives finger positions as fractions of the window from the top-left corner, not as pixels.
void PushFinger(Uint32 type, SDL_FingerID finger, float x, float y) {
    SDL_Event event{};
    event.type = type;
    event.tfinger.fingerId = finger;
    event.tfinger.x = x;
    event.tfinger.y = y;
    SDL_PushEvent(&event);
}

using WindowTest = TestSupport::OffscreenFixture;

TEST_F(WindowTest, MouseAndTouchArriveAsBottomLeftPixelsWithSmallFingerIds) {
    ASSERT_EQ(_window->DrawableSize(), Engine::Vector2Int(540, 960));
    _window->PumpEvents();  // whatever the window said about itself on opening
    PushMouse(SDL_MOUSEMOTION, 10, 20);
    PushMouse(SDL_MOUSEBUTTONDOWN, 100, 900);
    PushMouse(SDL_MOUSEBUTTONDOWN, 100, 900, SDL_BUTTON_RIGHT);                  // not the pointer's button
    PushMouse(SDL_MOUSEBUTTONUP, 100, 900, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID);  // a touch's copy
    PushFinger(SDL_FINGERDOWN, 7001, 0.25f, 0.75f);
    PushFinger(SDL_FINGERDOWN, 7002, 0.5f, 0.5f);
    PushFinger(SDL_FINGERUP, 7001, 0.25f, 0.75f);
    PushFinger(SDL_FINGERDOWN, 7003, 1.0f, 0.0f);    // takes the freed id 0
    PushFinger(SDL_FINGERMOTION, 7999, 0.5f, 0.5f);  // never seen going down
    PushFinger(SDL_FINGERMOTION, 7002, 0.5f, 0.25f);
    _window->PumpEvents();

    struct Expected {
        InputEventType type;
        int fingerId;
        Engine::Vector2 position;
    };
    // Ten events go in and seven come out: the right button, the touch's mouse copy and the
    // unknown finger are dropped. SDL's y runs down and the game's runs up, so mouse y 20 becomes
    // 960 - 20 = 940. The finger at (0.25, 0.75) becomes (0.25 * 540, (1 - 0.75) * 960) = (135,
    // 240).
    const std::vector<Expected> expected = {
        {InputEventType::PointerMove, -1, {10, 940}}, {InputEventType::PointerDown, -1, {100, 60}},
        {InputEventType::TouchDown, 0, {135, 240}},   {InputEventType::TouchDown, 1, {270, 480}},
        {InputEventType::TouchUp, 0, {135, 240}},     {InputEventType::TouchDown, 0, {540, 960}},
        {InputEventType::TouchMove, 1, {270, 720}},
    };
    const std::vector<InputEvent>& events = _window->InputEvents();
    // Stops here on a mismatch, since the loop indexes events by the expected count.
    ASSERT_EQ(events.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(events[i].type, expected[i].type) << i;
        EXPECT_EQ(events[i].fingerId, expected[i].fingerId) << i;
        EXPECT_EQ(events[i].position, expected[i].position) << i;
    }

    _window->PumpEvents();
    EXPECT_TRUE(_window->InputEvents().empty());  // each pump hands over only what is new
    EXPECT_FALSE(_window->QuitRequested());
    // A quit request is reported through its own flag, which stays false until SDL_QUIT has been
    // pumped.
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    _window->PumpEvents();
    EXPECT_TRUE(_window->QuitRequested());
}

// Sets environment variables for the length of a test and puts the old values back.
class ScopedEnvironment {
public:
    ~ScopedEnvironment() {
        for (const auto& [name, value] : _saved) {
            if (value) {
                setenv(name.c_str(), value->c_str(), 1);
            } else {
                unsetenv(name.c_str());
            }
        }
    }
    void Set(const std::string& name, const char* value) {
        // The old value is copied before the change, because setenv and unsetenv may invalidate
        // the pointer getenv returned.
        const char* old = std::getenv(name.c_str());
        // An empty optional records that the variable was not set, which differs from being set to
        // an empty string; the destructor then unsets it again.
        _saved.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
        if (value) {
            setenv(name.c_str(), value, 1);
        } else {
            unsetenv(name.c_str());
        }
    }

private:
    std::vector<std::pair<std::string, std::optional<std::string>>> _saved;
};

TEST(SdlWindowTest, WithoutADisplayOpeningFailsWithSdlsReasonInsteadOfDrawingNowhere) {
    if (std::filesystem::exists("/dev/dri")) GTEST_SKIP() << "a graphics device here can serve as a display";
    const TestSupport::TempDirectory runtime;  // no display server's socket in it
    // Declared after runtime, so it is destroyed first and XDG_RUNTIME_DIR stops naming the
    // directory before that is removed.
    ScopedEnvironment environment;
    // PinOffscreenDrivers sets this to "offscreen" for the whole process; left in place it would
    // let Open succeed without a display.
    environment.Set("SDL_VIDEODRIVER", nullptr);
    environment.Set("DISPLAY", nullptr);
    environment.Set("WAYLAND_DISPLAY", nullptr);
    environment.Set("XDG_RUNTIME_DIR", runtime.Path().c_str());
    std::string error;
    EXPECT_EQ(SdlGlBackend::SdlWindow::Open({}, error), nullptr);
    EXPECT_THAT(error, HasSubstr("no display found"));
    EXPECT_THAT(error, HasSubstr("x11 not available"));
}

}  // namespace
