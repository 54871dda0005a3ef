#pragma once

#include "engine/ui/Rect.h"

namespace Engine::UI {

/// The screen the interface is laid out for, in pixels with the origin at the bottom-left corner.
/// Headless runs see a fixed portrait phone (1080 x 1920, the whole screen safe); tests set other
/// sizes and the window backend feeds the real one.
class Screen {
public:
    static int Width();
    static int Height();
    /// The part of the screen not covered by notches or rounded corners, in pixels.
    static Rect SafeArea();

    /// Changes the size; the safe area becomes the whole screen. Non-positive sizes count as 1.
    static void SetSize(int width, int height);
    /// Sets the safe area (call after SetSize, which resets it).
    static void SetSafeArea(const Rect& area);

    static constexpr int DefaultWidth = 1080;
    static constexpr int DefaultHeight = 1920;

    /// Back to the headless default.
    static void Reset();
};

}  // namespace Engine::UI
