#include <algorithm>
#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "dunvarra/SO_ConfigData.h"
#include "engine/audio/AudioClips.h"
#include "engine/io/Resources.h"

using namespace Engine;

namespace {

// Every sound the game plays, by the path its code loads it with.
struct ShippedSound {
    const char* path;
    float seconds;
};
const ShippedSound shippedSounds[] = {
    {"Sounds/BGM/BattleBGM", 19.2f},          {"Sounds/SFX/SFX_Hit_Final", 1.1f},
    {"Sounds/SFX/SFX_ChangeWeapon", 0.4f},    {"Sounds/SFX/TicketGet", 0.8f},
    {"Sounds/SFX/Sword Swing 3_1", 0.32f},    {"Sounds/SFX/Ilsum", 0.7f},
    {"Sounds/SFX/Sword Swing 1_2", 0.22f},    {"Sounds/SFX/Sword Swing 1_3", 0.24f},
    {"Sounds/SFX/Fire Spelll 01", 2.6f},      {"Sounds/SFX/Whoosh 6_1", 0.18f},
    {"Sounds/SFX/Lightning Spelll 06", 1.2f},
};

int Peak(const AudioClip& clip) {
    int peak = 0;
    for (std::int16_t sample : clip.Samples())
        peak = std::max(peak, std::abs(static_cast<int>(sample)));
    return peak;
}

TEST(SoundDataTest, EverySoundLoadsAsAnAudibleMonoClipOfItsLength) {
    for (const ShippedSound& sound : shippedSounds) {
        const AudioClipRef clip = AudioClips::Load(sound.path);
        ASSERT_NE(clip, nullptr) << sound.path;
        EXPECT_EQ(clip->Channels(), 1) << sound.path;
        EXPECT_EQ(clip->Frequency(), 22050) << sound.path;
        EXPECT_NEAR(clip->Length(), sound.seconds, 1e-4) << sound.path;
        EXPECT_GT(Peak(*clip), 32767 / 3) << sound.path << " is too quiet to hear";
    }
}

TEST(SoundDataTest, EffectsStartAndEndAtRestAndTheMusicLoopsWithoutAClick) {
    for (const ShippedSound& sound : shippedSounds) {
        const AudioClipRef clip = AudioClips::Load(sound.path);
        ASSERT_NE(clip, nullptr) << sound.path;
        const auto& samples = clip->Samples();
        ASSERT_GT(samples.size(), 2u);
        if (std::string(sound.path).starts_with("Sounds/BGM/")) {
            // Round the loop, the wave bends no more sharply from the last sample into the first
            // than it does just before the end; a loop whose tails were cut restarts from
            // silence and fails this.
            const std::size_t n = samples.size();
            const auto bend = [&](std::size_t i) {
                return std::abs(samples[(i + 1) % n] - 2 * samples[i] + samples[(i + n - 1) % n]);
            };
            int before = 0;
            for (std::size_t i = n - 64; i < n - 2; ++i)
                before = std::max(before, bend(i));
            EXPECT_LE(bend(n - 1), before) << sound.path;
            EXPECT_LE(bend(0), before) << sound.path;
            continue;
        }
        // A sound that starts or stops away from zero clicks.
        EXPECT_LE(std::abs(static_cast<int>(samples.front())), 100) << sound.path;
        EXPECT_LE(std::abs(static_cast<int>(samples.back())), 100) << sound.path;
    }
}

}  // namespace

namespace {

TEST(SoundDataTest, TheConfigAssetNamesShippedClips) {
    const auto text = Engine::Resources::LoadText(Dunvarra::SO_ConfigData::ResourcePath);
    ASSERT_TRUE(text.has_value());
    const auto config = Dunvarra::SO_ConfigData::Read(*text);
    ASSERT_TRUE(config.has_value());
    for (const std::string& path : {config->SFX_ChangeWeapon, config->SFX_Hit_Final}) {
        EXPECT_NE(Engine::AudioClips::Load(path), nullptr) << path;
    }
}

}  // namespace
