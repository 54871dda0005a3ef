/*
 * Fades a camp fire's flame between two alpha values and switches the fight sign. Both light
 * methods go through FadeFire, which keeps the handle of the latest fade so that the next call can
 * stop it.
 */
#include "dunvarra/battle/lane/BattleCampFire.h"

#include "dunvarra/TorvinExtension_Colors.h"
#include "dunvarra/TorvinExtension_Numbers.h"
#include "engine/GameObject.h"
#include "engine/ShapeRenderer.h"

namespace Dunvarra::Battle {

namespace {
constexpr const char* FireColor = "ff6a21";
constexpr float FadeSeconds = 1.0f;
}  // namespace

BattleCampFire::BattleCampFire(Engine::GameObject* fightHud, Engine::ShapeRenderer* campFireRenderer)
    : _fightHud(fightHud), _campFireRenderer(campFireRenderer) {}

void BattleCampFire::LightUpFire() {
    FadeFire(DimAlpha, BrightAlpha);
}

void BattleCampFire::LightDownFire() {
    FadeFire(BrightAlpha, DimAlpha);
}

void BattleCampFire::FadeFire(float fromAlpha, float toAlpha) {
    Engine::ShapeRenderer* fire = _campFireRenderer.Get();
    if (fire == nullptr) return;
    // A new fade replaces one still running, or the two would fight over the colour.
    StopCoroutine(_fade);
    // Both ends use the same hex colour, so only alpha changes. The fade starts at the given
    // alpha, not the current one: interrupting a brightening at 0.5 with LightDownFire restarts
    // from 0.8.
    _fade = TorvinExtension::ColorTransition(
        fire->GetMaterial(), *this, TorvinExtension::ParseColor_Hex(FireColor, fromAlpha),
        TorvinExtension::ParseColor_Hex(FireColor, toAlpha), FadeSeconds);
}

bool BattleCampFire::VisibleFightHud() const {
    // A sign that is gone counts as not visible.
    return _fightHud && _fightHud->ActiveSelf();
}

void BattleCampFire::SetVisibleFightHud(bool visible) {
    if (_fightHud) _fightHud->SetActive(visible);
}

}  // namespace Dunvarra::Battle
