#pragma once

namespace Dunvarra::Common {

/// The common base of the six progress sections.
class UserData_Base {
public:
    virtual ~UserData_Base() = default;
};

}  // namespace Dunvarra::Common
