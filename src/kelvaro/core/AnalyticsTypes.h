#pragma once

#include <cstddef>
#include <string_view>

namespace Kelvaro::Core {

/// The member at `index` of a comma-separated list of names (blanks around names ignored);
/// empty past the end.
std::string_view NthName(std::string_view list, std::size_t index);

}  // namespace Kelvaro::Core

// Events and parameters are sent under the members' own names, so each enumeration carries the
// text it was written with and its names can never drift from its members.
#define KELVARO_NAMED_ENUM(Name, ...)                                                   \
    enum class Name { __VA_ARGS__ };                                                    \
    inline std::string_view ToString(Name value) {                                      \
        return ::Kelvaro::Core::NthName(#__VA_ARGS__, static_cast<std::size_t>(value)); \
    }

namespace Kelvaro::Core {

// clang-format off
KELVARO_NAMED_ENUM(FB_EVENT, NONE, level_end, level_start, tutorial_complete, spend_virtual_currency,
                   earn_virtual_currency, ad_rewarded, ad_interstitial, visit_shop, ad_impression,
                   skill_upgrade, prompt_ratings, notification, ad_open, ad_interstital_end,
                   ad_rewarded_end, ad_impression_end)
KELVARO_NAMED_ENUM(FB_PARAM, NONE, level_name, success, timespent, Virtual_currency_name, value, item_name,
                   is_first, placement, action, ad_format, ad_platform, ad_source, ad_unit_name, currency,
                   skill_name, skill_level, best_score, fail, level_type, placementid, click_count, count)
KELVARO_NAMED_ENUM(Custom_Category, Tutorial, Normal)
KELVARO_NAMED_ENUM(Custom_SubCategory, Firstopen, Firstline, Level01, Level02, Level03, Level04, Level05,
                   Level06, Shade01, Newunlock01, Newunlock02, Newunlock03, VisitShop01, VisitShop02, Upgrade)
KELVARO_NAMED_ENUM(Custom_OutCome, Start, End, Open, Buy)
KELVARO_NAMED_ENUM(AD_TYPE, None, interstitial, reward_video, banner)
KELVARO_NAMED_ENUM(Ad_Action, none, prompt, start, shown, dismissed, close, rewarded, impression, fail_show,
                   fail_load)
KELVARO_NAMED_ENUM(Event_Action, none, prompt, accept, deny)
KELVARO_NAMED_ENUM(Noti_Placement, none, ios, option)
KELVARO_NAMED_ENUM(FUNNEL_AD_IS, ADFN_ISC_S, ADFN_ISC_1_CHECK, ADFN_ISC_2_READY, ADFN_ISC_3_REQUEST,
                   ADFN_ISC_4_LOADED, ADFN_ISC_5_SHOW, ADFN_ISC_6_OPEN, ADFN_ISC_7_START, ADFN_ISC_8_CLOSE,
                   ADFN_ISC_9_END, ADFN_ISC_10_CALL, ADFN_ISC_E)
// clang-format on

/// Text constants of the analytics events.
struct AnalyticsString {
    static constexpr std::string_view COIN = "coin";
};

}  // namespace Kelvaro::Core
