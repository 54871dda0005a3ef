#pragma once

#include <functional>

#include "engine/BigInt.h"
#include "engine/MathTypes.h"
#include "engine/Object.h"

namespace Engine {
class Camera;
namespace UI {
class Canvas;
}
}  // namespace Engine

namespace Dunvarra::Battle {

/// The battle's shortcuts to the user's currencies. Gains from the world may tell the menu's
/// counter where on the HUD its collect effect starts.
class BattleCurrencyHelper {
public:
    /// What a currency counter offers the battle: whether to play its collect effect and where
    /// on its canvas it starts. Set by the counter while it is shown.
    struct CounterHook {
        Engine::Ref<Engine::UI::Canvas> canvas;
        std::function<void(bool)> setUseAbsorbFx;
        std::function<void(const Engine::Vector3&)> setSpreadPoint;
    };
    static void SetGoldCounter(CounterHook hook);
    static void SetGemCounter(CounterHook hook);

    static bool CheckGoldEnough(const Engine::BigInt& amount, bool popup);
    static bool CheckGemEnough(const Engine::BigInt& amount, bool popup);
    /// Never shows a popup.
    static bool UseGold(const Engine::BigInt& amount);
    /// Never shows a popup, whatever `popup` says.
    static bool UseGem(const Engine::BigInt& amount, bool popup);
    /// `worldPos` is a point of the battle world; it is mapped onto the HUD canvas.
    static void AddGold_FromWorld(const Engine::BigInt& amount, bool isShowAbsorbFX,
                                  const Engine::Vector3& worldPos);
    /// `worldPos_ui` is already a point of the HUD canvas.
    static void AddGem(const Engine::BigInt& amount, bool isShowAbsorbFX, const Engine::Vector3& worldPos_ui);

    /// The point of `canvas` over which `camera` shows `worldPos`.
    static Engine::Vector3 WorldToCanvasPoint(const Engine::Vector3& worldPos, const Engine::Camera& camera,
                                              const Engine::UI::Canvas& canvas);
};

}  // namespace Dunvarra::Battle
