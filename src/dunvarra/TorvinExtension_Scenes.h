#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/SceneManager.h"

// Scene switches of the game's helper namespace that pass through the empty scene, so that the
// old scene's resources are gone before the new one is built.
namespace Dunvarra::TorvinExtension {

/// The name of the stop-over scene.
inline constexpr std::string_view EmptySceneName = "EmptyScene";

/// Loads the empty scene, then `name`; the operation of the first load, or null for an empty name.
std::shared_ptr<Engine::AsyncOperation> LoadSceneAsync(const std::string& name);

/// Loads `name` with the game's time stopped until the load completes.
void LoadSceneNext(const std::string& name);

}  // namespace Dunvarra::TorvinExtension
