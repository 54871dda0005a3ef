/*
 * Drives the settings popup by taps and checks each choice twice: in the live system it controls
 * (sound manager, menu texts, renderer) and in the stored preferences, read back after a reset.
 * The last test needs no popup: it feeds frame times straight to the graphics settings to check
 * the automatic choice and that an explicit one wins over it.
 */
#include <gtest/gtest.h>

#include "MenuFixture.h"
#include "dunvarra/common/GraphicsSettings.h"
#include "dunvarra/common/SoundManager.h"
#include "dunvarra/ui/GraphicsSettingsRows.h"
#include "dunvarra/ui/Page_Upgrade.h"
#include "dunvarra/ui/SettingsPopup.h"
#include "dunvarra/ui/SettingsPopup_Contents.h"
#include "engine/RenderSettings.h"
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
        // The reset comes first so that the value comes from storage, not from memory. The -1
        // default keeps a key that was never written from passing as a stored 0 or 1.
        Engine::Prefs::Reset();
        return Engine::Prefs::GetInt(key, -1);
    }
};

TEST_F(SettingsPopupTest, TheSwitchesAreStoredAndMuteTheSoundManager) {
    Tap(*Top().BTN_Settings);
    ASSERT_TRUE(Top().Settings()->GetGameObject().ActiveSelf());
    EXPECT_TRUE(Contents().TGL_Sound->IsOn());

    Tap(*Contents().TGL_Sound);
    // The switch shows sound on while the key stores mute, so the two are inverse: switching off
    // stores 1.
    EXPECT_EQ(StoredInt(SettingsPopup::MuteSfxKey), 1);
    EXPECT_TRUE(Dunvarra::Common::SoundManager::Shared()->muteSfx);
    Tap(*Contents().TGL_Music);
    EXPECT_EQ(StoredInt(SettingsPopup::MuteBgmKey), 1);
    EXPECT_TRUE(Dunvarra::Common::SoundManager::Shared()->muteBgm);
    Tap(*Contents().TGL_Music);
    EXPECT_EQ(StoredInt(SettingsPopup::MuteBgmKey), 0);
    EXPECT_FALSE(Dunvarra::Common::SoundManager::Shared()->muteBgm);
    // Music went off and on again in between; effects must still be muted, as the two switches are
    // independent.
    EXPECT_TRUE(Dunvarra::Common::SoundManager::Shared()->muteSfx);
}

TEST_F(SettingsPopupTest, ChoosingALanguagePutsEveryMenuTextInItAndKeepsIt) {
    EXPECT_EQ(TextUnder(Menus().GetGameObject(), "Label"), "Upgrades");
    Tap(*Top().BTN_Settings);
    const auto& languages = SettingsPopup::Languages();
    ASSERT_EQ(languages.size(), 14u);
    // The language buttons follow the order of Languages(), so the position found here is also the
    // button's index.
    const auto korean = static_cast<std::size_t>(
        std::find(languages.begin(), languages.end(), Engine::SystemLanguage::Korean) - languages.begin());
    Tap(*Contents().BTN_Languages[korean]);

    EXPECT_EQ(TextUnder(Menus().GetGameObject(), "Label"), "강화");
    EXPECT_EQ(Contents().TMP_Title->GetText(), "설정");
    const auto& page = Root().Page_Upgrade()->GetGameObject();
    EXPECT_EQ(TextUnder(page, "TMP_Title"), "공격력");
    // Drops the language held in memory, so the next read has to find Korean again from what was
    // kept.
    Kelvaro::Core::LanguageSetting::Reset();
    EXPECT_EQ(Kelvaro::Core::LanguageSetting::Language(), Engine::SystemLanguage::Korean);
}

namespace GraphicsSettings = Dunvarra::Common::GraphicsSettings;

TEST_F(SettingsPopupTest, ThePictureSwitchesAreStoredAndSetTheRenderersQuality) {
    Tap(*Top().BTN_Settings);
    auto* rows = Contents().GetGameObject().GetComponentInChildren<Dunvarra::UI::GraphicsSettingsRows>();
    ASSERT_NE(rows, nullptr);
    EXPECT_TRUE(rows->TGL_Quality->IsOn()) << "high until chosen";
    EXPECT_TRUE(rows->TGL_FrameCap->IsOn()) << "60 until chosen";
    EXPECT_EQ(rows->TMP_Quality->GetText(), "High Quality");

    Tap(*rows->TGL_Quality);
    EXPECT_EQ(StoredInt(GraphicsSettings::QualityKey), 0);
    EXPECT_EQ(Engine::RenderSettings::Quality(), Engine::RenderQuality::Low);
    EXPECT_FALSE(Engine::RenderSettings::EffectiveLook().shadows);
    Tap(*rows->TGL_FrameCap);
    // The cap is stored as the frame rate itself, 30 or 60, unlike quality, which is stored as 0
    // or 1.
    EXPECT_EQ(StoredInt(GraphicsSettings::FrameCapKey), 30);
    Tap(*rows->TGL_Quality);
    EXPECT_EQ(StoredInt(GraphicsSettings::QualityKey), 1);
    EXPECT_EQ(Engine::RenderSettings::Quality(), Engine::RenderQuality::High);
}

TEST_F(SettingsPopupTest, TheFirstMeasurementChoosesThePictureUnlessThePlayerHas) {
    struct Case {
        double medianMs;
        bool high;
        int cap;
    };
    // A 60 fps frame lasts about 16.7 ms: 9 ms fits and keeps high quality, 20 ms does not and
    // lowers quality alone, and 40 ms, longer than a 30 fps frame, lowers the cap too.
    for (const Case& c : {Case{9.0, true, 60}, Case{20.0, false, 60}, Case{40.0, false, 30}}) {
        // Both keys must go before each case, or the values stored by the case before would count
        // as a choice already made.
        Engine::Prefs::DeleteKey(GraphicsSettings::QualityKey);
        Engine::Prefs::DeleteKey(GraphicsSettings::FrameCapKey);
        GraphicsSettings::ChooseFromFrameTime(c.medianMs);
        EXPECT_EQ(StoredInt(GraphicsSettings::QualityKey), c.high ? 1 : 0) << c.medianMs;
        EXPECT_EQ(StoredInt(GraphicsSettings::FrameCapKey), c.cap) << c.medianMs;
    }
    // 40 ms stored 0 in the loop above, so the 1 that remains can come only from this explicit
    // choice.
    GraphicsSettings::SetHighQuality(true);
    GraphicsSettings::ChooseFromFrameTime(40.0);
    EXPECT_EQ(StoredInt(GraphicsSettings::QualityKey), 1) << "a choice made stays";
}

}  // namespace
