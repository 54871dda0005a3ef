/*
 * Checks that AudioManager::Init builds its object tree once and applies the stored mute settings
 * while building. A second Init returns the living manager, so a test that needs another
 * configuration has to destroy the manager's game object first.
 */
#include <gtest/gtest.h>

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/World.h"
#include "engine/io/Prefs.h"
#include "kelvaro/core/audio/AudioManager.h"
#include "support/TempDirectory.h"

using Kelvaro::Core::Audio::AudioManager;

namespace {

TEST(AudioManagerTest, InitBuildsTheChannelTreeOncePerProcess) {
    AudioManager& manager = AudioManager::Init(64, 64, 32);
    // Counted after the first Init, so an equal count later proves that the second call created no
    // objects at all.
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
    // Only the value 1 mutes. The last case stores 2 for both settings and expects every channel
    // to stay audible.
    const Case cases[] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}, {2, 2}};
    TestSupport::TempDirectory folder;
    Engine::Application::SetPersistentDataPath(folder.Path().string());
    for (const Case& c : cases) {
        // Both settings have to be stored before Init, which reads them for the new channels.
        Engine::Prefs::SetInt("IsMuteBGM", c.muteBgm);
        Engine::Prefs::SetInt("IsMuteSFX", c.muteSfx);
        AudioManager& manager = AudioManager::Init(4, 64, 32);
        EXPECT_EQ(manager.Bgm().Mute(), c.muteBgm == 1) << c.muteBgm;
        for (const Engine::AudioSource* channel : manager.SfxPool())
            EXPECT_EQ(channel->Mute(), c.muteSfx == 1) << c.muteSfx;
        // Without this, the next Init would hand back the same manager, still carrying the mute
        // state of the case before.
        Engine::DestroyImmediate(&manager.GetGameObject());
    }
}

}  // namespace
