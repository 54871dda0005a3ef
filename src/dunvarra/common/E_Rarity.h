#pragma once

namespace Dunvarra::Common {

/// Card rarity; the numbers are the GachaRateInfo row ids and the Rarity columns of the tables.
enum class E_Rarity { Normal = 0, Superior = 1, Magic = 2, Rare = 3, Legend = 4, Epic = 5, Ancient = 6 };

}  // namespace Dunvarra::Common
