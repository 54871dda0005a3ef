#pragma once

#include <string>

#include "dunvarra/common/BehaviourBase.h"
#include "engine/Object.h"

namespace Engine::UI {
class Image;
class Text;
}  // namespace Engine::UI

namespace Dunvarra::UI {

class BattleUI_Upgrade;

/// A summon pick of the upgrade panel: checking it pays its elixir, grants a card of the summon and
/// puts it into its slot; unchecking refunds the elixir and takes the summon out.
class BTN_SummonSummon : public Common::BehaviourBase {
public:
    void Bind(std::string summonKey, int index, int cost, Engine::UI::Text* costText,
              Engine::UI::Image* frame, BattleUI_Upgrade* panel);
    const std::string& SummonKey() const { return _summonKey; }

    bool IsChecked() const { return _isChecked; }
    /// The pick's price in elixir.
    int Cost() const { return _cost; }
    void SetIsChecked(bool value);
    void Init();
    void OnClick();
    void Select();
    void Deselect();

private:
    void AfterEquipChange();

    std::string _summonKey;
    int _index = 0;
    int _cost = 1;
    Engine::UI::Text* _tmpCost = nullptr;
    Engine::UI::Image* _imgFrame = nullptr;
    bool _isChecked = false;
    Engine::Ref<BattleUI_Upgrade> _panel;
};

}  // namespace Dunvarra::UI
