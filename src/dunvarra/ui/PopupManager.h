#pragma once

#include <functional>
#include <string_view>

#include "dunvarra/common/E_ItemType.h"

namespace Dunvarra::UI {

/// The stack of menu pages and popups, and the one entry point for toast messages.
class PopupManager {
public:
    /// Receives every toast: the text, the item type that picks its colour and icon, the amount text.
    using ToastSink = std::function<void(std::string_view content, Common::E_ItemType itemType,
                                         std::string_view itemAmount)>;

    /// Shows a short toast; the amount is coloured by the item type and put before the text.
    /// Goes to the toast sink; without one the toast is dropped.
    static void CreateToastPopup(std::string_view content, Common::E_ItemType itemType,
                                 std::string_view itemAmount);

    /// Replaces the receiver of toasts (the menu layer sets its own; tests record them); an empty
    /// sink drops toasts. Returns the previous sink.
    static ToastSink SetToastSink(ToastSink sink);

    /// Back to the start-up state: no toast sink.
    static void Reset();
};

}  // namespace Dunvarra::UI
