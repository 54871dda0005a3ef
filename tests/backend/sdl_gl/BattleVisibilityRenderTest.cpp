// What the player must be able to see in a busy battle, read from the pixels of a real offscreen
// window: the hero through the portal's frame, his outline through a unit, and no more damage
// numbers than the HUD's bound in the crowded stage.
#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "backend/sdl_gl/UiOffscreenFixture.h"
#include "content/battle/PortalFrameFade.h"
#include "content/scenarios/CrowdedStage.h"
#include "dunvarra/battle/ai/UnitAIBase.h"
#include "dunvarra/battle/hud/BattleDmgFontManager.h"
#include "dunvarra/battle/hud/BattleUIMain.h"
#include "dunvarra/battle/hud/BattleUI_HeroSilhouette.h"
#include "dunvarra/battle/pool/BattleDmgFont.h"
#include "dunvarra/battle/stage/BattleManager.h"
#include "dunvarra/battle/summon/BattleEnemySummonManager.h"
#include "dunvarra/battle/unit/Player.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Material.h"
#include "engine/ShapeRenderer.h"
#include "engine/Transform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/TextMetrics.h"
#include "support/BattleFixture.h"

namespace {

using Engine::Vector3;
using SdlGlBackend::CapturedImage;

// The game scene (or a scenario) in an offscreen window, drawn by the window build's two
// renderers on demand: the scene, then the interface over it.
class BattleRenderTest : public TestSupport::BattleFixture {
protected:
    void SetUp() override {
        TestSupport::PinOffscreenDrivers();
        BattleFixture::SetUp();
        if (HasFatalFailure()) return;
        std::string error;
        _window = SdlGlBackend::SdlWindow::Open({}, error);
        ASSERT_NE(_window, nullptr) << error;
        _scene = SdlGlBackend::GlRenderer::Create(error);
        ASSERT_NE(_scene, nullptr) << error;
        ASSERT_NE(TestSupport::InterfaceFont(), nullptr);
        Engine::UI::TextMetrics::Set(
            std::make_shared<SdlGlBackend::TtfTextMetrics>(TestSupport::InterfaceFont()));
        _ui = SdlGlBackend::GlUiRenderer::Create(TestSupport::InterfaceFont(), error);
        ASSERT_NE(_ui, nullptr) << error;
        _size = _window->DrawableSize();
        Engine::UI::Screen::SetSize(_size.x, _size.y);
    }
    void TearDown() override {
        _ui.reset();
        _scene.reset();
        _window.reset();
        BattleFixture::TearDown();
    }

    CapturedImage Draw(bool withInterface) {
        _scene->Render(_size);
        if (withInterface) _ui->Render(_size);
        return SdlGlBackend::ScreenCapture::CaptureBackBuffer(_size);
    }

    // The hero's middle on screen, in pixels from the top-left corner.
    Engine::Vector2Int HeroOnScreen() const {
        const Vector3 screen = BattleManager().MainCam()->WorldToScreenPoint(
            ThePlayer().GetTransform().Position() +
            Vector3(0.0f, Dunvarra::Battle::BattleUI_HeroSilhouette::HeroHeight * 0.5f, 0.0f));
        return {static_cast<int>(screen.x), _size.y - 1 - static_cast<int>(screen.y)};
    }

    // A unit that stays where it is put, whatever hits it.
    static Dunvarra::Battle::Unit& Still(Dunvarra::Battle::Unit& unit) {
        if (unit.AI() != nullptr) unit.AI()->RestAI(9999.0f);
        unit.Stat().MaxHp = Engine::BigInt::Pow10(30);
        unit.RefillFullHp();
        return unit;
    }

    // Draws only the shapes under the given objects (those shown now), so that no other unit
    // stands in the way of what a test looks at.
    static void DrawOnlyUnder(const std::vector<const Engine::GameObject*>& kept) {
        for (Engine::ShapeRenderer* shape : Engine::ShapeRenderer::All()) {
            bool under = false;
            for (const Engine::Transform* up = &shape->GetTransform(); up != nullptr && !under;
                 up = up->Parent())
                under = std::find(kept.begin(), kept.end(), &up->GetGameObject()) != kept.end();
            if (!under) shape->SetEnabled(false);
        }
    }
    // The hero's shapes that are drawn now; hidden and shown again by SetHeroDrawn.
    void SetHeroDrawn(bool drawn) {
        if (_heroShapes.empty())
            for (Engine::ShapeRenderer* shape :
                 ThePlayer().GetGameObject().GetComponentsInChildren<Engine::ShapeRenderer>())
                if (shape->IsDrawn()) _heroShapes.push_back(shape);
        for (Engine::ShapeRenderer* shape : _heroShapes)
            shape->SetEnabled(drawn);
    }

    std::vector<Engine::ShapeRenderer*> _heroShapes;
    std::unique_ptr<SdlGlBackend::SdlWindow> _window;
    std::unique_ptr<SdlGlBackend::GlRenderer> _scene;
    std::unique_ptr<SdlGlBackend::GlUiRenderer> _ui;
    Engine::Vector2Int _size;
};

// Pixels of the square of `half` pixels around `centre` for which `test` holds.
template <typename Test>
int CountAround(const CapturedImage& image, Engine::Vector2Int centre, int half, Test test) {
    int count = 0;
    for (int y = std::max(0, centre.y - half); y < std::min(image.height, centre.y + half); ++y)
        for (int x = std::max(0, centre.x - half); x < std::min(image.width, centre.x + half); ++x)
            if (test(x, y)) ++count;
    return count;
}

// Pixels of the square that differ clearly between two pictures of the same frame.
int DifferingAround(const CapturedImage& a, const CapturedImage& b, Engine::Vector2Int centre, int half) {
    return CountAround(a, centre, half, [&](int x, int y) {
        const auto p = a.Pixel(x, y), q = b.Pixel(x, y);
        int difference = 0;
        for (int c = 0; c < 3; ++c)
            difference += std::abs(int{p[c]} - int{q[c]});
        return difference > 30;
    });
}

// Past the gate, the camera behind him looks at the hero through the portal's frame. The frame
// gives way: hiding the hero changes the pixels at his place. Drawn again, the frame hides him
// there, which shows that the spot is one the frame would cover.
TEST_F(BattleRenderTest, ThePortalFrameIsNotDrawnBetweenTheCameraAndTheHero) {
    Manager::SetCurStage(2);
    ASSERT_TRUE(RunUntilPhase(Phase::BATTLE, 5.0));
    Still(ThePlayer());
    // Before the gate first, as a player walks up to it, then just past it.
    for (const float ahead : {-6.0f, 3.0f}) {
        const Vector3 portal = SummonManager().PortalAnchor()->Position();
        ThePlayer().MoveToDest({portal.x, 0.0f, portal.z + ahead});
        RunSeconds(1.0);
    }
    auto* fade = SummonManager()
                     .PortalAnchor()
                     ->Find("Portal_Red")
                     ->GetGameObject()
                     .GetComponent<Content::Battle::PortalFrameFade>();
    ASSERT_NE(fade, nullptr);
    ASSERT_TRUE(fade->Occludes()) << "the frame stands on the line from the camera to the hero";

    // The enemies out of the portal would cover him as well: only he and the portal are drawn.
    DrawOnlyUnder({&ThePlayer().GetGameObject(), &SummonManager().PortalAnchor()->GetGameObject()});
    const Engine::Vector2Int hero = HeroOnScreen();
    const CapturedImage seen = Draw(false);
    SetHeroDrawn(false);
    const CapturedImage without = Draw(false);
    EXPECT_GT(DifferingAround(seen, without, hero, 6), 100)
        << "the hero shows at " << hero.x << "," << hero.y;

    // The frame forced back in, opaque, in front of him.
    fade->SetEnabled(false);
    for (Engine::ShapeRenderer* shape :
         fade->GetGameObject().GetComponentsInChildren<Engine::ShapeRenderer>(true)) {
        shape->SetEnabled(true);
        if (const auto& material = shape->GetMaterial()) {
            Engine::Color colour = material->GetColor();
            colour.a = 1.0f;
            material->SetColor(colour);
        }
    }
    const CapturedImage framedWithout = Draw(false);
    SetHeroDrawn(true);
    const CapturedImage framed = Draw(false);
    EXPECT_LT(DifferingAround(framed, framedWithout, hero, 6), 20) << "a drawn frame would hide him";
}

// A brute on the line from the camera to the hero: his outline is drawn over it in the outline's
// colour around his place on screen; with the brute gone aside it fades away.
TEST_F(BattleRenderTest, TheHerosOutlineShowsWhereAUnitCoversHim) {
    ASSERT_TRUE(RunUntilPhase(Phase::BATTLE, 5.0));
    Still(ThePlayer());
    RunSeconds(1.0);
    const auto onTheLine = [this] {
        const Vector3 eye = BattleManager().MainCam()->GetTransform().Position();
        const Vector3 hero = ThePlayer().GetTransform().Position() + Vector3(0.0f, 1.15f, 0.0f);
        const float t = std::min(0.95f, (eye.y - 1.6f) / (eye.y - hero.y));
        Vector3 at = eye + (hero - eye) * t;
        at.y = 0.0f;
        return at;
    };
    Dunvarra::Battle::Unit* brute = BattleManager().CreateEnemy("E_Tanker", onTheLine(), false);
    ASSERT_NE(brute, nullptr);
    Still(*brute);
    for (int frame = 0; frame < 30; ++frame) {
        brute->MoveToDest(onTheLine());
        RunFrame();
    }
    // The outline's light cyan (0x66e3ff), where neither the lane nor the units have it.
    const auto outlined = [](const CapturedImage& image) {
        return [&image](int x, int y) {
            const auto p = image.Pixel(x, y);
            return p[0] > 60 && p[0] < 170 && p[1] > 190 && p[2] > 220;
        };
    };
    // The outline stands 2.3 units tall: a box of its height around his middle holds it.
    const int half = static_cast<int>(0.6f * static_cast<float>(_size.y) / 6.0f);
    const CapturedImage covered = Draw(true);
    const int ink = CountAround(covered, HeroOnScreen(), half, outlined(covered));
    EXPECT_GT(ink, 80) << "the outline over the brute";

    brute->MoveToDest(onTheLine() + Vector3(4.0f, 0.0f, 0.0f));
    RunSeconds(0.5);
    const CapturedImage clear = Draw(true);
    EXPECT_LT(CountAround(clear, HeroOnScreen(), half, outlined(clear)), ink / 10) << "nothing covers him";
}

class CrowdedRenderTest : public BattleRenderTest {
protected:
    SceneBuilder Scene() const override { return Content::BuildCrowdedStage; }
};

// The crowded stage under fire: every damage number up is tried alone, hidden and shown, and
// counted when the picture changes. At most the bound are drawn, and the crowd does bring many up.
TEST_F(CrowdedRenderTest, NoMoreThanTheBoundOfDamageNumbersAreDrawn) {
    RunFrames(300);
    const auto* manager = Hud().DmgFontManager();
    ASSERT_NE(manager, nullptr);
    const std::vector<Dunvarra::Battle::BattleDmgFont*> numbers =
        Hud().GetGameObject().GetComponentsInChildren<Dunvarra::Battle::BattleDmgFont>(false);
    // The numbers are the interface's: the scene's shapes are left out, so each picture is quick.
    DrawOnlyUnder({});
    const CapturedImage all = Draw(true);
    int drawn = 0;
    for (Dunvarra::Battle::BattleDmgFont* number : numbers) {
        Engine::GameObject& object = number->GetGameObject();
        object.SetActive(false);
        const CapturedImage without = Draw(true);
        object.SetActive(true);
        int differing = 0;
        for (std::size_t i = 0; i < all.rgb.size(); ++i)
            if (std::abs(int{all.rgb[i]} - int{without.rgb[i]}) > 20) ++differing;
        if (differing > 20) ++drawn;
    }
    EXPECT_LE(drawn, Dunvarra::Battle::BattleDmgFontManager::MaxShown);
    EXPECT_GE(drawn, Dunvarra::Battle::BattleDmgFontManager::MaxShown / 2) << "the crowd brings many up";
}

}  // namespace
