/*
 * Forwards balance checks, spending and gains to the user data. Before a gain is credited, the HUD
 * counter for that currency is told whether to play its collect effect and, if so, where it
 * starts. The counters' hooks live in one shared state, and an unset hook only skips the effect's
 * settings, not the credit.
 */
#include "dunvarra/battle/drops/BattleCurrencyHelper.h"

#include <utility>

#include "dunvarra/battle/stage/BattleManager.h"
#include "dunvarra/common/UserData.h"
#include "engine/Camera.h"
#include "engine/FacadeReset.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace Dunvarra::Battle {

namespace {
struct Counters {
    BattleCurrencyHelper::CounterHook gold;
    BattleCurrencyHelper::CounterHook gem;
};

// Built on the first call, so its use does not depend on the order in which static objects are
// initialised.
Counters& State() {
    static Counters counters;
    return counters;
}

// Assigning a fresh value empties both hooks, which also releases whatever their callables
// captured.
const Engine::FacadeReset::Registrar currencyHelperReset{
    "BattleCurrencyHelper", Engine::FacadeReset::GameOrder, [] { State() = {}; }};

void TellAbsorbFx(const BattleCurrencyHelper::CounterHook& hook, bool isShowAbsorbFX) {
    if (hook.setUseAbsorbFx) hook.setUseAbsorbFx(isShowAbsorbFX);
}

void TellSpreadPoint(const BattleCurrencyHelper::CounterHook& hook, const Engine::Vector3& point) {
    if (hook.setSpreadPoint) hook.setSpreadPoint(point);
}
}  // namespace

void BattleCurrencyHelper::SetGoldCounter(CounterHook hook) {
    State().gold = std::move(hook);
}

void BattleCurrencyHelper::SetGemCounter(CounterHook hook) {
    State().gem = std::move(hook);
}

bool BattleCurrencyHelper::CheckGoldEnough(const Engine::BigInt& amount, bool popup) {
    return Common::UserData::CheckGoldEnough(amount, popup);
}

bool BattleCurrencyHelper::CheckGemEnough(const Engine::BigInt& amount, bool popup) {
    return Common::UserData::CheckGemEnough(amount, popup);
}

bool BattleCurrencyHelper::UseGold(const Engine::BigInt& amount) {
    return Common::UserData::UseGold(amount, false);
}

bool BattleCurrencyHelper::UseGem(const Engine::BigInt& amount, bool /*popup*/) {
    return Common::UserData::UseGem(amount, false);
}

void BattleCurrencyHelper::AddGold_FromWorld(const Engine::BigInt& amount, bool isShowAbsorbFX,
                                             const Engine::Vector3& worldPos) {
    const CounterHook& gold = State().gold;
    // Passed on even when false, so a true from an earlier gain does not linger. It comes before
    // the credit, so the counter has its settings when the amount changes.
    TellAbsorbFx(gold, isShowAbsorbFX);
    if (isShowAbsorbFX) {
        const Engine::Camera* camera = BattleManager::Exists() ? BattleManager::Shared()->MainCam() : nullptr;
        const Engine::UI::Canvas* canvas = gold.canvas.Get();
        // Without a camera or a canvas no new spread point is sent, but the gold is still added.
        if (camera != nullptr && canvas != nullptr)
            TellSpreadPoint(gold, WorldToCanvasPoint(worldPos, *camera, *canvas));
    }
    Common::UserData::AddGold(amount, isShowAbsorbFX);
}

void BattleCurrencyHelper::AddGem(const Engine::BigInt& amount, bool isShowAbsorbFX,
                                  const Engine::Vector3& worldPos_ui) {
    const CounterHook& gem = State().gem;
    TellAbsorbFx(gem, isShowAbsorbFX);
    if (isShowAbsorbFX) TellSpreadPoint(gem, worldPos_ui);
    Common::UserData::AddGem(amount);
}

Engine::Vector3 BattleCurrencyHelper::WorldToCanvasPoint(const Engine::Vector3& worldPos,
                                                         const Engine::Camera& camera,
                                                         const Engine::UI::Canvas& canvas) {
    const Engine::UI::RectTransform* rect = canvas.GetRectTransform();
    if (rect == nullptr || camera.PixelWidth() <= 0 || camera.PixelHeight() <= 0)
        return Engine::Vector3(0.0f);
    const Engine::Vector3 screen = camera.WorldToScreenPoint(worldPos);
    const Engine::Vector2 size = rect->GetRect().Size();
    const Engine::Vector3 scale = rect->LossyScale();
    // Pixels become a fraction of the screen, then canvas units from the centre, then world units
    // through the scale. With 1920 pixels across, a canvas 1000 wide and scale 0.5, screen x 1440
    // gives (750 - 500) * 0.5 = 125.
    const float x = (screen.x / static_cast<float>(camera.PixelWidth()) * size.x - size.x * 0.5f) * scale.x;
    const float y = (screen.y / static_cast<float>(camera.PixelHeight()) * size.y - size.y * 0.5f) * scale.y;
    return rect->Position() + Engine::Vector3(x, y, 0.0f);
}

}  // namespace Dunvarra::Battle
