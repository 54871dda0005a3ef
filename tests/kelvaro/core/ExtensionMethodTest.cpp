#include <string>

#include <gtest/gtest.h>

#include "kelvaro/core/ExtensionMethod.h"

namespace {

using Kelvaro::Core::ExtensionMethod::DecodeFromBase64;
using Kelvaro::Core::ExtensionMethod::EncodeToBase64;

TEST(CoreExtensionMethodTest, EncodesUtf16LeBytesWithPaddingAndDecodesBack) {
    struct Case {
        const char* text;
        const char* base64;
    };
    const Case cases[] = {
        {"", ""},
        {"ud_Currency", "dQBkAF8AQwB1AHIAcgBlAG4AYwB5AA=="},
        {"ud_Battle", "dQBkAF8AQgBhAHQAdABsAGUA"},
        {"ud_Upgrade", "dQBkAF8AVQBwAGcAcgBhAGQAZQA="},
        {"ud_Weapon", "dQBkAF8AVwBlAGEAcABvAG4A"},
        {"ud_Summon", "dQBkAF8AUwB1AG0AbQBvAG4A"},
        {"ud_Option", "dQBkAF8ATwBwAHQAaQBvAG4A"},
        {R"({"Haptic":true,"Sound":true})",
         "ewAiAEgAYQBwAHQAaQBjACIAOgB0AHIAdQBlACwAIgBTAG8AdQBuAGQAIgA6AHQAcgB1AGUAfQA="},
        // Hangul and a character outside the basic plane (a surrogate pair).
        {"\xED\x95\x9C\xEA\xB8\x80 \xF0\x9F\x98\x80", "XNUAriAAPdgA3g=="},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(EncodeToBase64(c.text), c.base64) << c.text;
        EXPECT_EQ(DecodeFromBase64(c.base64), std::string(c.text)) << c.base64;
    }
}

TEST(CoreExtensionMethodTest, DecodingRejectsTextThatIsNotBase64) {
    const char* const cases[] = {
        "dQBkAF8",   // length not a multiple of 4
        "dQBk*F8A",  // a character outside the alphabet
        "dQ==AF8A",  // padding in the middle
        "dQB=",      // padding bits not zero (canonical form is dQA=)
        "dR==",      // padding bits not zero (canonical form is dQ==)
        "====",      // padding only
        "d===",      // three padding characters
        "dQBkAF8A\xC3\xA9",
    };
    for (const char* text : cases)
        EXPECT_FALSE(DecodeFromBase64(text)) << text;
}

TEST(CoreExtensionMethodTest, DecodingSkipsWhitespaceAndReplacesBrokenUtf16) {
    // Line breaks as `base64` writes them are accepted.
    EXPECT_EQ(DecodeFromBase64("dQBkAF8AQgBh\nAHQAdABsAGUA\n"), std::string("ud_Battle"));
    // "A" then a lone odd byte; a lone low surrogate; a high surrogate followed by a letter.
    EXPECT_EQ(DecodeFromBase64("QQBC"), std::string("A\xEF\xBF\xBD"));
    EXPECT_EQ(DecodeFromBase64("ANw="), std::string("\xEF\xBF\xBD"));
    EXPECT_EQ(DecodeFromBase64("PdhBAA=="), std::string("\xEF\xBF\xBD"
                                                        "A"));
    // Invalid UTF-8 going in becomes U+FFFD, one per byte.
    EXPECT_EQ(DecodeFromBase64(EncodeToBase64("a\xFF\xC3")), std::string("a\xEF\xBF\xBD\xEF\xBF\xBD"));
}

}  // namespace
