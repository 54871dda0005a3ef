/*
 * Loads the build settings from a JSON resource when a getter first needs them, and keeps them in
 * one static instance. A getter goes through Instance to Load, which has ReadFields match the JSON
 * members against the Fields table. When the resource is missing or damaged, a default-constructed
 * object is kept instead, so the failed load is not retried until Reset. The text getters return
 * references into that instance, which end with it.
 */
#include "kelvaro/buildtools/BuildSetting.h"

#include <memory>
#include <optional>
#include <variant>

#include <fmt/format.h>
#include <simdjson.h>

#include "engine/FacadeReset.h"
#include "engine/io/Log.h"
#include "engine/io/Resources.h"

namespace Kelvaro::BuildTools {

// Ties a JSON key to the member it fills. The pointer's type also fixes the JSON type that is
// accepted, since it selects the ReadValue overload.
struct BuildSetting::Field {
    std::string_view key;
    std::variant<bool BuildSetting::*, std::string BuildSetting::*> member;
};

// Keys are compared exactly, including case. A new setting needs a row here, or its JSON member is
// reported as unknown and its field keeps the default.
const BuildSetting::Field BuildSetting::Fields[] = {
    {"_dev", &BuildSetting::_dev},
    {"_code", &BuildSetting::_code},
    {"_adjust", &BuildSetting::_adjust},
    {"_adjust_secret", &BuildSetting::_adjust_secret},
    {"_apple_store_id", &BuildSetting::_apple_store_id},
    {"_slack", &BuildSetting::_slack},
    {"_interstitial_aos", &BuildSetting::_interstitial_aos},
    {"_banner_aos", &BuildSetting::_banner_aos},
    {"_rewardedVideo_aos", &BuildSetting::_rewardedVideo_aos},
    {"_appopen_ads_aos", &BuildSetting::_appopen_ads_aos},
    {"_interstitial_ios", &BuildSetting::_interstitial_ios},
    {"_banner_ios", &BuildSetting::_banner_ios},
    {"_rewardedVideo_ios", &BuildSetting::_rewardedVideo_ios},
    {"_appopen_ads_ios", &BuildSetting::_appopen_ads_ios},
    {"_partnerLogo", &BuildSetting::_partnerLogo},
    {"_isOnDebugLogAtReleaseMode", &BuildSetting::_isOnDebugLogAtReleaseMode},
    {"FIREBASE_URL", &BuildSetting::_firebaseUrl},
};

namespace {
// Null means not loaded yet. As a function-local static it is built on first call, so static
// initializers in other files can use it in whatever order they run.
std::unique_ptr<BuildSetting>& StoredInstance() {
    static std::unique_ptr<BuildSetting> instance;
    return instance;
}

const Engine::FacadeReset::Registrar buildSettingReset{"BuildSetting", Engine::FacadeReset::GameOrder,
                                                       [] { BuildSetting::Reset(); }};

constexpr std::string_view SafeDefaults =
    "using the safe defaults (not a development build, error reports off)";

// Only JSON true and false pass; 1 or "true" counts as a wrong type and so discards the asset.
bool ReadValue(simdjson::ondemand::value& json, bool& out) {
    return json.get_bool().get(out) == simdjson::SUCCESS;
}

bool ReadValue(simdjson::ondemand::value& json, std::string& out) {
    std::string_view text;
    if (json.get_string().get(text) != simdjson::SUCCESS) return false;
    // The view points into memory owned by the parser in ReadFields, so the text has to be copied
    // before that function returns.
    out = std::string(text);
    return true;
}
}  // namespace

const BuildSetting& BuildSetting::Instance() {
    std::unique_ptr<BuildSetting>& instance = StoredInstance();
    if (!instance) {
        // The defaults are in place before the load logs anything, so a log listener that reads a
        // setting meanwhile finds them instead of starting a second load.
        instance = std::make_unique<BuildSetting>();
        *instance = Load();
    }
    return *instance;
}

// Reads every known member; an unknown member is only warned about, while a wrong type or broken
// JSON discards the whole asset, so a half-read asset never mixes with the defaults.
std::string BuildSetting::ReadFields(std::string_view text, BuildSetting& setting) {
    simdjson::ondemand::parser parser;
    // simdjson reads past the end of its input, hence the padded copy. The parser and this copy
    // must both outlive the document, which refers to them.
    const simdjson::padded_string padded(text);
    simdjson::ondemand::document document;
    simdjson::ondemand::object root;
    if (parser.iterate(padded).get(document) || document.get_object().get(root)) return "not a JSON object";
    for (auto memberResult : root) {
        simdjson::ondemand::field member;
        std::string_view key;
        // On-demand parsing is lazy: broken JSON may surface only here, after earlier members have
        // already been written to `setting`.
        if (std::move(memberResult).get(member) || member.unescaped_key().get(key)) return "not valid JSON";
        const Field* field = nullptr;
        for (const Field& candidate : Fields)
            if (candidate.key == key) field = &candidate;
        if (field == nullptr) {
            Engine::Log::Warning(fmt::format("BuildSetting: unknown setting '{}' ignored", key));
            continue;
        }
        // A key that occurs twice is read twice, and the later value wins.
        simdjson::ondemand::value value = member.value();
        if (!std::visit([&](auto pointer) { return ReadValue(value, setting.*pointer); }, field->member))
            return fmt::format("'{}' has the wrong type", key);
    }
    // The loop ends at the closing brace of the root object. Only OUT_OF_BOUNDS shows that nothing
    // follows it, so a text such as {"_dev": true} x is refused.
    const char* trailing = nullptr;
    if (document.current_location().get(trailing) != simdjson::OUT_OF_BOUNDS) return "not valid JSON";
    return {};
}

BuildSetting BuildSetting::Load() {
    const std::optional<std::string> text = Engine::Resources::LoadText(ResourceName);
    if (!text) {
        Engine::Log::Error(fmt::format("BuildSetting: no resource '{}'; {}", ResourceName, SafeDefaults));
        return {};
    }
    BuildSetting setting;
    const std::string problem = ReadFields(*text, setting);
    if (problem.empty()) return setting;
    Engine::Log::Error(
        fmt::format("BuildSetting: resource '{}' is damaged ({}); {}", ResourceName, problem, SafeDefaults));
    // A fresh object is returned because `setting` may already hold the members read before the
    // problem.
    return {};
}

bool BuildSetting::IS_DEV() {
    return Instance()._dev;
}
const std::string& BuildSetting::CODE() {
    return Instance()._code;
}
const std::string& BuildSetting::ADJUST_KEY() {
    return Instance()._adjust;
}
const std::string& BuildSetting::ADJUST_SECRET() {
    return Instance()._adjust_secret;
}
const std::string& BuildSetting::APPLE_STORE_ID() {
    return Instance()._apple_store_id;
}
const std::string& BuildSetting::SLACK() {
    return Instance()._slack;
}

#if defined(__ANDROID__)
const std::string& BuildSetting::INTERSTITIAL_AD_ID() {
    return Instance()._interstitial_aos;
}
const std::string& BuildSetting::BANNER_AD_ID() {
    return Instance()._banner_aos;
}
const std::string& BuildSetting::REWARDED_AD_ID() {
    return Instance()._rewardedVideo_aos;
}
const std::string& BuildSetting::APPOPEN_AD_ID() {
    return Instance()._appopen_ads_aos;
}
#else
const std::string& BuildSetting::INTERSTITIAL_AD_ID() {
    return Instance()._interstitial_ios;
}
const std::string& BuildSetting::BANNER_AD_ID() {
    return Instance()._banner_ios;
}
const std::string& BuildSetting::REWARDED_AD_ID() {
    return Instance()._rewardedVideo_ios;
}
const std::string& BuildSetting::APPOPEN_AD_ID() {
    return Instance()._appopen_ads_ios;
}
#endif

const std::string& BuildSetting::PartnerLogo() {
    return Instance()._partnerLogo;
}

// Looks at the stored pointer directly instead of calling Instance. While a load is running it
// sees the default instance and answers false.
bool BuildSetting::IS_ON_DEBUGLOG_AT_RELEASEMODE() {
    const std::unique_ptr<BuildSetting>& instance = StoredInstance();
    return instance && instance->_isOnDebugLogAtReleaseMode;
}

const std::string& BuildSetting::FIREBASE_URL() {
    return Instance()._firebaseUrl;
}

// References handed out by the text getters are invalid after this, so text needed beyond a reset
// has to be copied.
void BuildSetting::Reset() {
    StoredInstance().reset();
}

}  // namespace Kelvaro::BuildTools
