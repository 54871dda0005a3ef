/*
 * Builds the flat ground markers of a unit: a blob shadow and an attack range ring. Each builder
 * hangs a marker node under the unit's root, adds Ring shapes below it and returns plain pointers
 * to the nodes that are moved, scaled or shown later. The returned structs own nothing.
 */
#include "content/battle/MarkerLooks.h"

#include "content/battle/ShapeParts.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"

namespace Content::Battle {

using Engine::ShapeKind;

ShadowLook BuildShadowLook(Engine::Transform& unitRoot, float radius) {
    ShadowLook look;
    look.marker = &AddNode("Shadow", unitRoot);
    Engine::Transform& marker = look.marker->GetTransform();
    // Two discs, the inner one darker, read as a blob with a soft edge.
    Engine::ShapeRenderer& outer = AddShape(
        "ShadowBlob", marker, ShapeKind::Ring, {0.0f, 0.05f, 0.0f}, {radius * 2.6f, 1.0f, radius * 2.2f},
        MakeMaterial("Shadow_Outer", {0.0f, 0.0f, 0.0f, 0.22f}, Engine::Shading::Unlit));
    // An inner radius of 0 closes the ring into a full disc.
    outer.SetInnerRadius(0.0f);
    look.shadow = &outer.GetGameObject();
    // The core is a child of the blob, so it follows when the blob moves, and it sits 0.005 higher
    // to keep the two faces out of one plane.
    AddShape("Core", outer.GetTransform(), ShapeKind::Ring, {0.0f, 0.005f, 0.0f},
             {radius * 1.8f, 1.0f, radius * 1.5f},
             MakeMaterial("Shadow_Inner", {0.0f, 0.0f, 0.0f, 0.25f}, Engine::Shading::Unlit))
        .SetInnerRadius(0.0f);
    return look;
}

RangeRingLook BuildRangeRingLook(Engine::Transform& unitRoot, bool enemy) {
    RangeRingLook look;
    look.marker = &AddNode("AtkRange", unitRoot);
    look.anchor = &AddNode("AtkRangeFxAnchor", look.marker->GetTransform(), {0.0f, 0.06f, 0.0f});
    const Engine::Color color =
        enemy ? Engine::Color{1.0f, 0.35f, 0.25f, 0.45f} : Engine::Color{1.0f, 0.85f, 0.2f, 0.45f};
    // Size 2 is a diameter, so at anchor scale 5 the band runs from radius 4.7 to 5.
    look.ring = &AddShape("AtkRangeFx", look.anchor->GetTransform(), ShapeKind::Ring, {}, {2.0f, 1.0f, 2.0f},
                          MakeMaterial("AtkRange", color, Engine::Shading::Unlit));
    look.ring->SetInnerRadius(0.94f);
    look.ring->GetGameObject().SetActive(false);
    return look;
}

}  // namespace Content::Battle
