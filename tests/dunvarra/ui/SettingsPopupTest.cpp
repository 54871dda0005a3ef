#include <gtest/gtest.h>

#include <string>
#include "MenuFixture.h"

#include "dunvarra/battle/stage/BattleManager.h"
#include "dunvarra/common/GraphicsSettings.h"
#include "dunvarra/common/SoundManager.h"
#include "dunvarra/common/UserData.h"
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

using Dunvarra::Common::UserData;
using Dunvarra::UI::SettingsPopup;

class SettingsPopupTest : public MenuTestSupport::MenuFixture {
protected:
    Dunvarra::UI::SettingsPopup_Contents& Contents() const { return *Top().Settings()->View(); }
    // The stored setting as a later run reads it from the settings file.
    static int StoredInt(const char* key) {
        Engine::Prefs::Reset();
        return Engine::Prefs::GetInt(key, -1);
    }
    // The sound option as a later run reads it from its save file.
    static bool SavedSoundOption() {
        UserData::Load(UserData::E_UserDataType::Option);
        return UserData::Option().Sound();
    }
};

// The sound switch is the player's saved sound option (music and effects); the music switch
// silences the music alone, stored as a setting of its own.
TEST_F(SettingsPopupTest, TheSoundSwitchIsTheSavedOptionAndTheMusicSwitchIsStoredApart) {
    Tap(*Top().BTN_Settings);
    ASSERT_TRUE(Top().Settings()->GetGameObject().ActiveSelf());
    EXPECT_TRUE(Contents().TGL_Sound->IsOn());
    Dunvarra::Common::SoundManager& sound = *Dunvarra::Common::SoundManager::Shared();

    Tap(*Contents().TGL_Sound);
    EXPECT_FALSE(SavedSoundOption());
    EXPECT_TRUE(sound.muteSfx);
    EXPECT_TRUE(sound.muteBgm);
    EXPECT_EQ(sound.PlaySfx("Sounds/SFX/Ilsum"), nullptr);
    Tap(*Contents().TGL_Music);
    EXPECT_EQ(StoredInt(SettingsPopup::MuteBgmKey), 1);
    Tap(*Contents().TGL_Sound);
    EXPECT_FALSE(sound.muteSfx);
    EXPECT_TRUE(sound.muteBgm) << "the music switch is still off";
    EXPECT_TRUE(SavedSoundOption());
    Tap(*Contents().TGL_Music);
    EXPECT_EQ(StoredInt(SettingsPopup::MuteBgmKey), 0);
    EXPECT_FALSE(sound.muteBgm);
}

// The knob sits at the end that says the state.
TEST_F(SettingsPopupTest, ASwitchKnobMovesWithItsState) {
    Tap(*Top().BTN_Settings);
    auto knobX = [this] {
        Engine::Transform* knob = Contents().TGL_Sound->GetGameObject().GetTransform().Find("Knob");
        return CentreOf(*knob->GetGameObject().GetComponent<Engine::UI::RectTransform>()).x;
    };
    const float trackX = CentreOf(*Contents().TGL_Sound).x;
    EXPECT_GT(knobX(), trackX);
    Tap(*Contents().TGL_Sound);
    EXPECT_LT(knobX(), trackX);
}

// The background switch cycles through the battle's four backgrounds, one shown at a time.
TEST_F(SettingsPopupTest, TheBackgroundSwitchCyclesTheFourBackgrounds) {
    Tap(*Top().BTN_Settings);
    ASSERT_EQ(BattleManager().BackgroundCount(), 4);
    for (int press = 1; press <= 5; ++press) {
        SCOPED_TRACE(press);
        Tap(*Contents().BTN_Background);
        const int expected = press % 4;
        EXPECT_EQ(BattleManager().BackgroundIndex(), expected);
        EXPECT_EQ(Contents().TMP_BackgroundIndex->GetText(), std::to_string(expected + 1) + "/4");
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(BattleManager().BackGround(i)->ActiveSelf(), i == expected) << "background " << i;
    }
}

// A sound option saved off: the next start is silent from its first frame.
class SavedSoundOffTest : public SettingsPopupTest {
protected:
    void PrepareSaves() override {
        UserData::Option().SetSound(false);
        UserData::Save(UserData::E_UserDataType::Option);
    }
};

TEST_F(SavedSoundOffTest, SilencesTheSoundManagerAfterARestart) {
    Dunvarra::Common::SoundManager& sound = *Dunvarra::Common::SoundManager::Shared();
    EXPECT_TRUE(sound.muteSfx);
    EXPECT_TRUE(sound.muteBgm);
    EXPECT_EQ(sound.PlaySfx("Sounds/SFX/Ilsum"), nullptr);
    Tap(*Top().BTN_Settings);
    EXPECT_FALSE(Contents().TGL_Sound->IsOn());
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
    for (const Case& c : {Case{9.0, true, 60}, Case{20.0, false, 60}, Case{40.0, false, 30}}) {
        Engine::Prefs::DeleteKey(GraphicsSettings::QualityKey);
        Engine::Prefs::DeleteKey(GraphicsSettings::FrameCapKey);
        GraphicsSettings::ChooseFromFrameTime(c.medianMs);
        EXPECT_EQ(StoredInt(GraphicsSettings::QualityKey), c.high ? 1 : 0) << c.medianMs;
        EXPECT_EQ(StoredInt(GraphicsSettings::FrameCapKey), c.cap) << c.medianMs;
    }
    GraphicsSettings::SetHighQuality(true);
    GraphicsSettings::ChooseFromFrameTime(40.0);
    EXPECT_EQ(StoredInt(GraphicsSettings::QualityKey), 1) << "a choice made stays";
}

}  // namespace
