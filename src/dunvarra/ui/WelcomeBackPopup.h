#pragma once

#include <cstdint>
#include <string>

#include "dunvarra/common/AwayReward.h"
#include "dunvarra/ui/BasePopup.h"
#include "engine/Object.h"
#include "kelvaro/ui/UIBase.h"

namespace Engine::UI {
class Button;
class Text;
}  // namespace Engine::UI

namespace Dunvarra::UI {

class WelcomeBackPopup;

/// The welcome-back popup's widgets and its one button.
class WelcomeBackPopup_Contents : public Kelvaro::UI::UIBase {
public:
    Engine::UI::Text* TMP_Title = nullptr;
    Engine::UI::Text* TMP_Body = nullptr;
    Engine::UI::Button* BTN_OK = nullptr;

    void SetHost(WelcomeBackPopup* host) { _host = host; }
    void OnButtonEvent(Engine::UI::Button& button) override;

private:
    WelcomeBackPopup* _host = nullptr;
};

/// Shows the time away and what it paid before play goes on; closed by its button.
class WelcomeBackPopup : public BasePopup {
public:
    void Bind(WelcomeBackPopup_Contents* view);
    WelcomeBackPopup_Contents* View() const { return _view.Get(); }

    /// Fills the texts with the reward and pops the popup.
    void Show(const Common::AwayReward::Reward& reward);

    /// "8 h 00 min", "1 h 05 min", "3 min": the time away as the popup shows it.
    static std::string DurationText(std::int64_t seconds);

private:
    Engine::Ref<WelcomeBackPopup_Contents> _view;
};

/// Claims the reward for time away when the game scene starts and whenever the game comes back
/// to the foreground, and shows the welcome-back popup when it paid something.
class WelcomeBackWatcher : public Common::BehaviourBase {
public:
    void Bind(WelcomeBackPopup* popup) { _popup = popup; }

    void Start() override;
    void OnApplicationPause(bool paused) override;

    /// The last reward claimed (the popup's, or one that asked for none).
    const Common::AwayReward::Reward& LastReward() const { return _last; }

private:
    void Offer(const Common::AwayReward::Reward& reward);

    Engine::Ref<WelcomeBackPopup> _popup;
    Common::AwayReward::Reward _last;
};

}  // namespace Dunvarra::UI
