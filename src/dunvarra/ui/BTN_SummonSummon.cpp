/*
 * Each click trades elixir held by the upgrade panel for a place in the player's equipped summons,
 * or gives both back. The balance lives in the panel; the button keeps only its price and its
 * checked flag, which decides the direction of the next click. Bind has to run before Init, since
 * Init writes the bound cost to the label.
 */
#include "dunvarra/ui/BTN_SummonSummon.h"

#include "dunvarra/SO_ConfigData.h"
#include "dunvarra/battle/stage/BattleSpawner.h"
#include "dunvarra/common/LocalDataManager.h"
#include "dunvarra/common/UserData.h"
#include "dunvarra/ui/BattleUI_Upgrade.h"
#include "dunvarra/ui/CardKind.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprites.h"
#include "engine/ui/Text.h"

namespace Dunvarra::UI {

void BTN_SummonSummon::Bind(std::string summonKey, int index, int cost, Engine::UI::Text* costText,
                            Engine::UI::Image* frame, BattleUI_Upgrade* panel) {
    _summonKey = std::move(summonKey);
    _index = index;
    _cost = cost;
    _tmpCost = costText;
    _imgFrame = frame;
    _panel = panel;
}

void BTN_SummonSummon::SetIsChecked(bool value) {
    _isChecked = value;
    const auto* config = Common::LocalDataManager::SO_Config();
    if (_imgFrame && config)
        _imgFrame->SetSprite(Engine::UI::Sprites::Load(value ? config->Sprite_Btn_Circle_Yellow
                                                             : config->Sprite_Btn_Circle_Gray));
}

void BTN_SummonSummon::Init() {
    SetIsChecked(false);
    if (_tmpCost) _tmpCost->SetText(std::to_string(_cost));
}

// The refund equals the payment because only Bind changes _cost: with 5 elixir and a cost of 2,
// checking leaves 3 and unchecking restores 5. A pick that cannot be paid for changes nothing.
void BTN_SummonSummon::OnClick() {
    BattleUI_Upgrade* panel = _panel.Get();
    if (panel == nullptr) return;
    if (_isChecked) {
        panel->AcquireElixir(_cost);
        Deselect();
    } else if (panel->UseElixir(_cost)) {
        Select();
    }
}

// Moves no elixir itself, nor does Deselect; OnClick settles the price first.
void BTN_SummonSummon::Select() {
    SetIsChecked(true);
    Common::UserData::AddSummonCard(_summonKey, 1);
    Common::UserData::EquipSummonAt(_index, _summonKey);
    AfterEquipChange();
}

void BTN_SummonSummon::Deselect() {
    SetIsChecked(false);
    Common::UserData::UnEquipSummon(_summonKey);
    AfterEquipChange();
}

void BTN_SummonSummon::AfterEquipChange() {
    // As after placing a card on the summon page: the formation recounts its rows, and the
    // summons in battle are rebuilt a moment later.
    CardKind::Summon().equipListShown();
    CardKind::Summon().refreshBattle();
}

}  // namespace Dunvarra::UI
