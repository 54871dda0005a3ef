#include "content/BattleScene.h"
#include "content/battle/BattleLook.h"

#include "content/battle/BattleLayout.h"
#include "content/battle/weapons/SkillPreviewLook.h"
#include "content/hud/BattleHudBuilder.h"
#include "content/menus/CardPagesView.h"
#include "content/menus/MenuLayer.h"
#include "content/menus/OnBoardingView.h"
#include "dunvarra/battle/camera/BattleCameraManager.h"
#include "dunvarra/battle/camera/Tracker.h"
#include "dunvarra/battle/drops/BattleLevelUpFXManager.h"
#include "dunvarra/battle/hud/BattleUIMain.h"
#include "dunvarra/battle/hud/BattleUI_Bottom.h"
#include "dunvarra/battle/stage/BattleManager.h"
#include "dunvarra/battle/summon/BattleEnemySummonManager.h"
#include "dunvarra/battle/summon/BattleSummonAlignManager.h"
#include "dunvarra/battle/unit/Player.h"
#include "dunvarra/battle/weapon/BattleSkillPreview.h"
#include "dunvarra/battle/weapon/WeaponSwap.h"
#include "dunvarra/common/GraphicsSettings.h"
#include "dunvarra/ui/BattleUI_Upgrade.h"
#include "dunvarra/ui/OutgameUIMain.h"
#include "engine/Camera.h"
#include "engine/FacadeReset.h"
#include "engine/GameObject.h"
#include "engine/Light.h"
#include "engine/RenderSettings.h"
#include "engine/Templates.h"
#include "engine/Transform.h"
#include "engine/io/Log.h"
#include "engine/ui/Button.h"

#include <string>
#include <utility>

namespace Content {

namespace Game = Dunvarra::Battle;
using Engine::GameObject;

namespace {
constexpr const char* PlayerTemplatePath = "Prefabs/Units/Player";
constexpr float HeroHeight = 2.3f;
constexpr float HeroMaxScreenShare = 0.34f;

bool& HudBuilt() {
    static bool built = true;
    return built;
}
const Engine::FacadeReset::Registrar hudReset{"BattleScene.HudBuilt", Engine::FacadeReset::GameOrder,
                                              [] { HudBuilt() = true; }};

// Pointers to two components of the same camera object, which AddCamera fills from references, so
// neither is null in what it returns. The camera manager takes both.
struct CameraParts {
    Engine::Camera* camera = nullptr;
    Game::Tracker* tracker = nullptr;
};

// The follower's values here are the framing of a normal fight (behind the player, 38 degrees
// above the level of a point 3 units ahead of it); the camera manager remembers them as its
// start values.
CameraParts AddCamera() {
    GameObject& object = GameObject::Create("Main Camera");
    object.GetTransform().SetPosition({0.0f, 9.0f, -12.0f});
    Engine::Camera& camera = object.AddComponent<Engine::Camera>();
    camera.SetMain(true);
    camera.SetFieldOfView(50.0f);
    camera.SetFarClipPlane(600.0f);
    camera.SetBackgroundColor({0.53f, 0.74f, 0.90f, 1.0f});
    Game::Tracker& tracker = object.AddComponent<Game::Tracker>();
    tracker.SetRadius(14.0f);
    tracker.SetAzimuth(0.0f);
    tracker.SetElevation(52.0f);
    tracker.SetBeginOffset({0.0f, 0.0f, 3.0f});
    // However close a shot of the camera manager asks for, the hero (2.3 units tall) never takes
    // more than about a third of the screen's height.
    tracker.SetMinRadius(
        Game::Tracker::DistanceForScreenShare(HeroHeight, HeroMaxScreenShare, camera.FieldOfView()));
    return {&camera, &tracker};
}

void AddSun() {
    GameObject& object = GameObject::Create("Directional Light");
    object.GetTransform().SetEulerAngles({50.0f, -30.0f, 0.0f});
    Engine::Light& light = object.AddComponent<Engine::Light>(Engine::LightType::Directional);
    light.SetColor({1.0f, 0.96f, 0.88f, 1.0f});
    light.SetIntensity(1.0f);
    Engine::RenderSettings::SetAmbientLight({0.38f, 0.40f, 0.45f, 1.0f});
    Engine::RenderSettings::SetLook(Content::Battle::BattleLook());
    Dunvarra::Common::GraphicsSettings::ApplyStored();
}

// Melee summons stand in a row just behind the player, ranged ones a row further back.
Game::Player* AddPlayer(Engine::Transform* layer) {
    // A template that cannot be instantiated and one without a Player component both end in the
    // error below and a null result. No pivots or managers are added then, and BuildBattleScene
    // goes on with a null player binding.
    GameObject* object = Engine::Templates::Instantiate(PlayerTemplatePath, layer);
    Game::Player* player = object != nullptr ? object->GetComponent<Game::Player>() : nullptr;
    if (player == nullptr) {
        Engine::Log::Error(std::string("The player template has no Player: ") + PlayerTemplatePath);
        return nullptr;
    }
    // Both pivots are children of the player, so the formation moves and turns with it. For an
    // unturned, unscaled player at z = 10 they stand at 8.5 and 6.5.
    GameObject& melee = GameObject::Create("MeleePivot", &object->GetTransform());
    melee.GetTransform().SetLocalPosition({0.0f, 0.0f, -1.5f});
    GameObject& range = GameObject::Create("RangePivot", &object->GetTransform());
    range.GetTransform().SetLocalPosition({0.0f, 0.0f, -3.5f});
    // The pivots have to exist before this component, whose constructor takes their transforms;
    // only then can the player be given the finished manager.
    auto& align =
        object->AddComponent<Game::BattleSummonAlignManager>(&melee.GetTransform(), &range.GetTransform());
    player->SetSummonAlignManager(&align);
    object->AddComponent<Game::BattleLevelUpFXManager>();
    return player;
}

template <typename T, typename... Args>
T& AddManager(const char* name, Args&&... args) {
    return GameObject::Create(name).AddComponent<T>(std::forward<Args>(args)...);
}
// The bottom panel's upgrade button has no behaviour of its own: the scene opens the menus'
// upgrade panel with it, and the panel hides the HUD pieces it covers while open.
void WireUpgradePanel(Game::BattleUIMain& hud) {
    Game::BattleUI_Bottom* bottom = hud.BottomUI();
    Dunvarra::UI::BattleUI_Upgrade* panel = Content::Menus::CardPagesView::UpgradePanel();
    if (bottom == nullptr || panel == nullptr) {
        Engine::Log::Warning(
            "[BattleScene] the upgrade panel or the bottom HUD is missing; its button stays inert");
        return;
    }
    bottom->SetUpgradeUI(panel);
    const Engine::Ref<Game::BattleUIMain> hudRef(&hud);
    panel->SetHudHooks({[hudRef](bool visible) {
                            if (Game::BattleUIMain* h = hudRef.Get()) h->SetWeaponSkillVisible(visible);
                        },
                        [hudRef](bool visible) {
                            if (Game::BattleUIMain* h = hudRef.Get()) h->SetVisibleCurLevel(visible);
                        }});
    // The level-up button opens the level purchase, as the development key D does; the summon
    // button opens the summon picks. Each hides the weapon skills under the panel.
    const Engine::Ref<Dunvarra::UI::BattleUI_Upgrade> panelRef(panel);
    const auto open = [panelRef, hudRef](bool summons) {
        Dunvarra::UI::BattleUI_Upgrade* p = panelRef.Get();
        Game::BattleUIMain* h = hudRef.Get();
        if (p == nullptr || h == nullptr) return;
        p->Show();
        if (summons)
            p->ShowContents_Summon();
        else
            p->ShowContents_Upgrade();
        h->SetWeaponSkillVisible(false);
    };
    if (bottom->BTN_Upgrade != nullptr) bottom->BTN_Upgrade->OnClick().AddListener([open] { open(false); });
    if (bottom->BTN_SummonButton != nullptr)
        bottom->BTN_SummonButton->OnClick().AddListener([open] { open(true); });
}
}  // namespace

void BuildBattleScene() {
    const Content::Battle::BattleLayoutNodes nodes = Content::Battle::BuildBattleLayout();
    const CameraParts camera = AddCamera();
    AddSun();

    Game::BattleManager::Bindings bindings;
    bindings._player = AddPlayer(nodes.playerLayer);
    bindings._cameraManager =
        &AddManager<Game::BattleCameraManager>("BattleCameraManager", camera.camera, camera.tracker);
    Content::Battle::AttachScrollers(nodes, *camera.camera);
    bindings._summonManager = &AddManager<Game::BattleEnemySummonManager>(
        "BattleEnemySummonManager",
        Game::BattleEnemySummonManager::Bindings{nodes.summonArea, nodes.portalAnchor, nodes.portalAnimator});
    bindings._skillPreviewManager = &AddManager<Game::BattleSkillPreview>("BattleSkillPreview");
    Content::Battle::AttachSkillPreviewLook(*bindings._skillPreviewManager);
    // The swap's cool-down counts where the HUD's swap button once counted it, just before the HUD,
    // so a run paces its swaps the same with the HUD or without it.
    if (bindings._player != nullptr) bindings._player->GetGameObject().AddComponent<Game::WeaponSwap>();
    if (HudBuilt()) bindings._battleUiMain = &Content::Hud::BuildBattleHud();
    if (bindings._battleUiMain != nullptr)
        Content::Battle::AttachSkillPreviewVeil(*bindings._skillPreviewManager,
                                                bindings._battleUiMain->GetGameObject());
    bindings._outgameUiMain = &AddManager<Game::OutgameUIMain>("OutgameUIMain");
    Content::Menus::MenuLayer::Build(*bindings._outgameUiMain, bindings._cameraManager, bindings._player);
    if (bindings._battleUiMain != nullptr) {
        WireUpgradePanel(*bindings._battleUiMain);
        Content::Menus::OnBoardingView::Build(*bindings._battleUiMain);
    }
    bindings._t_PlayerLayer = nodes.playerLayer;
    bindings._t_EnemyLayer = nodes.enemyLayer;
    bindings._t_BulletLayer = nodes.bulletLayer;
    bindings._t_ItemLayer = nodes.itemLayer;
    bindings._t_EffectLayer = nodes.effectLayer;
    bindings._t_GroundLayer = nodes.groundLayer;
    bindings._backGrounds = nodes.backGrounds;
    AddManager<Game::BattleManager>("BattleManager", std::move(bindings));
}

void SetBattleHudBuilt(bool built) {
    HudBuilt() = built;
}

bool BattleHudBuilt() {
    return HudBuilt();
}

}  // namespace Content
