#pragma once

#include <memory>
#include <vector>

#include "dunvarra/common/BehaviourBase.h"
#include "engine/MathTypes.h"
#include "engine/Object.h"

namespace Engine {
class Animator;
class Material;
class Rigidbody;
class ShapeRenderer;
class Transform;
}  // namespace Engine

namespace Dunvarra::Battle {

class Unit;
class UnitAnimEventCatcher;

/// The parts of a skin that its template binds (what an editor would set).
struct CharacterSkinParts {
    Engine::Animator* anim = nullptr;
    UnitAnimEventCatcher* animEventCatcher = nullptr;
    Engine::ShapeRenderer* bodyRenderer = nullptr;
    std::vector<Engine::ShapeRenderer*> allRenderers;
    std::vector<Engine::ShapeRenderer*> additionalRenderers;
    Engine::Transform* hip = nullptr;
    Engine::Transform* overHead = nullptr;
    Engine::Transform* gunFire = nullptr;
    Engine::Transform* weaponAnchor = nullptr;
    Engine::Transform* weaponAnchorOther = nullptr;
    std::vector<Engine::Rigidbody*> ragdollRigidbodys;
};

/// A unit's visual model: its animator, renderers and anchor points, and the looks a unit puts on
/// (hit flash, dead, raised).
class CharacterSkin : public Common::BehaviourBase {
public:
    /// Binds the parts and remembers every renderer's own material as its default look.
    void BindParts(const CharacterSkinParts& parts);

    Engine::Animator* Anim() const { return _anim.Get(); }
    UnitAnimEventCatcher* AnimEventCatcher() const { return _animEventCatcher.Get(); }
    Engine::ShapeRenderer* BodyRenderer() const { return _bodyRenderer.Get(); }
    const std::shared_ptr<Engine::Material>& OriginMaterial_Body() const { return _originMaterial_Body; }
    /// The skin itself where an anchor is not bound.
    Engine::Transform& T_HipTransform() const;
    Engine::Transform& T_OverHead() const;
    Engine::Transform& T_GunFire() const;
    Engine::Transform* T_WeaponAnchor() const { return _t_WeaponAnchor.Get(); }
    Engine::Transform* T_WeaponAnchor_Other() const { return _t_WeaponAnchor_Other.Get(); }
    const std::vector<Engine::Ref<Engine::Rigidbody>>& RagdollRigidbodys() const {
        return _ragdollRigidbodys;
    }
    bool EnableRagdoll() const { return _enableRagdoll; }
    void SetEnableRagdoll(bool enable);
    /// The weapon anchor's object active; false without an anchor.
    bool WeaponVisible() const;
    void SetWeaponVisible(bool visible);

    /// Animation events of this model go to `unit`.
    void SetAnimEventTargetUnit(Unit* unit);
    void AddForceToRagdoll(const Engine::Vector3& force);
    void ResetRagdoll() { SetEnableRagdoll(false); }
    void SetBodyMaterial(std::shared_ptr<Engine::Material> material);
    void SetMaterialToAllRenderers(const std::shared_ptr<Engine::Material>& material);
    /// Every renderer back to the material it was bound with.
    void ResetAllMaterials();
    /// The raised-ally look.
    void Necromance();

private:
    Engine::Ref<Engine::Animator> _anim;
    Engine::Ref<UnitAnimEventCatcher> _animEventCatcher;
    Engine::Ref<Engine::ShapeRenderer> _bodyRenderer;
    std::vector<Engine::Ref<Engine::ShapeRenderer>> _allRenderers;
    std::vector<Engine::Ref<Engine::ShapeRenderer>> _additionalRenderers;
    // Parallel to _allRenderers then _additionalRenderers.
    std::vector<std::shared_ptr<Engine::Material>> _originMaterials;
    Engine::Ref<Engine::Transform> _t_HipTransform;
    Engine::Ref<Engine::Transform> _t_OverHead;
    Engine::Ref<Engine::Transform> _t_GunFire;
    Engine::Ref<Engine::Transform> _t_WeaponAnchor;
    Engine::Ref<Engine::Transform> _t_WeaponAnchor_Other;
    std::vector<Engine::Ref<Engine::Rigidbody>> _ragdollRigidbodys;
    std::shared_ptr<Engine::Material> _originMaterial_Body;
    bool _enableRagdoll = false;
};

}  // namespace Dunvarra::Battle
