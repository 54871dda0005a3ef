/*
 * Builds a static interface of 500 graphics: a canvas holds a vertical list of 50 rows, and each
 * row lines up three cells. Build loads the two shared sprites once, hands them to Cell for every
 * cell, then forces a layout and mesh update before it returns the canvas as the root. It
 * registers itself under its name during static initialisation and needs no game data.
 */
#include "content/scenarios/InterfaceListScenario.h"

#include <memory>
#include <string>

#include "content/SpriteArt.h"
#include "content/scenarios/Scenarios.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasUpdate.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprites.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace Content::InterfaceListScenario {

namespace {
using Engine::GameObject;
using namespace Engine::UI;

// The component is dereferenced unchecked, so the object must come from
// RectTransform::CreateObject.
RectTransform& Rect(GameObject& object) {
    return *object.GetComponent<RectTransform>();
}

// Adds four graphics' worth of work less one: a sliced background that is also the button, an icon
// and a label, which makes 50 * (1 + 3 * 3) = 500 with the rows' own images.
void Cell(Engine::Transform& row, int index, const std::shared_ptr<const Sprite>& frame,
          const std::shared_ptr<const Sprite>& icon) {
    GameObject& cell = RectTransform::CreateObject("BTN_Cell" + std::to_string(index), &row);
    auto& background = cell.AddComponent<Image>();
    background.SetSprite(frame);
    background.SetType(Image::Type::Sliced);
    cell.AddComponent<Button>();
    auto& iconImage = RectTransform::CreateObject("IMG_Icon", &cell.GetTransform()).AddComponent<Image>();
    Rect(iconImage.GetGameObject()).SetAnchors({0.0f, 0.0f}, {0.3f, 1.0f});
    iconImage.SetSprite(icon);
    iconImage.SetType(Image::Type::Filled);
    iconImage.SetFillAmount(0.6f);
    auto& label = RectTransform::CreateObject("TMP_Label", &cell.GetTransform()).AddComponent<Text>();
    Rect(label.GetGameObject()).SetAnchors({0.3f, 0.0f}, {1.0f, 1.0f});
    // With the anchors apart, a zero size delta makes the label exactly as large as the 70% of the
    // cell they span.
    Rect(label.GetGameObject()).SetSizeDelta({0.0f, 0.0f});
    label.SetFontSize(28.0f);
    // The amounts differ from cell to cell, so the labels do not all share one text: index 7 reads
    // 259, the last index, 149, reads 5513.
    label.SetText("Item <color=#ffd700>" + std::to_string(index * 37) + "</color> gold");
}

// Builds the list and settles it (layouts and meshes), so that the first frame finds it ready.
GameObject& Build() {
    // Comes before the two loads below, which ask for sprites by the names registered here.
    SpriteArt::RegisterAll();
    const auto frame = Sprites::Load(SpriteArt::Frame);
    const auto icon = Sprites::Load(SpriteArt::Gold);
    GameObject& canvasObject = RectTransform::CreateObject("Canvas");
    auto& canvas = canvasObject.AddComponent<Canvas>();
    canvas.SetUiScaleMode(Canvas::ScaleMode::ScaleWithScreenSize);
    canvas.SetReferenceResolution({1080.0f, 1920.0f});
    GameObject& list = RectTransform::CreateObject("List", &canvasObject.GetTransform());
    Rect(list).SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    Rect(list).SetSizeDelta({0.0f, 0.0f});
    auto& column = list.AddComponent<VerticalLayoutGroup>();
    column.SetSpacing(4.0f);
    // Rows keep their preferred height instead of sharing the space left over. All 50 fit the
    // reference height: 50 * 34 + 49 * 4 = 1896 of 1920.
    column.SetChildForceExpandHeight(false);
    for (int r = 0; r < Rows; ++r) {
        GameObject& row = RectTransform::CreateObject("Row" + std::to_string(r), &list.GetTransform());
        row.AddComponent<Image>().SetSprite(frame);
        row.AddComponent<LayoutElement>().SetPreferredHeight(34.0f);
        auto& cells = row.AddComponent<HorizontalLayoutGroup>();
        cells.SetPadding(RectOffset{8, 8, 2, 2});
        cells.SetSpacing(6.0f);
        // Numbers the cells through the whole list: row 2, column 1 gives 2 * 3 + 1 = 7.
        for (int c = 0; c < CellsPerRow; ++c)
            Cell(row.GetTransform(), r * CellsPerRow + c, frame, icon);
    }
    // Has to stay last: anything added after it would be left for the first frame to lay out.
    CanvasUpdate::PerformUpdate();
    return canvasObject;
}

const Scenarios::Registrar registrar{Scenario{std::string(Name), "the 500-widget interface list", Build}};
}  // namespace

}  // namespace Content::InterfaceListScenario
