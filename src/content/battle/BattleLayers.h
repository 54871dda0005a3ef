#pragma once

namespace Content::Battle {

/// The physics layers of the game scene. Units, bullets and the ground find each other by these
/// names ("Ground", "Ally", "Enemy", "AllyBullet", "EnemyBullet", "Item"); the indexes only have
/// to stay unique.
inline constexpr int GroundLayer = 8;
inline constexpr int AllyLayer = 9;
inline constexpr int EnemyLayer = 10;
inline constexpr int AllyBulletLayer = 11;
inline constexpr int EnemyBulletLayer = 12;
inline constexpr int ItemLayer = 13;

/// Names the layers and sets which of them touch: a side's bullets touch only the other side's
/// units, units push each other and stop at the ground's walls, items touch only allies. Safe to
/// call again (each scene load does).
void RegisterBattleLayers();

}  // namespace Content::Battle
