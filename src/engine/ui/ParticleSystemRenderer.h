#pragma once

#include <memory>

#include "engine/Component.h"
#include "engine/Material.h"

namespace Engine::UI {

/// How the particle system on the same object is drawn: its material and the visible flag. An
/// interface graphic that draws the particles itself switches it off and takes its material.
class ParticleSystemRenderer final : public Component {
public:
    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled) { _enabled = enabled; }

    /// The material as shared with other renderers; null draws a plain white picture.
    const std::shared_ptr<Engine::Material>& SharedMaterial() const { return _material; }
    void SetSharedMaterial(std::shared_ptr<Engine::Material> material) { _material = std::move(material); }

private:
    bool _enabled = true;
    std::shared_ptr<Engine::Material> _material;
};

}  // namespace Engine::UI
