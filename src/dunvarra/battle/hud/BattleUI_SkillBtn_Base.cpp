/*
 * Draws the state that skill buttons share: picture, shade, gauge and seconds left. SetCoolRateUI
 * shows or hides the seconds label, and IsInCoolTime reads that label's active flag back, so the
 * label itself is the cooling state. SetInteractable goes through ShowPressed to restore the
 * resting picture before it shades it.
 */
#include "dunvarra/battle/hud/BattleUI_SkillBtn_Base.h"

#include <cmath>
#include <string>

#include "dunvarra/SO_ConfigData.h"
#include "dunvarra/battle/stage/BattleManager.h"
#include "dunvarra/battle/unit/Player.h"
#include "dunvarra/common/LocalDataManager.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprites.h"
#include "engine/ui/Text.h"

namespace Dunvarra::Battle {

Player* BattleUI_SkillBtn_Base::BattlePlayer() {
    return BattleManager::Exists() ? BattleManager::Shared()->Player() : nullptr;
}

bool BattleUI_SkillBtn_Base::PlayerIsInSkill() {
    const Player* player = BattlePlayer();
    return player != nullptr && player->IsSkillState();
}

void BattleUI_SkillBtn_Base::SetBtnBg(Engine::UI::Image* background) {
    _btn_bg = background;
}

bool BattleUI_SkillBtn_Base::IsInCoolTime() const {
    // A button without a label never counts as cooling, while one whose label is up only because
    // the player is in a skill does.
    return TMP_CoolTime != nullptr && TMP_CoolTime->GetGameObject().ActiveSelf();
}

void BattleUI_SkillBtn_Base::SetInteractable(bool value) {
    _interactable = value;
    // Drops a pressed picture left from before, so a button that is switched off cannot stay
    // looking pressed.
    ShowPressed(false);
    const float shade = value ? 1.0f : 0.5f;
    if (Engine::UI::Image* background = _btn_bg.Get()) background->SetColor({shade, shade, shade, 1.0f});
}

void BattleUI_SkillBtn_Base::SetCoolRateUI(float rate, float remainCoolTime) {
    if (IMG_CoolTimeGuage != nullptr) IMG_CoolTimeGuage->SetFillAmount(rate);
    if (TMP_CoolTime == nullptr) return;
    Engine::GameObject& label = TMP_CoolTime->GetGameObject();
    // During a skill the label is up even with nothing left to wait for, and then reads 0.
    if (remainCoolTime != 0.0f || PlayerIsInSkill()) {
        if (!label.ActiveSelf()) label.SetActive(true);
        // Every frame while cooling: the text changes (and allocates) only when the second does.
        const int seconds = static_cast<int>(std::ceil(remainCoolTime));
        // The empty-text test covers a label that has not been written yet although the stored
        // second already matches. Rounding up turns 2.1 into 3 and 0.2 into 1.
        if (seconds != _shownSeconds || TMP_CoolTime->GetText().empty()) {
            _shownSeconds = seconds;
            TMP_CoolTime->SetText(std::to_string(seconds));
        }
    } else if (label.ActiveSelf()) {
        label.SetActive(false);
    }
}

void BattleUI_SkillBtn_Base::ShowPressed(bool pressed) {
    Engine::UI::Image* background = _btn_bg.Get();
    const SO_ConfigData* config = Common::LocalDataManager::SO_Config();
    if (background == nullptr || config == nullptr) return;
    background->SetSprite(
        Engine::UI::Sprites::Load(pressed ? config->Sprite_Btn_Skill_On : config->Sprite_Btn_Skill));
}

}  // namespace Dunvarra::Battle
