/*
 * Builds the gold and gem counters of a menu bar: a pill with an icon, a value and a touch area,
 * plus a layer for flying icons. BuildGold and BuildGem go through one template, which creates the
 * pill's children, binds them to the HUD component by name, makes the effector and hands it to the
 * HUD. The effector gets a factory and not ready icons, so MakeParticle runs when a particle is
 * asked for. The pill hangs in placement.bar, while the flying icons live under placement.fxLayer.
 */
#include "content/menus/CounterViews.h"

#include <string>

#include "content/SpriteArt.h"
#include "content/menus/MenuWidgets.h"
#include "dunvarra/ui/CoinHUD.h"
#include "dunvarra/ui/CurrencyEffector.h"
#include "dunvarra/ui/CurrencyParticle.h"
#include "dunvarra/ui/GemHUD.h"
#include "dunvarra/ui/NumberExplainTap.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "kelvaro/ui/ViewBinder.h"

namespace Content::Menus::CounterViews {

namespace {
using Engine::GameObject;
using Engine::Vector2;
using namespace Engine::UI;
using namespace MenuWidgets;

constexpr float IconSide = 72.0f;
constexpr Vector2 FlyingIconSize{80.0f, 80.0f};

// One flying icon: parked and transparent until the effector uses it.
Dunvarra::UI::CurrencyParticle* MakeParticle(Engine::Transform& parent, std::string_view iconPath) {
    GameObject& object = RectTransform::CreateObject("Particle", &parent);
    RectTransform& rect = RectOf(object);
    rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect.SetSizeDelta(FlyingIconSize);
    auto& icon = Picture(object, iconPath);
    auto& group = object.AddComponent<CanvasGroup>();
    // Keeps the flying icons from catching taps meant for the controls beneath them.
    group.SetBlocksRaycasts(false);
    auto& particle = object.AddComponent<Dunvarra::UI::CurrencyParticle>();
    particle.Bind(&rect, &icon, &group);
    return &particle;
}

// The effector spans the menu root; its two centres are the middle of the screen and the icon.
Dunvarra::UI::CurrencyEffector& MakeEffector(const Placement& placement, std::string_view iconPath,
                                             const std::string& name) {
    GameObject& layer = Anchored(name + "_Fx", *placement.fxLayer, {0.0f, 0.0f}, {1.0f, 1.0f});
    GameObject& spread = Placed("SpreadCenter", layer, {0.5f, 0.5f}, {0.0f, 0.0f}, {1.0f, 1.0f});
    GameObject& absorb = Placed("AbsorbCenter", layer, {0.5f, 0.5f}, {0.0f, 0.0f}, {1.0f, 1.0f});
    auto& effector = layer.AddComponent<Dunvarra::UI::CurrencyEffector>();
    // iconPath is a view and the factory can run after this function has returned, so the lambda
    // keeps its own copy of the text.
    const std::string path(iconPath);
    effector.Bind([path](Engine::Transform& parent) { return MakeParticle(parent, path); }, &RectOf(spread),
                  &RectOf(absorb));
    effector.SetParticleCount(20);
    return effector;
}

template <typename Hud>
Hud& Build(const Placement& placement, std::string_view iconPath, const std::string& name) {
    // placement.centre counts downward from the bar's top left corner while the position counts
    // upward, hence the minus sign: a centre of {120, 60} becomes {120, -60}.
    GameObject& pill =
        Placed(name, *placement.bar, {0.0f, 1.0f}, {placement.centre.x, -placement.centre.y}, PillSize);
    Panel(pill, PillColor).SetRaycastTarget(false);
    auto& group = pill.AddComponent<CanvasGroup>();
    GameObject& pivot = Anchored("BTN_Pivot", pill, {0.0f, 0.0f}, {1.0f, 1.0f});
    auto& pivotImage = pivot.AddComponent<Image>();
    // Fully transparent, so it is not seen but still gives the button a graphic over the whole
    // pill.
    pivotImage.SetColor({1.0f, 1.0f, 1.0f, 0.0f});
    pivot.AddComponent<Button>().SetTargetGraphic(&pivotImage);
    GameObject& icon =
        Placed("AMT_Icon", pill, {0.0f, 0.5f}, {IconSide * 0.5f + 6.0f, 0.0f}, {IconSide, IconSide});
    Picture(icon, iconPath);
    // The icon covers 6 to 78 from the left, and the value starts at 72 + 18 = 90.
    GameObject& value =
        Anchored("TMP_Value", pill, {0.0f, 0.0f}, {1.0f, 1.0f}, {IconSide + 18.0f, 0.0f}, {16.0f, 0.0f});
    Label(value, 44.0f, TextAnchor::MiddleLeft).SetText("0");

    auto& hud = pill.AddComponent<Hud>();
    Kelvaro::UI::ViewBinder(hud).Bind(hud.BTN_Pivot, "BTN_Pivot").Bind(hud.TMP_Value, "TMP_Value");
    auto& effector = MakeEffector(placement, iconPath, name);
    hud.Bind(&group, &effector, false, &icon.GetTransform());
    // The pivot's button is off (no touch event), yet it owns the press: the tap that explains the
    // number sits on the same object.
    const Engine::Ref<Hud> counter(&hud);
    // The value is computed when it is asked for. The lambda holds a Ref and not a plain
    // reference, so it can give 0 once the HUD is gone.
    pivot.AddComponent<Dunvarra::UI::NumberExplainTap>().SetValue(
        [counter] { return counter ? counter->Calc_TargetValue() : Engine::BigInt(0); });
    return hud;
}
}  // namespace

Dunvarra::UserCurrency::CoinHUD& BuildGold(const Placement& placement) {
    return Build<Dunvarra::UserCurrency::CoinHUD>(placement, SpriteArt::Gold, "GoldHud");
}

Dunvarra::UserCurrency::GemHUD& BuildGem(const Placement& placement) {
    return Build<Dunvarra::UserCurrency::GemHUD>(placement, SpriteArt::Gem, "GemHud");
}

}  // namespace Content::Menus::CounterViews
