#pragma once

#include <string>
#include <string_view>

#include "dunvarra/common/BehaviourBase.h"
#include "engine/MathTypes.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace Kelvaro::Statics {
class SkillInfo;
}

namespace Dunvarra::Battle {

class BattleWeapon;
class Unit;

/// One attack or skill of a weapon (or of a summon): which bullets it fires, where to, and how it
/// moves its host meanwhile. Sits on the weapon model next to its BattleWeapon; its routines stop
/// when the model is put away.
class BattleSkillObject : public Common::BehaviourBase {
public:
    /// The skill record key; "" for the base.
    const std::string& SkillId() const { return _skillId; }
    /// The skill record, loaded on first use; null (logged) when the tables have none.
    const Kelvaro::Statics::SkillInfo* Info();
    bool IsInitialized() const { return _isInitialized; }

    /// Acts at `aimingTargetUnit`. Unless a skill object says otherwise, that is the direction
    /// overload toward the target (nothing without one): a summon uses its skill this way.
    virtual void DoSkill(Unit* hostUnit, Unit* aimingTargetUnit);
    /// Acts along `lookVector` (horizontal; zero means the host's own facing).
    virtual void DoSkill(Unit* hostUnit, const Engine::Vector3& lookVector);
    /// An animation event of the host's skill clip, forwarded by the host's skin.
    virtual void FireSingleSkillBullet(int bulletIndex);
    /// Loads the record of SkillId(); later calls do nothing.
    virtual void Init();

    /// The unit the last DoSkill acted for while it lives; null once it is dead or gone, so that
    /// a skill still running stops firing, moving and ending states for it.
    Unit* HostUnit() const;

protected:
    explicit BattleSkillObject(std::string_view skillId = {}) : _skillId(skillId) {}

    /// The weapon on the same model; null for a skill object without one (a summon's).
    BattleWeapon* Weapon() const;
    void SetHost(Unit* hostUnit);
    /// How a skill along a direction treats the host's facing: only the dash, frenzy and
    /// back-step skills turn the character to the aim; the others fire along the host's own look.
    enum class Facing { KeepLook, TurnToAim };
    /// The start of every skill along a direction: remembers the host and, for TurnToAim, faces it
    /// along the direction (kept for a zero one). False without a host.
    bool TakeAim(Unit* hostUnit, const Engine::Vector3& direction, Facing facing);
    /// The direction on the ground a skill acts along: `direction` flattened and normalised, or
    /// the host's look for a zero one.
    static Engine::Vector3 AimDirection(const Unit& hostUnit, const Engine::Vector3& direction);
    /// The start of every basic attack: remembers the host and turns it toward the target, if any.
    /// False without a host.
    bool TakeAim(Unit* hostUnit, const Unit* aimingTargetUnit);
    /// The direction overload toward the target; nothing without both.
    void DoSkillTowardTarget(Unit* hostUnit, const Unit* aimingTargetUnit);
    static void PlaySfx(std::string_view soundHref, float volume, float pitch);

    /// Moves the host from its position to `destination` over `duration` seconds of battle time,
    /// placed each frame at the clamped fraction of the time passed and exactly at the end.
    Engine::Routine CO_MoveHost(Engine::Vector3 destination, float duration);
    /// Waits `seconds` of battle time (stop motion holds it; slow motion stretches it).
    static Engine::Routine CO_WaitBattleSeconds(float seconds);

    std::string _skillId;
    Engine::Ref<Unit> _hostUnit;

private:
    const Kelvaro::Statics::SkillInfo* _info = nullptr;
    bool _isInitialized = false;
};

}  // namespace Dunvarra::Battle
