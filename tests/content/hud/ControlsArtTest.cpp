/*
 * Registers the painted control pictures, loads each one by path and adds up its alpha to prove
 * that something was drawn. It then checks that the paths named elsewhere, a few fixed ones and
 * every icon path found in the shipped skill table, are known to Sprites.
 */
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "content/hud/ControlsArt.h"
#include "engine/ui/Sprites.h"
#include "support/LogCapture.h"
#include "support/ShippedTablesCopy.h"

namespace {

using Content::Hud::ControlsArt;

// Every pixel's alpha added up: a picture that painted nothing has none.
int Ink(const Engine::UI::Sprite& sprite) {
    const Engine::UI::Texture& texture = *sprite.texture;
    // The uv origin is a fraction of the texture, so multiplying by the texture's size gives the
    // sprite's first pixel. Rounding matters: a product of 63.9999 must become 64, where a plain
    // cast would read from column 63.
    const auto x0 = static_cast<int>(std::lround(sprite.uv.x * static_cast<float>(texture.Width())));
    const auto y0 = static_cast<int>(std::lround(sprite.uv.y * static_cast<float>(texture.Height())));
    int ink = 0;
    for (int y = 0; y < static_cast<int>(sprite.size.y); ++y)
        for (int x = 0; x < static_cast<int>(sprite.size.x); ++x)
            ink += texture.Pixels().At(x0 + x, y0 + y)[3];
    return ink;
}

TEST(ControlsArtTest, EveryControlPictureIsPaintedAndEveryShippedSkillHasItsIcon) {
    ControlsArt::RegisterAll();
    TestSupport::LogCapture log;
    std::vector<std::string> paths = ControlsArt::Paths();
    for (const std::string& path : paths) {
        const auto sprite = Engine::UI::Sprites::Load(path);
        ASSERT_NE(sprite, nullptr) << path;
        EXPECT_GT(Ink(*sprite), 0) << path;
    }
    EXPECT_EQ(log.CountErrors(), 0) << "a picture is not the size it announces";
    // The config asset names the button frames; the skill table names the icons.
    for (const char* path :
         {"Sprites/UI/Btn_Skill", "Sprites/UI/Btn_Skill_On", "Textures/GunIcons/gunIcon_SMG",
          "Textures/WeapIcons/gunIcon_NONE", "Textures/WeapIcons/gunIcon_DuelBlade"})
        EXPECT_TRUE(Engine::UI::Sprites::Exists(path)) << path;
    std::ifstream table(TestSupport::ShippedTablesCopy::ShippedRoot() / "text" / "statics" /
                        "SkillInfo_1.json");
    std::stringstream text;
    text << table.rdbuf();
    const std::string skills = text.str();
    const std::regex iconPath("\"IconPath\": \"(Textures/SkillIcons/[^\"]+)\"");
    int icons = 0;
    // Capture group 1 is the path without its key and quotes. The counter advances together with
    // the iterator.
    for (auto match = std::sregex_iterator(skills.begin(), skills.end(), iconPath);
         match != std::sregex_iterator(); ++match, ++icons)
        EXPECT_TRUE(Engine::UI::Sprites::Exists((*match)[1].str())) << (*match)[1].str();
    // An unreadable table or a changed spacing around the key would yield no matches and skip the
    // loop, so a minimum count is required.
    EXPECT_GE(icons, 18);
}

}  // namespace
