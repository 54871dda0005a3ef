#include "kelvaro/core/LanguageSetting.h"

#include <gtest/gtest.h>

#include "engine/Application.h"
#include "engine/io/Prefs.h"
#include "support/TempDirectory.h"

namespace {

using Engine::Prefs;
using Engine::SystemLanguage;
using Kelvaro::Core::LanguageSetting;

class LanguageSettingTest : public testing::Test {
protected:
    void SetUp() override { Engine::Application::SetPersistentDataPath(_dir.Path().string()); }

    // What the next run of the program sees: only the settings file is left.
    static void Restart() {
        Prefs::Reset();
        LanguageSetting::Reset();
    }

    TestSupport::TempDirectory _dir;
};

TEST_F(LanguageSettingTest, TheStoredLanguageIsReadOnceAndUnknownValuesMeanEnglish) {
    struct Case {
        int stored;  // -1: nothing stored
        SystemLanguage expected;
    };
    const Case cases[] = {
        {-1, SystemLanguage::English},   {23, SystemLanguage::Korean},
        {9999, SystemLanguage::English}, {41, SystemLanguage::ChineseTraditional},
        {0, SystemLanguage::Afrikaans},  {-5, SystemLanguage::English},
    };
    for (const Case& c : cases) {
        Prefs::DeleteAll();
        if (c.stored != -1) Prefs::SetInt("sa_l", c.stored);
        Restart();
        EXPECT_EQ(LanguageSetting::Language(), c.expected) << c.stored;
        Prefs::SetInt("sa_l", 22);  // later changes of the store are not read again
        EXPECT_EQ(LanguageSetting::Language(), c.expected) << c.stored;
        EXPECT_FALSE(LanguageSetting::IsChangedLanguage());
    }
}

TEST_F(LanguageSettingTest, OnlyAChangeIsStoredAndMarked) {
    EXPECT_EQ(LanguageSetting::Language(), SystemLanguage::English);
    LanguageSetting::SetLanguage(SystemLanguage::English);
    EXPECT_FALSE(Prefs::HasKey("sa_l"));
    EXPECT_FALSE(Prefs::HasKey("sa_cl"));

    LanguageSetting::SetLanguage(SystemLanguage::Japanese);
    EXPECT_EQ(Prefs::GetInt("sa_l"), 22);
    EXPECT_EQ(Prefs::GetInt("sa_cl"), 1);
    Restart();
    EXPECT_EQ(LanguageSetting::Language(), SystemLanguage::Japanese);
    EXPECT_TRUE(LanguageSetting::IsChangedLanguage());

    LanguageSetting::SetIsChangedLanguage(false);
    EXPECT_EQ(Prefs::GetInt("sa_cl", -1), 0);
    LanguageSetting::SetLanguage(SystemLanguage::Japanese);
    EXPECT_FALSE(LanguageSetting::IsChangedLanguage());
}

// Nothing stored: the device's language when the text table has it, else English; a stored choice
// wins over the device.
TEST_F(LanguageSettingTest, TheFirstStartTakesTheDevicesLanguageWhenTheTableHasIt) {
    struct Case {
        SystemLanguage device;
        int stored;  // -1: nothing stored
        SystemLanguage expected;
    };
    const Case cases[] = {
        {SystemLanguage::German, -1, SystemLanguage::German},
        {SystemLanguage::Thai, -1, SystemLanguage::Thai},
        {SystemLanguage::Swedish, -1, SystemLanguage::English},  // no column for it
        {SystemLanguage::Unknown, -1, SystemLanguage::English},
        {SystemLanguage::Arabic, 22, SystemLanguage::Japanese},
    };
    for (const Case& c : cases) {
        Prefs::DeleteAll();
        if (c.stored != -1) Prefs::SetInt("sa_l", c.stored);
        Engine::Application::SetDeviceLanguage(c.device);
        Restart();
        EXPECT_EQ(LanguageSetting::Language(), c.expected) << static_cast<int>(c.device);
        EXPECT_EQ(Prefs::HasKey("sa_l"), c.stored != -1) << "nothing is stored until the player picks";
    }
}

}  // namespace
