/*
 * Loads shared libraries by name and binds their functions to typed pointers. Open tries its names
 * in order, Bind fills one pointer, and Complete tells whether everything was found, with Error
 * naming what was not.
 */
#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "engine/SharedLibrary.h"

namespace {

using Engine::SharedLibrary;

TEST(SharedLibraryTest, BindsTheFunctionsOfTheFirstLibraryThatLoads) {
    SharedLibrary library;
    ASSERT_TRUE(library.Open({"libno-such-library.so.7", "libc.so.6"}));
    // decltype takes the exact pointer type from the C header, so the bound function is called
    // with the right signature.
    decltype(&std::strlen) length = nullptr;
    library.Bind(length, "strlen");
    ASSERT_NE(length, nullptr);
    EXPECT_EQ(length("four"), 4u);
    EXPECT_TRUE(library.Complete());
}

TEST(SharedLibraryTest, AMissingLibraryOrFunctionIsNamed) {
    SharedLibrary missing;
    EXPECT_FALSE(missing.Open({"libno-such-library.so.7"}));
    EXPECT_FALSE(missing.Complete());
    EXPECT_NE(missing.Error().find("libno-such-library.so.7"), std::string::npos) << missing.Error();

    SharedLibrary partial;
    ASSERT_TRUE(partial.Open({"libc.so.6"}));
    void (*absent)() = nullptr;
    partial.Bind(absent, "no_such_function_here");
    // A failed Bind leaves the pointer null and the library open; Complete is what reports it.
    EXPECT_EQ(absent, nullptr);
    EXPECT_FALSE(partial.Complete());
    EXPECT_NE(partial.Error().find("no_such_function_here"), std::string::npos) << partial.Error();
}

}  // namespace
