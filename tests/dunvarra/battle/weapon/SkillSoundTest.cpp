/*
 * Checks which effect sound an attack or skill starts first, and how loud, by reading the sound
 * manager's ring of channels. Each case notes the ring index, acts once, then reads the channels
 * from that index up to the new one. No frame runs in between, so a sound must start within the
 * call itself to be seen.
 */
#include <string>
#include <vector>

#include "dunvarra/battle/weapon/WeaponTestStage.h"
#include "dunvarra/common/SoundManager.h"

namespace {

using Dunvarra::Common::SoundManager;

class SkillSoundTest : public TestSupport::WeaponTestStage {
protected:
    /// The effect sounds started since the ring stood at `from`, with their volume.
    static std::vector<std::pair<std::string, float>> SoundsSince(int from) {
        SoundManager* sound = SoundManager::Shared();
        std::vector<std::pair<std::string, float>> played;
        const auto& channels = sound->SfxAudioSources();
        // Wraps at the last channel: with 8 channels, `from` 6 and an index of 1, it reads 6, 7
        // and 0. Equal indices read as no sound, so a full lap of the ring would look empty too.
        for (int i = from; i != sound->SfxIndex(); i = (i + 1) % static_cast<int>(channels.size())) {
            const Engine::AudioSource* channel = channels[static_cast<std::size_t>(i)];
            played.emplace_back(channel->Clip() ? channel->Clip()->Name() : std::string("?"),
                                channel->Volume());
        }
        return played;
    }
};

// What each sounding attack or skill plays first, at which volume.
TEST_F(SkillSoundTest, AttacksAndSkillsPlayTheirSounds) {
    struct Case {
        const char* weaponKey;
        int skill;  // -1: the basic attack
        const char* sound;
        float volume;
    };
    const Case cases[] = {
        {"W_N_DB", -1, "Sword Swing 3_1", 1.0f},
        {"W_N_DB", 0, "Ilsum", 1.0f},
        // Asked for at 1.5; a channel plays at most at full volume.
        {"W_A_DB", 1, "Fire Spelll 01", 1.0f},
        {"W_A_RV", 2, "Lightning Spelll 06", 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sound);
        Dunvarra::Battle::BattleWeapon& weapon = Hold(c.weaponKey);
        // Read after Hold, so that a sound started while equipping does not count as the first
        // one.
        const int from = SoundManager::Shared()->SfxIndex();
        if (c.skill < 0)
            weapon.DoBasicAttack(&ThePlayer(), nullptr);
        else
            ASSERT_TRUE(weapon.DoActiveSkill(c.skill, &ThePlayer(), Engine::Axis::Forward));
        const auto played = SoundsSince(from);
        ASSERT_FALSE(played.empty());
        // A substring match, so the clip's name may be longer than the expected text.
        EXPECT_NE(played.front().first.find(c.sound), std::string::npos) << played.front().first;
        EXPECT_FLOAT_EQ(played.front().second, c.volume);
        weapon.GetGameObject().SetActive(false);
    }
}

}  // namespace
