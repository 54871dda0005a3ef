#pragma once

#include <string_view>

namespace Dunvarra::Battle {

/// A pooled object that knows the name of its pool (for units, bullets and effects: the record
/// key), so that a pool manager can take it back without being told which pool it came from.
class IPoolObjectWithName {
public:
    virtual ~IPoolObjectWithName() = default;
    virtual std::string_view GetObjectPoolId() const = 0;
};

}  // namespace Dunvarra::Battle
