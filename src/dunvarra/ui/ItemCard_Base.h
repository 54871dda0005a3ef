/*
 * Holds the widget pointers shared by card classes; they start out null and are filled from
 * outside, so card code tests them before use.
 */
#pragma once

#include "kelvaro/ui/UIBase.h"

namespace Engine {
class GameObject;
}
namespace Engine::UI {
class Image;
class Text;
}  // namespace Engine::UI

namespace Dunvarra::UI {

/// A card's widgets.
class ItemCard_Base : public Kelvaro::UI::UIBase {
public:
    Engine::GameObject* GO_Equipping = nullptr;
    Engine::UI::Image* IMG_Frame = nullptr;
    Engine::UI::Image* IMG_Face = nullptr;
    Engine::UI::Text* TMP_Amount = nullptr;
    Engine::UI::Text* TMP_Equipping = nullptr;
};

}  // namespace Dunvarra::UI
