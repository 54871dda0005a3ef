#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "kelvaro/core/AnalyticsTypes.h"
#include "kelvaro/core/ImpressionCounterStore.h"

namespace Kelvaro::Core {

/// The library's facade over the three outside analytics services: the game-analytics service
/// (design and progression events, a custom dimension, play timers), the app-analytics service
/// (named events with parameters, user properties) and the social SDK's app events. The game
/// only runs Init; the rest is kept for the library's other users. Parameterised app-analytics
/// events are sent only once the social SDK reports that it has started.
class Analytics {
public:
    using ParamAction = std::function<std::string()>;

    static constexpr std::string_view PROGRESSION_EVENT = "level";
    static constexpr std::string_view SDK_NAME = "ironsource";

    /// Starts the services, sends the first-open event on the very first launch and tags the run
    /// "NEW" or "OLD" by the version the installation began on. Once per process, at start-up.
    static void Init();

    /// A design event "<category>:<sub-category>:<outcome>".
    static void EVENT_Custom(Custom_Category category, Custom_SubCategory subCategory,
                             Custom_OutCome outcome);
    static void EVENT_Custom(Custom_Category category, std::string_view subCategory, Custom_OutCome outcome);

    /// The bare event, at once.
    static void LogFirebase(FB_EVENT eventName);
    /// The event with `param`, then one parameter per registered param action, then one per user
    /// property; dropped while the social SDK has not started.
    static void LogFirebase(FB_EVENT eventName, FB_PARAM param, std::string_view value);
    static void LogFirebase(FB_EVENT eventName, FB_PARAM param, int value);

    /// Sets the user property on the service (once the social SDK has started) and keeps it as a
    /// parameter of every later event (replacing an earlier value of `key`).
    static void SetUserProperty(std::string_view key, std::string_view value);
    /// Adds a parameter `name` to every later event, valued by `callback` at sending time.
    static void RegistParamAction(std::string_view name, ParamAction callback);
    /// Whether SetSendedEvent(name) ran on this installation (stored setting `name` equal to 1).
    static bool IsSendedEvent(std::string_view name);
    static void SetSendedEvent(std::string_view name);

    /// Pauses or resumes the play timer of `placement`.
    static void OnApplicationPause(bool pause, std::string_view placement);

    // Level events: a progression event "<progression>_<stage>" and the level event with the
    // stage as three digits; item_name is sent when >= 0, level_type when > 0.
    static void Event_Start(std::string_view progression, int stage, int item_name = -1, int level_type = 0);
    static void Event_Complete(std::string_view progression, int stage, int item_name = -1,
                               int level_type = 0);
    static void Event_Fail(std::string_view progression, int stage, int item_name = -1, int level_type = 0);
    // Day and theme progressions "Day<dd>" / "Theme<tt>-Step<ss>"; days up to 3 also send the
    // tutorial funnel event "Day<d>[:Step<s>_<stepName>]" (the step part when step > 0).
    static void Event_StartV2(int day, int theme, int step = 0, std::string_view stepName = {});
    static void Event_CompleteV2(int day, int theme, int step = 0, std::string_view stepName = {});

    static void Event_Upgrade(std::string_view skillName, int level);
    static void Event_GetCoin(int amount, std::string_view itemName);
    static void Event_UseCoin(int amount, std::string_view itemName);

    /// An advertising event; an empty placement reuses the type's last one, and a failure keeps
    /// `error` as the type's latest error.
    static void EVENT_Ad(AD_TYPE type, Ad_Action action, std::string_view placement = {},
                         std::string_view error = {});
    /// The revenue of one shown advertisement.
    static void EVENT_AdRevenue(std::string_view adFormat, std::string_view adSource,
                                std::string_view adUnitName, std::string_view currency, double value);
    static const std::string& LatestInterstitialError();
    static const std::string& LatestRewardedVideoError();

    // Impression counters: one more in the counter store, sent as `count`, then saved.
    static void EVENT_IsImpression();
    static void EVENT_RvImpression();
    /// Also sends the app event "AdImpression" and, at every tenth impression up to 100,
    /// "AdImpression_<count>".
    static void EVENT_AdImpression();

    /// A shop visit (VisitShop01 or VisitShop02) opened or bought from; `is_first` marks the
    /// installation's first visit.
    static void EVENT_VisitShop(Custom_SubCategory shop, Custom_OutCome outcome,
                                std::string_view itemName = {});
    /// The unlock milestone Newunlock01..03 (`index` 1..3) for `itemName`.
    static void EVENT_Unlock(int index, std::string_view itemName);
    static void EVENT_Shade(Custom_OutCome outcome);
    static void EVENT_Notification(Noti_Placement placement, Event_Action action);
    static void EVENT_PromptRatings(Event_Action action);
    static void EVENT_Funnel(FUNNEL_AD_IS step);
    /// The milestone events of the attribution service are not sent: this does nothing.
    static void EVENT_Adjust(std::string_view milestone);

    /// Where the impression counters live (the library's user record); null brings back the
    /// in-memory counters of the run. Not owned; it must outlive its use here.
    static void SetImpressionCounterStore(ImpressionCounterStore* store);

    /// Back to the start-up state: no param actions, no user properties, no placements or errors,
    /// in-memory counters, the play start time now.
    static void Reset();
};

}  // namespace Kelvaro::Core
