/*
 * Assembles the object tree of one item card and wires its pieces to the card component. BuildCard
 * and BuildEquippedCard both go through BuildCardAs, which adds the pictures and labels, calls
 * BuildStrip once for summons and once for weapons, and then binds the children by name. The
 * children have to exist before that binding, so the card component comes last. The equipped
 * variant then adds its arrow and passes it to the card with the slot index and page.
 */
#include "content/menus/CardViews.h"

#include "content/SpriteArt.h"
#include "content/menus/CardArt.h"
#include "content/menus/MenuWidgets.h"
#include "dunvarra/ui/ItemCard.h"
#include "dunvarra/ui/ItemCardParts_Summon.h"
#include "dunvarra/ui/ItemCardParts_Weapon.h"
#include "dunvarra/ui/ItemCard_Equipped.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "kelvaro/ui/ViewBinder.h"

namespace Content::Menus::CardViews {

namespace {
using Engine::GameObject;
using namespace Engine::UI;
using namespace MenuWidgets;

constexpr Engine::Color Trough{0.0f, 0.0f, 0.0f, 0.6f};

// The level strip along the card's foot: level above, bar and count below.
template <typename Parts>
Parts& BuildStrip(GameObject& card, const char* name) {
    // The negative top inset reaches upward from the card's bottom edge: the strip runs from 8 to
    // 72, so it is 64 high and each half gets 32.
    GameObject& strip = Anchored(name, card, {0.0f, 0.0f}, {1.0f, 0.0f}, {8.0f, 8.0f}, {8.0f, -72.0f});
    Text& level =
        Label(Anchored("Strip_Level", strip, {0.0f, 0.5f}, {1.0f, 1.0f}), 26.0f, TextAnchor::MiddleLeft);
    GameObject& trough = Anchored("Trough", strip, {0.0f, 0.0f}, {1.0f, 0.5f}, {0.0f, 2.0f}, {0.0f, 2.0f});
    Panel(trough, Trough).SetRaycastTarget(false);
    GameObject& fill = Anchored("Strip_CountFill", trough, {0.0f, 0.0f}, {1.0f, 1.0f});
    // Anchored leaves the pivot in the middle; on the left edge, a bar resized about its pivot
    // keeps its left end in place.
    RectOf(fill).SetPivot({0.0f, 0.5f});
    auto& bar = fill.AddComponent<Image>();
    bar.SetType(Image::Type::Sliced);
    bar.SetRaycastTarget(false);
    Text& count =
        Label(Anchored("Strip_Count", trough, {0.0f, 0.0f}, {1.0f, 1.0f}), 22.0f, TextAnchor::MiddleCenter);
    GameObject& levelUp = Placed("GO_LevelUp", strip, {1.0f, 1.0f}, {-18.0f, -14.0f}, {34.0f, 34.0f});
    Picture(levelUp, SpriteArt::ArrowUp, {0.45f, 1.0f, 0.45f, 1.0f});
    auto& parts = strip.AddComponent<Parts>();
    parts.Bind(&level, &bar, &count, &levelUp);
    // Both strips take the same rectangle, so each starts hidden; two active ones would overlap.
    strip.SetActive(false);
    return parts;
}

// Card needs the five bound fields plus SetBTN_ItemCard and SetParts, which lets both card kinds
// share one tree.
template <typename Card>
Card& BuildCardAs(GameObject& object) {
    auto& button = PanelButton(object, {1.0f, 1.0f, 1.0f, 1.0f});
    // PanelButton has just added this Image with the sliced type, so the change has to follow it.
    object.GetComponent<Image>()->SetType(Image::Type::Simple);
    Anchored("IMG_Frame", object, {0.0f, 0.0f}, {1.0f, 1.0f}).AddComponent<Image>().SetRaycastTarget(false);
    // On a 180 x 230 card the face gets 136 x 138, and its lower edge at 76 clears the strips,
    // which end at 72.
    GameObject& face =
        Anchored("IMG_Face", object, {0.0f, 0.0f}, {1.0f, 1.0f}, {22.0f, 76.0f}, {22.0f, 16.0f});
    Picture(face, "");
    Label(Anchored("TMP_Amount", object, {0.0f, 0.0f}, {1.0f, 0.0f}, {8.0f, 8.0f}, {14.0f, -52.0f}), 30.0f,
          TextAnchor::MiddleRight);
    GameObject& equipping = Placed("GO_Equipping", object, {1.0f, 1.0f}, {-26.0f, -26.0f}, {44.0f, 44.0f});
    Picture(equipping, CardArt::Badge);
    Label(Anchored("TMP_Equipping", equipping, {0.0f, 0.0f}, {1.0f, 1.0f}), 20.0f, TextAnchor::MiddleCenter);
    equipping.SetActive(false);
    auto& summonParts = BuildStrip<Dunvarra::UI::ItemCardParts_Summon>(object, "Parts_Summon");
    auto& weaponParts = BuildStrip<Dunvarra::UI::ItemCardParts_Weapon>(object, "Parts_Weapon");

    auto& card = object.AddComponent<Card>();
    // These strings repeat the names given to the children above; rename one and the other must
    // follow.
    Kelvaro::UI::ViewBinder(card)
        .Bind(card.GO_Equipping, "GO_Equipping")
        .Bind(card.IMG_Frame, "IMG_Frame")
        .Bind(card.IMG_Face, "IMG_Face")
        .Bind(card.TMP_Amount, "TMP_Amount")
        .Bind(card.TMP_Equipping, "TMP_Equipping");
    card.SetBTN_ItemCard(&button);
    card.SetParts(&weaponParts, &summonParts);
    // The button's own picture only takes the press; the frame shows the rarity.
    object.GetComponent<Image>()->SetColor({1.0f, 1.0f, 1.0f, 0.0f});
    return card;
}
}  // namespace

Dunvarra::UI::ItemCard& BuildCard(GameObject& object) {
    return BuildCardAs<Dunvarra::UI::ItemCard>(object);
}

Dunvarra::UI::ItemCard_Equipped& BuildEquippedCard(GameObject& object, int index,
                                                   Dunvarra::UI::CardPage_Contents* page) {
    auto& card = BuildCardAs<Dunvarra::UI::ItemCard_Equipped>(object);
    // The arrow's centre is 36 above the card's top edge; at 64 high, its lower side clears the
    // card by 4.
    GameObject& arrow = Placed("SelectArrow", object, {0.5f, 1.0f}, {0.0f, 36.0f}, {64.0f, 64.0f});
    Picture(arrow, CardArt::Arrow);
    arrow.SetActive(false);
    card.Bind(index, &arrow, page);
    return card;
}

}  // namespace Content::Menus::CardViews
