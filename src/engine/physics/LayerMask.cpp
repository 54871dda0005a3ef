/*
 * Finds layers by a linear search over the names held by Physics and folds their indices into bit
 * masks.
 */
#include "engine/physics/LayerMask.h"

#include "engine/physics/Physics.h"

namespace Engine {

int LayerMask::NameToLayer(std::string_view name) {
    // Unnamed layers hold empty names, so an empty query would otherwise match the first of them.
    if (name.empty()) return -1;
    for (int layer = 0; layer < Physics::LayerCount; ++layer) {
        if (Physics::LayerName(layer) == name) return layer;
    }
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    return Physics::LayerName(layer);
}

int LayerMask::GetMask(std::initializer_list<std::string_view> layerNames) {
    std::uint32_t mask = 0;
    for (std::string_view name : layerNames) {
        const int layer = NameToLayer(name);
        if (layer >= 0) mask |= 1u << layer;
    }
    return static_cast<int>(mask);
}

}  // namespace Engine
