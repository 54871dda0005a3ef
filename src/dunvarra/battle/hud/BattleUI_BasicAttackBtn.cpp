#include "dunvarra/battle/hud/BattleUI_BasicAttackBtn.h"

#include "dunvarra/battle/unit/Player.h"
#include "dunvarra/battle/weapon/BattleSkillObject.h"
#include "dunvarra/battle/weapon/BattleWeapon.h"
#include "engine/io/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprites.h"
#include "kelvaro/statics/SkillInfo.h"

namespace Dunvarra::Battle {

namespace {
constexpr float ForcedAttackLock = 0.5f;
}

void BattleUI_BasicAttackBtn::SetUpSkill(BattleWeapon* weapon) {
    if (weapon == nullptr) {
        Engine::Log::Error("BattleWeapon 이 Null 입니다!");
        return;
    }
    _hostBattleWeapon = weapon;
    BattleSkillObject* skill = weapon->BasicAttackSkill();
    if (skill != nullptr && !skill->IsInitialized()) skill->Init();
    const Kelvaro::Statics::SkillInfo* info = skill != nullptr ? skill->Info() : nullptr;
    if (IMG_SkillIcon != nullptr)
        IMG_SkillIcon->SetSprite(info != nullptr ? Engine::UI::Sprites::Load(info->IconPath) : nullptr);
    SetCoolRateUI(0.0f, 0.0f);
}

void BattleUI_BasicAttackBtn::OnPointerDown(Engine::UI::PointerEventData& /*eventData*/) {
    if (!_interactable) return;
    ShowPressed(true);
    Player* player = BattlePlayer();
    if (player != nullptr && !player->IsSkillState()) player->TryDoBasicAttack(ForcedAttackLock, true);
}

void BattleUI_BasicAttackBtn::OnPointerUp(Engine::UI::PointerEventData& /*eventData*/) {
    if (_interactable) ShowPressed(false);
}

}  // namespace Dunvarra::Battle
