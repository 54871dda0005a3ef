/*
 * Builds the user's fighting character from saved data and keeps its weapons, skin and skills in
 * step. Weapon set-up runs one way: the equip list becomes a list of ids, the ids become models
 * under the skin's anchors, and SwapWeapon makes one of them current. The current weapon's skills
 * listen to the skin's animation events, so a swap has to move these listeners along with the
 * weapon. Stats come from the user data instead of the unit record and are read again on each
 * reset and level change, and death reports defeat to the battle manager.
 */
#include "dunvarra/battle/unit/Player.h"

#include "dunvarra/battle/ai/UnitAIBase.h"
#include "dunvarra/battle/drops/BattleLevelUpFXManager.h"
#include "dunvarra/battle/hud/BattleUIMain.h"
#include "dunvarra/battle/hud/BattleUI_Bottom.h"
#include "dunvarra/battle/hud/BattleUI_WeapSkillContainer.h"
#include "dunvarra/battle/stage/BattleManager.h"
#include "dunvarra/battle/summon/BattleSummonAlignManager.h"
#include "dunvarra/battle/unit/CharacterSkin.h"
#include "dunvarra/battle/unit/UnitAnimEventCatcher.h"
#include "dunvarra/battle/weapon/BattleSkillObject.h"
#include "dunvarra/battle/weapon/BattleWeapon.h"
#include "dunvarra/common/LocalDataManager.h"
#include "dunvarra/common/UserData.h"
#include "dunvarra/common/UserData_Currency.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/Transform.h"
#include "engine/io/Log.h"
#include "engine/physics/LayerMask.h"
#include "kelvaro/statics/SkillInfo.h"
#include "kelvaro/statics/UnitInfo.h"
#include "kelvaro/statics/WeaponInfo.h"

namespace Dunvarra::Battle {

Player::~Player() {
    // The level event is process-wide and outlives the scene that holds the player.
    if (_levelListener != 0) Common::UserData::OnChangedLevelEvent().RemoveListener(_levelListener);
}

void Player::InitPlayerInfo() {
    // The unit record is applied once; a later call goes straight on to the properties and weapons
    // below.
    if (!initialized) {
        const Kelvaro::Statics::UnitInfo* info =
            Common::LocalDataManager::GetUnitInfo(Kelvaro::Statics::UnitInfo::Player);
        if (info != nullptr) Init(*info);
    }
    SetDefaultPlayerProperties();
    // The refresh goes through the manager when it already holds this player. With no manager, or
    // one that holds another player, the character equips itself.
    if (BattleManager* manager = BattleManager::Shared(); manager != nullptr && manager->Player() == this)
        manager->RefreshEquippedWeapon();
    else
        RefreshEquippedWeapon();
    // Zero means no listener yet. Without this check a second call would register again, and one
    // level gain would run LevelUpProc twice. The callback captures this player, which is why the
    // destructor has to remove it.
    if (_levelListener == 0)
        _levelListener =
            Common::UserData::OnChangedLevelEvent().AddListener([this](int level) { LevelUpProc(level); });
    if (!_summonAlignManager) _summonAlignManager = GetGameObject().GetComponent<BattleSummonAlignManager>();
    if (BattleSummonAlignManager* align = _summonAlignManager.Get()) align->Init(this);
    if (!_levelUpFXManager) _levelUpFXManager = GetGameObject().GetComponent<BattleLevelUpFXManager>();
    if (BattleLevelUpFXManager* levelUpFx = _levelUpFXManager.Get()) levelUpFx->Init();
    // Level 98 keeps the skin from the scene and level 99 is the first to get the other one.
    // ChangeSkin builds the weapons again, because those made above hang on the old skin's
    // anchors.
    if (Common::UserData::Currency().Level() > 98) {
        Engine::GameObject* skin = Engine::Templates::Instantiate("Prefabs/CharacterSkins/Skin_Player_2");
        if (skin != nullptr) ChangeSkin(skin->GetComponent<CharacterSkin>());
    }
}

// The old skin is only hidden, not destroyed. The new one must be stored in _skin before the
// weapons are refreshed, since SetUpPlayerWeapons takes its anchors and event catcher from there.
void Player::ChangeSkin(CharacterSkin* newSkin) {
    if (newSkin == nullptr) {
        Engine::Log::Error("[Player.ChangeSkin] CharacterSkin 이 없습니다!!");
        return;
    }
    if (CharacterSkin* old = _skin.Get()) old->GetGameObject().SetActive(false);
    Engine::Transform& t = newSkin->GetTransform();
    t.SetParent(&GetTransform(), false);
    t.SetLocalPosition(Engine::Vector3(0.0f));
    t.SetLocalRotation(Engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f));
    t.SetLocalScale(Engine::Vector3(1.2f));
    _skin = newSkin;
    // Init did this for the first skin only, so each later skin has to be pointed at the player
    // here.
    newSkin->SetAnimEventTargetUnit(this);
    RefreshEquippedWeapon();
    // Back to idle, so that the new skin does not start in the middle of an action begun on the
    // old one.
    TerminateState();
}

void Player::SetDefaultPlayerProperties() {
    const int allyLayer = Engine::LayerMask::NameToLayer("Ally");
    // A negative layer number is not applied; the object then keeps the layer it has.
    if (allyLayer >= 0) GetGameObject().SetLayer(allyLayer);
    _battleObjectType = E_BattleObjectType::PLAYER;
    _camp = E_Camp::Ally;
    SetLookVector(Engine::Axis::Forward);
}

void Player::ReApplyStat() {
    // Replaces the whole stat, including the speeds and ranges that ResetStatFromInfo copied from
    // the unit record.
    _stat = Common::UserData::GetPlayerStat();
}

// The level passed in is not used, because the stat is read from the user data. The stat comes
// before the refill, so that full health is measured by the new maximum.
void Player::LevelUpProc(int /*level*/) {
    ReApplyStat();
    RefillFullHp();
    if (BattleLevelUpFXManager* levelUpFx = _levelUpFXManager.Get()) levelUpFx->ShowLevelUpFx();
}

// The base reset fills in the record's stats with 999 health and attack, so the user's own stat
// has to be applied after it and the health refilled once more.
void Player::ResetUnit(const Engine::Vector3& startPos, const Engine::Vector3& lookVector) {
    Unit::ResetUnit(startPos, lookVector);
    ReApplyStat();
    RefillFullHp();
    Engine::Transform& t = GetTransform();
    Engine::Vector3 local = t.LocalPosition();
    // Whatever depth startPos asked for, the player begins at local z -10 under its parent. The
    // world position that results is then passed to MoveToDest, replacing the destination set by
    // the base reset.
    local.z = -10.0f;
    t.SetLocalPosition(local);
    MoveToDest(t.Position());
}

// The unit's own death consequences run first, and only then is the battle declared lost. Without
// a manager the player just dies.
void Player::DeadProc() {
    Unit::DeadProc();
    if (BattleManager* manager = BattleManager::Shared()) manager->Defeat();
}

void Player::RefreshEquippedWeapon() {
    std::vector<std::string> ids;
    // An empty slot is passed on as an empty id, which SetUpPlayerWeapons leaves out.
    for (const auto& slot : Common::UserData::GetWeaponEquipList())
        ids.push_back(slot ? slot->Id : std::string());
    SetUpPlayerWeapons(ids);
}

void Player::SetUpPlayerWeapons(const std::vector<std::string>& weaponIds) {
    // Returning here, before anything is cleared, leaves the models and the current weapon as they
    // were.
    if (Common::UserData::GetEquippedWeaponCount() <= 0) {
        Engine::Log::Error("무기가 하나도 장착되어 있지 않습니다!! 이것은 시스템상 버그입니다!!!");
        return;
    }
    // Done while the current weapon still exists, since the listeners belong to the skills of
    // models that are about to be destroyed.
    UnsubscribeSkillEvents();
    CharacterSkin* skin = _skin.Get();
    Engine::Transform* mainAnchor = skin != nullptr ? skin->T_WeaponAnchor() : nullptr;
    Engine::Transform* otherAnchor = skin != nullptr ? skin->T_WeaponAnchor_Other() : nullptr;
    // Models from an earlier set-up are found by their place under the two anchors, so anything
    // else hung there goes too. The loop walks a copy of the child list, which stays valid even if
    // the calls inside alter the original.
    for (Engine::Transform* anchor : {mainAnchor, otherAnchor}) {
        if (anchor == nullptr) continue;
        // Switched off at once: destruction waits for the end of the frame.
        for (Engine::Transform* child : std::vector<Engine::Transform*>(anchor->Children())) {
            child->GetGameObject().SetActive(false);
            Engine::Destroy(&child->GetGameObject());
        }
    }
    _weaponSlots.clear();
    // With no current weapon, the SwapWeapon call below has no old one to switch off and does not
    // touch the destroyed models.
    _curWeapon.Reset();
    _curWeaponIndex = -1;
    // Slots are packed: ids that are empty, unknown or without a usable model take no place. An
    // equip list of A, empty, B gives slot 0 = A and slot 1 = B, so a slot index is not an equip
    // list index.
    for (const std::string& id : weaponIds) {
        if (id.empty()) continue;
        const Kelvaro::Statics::WeaponInfo* info = Common::LocalDataManager::GetWeaponInfo(id);
        if (info == nullptr) continue;
        BattleWeapon* weapon = MakeWeaponModel(*info, mainAnchor);
        if (weapon == nullptr) continue;
        // A pair takes one slot. The second model is reached only through OtherWeapon, and if it
        // cannot be built the main one is used alone.
        BattleWeapon* other = info->IsDuelWeapon ? MakeWeaponModel(*info, otherAnchor) : nullptr;
        weapon->SetOtherWeapon(other);
        _weaponSlots.emplace_back(weapon);
    }
    // Forced, because during the first set-up the player is not alive until ResetUnit, and an
    // unforced swap would be refused. If no model could be built, there is simply no current
    // weapon.
    if (!_weaponSlots.empty()) SwapWeapon(0, true);
}

BattleWeapon* Player::MakeWeaponModel(const Kelvaro::Statics::WeaponInfo& info, Engine::Transform* anchor) {
    Engine::GameObject* model = Engine::Templates::Instantiate(info.ModelPath, anchor);
    if (model == nullptr) return nullptr;
    auto* weapon = model->GetComponent<BattleWeapon>();
    if (weapon == nullptr) {
        Engine::Log::Error("[Player.SetUpPlayerWeapons] 무기 모델에 BattleWeapon 이 없습니다!! : " +
                           info.ModelPath);
        // The model is already in the scene at this point, so it has to be removed before giving
        // up.
        Engine::Destroy(model);
        return nullptr;
    }
    Engine::Transform& t = model->GetTransform();
    t.SetLocalPosition(Engine::Vector3(0.0f));
    t.SetLocalRotation(Engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f));
    t.SetLocalScale(Engine::Vector3(1.0f));
    weapon->Init(info.key);
    // Models wait switched off; SwapWeapon turns on the one in use.
    model->SetActive(false);
    return weapon;
}

namespace {
// The HUD's weapon-skill buttons, which show the current weapon; null without a HUD.
BattleUI_WeapSkillContainer* HudSkillButtons() {
    if (!BattleManager::Exists()) return nullptr;
    const BattleUIMain* hud = BattleManager::Shared()->BattleUIMain();
    const BattleUI_Bottom* bottom = hud != nullptr ? hud->BottomUI() : nullptr;
    return bottom != nullptr ? bottom->WeapSkillContainer() : nullptr;
}
}  // namespace

// Forcing skips the state check but not the slot check. Both come before any change, so a refused
// swap leaves the current weapon in the hand and its listeners in place.
bool Player::SwapWeapon(int weapIndex, bool force) {
    if (!IsStateChangeable() && !force) return false;
    if (weapIndex < 0 || weapIndex >= static_cast<int>(_weaponSlots.size()) ||
        !_weaponSlots[static_cast<std::size_t>(weapIndex)]) {
        Engine::Log::Error("[Player.SwapWeapon] 없는 무기 슬롯입니다 : " + std::to_string(weapIndex));
        return false;
    }
    if (BattleWeapon* old = _curWeapon.Get()) {
        // Left in place, the old weapon's skills would go on firing bullets on the new weapon's
        // animation events.
        UnsubscribeSkillEvents();
        if (BattleWeapon* oldOther = old->OtherWeapon()) oldOther->GetGameObject().SetActive(false);
        old->GetGameObject().SetActive(false);
    }
    _curWeaponIndex = weapIndex;
    _curWeapon = _weaponSlots[static_cast<std::size_t>(weapIndex)];
    BattleWeapon& weapon = *_curWeapon.Get();
    weapon.GetGameObject().SetActive(true);
    weapon.EquipSetting(this);
    if (BattleWeapon* other = weapon.OtherWeapon()) other->GetGameObject().SetActive(true);
    SubscribeSkillEvents(weapon);
    if (BattleUI_WeapSkillContainer* buttons = HudSkillButtons()) buttons->SetUpSkill(&weapon);
    // An attack or skill still running belongs to the weapon just put away, so it is cut off to
    // idle. A dead player keeps its state.
    TerminateState();
    return true;
}

void Player::SubscribeSkillEvents(BattleWeapon& weapon) {
    CharacterSkin* skin = _skin.Get();
    UnitAnimEventCatcher* catcher = skin != nullptr ? skin->AnimEventCatcher() : nullptr;
    if (catcher == nullptr) return;
    for (const Engine::Ref<BattleSkillObject>& ref : weapon.Skills()) {
        BattleSkillObject* skill = ref.Get();
        if (skill == nullptr) continue;
        // The listener holds a reference that it checks on each event, not a bare pointer, because
        // the skill's model can be destroyed while the listener is still registered.
        Engine::Ref<BattleSkillObject> held = skill;
        _skillEventListeners.push_back(catcher->OnSkillEvent().AddListener([held](int bulletIndex) {
            if (BattleSkillObject* alive = held.Get()) alive->FireSingleSkillBullet(bulletIndex);
        }));
    }
}

void Player::UnsubscribeSkillEvents() {
    CharacterSkin* skin = _skin.Get();
    UnitAnimEventCatcher* catcher = skin != nullptr ? skin->AnimEventCatcher() : nullptr;
    if (catcher != nullptr)
        for (const Engine::ListenerId id : _skillEventListeners)
            catcher->OnSkillEvent().RemoveListener(id);
    _skillEventListeners.clear();
}

void Player::SwapToNextWeapon() {
    if (!_isAlive || _weaponSlots.empty()) return;
    // Wraps round: with three slots, index 2 leads to (2 + 1) % 3 = 0. With a single slot the same
    // weapon is equipped again and the pose still plays.
    if (!SwapWeapon((_curWeaponIndex + 1) % static_cast<int>(_weaponSlots.size()), true)) return;
    // The swap pose; its clip ends the state. The lock keeps the next attack from cutting it
    // short, and a stunned or airborne character stays so (the weapon still changes).
    ChangeState(E_UnitState::Swap, false, SwapPoseTime);
}

bool Player::TryDoWeaponSkill(int index, const Engine::Vector3& lookVectorOverride) {
    BattleWeapon* weapon = _curWeapon.Get();
    UnitAIBase* ai = _ai.Get();
    Unit* target = ai != nullptr ? ai->CurAimingTarget() : nullptr;
    // A target is needed even when a look vector is given. All the refusals come before the state
    // change, so a failed call leaves the player as it was.
    if (!_isAlive || IsSkillState() || target == nullptr || weapon == nullptr || weapon->Info() == nullptr)
        return false;
    if (index < 0 || index > 2) return false;
    // A skill started while cooling would do nothing and leave the 999 s lock with no clip to end it.
    if (!weapon->IsSkillReady(index)) return false;
    const Kelvaro::Statics::WeaponInfo& record = *weapon->Info();
    const std::string* ids[] = {&record.Sk1_Id, &record.Sk2_Id, &record.Sk3_Id};
    const Kelvaro::Statics::SkillInfo* skill = Common::LocalDataManager::GetSkillInfo(*ids[index]);
    if (skill == nullptr) return false;
    // The button index picks the skill, but the record's SkillIndex picks the pose: SkillIndex 2
    // gives Skill3. This relies on Skill1 to Skill4 being consecutive in E_UnitState. Outside 0..3
    // the state stays as it is and the skill is still used.
    if (skill->SkillIndex >= 0 && skill->SkillIndex <= 3)
        ChangeState(static_cast<E_UnitState>(static_cast<int>(E_UnitState::Skill1) + skill->SkillIndex), true,
                    999.0f);
    // An exact zero vector stands for "no direction given" and selects the aimed target.
    const bool zeroLook =
        lookVectorOverride.x == 0.0f && lookVectorOverride.y == 0.0f && lookVectorOverride.z == 0.0f;
    if (zeroLook) {
        BattleManager* manager = BattleManager::Shared();
        // The back shot needs both automatic play and a skill whose record allows it; a skill used
        // by hand does not get it.
        const bool backShot = manager != nullptr && manager->IsAuto() && skill->Auto_BackShot;
        weapon->DoActiveSkill(index, this, target, backShot);
    } else {
        weapon->DoActiveSkill(index, this, lookVectorOverride);
    }
    return true;
}

float Player::GetSkillCoolTime_ElapsedRate(int skillIndex) const {
    BattleWeapon* weapon = _curWeapon.Get();
    return weapon != nullptr ? weapon->GetSkillCoolTime_ElapsedRate(skillIndex) : 0.0f;
}

BattleWeapon* Player::GetCurWeapon() const {
    return _curWeapon.Get();
}

void Player::SetSummonAlignManager(BattleSummonAlignManager* manager) {
    _summonAlignManager = manager;
}

}  // namespace Dunvarra::Battle
