/*
 * Keeps track of which menu is open: _curMenuType names the entry, while PopupManager's stack
 * holds the popups on show. Opening a menu empties the stack, records the entry, pops its page if
 * it has one and moves the onboarding on; closing empties the stack and sets the entry back to
 * None. Bind and SetPage belong before Init, which sets up and hides only the parts and pages it
 * finds stored. Language and notation events both lead to RefreshTexts, from Init until OnDestroy.
 */
#include "dunvarra/ui/OutgameUIMain.h"

#include <vector>

#include "dunvarra/common/NumberText.h"
#include "dunvarra/common/UserData.h"
#include "dunvarra/common/UserData_Battle.h"
#include "dunvarra/ui/BasePopup.h"
#include "dunvarra/ui/OutgameUI_Menus.h"
#include "dunvarra/ui/OutgameUI_Top.h"
#include "dunvarra/ui/Page_Upgrade.h"
#include "dunvarra/ui/Page_Upgrade_Contents.h"
#include "dunvarra/ui/PopupManager.h"
#include "dunvarra/ui/SettingsPopup.h"
#include "engine/FacadeReset.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/ui/RectTransform.h"

namespace Dunvarra::Battle {

namespace {
using UI::E_MenuType;
using Progress = Common::UserData_Battle::E_OnBoardingProgress;

// Built on first use, so the reset callback below and Shared() can't meet an unconstructed
// reference, whatever order static objects start in.
Engine::Ref<OutgameUIMain>& SharedRoot() {
    static Engine::Ref<OutgameUIMain> root;
    return root;
}

const Engine::FacadeReset::Registrar outgameReset{"OutgameUIMain", Engine::FacadeReset::GameOrder,
                                                  [] { SharedRoot().Reset(); }};

// Call only after HasSlot: a negative value would turn into a huge index into _pages.
std::size_t Slot(E_MenuType type) {
    return static_cast<std::size_t>(type);
}

// None is the upper bound, so entries with a page must come before it in the enum, and their
// values must fit the five places of _pages.
bool HasSlot(E_MenuType type) {
    return static_cast<int>(type) >= 0 && type < E_MenuType::None;
}

// Where the onboarding goes when the stat (Upgrade) or summon page opens: the two steps may come
// in either order and the progress never goes back.
int NextOnBoarding(int progress, E_MenuType type) {
    const auto p = static_cast<Progress>(progress);
    // Summon first gives JustStarted to LevelUpTuto_Cleared, and Upgrade then gives
    // SummonTuto_Cleared; Upgrade first gives MoveTuto_Cleared, and Summon then gives
    // SummonTuto_Cleared.
    if (type == E_MenuType::Upgrade) {
        if (p == Progress::JustStarted) return static_cast<int>(Progress::MoveTuto_Cleared);
        if (p == Progress::LevelUpTuto_Cleared) return static_cast<int>(Progress::SummonTuto_Cleared);
    } else if (type == E_MenuType::Summon) {
        if (p == Progress::JustStarted) return static_cast<int>(Progress::LevelUpTuto_Cleared);
        if (p == Progress::MoveTuto_Cleared) return static_cast<int>(Progress::SummonTuto_Cleared);
    }
    // An unchanged value tells AdvanceOnBoarding that there is nothing to save.
    return progress;
}
}  // namespace

OutgameUIMain* OutgameUIMain::Shared() {
    return SharedRoot().Get();
}

void OutgameUIMain::Awake() {
    // The first instance keeps the place; a later one doesn't replace it while it lives.
    if (!SharedRoot()) SharedRoot() = this;
}

void OutgameUIMain::OnDestroy() {
    // Only the registered instance clears the reference, so destroying a second one leaves
    // Shared() working.
    if (SharedRoot().Get() == this) SharedRoot().Reset();
    if (_languageListener != 0) UI::SettingsPopup::OnLanguageChanged().RemoveListener(_languageListener);
    if (_notationListener != 0) Common::NumberText::OnNotationChanged().RemoveListener(_notationListener);
    _languageListener = _notationListener = 0;
}

void OutgameUIMain::Bind(const Parts& parts) {
    _menu = parts.menu;
    _top = parts.top;
    _rt_ToastPopupContainer = parts.toastPopupContainer;
    _rt_UIPool = parts.uiPool;
}

void OutgameUIMain::SetPage(E_MenuType type, UI::BasePopup* page) {
    if (!HasSlot(type)) return;
    _pages[Slot(type)] = page;
}

UI::BasePopup* OutgameUIMain::Page(E_MenuType type) const {
    return HasSlot(type) ? _pages[Slot(type)].Get() : nullptr;
}

UI::Page_Upgrade* OutgameUIMain::Page_Upgrade() const {
    // Null both when no page is set and when the stored page is of another type.
    return dynamic_cast<UI::Page_Upgrade*>(Page(E_MenuType::Upgrade));
}

void OutgameUIMain::Init() {
    if (!SharedRoot()) SharedRoot() = this;
    if (_top) _top->Init();
    if (UI::Page_Upgrade* upgrade = Page_Upgrade(); upgrade != nullptr && upgrade->Contents() != nullptr)
        upgrade->Contents()->Init();
    // Hides the objects directly instead of through Close, so the page's own closing steps don't
    // run here.
    for (const auto& page : _pages)
        if (page) page->GetGameObject().SetActive(false);
    UI::SettingsPopup::ApplyStoredMutes();
    // Id 0 means not subscribed, so a repeated Init adds no second listener. The callbacks capture
    // this, which is why OnDestroy must remove them.
    if (_languageListener == 0)
        _languageListener = UI::SettingsPopup::OnLanguageChanged().AddListener([this] { RefreshTexts(); });
    if (_notationListener == 0)
        _notationListener = Common::NumberText::OnNotationChanged().AddListener([this] { RefreshTexts(); });
    RefreshTexts();
    CloseAllMenus();
    _initialized = true;
}

void OutgameUIMain::OpenMenu(E_MenuType type) {
    UI::PopupManager::CloseAll();
    // Set even for an entry without a page, so that Back still has a menu to close.
    _curMenuType = type;
    if (UI::BasePopup* page = Page(type)) page->Pop();
    AdvanceOnBoarding(type);
}

void OutgameUIMain::AdvanceOnBoarding(E_MenuType type) {
    Common::UserData_Battle& battle = Common::UserData::Battle();
    const int next = NextOnBoarding(battle.OnBoardingProgress(), type);
    if (next == battle.OnBoardingProgress()) return;
    battle.SetOnBoardingProgress(next);
    Common::UserData::Save(Common::UserData::E_UserDataType::Battle);
}

void OutgameUIMain::CloseAllMenus() {
    UI::PopupManager::CloseAll();
    _curMenuType = E_MenuType::None;
}

bool OutgameUIMain::Back() {
    const std::vector<UI::BasePopup*> stack = UI::PopupManager::Stack();
    const UI::BasePopup* page = Page(_curMenuType);
    // With a popup above the stat page, the first Back closes the popup and the second reaches the
    // menu. Without a page the pointer is null, so whatever is on the stack counts as a popup.
    if (!stack.empty() && stack.back() != page) {
        UI::PopupManager::CloseLastPopup();
        return true;
    }
    if (_curMenuType == E_MenuType::None && stack.empty()) return false;
    // The menu bar closes its page with its close button's own path, which hides the button too.
    if (_menu)
        _menu->CloseAllMenus();
    else
        CloseAllMenus();
    return true;
}

void OutgameUIMain::Update() {
    using Engine::Input;
    using Engine::KeyCode;
    for (int presses = Input::KeyPresses(KeyCode::Escape) + Input::KeyPresses(KeyCode::Back); presses > 0;
         --presses)
        Back();
}

void OutgameUIMain::RefreshTexts() {
    if (_top && _top->Settings() != nullptr) _top->Settings()->RefreshTexts();
    if (_top) _top->RefreshCounters();
    for (const auto& page : _pages)
        if (page) page->RefreshTexts();
}

}  // namespace Dunvarra::Battle
