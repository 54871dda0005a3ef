#pragma once

#include <string_view>

#include "dunvarra/battle/pool/MonoPoolable.h"

namespace Engine {
class Animator;
namespace UI {
class HorizontalLayoutGroup;
class Image;
class Text;
}  // namespace UI
}  // namespace Engine

namespace Dunvarra::UI {

/// A short pooled message ("Toast_Popup"): a text and an optional item icon, shown for 1.5 s of
/// game time and then given back to its pool.
class ToastPopup : public Battle::MonoPoolable {
public:
    static constexpr std::string_view PoolId = "Toast_Popup";
    static constexpr std::string_view AnimState = "Toast_Popup";
    static constexpr float ShowSeconds = 1.5f;

    void Bind(Engine::Animator* anim, Engine::UI::Text* contentText, Engine::UI::Image* itemIcon,
              Engine::UI::HorizontalLayoutGroup* horiLayoutGroup);

    /// Shows `content` and the icon at sprite path `itemSprite` (hidden when empty), then hides
    /// itself after ShowSeconds.
    void Pop(std::string_view content, std::string_view itemSprite);

    Engine::UI::Text* ContentText() const { return _contentText; }
    Engine::UI::Image* ItemIcon() const { return _itemIcon; }

private:
    Engine::Animator* _anim = nullptr;
    Engine::UI::Text* _contentText = nullptr;
    Engine::UI::Image* _itemIcon = nullptr;
    Engine::UI::HorizontalLayoutGroup* _horiLayoutGroup = nullptr;
    // Counts the showings, so that the timer of an earlier showing leaves a reused toast alone.
    int _shown = 0;
};

}  // namespace Dunvarra::UI
