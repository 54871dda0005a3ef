/*
 * Turns the keys of a draw into results and plays them as cards popping in one after another.
 * ResultsOf builds the results, Show fills the cells once, and Animate then derives every scale
 * and glow from the elapsed time alone, so finishing early is just a matter of moving that time
 * forward. Results and shown cells are matched by index throughout, which makes ShownCells the one
 * place that decides which cell shows which result.
 */
#include "dunvarra/ui/DrawRevealPopup.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "dunvarra/Config.h"
#include "dunvarra/SO_ConfigData.h"
#include "dunvarra/TorvinExtension_Numbers.h"
#include "dunvarra/common/E_Rarity.h"
#include "dunvarra/common/LocalDataManager.h"
#include "dunvarra/ui/CardKind.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprites.h"
#include "engine/ui/Text.h"
#include "kelvaro/statics/ExtensionMethod.h"

namespace Dunvarra::UI {

namespace {
constexpr Engine::Color NewColour{1.0f, 0.85f, 0.2f, 1.0f};

void SetSprite(Engine::UI::Image* image, const std::string& path) {
    if (image == nullptr) return;
    // An empty or unknown path clears the image, so a reused cell does not keep the picture of an
    // earlier draw.
    const bool known = !path.empty() && Engine::UI::Sprites::Exists(path);
    image->SetSprite(known ? Engine::UI::Sprites::Load(path) : nullptr);
}

// How far a cell has popped in, 0..1, with a small overshoot on the way.
float PopScale(float t) {
    // The two slopes meet at 1.15 when t is 0.7: t = 0.35 gives 0.575, and t = 0.85 gives 1.075 on
    // the way back to 1.
    if (t <= 0.0f) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    return t < 0.7f ? 1.15f * t / 0.7f : 1.15f - 0.15f * (t - 0.7f) / 0.3f;
}
}  // namespace

void DrawRevealPopup::Bind(Cell single, std::vector<Cell> grid, Engine::UI::Text* hint,
                           Engine::UI::Button* skip) {
    _single = single;
    _grid = std::move(grid);
    _hint = hint;
    // Each call adds a listener, so binding the same button twice would make one tap act twice.
    if (skip != nullptr) skip->OnClick().AddListener([this] { Tap(); });
}

std::vector<DrawResult> DrawRevealPopup::ResultsOf(const CardKind& kind,
                                                   const std::vector<std::string>& ownedBefore,
                                                   const std::vector<std::string>& keys) {
    // Grows as the keys are walked, so a repeat within the batch is not new: with "a" owned, the
    // keys b, a, b give new, not new, not new.
    std::vector<std::string> seen = ownedBefore;
    std::vector<DrawResult> results;
    for (const std::string& key : keys) {
        DrawResult result;
        result.type = kind.type;
        result.id = key;
        result.rarity = kind.rarityOf(key);
        result.isNew = std::find(seen.begin(), seen.end(), key) == seen.end();
        if (result.isNew) seen.push_back(key);
        // Looks up the holdings as they are now, so the draw must already have been granted. Both
        // copies of a repeated card show the same final count; a card not found as owned keeps 0
        // of 1.
        if (const auto own = kind.owned(key)) {
            const CardProgress progress = CardProgress::Of(*own);
            result.count = progress.count;
            result.need = progress.need;
        }
        results.push_back(std::move(result));
    }
    return results;
}

void DrawRevealPopup::Show(std::vector<DrawResult> results) {
    // Results beyond the grid are dropped from the end: of 12, the first 10 stay.
    if (results.size() > static_cast<std::size_t>(GridCells)) results.resize(GridCells);
    _results = std::move(results);
    _elapsed = 0.0f;
    Pop();
    const bool one = _results.size() == 1;
    if (_single.root != nullptr) _single.root->SetActive(one);
    // Also hides cells left on by a larger draw; an empty draw hides the whole grid and the single
    // cell.
    for (std::size_t i = 0; i < _grid.size(); ++i)
        if (_grid[i].root != nullptr) _grid[i].root->SetActive(!one && i < _results.size());
    const std::vector<const Cell*> cells = ShownCells();
    for (std::size_t i = 0; i < cells.size(); ++i)
        Fill(*cells[i], _results[i]);
    RefreshTexts();
    // Applies time zero at once, so no card appears at the scale left by the previous reveal
    // before the first Update.
    Animate();
}

// The pointers refer to this popup's own cells and go stale when Bind replaces the grid. The list
// is never longer than the results, so its index is valid in both.
std::vector<const DrawRevealPopup::Cell*> DrawRevealPopup::ShownCells() const {
    std::vector<const Cell*> cells;
    if (_results.size() == 1) {
        cells.push_back(&_single);
        return cells;
    }
    for (std::size_t i = 0; i < _results.size() && i < _grid.size(); ++i)
        cells.push_back(&_grid[i]);
    return cells;
}

bool DrawRevealPopup::Revealing() const {
    // The last card starts after all the delays: ten cards take 0.35 + 9 * 0.08 = 1.07 seconds.
    // The lower bound of 1 keeps the unsigned subtraction from wrapping when there are no results.
    const float end =
        PopSeconds + StaggerSeconds * static_cast<float>(std::max<std::size_t>(_results.size(), 1) - 1);
    return _elapsed < end;
}

void DrawRevealPopup::Tap() {
    if (!GetGameObject().ActiveSelf()) return;
    if (Revealing()) {
        // Far beyond the end for any number of cards, so all stand at full size and the next tap
        // closes the popup.
        _elapsed = 1e6f;
        Animate();
        return;
    }
    Close();
}

void DrawRevealPopup::Update() {
    // Engine time: a reveal opened during a slow motion is not slowed with the battle.
    _elapsed += Engine::Time::UnscaledDeltaTime();
    Animate();
}

void DrawRevealPopup::RefreshTexts() {
    if (_hint != nullptr) _hint->SetText(Kelvaro::Statics::ExtensionMethod::Locale("TAP_TO_CONTINUE"));
    const std::vector<const Cell*> cells = ShownCells();
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const DrawResult& result = _results[i];
        if (cells[i]->badge == nullptr) continue;
        cells[i]->badge->SetText(result.isNew ? Kelvaro::Statics::ExtensionMethod::Locale("NEW")
                                              : Kelvaro::Statics::ExtensionMethod::Locale(
                                                    "DUPLICATE_COUNT", std::to_string(result.count) + "/" +
                                                                           std::to_string(result.need)));
        cells[i]->badge->SetColor(result.isNew ? NewColour : Engine::Color{1.0f, 1.0f, 1.0f, 1.0f});
    }
}

void DrawRevealPopup::Fill(const Cell& cell, const DrawResult& result) const {
    const CardKind* kind = CardKind::Of(result.type);
    const auto rarity = static_cast<Common::E_Rarity>(result.rarity);
    const Engine::Color colour = TorvinExtension::ParseColor_Hex(Config::GetRarityColor(rarity));
    // Only the hue is set here, with the glow invisible; Animate reads this colour back each frame
    // and replaces just the alpha.
    if (cell.glow != nullptr) cell.glow->SetColor({colour.r, colour.g, colour.b, 0.0f});
    if (const auto* config = Common::LocalDataManager::SO_Config();
        config != nullptr && result.rarity >= 0 &&
        static_cast<std::size_t>(result.rarity) < config->UIFrame_Rarity.size())
        SetSprite(cell.frame, config->UIFrame_Rarity[static_cast<std::size_t>(result.rarity)]);
    // A type without a card kind shows no picture, and its raw id serves as the name.
    SetSprite(cell.face, kind != nullptr ? kind->facePath(result.id) : std::string());
    if (cell.name != nullptr) cell.name->SetText(kind != nullptr ? kind->nameOf(result.id) : result.id);
    if (cell.rarity != nullptr) {
        cell.rarity->SetText(Config::GetRarityName(rarity));
        cell.rarity->SetColor(colour);
    }
}

void DrawRevealPopup::Animate() {
    const std::vector<const Cell*> cells = ShownCells();
    for (std::size_t i = 0; i < cells.size(); ++i) {
        // Negative until the card's turn, which keeps both its scale and its glow at zero. At 0.30
        // seconds the third card has t = (0.30 - 0.16) / 0.35 = 0.4 and a scale of about 0.66.
        const float t = (_elapsed - StaggerSeconds * static_cast<float>(i)) / PopSeconds;
        const float scale = PopScale(t);
        if (cells[i]->root != nullptr) cells[i]->root->GetTransform().SetLocalScale({scale, scale, 1.0f});
        if (cells[i]->glow == nullptr) continue;
        // The glow swells with the card, then breathes; rarer cards glow stronger.
        Engine::Color glow = cells[i]->glow->GetColor();
        // Runs from 0.45 at rarity 0 to 0.93 at rarity 6. The breath factor swings between 0.7 and
        // 1, so the glow's alpha stays below 1.
        const float strength = 0.45f + 0.08f * static_cast<float>(std::clamp(_results[i].rarity, 0, 6));
        const float breath = 0.85f + 0.15f * std::sin(std::max(0.0f, _elapsed) * 4.0f);
        glow.a = std::clamp(t, 0.0f, 1.0f) * strength * breath;
        cells[i]->glow->SetColor(glow);
    }
}

}  // namespace Dunvarra::UI
