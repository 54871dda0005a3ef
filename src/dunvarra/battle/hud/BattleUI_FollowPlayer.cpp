/*
 * Places a label over the player's head and hides it after a while. Show restarts the object so
 * that OnEnable clears the timer, then positions it. Each LateUpdate projects the head point
 * through the main camera, converts it to HUD units and counts battle time towards HideTime.
 */
#include "dunvarra/battle/hud/BattleUI_FollowPlayer.h"

#include "dunvarra/battle/stage/BattleManager.h"
#include "dunvarra/battle/stage/TimeManager.h"
#include "dunvarra/battle/unit/Player.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace Dunvarra::Battle {

BattleUI_FollowPlayer::BattleUI_FollowPlayer(Engine::UI::RectTransform* hudRoot) : _hudRoot(hudRoot) {}

Engine::Vector3 BattleUI_FollowPlayer::ScreenToHud(Engine::Vector2 screenPoint, Engine::Vector2 cameraPixels,
                                                   Engine::Vector2 hudSize, float offsetY) {
    if (cameraPixels.x <= 0.0f || cameraPixels.y <= 0.0f) return {0.0f, offsetY, 0.0f};
    // Scales pixels to HUD units, then moves the origin from the bottom-left corner to the centre.
    // With a 1920x1080 camera, a 1280x720 HUD and a lift of 10, the point (1440, 540) becomes (960
    // - 640, 360 - 360 + 10), which is (320, 10).
    return {screenPoint.x / cameraPixels.x * hudSize.x - hudSize.x / 2.0f,
            screenPoint.y / cameraPixels.y * hudSize.y - hudSize.y / 2.0f + offsetY, 0.0f};
}

Engine::UI::RectTransform* BattleUI_FollowPlayer::HudRoot() const {
    return _hudRoot.Get();
}

void BattleUI_FollowPlayer::Show() {
    // Switched off first because activating an already active object would not run OnEnable, and
    // the old time would go on counting.
    GetGameObject().SetActive(false);
    GetGameObject().SetActive(true);
    UpdatePosition();
}

void BattleUI_FollowPlayer::OnEnable() {
    _timer = 0.0f;
}

void BattleUI_FollowPlayer::UpdatePosition() {
    BattleManager* manager = BattleManager::Exists() ? BattleManager::Shared() : nullptr;
    Player* player = manager != nullptr ? manager->Player() : nullptr;
    if (player == nullptr || !player->IsAlive()) {
        GetGameObject().SetActive(false);
        return;
    }
    Engine::Camera* camera = manager->MainCam();
    Engine::UI::RectTransform* root = HudRoot();
    // The label keeps its last position and stays visible, unlike the case without a living
    // player.
    if (camera == nullptr || root == nullptr) return;
    Engine::Transform* overHead = player->T_OverHead();
    const Engine::Vector3 world =
        overHead != nullptr ? overHead->Position() : player->GetTransform().Position();
    const Engine::Vector3 screen = camera->WorldToScreenPoint(world);
    const float lift = player->GetGameObject().GetInstanceID() == manager->PlayerHash() ? 10.0f : 0.0f;
    GetTransform().SetLocalPosition(
        ScreenToHud({screen.x, screen.y},
                    {static_cast<float>(camera->PixelWidth()), static_cast<float>(camera->PixelHeight())},
                    root->GetRect().Size(), lift));
}

void BattleUI_FollowPlayer::LateUpdate() {
    UpdatePosition();
    // UpdatePosition may just have hidden the label, and a hidden label must not count time.
    if (!GetGameObject().ActiveSelf()) return;
    _timer += TimeManager::deltaTime();
    // The comparison is strict: with HideTime 2 and steps of 0.5, the label survives at 2.0 and
    // hides at 2.5. A HideTime of 0 or less keeps it up.
    if (HideTime > 0.0f && _timer > HideTime) GetGameObject().SetActive(false);
}

}  // namespace Dunvarra::Battle
