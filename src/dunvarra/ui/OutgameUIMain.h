#pragma once

#include <array>
#include <functional>
#include <string_view>

#include "dunvarra/ui/E_MenuType.h"
#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "engine/Object.h"

namespace Engine::UI {
class RectTransform;
}
namespace Dunvarra::UI {
class BasePopup;
class OutgameUI_Menus;
class OutgameUI_Top;
class Page_Upgrade;
}  // namespace Dunvarra::UI

namespace Dunvarra::Battle {

/// The root of the menu layer drawn over the running battle: the menu bar, the top bar, the pages
/// (one per menu entry that has one), the card detail popups and the toast container. Opening a
/// menu first closes everything open, so at most one page is open, with its popups above it.
///
/// Pages plug in by menu entry: the content code that builds a page calls SetPage(type, page);
/// OpenMenu pops it. Detail popups plug in as openers that take a card id.
class OutgameUIMain : public Engine::Behaviour {
public:
    using CardPopupOpener = std::function<void(std::string_view id)>;

    struct Parts {
        UI::OutgameUI_Menus* menu = nullptr;
        UI::OutgameUI_Top* top = nullptr;
        Engine::UI::RectTransform* toastPopupContainer = nullptr;
        Engine::UI::RectTransform* uiPool = nullptr;
    };

    /// The menu layer of the running scene; null when there is none.
    static OutgameUIMain* Shared();

    void Bind(const Parts& parts);
    /// The page of a menu entry (Upgrade, Weapon, Summon; the others have none).
    void SetPage(UI::E_MenuType type, UI::BasePopup* page);
    UI::BasePopup* Page(UI::E_MenuType type) const;
    void SetSummonDetailPopup(CardPopupOpener opener) { _summonDetailPopup = std::move(opener); }
    void SetWeaponDetailPopup(CardPopupOpener opener) { _WeaponDetailPopup = std::move(opener); }
    const CardPopupOpener& SummonDetailPopup() const { return _summonDetailPopup; }
    const CardPopupOpener& WeaponDetailPopup() const { return _WeaponDetailPopup; }

    UI::OutgameUI_Menus* Menu() const { return _menu.Get(); }
    UI::OutgameUI_Top* Top() const { return _top.Get(); }
    Engine::UI::RectTransform* RT_ToastPopupContainer() const { return _rt_ToastPopupContainer.Get(); }
    Engine::UI::RectTransform* RT_UIPool() const { return _rt_UIPool.Get(); }
    UI::E_MenuType CurMenuType() const { return _curMenuType; }
    UI::Page_Upgrade* Page_Upgrade() const;

    /// Once at scene start: the top bar, the stat page's contents, every page hidden, all closed.
    void Init();
    bool Initialized() const { return _initialized; }
    /// Closes everything, then opens the entry's page (if it has one); opening the stat or summon
    /// page moves the saved onboarding progress on.
    void OpenMenu(UI::E_MenuType type);
    void CloseAllMenus();
    /// Escape or a phone's back key: closes the topmost popup above the page, else the open menu
    /// (its page and the close button, as the close button would); with nothing open it does
    /// nothing, so the key never surprises the player by quitting. Whether it closed something.
    bool Back();
    /// Puts every text of the menu layer again in the chosen language.
    void RefreshTexts();

    void Awake() override;
    /// Each press of Escape or Back this frame goes back one step.
    void Update() override;
    void OnDestroy() override;

private:
    void AdvanceOnBoarding(UI::E_MenuType type);

    Engine::Ref<UI::OutgameUI_Menus> _menu;
    Engine::Ref<UI::OutgameUI_Top> _top;
    Engine::Ref<Engine::UI::RectTransform> _rt_ToastPopupContainer;
    Engine::Ref<Engine::UI::RectTransform> _rt_UIPool;
    UI::E_MenuType _curMenuType = UI::E_MenuType::None;
    std::array<Engine::Ref<UI::BasePopup>, 5> _pages;
    CardPopupOpener _summonDetailPopup;
    CardPopupOpener _WeaponDetailPopup;
    Engine::ListenerId _languageListener = 0;
    Engine::ListenerId _notationListener = 0;
    bool _initialized = false;
};

}  // namespace Dunvarra::Battle
