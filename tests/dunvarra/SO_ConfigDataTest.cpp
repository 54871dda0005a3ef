/*
 * Tests the config asset along two routes: through LocalDataManager, which loads the shipped file
 * and hands out one shared object, and through SO_ConfigData::Read, which parses a text directly.
 * Good input must fill the fields, unknown top-level fields are reported but tolerated, and
 * malformed input yields no object and one error.
 */
#include "dunvarra/SO_ConfigData.h"

#include <gtest/gtest.h>

#include "dunvarra/common/LocalDataManager.h"
#include "engine/io/Resources.h"
#include "support/LogCapture.h"
#include "support/TempDirectory.h"

namespace {

using Dunvarra::SO_ConfigData;
using Dunvarra::Common::LocalDataManager;
using TestSupport::LogCapture;

TEST(SO_ConfigDataTest, TheShippedAssetFillsEveryField) {
    LogCapture log;
    LocalDataManager::Init();
    const SO_ConfigData* config = LocalDataManager::SO_Config();
    ASSERT_NE(config, nullptr);
    EXPECT_EQ(config, LocalDataManager::SO_Config());  // loaded once
    // The whole log has to be empty, not just its errors.
    EXPECT_TRUE(log.Entries().empty());

    EXPECT_EQ(config->Airborne_JumpCurve.size(), 3u);
    EXPECT_EQ(config->Airborne_JumpCurve[1], (SO_ConfigData::CurveKey{0.5f, 1.0f, 0.0f, 0.0f}));
    EXPECT_FALSE(config->Airborne_MoveCurve.empty());
    EXPECT_EQ(config->UIFrame_Rarity.size(), 7u);  // one frame per rarity
    EXPECT_FALSE(config->WeaponBasicAnimators.empty());
    // A null material ends the test here, since one of them is dereferenced just below.
    for (const auto& material :
         {config->UnitDeadMaterial, config->UnitDamagedMaterial, config->AllyUnitMaterial,
          config->EnemyUnitMaterial, config->WhiteUnitMaterial, config->NecromancedUnitMaterial})
        ASSERT_NE(material, nullptr);
    EXPECT_EQ(config->WhiteUnitMaterial->GetColor(), Engine::Color::White());
    // The list holds pointers to the config's own strings, so none of them is copied.
    for (const std::string* text :
         {&config->WeaponButtonIcon_NONE, &config->Sprite_Gold, &config->Sprite_Gem, &config->Sprite_Btn_Blue,
          &config->Sprite_Btn_Green, &config->Sprite_Btn_Red, &config->Sprite_Btn_Orange,
          &config->Sprite_Btn_Yellow, &config->Sprite_Btn_Gray, &config->Sprite_Btn_Circle_Gray,
          &config->Sprite_Btn_Circle_Yellow, &config->Sprite_Btn_Skill, &config->Sprite_Btn_Skill_On,
          &config->Sprite_Slider_Blue, &config->Sprite_Slider_Green, &config->SFX_ChangeWeapon,
          &config->SFX_Hit_Final})
        EXPECT_FALSE(text->empty());
}

TEST(SO_ConfigDataTest, ReadsMaterialsAndRefusesWhatIsNotTheAsset) {
    LogCapture log;
    // Colour and opacity come from separate fields: FF0000 with alpha 0.5 becomes (1, 0, 0, 0.5).
    const auto config =
        SO_ConfigData::Read(R"({"UnitDeadMaterial": {"name": "Dead", "color": "FF0000", "alpha": 0.5},
                                               "Extra": 1, "Sprite_Gold": "gold"})");
    ASSERT_TRUE(config);
    EXPECT_EQ(config->UnitDeadMaterial->Name(), "Dead");
    EXPECT_EQ(config->UnitDeadMaterial->GetColor(), (Engine::Color{1.0f, 0.0f, 0.0f, 0.5f}));
    EXPECT_EQ(config->Sprite_Gold, "gold");
    // A material left out of the text stays null, so callers of Read cannot count on every
    // material being there.
    EXPECT_EQ(config->AllyUnitMaterial, nullptr);
    EXPECT_EQ(log.Others(), std::vector<std::string>{"SO_ConfigData: ignored the unknown field Extra"});

    // The texts fail at different depths: the wrong top-level type, no content, a wrong field
    // type, and wrong elements inside arrays and objects. An object holding just an unrecognised
    // key is refused within a curve or a material, although the same at top level is merely
    // reported.
    for (const char* text :
         {"[]", "", R"({"Sprite_Gold": 3})", R"({"UIFrame_Rarity": ["a", 1]})",
          R"({"Airborne_JumpCurve": [{"time": "0"}]})", R"({"Airborne_MoveCurve": [{"speed": 1}]})",
          R"({"WhiteUnitMaterial": {"shade": "x"}})"}) {
        // Cleared for each text so that the count below means exactly one error per refusal.
        log.Clear();
        EXPECT_FALSE(SO_ConfigData::Read(text)) << text;
        EXPECT_EQ(log.CountErrors(), 1) << text;
    }
}

TEST(SO_ConfigDataTest, AMissingAssetIsLoggedOnce) {
    // An empty directory serves as the resource root, so the asset cannot be found there.
    TestSupport::TempDirectory empty;
    Engine::Resources::SetRoot(empty.Path().string());
    LogCapture log;
    EXPECT_EQ(LocalDataManager::SO_Config(), nullptr);
    // The second request gives null again but adds no message, so repeated callers do not fill the
    // log.
    EXPECT_EQ(LocalDataManager::SO_Config(), nullptr);
    EXPECT_EQ(log.Errors(),
              std::vector<std::string>{
                  "LocalDataManager: the config asset ScriptableObjects/ConfigData is missing"});
}

}  // namespace
