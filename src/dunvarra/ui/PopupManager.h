#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "dunvarra/common/E_ItemType.h"

namespace Dunvarra::UI {

class BasePopup;

/// The stack of menu pages and popups (top = the last registered), and the one entry point for
/// toast messages. Main thread only; the stack holds checked handles, so a destroyed popup drops
/// out of it instead of dangling.
class PopupManager {
public:
    /// Also told of every toast, before it is shown (tests record toasts with it).
    using ToastSink = std::function<void(std::string_view content, Common::E_ItemType itemType,
                                         std::string_view itemAmount)>;

    static bool LOG();
    static void SetLOG(bool value);

    /// Pushes `popup` and shows it. The popup already on top is not pushed again; unless
    /// `isOverlay`, the popup below is hidden.
    static void RegistPopup(BasePopup& popup, bool isOverlay);
    /// Hides `popup` and removes the top entry (logging when that is not `popup`); the new top,
    /// if any, is shown.
    static void UnregistLastPopup(BasePopup& popup);
    /// Closes the top popup through its own Close; with an empty stack, pops the default popup.
    static void CloseLastPopup();
    /// Closes popups until `target` is on top, and `target` too when `includeTargetPopup`. A
    /// target that is not stacked is logged and nothing closes.
    static void ClosePopupTo(BasePopup& target, bool includeTargetPopup);
    static void CloseAll();
    /// The stacked popups, bottom first.
    static std::vector<BasePopup*> Stack();
    static BasePopup* Top();
    static void PrintPopupList();

    /// The popup opened when Back is asked of an empty stack; none by default.
    static void SetDefaultPopup(BasePopup* popup);

    /// Opens the card detail popups of the menu layer (nothing without a menu layer).
    static void ShowSummonDetailPopup(std::string_view summonId);
    static void ShowWeaponDetailPopup(std::string_view weaponId);

    /// Shows a toast for 1.5 s: the amount coloured by the item type (gold, gem, else white) before
    /// the text, with the item's icon. Without a menu layer the toast is only logged.
    static void CreateToastPopup(std::string_view content, Common::E_ItemType itemType,
                                 std::string_view itemAmount);
    /// Shows a toast with `content` (rich text) and the icon at sprite path `itemSprite` (none
    /// when empty).
    static void CreateToastPopup(std::string_view content, std::string_view itemSprite);

    /// Sets the toast observer; an empty one removes it. Returns the previous observer.
    static ToastSink SetToastSink(ToastSink sink);
    /// Whether a toast would show now (the battle's menus exist, or a sink stands in for them);
    /// otherwise it only goes to the log.
    static bool CanShowToasts();

    /// Back to the start-up state: an empty stack, no default popup, no observer, LOG off.
    static void Reset();
};

}  // namespace Dunvarra::UI
