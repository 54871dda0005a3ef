#include <map>
#include <string>

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/World.h"
#include "kelvaro/core/audio/AudioManager.h"
#include "support/FrameFixture.h"

using Kelvaro::Core::Audio::AudioManager;

namespace {

class MapSettings final : public Kelvaro::Core::SettingsStore {
public:
    int GetInt(std::string_view key, int defaultValue) const override {
        const auto found = values.find(std::string(key));
        return found == values.end() ? defaultValue : found->second;
    }
    std::map<std::string, int> values;
};

TEST(AudioManagerTest, InitBuildsTheChannelTreeOncePerProcess) {
    AudioManager& manager = AudioManager::Init(64, 64, 32);
    const int objects = Engine::World::ObjectCount();
    EXPECT_EQ(&AudioManager::Init(64, 64, 32), &manager);
    EXPECT_EQ(Engine::World::ObjectCount(), objects);

    Engine::GameObject& root = manager.GetGameObject();
    EXPECT_EQ(root.Name(), "AudioManager");
    EXPECT_EQ(root.GetScene().name, "DontDestroyOnLoad");
    EXPECT_EQ(manager.Listener().Name(), "Listener");
    EXPECT_EQ(manager.Bgm().Name(), "BGM");
    EXPECT_EQ(manager.Bgm().Priority(), 200);
    EXPECT_FALSE(manager.Bgm().PlayOnAwake());
    ASSERT_EQ(manager.SfxPool().size(), 64u);
    EXPECT_EQ(manager.SfxPool().front()->Name(), "SFX_00");
    EXPECT_EQ(manager.SfxPool().back()->Name(), "SFX_63");
    EXPECT_EQ(manager.SfxPool().back()->GetTransform().Parent()->GetGameObject().Name(), "SFXPool");
    EXPECT_EQ(manager.ClipCacheCapacity(), 64);
    EXPECT_EQ(manager.ClipCacheTrimCount(), 32);
}

TEST(AudioManagerTest, StoredSettingsMuteItsOwnChannels) {
    struct Case {
        int muteBgm, muteSfx;
    };
    const Case cases[] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}, {2, 2}};
    for (const Case& c : cases) {
        MapSettings settings;
        settings.values = {{"IsMuteBGM", c.muteBgm}, {"IsMuteSFX", c.muteSfx}};
        AudioManager::SetSettingsStore(&settings);
        AudioManager& manager = AudioManager::Init(4, 64, 32);
        EXPECT_EQ(manager.Bgm().Mute(), c.muteBgm == 1) << c.muteBgm;
        for (const Engine::AudioSource* channel : manager.SfxPool())
            EXPECT_EQ(channel->Mute(), c.muteSfx == 1) << c.muteSfx;
        Engine::DestroyImmediate(&manager.GetGameObject());
        AudioManager::SetSettingsStore(nullptr);
    }
}

}  // namespace
