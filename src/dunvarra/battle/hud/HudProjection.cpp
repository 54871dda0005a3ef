/*
 * Converts world points to HUD positions by scaling the camera's pixel coordinates to the root
 * canvas's size and moving the origin to its centre.
 */
#include "dunvarra/battle/hud/HudProjection.h"

#include "dunvarra/battle/stage/BattleManager.h"
#include "engine/Camera.h"
#include "engine/Transform.h"
#include "engine/ui/RectTransform.h"

namespace Dunvarra::Battle::HudProjection {

namespace {
// The root canvas's own rectangle; a HUD built without one maps onto the screen's pixels.
Engine::Vector2 RootSize(const Engine::Transform& onHud, const Engine::Camera& camera) {
    const Engine::Transform* root = &onHud;
    // Climbs to the topmost parent, so any object on the canvas gives the same size.
    while (root->Parent() != nullptr)
        root = root->Parent();
    if (const auto* rect = dynamic_cast<const Engine::UI::RectTransform*>(root))
        return {rect->GetRect().width, rect->GetRect().height};
    return {static_cast<float>(camera.PixelWidth()), static_cast<float>(camera.PixelHeight())};
}
}  // namespace

Engine::Vector3 WorldToHud(const Engine::Camera& camera, const Engine::Transform& onHud,
                           const Engine::Vector3& worldPoint, const Engine::Vector2& offset) {
    const Engine::Vector3 screen = camera.WorldToScreenPoint(worldPoint);
    const Engine::Vector2 size = RootSize(onHud, camera);
    const float pixelWidth = static_cast<float>(camera.PixelWidth());
    const float pixelHeight = static_cast<float>(camera.PixelHeight());
    // With 1920 x 1080 pixels and a 1280 x 720 root, screen point (1440, 270) gives x = 0.75 *
    // 1280 - 640 = 320 and y = 0.25 * 720 - 360 = -180, before the offset.
    return {screen.x / pixelWidth * size.x - size.x / 2.0f + offset.x,
            screen.y / pixelHeight * size.y - size.y / 2.0f + offset.y, 0.0f};
}

Engine::Camera* BattleCamera() {
    // Tested first so that asking for the camera outside a battle gives null.
    if (!BattleManager::Exists()) return nullptr;
    return BattleManager::Shared()->MainCam();
}

}  // namespace Dunvarra::Battle::HudProjection
