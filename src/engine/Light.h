#pragma once

#include <cstddef>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Color.h"
#include "engine/MathTypes.h"

namespace Engine {

template <typename T>
class InstanceList;

/// Directional lights shine from infinitely far along their transform's forward axis.
enum class LightType { Directional };

/// A light for the lit materials. The renderer uses the first MaxDrawnLights active and enabled
/// lights in creation order and adds the scene's ambient light (RenderSettings).
class Light final : public Behaviour {
public:
    static constexpr int MaxDrawnLights = 4;

    explicit Light(LightType type = LightType::Directional);
    ~Light() override;

    /// Active and enabled lights in creation order.
    static std::vector<Light*> ActiveLights();

    LightType Type() const { return _type; }
    void SetType(LightType type) { _type = type; }
    const Engine::Color& GetColor() const { return _color; }
    void SetColor(const Engine::Color& color) { _color = color; }
    /// Multiplies the colour; 1 by default.
    float Intensity() const { return _intensity; }
    void SetIntensity(float intensity) { _intensity = intensity; }

    /// The direction the light travels in world space (the transform's forward axis).
    Vector3 Direction() const;

private:
    friend class InstanceList<Light>;
    std::size_t _instanceSlot = 0;  // its place in InstanceList<Light>
    LightType _type;
    Engine::Color _color = Engine::Color::White();
    float _intensity = 1.0f;
};

}  // namespace Engine
