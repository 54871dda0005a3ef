/*
 * Mirrors the player's health into a bar and a line of text. LateUpdate compares health, maximum
 * and language with the values last shown and returns early when all three match; otherwise it
 * stores them, then rescales the bar and rebuilds the text.
 */
#include "dunvarra/battle/hud/BattleUI_PlayerHp.h"

#include <algorithm>

#include "dunvarra/TorvinExtension_Numbers.h"
#include "dunvarra/TorvinExtension_Transforms.h"
#include "dunvarra/battle/ai/UnitAIBase.h"  // before Player.h, which needs it whole
#include "dunvarra/battle/stage/BattleManager.h"
#include "dunvarra/battle/unit/Player.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "kelvaro/core/LanguageSetting.h"
#include "kelvaro/statics/ExtensionMethod.h"

namespace Dunvarra::Battle {

BattleUI_PlayerHp::BattleUI_PlayerHp(Engine::UI::Image* fill, Engine::UI::Text* text)
    : _fill(fill), _text(text) {}

void BattleUI_PlayerHp::LateUpdate() {
    const BattleManager* manager = BattleManager::Exists() ? BattleManager::Shared() : nullptr;
    const Player* player = manager != nullptr ? manager->Player() : nullptr;
    // Without a player the last figures stay on screen.
    if (player == nullptr) return;
    const Engine::BigInt& hp = player->Hp();
    const Engine::BigInt& maxHp = player->Stat().MaxHp;
    const Engine::SystemLanguage language = Kelvaro::Core::LanguageSetting::Language();
    // Language takes part because the label is localized and must be rewritten even when the
    // numbers stand still.
    if (hp == _shownHp && maxHp == _shownMaxHp && language == _shownLanguage) return;
    _shownLanguage = language;
    _shownHp = hp;
    _shownMaxHp = maxHp;
    // A maximum of 0 gives an empty bar without any division. 30 of 120 gives about 0.25, and
    // health above the maximum is held at 1.
    _rate =
        maxHp > Engine::BigInt(0) ? std::clamp(TorvinExtension::EstimateRate(hp, maxHp), 0.0f, 1.0f) : 0.0f;
    if (_fill != nullptr) TorvinExtension::SetScaleX(_fill->GetTransform(), _rate);
    if (_text == nullptr) return;
    _line = Kelvaro::Statics::ExtensionMethod::Locale("HUD_HP");
    _line += ' ';
    _line += TorvinExtension::ToDigitString(hp);
    _line += " / ";
    _line += TorvinExtension::ToDigitString(maxHp);
    _text->SetText(_line);
}

}  // namespace Dunvarra::Battle
