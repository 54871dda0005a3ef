// Lays out and builds the meshes of a 500-widget interface tree: a list of 50 rows, each a row
// background and three cells of a button image, an icon and a rich-text label.
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/FacadeReset.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasUpdate.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Sprites.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"

using namespace Engine;
using namespace Engine::UI;

namespace {

constexpr int Rows = 50;
constexpr int CellsPerRow = 3;

RectTransform& Rect(GameObject& object) {
    return *object.GetComponent<RectTransform>();
}

GameObject& Cell(Transform& row, int index, const std::shared_ptr<const Sprite>& frame) {
    GameObject& cell = RectTransform::CreateObject("BTN_Cell" + std::to_string(index), &row);
    auto& background = cell.AddComponent<Image>();
    background.SetSprite(frame);
    background.SetType(Image::Type::Sliced);
    cell.AddComponent<Button>();
    auto& icon = RectTransform::CreateObject("IMG_Icon", &cell.GetTransform()).AddComponent<Image>();
    Rect(icon.GetGameObject()).SetAnchors({0.0f, 0.0f}, {0.3f, 1.0f});
    icon.SetType(Image::Type::Filled);
    icon.SetFillAmount(0.6f);
    auto& label = RectTransform::CreateObject("TMP_Label", &cell.GetTransform()).AddComponent<Text>();
    Rect(label.GetGameObject()).SetAnchors({0.3f, 0.0f}, {1.0f, 1.0f});
    Rect(label.GetGameObject()).SetSizeDelta({0.0f, 0.0f});
    label.SetFontSize(28.0f);
    label.SetText("Item <color=#ffd700>" + std::to_string(index * 37) + "</color> gold");
    return cell;
}

// Builds the tree and settles it; returns every graphic.
std::vector<Graphic*> BuildTree() {
    FacadeReset::ResetAll();
    Log::SetEchoToStandardError(false);
    const auto frame =
        Sprites::Register("Textures/UI/Frame", Sprite{"", {64.0f, 64.0f}, {16.0f, 16.0f, 16.0f, 16.0f}});
    GameObject& canvasObject = RectTransform::CreateObject("Canvas");
    canvasObject.AddComponent<Canvas>();
    GameObject& list = RectTransform::CreateObject("List", &canvasObject.GetTransform());
    Rect(list).SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    Rect(list).SetSizeDelta({0.0f, 0.0f});
    auto& column = list.AddComponent<VerticalLayoutGroup>();
    column.SetSpacing(4.0f);
    column.SetChildForceExpandHeight(false);
    for (int r = 0; r < Rows; ++r) {
        GameObject& row = RectTransform::CreateObject("Row" + std::to_string(r), &list.GetTransform());
        row.AddComponent<Image>().SetSprite(frame);
        row.AddComponent<LayoutElement>().SetPreferredHeight(34.0f);
        auto& cells = row.AddComponent<HorizontalLayoutGroup>();
        cells.SetPadding(RectOffset{8, 8, 2, 2});
        cells.SetSpacing(6.0f);
        for (int c = 0; c < CellsPerRow; ++c)
            Cell(row.GetTransform(), r * CellsPerRow + c, frame);
    }
    CanvasUpdate::PerformUpdate();
    return canvasObject.GetComponentsInChildren<Graphic>();
}

// A width change relayouts every row and cell and rebuilds every mesh.
void BM_RelayoutAndRebuild500(benchmark::State& state) {
    const std::vector<Graphic*> graphics = BuildTree();
    bool narrow = false;
    for (auto _ : state) {
        narrow = !narrow;
        Screen::SetSize(narrow ? 1000 : 1080, 1920);
        CanvasUpdate::PerformUpdate();
    }
    state.counters["graphics"] = static_cast<double>(graphics.size());
    FacadeReset::ResetAll();
}
BENCHMARK(BM_RelayoutAndRebuild500)->Unit(benchmark::kMicrosecond);

// Every mesh dirty, no layout change (a colour fade over the whole tree).
void BM_RebuildMeshes500(benchmark::State& state) {
    const std::vector<Graphic*> graphics = BuildTree();
    for (auto _ : state) {
        for (Graphic* graphic : graphics)
            graphic->SetVerticesDirty();
        CanvasUpdate::PerformUpdate();
    }
    state.counters["graphics"] = static_cast<double>(graphics.size());
    FacadeReset::ResetAll();
}
BENCHMARK(BM_RebuildMeshes500)->Unit(benchmark::kMicrosecond);

// The after-update pass of a quiet frame: nothing dirty.
void BM_IdlePass500(benchmark::State& state) {
    BuildTree();
    for (auto _ : state)
        CanvasUpdate::PerformUpdate();
    FacadeReset::ResetAll();
}
BENCHMARK(BM_IdlePass500)->Unit(benchmark::kMicrosecond);

// One pointer press lookup over the whole tree.
void BM_RaycastTopmost500(benchmark::State& state) {
    BuildTree();
    for (auto _ : state)
        benchmark::DoNotOptimize(EventSystem::Raycast({540.0f, 1000.0f}));
    FacadeReset::ResetAll();
}
BENCHMARK(BM_RaycastTopmost500)->Unit(benchmark::kMicrosecond);

}  // namespace
