/*
 * Turns game events into calls to GameAnalytics, Firebase and Facebook. Many public methods send a
 * GameAnalytics event first, with an id joined by colons, then pass named parameters to
 * SendFirebase, which appends the registered extras. One static state holds the level start time,
 * the last ad placements and errors, the extras and the choice of impression counters. Event_Start
 * should precede Event_Complete or Event_Fail, because the reported playing time is measured from
 * it. One-time flags live in Prefs instead and so outlast Reset.
 */
#include "kelvaro/core/Analytics.h"

#include <array>
#include <chrono>
#include <cstdint>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "engine/Application.h"
#include "engine/FacadeReset.h"
#include "engine/io/Log.h"
#include "engine/io/Prefs.h"
#include "engine/sdk/Facebook.h"
#include "engine/sdk/FirebaseAnalytics.h"
#include "engine/sdk/GameAnalytics.h"

namespace Kelvaro::Core {

namespace {
using Engine::Sdk::Facebook;
using Engine::Sdk::FirebaseAnalytics;
using Engine::Sdk::GameAnalytics;
using Engine::Sdk::GAProgressionStatus;
using Engine::Sdk::Parameter;
using Parameters = std::vector<Parameter>;
using SystemClock = std::chrono::system_clock;

// The counters of a run without a user record: kept in memory, never written.
class MemoryCounters final : public ImpressionCounterStore {
public:
    // The enumerator's value is the array index, so a counter beyond the three slots needs a
    // larger array.
    int Count(ImpressionCounter counter) const override { return _counts[static_cast<std::size_t>(counter)]; }
    void SetCount(ImpressionCounter counter, int count) override {
        _counts[static_cast<std::size_t>(counter)] = count;
    }
    void Save() override {}

private:
    std::array<int, 3> _counts{};
};

struct AnalyticsState {
    // Until the first Event_Start, time is measured from the creation of this state.
    SystemClock::time_point _playStartTime = SystemClock::now();
    std::string _interstitialPlacement;
    std::string _rewardPlacement;
    std::string latestRewardedVideoError;
    std::string latestInterstitialError;
    // In the order of first registration; a later value replaces an earlier one in place.
    std::vector<std::pair<std::string, Analytics::ParamAction>> _additionalParam;
    // Kept here as well as handed to Firebase, because SendFirebase adds these pairs to the events
    // it sends.
    std::vector<std::pair<std::string, std::string>> _userPropertyParam;
    MemoryCounters memoryCounters;
    // Not owned: the store must stay alive until it is replaced or Reset is called. Null selects
    // memoryCounters.
    ImpressionCounterStore* counters = nullptr;
};

AnalyticsState& State() {
    static AnalyticsState state;
    return state;
}

const Engine::FacadeReset::Registrar analyticsReset{"Analytics", Engine::FacadeReset::GameOrder,
                                                    [] { Analytics::Reset(); }};

// A linear search keeps each name unique and the entries in registration order, which is the order
// in which SendFirebase appends them.
template <typename Value>
void Upsert(std::vector<std::pair<std::string, Value>>& entries, std::string_view name, Value value) {
    for (auto& [key, existing] : entries) {
        if (key == name) {
            existing = std::move(value);
            return;
        }
    }
    entries.emplace_back(std::string(name), std::move(value));
}

Parameter Text(FB_PARAM param, std::string_view value) {
    return {std::string(ToString(param)), std::string(value)};
}

// Keeps the value an integer, whereas Text sends digits as a string; level_name, for instance,
// goes out as the text "007".
Parameter Number(FB_PARAM param, std::int64_t value) {
    return {std::string(ToString(param)), value};
}

// The explicit parameters, then the registered param actions, then the user properties.
void SendFirebase(FB_EVENT eventName, Parameters parameters) {
    // Until Facebook reports itself initialized the event is dropped, not queued, and no param
    // action is called.
    if (!Facebook::IsInitialized()) return;
    // Copies, so that a callback may register more actions without upsetting this loop.
    const auto actions = State()._additionalParam;
    // An action registered without a callback still adds its name, with a default value. Equal
    // names are not merged, so an action named like an explicit parameter is appended beside it.
    for (const auto& [name, callback] : actions)
        parameters.push_back(callback ? Parameter{name, callback()} : Parameter{name, {}});
    for (const auto& [name, value] : State()._userPropertyParam)
        parameters.push_back({name, value});
    FirebaseAnalytics::LogEvent(ToString(eventName), parameters);
}

// The .NET "D3" pattern: at least three digits, the sign in front.
std::string ThreeDigits(int value) {
    // Widened first, because negating the smallest int would overflow. 7 gives "007", -5 gives
    // "-005" and 1234 stays "1234".
    const auto magnitude = static_cast<std::int64_t>(value);
    return value < 0 ? fmt::format("-{:03}", -magnitude) : fmt::format("{:03}", magnitude);
}

// A negative item or a level type of 0 or less leaves that parameter out altogether. Item 0 is a
// real value and is sent as "000".
Parameters LevelParameters(int stage, int itemName, int levelType) {
    Parameters parameters{Text(FB_PARAM::level_name, ThreeDigits(stage))};
    if (itemName >= 0) parameters.push_back(Text(FB_PARAM::item_name, ThreeDigits(itemName)));
    if (levelType > 0) parameters.push_back(Number(FB_PARAM::level_type, levelType));
    return parameters;
}

// One level's end: the progression event, then level_end with the outcome and the seconds played.
void LevelEnd(GAProgressionStatus status, std::string_view progression, int stage, int itemName,
              int levelType) {
    GameAnalytics::NewProgressionEvent(status, fmt::format("{}_{}", progression, stage));
    Parameters parameters = LevelParameters(stage, itemName, levelType);
    // Wall-clock time, so pauses count and a change of the system clock shifts the result. The
    // cast drops fractions: 59.9 seconds are reported as 59.
    const auto played =
        std::chrono::duration_cast<std::chrono::seconds>(SystemClock::now() - State()._playStartTime);
    parameters.push_back(Number(FB_PARAM::success, status == GAProgressionStatus::Complete ? 1 : 0));
    parameters.push_back(Number(FB_PARAM::timespent, played.count()));
    SendFirebase(FB_EVENT::level_end, std::move(parameters));
}

// Day 2, theme 1, step 3 with the name "Intro" gives the progression "Day02", "Theme01-Step03" and
// the funnel id "Day2:Step3_Intro".
void ProgressionV2(GAProgressionStatus status, Custom_OutCome outcome, int day, int theme, int step,
                   std::string_view stepName) {
    GameAnalytics::NewProgressionEvent(status, fmt::format("Day{:02}", day),
                                       fmt::format("Theme{:02}-Step{:02}", theme, step));
    // Later days send the progression event only; the tutorial funnel ends with day 3.
    if (day > 3) return;
    std::string funnel = fmt::format("Day{}", day);
    // A step of 0 or less stands for the day as a whole and leaves the id at "Day2".
    if (step > 0) funnel += fmt::format(":Step{}_{}", step, stepName);
    Analytics::EVENT_Custom(Custom_Category::Tutorial, funnel, outcome);
}

// The amount travels as a float in the design event, exact for whole numbers up to 16,777,216, and
// as an integer in the Firebase event.
void Coin(FB_EVENT eventName, int amount, std::string_view itemName) {
    GameAnalytics::NewDesignEvent(
        fmt::format("{}:{}:{}", ToString(eventName), AnalyticsString::COIN, itemName),
        static_cast<float>(amount));
    SendFirebase(eventName, {Text(FB_PARAM::Virtual_currency_name, AnalyticsString::COIN),
                             Number(FB_PARAM::value, amount), Text(FB_PARAM::item_name, itemName)});
}

// Looked up on each call, so a change of store takes effect with the next impression.
ImpressionCounterStore& Counters() {
    AnalyticsState& state = State();
    return state.counters != nullptr ? *state.counters : state.memoryCounters;
}

// Returns the raised total but does not save it; the callers call Save once their events are sent.
int CountImpression(ImpressionCounter counter) {
    ImpressionCounterStore& store = Counters();
    const int count = store.Count(counter) + 1;
    store.SetCount(counter, count);
    return count;
}
}  // namespace

void Analytics::Init() {
    const std::string_view version = Engine::Application::Version();
    // The build has to be set before Initialize, since GameAnalytics takes its configuration ahead
    // of the start.
    GameAnalytics::SetBuild(version);
    GameAnalytics::Initialize();

    const std::string_view firstOpen = ToString(Custom_SubCategory::Firstopen);
    // The flag is kept in Prefs, so the first-open event is sent once and not again on later
    // starts while the preferences survive.
    if (Engine::Prefs::GetInt(firstOpen, 0) != 1) {
        Engine::Prefs::SetInt(firstOpen, 1);
        EVENT_Custom(Custom_Category::Tutorial, Custom_SubCategory::Firstopen, Custom_OutCome::Start);
    }

    // The current version is also the fallback, so a missing entry compares equal and the player
    // counts as new. "C_V" is written only on the "NEW" path and thus keeps the first version
    // seen: a player who began with 1.0 becomes "OLD" when 1.1 runs, and stays so on further
    // starts of 1.1.
    if (Engine::Prefs::GetString("C_V", version) != version) {
        GameAnalytics::SetCustomDimension01("OLD");
        return;
    }
    GameAnalytics::SetCustomDimension01("NEW");
    Engine::Prefs::SetString("C_V", version);
}

void Analytics::EVENT_Custom(Custom_Category category, Custom_SubCategory subCategory,
                             Custom_OutCome outcome) {
    EVENT_Custom(category, ToString(subCategory), outcome);
}

// Takes the middle part as free text, for ids built at run time such as the day funnel of
// ProgressionV2.
void Analytics::EVENT_Custom(Custom_Category category, std::string_view subCategory, Custom_OutCome outcome) {
    GameAnalytics::NewDesignEvent(
        fmt::format("{}:{}:{}", ToString(category), subCategory, ToString(outcome)));
}

// Goes straight to Firebase, without the initialization check and without the registered actions
// and user properties that the overloads below add through SendFirebase.
void Analytics::LogFirebase(FB_EVENT eventName) {
    FirebaseAnalytics::LogEvent(ToString(eventName));
}

void Analytics::LogFirebase(FB_EVENT eventName, FB_PARAM param, std::string_view value) {
    SendFirebase(eventName, {Text(param, value)});
}

void Analytics::LogFirebase(FB_EVENT eventName, FB_PARAM param, int value) {
    SendFirebase(eventName, {Number(param, value)});
}

// Before initialization only the stored copy is made; events sent later carry it as a parameter.
void Analytics::SetUserProperty(std::string_view key, std::string_view value) {
    if (Facebook::IsInitialized()) FirebaseAnalytics::SetUserProperty(key, value);
    Upsert(State()._userPropertyParam, key, std::string(value));
}

// The callback runs each time an event is sent, not now, so whatever it captures must stay valid
// until it is replaced or Reset drops it.
void Analytics::RegistParamAction(std::string_view name, ParamAction callback) {
    Upsert(State()._additionalParam, name, std::move(callback));
}

// The name itself is the Prefs key, so it must not coincide with a key used for something else.
bool Analytics::IsSendedEvent(std::string_view name) {
    return Engine::Prefs::GetInt(name, 0) == 1;
}

void Analytics::SetSendedEvent(std::string_view name) {
    Engine::Prefs::SetInt(name, 1);
}

void Analytics::OnApplicationPause(bool pause, std::string_view placement) {
    if (pause)
        GameAnalytics::PauseTimer(placement);
    else
        GameAnalytics::ResumeTimer(placement);
}

void Analytics::Event_Start(std::string_view progression, int stage, int item_name, int level_type) {
    // Restarts the clock that LevelEnd reads; starting another level before the end discards the
    // earlier start.
    State()._playStartTime = SystemClock::now();
    GameAnalytics::NewProgressionEvent(GAProgressionStatus::Start, fmt::format("{}_{}", progression, stage));
    SendFirebase(FB_EVENT::level_start, LevelParameters(stage, item_name, level_type));
    if (stage >= 1 && stage <= 6) {
        // Relies on the level enumerators being consecutive from Level01: stage 3 becomes Level01
        // + 2. The range check keeps the cast within the first six.
        const auto level =
            static_cast<Custom_SubCategory>(static_cast<int>(Custom_SubCategory::Level01) + stage - 1);
        EVENT_Custom(Custom_Category::Tutorial, level, Custom_OutCome::Start);
    }
}

void Analytics::Event_Complete(std::string_view progression, int stage, int item_name, int level_type) {
    LevelEnd(GAProgressionStatus::Complete, progression, stage, item_name, level_type);
}

void Analytics::Event_Fail(std::string_view progression, int stage, int item_name, int level_type) {
    LevelEnd(GAProgressionStatus::Fail, progression, stage, item_name, level_type);
}

void Analytics::Event_StartV2(int day, int theme, int step, std::string_view stepName) {
    ProgressionV2(GAProgressionStatus::Start, Custom_OutCome::Start, day, theme, step, stepName);
}

void Analytics::Event_CompleteV2(int day, int theme, int step, std::string_view stepName) {
    ProgressionV2(GAProgressionStatus::Complete, Custom_OutCome::End, day, theme, step, stepName);
}

void Analytics::Event_Upgrade(std::string_view skillName, int level) {
    EVENT_Custom(Custom_Category::Normal, Custom_SubCategory::Upgrade, Custom_OutCome::Buy);
    SendFirebase(FB_EVENT::skill_upgrade,
                 {Text(FB_PARAM::skill_name, skillName), Number(FB_PARAM::skill_level, level)});
}

void Analytics::Event_GetCoin(int amount, std::string_view itemName) {
    Coin(FB_EVENT::earn_virtual_currency, amount, itemName);
}

void Analytics::Event_UseCoin(int amount, std::string_view itemName) {
    Coin(FB_EVENT::spend_virtual_currency, amount, itemName);
}

// Reports one step of an ad's life. Interstitial and rewarded ads each remember their last
// placement, so a call without one reuses it: after a call with "Shop", the next call of that type
// with an empty placement is also reported under "Shop".
void Analytics::EVENT_Ad(AD_TYPE type, Ad_Action action, std::string_view placement, std::string_view error) {
    AnalyticsState& state = State();
    const bool interstitial = type == AD_TYPE::interstitial;
    const bool rewarded = type == AD_TYPE::reward_video;
    std::string where(placement);
    if (interstitial || rewarded) {
        std::string& stored = interstitial ? state._interstitialPlacement : state._rewardPlacement;
        if (where.empty())
            where = stored;
        else
            stored = where;
        // Only failures touch the stored error. It survives later successes, and a failure with an
        // empty text clears it.
        if (action == Ad_Action::fail_show || action == Ad_Action::fail_load)
            (interstitial ? state.latestInterstitialError : state.latestRewardedVideoError) =
                std::string(error);
    }
    GameAnalytics::NewDesignEvent(fmt::format("{}:{}:{}", ToString(type), ToString(action), where));
    // Other ad types end here with the design event alone.
    if (!interstitial && !rewarded) return;
    SendFirebase(interstitial ? FB_EVENT::ad_interstitial : FB_EVENT::ad_rewarded,
                 {Text(FB_PARAM::placement, where), Text(FB_PARAM::action, ToString(action)),
                  Text(FB_PARAM::ad_platform, SDK_NAME)});
}

// The design event carries the revenue as a float. Firebase gets it as text in the shortest form
// that reads back to the same double, so 0.0125 is sent as "0.0125".
void Analytics::EVENT_AdRevenue(std::string_view adFormat, std::string_view adSource,
                                std::string_view adUnitName, std::string_view currency, double value) {
    GameAnalytics::NewDesignEvent(
        fmt::format("{}:{}:{}", ToString(FB_EVENT::ad_impression), adFormat, adSource),
        static_cast<float>(value));
    SendFirebase(FB_EVENT::ad_impression,
                 {Text(FB_PARAM::ad_platform, SDK_NAME), Text(FB_PARAM::ad_source, adSource),
                  Text(FB_PARAM::ad_unit_name, adUnitName), Text(FB_PARAM::ad_format, adFormat),
                  Text(FB_PARAM::currency, currency), Text(FB_PARAM::value, fmt::format("{}", value))});
}

// Refers to the live state, so the text changes with the next interstitial failure; copy it to
// keep it.
const std::string& Analytics::LatestInterstitialError() {
    return State().latestInterstitialError;
}

const std::string& Analytics::LatestRewardedVideoError() {
    return State().latestRewardedVideoError;
}

// The count rises and is saved even when SendFirebase drops the event, so the next one sent
// carries the full total.
void Analytics::EVENT_IsImpression() {
    LogFirebase(FB_EVENT::ad_interstital_end, FB_PARAM::count,
                CountImpression(ImpressionCounter::Interstitial));
    Counters().Save();
}

void Analytics::EVENT_RvImpression() {
    LogFirebase(FB_EVENT::ad_rewarded_end, FB_PARAM::count,
                CountImpression(ImpressionCounter::RewardedVideo));
    Counters().Save();
}

void Analytics::EVENT_AdImpression() {
    const int count = CountImpression(ImpressionCounter::Ad);
    LogFirebase(FB_EVENT::ad_impression_end, FB_PARAM::count, count);
    Facebook::LogAppEvent("AdImpression");
    // Sends an extra event at 10, 20 and so on up to 100: count 30 gives "AdImpression_30", while
    // 35 and 110 give none.
    if (count % 10 == 0 && count >= 10 && count <= 100)
        Facebook::LogAppEvent(fmt::format("AdImpression_{}", count));
    Counters().Save();
}

void Analytics::EVENT_VisitShop(Custom_SubCategory shop, Custom_OutCome outcome, std::string_view itemName) {
    const std::string_view visited = ToString(FB_EVENT::visit_shop);
    // Read before the flag is set, or no visit would count as first. The flag is shared by all
    // shops, so the first visit to a second shop reports is_first as 0.
    const bool first = !IsSendedEvent(visited);
    if (first) SetSendedEvent(visited);
    EVENT_Custom(Custom_Category::Normal, shop, outcome);
    Parameters parameters{Text(FB_PARAM::placement, ToString(shop)),
                          Text(FB_PARAM::action, ToString(outcome)),
                          Number(FB_PARAM::is_first, first ? 1 : 0)};
    if (!itemName.empty()) parameters.push_back(Text(FB_PARAM::item_name, itemName));
    SendFirebase(FB_EVENT::visit_shop, std::move(parameters));
}

void Analytics::EVENT_Unlock(int index, std::string_view itemName) {
    // Guards the cast below, which counts on from Newunlock01 and needs the three unlock
    // enumerators to be consecutive: index 2 becomes Newunlock01 + 1.
    if (index < 1 || index > 3) {
        Engine::Log::Warning(fmt::format("[Analytics.EVENT_Unlock] No unlock milestone {}", index));
        return;
    }
    const auto unlock =
        static_cast<Custom_SubCategory>(static_cast<int>(Custom_SubCategory::Newunlock01) + index - 1);
    EVENT_Custom(Custom_Category::Tutorial, unlock, Custom_OutCome::Open);
    SendFirebase(FB_EVENT::tutorial_complete,
                 {Text(FB_PARAM::placement, ToString(unlock)), Text(FB_PARAM::item_name, itemName)});
}

// Uses the same Firebase event as EVENT_Unlock; the placement tells the two apart, and the action
// carries the outcome.
void Analytics::EVENT_Shade(Custom_OutCome outcome) {
    EVENT_Custom(Custom_Category::Tutorial, Custom_SubCategory::Shade01, outcome);
    SendFirebase(FB_EVENT::tutorial_complete,
                 {Text(FB_PARAM::placement, ToString(Custom_SubCategory::Shade01)),
                  Text(FB_PARAM::action, ToString(outcome))});
}

void Analytics::EVENT_Notification(Noti_Placement placement, Event_Action action) {
    GameAnalytics::NewDesignEvent(
        fmt::format("{}:{}:{}", ToString(FB_EVENT::notification), ToString(placement), ToString(action)));
    SendFirebase(FB_EVENT::notification,
                 {Text(FB_PARAM::placement, ToString(placement)), Text(FB_PARAM::action, ToString(action))});
}

void Analytics::EVENT_PromptRatings(Event_Action action) {
    GameAnalytics::NewDesignEvent(fmt::format("{}:{}", ToString(FB_EVENT::prompt_ratings), ToString(action)));
    SendFirebase(FB_EVENT::prompt_ratings, {Text(FB_PARAM::action, ToString(action))});
}

// Goes to GameAnalytics only, so the registered actions and user properties are not attached.
void Analytics::EVENT_Funnel(FUNNEL_AD_IS step) {
    GameAnalytics::NewDesignEvent(fmt::format("FUNNEL_AD_IS:{}", ToString(step)));
}

void Analytics::EVENT_Adjust(std::string_view /*milestone*/) {}

// Counts are not carried over between stores. Passing null returns to the memory counters, which
// continue from where they stood.
void Analytics::SetImpressionCounterStore(ImpressionCounterStore* store) {
    State().counters = store;
}

// Also drops the counter store and the registered actions and properties, which have to be set
// again afterwards, and restarts the play clock.
void Analytics::Reset() {
    State() = AnalyticsState{};
}

}  // namespace Kelvaro::Core
