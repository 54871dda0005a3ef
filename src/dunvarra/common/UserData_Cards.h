#pragma once

#include <string>
#include <utility>
#include <vector>

#include "dunvarra/common/UserData_Base.h"

namespace Dunvarra::Common {

/// The shape the weapon and summon sections share: one entry per equip slot (the card's id, or the
/// empty text for an empty slot) and the owned cards in order of first acquisition.
template <typename OwnInfo>
class UserData_Cards : public UserData_Base {
public:
    using OwnInfoType = OwnInfo;

    const std::vector<std::string>& EquipList() const { return _equipList; }
    std::vector<std::string>& EquipList() { return _equipList; }
    void SetEquipList(std::vector<std::string> value) { _equipList = std::move(value); }
    const std::vector<OwnInfo>& OwnList() const { return _ownList; }
    std::vector<OwnInfo>& OwnList() { return _ownList; }
    void SetOwnList(std::vector<OwnInfo> value) { _ownList = std::move(value); }

private:
    std::vector<std::string> _equipList;
    std::vector<OwnInfo> _ownList;
};

}  // namespace Dunvarra::Common
