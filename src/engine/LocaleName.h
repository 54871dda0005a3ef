#pragma once

#include <string_view>

#include "engine/SystemLanguage.h"

namespace Engine::LocaleName {

/// The language of a POSIX locale name ("de_DE.UTF-8", "pt_BR", "zh_TW"); Chinese is split by
/// region (Taiwan, Hong Kong and Macau write Traditional). Unknown for "C", "POSIX", an empty
/// name and languages the list does not carry.
SystemLanguage LanguageOf(std::string_view name);

/// The language of the process's environment: the first set of LC_ALL, LC_MESSAGES and LANG.
SystemLanguage EnvironmentLanguage();

}  // namespace Engine::LocaleName
