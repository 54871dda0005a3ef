/*
 * Checks how large whole numbers become short text, with a letter unit or a power of ten, and how
 * the full value is grouped. The first test names the notation for AmountIn but leaves Explanation
 * to the current one, so it relies on letters being in force. The second points the data path at a
 * temporary folder and then walks one sequence in which the stored choice, the change event and
 * the letter flag build on each other, so its steps cannot be reordered.
 */
#include <string>

#include <gtest/gtest.h>

#include "dunvarra/common/NumberText.h"
#include "engine/Application.h"
#include "engine/io/Prefs.h"
#include "support/TempDirectory.h"

namespace {

using Dunvarra::Common::E_Notation;
using Engine::BigInt;
namespace NumberText = Dunvarra::Common::NumberText;

// The parse result is dereferenced unchecked, so pass only valid decimal text; a leading minus is
// fine.
BigInt Big(const char* digits) {
    return *BigInt::Parse(digits);
}

TEST(NumberTextTest, AmountsAreCutToThreeDigitsWithALetterUnitOrAPowerOfTen) {
    struct Case {
        const char* value;
        const char* letters;
        const char* scientific;
        const char* explained;  // with letters
    };
    // Digits are cut, not rounded: 2599 gives 2.59A, not 2.60A.
    const Case cases[] = {
        {"0", "0", "0", "0"},
        {"999", "999", "999", "999"},
        {"1000", "1.00A", "1.00e3", "1.00A = 1,000 (A = 1,000)"},
        {"2599", "2.59A", "2.59e3", "2.59A = 2,599 (A = 1,000)"},
        {"1234567", "1.23B", "1.23e6", "1.23B = 1,234,567 (B = 1,000,000)"},
        {"98765432109", "98.7C", "9.87e10", "98.7C = 98,765,432,109 (C = 1,000,000,000)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(NumberText::AmountIn(Big(c.value), E_Notation::Letters), c.letters);
        EXPECT_EQ(NumberText::AmountIn(Big(c.value), E_Notation::Scientific), c.scientific);
        EXPECT_EQ(NumberText::Explanation(Big(c.value)), c.explained);
    }
    EXPECT_EQ(NumberText::FullValue(Big("-1234567")), "-1,234,567");
    EXPECT_EQ(NumberText::FullValue(Big("100000")), "100,000");
}

TEST(NumberTextTest, TheNotationIsStoredWithTheSettingsAndEveryAmountFollowsIt) {
    TestSupport::TempDirectory data;
    Engine::Application::SetPersistentDataPath(data.Path().string());
    int changes = 0;
    NumberText::OnNotationChanged().AddListener([&] { ++changes; });
    EXPECT_EQ(NumberText::Notation(), E_Notation::Letters) << "letters until the player picks";
    EXPECT_FALSE(NumberText::LetterUnitShown());
    EXPECT_EQ(NumberText::AmountIn(BigInt(1500), E_Notation::Letters), "1.50A");
    EXPECT_FALSE(NumberText::LetterUnitShown()) << "the setting's own example does not count";

    NumberText::SetNotation(E_Notation::Scientific);
    // Choosing the notation already in force raises no event, so two calls count as one change.
    NumberText::SetNotation(E_Notation::Scientific);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(NumberText::Amount(BigInt(2500)), "2.50e3");
    std::string damage;
    NumberText::WriteAmount(BigInt(123456), damage);
    EXPECT_EQ(damage, "1.23e5");
    EXPECT_EQ(NumberText::Explanation(BigInt(2500)), "2.50e3 = 2,500");
    EXPECT_FALSE(NumberText::LetterUnitShown());

    Engine::Prefs::Reset();  // a later start reads the file
    // Scientific is stored as 1; the fallback -1 makes a missing key fail.
    EXPECT_EQ(Engine::Prefs::GetInt(NumberText::NotationKey, -1), 1);
    NumberText::SetNotation(E_Notation::Letters);
    EXPECT_EQ(NumberText::Amount(BigInt(2500)), "2.50A");
    EXPECT_TRUE(NumberText::LetterUnitShown());
}

}  // namespace
