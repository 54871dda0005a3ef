#pragma once

namespace Content {

/// Build indexes of the game's scenes.
inline constexpr int LoadingSceneIndex = 0;
inline constexpr int BattleSceneIndex = 1;
inline constexpr int EmptySceneIndex = 2;

/// Puts the game's scenes in the build list.
void RegisterScenes();

/// Puts the game's object templates in the registry.
void RegisterTemplates();

}  // namespace Content
