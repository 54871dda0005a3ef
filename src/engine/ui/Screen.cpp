/*
 * Keeps one process-wide screen size and safe area, which the static getters read and the setters
 * overwrite, until the registered reset puts the defaults back.
 */
#include "engine/ui/Screen.h"

#include <algorithm>

#include "engine/FacadeReset.h"

namespace Engine::UI {

namespace {
struct ScreenState {
    int width = Screen::DefaultWidth;
    int height = Screen::DefaultHeight;
    Rect safeArea{0.0f, 0.0f, static_cast<float>(Screen::DefaultWidth),
                  static_cast<float>(Screen::DefaultHeight)};
};

// Built on first use, so code running during static initialisation can already call Screen.
ScreenState& State() {
    static ScreenState state;
    return state;
}

const FacadeReset::Registrar screenReset{"Screen", FacadeReset::ServiceOrder, [] { Screen::Reset(); }};
}  // namespace

int Screen::Width() {
    return State().width;
}

int Screen::Height() {
    return State().height;
}

Rect Screen::SafeArea() {
    return State().safeArea;
}

void Screen::SetSize(int width, int height) {
    ScreenState& state = State();
    state.width = std::max(1, width);
    state.height = std::max(1, height);
    // Built from the stored sizes, not the arguments: SetSize(0, -5) gives a 1 x 1 safe area.
    state.safeArea = Rect{0.0f, 0.0f, static_cast<float>(state.width), static_cast<float>(state.height)};
}

void Screen::SetSafeArea(const Rect& area) {
    State().safeArea = area;
}

void Screen::Reset() {
    State() = ScreenState{};
}

}  // namespace Engine::UI
