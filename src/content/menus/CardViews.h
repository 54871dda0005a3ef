#pragma once

#include <string>

namespace Dunvarra::UI {
class ItemCard;
class ItemCard_Equipped;
class CardPage_Contents;
}  // namespace Dunvarra::UI
namespace Engine {
class GameObject;
}

namespace Content::Menus::CardViews {

/// A card (frame, face, amount, equipped badge, both level strips) filling `object`.
Dunvarra::UI::ItemCard& BuildCard(Engine::GameObject& object);
/// An equip slot's card, with its placing arrow above it.
Dunvarra::UI::ItemCard_Equipped& BuildEquippedCard(Engine::GameObject& object, int index,
                                                   Dunvarra::UI::CardPage_Contents* page);

}  // namespace Content::Menus::CardViews
