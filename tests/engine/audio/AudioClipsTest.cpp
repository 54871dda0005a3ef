/*
 * Builds small WAV files byte by byte, writes them below a temporary resource root and loads them
 * through AudioClips by path without the extension. The checks cover the order of lookup
 * (registered clips, then files), the sharing of loaded clips, remembered misses and the refusal
 * of malformed files. WavLayout describes a file, MakeWav turns it into bytes and the fixture's
 * Write stores them. A path keeps its first answer, found or missing, so the order of Write and
 * Load within a test matters.
 */
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/AudioClips.h"
#include "engine/io/Resources.h"
#include "support/LogCapture.h"
#include "support/TempDirectory.h"

using namespace Engine;

namespace {

// The defaults describe a file the reader accepts, apart from the samples, so a case names just
// the field it wants to break.
struct WavLayout {
    std::uint16_t format = 1;
    std::uint16_t channels = 1;
    std::uint32_t rate = 8000;
    std::uint16_t bits = 16;
    std::vector<std::int16_t> samples;
    bool withData = true;
    std::uint32_t dataSizeExtra = 0;  // claims more data than the file holds
};

// Writes the lowest byte first, as WAV requires: 8000 (0x1F40) in two bytes becomes 0x40, 0x1F.
// Bits above the requested bytes are dropped.
void Put(std::vector<unsigned char>& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<unsigned char>(value >> (8 * i)));
}

// The body is built first because the RIFF header in front of it must state its size, counted from
// the "WAVE" tag on.
std::vector<unsigned char> MakeWav(const WavLayout& wav) {
    std::vector<unsigned char> body{'W', 'A', 'V', 'E', 'f', 'm', 't', ' '};
    // Size of the format fields that follow: 2 + 2 + 4 + 4 + 2 + 2 bytes.
    Put(body, 16, 4);
    Put(body, wav.format, 2);
    Put(body, wav.channels, 2);
    Put(body, wav.rate, 4);
    Put(body, wav.rate * wav.channels * 2, 4);
    Put(body, wav.channels * 2u, 2);
    Put(body, wav.bits, 2);
    // An odd-sized chunk the reader must skip, padding included.
    for (char c : std::string("LIST"))
        body.push_back(static_cast<unsigned char>(c));
    // The size says 3 but four bytes follow, since chunks are padded to an even length and the
    // padding is not counted. A reader that skips just 3 bytes would look for the next chunk one
    // byte too early.
    Put(body, 3, 4);
    body.insert(body.end(), {1, 2, 3, 0});
    if (wav.withData) {
        for (char c : std::string("data"))
            body.push_back(static_cast<unsigned char>(c));
        // With two samples and an extra of 100 the chunk claims 104 bytes while 4 follow.
        Put(body, static_cast<std::uint32_t>(wav.samples.size() * 2) + wav.dataSizeExtra, 4);
        for (std::int16_t sample : wav.samples)
            Put(body, static_cast<std::uint16_t>(sample), 2);
    }
    std::vector<unsigned char> file{'R', 'I', 'F', 'F'};
    Put(file, static_cast<std::uint32_t>(body.size()), 4);
    file.insert(file.end(), body.begin(), body.end());
    return file;
}

class AudioClipsTest : public testing::Test {
protected:
    void SetUp() override { Resources::SetRoot(folder.Path().string()); }

    // Building the string from iterators keeps the zero bytes that WAV data is full of.
    void Write(const std::string& path, const std::vector<unsigned char>& bytes) {
        TestSupport::WriteFile(folder.Path() / (path + ".wav"), std::string(bytes.begin(), bytes.end()));
    }

    TestSupport::TempDirectory folder;
};

TEST_F(AudioClipsTest, RegisteredClipsComeBeforeFilesAndUnknownPathsAreNull) {
    Write("Sounds/SFX/Hit", MakeWav({.samples = std::vector<std::int16_t>(800)}));
    // The file holds 0.1 s and the registered clip 0.25 s under the same path; getting the same
    // reference back shows that the file was not used.
    const AudioClipRef registered = AudioClips::Register("Sounds/SFX/Hit", 0.25f);
    EXPECT_EQ(AudioClips::Load("Sounds/SFX/Hit"), registered);
    EXPECT_EQ(registered->Name(), "Hit");
    EXPECT_EQ(AudioClips::Load("Sounds/SFX/Nothing"), nullptr);

    // The file appears after the failed load, so the path still answers null.
    Write("Sounds/SFX/Nothing", MakeWav({.samples = std::vector<std::int16_t>(800)}));
    EXPECT_EQ(AudioClips::Load("Sounds/SFX/Nothing"), nullptr) << "a miss is remembered";
    // Adding "/." names the same folder with a different string, which is enough to drop the
    // remembered misses without moving any file.
    Resources::SetRoot(folder.Path().string() + "/.");
    EXPECT_NE(AudioClips::Load("Sounds/SFX/Nothing"), nullptr) << "until the resource root changes";

    TestSupport::LogCapture log;
    EXPECT_EQ(AudioClips::Load("../SFX/Hit"), nullptr);
    EXPECT_EQ(log.CountErrors("refused"), 1);
}

TEST_F(AudioClipsTest, ReadsSixteenBitPcmFromTheDataFolder) {
    WavLayout stereo{.channels = 2, .rate = 8000, .samples = std::vector<std::int16_t>(1600)};
    // Samples alternate between the channels, so these two form the first frame, one per channel.
    // They must come back in the same order and with their sign.
    stereo.samples[0] = -32768;
    stereo.samples[1] = 12345;
    Write("Sounds/SFX/Stereo", MakeWav(stereo));

    const AudioClipRef clip = AudioClips::Load("Sounds/SFX/Stereo");
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->Name(), "Stereo");
    EXPECT_EQ(clip->Channels(), 2);
    EXPECT_EQ(clip->Frequency(), 8000);
    EXPECT_FLOAT_EQ(clip->Length(), 0.1f) << "800 frames of two samples at 8000 Hz";
    EXPECT_EQ(clip->Samples()[0], -32768);
    EXPECT_EQ(clip->Samples()[1], 12345);
    EXPECT_EQ(AudioClips::Load("Sounds/SFX/Stereo"), clip) << "read once, then shared";
}

TEST_F(AudioClipsTest, UnreadableFilesAreNullAndLogged) {
    struct Case {
        const char* name;
        std::vector<unsigned char> bytes;
    };
    std::vector<unsigned char> notRiff = MakeWav({.samples = {1, 2}});
    notRiff[0] = 'X';
    // Each file is wrong in one respect only, and each has its own path, so a remembered miss from
    // one case cannot answer for the next.
    const Case cases[] = {
        {"EightBit", MakeWav({.bits = 8, .samples = {1, 2}})},
        {"Compressed", MakeWav({.format = 3, .samples = {1, 2}})},
        {"NoData", MakeWav({.samples = {}, .withData = false})},
        {"Truncated", MakeWav({.samples = {1, 2}, .dataSizeExtra = 100})},
        {"NotRiff", notRiff},
        {"Empty", {}},
    };
    for (const Case& c : cases) {
        const std::string path = std::string("Sounds/SFX/") + c.name;
        Write(path, c.bytes);
        // A new capture for each case lets the check demand exactly one entry per failed load.
        TestSupport::LogCapture log;
        EXPECT_EQ(AudioClips::Load(path), nullptr) << c.name;
        ASSERT_EQ(log.entries.size(), 1u) << c.name;
        EXPECT_EQ(log.entries[0].type, LogType::Error) << c.name;
        EXPECT_TRUE(log.Contains("'" + path + "' could not be read")) << c.name;
    }
}

}  // namespace
