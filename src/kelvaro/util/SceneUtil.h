#pragma once

#include <string_view>

namespace Kelvaro::Util {

/// Scene switches that leave nothing behind but the App object.
namespace SceneUtil {

/// Deactivates every active object of the loaded scenes and moves the roots into the active
/// scene, so that objects kept across loads go with the next load.
void CancelDontDestroyObject();

/// Loads the scene at the end of this frame, replacing every loaded scene; only App survives.
void LoadSceneCompletely(std::string_view sceneName);
void LoadSceneCompletely(int sceneBuildIndex);

}  // namespace SceneUtil

}  // namespace Kelvaro::Util
