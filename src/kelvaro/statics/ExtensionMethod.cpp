/*
 * Turns a text key into the text for the current language, and fills numbered placeholders in it.
 * Locale finds the row in DataBase, picks the language's column and turns written line breaks into
 * real ones. LocaleFormat starts from that result and replaces each placeholder with a formatted
 * parameter. Problems are logged and answered with readable text, so a bad entry does not stop the
 * caller.
 */
#include "kelvaro/statics/ExtensionMethod.h"

#include "engine/io/Log.h"
#include "kelvaro/core/LanguageSetting.h"
#include "kelvaro/statics/DataBase.h"
#include "kelvaro/statics/Locale.h"

namespace Kelvaro::Statics::ExtensionMethod {

namespace {

using Engine::SystemLanguage;

// The column of each language that has one; nullptr for the others.
const std::string* Column(const Statics::Locale& row, SystemLanguage language) {
    // The pointer leads into the stored row, so it is valid only as long as the row is.
    switch (language) {
        case SystemLanguage::English:
            return &row.en;
        case SystemLanguage::Japanese:
            return &row.ja;
        case SystemLanguage::Korean:
            return &row.ko;
        case SystemLanguage::ChineseSimplified:
            return &row.zh_simp;
        case SystemLanguage::ChineseTraditional:
            return &row.zh_trad;
        case SystemLanguage::German:
            return &row.de;
        case SystemLanguage::French:
            return &row.fr;
        case SystemLanguage::Spanish:
            return &row.es;
        case SystemLanguage::Thai:
            return &row.th;
        case SystemLanguage::Indonesian:
            // The underscore keeps this text apart from id, the row number that comes from Data.
            return &row.id_;
        case SystemLanguage::Portuguese:
            return &row.po;
        case SystemLanguage::Arabic:
            return &row.ar;
        case SystemLanguage::Turkish:
            return &row.tu;
        case SystemLanguage::Italian:
            return &row.it;
        default:
            return nullptr;
    }
}

// Replaces a written backslash and n with one newline, so the four characters a\nb become three.
// Other backslashes are copied, including one at the very end.
std::string WithLineBreaks(std::string_view text) {
    std::string result;
    result.reserve(text.size());
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] == '\\' && at + 1 < text.size() && text[at + 1] == 'n') {
            result += '\n';
            ++at;
        } else {
            result += text[at];
        }
    }
    return result;
}

// The placeholder "{index[,alignment][:format]}" that starts at `open`, or npos for its end when it
// is malformed.
struct Placeholder {
    std::size_t end = std::string_view::npos;  // one past the closing brace
    std::size_t index = 0;
    std::string_view rest;  // what follows the index inside the braces
};

// Reads digits right after the brace and leaves the remainder unchecked: "{1,5:0.0}" gives index 1
// and rest ",5:0.0". The rest is a view into the pattern, which must outlive it.
Placeholder ReadPlaceholder(std::string_view pattern, std::size_t open) {
    Placeholder placeholder;
    const std::size_t close = pattern.find('}', open);
    if (close == std::string_view::npos) return placeholder;
    std::size_t at = open + 1;
    bool hasDigits = false;
    while (at < close && pattern[at] >= '0' && pattern[at] <= '9') {
        placeholder.index = placeholder.index * 10 + static_cast<std::size_t>(pattern[at] - '0');
        hasDigits = true;
        // Stops long before the index could overflow; end is still npos, so the placeholder counts
        // as malformed.
        if (placeholder.index > 1000000) return placeholder;
        ++at;
    }
    if (!hasDigits) return placeholder;
    placeholder.rest = pattern.substr(at, close - at);
    placeholder.end = close + 1;
    return placeholder;
}

}  // namespace

std::string Locale(std::string_view key) {
    if (key.empty()) return {};
    const Statics::Locale* row = DataBase::Get<Statics::Locale>(key);
    if (row == nullptr) {
        Engine::Log::Message("<color=#FF0000>Not Found : " + std::string(key) + "</color>");
        return std::string(key);
    }
    const std::string* column = Column(*row, Core::LanguageSetting::Language());
    // A language without a column gets the key back, with no log entry. A column that exists but
    // is empty gives an empty text.
    return WithLineBreaks(column ? std::string_view(*column) : key);
}

std::string LocaleFormat(std::string_view key, std::span<const Engine::NumberFormat::Argument> parameters) {
    const std::string pattern = Locale(key);
    std::string result;
    result.reserve(pattern.size());
    for (std::size_t at = 0; at < pattern.size();) {
        const char c = pattern[at];
        // Doubled braces must be handled before single ones: "{{0}}" comes out as "{0}" and is not
        // taken for a placeholder.
        if ((c == '{' || c == '}') && at + 1 < pattern.size() && pattern[at + 1] == c) {
            result += c;
            at += 2;
            continue;
        }
        if (c == '}') {
            Engine::Log::Error("Locale: unbalanced '}' in the text of " + std::string(key));
            // Gives up the partly built result and returns the whole text unformatted.
            return pattern;
        }
        if (c != '{') {
            result += c;
            ++at;
            continue;
        }
        const Placeholder placeholder = ReadPlaceholder(pattern, at);
        if (placeholder.end == std::string_view::npos) {
            Engine::Log::Error("Locale: malformed placeholder in the text of " + std::string(key));
            return pattern;
        }
        const std::string_view written = std::string_view(pattern).substr(at, placeholder.end - at);
        // A missing parameter is less drastic than a malformed text: the placeholder stays as
        // written and the rest is still formatted.
        if (placeholder.index >= parameters.size()) {
            Engine::Log::Error("Locale: " + std::string(written) + " has no parameter in the text of " +
                               std::string(key));
            result += written;
        } else {
            // Format receives a single argument, so the index is rewritten to 0: "{2:0.0}" becomes
            // "{0:0.0}" with parameters[2].
            result += Engine::NumberFormat::Format("{0" + std::string(placeholder.rest) + "}",
                                                   parameters[placeholder.index]);
        }
        // Continues behind the placeholder in the pattern, so braces inside an inserted value are
        // not read as placeholders.
        at = placeholder.end;
    }
    return result;
}

}  // namespace Kelvaro::Statics::ExtensionMethod
