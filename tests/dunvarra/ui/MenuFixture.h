#pragma once

#include <string>
#include <string_view>

#include "dunvarra/ui/OutgameUIMain.h"
#include "dunvarra/ui/OutgameUI_Menus.h"
#include "dunvarra/ui/OutgameUI_Top.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "support/BattleFixture.h"

namespace MenuTestSupport {

/// The game scene with its menu layer, driven by a scripted pointer (screen pixels; the headless
/// screen is 1080 x 1920).
class MenuFixture : public TestSupport::BattleFixture {
protected:
    Dunvarra::Battle::OutgameUIMain& Root() const { return *Dunvarra::Battle::OutgameUIMain::Shared(); }
    Dunvarra::UI::OutgameUI_Menus& Menus() const { return *Root().Menu(); }
    Dunvarra::UI::OutgameUI_Top& Top() const { return *Root().Top(); }

    /// The centre of a widget on screen.
    static Engine::Vector2 CentreOf(const Engine::Component& widget) {
        const auto* rect = widget.GetGameObject().GetComponent<Engine::UI::RectTransform>();
        const auto corners = rect->GetWorldCorners();
        return {(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f};
    }

    /// Presses the pointer on the widget, holds it `heldFrames` frames, and releases it there.
    void Tap(const Engine::Component& widget, int heldFrames = 1) {
        const Engine::Vector2 at = CentreOf(widget);
        Engine::Input::FeedPointer(at, true);
        RunFrames(heldFrames);
        Engine::Input::FeedPointer(at, false);
        RunFrame();
    }

    /// Presses and releases on the widget `times` times, all fed before one frame runs (a quick
    /// tap on a slow frame).
    void TapsInOneFrame(const Engine::Component& widget, int times = 1) {
        const Engine::Vector2 at = CentreOf(widget);
        for (int i = 0; i < times; ++i) {
            Engine::Input::FeedPointer(at, true);
            Engine::Input::FeedPointer(at, false);
        }
        RunFrame();
    }

    /// Presses on the widget and keeps the pointer down for `seconds`; `eachFrame` runs after
    /// every frame.
    template <typename EachFrame>
    void Hold(const Engine::Component& widget, double seconds, EachFrame eachFrame) {
        const Engine::Vector2 at = CentreOf(widget);
        Engine::Input::FeedPointer(at, true);
        const int frames = static_cast<int>(seconds * 60.0 + 0.5);
        for (int i = 0; i < frames; ++i) {
            RunFrame();
            eachFrame();
        }
    }
    void Release(const Engine::Component& widget) {
        Engine::Input::FeedPointer(CentreOf(widget), false);
        RunFrame();
    }

    /// The text of the widget named `name` under `root` (empty when there is none).
    static std::string TextUnder(const Engine::GameObject& root, std::string_view name) {
        for (auto* text : root.GetComponentsInChildren<Engine::UI::Text>(true))
            if (text->GetGameObject().Name() == name) return text->GetText();
        return {};
    }
};

}  // namespace MenuTestSupport
