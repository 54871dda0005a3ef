#include "engine/io/PrintableText.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(PrintableTextTest, ControlBytesAndBrokenUtf8BecomeVisibleEscapes) {
    struct Case {
        std::string text;
        std::string printed;
    };
    const Case cases[] = {
        {"W_N_RV", "W_N_RV"},
        {"\x1b[2J\x1b]0;owned\x07", "\\x1b[2J\\x1b]0;owned\\x07"},
        {std::string("a\0b\tc\nd\x7f", 8), "a\\x00b\\x09c\\x0ad\\x7f"},
        {"\xc2\x9b"
         "31m",
         "\\u009b31m"},  // the one-byte CSI of some terminals
        {"\xc2\xa0\xea\xb3\xb5\xea\xb2\xa9\xf0\x9f\x94\xa5",
         "\xc2\xa0\xea\xb3\xb5\xea\xb2\xa9\xf0\x9f\x94\xa5"},
        {"x\xff\xc0\xafy\xe2\x82", "x\\xff\\xc0\\xafy\\xe2\\x82"},
        {"\xed\xa0\x80", "\\xed\\xa0\\x80"},  // a surrogate
    };
    for (const Case& c : cases)
        EXPECT_EQ(Engine::PrintableText(c.text), c.printed) << c.printed;
}

}  // namespace
