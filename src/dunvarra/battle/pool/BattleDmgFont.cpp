/*
 * Drives one pooled damage number from the hit until it goes back to its pool. Show fixes the
 * text, colour, base scale, side and world point; LateUpdate then projects that stored point
 * through the battle camera until the time runs out. Merge works on a number that is already up,
 * changing text and scale and restarting its time, so it relies on the base scale that Show left
 * behind.
 */
#include "dunvarra/battle/pool/BattleDmgFont.h"

#include <algorithm>
#include <string>

#include "dunvarra/Config.h"
#include "dunvarra/TorvinExtension_Numbers.h"
#include "dunvarra/battle/hud/HudProjection.h"
#include "dunvarra/battle/pool/PoolBase.h"
#include "dunvarra/battle/stage/BattleManager.h"
#include "dunvarra/battle/unit/CharacterSkin.h"
#include "dunvarra/battle/unit/Player.h"
#include "dunvarra/battle/unit/Unit.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Text.h"

namespace Dunvarra::Battle {

namespace {
constexpr int ANIM_HASH_LEFT = Engine::Animator::StringToHash(BattleDmgFont::StateLeft);
constexpr int ANIM_HASH_RIGHT = Engine::Animator::StringToHash(BattleDmgFont::StateRight);
constexpr float SideOffset = 10.0f;
constexpr float SummonHitScale = 0.7f;
// A merged number grows by a tenth per hit, up to half again its size.
constexpr float MergeGrowth = 0.1f;
constexpr int MaxGrowthSteps = 5;

// Without a battle manager or a player the answer is false, so the number goes to the right.
bool StandsLeftOfPlayer(const Unit& unit) {
    if (!BattleManager::Exists()) return false;
    const Player* player = BattleManager::Shared()->Player();
    return player != nullptr && unit.GetTransform().Position().x < player->GetTransform().Position().x;
}
}  // namespace

std::string_view BattleDmgFont::PoolName(E_DmgFontType type) {
    switch (type) {
        case E_DmgFontType::DF_Player:
            return "DF_Player";
        case E_DmgFontType::DF_Critical:
            return "DF_Critical";
        case E_DmgFontType::DF_Normal:
            break;
    }
    return "DF_Normal";
}

void BattleDmgFont::Bind(Engine::UI::Text* text, Engine::Animator* anim) {
    _txtDmg = text;
    _anim = anim;
}

void BattleDmgFont::Show(Unit* hitUnit, std::string_view text_DmgAmount, Unit* hostUnit) {
    if (hitUnit == nullptr) return;
    GetGameObject().SetActive(true);
    Engine::Color color = Engine::Color::White();
    float scale = 1.0f;
    // The hit unit is tested before the attacker: a hit on the player is red at full size even
    // when an ally dealt it.
    if (hitUnit->IsPlayer()) {
        color = TorvinExtension::ParseColor_Hex(Config::Color_PlayerHitRed);
    } else if (hostUnit != nullptr && hostUnit->BattleObjectType() == E_BattleObjectType::ALLY) {
        color = TorvinExtension::ParseColor_Hex(Config::Color_SummonHitBlue);
        scale = SummonHitScale;
    }
    if (Engine::UI::Text* label = _txtDmg.Get()) {
        label->SetText(std::string(text_DmgAmount));
        label->SetColor(color);
    }
    _baseScale = scale;
    GetTransform().SetLocalScale(Engine::Vector3(scale, scale, scale));

    const bool left = StandsLeftOfPlayer(*hitUnit);
    offsetX = left ? -SideOffset : SideOffset;
    if (Engine::Animator* anim = _anim.Get()) anim->Play(left ? ANIM_HASH_LEFT : ANIM_HASH_RIGHT, -1, 0.0f);

    const CharacterSkin* skin = hitUnit->Skin();
    // The point is copied once, so the number stays where the hit landed while the unit moves on.
    _createdPos = skin != nullptr ? skin->T_HipTransform().Position() : hitUnit->GetTransform().Position();
    UpdatePosition();
}

void BattleDmgFont::Merge(std::string_view text_DmgAmount, int merges) {
    if (Engine::UI::Text* label = _txtDmg.Get()) label->SetText(std::string(text_DmgAmount));
    // Starts from the base scale, not the current one, so repeated merges do not compound: a
    // summon's number (0.7) with 3 merges is 0.7 * 1.3 = 0.91, and from 5 merges on it stays at
    // 1.05.
    const float scale =
        _baseScale * (1.0f + MergeGrowth * static_cast<float>(std::min(merges, MaxGrowthSteps)));
    GetTransform().SetLocalScale(Engine::Vector3(scale, scale, scale));
    _pastTime = 0.0f;
}

void BattleDmgFont::UpdatePosition() {
    const Engine::Camera* camera = HudProjection::BattleCamera();
    // Without a battle camera the number keeps its last place.
    if (camera == nullptr) return;
    GetTransform().SetLocalPosition(
        HudProjection::WorldToHud(*camera, GetTransform(), _createdPos, {offsetX, offsetY}));
}

void BattleDmgFont::OnEnable() {
    _pastTime = 0.0f;
}

// Engine time, not battle time: a number shown during slow motion still goes after half a second.
void BattleDmgFont::LateUpdate() {
    _pastTime += Engine::Time::DeltaTime();
    // Returns right after the release, so a number already handed back is not moved again.
    if (_pastTime > _hideTime) {
        GetGameObject().SetActive(false);
        Release();
        return;
    }
    UpdatePosition();
}

void BattleDmgFont::Release() {
    // A number that no pool made is just left switched off.
    if (_ownPool != nullptr) _ownPool->Return(*this);
}

}  // namespace Dunvarra::Battle
