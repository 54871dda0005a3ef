/*
 * Draws the level strip of an owned card and holds static helpers for bars and button pictures.
 * Show looks up the owned record, derives the progress figures from it in one step, so that text,
 * bar and badge agree, and hands the bar's share to SetFill.
 */
#include "dunvarra/ui/ItemCardParts.h"

#include <string>

#include "dunvarra/SO_ConfigData.h"
#include "dunvarra/common/LocalDataManager.h"
#include "dunvarra/common/NumberText.h"
#include "dunvarra/ui/CardKind.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprites.h"
#include "engine/ui/Text.h"

namespace Dunvarra::UI {

void ItemCardParts::Bind(Engine::UI::Text* level, Engine::UI::Image* countFill, Engine::UI::Text* count,
                         Engine::GameObject* levelUp) {
    _TMP_Level = level;
    _IMG_CountFill = countFill;
    _TMP_Count = count;
    _GO_LevelUp = levelUp;
}

void ItemCardParts::SetEmptyInfo() {
    GetGameObject().SetActive(false);
}

// The bar grows by its x scale alone: a fill of 0.4 gives 0.4 of the full width with the blue
// sprite, 1.0 the full width with the green one. The width is set before the config check, so it
// is right even without a config.
void ItemCardParts::SetFill(Engine::UI::Image& bar, float fill) {
    Engine::Transform& transform = bar.GetGameObject().GetTransform();
    const Engine::Vector3 scale = transform.LocalScale();
    transform.SetLocalScale({fill, scale.y, scale.z});
    const auto* config = Common::LocalDataManager::SO_Config();
    if (config == nullptr) return;
    bar.SetSprite(
        Engine::UI::Sprites::Load(fill >= 1.0f ? config->Sprite_Slider_Green : config->Sprite_Slider_Blue));
}

void ItemCardParts::SetButtonSprite(Engine::UI::Button* button, const std::string& path) {
    if (button == nullptr) return;
    if (auto* image = button->GetGameObject().GetComponent<Engine::UI::Image>())
        image->SetSprite(Engine::UI::Sprites::Load(path));
}

void ItemCardParts::Show(const CardKind& kind, std::string_view id) {
    const auto own = kind.owned(id);
    // An id the player does not own leaves texts, bar and badge untouched.
    if (!own) return;
    const CardProgress progress = CardProgress::Of(*own);
    if (_TMP_Level) _TMP_Level->SetText(Common::NumberText::Level(own->Level));
    if (_TMP_Count) _TMP_Count->SetText(std::to_string(progress.count) + "/" + std::to_string(progress.need));
    if (_IMG_CountFill) SetFill(*_IMG_CountFill, progress.fill);
    if (_GO_LevelUp) _GO_LevelUp->SetActive(progress.full);
}

}  // namespace Dunvarra::UI
