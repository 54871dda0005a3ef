#pragma once

#include <string>
#include <vector>

namespace Kelvaro::Core {

/// The maker library's legacy user record, saved by User as one JSON object of these fields in
/// declaration order. Times are local, "M/d/yyyy h:mm:ss AM" (or PM).
struct UserData {
    static constexpr int SkinSlots = 101;   // SKIN_ID_MAX + 1
    static constexpr int BannerSlots = 11;  // BANNER_ID_MAX + 1

    int score = 0;
    int last_ranking = 0;
    std::string fb_id;
    int color = -1;
    int skin = -1;
    int item = -1;
    int coin = 0;
    int key = 0;
    int stage = 1;
    int adimpressionCount = 0;
    int rvimpressionCount = 0;
    int isimpressionCount = 0;
    std::string nick_name;
    std::string country = "US";
    std::string createTime;
    std::string updateTime;
    std::vector<int> banner_total_cnt = std::vector<int>(BannerSlots, 0);
    std::vector<int> banner_daily_cnt = std::vector<int>(BannerSlots, 0);
    std::vector<int> banner_daily_time = std::vector<int>(BannerSlots, 0);
    std::vector<int> skin_piece_cnt = std::vector<int>(SkinSlots, 0);
    std::vector<bool> skin_unlock = std::vector<bool>(SkinSlots, false);
    std::vector<bool> skin_find = std::vector<bool>(SkinSlots, false);
    bool is_country_unlocked = false;
    bool is_reward_shown = false;
    bool no_ads = false;
    int roundCoin = 0;
};

}  // namespace Kelvaro::Core
