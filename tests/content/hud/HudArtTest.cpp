/*
 * Checks the HUD pictures through the sprite registry: the paths the HUD art lists must load with
 * ink at their centre, and the face paths found in the shipped unit table must exist as sprites.
 * Both tests register the art first and then look it up by path.
 */
#include <fstream>
#include <iterator>
#include <regex>
#include <string>

#include <gtest/gtest.h>

#include "content/hud/HudArt.h"
#include "engine/ui/Sprites.h"
#include "support/LogCapture.h"
#include "support/SpritePixel.h"

using Content::Hud::HudArt;
using namespace Engine::UI;

namespace {

using TestSupport::SpritePixel;

TEST(HudArtTest, EveryPictureIsPaintedAtItsSizeWithInkInItsMiddle) {
    HudArt::RegisterAll();
    // Capturing begins after registration, so the error count at the end speaks for the loading
    // alone.
    TestSupport::LogCapture log;
    for (const std::string& path : HudArt::Paths()) {
        const auto sprite = Sprites::Load(path);
        ASSERT_NE(sprite, nullptr) << path;
        const int alpha = SpritePixel(*sprite, static_cast<int>(sprite->size.x / 2),
                                      static_cast<int>(sprite->size.y / 2))[3];
        EXPECT_GT(alpha, 0) << path;
    }
    EXPECT_EQ(log.CountErrors(), 0) << "a picture is not the size it announces";
}

// The boss bar and the ally slots show the face a unit record names: every record has one.
TEST(HudArtTest, EveryUnitRecordsFaceIsPainted) {
    HudArt::RegisterAll();
    std::ifstream file(std::string(DUNVARRA_SOURCE_DIR) + "/data/text/statics/UnitInfo_1.json");
    ASSERT_TRUE(file) << "the shipped unit table";
    const std::string table{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    // The table is searched as plain text, so the pattern needs exactly one space after the colon;
    // group 1 is the path up to its closing quote.
    const std::regex face("\"FacePath\": \"(Textures/Faces/[^\"]+)\"");
    int faces = 0;
    for (auto it = std::sregex_iterator(table.begin(), table.end(), face); it != std::sregex_iterator();
         ++it) {
        EXPECT_TRUE(Sprites::Exists((*it)[1].str())) << (*it)[1].str();
        ++faces;
    }
    // Without a lower bound, a pattern that matched nothing would let the loop pass unchecked.
    EXPECT_GE(faces, 15);
}

}  // namespace
