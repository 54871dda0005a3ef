/*
 * Creates the objects of a battle in code and wires them together through pointers.
 * BuildBattleScene starts with the layout, whose nodes supply the player's parent, the summon area
 * and the object layers, then adds the camera, light, player and managers. The helpers return
 * pointers or references to the components they make, and these are passed to later constructors
 * or gathered in the battle manager's Bindings. The battle manager comes last, when those bindings
 * are filled.
 */
#include "content/BattleScene.h"

#include "content/RectBuilders.h"
#include "content/battle/BattleLayout.h"
#include "content/battle/weapons/SkillPreviewLook.h"
#include "dunvarra/battle/BattleCameraManager.h"
#include "dunvarra/battle/BattleEnemySummonManager.h"
#include "dunvarra/battle/BattleLevelUpFXManager.h"
#include "dunvarra/battle/BattleManager.h"
#include "dunvarra/battle/BattleSkillPreview.h"
#include "dunvarra/battle/BattleSummonAlignManager.h"
#include "dunvarra/battle/BattleUIMain.h"
#include "dunvarra/battle/BattleUI_BossHpBar.h"
#include "dunvarra/battle/OutgameUIMain.h"
#include "dunvarra/battle/Tracker.h"
#include "dunvarra/battle/ai/UnitAIBase.h"  // before Player.h, which needs it whole
#include "dunvarra/battle/unit/Player.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Light.h"
#include "engine/RenderSettings.h"
#include "engine/Templates.h"
#include "engine/Transform.h"
#include "engine/io/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <string>
#include <utility>

namespace Content {

namespace Game = Dunvarra::Battle;
using Engine::GameObject;

namespace {
constexpr const char* PlayerTemplatePath = "Prefabs/Units/Player";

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
    return {&camera, &tracker};
}

void AddSun() {
    GameObject& object = GameObject::Create("Directional Light");
    object.GetTransform().SetEulerAngles({50.0f, -30.0f, 0.0f});
    Engine::Light& light = object.AddComponent<Engine::Light>(Engine::LightType::Directional);
    light.SetColor({1.0f, 0.96f, 0.88f, 1.0f});
    light.SetIntensity(1.0f);
    // Ambient light belongs to the global render settings and not to the light object, so building
    // the scene replaces the colour set before.
    Engine::RenderSettings::SetAmbientLight({0.38f, 0.40f, 0.45f, 1.0f});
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

// Above the scene and the battle's interface, below the loading screen (100).
constexpr int CurtainSortingOrder = 90;

Engine::UI::Image& AddCurtain() {
    // The curtain gets a canvas of its own because the sorting order is set per canvas, apart from
    // the rest of the interface.
    GameObject& root = Engine::UI::RectTransform::CreateObject("BattleCurtain");
    auto& canvas = root.AddComponent<Engine::UI::Canvas>();
    canvas.SetUiScaleMode(Engine::UI::Canvas::ScaleMode::ScaleWithScreenSize);
    canvas.SetReferenceResolution({1080.0f, 1920.0f});
    canvas.SetSortingOrder(CurtainSortingOrder);
    auto& curtain = StretchedRect("Curtain", root).AddComponent<Engine::UI::Image>();
    // The curtain stretches over its canvas, so as a raycast target it could catch input meant for
    // what lies beneath it.
    curtain.SetRaycastTarget(false);
    return curtain;
}

// Gives the component an object of its own and forwards the arguments with their value category
// kept, so the moved Bindings reach the constructor as an rvalue. The returned reference is to the
// component, not to its object.
template <typename T, typename... Args>
T& AddManager(const char* name, Args&&... args) {
    return GameObject::Create(name).AddComponent<T>(std::forward<Args>(args)...);
}
}  // namespace

void BuildBattleScene() {
    // Comes first because the player, the scrollers and the summon manager below all need nodes
    // from it.
    const Content::Battle::BattleLayoutNodes nodes = Content::Battle::BuildBattleLayout();
    const CameraParts camera = AddCamera();
    AddSun();

    Game::BattleManager::Bindings bindings;
    bindings._player = AddPlayer(nodes.playerLayer);
    bindings._cameraManager =
        &AddManager<Game::BattleCameraManager>("BattleCameraManager", camera.camera, camera.tracker);
    // Dereferences the camera pointer, so it has to follow AddCamera.
    Content::Battle::AttachScrollers(nodes, *camera.camera);
    bindings._summonManager = &AddManager<Game::BattleEnemySummonManager>(
        "BattleEnemySummonManager",
        Game::BattleEnemySummonManager::Bindings{nodes.summonArea, nodes.portalAnchor, nodes.portalAnimator});
    bindings._skillPreviewManager = &AddManager<Game::BattleSkillPreview>("BattleSkillPreview");
    // Works on the preview manager made one line earlier, so the two calls cannot change places.
    Content::Battle::AttachSkillPreviewLook(*bindings._skillPreviewManager);
    GameObject& hud = GameObject::Create("BattleUIMain");
    // Sits on the same object as BattleUIMain and is added first, since its address is an argument
    // of that component's constructor.
    auto& bossHpBar = hud.AddComponent<Game::BattleUI_BossHpBar>();
    // The curtain is created while the arguments are evaluated; this call is the only place that
    // receives its address.
    bindings._battleUiMain = &hud.AddComponent<Game::BattleUIMain>(&AddCurtain(), &bossHpBar);
    bindings._outgameUiMain = &AddManager<Game::OutgameUIMain>("OutgameUIMain");
    // The layers and backgrounds come straight from the layout, so objects the battle manager puts
    // into a layer join the same nodes the player was placed under.
    bindings._t_PlayerLayer = nodes.playerLayer;
    bindings._t_EnemyLayer = nodes.enemyLayer;
    bindings._t_BulletLayer = nodes.bulletLayer;
    bindings._t_ItemLayer = nodes.itemLayer;
    bindings._t_EffectLayer = nodes.effectLayer;
    bindings._t_GroundLayer = nodes.groundLayer;
    bindings._backGrounds = nodes.backGrounds;
    // Bindings are handed over by move, so a new field has to be assigned above this line and none
    // should be read after it.
    AddManager<Game::BattleManager>("BattleManager", std::move(bindings));
}

}  // namespace Content
