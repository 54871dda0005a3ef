/*
 * Builds a synthetic interface tree in code and hands back its graphics for measuring. BuildList
 * makes the canvas, stretches a vertical list over it and adds the rows, calling Cell to fill each
 * one. Layout and mesh building run once, after the last row is in, and only then are the graphics
 * collected.
 */
#pragma once

// The 500-widget interface the benchmarks share: a list of 50 rows, each a row background and
// three cells of a button image, an icon and a rich-text label.
#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasUpdate.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace UiScenario {

using namespace Engine;
using namespace Engine::UI;

// A row holds 1 background and 3 cells of 3 widgets, 10 in all, so 50 rows make the 500. Changing
// either constant changes what the timings stand for.
constexpr int Rows = 50;
constexpr int CellsPerRow = 3;

// The object must carry a RectTransform, because the lookup's result is dereferenced without a
// check.
inline RectTransform& Rect(GameObject& object) {
    return *object.GetComponent<RectTransform>();
}

// `index` counts through the whole list, not within the row, so object names and label numbers do
// not repeat from row to row.
inline GameObject& Cell(Transform& row, int index, const std::shared_ptr<const Sprite>& frame,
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
    // With no size added, the label's rectangle is exactly the span of its anchors, the right 70
    // percent of the cell.
    Rect(label.GetGameObject()).SetSizeDelta({0.0f, 0.0f});
    label.SetFontSize(28.0f);
    // The tag makes the label more than one plain run of text: index 7 shows "Item 259 gold" with
    // 259 coloured.
    label.SetText("Item <color=#ffd700>" + std::to_string(index * 37) + "</color> gold");
    return cell;
}

// Plain pointers into the built tree, which they do not keep alive.
struct WidgetList {
    Canvas* canvas = nullptr;
    std::vector<Graphic*> graphics;
};

/// Builds the list on a new canvas and settles it (layouts and meshes). `icon` may be null.
inline WidgetList BuildList(const std::shared_ptr<const Sprite>& frame,
                            const std::shared_ptr<const Sprite>& icon) {
    GameObject& canvasObject = RectTransform::CreateObject("Canvas");
    auto& canvas = canvasObject.AddComponent<Canvas>();
    GameObject& list = RectTransform::CreateObject("List", &canvasObject.GetTransform());
    Rect(list).SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    Rect(list).SetSizeDelta({0.0f, 0.0f});
    auto& column = list.AddComponent<VerticalLayoutGroup>();
    column.SetSpacing(4.0f);
    // Rows keep their preferred height instead of sharing out spare space: 50 x 34 plus 49 gaps of
    // 4 is 1896 units.
    column.SetChildForceExpandHeight(false);
    for (int r = 0; r < Rows; ++r) {
        GameObject& row = RectTransform::CreateObject("Row" + std::to_string(r), &list.GetTransform());
        row.AddComponent<Image>().SetSprite(frame);
        row.AddComponent<LayoutElement>().SetPreferredHeight(34.0f);
        auto& cells = row.AddComponent<HorizontalLayoutGroup>();
        cells.SetPadding(RectOffset{8, 8, 2, 2});
        cells.SetSpacing(6.0f);
        // Row 49, cell 2 gets index 49 * 3 + 2 = 149, the last one.
        for (int c = 0; c < CellsPerRow; ++c)
            Cell(row.GetTransform(), r * CellsPerRow + c, frame, icon);
    }
    CanvasUpdate::PerformUpdate();
    return {&canvas, canvasObject.GetComponentsInChildren<Graphic>()};
}

}  // namespace UiScenario
