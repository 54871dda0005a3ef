#pragma once

namespace Content {

/// The battle lane as it stands until the battle itself is built in: a long ground along +z,
/// the main camera behind and above the start looking down the lane, a sun, and placeholder
/// props (a stand-in for the player with its range ring, a portal, posts and crates along the
/// sides).
void BuildBattleScene();

}  // namespace Content
