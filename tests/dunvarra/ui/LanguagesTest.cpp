/*
 * Takes the running game through fourteen languages and checks that the texts on screen come from
 * the matching column of the locale table. The Columns table drives the single test: for each
 * entry it chooses the language, raises a stage banner and a toast, collects the visible texts and
 * holds them against the table's rows. Tags and placeholders are cut away and texts of bare
 * figures skipped, so that only words are compared. A round has to outlast its own toast, or the
 * next language would find the old words on screen.
 */
#include <regex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "MenuFixture.h"
#include "dunvarra/battle/hud/BattleUIMain.h"
#include "dunvarra/battle/hud/BattleUI_Bottom.h"
#include "dunvarra/battle/hud/BattleUI_ExpGuage.h"
#include "dunvarra/battle/hud/BattleUI_Top.h"
#include "dunvarra/common/UserDataToasts.h"
#include "dunvarra/ui/OutgameUI_Menus.h"
#include "dunvarra/ui/SettingsPopup.h"
#include "dunvarra/ui/ToastPopup.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/ui/Text.h"
#include "kelvaro/core/LanguageSetting.h"
#include "kelvaro/statics/DataBase.h"
#include "kelvaro/statics/ExtensionMethod.h"
#include "kelvaro/statics/Locale.h"

namespace {

using Engine::SystemLanguage;
using Kelvaro::Statics::DataBase;
using Kelvaro::Statics::Locale;

// Pairs a language with the Locale member that holds its texts, so `(*r).*column.text` reads the
// right column of a row without a switch.
struct Column {
    SystemLanguage language;
    std::string Locale::*text;
};
// A language missing here goes untested, because the test walks only this table.
const Column Columns[] = {
    {SystemLanguage::English, &Locale::en},
    {SystemLanguage::ChineseSimplified, &Locale::zh_simp},
    {SystemLanguage::ChineseTraditional, &Locale::zh_trad},
    {SystemLanguage::Japanese, &Locale::ja},
    {SystemLanguage::Korean, &Locale::ko},
    {SystemLanguage::German, &Locale::de},
    {SystemLanguage::French, &Locale::fr},
    {SystemLanguage::Spanish, &Locale::es},
    {SystemLanguage::Portuguese, &Locale::po},
    {SystemLanguage::Arabic, &Locale::ar},
    {SystemLanguage::Italian, &Locale::it},
    {SystemLanguage::Turkish, &Locale::tu},
    {SystemLanguage::Thai, &Locale::th},
    {SystemLanguage::Indonesian, &Locale::id_},
};

// The pieces of a table text between its placeholders, trimmed.
std::vector<std::string> Pieces(const std::string& text) {
    // Matches {0} as well as a placeholder with a format after its number, such as {0:N1}.
    static const std::regex placeholder(R"(\{\d+[^}]*\})");
    std::vector<std::string> pieces;
    // Index -1 yields the stretches between the matches: "Wave {0} of {1}" gives "Wave " and " of
    // ", trimmed below to "Wave" and "of".
    for (std::sregex_token_iterator at(text.begin(), text.end(), placeholder, -1), end; at != end; ++at) {
        std::string piece = *at;
        // On a piece of blanks alone the search returns npos and everything is erased; the next
        // line then erases from npos + 1, which is 0, and the empty piece is dropped.
        piece.erase(0, piece.find_first_not_of(" "));
        piece.erase(piece.find_last_not_of(" ") + 1);
        if (!piece.empty()) pieces.push_back(piece);
    }
    return pieces;
}

std::string WithoutTags(const std::string& text) {
    // Turns "<color=#FFDE01>100</color> gold" into "100 gold"; left in, the tag's own letters
    // would count as words.
    static const std::regex tag(R"(<[^>]*>)");
    return std::regex_replace(text, tag, "");
}

// Whether the text holds words: figures, with their letter units ("1.10A"), are no words.
bool HasWords(const std::string& text) {
    // "1.10A" vanishes whole, and "50%" leaves only the percent sign, which is no word.
    static const std::regex figure(R"([0-9][0-9.,]*[A-Z]{0,2})");
    // Bytes from 0x80 up belong to multi-byte UTF-8 characters, so Korean or Thai counts as words.
    // The char must be unsigned: a negative one would fail that comparison and is not a valid
    // argument for isalpha.
    for (unsigned char c : std::regex_replace(text, figure, ""))
        if (std::isalpha(c) || c >= 0x80) return true;
    return false;
}

class LanguagesTest : public MenuTestSupport::MenuFixture {
protected:
    // Every text shown now: the HUD, the menus, popups and toasts, tags left out.
    static std::vector<std::pair<std::string, std::string>> ShownTexts() {
        // The object's name goes with its text so that a failure can say which widget is wrong.
        std::vector<std::pair<std::string, std::string>> shown;
        for (Engine::GameObject* root : Engine::SceneManager::GetActiveScene().GetRootGameObjects())
            for (const auto* text : root->GetComponentsInChildren<Engine::UI::Text>(false))
                if (text->GetGameObject().ActiveInHierarchy() && !text->GetText().empty())
                    shown.emplace_back(text->GetGameObject().Name(), WithoutTags(text->GetText()));
        return shown;
    }
};

// Each of the fourteen languages, chosen while the battle, the stat page, a toast and the stage
// banner are on screen: every text shown is its language's column, no English is left where the
// language writes the word otherwise, and the keyed HUD texts read their rows at once.
TEST_F(LanguagesTest, EveryShownTextComesFromTheChosenLanguagesColumn) {
    const auto rows = DataBase::GetValues<Locale>(DataBase::TYPE_BY::KEY);
    ASSERT_GT(rows.size(), 60u);
    // The page is opened once and stays open through every round, so its labels must change in
    // place; the banner and the toast are raised anew after each choice.
    Root().OpenMenu(Dunvarra::UI::E_MenuType::Upgrade);
    RunFrames(2);
    for (const Column& column : Columns) {
        SCOPED_TRACE(Dunvarra::UI::SettingsPopup::LanguageName(column.language));
        Dunvarra::UI::SettingsPopup::ChooseLanguage(column.language);
        ASSERT_EQ(Kelvaro::Core::LanguageSetting::Language(), column.language);
        Hud().TopUI()->ShowStageIntroduceFx(7);
        Dunvarra::Common::UserDataToasts::Plain("NOT_ENOUGH_GOLD");
        RunFrames(2);
        // Reads the chosen column directly from the table. The key must exist, since the result of
        // Get is dereferenced unchecked.
        const auto row = [&](std::string_view key) { return (*DataBase::Get<Locale>(key)).*column.text; };

        EXPECT_EQ(TextUnder(Hud().GetGameObject(), "TMP_stageIntroduce"),
                  Kelvaro::Statics::ExtensionMethod::Locale("STAGE_N", 7));
        // The expected text is built here from the raw row, so a mistake in the Locale helper used
        // above cannot cancel itself out.
        EXPECT_EQ(Hud().TopUI()->TMP_stageIntroduce()->GetText(),
                  std::regex_replace(row("STAGE_N"), std::regex(R"(\{0\})"), "7"));
        // A rate of 0.5 must come out as the whole number 50 in the row's placeholder.
        const std::string rate = Dunvarra::Battle::BattleUI_ExpGuage::RateText(0.5f);
        EXPECT_EQ(rate, std::regex_replace(row("EXP_PERCENT"), std::regex(R"(\{0\})"), "50"));
        EXPECT_EQ(TextUnder(Hud().GetGameObject(), "TMP_Level"), row("LEVELUP"));
        EXPECT_EQ(TextUnder(Menus().GetGameObject(), "Label"), row("MENU_UPGRADES"));

        const auto shown = ShownTexts();
        // Guards against an empty or nearly empty list, with which the loop below would pass
        // without checking much.
        EXPECT_GT(shown.size(), 20u);
        bool toast = false;
        for (const auto& [name, text] : shown) {
            toast = toast || text == row("NOT_ENOUGH_GOLD");
            if (!HasWords(text)) continue;
            bool fromColumn = false;
            // One piece of one row found inside the text is enough, as the values filled into the
            // placeholders are not known here.
            for (const Locale* r : rows)
                for (const std::string& piece : Pieces((*r).*column.text))
                    fromColumn = fromColumn || text.find(piece) != std::string::npos;
            EXPECT_TRUE(fromColumn) << name << ": '" << text << "' is in no row of the column";
            if (column.language == SystemLanguage::English) continue;
            for (const Locale* r : rows) {
                // A row whose translation equals its English cannot tell the two apart, so it is
                // passed over, as are the two alphabet rows.
                if ((*r).*column.text == r->en || r->key == "ALPHABET" || r->key == "ALPHABET_UPPER")
                    continue;
                // Only a text that equals an English piece of four bytes or more counts as left
                // over; shorter pieces are ignored.
                for (const std::string& piece : Pieces(r->en))
                    EXPECT_FALSE(piece.size() >= 4 && text == piece)
                        << name << ": '" << text << "' is the English of " << r->key;
            }
        }
        EXPECT_TRUE(toast) << "the toast in the chosen language";
        // The toast goes before the next language is chosen: one shown earlier keeps its words.
        RunFrames(static_cast<int>(Dunvarra::UI::ToastPopup::ShowSeconds * 60.0f) + 60);
    }
}

}  // namespace
