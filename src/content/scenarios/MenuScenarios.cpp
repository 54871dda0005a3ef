// `--scene menu-upgrade`, `menu-settings`, `menu-toast`, `menu-collect`: the game scene with one
// of the menu layer's pages, popups or effects showing, for pictures and the render test.
#include <functional>
#include <string>

#include "content/BattleScene.h"
#include "content/scenarios/Scenarios.h"
#include "dunvarra/battle/OutgameUIMain.h"
#include "dunvarra/common/BehaviourBase.h"
#include "dunvarra/common/E_ItemType.h"
#include "dunvarra/common/UserData.h"
#include "dunvarra/ui/CoinHUD.h"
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
    static constexpr std::int64_t ActFrame = 240;

    explicit MenuShowcase(std::function<void(Game::OutgameUIMain&)> act) : _act(std::move(act)) {}

    void Update() override {
        Game::OutgameUIMain* root = Game::OutgameUIMain::Shared();
        if (_done || root == nullptr || !root->Initialized() || Engine::Time::FrameCount() < ActFrame) return;
        _done = true;
        _act(*root);
    }

private:
    std::function<void(Game::OutgameUIMain&)> _act;
    bool _done = false;
};

Scenario Showcase(std::string name, std::string summary, std::function<void(Game::OutgameUIMain&)> act) {
    return Scenario{std::move(name), std::move(summary),
                    [act = std::move(act)]() -> Engine::GameObject& {
                        BuildBattleScene();
                        Engine::GameObject& root = Engine::GameObject::Create("MenuShowcase");
                        root.AddComponent<MenuShowcase>(act);
                        return root;
                    },
                    Scenario::Needs::GameData};
}

const Scenarios::Registrar upgrade{
    Showcase("menu-upgrade", "the stat upgrade page open over the battle", [](Game::OutgameUIMain& root) {
        UserData::AddGold(Engine::BigInt(2500), false);
        // Through the menu bar, as a tap does, so that the close button shows too.
        Dunvarra::UI::OutgameUI_Menus* menus = root.Menu();
        if (menus == nullptr || menus->BTN_Upgrades == nullptr) return;
        menus->OpenMenu(Dunvarra::UI::E_MenuType::Upgrade, menus->BTN_Upgrades->GetTransform().Position().x);
    })};
const Scenarios::Registrar settings{
    Showcase("menu-settings", "the settings popup over the battle", [](Game::OutgameUIMain& root) {
        if (root.Top() != nullptr && root.Top()->Settings() != nullptr) root.Top()->Settings()->Pop();
    })};
const Scenarios::Registrar toast{
    Showcase("menu-toast", "two toasts over the battle", [](Game::OutgameUIMain&) {
        Dunvarra::UI::PopupManager::CreateToastPopup("Gold found!", Dunvarra::Common::E_ItemType::GOLD,
                                                     "+250");
        UserData::CheckGoldEnough(Engine::BigInt::Parse("1000000").value(), true);
    })};
const Scenarios::Registrar collect{
    Showcase("menu-collect", "gold icons flying into the gold counter", [](Game::OutgameUIMain& root) {
        if (root.Top() == nullptr || root.Top()->GoldHud() == nullptr) return;
        root.Top()->GoldHud()->SetUseAbsorbFx(true);
        UserData::AddGold(Engine::BigInt(1200), false);
    })};

}  // namespace

}  // namespace Content
