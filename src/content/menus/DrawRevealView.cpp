#include "content/menus/DrawRevealView.h"

#include <string>
#include <vector>

#include "content/SpriteArt.h"
#include "content/menus/CardPagesView.h"
#include "content/menus/MenuWidgets.h"
#include "dunvarra/ui/DrawRevealPopup.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Content::Menus::DrawRevealView {

namespace {
using Engine::GameObject;
using Engine::Vector2;
using namespace Engine::UI;
using namespace MenuWidgets;
using Cell = Dunvarra::UI::DrawRevealPopup::Cell;

// One card of the reveal, `scale` times a page card: the rarity glow behind the frame and face,
// the badge ("NEW" or the cards held) over it, the name and the rarity under it.
// `room`: the width a cell's texts may take (its share of the row).
Cell BuildCell(GameObject& parent, const std::string& name, Vector2 centre, float scale, float glowScale,
               float room) {
    const Vector2 card{CardPagesView::CardWidth * scale, CardPagesView::CardHeight * scale};
    Cell cell;
    GameObject& root = Placed(name, parent, {0.5f, 0.5f}, centre, card);
    cell.root = &root;
    cell.glow =
        &Picture(Placed("IMG_Glow", root, {0.5f, 0.5f}, {0.0f, 0.0f}, card * glowScale), SpriteArt::Circle);
    cell.glow->SetRaycastTarget(false);
    cell.frame = &Anchored("IMG_Frame", root, {0.0f, 0.0f}, {1.0f, 1.0f}).AddComponent<Image>();
    cell.frame->SetRaycastTarget(false);
    cell.face = &Picture(Anchored("IMG_Face", root, {0.0f, 0.0f}, {1.0f, 1.0f}, Vector2{22.0f, 40.0f} * scale,
                                  Vector2{22.0f, 22.0f} * scale),
                         "");
    cell.face->SetRaycastTarget(false);
    const float text = room / 205.0f;
    cell.badge = &Label(Placed("TMP_Badge", root, {0.5f, 1.0f}, {0.0f, 6.0f * scale}, {room, 34.0f * scale}),
                        26.0f * text, TextAnchor::MiddleCenter);
    cell.name = &Label(Placed("TMP_Name", root, {0.5f, 0.0f}, {0.0f, -26.0f * scale}, {room, 34.0f * scale}),
                       20.0f * text, TextAnchor::MiddleCenter, HeadingColor);
    cell.rarity =
        &Label(Placed("TMP_Rarity", root, {0.5f, 0.0f}, {0.0f, -54.0f * scale}, {room, 28.0f * scale}),
               18.0f * text, TextAnchor::MiddleCenter);
    return cell;
}
}  // namespace

Dunvarra::UI::DrawRevealPopup& Build(GameObject& popups) {
    GameObject& root = Anchored("DrawRevealPopup", popups, {0.0f, 0.0f}, {1.0f, 1.0f});
    root.AddComponent<Image>().SetColor({0.02f, 0.03f, 0.08f, 0.82f});
    // Over the whole view and first in line for taps: it finishes the reveal, then closes it.
    GameObject& skip = Anchored("BTN_Skip", root, {0.0f, 0.0f}, {1.0f, 1.0f});
    Image& skipImage = skip.AddComponent<Image>();
    skipImage.SetColor({0.0f, 0.0f, 0.0f, 0.0f});
    Button& skipButton = skip.AddComponent<Button>();
    skipButton.SetTargetGraphic(&skipImage);

    GameObject& cards = Anchored("Cards", root, {0.0f, 0.0f}, {1.0f, 1.0f});
    const Cell single = BuildCell(cards, "Single", {0.0f, 120.0f}, 2.2f, 1.7f, 820.0f);
    std::vector<Cell> grid;
    for (int i = 0; i < Dunvarra::UI::DrawRevealPopup::GridCells; ++i) {
        const float x = (static_cast<float>(i % 5) - 2.0f) * 205.0f;
        const float y = i < 5 ? 300.0f : -120.0f;
        grid.push_back(BuildCell(cards, "Cell_" + std::to_string(i), {x, y}, 1.0f, 1.2f, 200.0f));
    }
    Text& hint = Label(Placed("TMP_Hint", root, {0.5f, 0.0f}, {0.0f, 420.0f}, {900.0f, 60.0f}), 36.0f,
                       TextAnchor::MiddleCenter, {0.8f, 0.84f, 0.92f, 1.0f});

    auto& popup = root.AddComponent<Dunvarra::UI::DrawRevealPopup>();
    popup.Bind(single, std::move(grid), &hint, &skipButton);
    root.SetActive(false);
    return popup;
}

}  // namespace Content::Menus::DrawRevealView
