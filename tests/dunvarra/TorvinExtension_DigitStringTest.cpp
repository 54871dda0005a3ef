#include <string>

#include <gtest/gtest.h>

#include "dunvarra/TorvinExtension_Numbers.h"

// The digit text of big numbers against the full decimal conversion (apart from the other number
// helpers' tests: the table is long and needs none of their fixtures).
namespace {

using Engine::BigInt;
using namespace Dunvarra::TorvinExtension;

// ToDigitString as it was first written: cut from the whole decimal text.
std::string DigitStringFromFullText(const BigInt& value) {
    const std::string all = value.Mpz().get_str();
    const std::size_t magnitude = all.size() - 1;
    const std::size_t point = magnitude % 3 + 1;
    std::string text;
    for (std::size_t i = 0; i < 3; ++i) {
        if (i == point) text += '.';
        text += all[i];
    }
    text.append(GetDigitUnit(static_cast<int>(magnitude / 3 - 1)));
    return text;
}

// The digits come from the leading bits, or from a division by a power of ten when those leave
// it open, after GMP's digit count, which is exact or one too many: around every power of ten,
// and between them, the text must equal the one cut from the full decimal conversion.
TEST(TorvinExtensionDigitStringTest, AgreesWithTheFullConversionAroundEveryPowerOfTen) {
    std::string reused;
    int checked = 0;
    for (int exponent = 3; exponent <= 700; ++exponent) {
        const BigInt power = BigInt::Pow10(exponent);
        const BigInt below = BigInt::Pow10(exponent - 2);  // a hundredth of the power
        for (const BigInt& value : {power - 1, power, power + 1, power * 2 - 1, power + below, power - below,
                                    power * 9 + (power - 1), power * 3 + power / 7, power * 5 + 1}) {
            if (value < 1000) continue;
            const std::string expected = DigitStringFromFullText(value);
            ASSERT_EQ(ToDigitString(value), expected)
                << value.DigitCount() << " digits, near 10^" << exponent;
            WriteDigitString(value, reused);
            ASSERT_EQ(reused, expected) << "written into a used string";
            ++checked;
        }
    }
    EXPECT_GT(checked, 6000);
}

}  // namespace
