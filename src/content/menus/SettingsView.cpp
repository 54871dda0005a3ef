/*
 * Builds the settings popup as a tree of objects in code and returns it hidden. Build stacks the
 * rows from the top of a scrolling panel and passes the helpers the distance at which their part
 * starts, so a change in one row's height has to be carried into the sums below it. Widgets are
 * created first under fixed names, then ViewBinder fills the fields of the view components by
 * those names; renaming an object means renaming its binding as well. How the switches and buttons
 * react is left to the bound Dunvarra components.
 */
#include "content/menus/SettingsView.h"

#include <string>

#include "content/SpriteArt.h"
#include "content/menus/MenuArt.h"
#include "content/menus/MenuWidgets.h"
#include "dunvarra/ui/GraphicsSettingsRows.h"
#include "dunvarra/ui/NotationSetting.h"
#include "dunvarra/ui/SettingsPopup.h"
#include "dunvarra/ui/SettingsPopup_Contents.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprites.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "kelvaro/ui/ViewBinder.h"

namespace Content::Menus::SettingsView {

namespace {
using Engine::GameObject;
using Engine::Vector2;
using namespace Engine::UI;
using namespace MenuWidgets;

constexpr float RowHeight = 110.0f;
constexpr float RowStep = RowHeight + 20.0f;
// The picture rows (quality, frame cap) sit under the sound rows and push the languages down.
constexpr float PictureRows = 2.0f * RowStep;
// The notation row sits under the languages.
constexpr Vector2 PanelSize{920.0f, 1410.0f + PictureRows};
constexpr Engine::Color OnColor{0.18f, 0.62f, 0.30f, 1.0f};
constexpr Engine::Color TrackColor{0.30f, 0.33f, 0.40f, 1.0f};

// A switch: a grey track with a green fill and knob shown while on.
void Switch(GameObject& row, const char* name) {
    // The centre sits 110 in from the row's right edge and the track is 160 wide, so it covers 190
    // to 30 from that edge; Row ends its label at 220 to stay clear of it.
    GameObject& track = Placed(name, row, {1.0f, 0.5f}, {-110.0f, 0.0f}, {160.0f, 76.0f});
    Image& trackImage = Panel(track, TrackColor);
    auto& toggle = track.AddComponent<Toggle>();
    toggle.SetTargetGraphic(&trackImage);
    GameObject& on = Anchored("On", track, {0.0f, 0.0f}, {1.0f, 1.0f});
    Image& mark = Panel(on, OnColor);
    // The fill covers the whole track, so it lets presses through to the track image, the toggle's
    // target graphic.
    mark.SetRaycastTarget(false);
    // A knob of 60 in a track 76 high leaves 8 above and below; a centre 38 from the right edge
    // leaves the same 8 there.
    GameObject& knob = Placed("Knob", on, {1.0f, 0.5f}, {-38.0f, 0.0f}, {60.0f, 60.0f});
    Picture(knob, SpriteArt::Circle);
    toggle.SetGraphic(&mark);
}

// `top` is the distance from the panel's top edge down to the row. The row is pinned to that edge,
// so its lower side is given as a negative inset, -(top + RowHeight). The label gets no text here;
// the view bound to `labelName` reaches it later.
void Row(GameObject& panel, const char* labelName, const char* switchName, float top) {
    GameObject& row = Anchored(std::string(labelName) + "_Row", panel, {0.0f, 1.0f}, {1.0f, 1.0f},
                               {48.0f, -(top + RowHeight)}, {48.0f, top});
    Panel(row, SlotColor).SetRaycastTarget(false);
    Label(Anchored(labelName, row, {0.0f, 0.0f}, {1.0f, 1.0f}, {32.0f, 0.0f}, {220.0f, 0.0f}), 42.0f,
          TextAnchor::MiddleLeft);
    Switch(row, switchName);
}

// How large amounts are written: a label and a button showing 1,500 in the chosen notation.
void NotationRow(GameObject& panel, float top) {
    GameObject& row = Anchored("Notation_Row", panel, {0.0f, 1.0f}, {1.0f, 1.0f}, {48.0f, -(top + RowHeight)},
                               {48.0f, top});
    Panel(row, SlotColor).SetRaycastTarget(false);
    Engine::UI::Text& label =
        Label(Anchored("TMP_Notation", row, {0.0f, 0.0f}, {1.0f, 1.0f}, {32.0f, 0.0f}, {260.0f, 0.0f}), 42.0f,
              TextAnchor::MiddleLeft);
    GameObject& button = Placed("BTN_Notation", row, {1.0f, 0.5f}, {-130.0f, 0.0f}, {220.0f, 80.0f});
    Button& tap = PanelButton(button, MenuButtonColor);
    Engine::UI::Text& example = Label(Anchored("TMP_NotationExample", button, {0.0f, 0.0f}, {1.0f, 1.0f}),
                                      40.0f, TextAnchor::MiddleCenter);
    // This component is handed its three widgets directly, so no binder depends on their names.
    row.AddComponent<Dunvarra::UI::NotationSetting>().Bind(&label, &tap, &example);
}

// Fills two columns row by row. For index 3, 3 % 2 picks the right column and 3 / 2 the second
// row, so with `top` at 770 the button starts at 872. The index is also part of the object's name,
// by which Build binds the button later.
void LanguageButtons(GameObject& panel, float top) {
    const auto& languages = Dunvarra::UI::SettingsPopup::Languages();
    constexpr float ButtonHeight = 88.0f;
    constexpr float Gap = 14.0f;
    for (std::size_t i = 0; i < languages.size(); ++i) {
        const float column = static_cast<float>(i % 2);
        const float rowTop = top + static_cast<float>(i / 2) * (ButtonHeight + Gap);
        // Each button spans half the width, 48 in from the outer side and 8 from the middle, which
        // leaves 16 between the columns.
        GameObject& button =
            Anchored("BTN_Language_" + std::to_string(i), panel, {column * 0.5f, 1.0f},
                     {column * 0.5f + 0.5f, 1.0f}, {column == 0.0f ? 48.0f : 8.0f, -(rowTop + ButtonHeight)},
                     {column == 0.0f ? 8.0f : 48.0f, rowTop});
        PanelButton(button, MenuButtonColor);
        Label(Anchored("Label", button, {0.0f, 0.0f}, {1.0f, 1.0f}), 36.0f, TextAnchor::MiddleCenter)
            .SetText(Dunvarra::UI::SettingsPopup::LanguageName(languages[i]));
    }
}
// The quality and frame-cap switches with their own view, bound here.
void AddPictureRows(GameObject& panel, float top) {
    Row(panel, "TMP_Quality", "TGL_Quality", top);
    Row(panel, "TMP_FrameCap", "TGL_FrameCap", top + RowStep);
    // Added after both rows, since the binder needs the named objects to be there.
    auto& rows = panel.AddComponent<Dunvarra::UI::GraphicsSettingsRows>();
    Kelvaro::UI::ViewBinder(rows)
        .Bind(rows.TMP_Quality, "TMP_Quality")
        .Bind(rows.TMP_FrameCap, "TMP_FrameCap")
        .Bind(rows.TGL_Quality, "TGL_Quality")
        .Bind(rows.TGL_FrameCap, "TGL_FrameCap");
}
}  // namespace

Dunvarra::UI::SettingsPopup& Build(GameObject& popups) {
    GameObject& root = Anchored("SettingsPopup", popups, {0.0f, 0.0f}, {1.0f, 1.0f});
    // The backdrop takes every press, so nothing below reacts while the popup is open.
    root.AddComponent<Image>().SetColor({0.0f, 0.0f, 0.0f, 0.55f});
    // Taller than a landscape window: the rows scroll under a frame that fits, the close button
    // stays on the frame.
    const FittedPanel panel = FittedScrollPanel(root, {0.5f, 0.5f}, PanelSize, PanelColor);
    GameObject& contentsObject = panel.content;
    Label(
        Anchored("TMP_Title", contentsObject, {0.0f, 1.0f}, {1.0f, 1.0f}, {48.0f, -130.0f}, {140.0f, 20.0f}),
        56.0f, TextAnchor::MiddleLeft, HeadingColor);
    GameObject& close = Placed("BTN_Close", panel.frame, {1.0f, 1.0f}, {-80.0f, -75.0f}, {96.0f, 96.0f});
    PanelButton(close, CloseColor);
    Picture(Placed("Icon", close, {0.5f, 0.5f}, {0.0f, 0.0f}, {64.0f, 64.0f}), MenuArt::Close);
    // Measured down from the top, sound fills 160 to 270, music 290 to 400, quality 420 to 530 and
    // the frame cap 550 to 660. The language heading follows at 670 to 750.
    Row(contentsObject, "TMP_Sound", "TGL_Sound", 160.0f);
    Row(contentsObject, "TMP_Music", "TGL_Music", 160.0f + RowStep);
    AddPictureRows(contentsObject, 160.0f + 2.0f * RowStep);
    Label(Anchored("TMP_Language", contentsObject, {0.0f, 1.0f}, {1.0f, 1.0f},
                   {48.0f, -(490.0f + PictureRows)}, {48.0f, 410.0f + PictureRows}),
          42.0f, TextAnchor::MiddleLeft, HeadingColor);
    // The buttons start at 770 and seven rows of 102 take 714, so the notation row runs from 1514
    // to 1624 in a panel 1670 high. A fifteenth language would open an eighth row at 1484 and
    // overlap it.
    LanguageButtons(contentsObject, 510.0f + PictureRows);
    // Below the seven rows of languages.
    NotationRow(contentsObject, 510.0f + PictureRows + 7.0f * 102.0f + 30.0f);

    // The view sits on the frame rather than the content, because the close button hangs on the
    // frame while the other widgets are inside the scrolled part.
    auto& contents = panel.frame.AddComponent<Dunvarra::UI::SettingsPopup_Contents>();
    Kelvaro::UI::ViewBinder binder(contents);
    binder.Bind(contents.TMP_Title, "TMP_Title")
        .Bind(contents.TMP_Sound, "TMP_Sound")
        .Bind(contents.TMP_Music, "TMP_Music")
        .Bind(contents.TMP_Language, "TMP_Language")
        .Bind(contents.TGL_Sound, "TGL_Sound")
        .Bind(contents.TGL_Music, "TGL_Music")
        .Bind(contents.BTN_Close, "BTN_Close");
    // The list gets its full size before the loop, as each Bind is handed an element that must
    // already exist.
    contents.BTN_Languages.resize(Dunvarra::UI::SettingsPopup::Languages().size());
    for (std::size_t i = 0; i < contents.BTN_Languages.size(); ++i)
        binder.Bind(contents.BTN_Languages[i], "BTN_Language_" + std::to_string(i));

    auto& popup = root.AddComponent<Dunvarra::UI::SettingsPopup>();
    popup.Bind(&contents);
    root.SetActive(false);
    return popup;
}

}  // namespace Content::Menus::SettingsView
