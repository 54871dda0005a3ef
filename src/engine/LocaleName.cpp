/*
 * Reduces a locale name to its language code and looks that up in a fixed table, except that
 * Chinese is decided by its region. The environment lookup only picks which variable to read and
 * hands its text to the same parser, so both entry points judge a name alike. Nothing is cached,
 * so a changed variable shows at the next call.
 */
#include "engine/LocaleName.h"

#include <cstdlib>
#include <utility>

namespace Engine::LocaleName {

namespace {

// Several codes may share a language, as nb, nn and no do. "zh" has no entry because LanguageOf
// answers it before searching here.
constexpr std::pair<std::string_view, SystemLanguage> Codes[] = {
    {"af", SystemLanguage::Afrikaans},     {"ar", SystemLanguage::Arabic},
    {"eu", SystemLanguage::Basque},        {"be", SystemLanguage::Belarusian},
    {"bg", SystemLanguage::Bulgarian},     {"ca", SystemLanguage::Catalan},
    {"cs", SystemLanguage::Czech},         {"da", SystemLanguage::Danish},
    {"nl", SystemLanguage::Dutch},         {"en", SystemLanguage::English},
    {"et", SystemLanguage::Estonian},      {"fo", SystemLanguage::Faroese},
    {"fi", SystemLanguage::Finnish},       {"fr", SystemLanguage::French},
    {"de", SystemLanguage::German},        {"el", SystemLanguage::Greek},
    {"he", SystemLanguage::Hebrew},        {"hu", SystemLanguage::Hungarian},
    {"is", SystemLanguage::Icelandic},     {"id", SystemLanguage::Indonesian},
    {"it", SystemLanguage::Italian},       {"ja", SystemLanguage::Japanese},
    {"ko", SystemLanguage::Korean},        {"lv", SystemLanguage::Latvian},
    {"lt", SystemLanguage::Lithuanian},    {"nb", SystemLanguage::Norwegian},
    {"nn", SystemLanguage::Norwegian},     {"no", SystemLanguage::Norwegian},
    {"pl", SystemLanguage::Polish},        {"pt", SystemLanguage::Portuguese},
    {"ro", SystemLanguage::Romanian},      {"ru", SystemLanguage::Russian},
    {"sh", SystemLanguage::SerboCroatian}, {"hr", SystemLanguage::SerboCroatian},
    {"sr", SystemLanguage::SerboCroatian}, {"sk", SystemLanguage::Slovak},
    {"sl", SystemLanguage::Slovenian},     {"es", SystemLanguage::Spanish},
    {"sv", SystemLanguage::Swedish},       {"th", SystemLanguage::Thai},
    {"tr", SystemLanguage::Turkish},       {"uk", SystemLanguage::Ukrainian},
    {"vi", SystemLanguage::Vietnamese},
};

// Compares prefixes, so the region "Hant_HK" of "zh_Hant_HK" still matches. An empty region, as in
// plain "zh", gives Simplified.
SystemLanguage Chinese(std::string_view region) {
    // The region may carry a script instead ("zh_Hant"); both name the Traditional writers.
    for (std::string_view traditional : {"TW", "HK", "MO", "Hant"})
        if (region.substr(0, traditional.size()) == traditional) return SystemLanguage::ChineseTraditional;
    return SystemLanguage::ChineseSimplified;
}

}  // namespace

SystemLanguage LanguageOf(std::string_view name) {
    // The encoding and modifier must go before the split: in "C.UTF-8" the hyphen would otherwise
    // pass for the separator and leave "C.UTF" as the code.
    name = name.substr(0, name.find_first_of(".@"));
    const std::size_t split = name.find_first_of("_-");
    const std::string_view code = name.substr(0, split);
    // Without the test, npos + 1 would wrap to 0 and make the whole name the region.
    const std::string_view region =
        split == std::string_view::npos ? std::string_view{} : name.substr(split + 1);
    if (code == "zh") return Chinese(region);
    for (const auto& [known, language] : Codes)
        if (code == known) return language;
    return SystemLanguage::Unknown;
}

SystemLanguage EnvironmentLanguage() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* value = std::getenv(variable); value != nullptr && *value != '\0')
            return LanguageOf(value);
    return SystemLanguage::Unknown;
}

}  // namespace Engine::LocaleName
