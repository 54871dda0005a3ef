#pragma once

#include <memory>
#include <string>

#include "backend/sdl_gl/GlUiRenderer.h"
#include "backend/sdl_gl/OffscreenFixture.h"
#include "backend/sdl_gl/TtfFont.h"
#include "backend/sdl_gl/TtfTextMetrics.h"
#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/TextMetrics.h"

namespace TestSupport {

/// The interface font, opened once for the whole test program.
inline const std::shared_ptr<SdlGlBackend::TtfFont>& InterfaceFont() {
    static const std::shared_ptr<SdlGlBackend::TtfFont> font = [] {
        std::string error;
        auto opened = SdlGlBackend::TtfFont::OpenInterfaceFont(error);
        EXPECT_NE(opened, nullptr) << error;
        return opened;
    }();
    return font;
}

/// A root canvas at one pixel per canvas unit.
inline Engine::Transform& MakeCanvas(int sortingOrder = 0) {
    Engine::GameObject& object = Engine::UI::RectTransform::CreateObject("Canvas");
    object.AddComponent<Engine::UI::Canvas>().SetSortingOrder(sortingOrder);
    return object.GetTransform();
}

/// A rectangle anchored at the parent's lower-left corner with its centre at `center`.
inline Engine::GameObject& MakeRect(std::string name, Engine::Transform& parent, Engine::Vector2 center,
                                    Engine::Vector2 size) {
    Engine::GameObject& object = Engine::UI::RectTransform::CreateObject(std::move(name), &parent);
    auto& rect = *object.GetComponent<Engine::UI::RectTransform>();
    rect.SetAnchors(Engine::Vector2(0.0f), Engine::Vector2(0.0f));
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(center);
    return object;
}

/// A rectangle with one component of type T on it.
template <typename T>
T& MakeWidget(std::string name, Engine::Transform& parent, Engine::Vector2 center, Engine::Vector2 size) {
    return MakeRect(std::move(name), parent, center, size).AddComponent<T>();
}

/// The offscreen window with the interface drawn over the scene, as the window build wires it:
/// the screen is the drawable and the real font measures texts.
class UiOffscreenFixture : public OffscreenFixture {
protected:
    void SetUp() override {
        OffscreenFixture::SetUp();
        if (HasFatalFailure()) return;
        const Engine::Vector2Int size = _window->DrawableSize();
        Engine::UI::Screen::SetSize(size.x, size.y);
        ASSERT_NE(InterfaceFont(), nullptr);
        Engine::UI::TextMetrics::Set(std::make_shared<SdlGlBackend::TtfTextMetrics>(InterfaceFont()));
        std::string error;
        _ui = SdlGlBackend::GlUiRenderer::Create(InterfaceFont(), error);
        ASSERT_NE(_ui, nullptr) << error;
        Engine::FrameLoop::OnRender().AddListener([this] { _ui->Render(_window->DrawableSize()); });
    }

    void TearDown() override {
        Engine::FrameLoop::ResetHooks();
        _ui.reset();
        OffscreenFixture::TearDown();
    }

    std::unique_ptr<SdlGlBackend::GlUiRenderer> _ui;
};

}  // namespace TestSupport
