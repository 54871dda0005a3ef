#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace Engine {

/// Layer names and masks. A layer is an index 0..31 (a game object's Layer()); a mask has bit
/// `1 << layer` set for every layer it covers. Names are set with Physics::SetLayerName.
class LayerMask {
public:
    /// The lowest layer with this name, or -1 when no layer has it.
    static int NameToLayer(std::string_view name);
    /// The layer's name; empty when it has none or the index is out of range.
    static std::string LayerToName(int layer);
    /// The mask of the named layers; names no layer has are left out.
    static int GetMask(std::initializer_list<std::string_view> layerNames);
};

}  // namespace Engine
