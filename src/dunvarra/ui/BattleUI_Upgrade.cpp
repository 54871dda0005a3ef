/*
 * Runs the upgrade panel: it switches between the top buttons, the summon picks and the level
 * upgrade, holds the elixir balance that the summon buttons spend, and sells player levels for
 * gold. Taps and holds on the level button meet in LevelUpMany, which pays, raises the player's
 * level, brings the price level up to it and finishes in AfterPurchase. Update drives the hold
 * with two timers, one for how long the button has been down and one for the pause until the next
 * repeat. Bind comes before Init, which draws through the bound labels and resets the bound
 * buttons.
 */
#include "dunvarra/ui/BattleUI_Upgrade.h"

#include <algorithm>
#include <string>

#include "dunvarra/Config.h"
#include "dunvarra/TorvinExtension_Numbers.h"
#include "dunvarra/battle/camera/BattleCameraManager.h"
#include "dunvarra/common/NumberText.h"
#include "dunvarra/common/UserData.h"
#include "dunvarra/common/UserData_Currency.h"
#include "dunvarra/common/UserData_Upgrade.h"
#include "dunvarra/ui/BTN_SummonSummon.h"
#include "dunvarra/ui/UpgradePurchase.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/Text.h"

namespace Dunvarra::UI {

namespace {
using Common::E_UpgradeCategory;
using Common::UserData;

// The level price follows the critical-rate upgrade's price curve, whose level tracks the
// player's level.
constexpr E_UpgradeCategory PriceCategory = E_UpgradeCategory::CritRate;

// An absent object counts as hidden, and SetActiveOf ignores one, so the panel can run with
// anchors left unbound.
bool ActiveOf(const Engine::GameObject* object) {
    return object != nullptr && object->ActiveSelf();
}
void SetActiveOf(Engine::GameObject* object, bool active) {
    if (object) object->SetActive(active);
}
}  // namespace

void BattleUI_Upgrade::Bind(Engine::GameObject* buttons, Engine::GameObject* contentsSummon,
                            Engine::GameObject* contentsUpgrade, Engine::UI::Text* curLevel,
                            Engine::UI::Text* costAmount, Engine::UI::Text* curElixir,
                            std::vector<BTN_SummonSummon*> summons,
                            Battle::BattleCameraManager* cameraManager) {
    _anchor_Buttons = buttons;
    _anchor_Contents_Summon = contentsSummon;
    _anchor_Contents_Upgrade = contentsUpgrade;
    _TMP_CurLevel = curLevel;
    _TMP_CostAmount = costAmount;
    _TMP_CurElixir = curElixir;
    _BTN_Summons = std::move(summons);
    _cameraManager = cameraManager;
}

bool BattleUI_Upgrade::VisibleButtons() const {
    return ActiveOf(_anchor_Buttons);
}
void BattleUI_Upgrade::SetVisibleButtons(bool visible) {
    SetActiveOf(_anchor_Buttons, visible);
}
bool BattleUI_Upgrade::VisibleContents_Summon() const {
    return ActiveOf(_anchor_Contents_Summon);
}
void BattleUI_Upgrade::SetVisibleContents_Summon(bool visible) {
    SetActiveOf(_anchor_Contents_Summon, visible);
}
bool BattleUI_Upgrade::VisibleContents_Upgrade() const {
    return ActiveOf(_anchor_Contents_Upgrade);
}
void BattleUI_Upgrade::SetVisibleContents_Upgrade(bool visible) {
    SetActiveOf(_anchor_Contents_Upgrade, visible);
}

bool BattleUI_Upgrade::Visible() const {
    return GetGameObject().ActiveSelf();
}

// Showing starts from the top buttons whatever was open before. Hiding brings back the skill
// container that ShowContents_Summon turned off and releases the detail camera.
void BattleUI_Upgrade::SetVisible(bool visible) {
    GetGameObject().SetActive(visible);
    if (visible) {
        ResetToTopMenuBtn();
        return;
    }
    if (_hooks.visibleSkillContainer) _hooks.visibleSkillContainer(true);
    SetCameraView(false);
}

// Also turns the outside level display back on, which ShowContents_Upgrade switched off;
// SetVisible(false) alone leaves it as it is.
void BattleUI_Upgrade::Hide() {
    SetVisible(false);
    if (_hooks.visibleCurLevel) _hooks.visibleCurLevel(true);
}

void BattleUI_Upgrade::ResetToTopMenuBtn() {
    SetVisibleButtons(true);
    SetVisibleContents_Summon(false);
    SetVisibleContents_Upgrade(false);
    SetCameraView(false);
}

void BattleUI_Upgrade::ShowContents_Upgrade() {
    SetVisibleButtons(false);
    SetVisibleContents_Summon(false);
    SetVisibleContents_Upgrade(true);
    SetCameraView(true);
    SetCurLevel(UserData::Currency().Level());
    if (_hooks.visibleCurLevel) _hooks.visibleCurLevel(false);
}

void BattleUI_Upgrade::ShowContents_Summon() {
    SetVisibleButtons(false);
    SetVisibleContents_Summon(true);
    SetVisibleContents_Upgrade(false);
    if (_hooks.visibleSkillContainer) _hooks.visibleSkillContainer(false);
}

void BattleUI_Upgrade::SetCameraView(bool detail) {
    // Only a view the panel itself changed is put back: hiding the panel at scene start must not
    // cut the camera's opening shot short.
    if (!detail && !_cameraDetailView) return;
    _cameraDetailView = detail;
    if (Battle::BattleCameraManager* camera = _cameraManager.Get())
        camera->SetViewMode(detail ? Battle::E_CameraViewMode::PlayerDetailView
                                   : Battle::E_CameraViewMode::Battle_Normal);
}

void BattleUI_Upgrade::SetCurLevel(int level) {
    if (_TMP_CurLevel) {
        _TMP_CurLevel->SetText(Common::NumberText::Level(level));
        // Off and on again replays the label's appearance.
        _TMP_CurLevel->GetGameObject().SetActive(false);
        _TMP_CurLevel->GetGameObject().SetActive(true);
    }
    if (_TMP_CostAmount == nullptr) return;
    const Engine::BigInt cost = UserData::GetUpgradeCost(PriceCategory);
    _TMP_CostAmount->SetText(Common::NumberText::Amount(cost));
    _TMP_CostAmount->SetColor(UserData::CheckGoldEnough(cost, false)
                                  ? Engine::Color{1.0f, 1.0f, 1.0f, 1.0f}
                                  : TorvinExtension::ParseColor_Hex(Config::Color_RedError));
}

void BattleUI_Upgrade::SetCurElixir(int value) {
    _curElixir = value;
    if (_TMP_CurElixir == nullptr) return;
    _TMP_CurElixir->SetText(std::to_string(value));
    _TMP_CurElixir->SetColor(value != 0 ? Engine::Color{1.0f, 1.0f, 1.0f, 1.0f}
                                        : TorvinExtension::ParseColor_Hex(Config::Color_RedError));
}

// All or nothing: a balance of 3 pays a cost of 3 and drops to 0, while a cost of 4 returns false
// and takes nothing.
bool BattleUI_Upgrade::UseElixir(int amount) {
    if (_curElixir < amount) return false;
    SetCurElixir(_curElixir - amount);
    return true;
}

void BattleUI_Upgrade::AcquireElixir(int amount) {
    SetCurElixir(_curElixir + amount);
}

void BattleUI_Upgrade::Init() {
    Hide();
    // Setting the balance to its own value changes no amount; it only puts the number and colour
    // on the label.
    SetCurElixir(_curElixir);
    for (BTN_SummonSummon* button : _BTN_Summons)
        button->Init();
}

void BattleUI_Upgrade::LevelUp() {
    LevelUpMany(1);
}

// Once a hold has repeated, the next click is swallowed so that the hold does not buy one level
// extra. Clearing the flag here lets the following tap count again.
void BattleUI_Upgrade::ClickLevelUpBtn() {
    if (!_holdRepeated) LevelUp();
    _holdRepeated = false;
}

// Returns the number of levels bought, which can be less than count when gold runs short. With
// count 10 and a price level behind the player's, the first level is paid alone and at most 9 more
// are asked for in the second purchase.
int BattleUI_Upgrade::LevelUpMany(int count) {
    if (count <= 0) return 0;
    int bought = 0;
    // A price level behind the player's level is paid on its own first; from then on the prices
    // run level by level from the player's level, and the rest is one purchase.
    if (UserData::GetCurLevel(PriceCategory) != UserData::Currency().Level()) {
        const Engine::BigInt cost = UserData::GetUpgradeCost(PriceCategory);
        // Leaves before any level has changed, so a failed payment grants nothing.
        if (!UserData::CheckGoldEnough(cost, false) || !UserData::UseGold(cost, false)) return 0;
        UserData::LevelUp(1);
        // Has to follow LevelUp, as it copies the player's new level. Were the two left unequal,
        // the next call would take this single-level branch again.
        UserData::Upgrade().SetLevel(PriceCategory, UserData::Currency().Level());
        ++bought;
    }
    const int level = UserData::Currency().Level();
    Engine::BigInt total;
    const int levels =
        UpgradePurchase::Affordable(PriceCategory, level, count - bought, UserData::Currency().Gold(), total);
    // The levels are granted only if the whole total is paid in one go.
    if (levels > 0 && UserData::UseGold(total, false)) {
        UserData::LevelUp(levels);
        UserData::Upgrade().SetLevel(PriceCategory, UserData::Currency().Level());
        bought += levels;
    }
    if (bought > 0) AfterPurchase();
    return bought;
}

void BattleUI_Upgrade::AfterPurchase() {
    UserData::Save(UserData::E_UserDataType::Upgrade);
    // The gold paid is saved with the levels, or a restart would refund it.
    UserData::Save(UserData::E_UserDataType::Currency);
    SetCurLevel(UserData::Currency().Level());
    // Holds back Update's next repeat for one interval. A tap sets it too, since taps also buy
    // through LevelUpMany.
    levelUpWaitTimer = levelUpIntervalTime;
}

// Levels to buy per repeat, growing tenfold with each further full second. Once the waiting time
// has passed, a press of 1.5 seconds gives 1, 2.5 gives 10 and 3.2 gives 100, until MaxStepCount
// stops the growth. The max with 0 covers presses under one second, where the subtraction gives
// -1.
int BattleUI_Upgrade::HoldStepCount() const {
    if (_pressingBtnTimer <= _autoLevelUpWaitingTime) return 0;
    const int n = std::max(0, static_cast<int>(_pressingBtnTimer) - 1);
    int count = 1;
    for (int i = 0; i < n && count < MaxStepCount; ++i)
        count *= 10;
    return count;
}

void BattleUI_Upgrade::Update() {
    const float dt = Engine::Time::DeltaTime();
    // Letting go drops the timer to zero, so every new press waits out the delay and starts again
    // from the smallest step.
    _pressingBtnTimer = _isPressingLvupBtn ? _pressingBtnTimer + dt : 0.0f;
    if (levelUpWaitTimer > 0.0f) levelUpWaitTimer -= dt;
    if (_pressingBtnTimer > _autoLevelUpWaitingTime && levelUpWaitTimer <= 0.0f) {
        // Set before the purchase and whatever its outcome, so the click ending a hold is
        // swallowed even if no level was affordable.
        _holdRepeated = true;
        // Waits for the interval even when nothing could be bought.
        if (LevelUpMany(HoldStepCount()) == 0) levelUpWaitTimer = levelUpIntervalTime;
    }
}

}  // namespace Dunvarra::UI
