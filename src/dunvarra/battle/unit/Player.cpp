#include "dunvarra/battle/unit/Player.h"

#include "dunvarra/battle/BattleManager.h"
#include "dunvarra/battle/BattleSummonAlignManager.h"
#include "dunvarra/battle/unit/CharacterSkin.h"
#include "dunvarra/common/LocalDataManager.h"
#include "dunvarra/common/UserData.h"
#include "dunvarra/common/UserData_Currency.h"
#include "engine/Templates.h"
#include "engine/Transform.h"
#include "engine/io/Log.h"
#include "engine/physics/LayerMask.h"
#include "kelvaro/statics/UnitInfo.h"

namespace Dunvarra::Battle {

Player::~Player() {
    // The level event is process-wide and outlives the scene that holds the player.
    if (_levelListener != 0) Common::UserData::OnChangedLevelEvent().RemoveListener(_levelListener);
}

void Player::InitPlayerInfo() {
    if (!initialized) {
        const Kelvaro::Statics::UnitInfo* info =
            Common::LocalDataManager::GetUnitInfo(Kelvaro::Statics::UnitInfo::Player);
        if (info != nullptr) Init(*info);
    }
    SetDefaultPlayerProperties();
    if (BattleManager* manager = BattleManager::Shared(); manager != nullptr && manager->Player() == this)
        manager->RefreshEquippedWeapon();
    else
        RefreshEquippedWeapon();
    if (_levelListener == 0)
        _levelListener =
            Common::UserData::OnChangedLevelEvent().AddListener([this](int level) { LevelUpProc(level); });
    if (!_summonAlignManager) _summonAlignManager = GetGameObject().GetComponent<BattleSummonAlignManager>();
    if (BattleSummonAlignManager* align = _summonAlignManager.Get()) align->Init(this);
    if (Common::UserData::Currency().Level() > 98) {
        Engine::GameObject* skin = Engine::Templates::Instantiate("Prefabs/CharacterSkins/Skin_Player_2");
        if (skin != nullptr) ChangeSkin(skin->GetComponent<CharacterSkin>());
    }
}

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
    newSkin->SetAnimEventTargetUnit(this);
    RefreshEquippedWeapon();
    TerminateState();
}

void Player::SetDefaultPlayerProperties() {
    const int allyLayer = Engine::LayerMask::NameToLayer("Ally");
    if (allyLayer >= 0) GetGameObject().SetLayer(allyLayer);
    _battleObjectType = E_BattleObjectType::PLAYER;
    _camp = E_Camp::Ally;
    SetLookVector(Engine::Axis::Forward);
}

void Player::ReApplyStat() {
    _stat = Common::UserData::GetPlayerStat();
}

void Player::LevelUpProc(int /*level*/) {
    ReApplyStat();
    RefillFullHp();
}

void Player::ResetUnit(const Engine::Vector3& startPos, const Engine::Vector3& lookVector) {
    Unit::ResetUnit(startPos, lookVector);
    ReApplyStat();
    RefillFullHp();
    Engine::Transform& t = GetTransform();
    Engine::Vector3 local = t.LocalPosition();
    local.z = -10.0f;
    t.SetLocalPosition(local);
    MoveToDest(t.Position());
}

void Player::DeadProc() {
    Unit::DeadProc();
    if (BattleManager* manager = BattleManager::Shared()) manager->Defeat();
}

void Player::RefreshEquippedWeapon() {
    std::vector<std::string> ids;
    for (const auto& slot : Common::UserData::GetWeaponEquipList())
        ids.push_back(slot ? slot->Id : std::string());
    SetUpPlayerWeapons(ids);
}

void Player::SetUpPlayerWeapons(const std::vector<std::string>& weaponIds) {
    if (Common::UserData::GetEquippedWeaponCount() <= 0) {
        Engine::Log::Error("무기가 하나도 장착되어 있지 않습니다!! 이것은 시스템상 버그입니다!!!");
        return;
    }
    _weaponSlots.clear();
    for (const std::string& id : weaponIds) {
        if (id.empty()) continue;
        PlayerBasicWeapon weapon;
        if (weapon.Init(id)) _weaponSlots.push_back(weapon);
    }
    _curWeaponIndex = -1;
    SwapWeapon(0, true);
}

bool Player::SwapWeapon(int weapIndex, bool force) {
    if (!IsStateChangeable() && !force) return false;
    if (weapIndex < 0 || weapIndex >= static_cast<int>(_weaponSlots.size())) {
        Engine::Log::Error("[Player.SwapWeapon] 없는 무기 슬롯입니다 : " + std::to_string(weapIndex));
        return false;
    }
    _curWeaponIndex = weapIndex;
    TerminateState();
    return true;
}

void Player::SwapToNextWeapon() {
    if (!_isAlive || _weaponSlots.empty()) return;
    SwapWeapon((_curWeaponIndex + 1) % static_cast<int>(_weaponSlots.size()), true);
}

bool Player::TryDoWeaponSkill(int /*index*/, const Engine::Vector3& /*lookVectorOverride*/) {
    return false;
}

float Player::GetSkillCoolTime_ElapsedRate(int /*skillIndex*/) const {
    return 0.0f;
}

const PlayerBasicWeapon* Player::CurWeapon() const {
    return GetCurWeapon();
}

const PlayerBasicWeapon* Player::GetCurWeapon() const {
    if (_curWeaponIndex < 0 || _curWeaponIndex >= static_cast<int>(_weaponSlots.size())) return nullptr;
    return &_weaponSlots[static_cast<std::size_t>(_curWeaponIndex)];
}

void Player::SetSummonAlignManager(BattleSummonAlignManager* manager) {
    _summonAlignManager = manager;
}

}  // namespace Dunvarra::Battle
