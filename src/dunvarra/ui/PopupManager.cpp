/*
 * Keeps open popups in one stack, the latest last, and shows or hides their objects as it changes.
 * RegistPopup adds an entry and UnregistLastPopup takes one off; CloseLastPopup only calls the top
 * popup's Close and leaves the removal to it. The stack, default popup, toast sink and log switch
 * share one State, which Reset replaces whole. Detail popups and toasts are passed on to the
 * running scene's OutgameUIMain and BattleManager.
 */
#include "dunvarra/ui/PopupManager.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "dunvarra/battle/stage/BattleManager.h"
#include "dunvarra/ui/BasePopup.h"
#include "dunvarra/ui/OutgameUIMain.h"
#include "engine/FacadeReset.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/io/Log.h"

namespace Dunvarra::UI {

namespace {
struct State {
    std::vector<Engine::Ref<BasePopup>> stack;
    Engine::Ref<BasePopup> defaultPopup;
    PopupManager::ToastSink sink;
    bool log = false;
};

// Built on first use, so callers running during static start-up find it ready.
State& S() {
    static State state;
    return state;
}

// Popups destroyed while stacked leave the stack, so its top is always a live popup.
void DropDead() {
    std::erase_if(S().stack, [](const Engine::Ref<BasePopup>& popup) { return !popup; });
}

std::string NameOf(const BasePopup& popup) {
    return popup.GetGameObject().Name();
}

void LogList(std::string_view headline) {
    if (!S().log) return;
    Engine::Log::Message(headline);
    PopupManager::PrintPopupList();
    Engine::Log::Message("----------------------");
}

// The battle that shows toasts: only a scene with the menu layer has one (asking the battle manager
// outside a battle would log its absence as an error).
Battle::BattleManager* BattleWithMenus() {
    return Battle::OutgameUIMain::Shared() != nullptr && Battle::BattleManager::Exists()
               ? Battle::BattleManager::Shared()
               : nullptr;
}

const Engine::FacadeReset::Registrar popupManagerReset{"PopupManager", Engine::FacadeReset::GameOrder,
                                                       [] { PopupManager::Reset(); }};
}  // namespace

bool PopupManager::LOG() {
    return S().log;
}

void PopupManager::SetLOG(bool value) {
    S().log = value;
}

void PopupManager::RegistPopup(BasePopup& popup, bool isOverlay) {
    DropDead();
    auto& stack = S().stack;
    // Registering the popup already on top changes nothing, so it doesn't need closing twice.
    if (!stack.empty() && stack.back().Get() == &popup) {
        Engine::Log::Message("[PopupManager] 마지막에 등록된 팝업과 같은 팝업을 등록했습니다.");
        return;
    }
    // Only the entry directly below is hidden, and an overlay hides none. Registering A, then B,
    // then C as an overlay leaves A hidden and B and C showing.
    if (!isOverlay && !stack.empty()) stack.back()->GetGameObject().SetActive(false);
    stack.emplace_back(&popup);
    LogList("<color=#00ff00ff>>>>> Registed:" + NameOf(popup) + "</color>");
    popup.GetGameObject().SetActive(true);
}

void PopupManager::UnregistLastPopup(BasePopup& popup) {
    DropDead();
    auto& stack = S().stack;
    if (stack.empty()) {
        if (S().log) Engine::Log::Message("[PopupManager] 등록된 팝업이 없습니다.");
        return;
    }
    BasePopup& top = *stack.back();
    if (S().log) Engine::Log::Message("Closing IBasePopup:" + NameOf(top));
    if (&top != &popup)
        Engine::Log::Error(
            "!!UnregistLastPopup : Unregist 하려는 팝업이 마지막에 등록된 팝업이 아닙니다!!!(끄려는팝업=" +
            NameOf(popup) + ")(최상위팝업=" + NameOf(top) + ")");
    popup.GetGameObject().SetActive(false);
    stack.pop_back();
    // The stack doesn't store which entries were overlays, so the popup below is switched on in
    // either case.
    if (!stack.empty()) stack.back()->GetGameObject().SetActive(true);
    LogList(">>>> Unregisted:" + NameOf(popup));
}

void PopupManager::CloseLastPopup() {
    DropDead();
    if (!S().stack.empty()) {
        S().stack.back()->Close();
    } else if (BasePopup* fallback = S().defaultPopup.Get()) {
        // With an empty stack this opens the default popup instead. CloseAll and ClosePopupTo
        // check for entries first, so they don't set it off.
        fallback->Pop();
    }
}

void PopupManager::ClosePopupTo(BasePopup& target, bool includeTargetPopup) {
    DropDead();
    auto& stack = S().stack;
    // Checked before anything is closed, because with an absent target the loop below would empty
    // the whole stack.
    if (std::find(stack.begin(), stack.end(), &target) == stack.end()) {
        Engine::Log::Message(
            fmt::format("[PopupManager] 등록되지 않은 팝업을 Close 하려 합니다!! {0}", NameOf(target)));
        return;
    }
    // Each Close takes one entry off; a Close that removes nothing would loop for ever.
    while (!stack.empty() && stack.back().Get() != &target) {
        const std::size_t before = stack.size();
        CloseLastPopup();
        DropDead();
        if (stack.size() >= before) stack.pop_back();
    }
    // With A, B, C stacked and A as target, the loop closes C and then B; A goes too only when it
    // is included. The stack can be empty here if the target was destroyed on the way.
    if (includeTargetPopup && !stack.empty()) CloseLastPopup();
}

void PopupManager::CloseAll() {
    DropDead();
    auto& stack = S().stack;
    while (!stack.empty()) {
        const std::size_t before = stack.size();
        CloseLastPopup();
        DropDead();
        // If a Close keeps its entry, or puts one new popup in its place, the size stays at, say,
        // 2; dropping the top by hand brings it to 1, so the loop still ends.
        if (stack.size() >= before) stack.pop_back();
    }
}

// A copy, bottom first, so callers can close popups while holding it. The pointers are plain and
// should not be kept.
std::vector<BasePopup*> PopupManager::Stack() {
    DropDead();
    std::vector<BasePopup*> popups;
    for (const auto& popup : S().stack)
        popups.push_back(popup.Get());
    return popups;
}

BasePopup* PopupManager::Top() {
    DropDead();
    return S().stack.empty() ? nullptr : S().stack.back().Get();
}

void PopupManager::PrintPopupList() {
    DropDead();
    const auto& stack = S().stack;
    // Prints from the top down: with three entries, number 0 is stack[2].
    for (std::size_t i = 0; i < stack.size(); ++i)
        Engine::Log::Message(fmt::format("{0}:{1}", i, NameOf(*stack[stack.size() - 1 - i])));
}

void PopupManager::SetDefaultPopup(BasePopup* popup) {
    S().defaultPopup = popup;
}

void PopupManager::ShowSummonDetailPopup(std::string_view summonId) {
    Battle::OutgameUIMain* root = Battle::OutgameUIMain::Shared();
    // The opener is tested too, since calling an empty std::function throws.
    if (root != nullptr && root->SummonDetailPopup()) root->SummonDetailPopup()(summonId);
}

void PopupManager::ShowWeaponDetailPopup(std::string_view weaponId) {
    Battle::OutgameUIMain* root = Battle::OutgameUIMain::Shared();
    if (root != nullptr && root->WeaponDetailPopup()) root->WeaponDetailPopup()(weaponId);
}

void PopupManager::CreateToastPopup(std::string_view content, Common::E_ItemType itemType,
                                    std::string_view itemAmount) {
    // The sink gets the toast in addition to the battle or the log, not in place of them.
    if (S().sink) S().sink(content, itemType, itemAmount);
    if (Battle::BattleManager* manager = BattleWithMenus()) {
        manager->CreateToastPopup(content, itemType, itemAmount);
    } else {
        // Without a battle to show it, amount "5" and content "Gem" are logged as "5 Gem".
        Engine::Log::Message(std::string(itemAmount) + " " + std::string(content));
    }
}

void PopupManager::CreateToastPopup(std::string_view content, std::string_view itemSprite) {
    // The sink has no parameter for a sprite, so it receives NONE and an empty amount.
    if (S().sink) S().sink(content, Common::E_ItemType::NONE, "");
    if (Battle::BattleManager* manager = BattleWithMenus()) {
        manager->CreateToastPopup(content, std::string(itemSprite));
    } else {
        Engine::Log::Message(content);
    }
}

PopupManager::ToastSink PopupManager::SetToastSink(ToastSink sink) {
    // Hands back the previous sink, so a caller can put it in place again afterwards.
    return std::exchange(S().sink, std::move(sink));
}

bool PopupManager::CanShowToasts() {
    // The log fallback doesn't count as showing a toast.
    return S().sink || BattleWithMenus() != nullptr;
}

void PopupManager::Reset() {
    // Forgets the stacked popups without calling Close or hiding their objects.
    S() = State{};
}

}  // namespace Dunvarra::UI
