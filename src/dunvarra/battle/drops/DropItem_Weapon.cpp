/*
 * Turns a weapon key into a pick-up: the key chooses which glow and model show, and later which
 * card, levels and equipment the player gets. StartDrop stores the key and sets the look; EatItem
 * takes the key out again, credits the card, plays the effects and raises the level. On the early
 * stages the two sample weapons also go on to EquipStarterWeapon. Glow and level gain both come
 * from RarityFxIndex, so they follow the same rarity grouping.
 */
#include "dunvarra/battle/drops/DropItem_Weapon.h"

#include "dunvarra/SO_ConfigData.h"
#include "dunvarra/battle/stage/BattleManager.h"
#include "dunvarra/battle/unit/Player.h"
#include "dunvarra/common/E_Rarity.h"
#include "dunvarra/common/LocalDataManager.h"
#include "dunvarra/common/SoundManager.h"
#include "dunvarra/common/UserData.h"
#include "engine/GameObject.h"
#include "engine/io/Log.h"
#include "kelvaro/statics/WeaponInfo.h"

namespace Dunvarra::Battle {

namespace {
using Common::E_Rarity;

constexpr std::string_view SampleSwordKey = "W_L_DB";
constexpr std::string_view SampleGunKey = "W_R_RV";
constexpr std::string_view AcquireSound = "Sounds/SFX/TicketGet";

void SetShown(const Engine::Ref<Engine::GameObject>& object, bool shown) {
    // An unbound visual is skipped, so a drop with only some of its objects set still works.
    if (Engine::GameObject* o = object.Get()) o->SetActive(shown);
}

bool IsShown(const Engine::Ref<Engine::GameObject>& object) {
    const Engine::GameObject* o = object.Get();
    return o != nullptr && o->ActiveSelf();
}

void PlaySfx(std::string_view href) {
    if (href.empty()) return;
    if (Common::SoundManager* sound = Common::SoundManager::Shared()) sound->PlaySfx(href, 1.0f, 1.0f);
}

int RarityOf(std::string_view weaponKey) {
    // A key without weapon info counts as Normal, which gives glow 0 and 10 levels.
    const auto* info = Common::LocalDataManager::GetWeaponInfo(weaponKey);
    return info != nullptr ? info->Rarity : static_cast<int>(E_Rarity::Normal);
}
}  // namespace

void DropItem_Weapon::BindVisuals(const Visuals& visuals) {
    for (std::size_t i = 0; i < _rarityFx.size(); ++i)
        _rarityFx[i] = visuals.rarityFx[i];
    _model = visuals.model;
    _model_SampleSword = visuals.modelSampleSword;
    _model_SampleGun = visuals.modelSampleGun;
}

int DropItem_Weapon::RarityFxIndex(int rarity) {
    // Legend is a lower bound while Rare is an exact match; whatever fits neither falls to glow 0.
    if (rarity >= static_cast<int>(E_Rarity::Legend)) return 2;
    if (rarity == static_cast<int>(E_Rarity::Rare)) return 1;
    return 0;
}

int DropItem_Weapon::LevelUpAmount(int rarity) {
    // For example, Rare has index 1, so it gives 10 * (1 + 1) = 20 levels.
    return 10 * (RarityFxIndex(rarity) + 1);
}

void DropItem_Weapon::StartDrop() {
    Engine::Log::Error("[DropItem_Weapon] StartDrop() 대신 StartDrop(string weaponKey) 를 사용하세요! ");
}

void DropItem_Weapon::StartDrop(std::string_view weaponKey) {
    // The base start comes first, so the type and the eat-on-collision flag set below stand
    // whatever it does. The key must be stored before SetItemVisual, which reads it.
    BattleDropItem::StartDrop();
    _weaponKey = weaponKey;
    DropItemType = E_DropItemType::Weapon;
    _isEatWhenCollised = true;
    SetItemVisual();
}

void DropItem_Weapon::SetItemVisual() {
    if (_weaponKey.empty()) {
        Engine::Log::Error("[DropItem_Weapon] weaponKey가 null 입니다!!");
        return;
    }
    const int shownFx = RarityFxIndex(RarityOf(_weaponKey));
    // Sets every glow, on or off, so one left on by an earlier drop does not stay beside the new
    // one.
    for (std::size_t i = 0; i < _rarityFx.size(); ++i)
        SetShown(_rarityFx[i], static_cast<int>(i) == shownFx);
    // The three conditions exclude each other: a sample key shows its own model, any other key the
    // common one.
    SetShown(_model, _weaponKey != SampleSwordKey && _weaponKey != SampleGunKey);
    SetShown(_model_SampleSword, _weaponKey == SampleSwordKey);
    SetShown(_model_SampleGun, _weaponKey == SampleGunKey);
}

int DropItem_Weapon::ShownRarityFx() const {
    for (std::size_t i = 0; i < _rarityFx.size(); ++i)
        if (IsShown(_rarityFx[i])) return static_cast<int>(i);
    // No glow is on, or none is bound.
    return -1;
}

Engine::GameObject* DropItem_Weapon::ShownModel() const {
    for (const auto* model : {&_model, &_model_SampleSword, &_model_SampleGun})
        if (IsShown(*model)) return model->Get();
    return nullptr;
}

void DropItem_Weapon::EatItem() {
    // Runs on every eat, even when the key is already gone; only the rewards below depend on the
    // key.
    BattleDropItem::EatItem();
    // The key is taken, so an eat that comes twice adds one card.
    const std::string key = std::move(_weaponKey);
    // A moved-from string has an unspecified value, so it is emptied explicitly for the check on
    // the next eat.
    _weaponKey.clear();
    if (key.empty()) return;
    Common::UserData::AddWeaponCard(key, 1);
    BattleManager* manager = BattleManager::Exists() ? BattleManager::Shared() : nullptr;
    Player* player = manager != nullptr ? manager->Player() : nullptr;
    // The effect needs a battle with a player; the card, the sound and the levels do not.
    if (player != nullptr) player->CreateEffect("FX_AcquireWeapon", Engine::Vector3(0.0f));
    PlaySfx(AcquireSound);
    // Uses the local key, since the member is empty by now.
    Common::UserData::LevelUp(LevelUpAmount(RarityOf(key)));
    const int stage = BattleManager::CurStage();
    // Stages 1 to 3 qualify; a stage number below 1 does not count as early.
    if (stage >= 1 && stage <= EarlyEquipLastStage && (key == SampleSwordKey || key == SampleGunKey)) {
        EquipStarterWeapon(key);
    }
}

void DropItem_Weapon::EquipStarterWeapon(std::string_view weaponKey) {
    const auto slots = Common::UserData::GetWeaponEquipList();
    // An empty first slot, or no slots at all, gives an empty id, and then nothing is moved to the
    // second slot.
    const std::string previous = !slots.empty() && slots[0] ? slots[0]->Id : std::string();
    // Already in the first slot: moving it would put the same weapon in both slots and drop the
    // second one from the equipment.
    if (previous == weaponKey) return;
    // The old first weapon is handed to the second slot before the new one takes the first. With A
    // in front, picking up the sample sword gives the sword at index 0 and A at index 1.
    if (!previous.empty()) Common::UserData::EquipWeaponAt(1, previous);
    Common::UserData::EquipWeaponAt(0, weaponKey);
    if (BattleManager* manager = BattleManager::Exists() ? BattleManager::Shared() : nullptr)
        manager->RefreshEquippedWeapon();
    const SO_ConfigData* config = Common::LocalDataManager::SO_Config();
    if (config != nullptr) PlaySfx(config->SFX_ChangeWeapon);
}

}  // namespace Dunvarra::Battle
