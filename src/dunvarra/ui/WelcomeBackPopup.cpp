/*
 * Carries an away reward from its claim to the screen. The watcher claims at start and on resume,
 * passes a reward worth showing to the popup, and the popup writes the texts through its bound
 * view before popping. The view's button closes the popup through the host set in Bind.
 */
#include "dunvarra/ui/WelcomeBackPopup.h"

#include <fmt/format.h>

#include "dunvarra/TorvinExtension_Numbers.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "kelvaro/statics/ExtensionMethod.h"

namespace Dunvarra::UI {

using Kelvaro::Statics::ExtensionMethod::Locale;

void WelcomeBackPopup_Contents::OnButtonEvent(Engine::UI::Button& button) {
    if (&button == BTN_OK && _host != nullptr) _host->Close();
}

void WelcomeBackPopup::Bind(WelcomeBackPopup_Contents* view) {
    _view = view;
    if (view != nullptr) view->SetHost(this);
}

// Leftover seconds are dropped: 3900 s is 65 minutes, shown as "1 h 05 min".
std::string WelcomeBackPopup::DurationText(std::int64_t seconds) {
    const std::int64_t minutes = seconds / 60;
    if (minutes < 60) return fmt::format("{} min", minutes);
    return fmt::format("{} h {:02} min", minutes / 60, minutes % 60);
}

void WelcomeBackPopup::Show(const Common::AwayReward::Reward& reward) {
    if (WelcomeBackPopup_Contents* view = _view.Get()) {
        if (view->TMP_Title != nullptr) view->TMP_Title->SetText(Locale("AWAY_TITLE"));
        if (view->TMP_Body != nullptr)
            view->TMP_Body->SetText(Locale("AWAY_BODY", DurationText(reward.secondsPaid),
                                           TorvinExtension::ToDigitString(reward.gold)));
    }
    Pop();
}

void WelcomeBackWatcher::Start() {
    Offer(Common::AwayReward::ClaimAtStart());
}

void WelcomeBackWatcher::OnApplicationPause(bool paused) {
    if (paused) {
        Common::AwayReward::NotePause();
        return;
    }
    Offer(Common::AwayReward::ClaimOnResume());
}

void WelcomeBackWatcher::Offer(const Common::AwayReward::Reward& reward) {
    // Kept before the Shown test, so LastReward also reports a claim that opens no popup.
    _last = reward;
    if (!reward.Shown()) return;
    if (WelcomeBackPopup* popup = _popup.Get()) {
        popup->Show(reward);
        // Without a bound popup the claim is not marked as shown.
        Common::AwayReward::MarkLastClaimShown();
    }
}

}  // namespace Dunvarra::UI
