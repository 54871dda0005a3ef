#pragma once

#include <string>
#include <string_view>

#include "dunvarra/common/BehaviourBase.h"
#include "dunvarra/common/E_ItemType.h"

namespace Engine {
class GameObject;
}
namespace Engine::UI {
class Button;
class Image;
class Text;
}  // namespace Engine::UI

namespace Dunvarra::UI {

struct CardKind;

/// The level and progress strip of a card: "LV.n", the cards held towards the next level as a bar
/// and as "count/need", and a badge once the card can level up.
class ItemCardParts : public Common::BehaviourBase {
public:
    void Bind(Engine::UI::Text* level, Engine::UI::Image* countFill, Engine::UI::Text* count,
              Engine::GameObject* levelUp);

    Engine::UI::Text* TMP_Level() const { return _tmpLevel; }
    Engine::UI::Image* IMG_CountFill() const { return _imgCountFill; }
    Engine::UI::Text* TMP_Count() const { return _tmpCount; }
    Engine::GameObject* GO_LevelUp() const { return _goLevelUp; }

    /// Hides the strip.
    virtual void SetEmptyInfo();
    /// Shows the owned card `id` (the amount is not shown by a strip).
    virtual void SetInfo(Common::E_ItemType type, std::string_view id, int amount) = 0;

    /// Puts a fill between 0 and 1 into a bar: its width, and green once full.
    static void SetFill(Engine::UI::Image& bar, float fill);
    /// Puts the sprite at `path` on the button's picture (the card views' coloured buttons).
    static void SetButtonSprite(Engine::UI::Button* button, const std::string& path);

protected:
    void Show(const CardKind& kind, std::string_view id);

private:
    Engine::UI::Text* _tmpLevel = nullptr;
    Engine::UI::Image* _imgCountFill = nullptr;
    Engine::UI::Text* _tmpCount = nullptr;
    Engine::GameObject* _goLevelUp = nullptr;
};

}  // namespace Dunvarra::UI
