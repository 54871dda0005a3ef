#pragma once

#include "engine/GameObject.h"

namespace Dunvarra::UI {
class WelcomeBackPopup;
}

namespace Content::Menus {

/// The welcome-back popup: a dimmed backdrop, a panel with a heading, the time away with the gold
/// it paid, and an OK button; and the watcher that claims the reward and shows it.
namespace WelcomeBackView {

Dunvarra::UI::WelcomeBackPopup& Build(Engine::GameObject& popups);

}  // namespace WelcomeBackView

}  // namespace Content::Menus
