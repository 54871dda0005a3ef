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
#include "dunvarra/ui/PriceTint.h"
#include "dunvarra/ui/UpgradePurchase.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/Text.h"
#include "kelvaro/statics/ExtensionMethod.h"

namespace Dunvarra::UI {

namespace {
using Common::E_UpgradeCategory;
using Common::UserData;

// The level price follows the critical-rate upgrade's price curve, read at the player's level
// (UserData::GetLevelUpCost); the critical-rate upgrade's own level is left alone.
constexpr E_UpgradeCategory PriceCategory = E_UpgradeCategory::CritRate;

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
    _tmpCurLevel = curLevel;
    _tmpCostAmount = costAmount;
    _tmpCurElixir = curElixir;
    _btnSummons = std::move(summons);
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

void BattleUI_Upgrade::SetVisible(bool visible) {
    GetGameObject().SetActive(visible);
    if (visible) {
        ResetToTopMenuBtn();
        return;
    }
    if (_hooks.visibleSkillContainer) _hooks.visibleSkillContainer(true);
    SetCameraView(false);
}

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
    if (_tmpCurLevel) {
        _tmpCurLevel->SetText(Common::NumberText::Level(level));
        // Off and on again replays the label's appearance.
        _tmpCurLevel->GetGameObject().SetActive(false);
        _tmpCurLevel->GetGameObject().SetActive(true);
    }
    if (_tmpCostAmount == nullptr) return;
    const Engine::BigInt cost = UserData::GetLevelUpCost();
    _tmpCostAmount->SetText(Common::NumberText::Amount(cost));
    PriceTint::Show(_tmpCostAmount, UserData::CheckGoldEnough(cost, false));
}

void BattleUI_Upgrade::SetCurElixir(int value) {
    _curElixir = value;
    if (_tmpCurElixir == nullptr) return;
    _tmpCurElixir->SetText(std::to_string(value));
    _tmpCurElixir->SetColor(value != 0 ? Engine::Color{1.0f, 1.0f, 1.0f, 1.0f}
                                       : TorvinExtension::ParseColor_Hex(Config::Color_RedError));
}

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
    SetCurElixir(_curElixir);
    for (BTN_SummonSummon* button : _btnSummons)
        button->Init();
}

void BattleUI_Upgrade::LevelUp() {
    LevelUpMany(1);
}

void BattleUI_Upgrade::ClickLevelUpBtn() {
    if (_hold.TakeClick()) LevelUp();
}

int BattleUI_Upgrade::LevelUpMany(int count) {
    if (count <= 0) return 0;
    // The prices run level by level from the player's level; what the gold affords is one purchase.
    const int level = UserData::Currency().Level();
    Engine::BigInt total;
    const int levels =
        UpgradePurchase::Affordable(PriceCategory, level, count, UserData::Currency().Gold(), total);
    if (levels <= 0 || !UserData::UseGold(total, false)) return 0;
    UserData::LevelUp(levels);
    AfterPurchase();
    return levels;
}

void BattleUI_Upgrade::AfterPurchase() {
    // The gold paid is saved with the levels, or a restart would refund it.
    UserData::Save(UserData::E_UserDataType::Currency);
    SetCurLevel(UserData::Currency().Level());
}

void BattleUI_Upgrade::Update() {
    if (const int count = _hold.Advance(Engine::Time::DeltaTime()); count > 0) LevelUpMany(count);
}

}  // namespace Dunvarra::UI
