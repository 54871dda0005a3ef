#pragma once

#include <string>

#include "dunvarra/battle/hud/BattleUI_ExpGuage_Base.h"
#include "engine/BigInt.h"
#include "engine/Event.h"

namespace Dunvarra::Battle {

/// The experience gauge of the bottom panel: the fill's horizontal scale is the share of the
/// current level's experience, and the label shows it as a percentage.
class BattleUI_ExpGuage : public BattleUI_ExpGuage_Base {
public:
    ~BattleUI_ExpGuage() override;

    /// Scales the fill to `rate` (0..1) and writes the percentage, truncated to one decimal.
    void SetRate_EXP(float rate);
    float Rate_EXP() const { return _rate; }

    /// Follows the user data's experience from now on and shows the current share at once.
    void Init();
    /// Shows the current level's share; the argument is not read (the share needs the level too).
    void UpdateExpRate(const Engine::BigInt& curExp);

    /// The label for `rate`: the locale's "EXP_PERCENT" with the percentage truncated to one decimal.
    /// Written again when the language changes.
    static std::string RateText(float rate);

private:
    float _rate = 0.0f;
    Engine::ListenerId _expListener = 0;
    Engine::ListenerId _languageListener = 0;
};

}  // namespace Dunvarra::Battle
