#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/NumberFormat.h"

namespace Kelvaro::Statics::ExtensionMethod {

/// The Locale text of `key` in the current language (Core::LanguageSetting), each backslash-n pair
/// turned into a line break. An empty key gives the empty text; a key with no row logs
/// "<color=#FF0000>Not Found : <key></color>" and gives the key; a language without a column gives
/// the key (line breaks turned as well).
std::string Locale(std::string_view key);

/// The same text used as a pattern with numbered placeholders ("{0}", "{1:0.00}", "{{" for a brace)
/// filled with `parameters`. A placeholder beyond the parameters logs an error and stays as written;
/// an unbalanced brace logs an error and leaves the whole text unformatted.
std::string LocaleFormat(std::string_view key, std::span<const Engine::NumberFormat::Argument> parameters);

template <typename... Parameters>
requires(sizeof...(Parameters) > 0) std::string Locale(std::string_view key, Parameters&&... parameters) {
    const std::vector<Engine::NumberFormat::Argument> arguments{
        Engine::NumberFormat::Argument(std::forward<Parameters>(parameters))...};
    return LocaleFormat(key, arguments);
}

}  // namespace Kelvaro::Statics::ExtensionMethod
