/*
 * Takes the null backend's capture apart chunk by chunk and recomputes the checksums with a CRC of
 * its own. A cursor starts after the eight signature bytes, moves on by each chunk's stored
 * length, and must stop exactly at the end of the data.
 */
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "backend/null/NullBackend.h"

namespace {

// Bitwise CRC-32 as PNG uses it. The term 0u - (crc & 1u) is all ones when the low bit is set and
// zero otherwise, so it switches the polynomial on or off without a branch.
std::uint32_t Crc32(const std::string& bytes) {
    std::uint32_t crc = 0xFFFFFFFFu;
    for (const char byte : bytes) {
        crc ^= static_cast<unsigned char>(byte);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

std::uint32_t BigEndian(const std::string& bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i)
        value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

// A chat service or image viewer rejects a PNG whose chunk checksums are off, so check them all.
TEST(NullScreenCaptureTest, TheBlankScreenIsAWellFormedOnePixelRgbPng) {
    NullBackend::NullScreenCapture screen;
    const std::string png = screen.CapturePng();
    ASSERT_EQ(png.substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));
    std::vector<std::string> types;
    std::size_t at = 8;
    // Length, type and checksum take 12 bytes even in a chunk without data.
    while (at + 12 <= png.size()) {
        const std::uint32_t length = BigEndian(png, at);
        ASSERT_LE(at + 12 + length, png.size());
        // The checksum covers the type and the data but not the length.
        const std::string typeAndData = png.substr(at + 4, 4 + length);
        types.push_back(typeAndData.substr(0, 4));
        EXPECT_EQ(BigEndian(png, at + 8 + length), Crc32(typeAndData)) << types.back();
        if (types.back() == "IHDR") {
            EXPECT_EQ(BigEndian(typeAndData, 4), 1u) << "width";
            EXPECT_EQ(BigEndian(typeAndData, 8), 1u) << "height";
            EXPECT_EQ(typeAndData.substr(12, 2), std::string("\x08\x02", 2)) << "8-bit RGB";
        }
        at += 12 + length;
    }
    EXPECT_EQ(at, png.size());
    EXPECT_EQ(types, (std::vector<std::string>{"IHDR", "IDAT", "IEND"}));
}

}  // namespace
