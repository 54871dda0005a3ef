#pragma once

#include <string>
#include <string_view>

namespace Kelvaro::BuildTools {

/// The build's settings asset, read once on first use from the resource "Kelvaro/BuildSetting": a
/// JSON object whose members are named after the fields below. A missing or damaged asset is
/// logged as an error and gives the safe defaults: not a development build, no error-report
/// channel, every text empty.
class BuildSetting {
public:
    static constexpr std::string_view ResourceName = "Kelvaro/BuildSetting";

    /// A development build: full engine log, remote error reports, battle debugging aids.
    static bool IS_DEV();
    /// The build code: the last part of the static-data root and the reports' icon.
    static const std::string& CODE();
    static const std::string& ADJUST_KEY();
    static const std::string& ADJUST_SECRET();
    static const std::string& APPLE_STORE_ID();
    /// The chat channel that receives the remote error reports; empty switches them off.
    static const std::string& SLACK();
    // Advertising unit ids of this platform (Android's own, the other set everywhere else).
    static const std::string& INTERSTITIAL_AD_ID();
    static const std::string& BANNER_AD_ID();
    static const std::string& REWARDED_AD_ID();
    static const std::string& APPOPEN_AD_ID();
    /// Resource path of the partner logo of the loading screen; empty for the maker's logo only.
    static const std::string& PartnerLogo();
    /// False while the asset has not been loaded (this member never loads it).
    static bool IS_ON_DEBUGLOG_AT_RELEASEMODE();
    /// The base address of the static-data server (a build constant kept in the same asset);
    /// empty when the build has no server.
    static const std::string& FIREBASE_URL();

    /// Forgets the loaded asset; the next use reads it again.
    static void Reset();

private:
    static const BuildSetting& Instance();
    static BuildSetting Load();
    /// Fills `setting` from the asset's text; what is wrong with the text, or empty.
    static std::string ReadFields(std::string_view text, BuildSetting& setting);

    bool _dev = false;
    std::string _code;
    std::string _adjust;
    std::string _adjust_secret;
    std::string _apple_store_id;
    std::string _slack;
    std::string _interstitial_aos;
    std::string _banner_aos;
    std::string _rewardedVideo_aos;
    std::string _appopen_ads_aos;
    std::string _interstitial_ios;
    std::string _banner_ios;
    std::string _rewardedVideo_ios;
    std::string _appopen_ads_ios;
    std::string _partnerLogo;
    bool _isOnDebugLogAtReleaseMode = false;
    std::string _firebaseUrl;

    struct Field;
    static const Field Fields[];
};

}  // namespace Kelvaro::BuildTools
