/*
 * Checks, from a table of names, which language a POSIX locale name is taken to mean, and that
 * names without a known language give Unknown.
 */
#include "engine/LocaleName.h"

#include <gtest/gtest.h>

namespace {

using Engine::SystemLanguage;

TEST(LocaleNameTest, APosixLocaleNameGivesItsLanguageAndChineseItsScriptByRegion) {
    struct Case {
        const char* name;
        SystemLanguage language;
    };
    // The codeset after the dot and the modifier after the @ do not change the result. Chinese
    // alone depends on the region here: TW and HK give Traditional, CN or no region Simplified.
    const Case cases[] = {
        {"de_DE.UTF-8", SystemLanguage::German},
        {"ar_EG.UTF-8", SystemLanguage::Arabic},
        {"th_TH", SystemLanguage::Thai},
        {"pt_BR.UTF-8", SystemLanguage::Portuguese},
        {"id_ID.UTF-8", SystemLanguage::Indonesian},
        {"tr_TR@euro", SystemLanguage::Turkish},
        {"zh_CN.UTF-8", SystemLanguage::ChineseSimplified},
        {"zh_TW.UTF-8", SystemLanguage::ChineseTraditional},
        {"zh_HK", SystemLanguage::ChineseTraditional},
        {"zh", SystemLanguage::ChineseSimplified},
        {"en", SystemLanguage::English},
        {"sv_SE", SystemLanguage::Swedish},
        {"C", SystemLanguage::Unknown},
        {"POSIX", SystemLanguage::Unknown},
        {"", SystemLanguage::Unknown},
        {"xx_YY", SystemLanguage::Unknown},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Engine::LocaleName::LanguageOf(c.name), c.language) << c.name;
}

}  // namespace
