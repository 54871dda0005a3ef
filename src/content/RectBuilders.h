#pragma once

#include <string>

#include "engine/GameObject.h"
#include "engine/MathTypes.h"

namespace Content {

/// An interface object under `parent` that fills it.
Engine::GameObject& StretchedRect(std::string name, Engine::GameObject& parent);

/// An interface object of `size` under `parent` whose centre sits `offset` from the parent's centre.
Engine::GameObject& CentredRect(std::string name, Engine::GameObject& parent, Engine::Vector2 offset,
                                Engine::Vector2 size);

}  // namespace Content
