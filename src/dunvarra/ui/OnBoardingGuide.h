#pragma once

#include "dunvarra/common/BehaviourBase.h"
#include "engine/Object.h"

namespace Engine {
class GameObject;
}
namespace Engine::UI {
class RectTransform;
}

namespace Dunvarra::UI {

class CardDetailPopup;

/// The first-run hints, built on the saved onboarding progress (UserData_Battle's
/// E_OnBoardingProgress), one step at a time:
/// - JustStarted: the hand guide shows how to move; holding the joystick for MoveSeconds clears it.
/// - MoveTuto_Cleared: the arrow GO_TutoArrow_Upgrade leads to the stat page and its first buy
///   button; the first stat level bought clears it.
/// - LevelUpTuto_Cleared: the arrow GO_TutoArrow_Summon leads to the summon page, a card, its Equip
///   button and a slot; the first summon equipped clears it.
/// - SummonTuto_Cleared: nothing more, once a summon was equipped.
/// From MoveTuto_Cleared on, whenever no arrow is up, a bubble by the auto button offers auto battle
/// until it is first switched on (stored as AutoTriedKey).
/// Each step only moves the progress forward and saves it, so a hint once done never comes back;
/// opening the pages moves it on as well (OutgameUIMain::OpenMenu). Opening both pages reaches
/// SummonTuto_Cleared before anything is equipped, so the summon arrow is not ended by the progress
/// but by the first summon equipped, kept as the stored setting SummonEquippedKey: it shows from
/// LevelUpTuto_Cleared on until then, whatever order the pages were opened in.
class OnBoardingGuide : public Common::BehaviourBase {
public:
    static constexpr const char* AutoTriedKey = "OnBoarding_AutoTried";
    static constexpr const char* SummonEquippedKey = "OnBoarding_SummonEquipped";
    static constexpr float MoveSeconds = 0.3f;

    struct Parts {
        Engine::GameObject* handGuide = nullptr;
        /// Slides to and fro inside the hand guide, as a finger dragging.
        Engine::UI::RectTransform* handFinger = nullptr;
        Engine::GameObject* autoHint = nullptr;
        Engine::UI::RectTransform* upgradeArrow = nullptr;
        Engine::UI::RectTransform* summonArrow = nullptr;
        /// The arrows' text bubbles (children of the arrows), kept inside the arrows' layer.
        Engine::UI::RectTransform* upgradeBubble = nullptr;
        Engine::UI::RectTransform* summonBubble = nullptr;
        CardDetailPopup* summonDetail = nullptr;
    };

    void Bind(const Parts& parts);

    bool HandGuideShown() const;
    bool AutoHintShown() const;
    bool UpgradeArrowShown() const;
    bool SummonArrowShown() const;

    void Update() override;

private:
    void Advance();
    void ShowHints();
    /// Puts the arrow over the widget's top edge, bobbing, its bubble slid sideways to stay whole on
    /// screen; false (the arrow hidden) without a target.
    bool PointAt(Engine::UI::RectTransform* arrow, Engine::UI::RectTransform* bubble,
                 const Engine::Component* target) const;
    const Engine::Component* UpgradeTarget() const;
    const Engine::Component* SummonTarget() const;

    Engine::Ref<Engine::GameObject> _handGuide;
    Engine::Ref<Engine::UI::RectTransform> _handFinger;
    Engine::Ref<Engine::GameObject> _autoHint;
    Engine::Ref<Engine::UI::RectTransform> _upgradeArrow;
    Engine::Ref<Engine::UI::RectTransform> _summonArrow;
    Engine::Ref<Engine::UI::RectTransform> _upgradeBubble;
    Engine::Ref<Engine::UI::RectTransform> _summonBubble;
    Engine::Ref<CardDetailPopup> _summonDetail;
    float _movedFor = 0.0f;
    float _clock = 0.0f;
};

}  // namespace Dunvarra::UI
