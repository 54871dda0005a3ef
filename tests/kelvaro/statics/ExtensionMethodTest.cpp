/*
 * Checks how ExtensionMethod::Locale turns a key into text for the current language. The fixture
 * fills the static Locale table, each test picks a language through LanguageSetting, and Locale
 * reads that choice at every call. Afterwards it turns written-out \n pairs into line breaks and
 * fills numbered placeholders when arguments are given. The log is checked too, because some
 * fallbacks are silent and others are reported.
 */
#include "kelvaro/statics/ExtensionMethod.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/Application.h"
#include "kelvaro/core/LanguageSetting.h"
#include "kelvaro/statics/DataBase.h"
#include "kelvaro/statics/Locale.h"
#include "support/LogCapture.h"
#include "support/TempDirectory.h"

namespace {

using Engine::SystemLanguage;
using Kelvaro::Core::LanguageSetting;
using Kelvaro::Statics::DataBase;
using TestSupport::LogCapture;
namespace ExtensionMethod = Kelvaro::Statics::ExtensionMethod;

class ExtensionMethodTest : public testing::Test {
protected:
    void SetUp() override {
        Engine::Application::SetPersistentDataPath(_dir.Path().string());
        // Each column of GET holds its own name, so a language wired to the wrong column shows up
        // directly. Inside this raw string, \\n is a JSON escape for a backslash and the letter n,
        // not for a line break.
        DataBase::Parse<Kelvaro::Statics::Locale>(R"([{"key": ""},
            {"key": "GET", "en": "en", "zh_simp": "zh_simp", "zh_trad": "zh_trad", "ja": "ja", "ko": "ko",
             "de": "de", "fr": "fr", "es": "es", "po": "po", "ar": "ar", "it": "it", "tu": "tu", "th": "th",
             "id_": "id_"},
            {"key": "TWO\\nLINES", "en": "first\\nsecond\\\\n", "ko": ""},
            {"key": "LEVEL", "en": "LV.{0} {1:0.00}% {{{0}}}", "ko": "{0} 레벨"}])");
    }

    TestSupport::TempDirectory _dir;
};

TEST_F(ExtensionMethodTest, EachOfTheFourteenLanguagesReadsItsColumn) {
    const std::pair<SystemLanguage, const char*> columns[] = {
        {SystemLanguage::English, "en"},
        {SystemLanguage::ChineseSimplified, "zh_simp"},
        {SystemLanguage::ChineseTraditional, "zh_trad"},
        {SystemLanguage::Japanese, "ja"},
        {SystemLanguage::Korean, "ko"},
        {SystemLanguage::German, "de"},
        {SystemLanguage::French, "fr"},
        {SystemLanguage::Spanish, "es"},
        {SystemLanguage::Portuguese, "po"},
        {SystemLanguage::Arabic, "ar"},
        {SystemLanguage::Italian, "it"},
        {SystemLanguage::Turkish, "tu"},
        {SystemLanguage::Thai, "th"},
        {SystemLanguage::Indonesian, "id_"},
    };
    for (const auto& [language, column] : columns) {
        LanguageSetting::SetLanguage(language);
        EXPECT_EQ(ExtensionMethod::Locale("GET"), column);
    }
}

TEST_F(ExtensionMethodTest, OtherLanguagesAndMissingKeysShowTheKey) {
    LogCapture log;
    // The English text ends in two backslashes and an n. Only the last backslash and the n form a
    // pair, so one backslash remains before the line break.
    EXPECT_EQ(ExtensionMethod::Locale("TWO\\nLINES"), "first\nsecond\\\n");
    LanguageSetting::SetLanguage(SystemLanguage::Korean);
    // An empty column is a valid text and does not fall back to the key.
    EXPECT_EQ(ExtensionMethod::Locale("TWO\\nLINES"), "");
    LanguageSetting::SetLanguage(SystemLanguage::Russian);
    // The row exists but has no column for Russian, so the key is shown without a log entry, with
    // its own \n pair converted as well.
    EXPECT_EQ(ExtensionMethod::Locale("GET"), "GET");
    EXPECT_EQ(ExtensionMethod::Locale("TWO\\nLINES"), "TWO\nLINES");
    EXPECT_TRUE(log.Entries().empty());

    EXPECT_EQ(ExtensionMethod::Locale(""), "");
    EXPECT_TRUE(log.Entries().empty());
    EXPECT_EQ(ExtensionMethod::Locale("NO_SUCH_KEY"), "NO_SUCH_KEY");
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_EQ(log.Entries()[0].text, "<color=#FF0000>Not Found : NO_SUCH_KEY</color>");
}

TEST_F(ExtensionMethodTest, ParametersFillTheNumberedPlaceholders) {
    LogCapture log;
    // Doubled braces stand for single ones: {{{0}}} becomes an open brace, the argument 7 and a
    // closing brace.
    EXPECT_EQ(ExtensionMethod::Locale("LEVEL", 7, 12.345f), "LV.7 12.35% {7}");
    LanguageSetting::SetLanguage(SystemLanguage::Korean);
    // The Korean text uses only {0}, and the surplus second argument is ignored without an error.
    EXPECT_EQ(ExtensionMethod::Locale("LEVEL", std::string("열"), 0), "열 레벨");
    EXPECT_EQ(log.CountErrors(), 0);

    LanguageSetting::SetLanguage(SystemLanguage::English);
    // A placeholder without an argument stays as written and logs one error, while the others are
    // still filled.
    EXPECT_EQ(ExtensionMethod::Locale("LEVEL", 3), "LV.3 {1:0.00}% {3}");
    EXPECT_EQ(log.CountErrors(), 1);
    // A missing key serves as the format itself, so its placeholder is filled too.
    EXPECT_EQ(ExtensionMethod::Locale("MISSING {0}", 5), "MISSING 5");
    log.Clear();
    // Unbalanced braces return the text unchanged; the two calls leave two errors.
    EXPECT_EQ(ExtensionMethod::Locale("open {0", 5), "open {0");
    EXPECT_EQ(ExtensionMethod::Locale("close }", 5), "close }");
    EXPECT_EQ(log.CountErrors(), 2);
}

}  // namespace
