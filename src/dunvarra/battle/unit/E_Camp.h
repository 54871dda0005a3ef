#pragma once

#include <string_view>

namespace Dunvarra::Battle {

/// The side a unit fights for.
enum class E_Camp : int { None = 0, Ally = 1, Enemy = 2 };

std::string_view ToString(E_Camp camp);

}  // namespace Dunvarra::Battle
