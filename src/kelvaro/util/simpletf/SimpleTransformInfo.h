#pragma once

#include <string>

#include "engine/Behaviour.h"

namespace Kelvaro::Util::SimpleTF {

/// Marks a named pose in the scene: this object's world position, world rotation and local
/// scale are the pose that the transformers move their targets to.
class SimpleTransformInfo : public Engine::Behaviour {
public:
    SimpleTransformInfo() = default;
    explicit SimpleTransformInfo(std::string key) : _key(std::move(key)) {}

    const std::string& Key() const { return _key; }
    void SetKey(std::string key) { _key = std::move(key); }

private:
    std::string _key;
};

}  // namespace Kelvaro::Util::SimpleTF
