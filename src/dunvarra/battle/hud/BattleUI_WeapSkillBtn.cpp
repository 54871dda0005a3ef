/*
 * Puts one weapon skill on a HUD button and turns press and release into casting. SetUpSkill binds
 * the weapon and decides whether the button shows; from then on Update feeds the cool-down display
 * from that same weapon. A press starts casting in the battle's skill preview and is then passed
 * to the joypad, whose drag does the aiming. The release goes through the joypad first and ends
 * the casting last.
 */
#include "dunvarra/battle/hud/BattleUI_WeapSkillBtn.h"

#include <array>
#include <string>

#include "dunvarra/battle/hud/PanelJoypad.h"
#include "dunvarra/battle/stage/BattleManager.h"
#include "dunvarra/battle/weapon/BattleSkillObject.h"
#include "dunvarra/battle/weapon/BattleSkillPreview.h"
#include "dunvarra/battle/weapon/BattleWeapon.h"
#include "engine/GameObject.h"
#include "engine/io/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprites.h"
#include "kelvaro/statics/SkillInfo.h"
#include "kelvaro/statics/WeaponInfo.h"

namespace Dunvarra::Battle {

namespace {

std::string SkillIdOf(const Kelvaro::Statics::WeaponInfo* info, int index) {
    // An empty id means no skill here: it covers a null info, an index outside 0 to 2 and a slot
    // whose id is blank.
    if (info == nullptr || index < 0 || index > 2) return {};
    const std::array<const std::string*, 3> ids{&info->Sk1_Id, &info->Sk2_Id, &info->Sk3_Id};
    return *ids[static_cast<std::size_t>(index)];
}

BattleSkillPreview* Preview() {
    return BattleManager::Exists() ? BattleManager::Shared()->SkillPreviewManager() : nullptr;
}

}  // namespace

BattleUI_WeapSkillBtn::BattleUI_WeapSkillBtn(int skillIndex, PanelJoypad* joypad)
    : _skillIndex(skillIndex), _joypad(joypad) {}

void BattleUI_WeapSkillBtn::SetUpSkill(BattleWeapon* weapon) {
    _hostBattleWeapon = weapon;
    const std::string id = SkillIdOf(weapon != nullptr ? weapon->Info() : nullptr, _skillIndex);
    if (id.empty()) {
        GetGameObject().SetActive(false);
        return;
    }
    GetGameObject().SetActive(true);
    const auto& skills = weapon->Skills();
    // The weapon is not null and the index is 0 to 2 here, since either failure gives an empty id
    // above; the list may still be shorter than the slot number.
    BattleSkillObject* skill = static_cast<std::size_t>(_skillIndex) < skills.size()
                                   ? skills[static_cast<std::size_t>(_skillIndex)].Get()
                                   : nullptr;
    if (skill != nullptr && !skill->IsInitialized()) skill->Init();
    const Kelvaro::Statics::SkillInfo* info = skill != nullptr ? skill->Info() : nullptr;
    const std::string path = info != nullptr ? info->IconPath : std::string();
    std::shared_ptr<const Engine::UI::Sprite> icon = Engine::UI::Sprites::Load(path);
    if (icon == nullptr) Engine::Log::Error("스킬아이콘이 없습니다! : " + path);
    // A missing icon is logged but still assigned as null, so the previous weapon's icon does not
    // stay on the button.
    if (IMG_SkillIcon != nullptr) IMG_SkillIcon->SetSprite(std::move(icon));
    if (IMG_CoolTimeGuage != nullptr) IMG_CoolTimeGuage->SetFillAmount(0.0f);
}

void BattleUI_WeapSkillBtn::Update() {
    UpdateUI();
}

void BattleUI_WeapSkillBtn::UpdateUI() {
    const BattleWeapon* weapon = _hostBattleWeapon.Get();
    if (weapon == nullptr) return;
    // The gauge gets the part still to wait: an elapsed rate of 0.25 passes 0.75.
    SetCoolRateUI(1.0f - weapon->GetSkillCoolTime_ElapsedRate(_skillIndex),
                  weapon->GetSkillRemainCoolTime(_skillIndex));
}

void BattleUI_WeapSkillBtn::OnPointerDown(Engine::UI::PointerEventData& eventData) {
    if (!_interactable || IsInCoolTime() || PlayerIsInSkill()) return;
    BattleSkillPreview* preview = Preview();
    if (preview == nullptr) return;
    ShowPressed(true);
    preview->StartCasting(_skillIndex);
    if (PanelJoypad* joypad = _joypad.Get()) joypad->OnPointerDown(eventData);
}

void BattleUI_WeapSkillBtn::OnPointerUp(Engine::UI::PointerEventData& eventData) {
    BattleSkillPreview* preview = Preview();
    PanelJoypad* joypad = _joypad.Get();
    if (_interactable && preview != nullptr && preview->IsSkillCasting()) {
        ShowPressed(false);
        // The joypad comes before EndCasting because its release makes a last drag to where the
        // finger let go, which settles the aim.
        if (joypad != nullptr) joypad->OnPointerUp(eventData);
        preview->EndCasting();
        return;
    }
    // With no cast to finish, the joypad still gets the release so that its drag can end, and the
    // preview is closed without using a skill.
    if (joypad != nullptr) joypad->OnPointerUp(eventData);
    if (preview != nullptr) preview->EndCasting_WithDoNothing();
}

}  // namespace Dunvarra::Battle
