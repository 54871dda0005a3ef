#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/Bitmap.h"

namespace Content::Menus {

/// The pictures of the card pages, painted in code and registered under the paths the tables and
/// the config asset name: rarity frames ("Sprites/UI/Frame_<rarity>"), the coloured buttons and
/// bars ("Sprites/UI/Btn_*", "Sprites/UI/Slider_*"), summon faces ("Textures/Faces/<unit>"),
/// weapon icons ("Textures/WeapIcons/W_<rarity>_<kind>", one picture per kind) and the currency
/// pictures under "Textures/Currency/".
class CardArt {
public:
    static constexpr int Size = 64;
    /// The sliced edge of the button pictures.
    static constexpr float ButtonBorder = 20.0f;
    static constexpr std::string_view Arrow = "Sprites/Cards/Arrow";
    static constexpr std::string_view Badge = "Sprites/Cards/Badge";

    /// Packs and registers every picture; cheap when called again.
    static void RegisterAll();
    /// Every path registered (the 49 weapon icon paths included).
    static std::vector<std::string> Paths();

    /// A frame in the rarity's colour (0 = Normal .. 6 = Ancient).
    static Engine::UI::Bitmap PaintFrame(int rarity);
    /// A face for the summon unit `unit` (its colours and features follow the unit).
    static Engine::UI::Bitmap PaintFace(std::string_view unit);
    /// A weapon of the kind code ("RV", "SG", "AR", "RF", "MG", "SM", "DB").
    static Engine::UI::Bitmap PaintWeapon(std::string_view kind);
};

}  // namespace Content::Menus
