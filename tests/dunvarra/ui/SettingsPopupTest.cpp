#include <gtest/gtest.h>

#include "MenuFixture.h"
#include "dunvarra/common/SoundManager.h"
#include "dunvarra/ui/Page_Upgrade.h"
#include "dunvarra/ui/SettingsPopup.h"
#include "dunvarra/ui/SettingsPopup_Contents.h"
#include "engine/io/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "kelvaro/core/LanguageSetting.h"

namespace {

using Dunvarra::UI::SettingsPopup;

class SettingsPopupTest : public MenuTestSupport::MenuFixture {
protected:
    Dunvarra::UI::SettingsPopup_Contents& Contents() const { return *Top().Settings()->View(); }
    // The stored setting as a later run reads it from the settings file.
    static int StoredInt(const char* key) {
        Engine::Prefs::Reset();
        return Engine::Prefs::GetInt(key, -1);
    }
};

TEST_F(SettingsPopupTest, TheSwitchesAreStoredAndMuteTheSoundManager) {
    Tap(*Top().BTN_Settings);
    ASSERT_TRUE(Top().Settings()->GetGameObject().ActiveSelf());
    EXPECT_TRUE(Contents().TGL_Sound->IsOn());

    Tap(*Contents().TGL_Sound);
    EXPECT_EQ(StoredInt(SettingsPopup::MuteSfxKey), 1);
    EXPECT_TRUE(Dunvarra::Common::SoundManager::Shared()->muteSfx);
    Tap(*Contents().TGL_Music);
    EXPECT_EQ(StoredInt(SettingsPopup::MuteBgmKey), 1);
    EXPECT_TRUE(Dunvarra::Common::SoundManager::Shared()->muteBgm);
    Tap(*Contents().TGL_Music);
    EXPECT_EQ(StoredInt(SettingsPopup::MuteBgmKey), 0);
    EXPECT_FALSE(Dunvarra::Common::SoundManager::Shared()->muteBgm);
    EXPECT_TRUE(Dunvarra::Common::SoundManager::Shared()->muteSfx);
}

TEST_F(SettingsPopupTest, ChoosingALanguagePutsEveryMenuTextInItAndKeepsIt) {
    EXPECT_EQ(TextUnder(Menus().GetGameObject(), "Label"), "Upgrades");
    Tap(*Top().BTN_Settings);
    const auto& languages = SettingsPopup::Languages();
    ASSERT_EQ(languages.size(), 14u);
    const auto korean = static_cast<std::size_t>(
        std::find(languages.begin(), languages.end(), Engine::SystemLanguage::Korean) - languages.begin());
    Tap(*Contents().BTN_Languages[korean]);

    EXPECT_EQ(TextUnder(Menus().GetGameObject(), "Label"), "강화");
    EXPECT_EQ(Contents().TMP_Title->GetText(), "설정");
    const auto& page = Root().Page_Upgrade()->GetGameObject();
    EXPECT_EQ(TextUnder(page, "TMP_Title"), "공격력");
    Kelvaro::Core::LanguageSetting::Reset();
    EXPECT_EQ(Kelvaro::Core::LanguageSetting::Language(), Engine::SystemLanguage::Korean);
}

}  // namespace
