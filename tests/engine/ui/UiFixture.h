#pragma once

#include <string>

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "support/FrameFixture.h"

namespace UiTestSupport {

using Engine::Vector2;

/// A screen-sized canvas at scale 1 on the default 1080 x 1920 screen, so that canvas units,
/// world units and screen pixels coincide.
class UiFixture : public TestSupport::FrameFixture {
protected:
    void SetUp() override { canvas = &MakeCanvas("Canvas", 0); }

    static Engine::UI::Canvas& MakeCanvas(std::string name, int sortingOrder) {
        Engine::GameObject& object = Engine::UI::RectTransform::CreateObject(std::move(name));
        auto& made = object.AddComponent<Engine::UI::Canvas>();
        made.SetSortingOrder(sortingOrder);
        return made;
    }

    /// A rectangle anchored at the parent's lower-left corner with its centre at `center`
    /// (screen pixels when the parent is the canvas).
    static Engine::UI::RectTransform& MakeRect(std::string name, Engine::Transform& parent, Vector2 center,
                                               Vector2 size) {
        auto& rect = *Engine::UI::RectTransform::CreateObject(std::move(name), &parent)
                          .GetComponent<Engine::UI::RectTransform>();
        rect.SetAnchors(Vector2(0.0f), Vector2(0.0f));
        rect.SetSizeDelta(size);
        rect.SetAnchoredPosition(center);
        return rect;
    }

    /// A rectangle with one component of type T on it.
    template <typename T>
    static T& MakeWidget(std::string name, Engine::Transform& parent, Vector2 center, Vector2 size) {
        return MakeRect(std::move(name), parent, center, size).GetGameObject().template AddComponent<T>();
    }

    Engine::Transform& Root() const { return canvas->GetTransform(); }

    static void Pointer(Vector2 position, bool pressed, int id = 0) {
        Engine::UI::EventSystem::ProcessPointer(id, position, pressed);
    }
    static void Tap(Vector2 position) {
        Pointer(position, true);
        Pointer(position, false);
    }

    static void UpdateCanvases() { Engine::UI::Canvas::ForceUpdateCanvases(); }

    Engine::UI::Canvas* canvas = nullptr;
};

}  // namespace UiTestSupport
