/*
 * Checks the colour and display name Config gives a rarity, including values that get the error
 * answer and a rarity whose text is absent. The test parses its own Locale table, which leaves out
 * RARITY_ANCIENT on purpose for the last lookup.
 */
#include "dunvarra/Config.h"

#include <gtest/gtest.h>

#include "kelvaro/statics/DataBase.h"
#include "kelvaro/statics/Locale.h"
#include "support/LogCapture.h"

namespace {

using Dunvarra::Config;
using Dunvarra::Common::E_Rarity;

TEST(ConfigTest, RaritiesHaveAColourAndAnEnglishName) {
    Kelvaro::Statics::DataBase::Parse<Kelvaro::Statics::Locale>(R"([{"key": ""},
        {"key": "RARITY_NORMAL", "en": "Normal", "ko": "일반"}, {"key": "RARITY_SUPERIOR", "en": "Superior"},
        {"key": "RARITY_MAGIC", "en": "Magic"}, {"key": "RARITY_RARE", "en": "Rare"},
        {"key": "RARITY_LEGEND", "en": "Legend"}, {"key": "RARITY_EPIC", "en": "Epic"}])");
    // The rarity is a plain int so that the table can hold values such as -1, cast at the call.
    struct Case {
        int rarity;
        std::string_view color;
        std::string name;
    };
    const Case cases[] = {
        {0, "E7E7E7", "Normal"},          {1, "BA7F59", "Superior"},
        {2, "2ACF46", "Magic"},           {3, "5094C6", "Rare"},
        {4, "E5A440", "Legend"},          {5, "CB3FDB", "Epic"},
        {7, "E51B1B", "Rarity Error!!!"}, {-1, "E51B1B", "Rarity Error!!!"},
    };
    TestSupport::LogCapture log;
    for (const Case& c : cases) {
        EXPECT_EQ(Config::GetRarityColor(static_cast<E_Rarity>(c.rarity)), c.color) << c.rarity;
        EXPECT_EQ(Config::GetRarityName(static_cast<E_Rarity>(c.rarity)), c.name) << c.rarity;
    }
    // Counted before the Ancient lookup, which does write to the log.
    EXPECT_EQ(log.CountErrors(), 0);
    EXPECT_EQ(Config::GetRarityColor(E_Rarity::Ancient), "E54C37");
    EXPECT_EQ(Config::GetRarityName(E_Rarity::Ancient), "RARITY_ANCIENT");  // no entry: the key, logged
    // Exactly one line in the whole capture, so the eight cases above added none here either.
    EXPECT_EQ(log.Others(), std::vector<std::string>{"<color=#FF0000>Not Found : RARITY_ANCIENT</color>"});
}

}  // namespace
