/*
 * Leads a new player through moving, buying an upgrade and equipping a summon, and offers auto
 * battle. Each frame Advance looks at what the player has done and raises the saved step, then
 * ShowHints works out the visible hints afresh from that step, the open pages and two stored
 * flags. Hints therefore follow by themselves when a page opens, closes or lacks a target. The
 * flags remember an equipped summon and a tried auto battle apart from the step.
 */
#include "dunvarra/ui/OnBoardingGuide.h"

#include <cmath>

#include "dunvarra/battle/ai/UnitAIBase.h"  // before Player.h, which needs it whole
#include "dunvarra/battle/hud/BattleUIMain.h"
#include "dunvarra/battle/hud/BattleUI_Top.h"
#include "dunvarra/battle/stage/BattleManager.h"
#include "dunvarra/battle/unit/Player.h"
#include "dunvarra/common/E_UpgradeCategory.h"
#include "dunvarra/common/UserData.h"
#include "dunvarra/common/UserData_Battle.h"
#include "dunvarra/ui/CardDetailPopup.h"
#include "dunvarra/ui/CardDetailPopup_Contents.h"
#include "dunvarra/ui/CardPage.h"
#include "dunvarra/ui/CardPage_Contents.h"
#include "dunvarra/ui/ItemCard.h"
#include "dunvarra/ui/ItemCard_Equipped.h"
#include "dunvarra/ui/OutgameUIMain.h"
#include "dunvarra/ui/OutgameUI_Menus.h"
#include "dunvarra/ui/Page_Upgrade.h"
#include "dunvarra/ui/Page_Upgrade_Contents.h"
#include "dunvarra/ui/UI_UpgradeSlot.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/io/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace Dunvarra::UI {

namespace {
using Common::UserData;
using Progress = Common::UserData_Battle::E_OnBoardingProgress;

Progress Current() {
    return static_cast<Progress>(UserData::Battle().OnBoardingProgress());
}

// Forward only, and saved at once.
void RaiseTo(Progress step) {
    // Steps may be skipped: a stat bought before the move lesson is done goes straight to
    // LevelUpTuto_Cleared, and a later raise to MoveTuto_Cleared does nothing. The comparison
    // needs the enum's values to rise in lesson order.
    if (Current() >= step) return;
    UserData::Battle().SetOnBoardingProgress(static_cast<int>(step));
    UserData::Save(UserData::E_UserDataType::Battle);
}

// Level 1 counts as not bought yet, so one upgrade in any of the five is enough.
bool AnyStatBought() {
    for (const auto category :
         {Common::E_UpgradeCategory::Atk, Common::E_UpgradeCategory::AtkSpd, Common::E_UpgradeCategory::Hp,
          Common::E_UpgradeCategory::CritRate, Common::E_UpgradeCategory::CritDmg})
        if (UserData::GetCurLevel(category) > 1) return true;
    return false;
}

bool AnySummonEquipped() {
    for (const auto& slot : UserData::GetSummonEquipList())
        if (slot) return true;
    return false;
}

// Read from the stored flag, not from the slots, so taking the summon out again does not bring the
// lesson back.
bool SummonEquippedOnce() {
    return Engine::Prefs::GetInt(OnBoardingGuide::SummonEquippedKey, 0) != 0;
}

bool Shown(const Engine::Component* component) {
    return component != nullptr && component->GetGameObject().ActiveInHierarchy();
}

// Calls SetActive only on a change, since ShowHints runs every frame.
void SetShown(Engine::GameObject* object, bool shown) {
    if (object != nullptr && object->ActiveSelf() != shown) object->SetActive(shown);
}

// Slides `box` sideways (from its place centred on its parent) so that it lies whole across
// `bounds`, an arrow's bubble over a target near the screen's edge; a box wider than the bounds
// stays centred on them.
void KeepAcrossInside(Engine::UI::RectTransform& box, const Engine::Transform* bounds) {
    const auto* area =
        bounds != nullptr ? bounds->GetGameObject().GetComponent<Engine::UI::RectTransform>() : nullptr;
    if (area == nullptr) return;
    // Back to the centre before measuring. Otherwise a box shifted last frame would seem to fit,
    // get a shift of 0 and jump back, flickering between the two places.
    box.SetAnchoredPosition({0.0f, box.AnchoredPosition().y});
    const auto inner = box.GetWorldCorners();
    const auto outer = area->GetWorldCorners();
    const float width = inner[2].x - inner[0].x;
    if (width <= 0.0f || box.SizeDelta().x <= 0.0f) return;
    float shift = 0.0f;
    // A box spanning -30 to 170 against bounds of 0 to 1000 gets a shift of 30; with a SizeDelta
    // of 400 for those 200 world units, it moves by 30 * 400 / 200 = 60.
    if (width >= outer[2].x - outer[0].x)
        shift = (outer[0].x + outer[2].x) * 0.5f - (inner[0].x + inner[2].x) * 0.5f;
    else if (inner[0].x < outer[0].x)
        shift = outer[0].x - inner[0].x;
    else if (inner[2].x > outer[2].x)
        shift = outer[2].x - inner[2].x;
    // World units to the parent's: the box's own width in both.
    box.SetAnchoredPosition({shift * box.SizeDelta().x / width, box.AnchoredPosition().y});
}

Battle::BattleManager* Manager() {
    return Battle::BattleManager::Exists() ? Battle::BattleManager::Shared() : nullptr;
}

// The fight is on and no page covers it.
bool Fighting() {
    const Battle::BattleManager* manager = Manager();
    const Battle::OutgameUIMain* root = Battle::OutgameUIMain::Shared();
    return manager != nullptr && manager->Phase() == Battle::E_GamePhase::BATTLE &&
           (root == nullptr || root->CurMenuType() == E_MenuType::None);
}
// The stage's introduction banner is up (the hand guide waits for it to go).
bool StageIntroShowing() {
    const Battle::BattleManager* manager = Manager();
    const Battle::BattleUIMain* hud = manager != nullptr ? manager->BattleUIMain() : nullptr;
    const Battle::BattleUI_Top* top = hud != nullptr ? hud->TopUI() : nullptr;
    const Engine::GameObject* intro = top != nullptr ? top->StageIntroduceFx() : nullptr;
    if (intro == nullptr || !intro->ActiveInHierarchy()) return false;
    // The banner fades out and stays active; seen through, it no longer covers anything.
    const auto* group = intro->GetComponent<Engine::UI::CanvasGroup>();
    // A banner without a CanvasGroup counts as showing for as long as it is active.
    return group == nullptr || group->Alpha() > 0.05f;
}
}  // namespace

// Each part may be null; the code that shows the hints tests for that.
void OnBoardingGuide::Bind(const Parts& parts) {
    _handGuide = parts.handGuide;
    _handFinger = parts.handFinger;
    _autoHint = parts.autoHint;
    _upgradeArrow = parts.upgradeArrow;
    _summonArrow = parts.summonArrow;
    _upgradeBubble = parts.upgradeBubble;
    _summonBubble = parts.summonBubble;
    _summonDetail = parts.summonDetail;
}

bool OnBoardingGuide::HandGuideShown() const {
    return _handGuide && _handGuide->ActiveSelf();
}
bool OnBoardingGuide::AutoHintShown() const {
    return _autoHint && _autoHint->ActiveSelf();
}
bool OnBoardingGuide::UpgradeArrowShown() const {
    return _upgradeArrow && _upgradeArrow->GetGameObject().ActiveSelf();
}
bool OnBoardingGuide::SummonArrowShown() const {
    return _summonArrow && _summonArrow->GetGameObject().ActiveSelf();
}

void OnBoardingGuide::Update() {
    // The clock drives the finger's and arrows' motion and ignores the time scale. Advance runs
    // before ShowHints so that a step raised now changes the hints in the same frame.
    _clock += Engine::Time::UnscaledDeltaTime();
    Advance();
    ShowHints();
}

void OnBoardingGuide::Advance() {
    const Battle::BattleManager* manager = Manager();
    const Battle::Player* player = manager != nullptr ? manager->Player() : nullptr;
    if (Current() < Progress::MoveTuto_Cleared) {
        // Only unbroken manual movement counts: stopping for one frame, or having no player,
        // starts the time again from 0.
        _movedFor = player != nullptr && player->IsManualMoving()
                        ? _movedFor + Engine::Time::UnscaledDeltaTime()
                        : 0.0f;
        if (_movedFor >= MoveSeconds) RaiseTo(Progress::MoveTuto_Cleared);
    }
    if (Current() < Progress::LevelUpTuto_Cleared && AnyStatBought()) RaiseTo(Progress::LevelUpTuto_Cleared);
    if (!SummonEquippedOnce() && AnySummonEquipped()) {
        Engine::Prefs::SetInt(SummonEquippedKey, 1);
        RaiseTo(Progress::SummonTuto_Cleared);
    }
    // The test keeps the flag from being written each frame while auto is on; turning auto off
    // later leaves it set.
    if (manager != nullptr && manager->IsAuto() && Engine::Prefs::GetInt(AutoTriedKey, 0) == 0)
        Engine::Prefs::SetInt(AutoTriedKey, 1);
}

void OnBoardingGuide::ShowHints() {
    const Progress step = Current();
    const bool fighting = Fighting();
    SetShown(_handGuide.Get(), fighting && step == Progress::JustStarted && !StageIntroShowing());
    if (HandGuideShown() && _handFinger) {
        // A finger dragging to and fro along the guide's track.
        const float x = 130.0f * std::sin(_clock * 2.4f);
        // The sine swings between -130 and 130, one round trip taking 2 pi / 2.4, about 2.6
        // seconds.
        _handFinger->SetAnchoredPosition({x, _handFinger->AnchoredPosition().y});
    }
    // PointAt comes last in the condition, so an arrow is moved only during its own lesson, and it
    // is placed before SetShown makes it visible. When PointAt finds nothing to point at, the
    // arrow is hidden.
    const bool upgrade = step == Progress::MoveTuto_Cleared &&
                         PointAt(_upgradeArrow.Get(), _upgradeBubble.Get(), UpgradeTarget());
    if (_upgradeArrow) SetShown(&_upgradeArrow->GetGameObject(), upgrade);
    const bool summon = step >= Progress::LevelUpTuto_Cleared && !SummonEquippedOnce() &&
                        PointAt(_summonArrow.Get(), _summonBubble.Get(), SummonTarget());
    if (_summonArrow) SetShown(&_summonArrow->GetGameObject(), summon);
    // One hint at a time in the corner of the bottom buttons: an arrow's bubble over the menu bar
    // would lie across the offer of auto battle, so the offer waits for the arrows to be done.
    SetShown(_autoHint.Get(), fighting && step >= Progress::MoveTuto_Cleared && !upgrade && !summon &&
                                  Engine::Prefs::GetInt(AutoTriedKey, 0) == 0);
}

bool OnBoardingGuide::PointAt(Engine::UI::RectTransform* arrow, Engine::UI::RectTransform* bubble,
                              const Engine::Component* target) const {
    if (arrow == nullptr || !Shown(target)) return false;
    const auto* rect = target->GetGameObject().GetComponent<Engine::UI::RectTransform>();
    if (rect == nullptr) return false;
    const auto corners = rect->GetWorldCorners();
    const float height = corners[1].y - corners[0].y;
    // For a target 100 units high the bob runs from 0 to 24, and with the fixed gap of 45 the
    // arrow floats 45 to 69 above the top edge. Both scale with the height, so they suit small and
    // large targets alike.
    const float bob = 0.12f * height * (1.0f + std::sin(_clock * 6.0f));
    const Engine::Vector3 top{(corners[0].x + corners[2].x) * 0.5f, corners[1].y + 0.45f * height + bob,
                              corners[0].z};
    arrow->GetTransform().SetPosition(top);
    if (bubble != nullptr) KeepAcrossInside(*bubble, arrow->GetTransform().Parent());
    return true;
}

// An open upgrade page with at least one slot gives its first slot's button; otherwise the menu
// button that leads there is the target.
const Engine::Component* OnBoardingGuide::UpgradeTarget() const {
    const Battle::OutgameUIMain* root = Battle::OutgameUIMain::Shared();
    if (root == nullptr) return nullptr;
    const Page_Upgrade* page = root->Page_Upgrade();
    if (page != nullptr && page->GetGameObject().ActiveSelf() && page->Contents() != nullptr &&
        !page->Contents()->Slots().empty())
        return page->Contents()->Slots().front()->BTN_Upgrade;
    return root->Menu() != nullptr ? root->Menu()->BTN_Upgrades : nullptr;
}

// Finds the next press on the way from menu button to owned card, Equip button and slot. The
// detail popup is tested first, since the page can be open at the same time. A null result, as
// with no owned cards, keeps the arrow hidden.
const Engine::Component* OnBoardingGuide::SummonTarget() const {
    const Battle::OutgameUIMain* root = Battle::OutgameUIMain::Shared();
    if (root == nullptr) return nullptr;
    if (const CardDetailPopup* detail = _summonDetail.Get();
        detail != nullptr && detail->GetGameObject().ActiveSelf() && detail->Contents() != nullptr)
        return detail->Contents()->BTN_Equip;
    const auto* page = dynamic_cast<const CardPage*>(root->Page(E_MenuType::Summon));
    const CardPage_Contents* contents = page != nullptr ? page->Contents() : nullptr;
    // A null page also gives null contents, so the page is used only when it exists.
    if (contents == nullptr || !page->GetGameObject().ActiveSelf())
        return root->Menu() != nullptr ? root->Menu()->BTN_Summons : nullptr;
    // A chosen card is waiting for its slot, so the arrow goes to the first slot, filled or not.
    if (contents->CurSelectedEquipCandidate().has_value())
        return contents->EquipItemCards().empty() ? nullptr
                                                  : contents->EquipItemCards().front()->BTN_ItemCard();
    const std::vector<ItemCard*> owned = contents->ShownOwnItemCards();
    return owned.empty() ? nullptr : owned.front()->BTN_ItemCard();
}

}  // namespace Dunvarra::UI
