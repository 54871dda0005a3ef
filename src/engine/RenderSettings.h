#pragma once

#include "engine/Color.h"
#include "engine/MathTypes.h"

namespace Engine {

/// The renderer's optional touches beyond plain lighting. Everything is off by default, so a
/// scene that does not ask for a look draws exactly its lights and colours; the game's battle
/// scene sets one, and the quality setting switches the costly parts.
struct SceneLook {
    /// Distance fog: lit and unlit surfaces turn to `fogColor` between `fogStart` and `fogEnd`
    /// (world units from the eye); glowing (additive) surfaces fade out instead.
    bool fog = false;
    Color fogColor{0.7f, 0.8f, 0.9f, 1.0f};
    float fogStart = 40.0f;
    float fogEnd = 140.0f;
    /// A camera that clears to a colour shows a vertical gradient from that colour at the bottom
    /// of the frame to `skyTop` at its top instead of a flat fill.
    bool skyGradient = false;
    Color skyTop{0.3f, 0.5f, 0.85f, 1.0f};
    /// Share of the key light's colour added where a lit surface turns away from the eye.
    float rimLight = 0.0f;
    /// The scene stands on a horizontal ground at `groundHeight` with nothing seen below it. Then
    /// translucent flat shapes lying on it (rings, planes) are drawn before the other
    /// translucent surfaces, which are all above them, and batch more freely.
    bool ground = false;
    float groundHeight = 0.0f;
    /// Shadows of the round and box shapes cast by the key light (the first directional light)
    /// onto the ground (which needs `ground`), each pixel darkened once.
    bool shadows = false;
    Color shadowColor{0.0f, 0.0f, 0.05f, 0.35f};
    /// Multiplies the projected size that picks a round shape's tessellation: below 1 coarser
    /// meshes are chosen sooner.
    float detailBias = 1.0f;
    /// Whether additive (glowing) surfaces add their light; without, they blend by their alpha
    /// like the other translucent surfaces.
    bool glow = true;
};

/// How much of the look the machine can afford: Low drops the shadows and the glow (additive
/// surfaces blend by alpha instead) and takes the coarser tessellations at twice the size.
enum class RenderQuality { Low, High };

/// Scene-wide lighting values the renderer reads every frame.
class RenderSettings {
public:
    /// Light that reaches every lit surface from all sides, added to the directional lights.
    static Color AmbientLight();
    static void SetAmbientLight(const Color& color);

    static constexpr Color DefaultAmbientLight{0.2f, 0.2f, 0.2f, 1.0f};

    static const SceneLook& Look();
    static void SetLook(const SceneLook& look);
    /// High by default.
    static RenderQuality Quality();
    static void SetQuality(RenderQuality quality);
    /// The look as the quality lets it be drawn.
    static SceneLook EffectiveLook();

    /// Back to the defaults.
    static void Reset();
};

}  // namespace Engine
