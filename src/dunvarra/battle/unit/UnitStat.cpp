/*
 * Fills a unit's stats from its record; members the constructor leaves out keep the defaults
 * declared in the class.
 */
#include "dunvarra/battle/unit/UnitStat.h"

#include "kelvaro/statics/UnitInfo.h"

namespace Dunvarra::Battle {

UnitStat::UnitStat(const Kelvaro::Statics::UnitInfo& info)
    : MaxHp(999),
      AtkSpd(info.AtkSpd),
      Attack(999),
      AtkRange(info.AtkRange),
      BattleRange(info.BattleRange),
      MoveSpeed(info.MoveSpeed) {}

}  // namespace Dunvarra::Battle
