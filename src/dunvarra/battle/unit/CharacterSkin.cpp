/*
 * Connects a unit's model to the code that poses and recolours it. BindParts must run first: it
 * takes the template's raw pointers into engine references and records the materials that a later
 * reset puts back. Those references are looked up again at each use, so a part that is missing or
 * already destroyed is skipped or, for three of the anchors, replaced by the skin's own transform.
 * Material changes go straight to the renderers and leave the recorded originals alone, while the
 * ragdoll is a switch that turns its bodies from kinematic to simulated.
 */
#include "dunvarra/battle/unit/CharacterSkin.h"

#include "dunvarra/SO_ConfigData.h"
#include "dunvarra/battle/unit/UnitAnimEventCatcher.h"
#include "dunvarra/common/LocalDataManager.h"
#include "engine/GameObject.h"
#include "engine/ShapeRenderer.h"
#include "engine/Transform.h"
#include "engine/animation/Animator.h"
#include "engine/io/Log.h"
#include "engine/physics/Rigidbody.h"

namespace Dunvarra::Battle {

void CharacterSkin::BindParts(const CharacterSkinParts& parts) {
    _anim = parts.anim;
    _animEventCatcher = parts.animEventCatcher;
    _bodyRenderer = parts.bodyRenderer;
    _allRenderers.assign(parts.allRenderers.begin(), parts.allRenderers.end());
    _additionalRenderers.assign(parts.additionalRenderers.begin(), parts.additionalRenderers.end());
    _t_HipTransform = parts.hip;
    _t_OverHead = parts.overHead;
    _t_GunFire = parts.gunFire;
    _t_WeaponAnchor = parts.weaponAnchor;
    _t_WeaponAnchor_Other = parts.weaponAnchorOther;
    _ragdollRigidbodys.assign(parts.ragdollRigidbodys.begin(), parts.ragdollRigidbodys.end());
    // The material is read at bind time, so binding has to come before any special look is put on,
    // or that look would become the default.
    _originMaterial_Body = parts.bodyRenderer != nullptr ? parts.bodyRenderer->SharedMaterial() : nullptr;
    // Each part keeps its own colour as its default look, so a reset restores the whole model.
    _originMaterials.clear();
    // A null renderer still adds a null entry, because ResetAllMaterials finds materials by
    // position and a gap would shift the later ones.
    for (Engine::ShapeRenderer* renderer : parts.allRenderers)
        _originMaterials.push_back(renderer != nullptr ? renderer->SharedMaterial() : nullptr);
    for (Engine::ShapeRenderer* renderer : parts.additionalRenderers)
        _originMaterials.push_back(renderer != nullptr ? renderer->SharedMaterial() : nullptr);
}

Engine::Transform& CharacterSkin::T_HipTransform() const {
    Engine::Transform* hip = _t_HipTransform.Get();
    return hip != nullptr ? *hip : GetTransform();
}

Engine::Transform& CharacterSkin::T_OverHead() const {
    Engine::Transform* overHead = _t_OverHead.Get();
    return overHead != nullptr ? *overHead : GetTransform();
}

Engine::Transform& CharacterSkin::T_GunFire() const {
    Engine::Transform* gunFire = _t_GunFire.Get();
    return gunFire != nullptr ? *gunFire : GetTransform();
}

// The flag starts false, so ResetRagdoll on a skin that was never switched on returns at once and
// leaves the bodies as the template set them.
void CharacterSkin::SetEnableRagdoll(bool enable) {
    if (enable == _enableRagdoll) return;
    _enableRagdoll = enable;
    for (const Engine::Ref<Engine::Rigidbody>& ref : _ragdollRigidbodys) {
        Engine::Rigidbody* body = ref.Get();
        if (body == nullptr) continue;
        // Motion is cleared while the body is still simulated, before it turns kinematic, so
        // nothing of the last fall is carried over.
        if (!enable) {
            body->SetVelocity(Engine::Vector3(0.0f));
            body->SetAngularVelocity(Engine::Vector3(0.0f));
        }
        body->SetIsKinematic(!enable);
        body->SetUseGravity(enable);
    }
}

bool CharacterSkin::WeaponVisible() const {
    Engine::Transform* anchor = _t_WeaponAnchor.Get();
    return anchor != nullptr && anchor->GetGameObject().ActiveSelf();
}

void CharacterSkin::SetWeaponVisible(bool visible) {
    if (Engine::Transform* anchor = _t_WeaponAnchor.Get()) anchor->GetGameObject().SetActive(visible);
}

void CharacterSkin::SetAnimEventTargetUnit(Unit* unit) {
    if (UnitAnimEventCatcher* catcher = _animEventCatcher.Get()) catcher->SetHostUnit(unit);
}

// Pushes only the hip's body. The ragdoll must be enabled beforehand, otherwise the force is
// dropped, and an unbound hip does not fall back to the skin as it does in T_HipTransform.
void CharacterSkin::AddForceToRagdoll(const Engine::Vector3& force) {
    if (!_enableRagdoll) return;
    Engine::Transform* hip = _t_HipTransform.Get();
    if (hip == nullptr) return;
    if (Engine::Rigidbody* body = hip->GetGameObject().GetComponent<Engine::Rigidbody>())
        body->AddForce(force, Engine::ForceMode::Impulse);
}

void CharacterSkin::SetBodyMaterial(std::shared_ptr<Engine::Material> material) {
    Engine::ShapeRenderer* body = _bodyRenderer.Get();
    if (body == nullptr) {
        Engine::Log::Error("[CharacterSkin.SetBodyColor] Body 렌더러를 찾을 수 없습니다.");
        return;
    }
    body->SetSharedMaterial(std::move(material));
}

// The body renderer changes here only if it is also in one of the two lists.
void CharacterSkin::SetMaterialToAllRenderers(const std::shared_ptr<Engine::Material>& material) {
    for (const auto& ref : _allRenderers)
        if (Engine::ShapeRenderer* renderer = ref.Get()) renderer->SetSharedMaterial(material);
    for (const auto& ref : _additionalRenderers)
        if (Engine::ShapeRenderer* renderer = ref.Get()) renderer->SetSharedMaterial(material);
}

// One index runs on through both lists. With 3 main and 2 additional renderers, the additional
// ones use entries 3 and 4. It advances for a destroyed renderer too, which keeps the rest paired
// with their own materials.
void CharacterSkin::ResetAllMaterials() {
    std::size_t index = 0;
    for (const auto& ref : _allRenderers) {
        if (Engine::ShapeRenderer* renderer = ref.Get()) renderer->SetSharedMaterial(_originMaterials[index]);
        ++index;
    }
    for (const auto& ref : _additionalRenderers) {
        if (Engine::ShapeRenderer* renderer = ref.Get()) renderer->SetSharedMaterial(_originMaterials[index]);
        ++index;
    }
    if (Engine::ShapeRenderer* body = _bodyRenderer.Get()) body->SetSharedMaterial(_originMaterial_Body);
}

void CharacterSkin::Necromance() {
    const SO_ConfigData* config = Common::LocalDataManager::SO_Config();
    if (config != nullptr && config->NecromancedUnitMaterial)
        SetMaterialToAllRenderers(config->NecromancedUnitMaterial);
}

}  // namespace Dunvarra::Battle
