#pragma once

#include "engine/GameObject.h"
#include "engine/MathTypes.h"

namespace Dunvarra::UserCurrency {
class CoinHUD;
class GemHUD;
}  // namespace Dunvarra::UserCurrency

namespace Content::Menus {

/// The gold and gem counters of the top bar, each with its collect effect: a pill with the
/// currency icon and the number, and a layer over the whole menu root where the icons fly.
namespace CounterViews {

/// Where a counter sits: its pill's centre from the top-left corner of `bar`, and the root the
/// flying icons are drawn over.
struct Placement {
    Engine::GameObject* bar = nullptr;
    Engine::GameObject* fxLayer = nullptr;
    Engine::Vector2 centre{0.0f};
};

Dunvarra::UserCurrency::CoinHUD& BuildGold(const Placement& placement);
Dunvarra::UserCurrency::GemHUD& BuildGem(const Placement& placement);

/// The pill's size in reference units.
inline constexpr Engine::Vector2 PillSize{330.0f, 84.0f};

}  // namespace CounterViews

}  // namespace Content::Menus
