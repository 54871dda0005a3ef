#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <string_view>

#include "engine/Event.h"
#include "kelvaro/core/UserData.h"

namespace Kelvaro::Core {

/// The maker library's legacy user record, kept beside the game's own progress. The game creates it
/// at start-up and sets its stage; nothing reads it. It is saved to the file "UserData" (encoded
/// name and content) only by Save, which the game never calls, so the stage stays in memory.
class User {
public:
    static constexpr int SKIN_ID_MAX = 100;
    static constexpr int BANNER_ID_MAX = 10;
    static constexpr std::string_view FileName = "UserData";

    using MyIntEvent = Engine::Event<int>;

    /// Loads the record from its file once; an empty, unreadable or unparsable file gives a new
    /// record that is saved at once (a file that is there but damaged is moved aside first).
    static void Init();
    /// Writes the record with the current time as updateTime, only when something changed.
    static void Save();

    /// The record (loaded first when needed).
    static const UserData& Data();

    /// Raised with the new coin count by SetCoin.
    static MyIntEvent& OnChangedCoinEvent();
    /// Called by SetNoAds; empty by default.
    static std::function<void()>& RefreshNoAds();
    /// Local time when the class was first used.
    static std::chrono::system_clock::time_point LastAdTime();

    // Accessors of the record's fields; every setter loads the record first and marks it changed.
    static int Stage();
    static void SetStage(int value);
    static int AdImpressionCount();
    static void SetAdImpressionCount(int value);
    static int RvImpressionCount();
    static void SetRvImpressionCount(int value);
    static int IsImpressionCount();
    static void SetIsImpressionCount(int value);
    static int Coin();
    static void SetCoin(int value);
    static int RoundCoin();
    static void SetRoundCoin(int value);
    static int LastLoseCoin();
    static void SetLastLoseCoin(int value);
    static int Key();
    static void SetKey(int value);
    static std::string NickName();
    static void SetNickName(std::string_view value);
    static std::string Country();
    static void SetCountry(std::string_view value);
    static int Skin();
    static void SetSkin(int value);
    static int Item();
    static void SetItem(int value);
    static bool IsCountryUnlocked();
    static void SetIsCountryUnlocked(bool value);
    static int Color();
    static void SetColor(int value);
    static int Score();
    static void SetScore(int value);
    static int LastRanking();
    static void SetLastRanking(int value);
    static std::string FIREBASE_UID();
    static void SetFIREBASE_UID(std::string_view value);
    static bool IsRewardShown();
    static void SetIsRewardShown(bool value);
    static bool NoAds();
    static void SetNoAds(bool value);
    /// Per-skin and per-banner counters; an id outside the record's arrays reads 0 and is not stored.
    static int SkinPieceCount(int skinId);
    static void SetSkinPieceCount(int skinId, int count);
    static int BannerTotalCount(int bannerId);
    static void SetBannerTotalCount(int bannerId, int count);
    static int BannerDailyCount(int bannerId);
    static void SetBannerDailyCount(int bannerId, int count);
    static int BannerDailyTime(int bannerId);
    static void SetBannerDailyTime(int bannerId, int time);

    /// The record's JSON text, fields in declaration order.
    static std::string ToJson(const UserData& data);
    /// The local time in the record's format, e.g. "3/7/2024 1:05:09 PM".
    static std::string FormatTime(std::chrono::system_clock::time_point time);

    /// Back to the start-up state: no record loaded, nothing changed.
    static void Reset();
};

}  // namespace Kelvaro::Core
