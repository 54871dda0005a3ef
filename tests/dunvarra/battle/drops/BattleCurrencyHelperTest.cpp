/*
 * Checks that gold gained at a world point is credited and starts the counter's effect at the
 * matching canvas point, and that spending in battle raises no toast. The fixture plays the part
 * of the gold counter: its hook passes the canvas and two callbacks to the helper, and these store
 * what they receive in optionals. An empty optional therefore means that the callback has not run
 * since the last reset.
 */
#include <gtest/gtest.h>

#include <optional>

#include "dunvarra/battle/drops/BattleCurrencyHelper.h"
#include "dunvarra/battle/stage/BattleManager.h"
#include "dunvarra/common/UserData.h"
#include "dunvarra/common/UserData_Currency.h"
#include "engine/BigInt.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "support/BattleFixture.h"
#include "support/ToastRecorder.h"

namespace {

using Dunvarra::Battle::BattleCurrencyHelper;
using Dunvarra::Common::UserData;
using Engine::BigInt;
using Engine::Vector3;

class BattleCurrencyHelperTest : public TestSupport::BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        Engine::GameObject& root = Engine::UI::RectTransform::CreateObject("CounterCanvas");
        canvas = &root.AddComponent<Engine::UI::Canvas>();
        canvas->SetUiScaleMode(Engine::UI::Canvas::ScaleMode::ScaleWithScreenSize);
        canvas->SetReferenceResolution({1080.0f, 1920.0f});
        RunFrame();
        BattleCurrencyHelper::CounterHook hook;
        hook.canvas = canvas;
        hook.setUseAbsorbFx = [this](bool use) { useAbsorbFx = use; };
        hook.setSpreadPoint = [this](const Vector3& point) { spreadPoint = point; };
        BattleCurrencyHelper::SetGoldCounter(hook);
    }

    const Engine::Camera& Camera() const { return *BattleManager().MainCam(); }
    Vector3 CanvasCentre() const { return canvas->GetRectTransform()->Position(); }

    Engine::UI::Canvas* canvas = nullptr;
    std::optional<bool> useAbsorbFx;
    std::optional<Vector3> spreadPoint;
};

// The counter's collect effect starts over the world point: the middle of the view is the middle
// of the canvas, a point to the camera's right or above lies right of or above it.
TEST_F(BattleCurrencyHelperTest, GoldFromTheWorldStartsItsEffectOverThePoint) {
    const Engine::Transform& eye = Camera().GetTransform();
    // A point straight along the camera's forward axis projects to the middle of the view at
    // whatever distance, here 12 units.
    const Vector3 ahead = eye.Position() + eye.Forward() * 12.0f;
    struct Case {
        Vector3 world;
        int xSign;  // of the canvas point's offset from the centre
        int ySign;
    };
    // The second and third points move 2 units along one camera axis each, so just one sign may
    // differ from 0.
    const Case cases[] = {{ahead, 0, 0}, {ahead + eye.Right() * 2.0f, 1, 0}, {ahead + eye.Up() * 2.0f, 0, 1}};
    for (const Case& c : cases) {
        const BigInt gold = UserData::Currency().Gold();
        // Without the reset, a point left by the previous case could pass for this one's.
        spreadPoint.reset();
        BattleCurrencyHelper::AddGold_FromWorld(BigInt(25), true, c.world);
        EXPECT_EQ(UserData::Currency().Gold(), gold + 25);
        EXPECT_EQ(useAbsorbFx, true);
        ASSERT_TRUE(spreadPoint.has_value());
        const Vector3 offset = *spreadPoint - CanvasCentre();
        // Offsets of up to 1 either way count as centred, which absorbs rounding in the
        // projection: 0.4 gives 0, 35 gives 1.
        auto sign = [](float v) { return v > 1.0f ? 1 : v < -1.0f ? -1 : 0; };
        EXPECT_EQ(sign(offset.x), c.xSign) << offset.x;
        EXPECT_EQ(sign(offset.y), c.ySign) << offset.y;
    }
    // useAbsorbFx still holds true from the loop, so reading false below proves that the callback
    // ran again.
    spreadPoint.reset();
    BattleCurrencyHelper::AddGold_FromWorld(BigInt(25), false, ahead);
    EXPECT_EQ(useAbsorbFx, false);
    EXPECT_FALSE(spreadPoint.has_value()) << "no effect, no start point";
}

// The battle spends quietly: a spend it cannot afford fails without a toast, even when asked for one.
TEST_F(BattleCurrencyHelperTest, SpendingNeverPopsUp) {
    const TestSupport::ToastRecorder toasts;
    // One more than the player owns is the smallest sum that cannot be paid.
    const BigInt tooMuch = UserData::Currency().Gem() + 1;
    EXPECT_FALSE(BattleCurrencyHelper::UseGem(tooMuch, true));
    EXPECT_FALSE(BattleCurrencyHelper::UseGold(UserData::Currency().Gold() + 1));
    EXPECT_TRUE(toasts.toasts.empty());
    // This is the counter-check: the same sum does raise a toast here, so the empty list above was
    // not due to a recorder that hears nothing.
    EXPECT_FALSE(BattleCurrencyHelper::CheckGemEnough(tooMuch, true));
    EXPECT_EQ(toasts.toasts.size(), 1u) << "the check itself may ask for its toast";
}

}  // namespace
