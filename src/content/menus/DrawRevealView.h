#pragma once

namespace Dunvarra::UI {
class DrawRevealPopup;
}
namespace Engine {
class GameObject;
}

namespace Content::Menus::DrawRevealView {

/// The reveal of the card pages' draws, over everything under `popups`: a dimmed full view that
/// takes every tap, one large card or ten small ones in two rows, and the "tap to continue" hint.
Dunvarra::UI::DrawRevealPopup& Build(Engine::GameObject& popups);

}  // namespace Content::Menus::DrawRevealView
