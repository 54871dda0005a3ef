/*
 * Makes a weapon's animation set by laying replacement clips over the player's controller. Blades
 * first get their own attack clips; then each skill the weapon names may replace the clip of the
 * state its index selects. Clips carry timed events by name, which fire skill shots or end the
 * state, so a clip's length also sets the timing of its skill. States without a replacement keep
 * the player's clip.
 */
#include "content/battle/weapons/WeaponAnimations.h"

#include <string>
#include <vector>

#include "dunvarra/battle/weapon/SKO_SK_RV_1.h"
#include "dunvarra/battle/weapon/SKO_SK_RV_2.h"
#include "dunvarra/battle/weapon/SkillObjectFactory.h"
#include "dunvarra/common/LocalDataManager.h"
#include "engine/animation/AnimatorOverrideController.h"
#include "engine/animation/RuntimeAnimatorController.h"
#include "kelvaro/statics/SkillInfo.h"
#include "kelvaro/statics/WeaponInfo.h"

namespace Content::Battle {

namespace {

using Engine::AnimationClip;
using Engine::AnimationEvent;
using Kelvaro::Statics::SkillInfo;

AnimationEvent Event(float at, std::string name, int index = 0) {
    AnimationEvent event;
    event.normalizedTime = at;
    event.functionName = std::move(name);
    event.intParameter = index;
    return event;
}

/// `count` skill events of `index`, evenly between 0.15 and 0.8 of the clip, and the state's end.
std::vector<AnimationEvent> Volley(int index, int count) {
    // Dividing by count - 1 puts the first shot at 0.15 and the last at 0.8, so count must be at
    // least 2. Three shots fall at 0.15, 0.475 and 0.8.
    std::vector<AnimationEvent> events;
    for (int i = 0; i < count; ++i)
        events.push_back(Event(0.15f + 0.65f * static_cast<float>(i) / static_cast<float>(count - 1),
                               "FireSingleSkillBullet", index));
    events.push_back(Event(1.0f, "TerminateState"));
    return events;
}

/// The clip a skill's state plays (named after the state, so the body keeps that state's motion);
/// none where the player's own clip serves.
bool SkillClip(std::string_view skillKey, AnimationClip& clip) {
    using Dunvarra::Battle::SKO_SK_RV_1;
    using Dunvarra::Battle::SKO_SK_RV_2;
    // The clip's end is a backstop: these skills end their state themselves when done.
    const std::vector<AnimationEvent> backstop{Event(1.0f, "TerminateState")};
    if (skillKey == SkillInfo::SK_RV_1) {
        // Event times are fractions of the length: at 1.2 s the shots run from 0.18 s to 0.96 s,
        // and changing the length moves them all.
        clip.length = 1.2f;
        clip.events = Volley(SKO_SK_RV_1::FireEventIndex, SKO_SK_RV_1::ShotCount);
    } else if (skillKey == SkillInfo::SK_RV_2) {
        clip.length = 1.2f;
        clip.events = Volley(SKO_SK_RV_2::FireEventIndex, SKO_SK_RV_2::ShotCount);
    } else if (skillKey == SkillInfo::SK_DB_2) {
        clip.length = 1.0f;  // ten waves over 0.8 s
        clip.events = backstop;
    } else if (skillKey == SkillInfo::SK_DB_3) {
        // The extra 0.2 s keeps the backstop event from cutting the spin short.
        clip.length = 2.7f;  // the whirlwind spins for 2.5 s
        clip.events = backstop;
    } else {
        return false;
    }
    return true;
}

}  // namespace

std::shared_ptr<const Engine::RuntimeAnimatorController> WeaponAnimationSet(
    const Kelvaro::Statics::WeaponInfo& weapon) {
    std::shared_ptr<const Engine::RuntimeAnimatorController> base =
        Engine::RuntimeAnimatorController::Load("Animations/Units/Player");
    if (base == nullptr) return nullptr;
    auto set = std::make_shared<Engine::AnimatorOverrideController>(base);
    // The replacement attack clips carry only the end event, so no firing event comes from them.
    // The third swing reuses the first one's clip name but lasts 0.5 s instead of 0.4 s.
    if (Dunvarra::Battle::SkillObjectFactory::WeaponTypeCode(weapon.key) == "DB") {
        const std::vector<AnimationEvent> end{Event(1.0f, "TerminateState")};
        set->SetClip("Attack", AnimationClip{"Attack_Slash", 0.4f, false, end});
        set->SetClip("Attack2", AnimationClip{"Attack2_Slash", 0.4f, false, end});
        set->SetClip("Attack3", AnimationClip{"Attack_Slash", 0.5f, false, end});
    }
    for (const std::string* id : {&weapon.Sk1_Id, &weapon.Sk2_Id, &weapon.Sk3_Id}) {
        const SkillInfo* skill =
            id->empty() ? nullptr : Dunvarra::Common::LocalDataManager::GetSkillInfo(*id);
        // Indices 0 to 3 map to the states Skill1 to Skill4; an unknown skill or an index outside
        // that range is skipped, leaving the set as it was.
        if (skill == nullptr || skill->SkillIndex < 0 || skill->SkillIndex > 3) continue;
        const std::string state = "Skill" + std::to_string(skill->SkillIndex + 1);
        AnimationClip clip{state, 1.0f, false, {}};
        // SkillClip overwrites the placeholder length and events when it returns true. On false
        // the clip is dropped, so the state keeps the player's own.
        if (SkillClip(*id, clip)) set->SetClip(state, std::move(clip));
    }
    return set;
}

}  // namespace Content::Battle
