/*
 * Runs the aiming of a weapon skill from press to release. StartCasting slows battle time and lays
 * out the marker, UpdateCastingLookVector stores the aim, and EndCasting hands index and aim to
 * the player before clearing them. Every StartCasting needs one of the two endings, or battle time
 * stays slowed. The marker and overlay are optional: aiming works without them.
 */
#include "dunvarra/battle/weapon/BattleSkillPreview.h"

#include <array>

#include "dunvarra/battle/stage/TimeManager.h"
#include "dunvarra/battle/unit/Player.h"
#include "dunvarra/battle/weapon/BattleWeapon.h"
#include "dunvarra/common/LocalDataManager.h"
#include "engine/Transform.h"
#include "kelvaro/statics/SkillInfo.h"
#include "kelvaro/statics/WeaponInfo.h"

namespace Dunvarra::Battle {

namespace {

// Long enough that the slow motion is ended by the end of the aiming, not by its own clock.
constexpr float LongestCasting = 9999.0f;

/// Skill `index` of the player's current weapon, by its record; null without one.
const Kelvaro::Statics::SkillInfo* SkillOf(const Player& player, int index) {
    const auto* weapon = player.GetCurWeapon();
    const Kelvaro::Statics::WeaponInfo* info = weapon != nullptr ? weapon->Info() : nullptr;
    // The range test guards the array below, where index 0 is Sk1_Id and index 2 is Sk3_Id.
    if (info == nullptr || index < 0 || index > 2) return nullptr;
    const std::array<const std::string*, 3> ids{&info->Sk1_Id, &info->Sk2_Id, &info->Sk3_Id};
    const std::string& id = *ids[static_cast<std::size_t>(index)];
    return id.empty() ? nullptr : Common::LocalDataManager::GetSkillInfo(id);
}

}  // namespace

void BattleSkillPreview::Init(Player* player) {
    _hostPlayer = player;
    ShowLooks(false);
}

void BattleSkillPreview::StartCasting(int skillIndex) {
    Player* player = _hostPlayer.Get();
    // Leaving before the slow motion starts means that nothing has to be undone.
    if (player == nullptr) return;
    TimeManager::StartSlowMotion(LongestCasting, CastingTimeScale);
    ShowLooks(true);
    _skillIndex = skillIndex;
    // The state is set before the marker is looked at, so a missing marker does not stop the
    // aiming.
    _isSkillCasting = true;
    Engine::GameObject* marker = _skillPreviewUI.Get();
    if (marker == nullptr) return;
    Engine::Transform& t = marker->GetTransform();
    t.SetPosition(player->GetTransform().Position());
    Engine::Vector3 look = player->LookVector();
    if (const Kelvaro::Statics::SkillInfo* skill = SkillOf(*player, skillIndex)) {
        // Width goes to x and length to z, the axis LookAt points along the aim: 2 by 6 covers 2
        // across and 6 ahead. Without a record the marker keeps its previous size.
        t.SetLocalScale({skill->PreviewRangeWidth, 1.0f, skill->PreviewRangeLength});
        if (skill->Auto_BackShot) look = -look;
    }
    t.LookAt(t.Position() + look, Engine::Axis::Up);
}

void BattleSkillPreview::UpdateCastingLookVector(const Engine::Vector3& lookVector) {
    _lookVector = lookVector;
    Engine::GameObject* marker = _skillPreviewUI.Get();
    const Engine::Vector3 flat(lookVector.x, 0.0f, lookVector.z);
    if (marker == nullptr || flat == Engine::Vector3(0.0f)) return;
    Engine::Transform& t = marker->GetTransform();
    t.LookAt(t.Position() + flat, Engine::Axis::Up);
}

void BattleSkillPreview::EndCasting() {
    Player* player = _hostPlayer.Get();
    // Must come before the reset below, which clears both the index and the aim. With index -1 no
    // skill is being aimed, and only the reset happens.
    if (_skillIndex >= 0 && player != nullptr) player->TryDoWeaponSkill(_skillIndex, _lookVector);
    EndCasting_WithDoNothing();
}

void BattleSkillPreview::EndCasting_WithDoNothing() {
    TimeManager::EndSlowMotion();
    ShowLooks(false);
    _lookVector = Engine::Vector3(0.0f);
    _skillIndex = -1;
    _isSkillCasting = false;
}

void BattleSkillPreview::ShowLooks(bool visible) {
    if (Engine::GameObject* marker = _skillPreviewUI.Get()) marker->SetActive(visible);
    if (Engine::GameObject* overlay = _blackGroundUI.Get()) overlay->SetActive(visible);
}

}  // namespace Dunvarra::Battle
