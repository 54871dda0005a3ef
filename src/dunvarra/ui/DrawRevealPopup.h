#pragma once

#include <string>
#include <vector>

#include "dunvarra/common/E_ItemType.h"
#include "dunvarra/ui/BasePopup.h"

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

/// One card a draw gave.
struct DrawResult {
    Common::E_ItemType type = Common::E_ItemType::NONE;
    std::string id;
    int rarity = 0;
    /// The first card of this id the player ever got (the first of a batch, if it came twice).
    bool isNew = false;
    /// Cards held towards the next level and the cards it needs, after the whole draw.
    int count = 0;
    int need = 1;
};

/// The reveal of a draw over its page: each card's picture in its rarity frame over a glow of
/// the rarity's colour, its name, its rarity, and "NEW" or the cards it now holds. One card is
/// shown large; ten in two rows, popping in one after another. A tap finishes the reveal at once;
/// a tap on a finished reveal closes it.
class DrawRevealPopup : public BasePopup {
public:
    /// The seconds one card takes to pop in, and the delay from one card to the next.
    static constexpr float PopSeconds = 0.35f;
    static constexpr float StaggerSeconds = 0.08f;
    static constexpr int GridCells = 10;

    /// The widgets of one shown card.
    struct Cell {
        Engine::GameObject* root = nullptr;
        Engine::UI::Image* glow = nullptr;
        Engine::UI::Image* frame = nullptr;
        Engine::UI::Image* face = nullptr;
        Engine::UI::Text* name = nullptr;
        Engine::UI::Text* rarity = nullptr;
        Engine::UI::Text* badge = nullptr;
    };

    /// `single`: the large cell of a one-card draw; `grid`: the cells of a many-card draw.
    /// `skip` covers the whole view and takes every tap.
    void Bind(Cell single, std::vector<Cell> grid, Engine::UI::Text* hint, Engine::UI::Button* skip);

    /// Opens the reveal over everything open and shows `results` (at most GridCells of them).
    void Show(std::vector<DrawResult> results);
    const std::vector<DrawResult>& Results() const { return _results; }
    /// The cells that show the results now, in result order.
    std::vector<const Cell*> ShownCells() const;
    /// Still popping its cards in.
    bool Revealing() const;
    /// The tap: finishes the reveal, or closes it once finished.
    void Tap();

    void Update() override;
    void RefreshTexts() override;

    /// The results of a draw from the cards owned before it and the keys it gave.
    static std::vector<DrawResult> ResultsOf(const CardKind& kind,
                                             const std::vector<std::string>& ownedBefore,
                                             const std::vector<std::string>& keys);

private:
    void Fill(const Cell& cell, const DrawResult& result) const;
    void Animate();

    Cell _single;
    std::vector<Cell> _grid;
    Engine::UI::Text* _hint = nullptr;
    std::vector<DrawResult> _results;
    float _elapsed = 0.0f;
};

}  // namespace Dunvarra::UI
