#pragma once

#include <string>

#include "engine/Color.h"

namespace Engine {

/// How a renderer draws a surface. Shared between renderers through std::shared_ptr, so a colour
/// change shows on every object that uses the material.
class Material {
public:
    explicit Material(std::string name = {}, Color color = Color::White())
        : _name(std::move(name)), _color(color) {}

    const std::string& Name() const { return _name; }
    const Color& GetColor() const { return _color; }
    void SetColor(const Color& color) { _color = color; }

private:
    std::string _name;
    Color _color;
};

}  // namespace Engine
