/*
 * Builds the welcome-back popup hidden, with its view on the panel and its logic on the
 * full-screen root, and adds the watcher that gets hold of it. Title and body are left without
 * text here and are reached through their bound names; only the button's label is written
 * directly.
 */
#include "content/menus/WelcomeBackView.h"

#include "content/menus/MenuWidgets.h"
#include "dunvarra/ui/WelcomeBackPopup.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "kelvaro/ui/ViewBinder.h"

namespace Content::Menus::WelcomeBackView {

namespace {
using Engine::GameObject;
using namespace Engine::UI;
using namespace MenuWidgets;
}  // namespace

Dunvarra::UI::WelcomeBackPopup& Build(GameObject& popups) {
    GameObject& root = Anchored("WelcomeBackPopup", popups, {0.0f, 0.0f}, {1.0f, 1.0f});
    // The backdrop takes every press, so play waits for the OK.
    root.AddComponent<Image>().SetColor({0.0f, 0.0f, 0.0f, 0.55f});
    GameObject& contentsObject = Placed("Contents", root, {0.5f, 0.5f}, {0.0f, 0.0f}, {860.0f, 620.0f});
    Panel(contentsObject, PanelColor);
    Label(Anchored("TMP_Title", contentsObject, {0.0f, 1.0f}, {1.0f, 1.0f}, {40.0f, -150.0f}, {40.0f, 40.0f}),
          60.0f, TextAnchor::MiddleCenter, HeadingColor);
    // The body lies between the title, which ends 150 below the top, and the button, whose upper
    // edge is 155 above the bottom: 620 - 170 - 200 leaves it 250.
    Label(Anchored("TMP_Body", contentsObject, {0.0f, 0.0f}, {1.0f, 1.0f}, {48.0f, 200.0f}, {48.0f, 170.0f}),
          44.0f, TextAnchor::MiddleCenter);
    GameObject& ok = Placed("BTN_OK", contentsObject, {0.5f, 0.0f}, {0.0f, 100.0f}, {360.0f, 110.0f});
    PanelButton(ok, BuyButtonColor);
    Label(Anchored("Label", ok, {0.0f, 0.0f}, {1.0f, 1.0f}), 48.0f, TextAnchor::MiddleCenter).SetText("OK");

    auto& contents = contentsObject.AddComponent<Dunvarra::UI::WelcomeBackPopup_Contents>();
    Kelvaro::UI::ViewBinder(contents)
        .Bind(contents.TMP_Title, "TMP_Title")
        .Bind(contents.TMP_Body, "TMP_Body")
        .Bind(contents.BTN_OK, "BTN_OK");
    auto& popup = root.AddComponent<Dunvarra::UI::WelcomeBackPopup>();
    popup.Bind(&contents);
    // Only the root is switched off, so the parent layer and what is attached to it are
    // unaffected.
    root.SetActive(false);
    // The watcher stays active with the popup layer, so it sees the scene start and every return.
    popups.AddComponent<Dunvarra::UI::WelcomeBackWatcher>().Bind(&popup);
    return popup;
}

}  // namespace Content::Menus::WelcomeBackView
