#pragma once

#include "dunvarra/common/BehaviourBase.h"
#include "engine/GameObject.h"
#include "engine/MathTypes.h"
#include "engine/Object.h"

namespace Dunvarra::Battle {

class Player;

/// The aiming aid while a skill button is dragged: battle time nearly stops, the ground darkens
/// and the skill's area lies in front of the character along the aim. Letting go uses the skill
/// in that direction.
class BattleSkillPreview : public Common::BehaviourBase {
public:
    static constexpr float CastingTimeScale = 0.05f;

    /// The player the skills are aimed for; hides the marker and the overlay.
    void Init(Player* player);
    /// Slows battle time and shows skill `skillIndex`'s area at the player along its facing
    /// (reversed for a skill that shoots backwards in auto mode). Nothing without a player.
    void StartCasting(int skillIndex);
    /// The aim follows `lookVector` (horizontal).
    void UpdateCastingLookVector(const Engine::Vector3& lookVector);
    /// Uses the aimed skill in the aimed direction, then ends as below.
    void EndCasting();
    /// Time back to normal, marker and overlay hidden, nothing aimed.
    void EndCasting_WithDoNothing();

    Player* HostPlayer() const { return _hostPlayer.Get(); }
    bool IsSkillCasting() const { return _isSkillCasting; }
    /// What the character's AI and the joystick ask while aiming.
    bool IsCasting() const { return _isSkillCasting; }
    int SkillIndex() const { return _skillIndex; }
    const Engine::Vector3& CastingLookVector() const { return _lookVector; }

    // Editor-set: the area marker (a unit-sized shape reaching along its +z from its pivot) and
    // the darkening overlay.
    void SetSkillPreviewUI(Engine::GameObject* marker) { _skillPreviewUI = marker; }
    void SetBlackGroundUI(Engine::GameObject* overlay) { _blackGroundUI = overlay; }
    Engine::GameObject* SkillPreviewUI() const { return _skillPreviewUI.Get(); }
    Engine::GameObject* BlackGroundUI() const { return _blackGroundUI.Get(); }

private:
    void ShowLooks(bool visible);

    Engine::Ref<Engine::GameObject> _skillPreviewUI;
    Engine::Ref<Engine::GameObject> _blackGroundUI;
    Engine::Ref<Player> _hostPlayer;
    bool _isSkillCasting = false;
    int _skillIndex = -1;
    Engine::Vector3 _lookVector{0.0f};
};

}  // namespace Dunvarra::Battle
