// `--scene menu-upgrade`, `menu-settings`, `menu-toast`, `menu-collect`: the game scene with one
// of the menu layer's pages, popups or effects showing, for pictures and the render test.
#include <functional>
#include <string>

#include "content/BattleScene.h"
#include "content/menus/CardPagesView.h"
#include "content/scenarios/Scenarios.h"
#include "dunvarra/common/BehaviourBase.h"
#include "dunvarra/common/E_ItemType.h"
#include "dunvarra/common/UserData.h"
#include "dunvarra/ui/BattleUI_Upgrade.h"
#include "dunvarra/ui/CoinHUD.h"
#include "dunvarra/ui/OutgameUIMain.h"
#include "dunvarra/ui/OutgameUI_Menus.h"
#include "dunvarra/ui/OutgameUI_Top.h"
#include "dunvarra/ui/PopupManager.h"
#include "dunvarra/ui/SettingsPopup.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"

namespace Content {

namespace {

namespace Game = Dunvarra::Battle;
using Dunvarra::Common::UserData;

// Once the fight's framing has settled (frame ActFrame), does its one thing.
class MenuShowcase final : public Dunvarra::Common::BehaviourBase {
public:
    // Both tests in Update must hold: this frame reached and the menu root initialised. A root
    // that is ready later simply delays the act.
    static constexpr std::int64_t ActFrame = 240;

    // The act receives the initialised root, so the scenarios below need no readiness checks of
    // their own for it.
    explicit MenuShowcase(std::function<void(Game::OutgameUIMain&)> act) : _act(std::move(act)) {}

    void Update() override {
        Game::OutgameUIMain* root = Game::OutgameUIMain::Shared();
        if (_done || root == nullptr || !root->Initialized() || Engine::Time::FrameCount() < ActFrame) return;
        // Set before the act runs, so an act that returns early over a missing widget still counts
        // as done and isn't repeated.
        _done = true;
        _act(*root);
    }

private:
    std::function<void(Game::OutgameUIMain&)> _act;
    bool _done = false;
};

Scenario Showcase(std::string name, std::string summary, std::function<void(Game::OutgameUIMain&)> act) {
    // The act is moved into the build closure, since the closure outlives this call.
    return Scenario{std::move(name), std::move(summary),
                    [act = std::move(act)]() -> Engine::GameObject& {
                        BuildBattleScene();
                        Engine::GameObject& root = Engine::GameObject::Create("MenuShowcase");
                        // Passed as a copy, not moved: the closure keeps its own act, so the same
                        // scenario can be built more than once.
                        root.AddComponent<MenuShowcase>(act);
                        return root;
                    },
                    Scenario::Needs::GameData};
}

// The registrars run at static initialisation and only store the scenario; the lambda inside waits
// for a build and then for ActFrame.
const Scenarios::Registrar upgrade{
    Showcase("menu-upgrade", "the stat upgrade page open over the battle", [](Game::OutgameUIMain& root) {
        // Added before the page opens, so the page comes up with the gold already there.
        UserData::AddGold(Engine::BigInt(2500), false);
        // Through the menu bar, as a tap does, so that the close button shows too.
        Dunvarra::UI::OutgameUI_Menus* menus = root.Menu();
        if (menus == nullptr || menus->BTN_Upgrades == nullptr) return;
        // OpenMenu takes the horizontal position of the entry it opens from; the button's own
        // position gives it the same value wherever the bar is laid out.
        menus->OpenMenu(Dunvarra::UI::E_MenuType::Upgrade, menus->BTN_Upgrades->GetTransform().Position().x);
    })};
const Scenarios::Registrar settings{
    Showcase("menu-settings", "the settings popup over the battle", [](Game::OutgameUIMain& root) {
        // Nothing is shown when the top bar or its settings popup is absent.
        if (root.Top() != nullptr && root.Top()->Settings() != nullptr) root.Top()->Settings()->Pop();
    })};
const Scenarios::Registrar toast{
    Showcase("menu-toast", "two toasts over the battle", [](Game::OutgameUIMain&) {
        // A toast made directly: its "+250" is only text, and no gold is added here.
        Dunvarra::UI::PopupManager::CreateToastPopup("Gold found!", Dunvarra::Common::E_ItemType::GOLD,
                                                     "+250");
        // The second toast is left to the gold check, asked for a million, instead of being made
        // by hand like the first.
        UserData::CheckGoldEnough(Engine::BigInt::Parse("1000000").value(), true);
    })};
const Scenarios::Registrar collect{
    Showcase("menu-collect", "gold icons flying into the gold counter", [](Game::OutgameUIMain& root) {
        if (root.Top() == nullptr || root.Top()->GoldHud() == nullptr) return;
        // Switched on before the gold is added, because it is that gain which sends the icons
        // flying; the other way round, the gain would come while the effect is still unset.
        root.Top()->GoldHud()->SetUseAbsorbFx(true);
        UserData::AddGold(Engine::BigInt(1200), false);
    })};

// A card page through its menu entry, with some gold and, when `detailId` is set, that card's
// detail popup open over it.
void OpenCards(Game::OutgameUIMain& root, Dunvarra::UI::E_MenuType type, const char* detailId) {
    UserData::AddGold(Engine::BigInt(150), false);
    Dunvarra::UI::OutgameUI_Menus* menus = root.Menu();
    Engine::UI::Button* button =
        type == Dunvarra::UI::E_MenuType::Summon ? menus->BTN_Summons : menus->BTN_Weapons;
    if (menus == nullptr || button == nullptr) return;
    // The page opens first, so that a detail popup asked for below comes up over it.
    menus->OpenMenu(type, button->GetTransform().Position().x);
    if (detailId == nullptr) return;
    // Two ways only: Summon looks the id up among summons, and any other type is treated as a
    // weapon page. A new card type would need its own branch here.
    if (type == Dunvarra::UI::E_MenuType::Summon)
        Dunvarra::UI::PopupManager::ShowSummonDetailPopup(detailId);
    else
        Dunvarra::UI::PopupManager::ShowWeaponDetailPopup(detailId);
}

const Scenarios::Registrar summonPage{
    Showcase("menu-summon", "the summon page open over the battle", [](Game::OutgameUIMain& root) {
        // Cards go into the user data before OpenCards, so the page finds them when it opens.
        UserData::AddSummonCard("A_N_Death", 4);
        OpenCards(root, Dunvarra::UI::E_MenuType::Summon, nullptr);
    })};
const Scenarios::Registrar summonDetail{
    Showcase("menu-summon-detail", "a summon's detail popup over its page", [](Game::OutgameUIMain& root) {
        // Granted first, since the popup opened next is for this same card.
        UserData::AddSummonCard("A_S_Death", 2);
        OpenCards(root, Dunvarra::UI::E_MenuType::Summon, "A_S_Death");
    })};
const Scenarios::Registrar weaponPage{
    Showcase("menu-weapon", "the weapon page open over the battle", [](Game::OutgameUIMain& root) {
        // Seven different weapons, one card of each, so that the page has several owned cards to
        // list.
        for (const char* id : {"W_N_SG", "W_S_AR", "W_M_RF", "W_R_MG", "W_L_SM", "W_E_DB", "W_A_RV"})
            UserData::AddWeaponCard(id, 1);
        OpenCards(root, Dunvarra::UI::E_MenuType::Weapon, nullptr);
    })};
// Adds no card, unlike the page scenario above: it relies on W_N_RV being the weapon the player
// already has equipped.
const Scenarios::Registrar weaponDetail{
    Showcase("menu-weapon-detail", "the equipped weapon's detail popup over its page",
             [](Game::OutgameUIMain& root) { OpenCards(root, Dunvarra::UI::E_MenuType::Weapon, "W_N_RV"); })};
const Scenarios::Registrar upgradePanel{Showcase(
    "upgrade-panel", "the battle's upgrade panel on its level purchase page", [](Game::OutgameUIMain&) {
        UserData::AddGold(Engine::BigInt(5000), false);
        // This panel comes from CardPagesView and not from the menu root, so the act ignores its
        // argument. Without a panel only the gold is added.
        if (auto* panel = Content::Menus::CardPagesView::UpgradePanel()) {
            // Shown first, then switched to the upgrade contents, so the page asked for is the
            // last word on what the panel displays.
            panel->Show();
            panel->ShowContents_Upgrade();
        }
    })};

}  // namespace

}  // namespace Content
