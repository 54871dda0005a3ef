// `--scene draw-reveal`, `draw-ten`: the summon page's draw and its reveal, one card or ten, for
// pictures of the reveal.
#include <cstdint>

#include "content/BattleScene.h"
#include "content/menus/CardPagesView.h"
#include "content/scenarios/Scenarios.h"
#include "dunvarra/common/BehaviourBase.h"
#include "dunvarra/common/UserData.h"
#include "dunvarra/ui/CardPage.h"
#include "dunvarra/ui/CardPage_Contents.h"
#include "dunvarra/ui/OutgameUIMain.h"
#include "dunvarra/ui/OutgameUI_Menus.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"

namespace Content {

namespace {

namespace Game = Dunvarra::Battle;

// Once the fight's framing has settled, opens the summon page and draws `times` cards.
class DrawShowcase final : public Dunvarra::Common::BehaviourBase {
public:
    // Compared with the engine's own frame count rather than with time since the component
    // appeared, so the wait is measured in frames, not seconds.
    static constexpr std::int64_t ActFrame = 240;

    // `times` sets both the gold handed out and the number of cards drawn, so the two stay
    // matched.
    explicit DrawShowcase(int times) : _times(times) {}

    void Update() override {
        Game::OutgameUIMain* root = Game::OutgameUIMain::Shared();
        if (_done || root == nullptr || !root->Initialized() || Engine::Time::FrameCount() < ActFrame) return;
        // Set before the page is looked up: if a menu, its button or the page is missing, the
        // showcase ends there instead of trying again every frame.
        _done = true;
        Dunvarra::UI::OutgameUI_Menus* menus = root->Menu();
        Dunvarra::UI::CardPage* page = Content::Menus::CardPagesView::SummonPage();
        if (menus == nullptr || menus->BTN_Summons == nullptr || page == nullptr) return;
        menus->OpenMenu(Dunvarra::UI::E_MenuType::Summon, menus->BTN_Summons->GetTransform().Position().x);
        // Pays for the draw beforehand, in proportion to its size: with `_times` at 10 this adds
        // ten times GachaCost, so the draw doesn't depend on the gold in the save.
        Dunvarra::Common::UserData::AddGold(
            Engine::BigInt(Dunvarra::UI::CardPage_Contents::GachaCost * _times), false);
        page->Contents()->DrawMany(_times);
    }

private:
    int _times;
    bool _done = false;
};

Scenario Draw(const char* name, const char* summary, int times) {
    return Scenario{name, summary,
                    [times]() -> Engine::GameObject& {
                        // Runs only when the scenario is built, long after Draw has returned,
                        // which is why `times` is captured by value.
                        BuildBattleScene();
                        Engine::GameObject& root = Engine::GameObject::Create("DrawShowcase");
                        root.AddComponent<DrawShowcase>(times);
                        return root;
                    },
                    Scenario::Needs::GameData};
}

// Constructed during static initialisation, so the scenario can be found by name without any call
// from elsewhere.
const Scenarios::Registrar one{Draw("draw-reveal", "a summon drawn and revealed over its page", 1)};
const Scenarios::Registrar ten{Draw("draw-ten", "ten summons drawn at once, revealed together", 10)};

}  // namespace

}  // namespace Content
