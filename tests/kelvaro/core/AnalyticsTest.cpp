#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Application.h"
#include "engine/FacadeReset.h"
#include "engine/io/Prefs.h"
#include "engine/sdk/Facebook.h"
#include "engine/sdk/RecordedCall.h"
#include "kelvaro/core/Analytics.h"
#include "support/LogCapture.h"
#include "support/TempDirectory.h"

using namespace Kelvaro::Core;
using Engine::Sdk::RecordedCall;
using Engine::Sdk::RecordedCalls;
using Calls = std::vector<RecordedCall>;

namespace {

// Builds an expected call in the form in which the log holds it: service, method, then the
// arguments as texts.
RecordedCall GA(std::string method, std::vector<std::string> arguments = {}) {
    return {"GameAnalytics", std::move(method), std::move(arguments)};
}
// The first argument is the event's name; the others are parameters written as "key=value".
RecordedCall Firebase(std::vector<std::string> arguments) {
    return {"Firebase", "LogEvent", std::move(arguments)};
}
RecordedCall FacebookEvent(std::string name) {
    return {"Facebook", "LogAppEvent", {std::move(name)}};
}

// What one facade call sends, across services.
struct CallCase {
    const char* name;
    // Runs when ExpectCalls reaches the row, not when the table is built, so it sees the state
    // left by the rows before it.
    std::function<void()> action;
    Calls expected;
};

class AnalyticsTest : public testing::Test {
protected:
    AnalyticsTest() { UseDataFolder(); }

    // A new process on the same installation: every facade starts over, the stored settings stay.
    void Relaunch() {
        // The data folder is set after the reset, so that it holds whatever the reset does to the
        // path and the earlier settings are found again.
        Engine::FacadeReset::ResetAll();
        UseDataFolder();
    }
    void UseDataFolder() { Engine::Application::SetPersistentDataPath(_folder.Path().string()); }

    // The calls made by `action` alone.
    static Calls CallsOf(const std::function<void()>& action) {
        // Drops calls left over from set-up or from an earlier action; the result is a copy, which
        // the next clear does not touch.
        RecordedCalls::Clear();
        action();
        return RecordedCalls::All();
    }

    // N is deduced from the table, so rows can be added without stating a count.
    template <std::size_t N>
    static void ExpectCalls(const CallCase (&cases)[N]) {
        // Goes through the rows in table order without resetting Analytics between them; some
        // tables depend on this.
        for (const CallCase& c : cases) {
            SCOPED_TRACE(c.name);
            EXPECT_EQ(CallsOf(c.action), c.expected);
        }
    }

    TestSupport::TempDirectory _folder;
};

// Two stored values decide the calls: the "Firstopen" flag and the version in "C_V". The first
// launch finds neither, so it sends the first-open event and stores the current version. The
// second finds the flag set and stays "NEW" because the versions match. The third is given
// "0.0.1", which differs from the current version, so it reports "OLD" and leaves the stored text
// alone; the fourth shows that this lasts.
TEST_F(AnalyticsTest, LaunchesSendFirstOpenOnceAndTagTheVersionTheInstallationBeganOn) {
    const std::string version(Engine::Application::Version());
    const RecordedCall build = GA("SetBuild", {version});
    const RecordedCall initialize = GA("Initialize");
    struct Launch {
        const char* storedVersionBefore;  // null: leave "C_V" as it is
        Calls expected;
        std::string storedVersionAfter;
    };
    const Launch launches[] = {
        {nullptr,
         {build, initialize, GA("NewDesignEvent", {"Tutorial:Firstopen:Start"}),
          GA("SetCustomDimension01", {"NEW"})},
         version},
        {nullptr, {build, initialize, GA("SetCustomDimension01", {"NEW"})}, version},
        {"0.0.1", {build, initialize, GA("SetCustomDimension01", {"OLD"})}, "0.0.1"},
        {nullptr, {build, initialize, GA("SetCustomDimension01", {"OLD"})}, "0.0.1"},
    };
    int number = 0;
    for (const Launch& launch : launches) {
        SCOPED_TRACE(++number);
        // Written before the relaunch, so the value reaches Init through the stored settings, as
        // one left by an older run would.
        if (launch.storedVersionBefore != nullptr)
            Engine::Prefs::SetString("C_V", launch.storedVersionBefore);
        Relaunch();
        EXPECT_EQ(CallsOf(Analytics::Init), launch.expected);
        EXPECT_EQ(Engine::Prefs::GetInt("Firstopen"), 1);
        EXPECT_EQ(Engine::Prefs::GetString("C_V"), launch.storedVersionAfter);
    }
}

TEST_F(AnalyticsTest, ParameterisedEventsCarryActionsAndPropertiesOnlyOnceTheSocialSdkHasStarted) {
    Analytics::RegistParamAction("session", [] { return std::string("s1"); });
    // A null callback is allowed: the event then carries the bare name with no "=value" part.
    Analytics::RegistParamAction("nocallback", nullptr);
    // Set before the SDK has started, under a name that is set again below, to show that the later
    // value replaces this one.
    Analytics::SetUserProperty("tier", "silver");
    const auto levelStart = [] {
        Analytics::LogFirebase(FB_EVENT::level_start, FB_PARAM::level_name, "001");
    };

    EXPECT_EQ(CallsOf(levelStart), Calls{}) << "dropped before the social SDK starts";
    EXPECT_EQ(CallsOf([] { Analytics::LogFirebase(FB_EVENT::tutorial_complete); }),
              Calls{Firebase({"tutorial_complete"})})
        << "the bare event goes at once";

    Engine::Sdk::Facebook::Init();
    // Once the SDK has started, a property is also sent as a call of its own, besides being added
    // to later events.
    EXPECT_EQ(CallsOf([] { Analytics::SetUserProperty("tier", "gold"); }),
              (Calls{{"Firebase", "SetUserProperty", {"tier", "gold"}}}));
    // Registering a name again replaces its callback but keeps its place: "session=s2" still comes
    // before "nocallback".
    Analytics::RegistParamAction("session", [] { return std::string("s2"); });
    Analytics::SetUserProperty("region", "eu");
    EXPECT_EQ(CallsOf(levelStart), Calls{Firebase({"level_start", "level_name=001", "session=s2",
                                                   "nocallback", "tier=gold", "region=eu"})})
        << "explicit, then actions, then properties; a later value replaces an earlier one in place";
    // A whole number is accepted as a value and sent as plain text, so 3 becomes "count=3".
    EXPECT_EQ(CallsOf([] { Analytics::LogFirebase(FB_EVENT::ad_rewarded_end, FB_PARAM::count, 3); }),
              Calls{Firebase(
                  {"ad_rewarded_end", "count=3", "session=s2", "nocallback", "tier=gold", "region=eu"})});
}

// The same number is padded differently in each target: level 3 is "level_3" for progression,
// "003" for Firebase and "Level03" in the tutorial event, while day 2 is "Day02" in one text and
// "Day2" in the other. The extra tutorial event is expected for level 3 but not for level 7, and
// for days 2 and 3 but not for day 4. The day calls send nothing to Firebase.
TEST_F(AnalyticsTest, LevelAndDayEventsUseTheirTextFormats) {
    Engine::Sdk::Facebook::Init();
    const CallCase cases[] = {
        {"early stage",
         [] { Analytics::Event_Start(Analytics::PROGRESSION_EVENT, 3); },
         {GA("NewProgressionEvent", {"Start", "level_3"}), Firebase({"level_start", "level_name=003"}),
          GA("NewDesignEvent", {"Tutorial:Level03:Start"})}},
        {"later stage with item and type",
         [] { Analytics::Event_Start("stage", 7, 5, 2); },
         {GA("NewProgressionEvent", {"Start", "stage_7"}),
          Firebase({"level_start", "level_name=007", "item_name=005", "level_type=2"})}},
        {"day with a step",
         [] { Analytics::Event_StartV2(2, 1, 3, "Move"); },
         {GA("NewProgressionEvent", {"Start", "Day02", "Theme01-Step03"}),
          GA("NewDesignEvent", {"Tutorial:Day2:Step3_Move:Start"})}},
        {"day without a step",
         [] { Analytics::Event_CompleteV2(3, 12); },
         {GA("NewProgressionEvent", {"Complete", "Day03", "Theme12-Step00"}),
          GA("NewDesignEvent", {"Tutorial:Day3:End"})}},
        {"day past the tutorial",
         [] { Analytics::Event_StartV2(4, 2, 1, "x"); },
         {GA("NewProgressionEvent", {"Start", "Day04", "Theme02-Step01"})}},
        {"design event from a text",
         [] { Analytics::EVENT_Custom(Custom_Category::Normal, "Any", Custom_OutCome::Buy); },
         {GA("NewDesignEvent", {"Normal:Any:Buy"})}},
    };
    ExpectCalls(cases);
}

// The one start before the loop serves both endings, and its own calls are cleared by CallsOf. No
// time is made to pass after it, hence "timespent=0".
TEST_F(AnalyticsTest, LevelEndsReportTheOutcomeAndTheTimePlayed) {
    Engine::Sdk::Facebook::Init();
    Analytics::Event_Start("level", 12);
    for (const bool won : {true, false}) {
        const Calls calls = CallsOf([won] {
            if (won)
                Analytics::Event_Complete("level", 12, 1);
            else
                Analytics::Event_Fail("level", 12, 1);
        });
        // Stops here on a wrong count, since the next checks index both calls.
        ASSERT_EQ(calls.size(), 2u);
        EXPECT_EQ(calls[0], GA("NewProgressionEvent", {won ? "Complete" : "Fail", "level_12"}));
        EXPECT_EQ(calls[1], Firebase({"level_end", "level_name=012", "item_name=001",
                                      won ? "success=1" : "success=0", "timespent=0"}));
    }
}

// Records its saves into the shared call log, so the save's place among the sends shows.
class RecordingStore final : public ImpressionCounterStore {
public:
    // The enumerator's value is the index, so the three counters need the values 0 to 2.
    int Count(ImpressionCounter counter) const override { return counts[static_cast<int>(counter)]; }
    void SetCount(ImpressionCounter counter, int count) override {
        counts[static_cast<int>(counter)] = count;
    }
    // SetCount leaves no trace in the call log; Save does, which lets the tests demand that it
    // follows the sends.
    void Save() override { RecordedCalls::Record("Store", "Save"); }
    int counts[3] = {};
};

// The count is raised first and the new value decides the milestone. From 9 it becomes 10 and
// "AdImpression_10" is sent; from 10 it becomes 11 and there is none. From 99 it reaches 100, the
// last milestone, so 110 sends the plain event alone although it is a multiple of ten.
TEST_F(AnalyticsTest, ImpressionsCountSendAndSaveWithMilestonesEveryTenUpToAHundred) {
    Engine::Sdk::Facebook::Init();
    RecordingStore store;
    Analytics::SetImpressionCounterStore(&store);
    const RecordedCall save{"Store", "Save", {}};
    struct Case {
        int before;
        Calls expected;
    };
    const Case cases[] = {
        {9,
         {Firebase({"ad_impression_end", "count=10"}), FacebookEvent("AdImpression"),
          FacebookEvent("AdImpression_10"), save}},
        {10, {Firebase({"ad_impression_end", "count=11"}), FacebookEvent("AdImpression"), save}},
        {99,
         {Firebase({"ad_impression_end", "count=100"}), FacebookEvent("AdImpression"),
          FacebookEvent("AdImpression_100"), save}},
        {109, {Firebase({"ad_impression_end", "count=110"}), FacebookEvent("AdImpression"), save}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.before);
        // Sets the starting count directly in the store, which avoids sending all the impressions
        // before it and adds nothing to the call log.
        store.counts[static_cast<int>(ImpressionCounter::Ad)] = c.before;
        EXPECT_EQ(CallsOf(Analytics::EVENT_AdImpression), c.expected);
        EXPECT_EQ(store.Count(ImpressionCounter::Ad), c.before + 1);
    }
    // The loop touched the Ad counter alone, so this one still starts from 0. Interstitial and
    // rewarded impressions send no Facebook event.
    EXPECT_EQ(CallsOf(Analytics::EVENT_IsImpression),
              (Calls{Firebase({"ad_interstital_end", "count=1"}), save}));
    EXPECT_EQ(CallsOf(Analytics::EVENT_RvImpression),
              (Calls{Firebase({"ad_rewarded_end", "count=1"}), save}));
    // A second call on the same counter gives 2, which shows that the raised count was written
    // back to the store.
    EXPECT_EQ(CallsOf(Analytics::EVENT_RvImpression),
              (Calls{Firebase({"ad_rewarded_end", "count=2"}), save}));
}

TEST_F(AnalyticsTest, OtherEventsPairOneDesignEventWithOneNamedEvent) {
    TestSupport::LogCapture log;
    Engine::Sdk::Facebook::Init();
    // The row order is part of the test. The second shop visit gets "is_first=0" because the row
    // above it was the first, even though the two name different places. The failed interstitial
    // passes an empty placement and is expected to report "home", remembered from the row before.
    // An unlock number out of range sends nothing and leaves a log entry instead, checked after
    // the table.
    const CallCase cases[] = {
        {"upgrade",
         [] { Analytics::Event_Upgrade("Atk", 4); },
         {GA("NewDesignEvent", {"Normal:Upgrade:Buy"}),
          Firebase({"skill_upgrade", "skill_name=Atk", "skill_level=4"})}},
        {"coins in",
         [] { Analytics::Event_GetCoin(250, "stage_clear"); },
         {GA("NewDesignEvent", {"earn_virtual_currency:coin:stage_clear", "250"}),
          Firebase({"earn_virtual_currency", "Virtual_currency_name=coin", "value=250",
                    "item_name=stage_clear"})}},
        {"first shop visit",
         [] { Analytics::EVENT_VisitShop(Custom_SubCategory::VisitShop01, Custom_OutCome::Open); },
         {GA("NewDesignEvent", {"Normal:VisitShop01:Open"}),
          Firebase({"visit_shop", "placement=VisitShop01", "action=Open", "is_first=1"})}},
        {"later shop visit",
         [] { Analytics::EVENT_VisitShop(Custom_SubCategory::VisitShop02, Custom_OutCome::Buy, "gem_pack"); },
         {GA("NewDesignEvent", {"Normal:VisitShop02:Buy"}),
          Firebase(
              {"visit_shop", "placement=VisitShop02", "action=Buy", "is_first=0", "item_name=gem_pack"})}},
        {"interstitial with a placement",
         [] { Analytics::EVENT_Ad(AD_TYPE::interstitial, Ad_Action::shown, "home"); },
         {GA("NewDesignEvent", {"interstitial:shown:home"}),
          Firebase({"ad_interstitial", "placement=home", "action=shown", "ad_platform=ironsource"})}},
        {"interstitial failure reuses the placement",
         [] { Analytics::EVENT_Ad(AD_TYPE::interstitial, Ad_Action::fail_show, {}, "no fill"); },
         {GA("NewDesignEvent", {"interstitial:fail_show:home"}),
          Firebase({"ad_interstitial", "placement=home", "action=fail_show", "ad_platform=ironsource"})}},
        {"unlock",
         [] { Analytics::EVENT_Unlock(2, "blade"); },
         {GA("NewDesignEvent", {"Tutorial:Newunlock02:Open"}),
          Firebase({"tutorial_complete", "placement=Newunlock02", "item_name=blade"})}},
        {"unlock out of range", [] { Analytics::EVENT_Unlock(4, "blade"); }, {}},
        {"notification",
         [] { Analytics::EVENT_Notification(Noti_Placement::option, Event_Action::accept); },
         {GA("NewDesignEvent", {"notification:option:accept"}),
          Firebase({"notification", "placement=option", "action=accept"})}},
        {"pause", [] { Analytics::OnApplicationPause(true, "battle"); }, {GA("PauseTimer", {"battle"})}},
        {"resume", [] { Analytics::OnApplicationPause(false, "battle"); }, {GA("ResumeTimer", {"battle"})}},
    };
    ExpectCalls(cases);
    // Left behind by the failed interstitial row; the rewarded-video error is kept apart from it
    // and stays empty.
    EXPECT_EQ(Analytics::LatestInterstitialError(), "no fill");
    EXPECT_EQ(Analytics::LatestRewardedVideoError(), "");
    EXPECT_TRUE(Analytics::IsSendedEvent("visit_shop"));
    EXPECT_TRUE(log.Contains("[Analytics.EVENT_Unlock] No unlock milestone 4"));
}

// The names are sent as they are spelled in the code, odd spellings and mixed case included, so
// renaming an enumerator changes the data sent. The two casts probe the end of FUNNEL_AD_IS: 11
// still has a name, while 12 lies past the last one and gives an empty text instead of reading
// beyond the names.
TEST_F(AnalyticsTest, EnumerationsAreSentUnderTheirMembersNames) {
    struct Case {
        std::string_view name;
        std::string_view expected;
    };
    const Case cases[] = {
        {ToString(FB_EVENT::NONE), "NONE"},
        {ToString(FB_EVENT::ad_impression_end), "ad_impression_end"},
        {ToString(FB_PARAM::Virtual_currency_name), "Virtual_currency_name"},
        {ToString(FB_PARAM::count), "count"},
        {ToString(Custom_SubCategory::Upgrade), "Upgrade"},
        {ToString(Ad_Action::fail_load), "fail_load"},
        {ToString(static_cast<FUNNEL_AD_IS>(11)), "ADFN_ISC_E"},
        {ToString(static_cast<FUNNEL_AD_IS>(12)), ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.name, c.expected);
}

}  // namespace
