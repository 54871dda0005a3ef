/*
 * Builds a small shop panel in code, binds its widgets to the view's pointer fields by object
 * name, and checks that clicks and toggles end up in the view's overridden handlers. The widget
 * tree is made before the view is added and bound, so each name has an object to match. The tests
 * then drive the panel with pointer press and release pairs or a direct Press, and read the
 * results from the view's list of strings and from the widgets it changed.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "kelvaro/ui/UIBase.h"
#include "kelvaro/ui/ViewBinder.h"
#include "support/FrameFixture.h"

using namespace Engine;
using namespace Engine::UI;
using Kelvaro::UI::UIBase;
using Kelvaro::UI::ViewBinder;

namespace {

// What a generated view base looks like: widget declarations only.
class SamplePanel_Base : public UIBase {
public:
    // Each field stays null until a Bind call fills it. The field's type decides which kind of
    // widget fits, not the prefix of its name: BTN_Auto is a Toggle.
    Button* BTN_Close = nullptr;
    Button* BTN_Buy = nullptr;
    Toggle* BTN_Auto = nullptr;
    Image* IMG_Icon = nullptr;
    Text* TMP_Title = nullptr;
    Text* TXT_Price = nullptr;
    GameObject* GO_Badge = nullptr;
    RectTransform* RTF_Frame = nullptr;
};

// The hand-written view: behaviour only, reacting to its widgets through UIBase.
class SamplePanel : public SamplePanel_Base {
public:
    void OnButtonEvent(Button& button) override {
        // One handler serves both buttons, so the sender is told apart by address. A field left
        // null matches no button, because a reference always has a real address.
        if (&button == BTN_Close) events.push_back("close");
        if (&button == BTN_Buy) {
            events.push_back("buy");
            // These two fields are used without a null check, so both must be bound before the buy
            // button can be clicked.
            TXT_Price->SetText("Sold");
            GO_Badge->SetActive(true);
        }
    }
    void OnToggleEvent(Toggle& toggle) override { events.push_back(toggle.IsOn() ? "auto on" : "auto off"); }

    std::vector<std::string> events;
};

// What the content code does: build the widget tree, then bind the view to it by name.
SamplePanel& BuildSamplePanel(Transform& parent) {
    GameObject& root = RectTransform::CreateObject("SamplePanel", &parent);
    // Every widget is a 100 x 100 square placed by its offset from the panel. RTF_Frame shares the
    // buy button's spot but gets no graphic, so it does not take the tap meant for the button.
    auto widget = [&](const char* name, Vector2 center) -> GameObject& {
        auto& rect = *RectTransform::CreateObject(name, &root.GetTransform()).GetComponent<RectTransform>();
        rect.SetSizeDelta({100.0f, 100.0f});
        rect.SetAnchoredPosition(center);
        return rect.GetGameObject();
    };
    GameObject& close = widget("BTN_Close", {-200.0f, 0.0f});
    close.AddComponent<Image>();
    close.AddComponent<Button>();
    GameObject& buy = widget("BTN_Buy", {0.0f, 0.0f});
    buy.AddComponent<Image>();
    buy.AddComponent<Button>();
    GameObject& autoToggle = widget("BTN_Auto", {200.0f, 0.0f});
    autoToggle.AddComponent<Image>();
    autoToggle.AddComponent<Toggle>();
    widget("IMG_Icon", {0.0f, 200.0f}).AddComponent<Image>().SetRaycastTarget(false);
    widget("TMP_Title", {0.0f, 300.0f}).AddComponent<Text>().SetText("Shop");
    widget("TXT_Price", {0.0f, -200.0f}).AddComponent<Text>().SetText("100");
    widget("GO_Badge", {0.0f, -300.0f}).SetActive(false);
    widget("RTF_Frame", {0.0f, 0.0f});

    auto& view = root.AddComponent<SamplePanel>();
    ViewBinder(view)
        .Bind(view.BTN_Close, "BTN_Close")
        .Bind(view.BTN_Buy, "BTN_Buy")
        .Bind(view.BTN_Auto, "BTN_Auto")
        .Bind(view.IMG_Icon, "IMG_Icon")
        .Bind(view.TMP_Title, "TMP_Title")
        .Bind(view.TXT_Price, "TXT_Price")
        .Bind(view.GO_Badge, "GO_Badge")
        .Bind(view.RTF_Frame, "RTF_Frame");
    return view;
}

class UIBaseTest : public TestSupport::FrameFixture {
protected:
    void SetUp() override {
        GameObject& canvasObject = RectTransform::CreateObject("Canvas");
        canvasObject.AddComponent<Canvas>();
        canvas = &canvasObject.GetTransform();
    }

    // A click needs both halves at the same point with the same pointer id: the press, then the
    // release.
    static void Tap(Vector2 at) {
        EventSystem::ProcessPointer(0, at, true);
        EventSystem::ProcessPointer(0, at, false);
    }

    Transform* canvas = nullptr;
};

TEST_F(UIBaseTest, ContentCodeBindsWidgetsByNameAndClicksReachTheView) {
    SamplePanel& view = BuildSamplePanel(*canvas);
    ASSERT_NE(view.GO_Badge, nullptr) << "inactive widgets bind too";
    EXPECT_EQ(view.TMP_Title->GetText(), "Shop");
    EXPECT_EQ(view.RTF_Frame->GetGameObject().Name(), "RTF_Frame");

    // The panel sits at the screen centre (540, 960).
    Tap({540.0f, 960.0f});
    // The close button is offset by -200 from the panel, so 540 - 200 = 340; the toggle is at 540
    // + 200 = 740.
    Tap({340.0f, 960.0f});
    Tap({740.0f, 960.0f});
    EXPECT_EQ(view.events, (std::vector<std::string>{"buy", "close", "auto on"}));
    EXPECT_EQ(view.TXT_Price->GetText(), "Sold");
    EXPECT_TRUE(view.GO_Badge->ActiveSelf());

    view.BTN_Buy->Press();
    EXPECT_EQ(view.events.back(), "buy") << "code can click a button as a pointer would";
}

TEST_F(UIBaseTest, AMissingWidgetIsLoggedAndADestroyedViewHearsNothing) {
    TestSupport::LogCapture log;
    SamplePanel& view = BuildSamplePanel(*canvas);
    Button* unbound = nullptr;
    ViewBinder binder(view);
    // One name has no object, and the other belongs to a Text while the field wants an Image. Both
    // count as missing, and the second failure overwrites the pointer that BuildSamplePanel had
    // already bound.
    binder.Bind(unbound, "BTN_Missing").Bind(view.IMG_Icon, "TMP_Title");
    EXPECT_EQ(binder.MissingCount(), 2);
    EXPECT_EQ(unbound, nullptr);
    EXPECT_EQ(view.IMG_Icon, nullptr) << "a widget of the wrong kind is not bound";
    EXPECT_TRUE(log.Contains("BTN_Missing"));

    Button& buy = *view.BTN_Buy;
    // Without the move to the canvas the button would be destroyed along with the panel, and the
    // reference would dangle at the Press below.
    buy.GetTransform().SetParent(canvas);  // outlives the view
    DestroyImmediate(&view.GetGameObject());
    buy.Press();  // the listener finds its view gone and does nothing
    SUCCEED();
}

}  // namespace
