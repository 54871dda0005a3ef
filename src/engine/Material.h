#pragma once

#include <memory>
#include <string>

#include "engine/Color.h"

namespace Engine {

namespace UI {
struct Sprite;
}

/// Whether a surface takes the scene's lights or shows its colour as it is.
enum class Shading { Lit, Unlit };

/// How a surface meets what is behind it: by its alpha, or added as light (glows, sparks), which
/// needs no order and never darkens.
enum class Blending { Normal, Additive };

/// How a renderer draws a surface. Shared between renderers through std::shared_ptr, so a colour
/// change shows on every object that uses the material. A colour with alpha below 1 is drawn
/// blended, after the opaque surfaces.
class Material {
public:
    explicit Material(std::string name = {}, Color color = Color::White(), Shading shading = Shading::Lit)
        : _name(std::move(name)), _color(color), _shading(shading) {}

    const std::string& Name() const { return _name; }
    const Color& GetColor() const { return _color; }
    void SetColor(const Color& color) { _color = color; }
    Shading GetShading() const { return _shading; }
    void SetShading(Shading shading) { _shading = shading; }
    Blending GetBlending() const { return _blending; }
    void SetBlending(Blending blending) { _blending = blending; }
    /// The picture the surface samples; null for a plain colour.
    const std::shared_ptr<const UI::Sprite>& MainTexture() const { return _mainTexture; }
    void SetMainTexture(std::shared_ptr<const UI::Sprite> texture) { _mainTexture = std::move(texture); }

private:
    std::string _name;
    Color _color;
    Shading _shading;
    Blending _blending = Blending::Normal;
    std::shared_ptr<const UI::Sprite> _mainTexture;
};

}  // namespace Engine
