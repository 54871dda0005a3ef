#pragma once

#include <functional>
#include <string_view>

namespace Kelvaro::Util {

class SimpleLoadingView;

/// Two loading overlays above everything, made on first use from the template ViewTemplate and
/// the settings asset: a full one that fades in and out over the screen, and a partial one with a
/// spinning icon. Callbacks run on the main thread; fades run on unscaled time. The game's own
/// start-up and scenes do not use it.
class SimpleLoading {
public:
    using Callback = std::function<void()>;
    static constexpr std::string_view ViewTemplate = "SimpleLoadingView";

    /// Hides the partial overlay, then fades the full one in and calls `done`; at once when it is
    /// already shown (or cannot be made). A fade still running is cut short and its callback called.
    static void ShowFullOfScreen(Callback done = {});
    /// Fades the full overlay out, hides it and calls `done`; at once when it is not shown.
    static void HideFullOfScreen(Callback done = {});
    /// Shows the partial overlay with its icon upright; ignored while either overlay is shown.
    static void ShowPartsOfScreen();
    /// Stops and hides the partial overlay; ignored while the full one is shown or it is hidden.
    static void HidePartsOfScreen();

    /// The full overlay is shown or fading in (a fade-out counts as hidden).
    static bool IsVisibleFullOfScreen();
    static bool IsVisiblePartsOfScreen();

    /// The view, made on first use; null when it could not be made.
    static SimpleLoadingView* View();

    /// Back to the start-up state: no view, no settings, nothing shown.
    static void Reset();
};

}  // namespace Kelvaro::Util
