/*
 * Supplies the two halves of a unit's animation for one attack style: a controller with states,
 * clip lengths and events, and a set of curves that SkinPosePlayer adds to the body's rest pose.
 * The halves meet only through clip names, so a name must read the same in the clip table, the
 * state list and the pose set. BlowTime places both the skills' bullet event and the strike keys,
 * so both halves need the same style. Times are fractions of a clip, which lets its length change
 * without touching curves or events.
 */
#include "content/battle/UnitAnimations.h"

#include <initializer_list>
#include <string>
#include <utility>

#include "content/battle/SkinPose.h"
#include "content/battle/UnitRig.h"
#include "engine/animation/AnimatorController.h"

namespace Content::Battle {

using Engine::AnimationClip;
using Engine::AnimationEvent;
using Engine::Keyframe;

namespace {
using Keys = std::initializer_list<std::pair<float, float>>;

// Keys joined smoothly: each inner key takes the slope through its neighbours, the ends are flat,
// so a pose eases in and out of every key.
Engine::AnimationCurve Smooth(Keys keys) {
    // For the keys (0, 0), (0.3, -155), (0.5, -25), (1, 0) the slope at 0.3 is (-25 - 0) / (0.5 -
    // 0) = -50, and at 0.5 it is (0 + 155) / (1 - 0.3), about 221. Two equal keys give a flat
    // curve, which is how the poses below hold a constant offset.
    const std::vector<std::pair<float, float>> points(keys);
    std::vector<Keyframe> frames;
    frames.reserve(points.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
        float slope = 0.0f;
        if (i > 0 && i + 1 < points.size())
            slope =
                (points[i + 1].second - points[i - 1].second) / (points[i + 1].first - points[i - 1].first);
        frames.emplace_back(points[i].first, points[i].second, slope, slope);
    }
    return Engine::AnimationCurve(std::move(frames));
}

PoseTrack Track(std::string_view part, PoseChannel channel, Keys keys) {
    return {std::string(part), channel, Smooth(keys)};
}

using C = PoseChannel;

// Clip lengths in seconds at tempo 1.
struct ClipSpec {
    const char* name;
    float seconds;
    bool loop;
};
// Each name is also a state in UnitStateNames and an entry in MakeUnitPoses. A clip added here
// needs both: without the state it is not played, and without the poses the body stays at rest.
constexpr ClipSpec Clips[] = {
    {"Idle", 1.6f, true},
    {"Move", 0.7f, true},
    {"Summon", 0.6f, false},
    {"Attack", 0.45f, false},
    {"Attack2", 0.45f, false},
    {"Attack3", 0.55f, false},
    {"Airborne", 0.5f, true},
    {"Stun", 0.9f, true},
    {"Die", 1.0f, false},
    {"Skill_Casting", 0.5f, true},
    {"Skill1", 0.8f, false},
    {"Skill2", 0.8f, false},
    {"Skill3", 0.7f, false},
    {"Skill4", 0.9f, false},
    {"Swap", 0.4f, false},
    {"Covering_Stand_Enter", 0.3f, false},
    {"Covering_Stand_Idle", 1.2f, true},
    {"Covering_Stand_Attack", 0.4f, false},
    {"Covering_Crouch_Enter", 0.3f, false},
    {"Covering_Crouch_Idle", 1.2f, true},
    {"Covering_Crouch_Attack", 0.4f, false},
};

// The normalized time of the blow in each attack clip of a style.
float BlowTime(AttackStyle style) {
    // At tempo 1 a shooter's Skill1 fires after 0.35 * 0.8 = 0.28 s, a smasher's after 0.48 s.
    // AttackPose sets its wind-up keys at fixed times before this value (0.3 for Slash, 0.4 for
    // Smash), so a changed blow time has to stay later than them.
    switch (style) {
        case AttackStyle::Shoot:
            return 0.35f;
        case AttackStyle::Smash:
            return 0.6f;
        case AttackStyle::Cast:
            return 0.5f;
        case AttackStyle::Charge:
            return 0.5f;
        case AttackStyle::Reap:
            return 0.55f;
        case AttackStyle::Slash:
            break;
    }
    return 0.5f;
}

AnimationEvent Event(float time, std::string function, int intParameter = 0) {
    AnimationEvent event;
    event.normalizedTime = time;
    event.functionName = std::move(function);
    event.intParameter = intParameter;
    return event;
}

// The function names are matched as text by whatever receives the events, so they must change
// together with it. Clips that fall through to the empty list, such as Stun, Die and the covering
// ones, have no event to end their state.
std::vector<AnimationEvent> EventsOf(std::string_view clip, AttackStyle style) {
    const float blow = BlowTime(style);
    // Units fire their basic shot in code as the attack starts; the clip only ends the state.
    if (clip == "Attack" || clip == "Attack2" || clip == "Attack3") return {Event(1.0f, "TerminateState")};
    // Skill_Casting shares the prefix but loops, so it must neither fire nor end its state. For
    // the others the bullet event comes at the blow and the end of the state at time 1.
    if (clip.starts_with("Skill") && clip != "Skill_Casting")
        return {Event(blow, "FireSingleSkillBullet", 0), Event(1.0f, "TerminateState")};
    if (clip == "Swap") return {Event(1.0f, "TerminateState")};
    return {};
}

// One attack of a style; `side` is 1 for the right arm, -1 for the left (the second blow).
std::vector<PoseTrack> AttackPose(AttackStyle style, float side) {
    // A negative X rotation lifts an arm forward: about -90 is level, -170 overhead. A positive
    // one on the hip leans the body forward. `side` picks the leading arm and mirrors the Y and Z
    // rotations, while X rotations and positions keep their sign.
    const std::string_view arm = side > 0.0f ? Rig::ArmR : Rig::ArmL;
    const std::string_view other = side > 0.0f ? Rig::ArmL : Rig::ArmR;
    const float b = BlowTime(style);
    switch (style) {
        // The arm is keyed at the aim of -88 degrees both at 0.15 and at the blow. Right after it,
        // at 0.41, the arm kicks up to -112 and the hip jerks back by 0.14, so the recoil follows
        // the shot.
        case AttackStyle::Shoot:
            return {
                Track(arm, C::RotationX,
                      {{0.0f, 0.0f},
                       {0.15f, -88.0f},
                       {b, -88.0f},
                       {b + 0.06f, -112.0f},
                       {0.75f, -88.0f},
                       {1.0f, 0.0f}}),
                Track(Rig::Hip, C::PositionZ, {{0.0f, 0.0f}, {b, 0.0f}, {b + 0.06f, -0.14f}, {0.8f, 0.0f}}),
                Track(Rig::Hip, C::RotationY,
                      {{0.0f, 0.0f}, {0.2f, side * 12.0f}, {0.8f, side * 12.0f}, {1.0f, 0.0f}})};
        // The arm rises to -155 by 0.3 and chops down to -25 at the blow, while the hip goes from
        // a slight draw back to a lunge of 0.35. The twist of the hip turns from 25 to -20 degrees
        // and is mirrored for the left arm.
        case AttackStyle::Slash:
            return {Track(arm, C::RotationX, {{0.0f, 0.0f}, {0.3f, -155.0f}, {b, -25.0f}, {1.0f, 0.0f}}),
                    Track(arm, C::RotationZ,
                          {{0.0f, 0.0f}, {0.3f, side * -20.0f}, {b, side * 15.0f}, {1.0f, 0.0f}}),
                    Track(Rig::Hip, C::RotationX, {{0.0f, 0.0f}, {0.3f, -8.0f}, {b, 20.0f}, {1.0f, 0.0f}}),
                    Track(Rig::Hip, C::PositionZ, {{0.0f, 0.0f}, {0.3f, -0.05f}, {b, 0.35f}, {1.0f, 0.0f}}),
                    Track(Rig::Hip, C::RotationY,
                          {{0.0f, 0.0f}, {0.3f, side * 25.0f}, {b, side * -20.0f}, {1.0f, 0.0f}})};
        // Both arms get the same keys, so the left and right blows look alike. The body stretches
        // up by 0.12 and drops to -0.18 as they land.
        case AttackStyle::Smash:
            return {Track(arm, C::RotationX, {{0.0f, 0.0f}, {0.4f, -170.0f}, {b, -40.0f}, {1.0f, 0.0f}}),
                    Track(other, C::RotationX, {{0.0f, 0.0f}, {0.4f, -170.0f}, {b, -40.0f}, {1.0f, 0.0f}}),
                    Track(Rig::Hip, C::RotationX, {{0.0f, 0.0f}, {0.4f, -12.0f}, {b, 28.0f}, {1.0f, 0.0f}}),
                    Track(Rig::Hip, C::PositionY, {{0.0f, 0.0f}, {0.4f, 0.12f}, {b, -0.18f}, {1.0f, 0.0f}})};
        // The leading arm goes higher than the other (-150 against -120), which is what sets the
        // two sides apart.
        case AttackStyle::Cast:
            return {Track(arm, C::RotationX, {{0.0f, 0.0f}, {0.35f, -150.0f}, {b, -90.0f}, {1.0f, 0.0f}}),
                    Track(other, C::RotationX, {{0.0f, 0.0f}, {0.35f, -120.0f}, {b, -80.0f}, {1.0f, 0.0f}}),
                    Track(Rig::Hip, C::PositionY, {{0.0f, 0.0f}, {0.35f, 0.12f}, {b, 0.05f}, {1.0f, 0.0f}}),
                    Track(Rig::Head, C::RotationX, {{0.0f, 0.0f}, {0.35f, -12.0f}, {b, 6.0f}, {1.0f, 0.0f}})};
        // The whole body rams forward: the root draws back 0.25 and is 0.7 ahead at the blow.
        // Neither the arms nor `side` take part, so both blows are the same.
        case AttackStyle::Charge:
            return {Track(Rig::Root, C::PositionZ, {{0.0f, 0.0f}, {0.3f, -0.25f}, {b, 0.7f}, {1.0f, 0.0f}}),
                    Track(Rig::Hip, C::RotationX, {{0.0f, 0.0f}, {0.3f, -10.0f}, {b, 18.0f}, {1.0f, 0.0f}}),
                    Track(Rig::LegL, C::RotationX, {{0.0f, 0.0f}, {0.3f, 25.0f}, {b, -35.0f}, {1.0f, 0.0f}}),
                    Track(Rig::LegR, C::RotationX, {{0.0f, 0.0f}, {0.3f, 25.0f}, {b, -35.0f}, {1.0f, 0.0f}})};
        // The arm is only held out level; the sweep comes from the hip, which turns from -70 to 85
        // degrees, an arc of 155, and the other way round for the left arm.
        case AttackStyle::Reap:
            return {Track(arm, C::RotationX, {{0.0f, 0.0f}, {0.2f, -90.0f}, {0.8f, -90.0f}, {1.0f, 0.0f}}),
                    Track(Rig::Hip, C::RotationY,
                          {{0.0f, 0.0f}, {0.35f, side * -70.0f}, {b, side * 85.0f}, {1.0f, 0.0f}}),
                    Track(Rig::Hip, C::RotationX, {{0.0f, 0.0f}, {0.35f, -6.0f}, {b, 14.0f}, {1.0f, 0.0f}})};
    }
    return {};
}

std::vector<PoseTrack> MovePose(AttackStyle style) {
    // Each pass is two steps, so the hip rises twice while the legs swing once. Each arm swings
    // with the opposite leg: at time 0 the left leg is at 32 and the right arm at 26, the other
    // pair at -32 and -26. First and last keys are equal, which keeps the loop free of a jump.
    std::vector<PoseTrack> tracks = {
        Track(Rig::Hip, C::PositionY,
              {{0.0f, 0.0f}, {0.25f, 0.09f}, {0.5f, 0.0f}, {0.75f, 0.09f}, {1.0f, 0.0f}}),
        Track(Rig::Hip, C::RotationX, {{0.0f, 7.0f}, {1.0f, 7.0f}}),
        Track(Rig::LegL, C::RotationX, {{0.0f, 32.0f}, {0.5f, -32.0f}, {1.0f, 32.0f}}),
        Track(Rig::LegR, C::RotationX, {{0.0f, -32.0f}, {0.5f, 32.0f}, {1.0f, -32.0f}}),
        Track(Rig::ArmL, C::RotationX, {{0.0f, -26.0f}, {0.5f, 26.0f}, {1.0f, -26.0f}}),
    };
    // A shooter walks with the gun held low and steady.
    if (style == AttackStyle::Shoot)
        tracks.push_back(Track(Rig::ArmR, C::RotationX, {{0.0f, -30.0f}, {0.5f, -22.0f}, {1.0f, -30.0f}}));
    else
        tracks.push_back(Track(Rig::ArmR, C::RotationX, {{0.0f, 26.0f}, {0.5f, -26.0f}, {1.0f, 26.0f}}));
    return tracks;
}

// `index` is the number in the clip's name, from 1; 4 takes the default branch. The style changes
// only the timing through its blow time, not the kind of motion.
std::vector<PoseTrack> SkillPose(int index, AttackStyle style) {
    const float b = BlowTime(style);
    switch (index) {
        // The turn ends at 360 instead of going back to 0. Both are the same orientation, so the
        // body does not unwind at the end of the clip.
        case 1:  // a whirl with the arms out
            return {
                Track(Rig::Hip, C::RotationY,
                      {{0.0f, 0.0f}, {0.2f, -40.0f}, {b + 0.1f, 360.0f}, {1.0f, 360.0f}}),
                Track(Rig::ArmL, C::RotationZ, {{0.0f, 0.0f}, {0.2f, 80.0f}, {0.8f, 80.0f}, {1.0f, 0.0f}}),
                Track(Rig::ArmR, C::RotationZ, {{0.0f, 0.0f}, {0.2f, -80.0f}, {0.8f, -80.0f}, {1.0f, 0.0f}})};
        case 2:  // a jump and a slam
            return {
                Track(Rig::Root, C::PositionY,
                      {{0.0f, 0.0f}, {0.15f, -0.1f}, {0.4f, 1.1f}, {b, 0.0f}, {1.0f, 0.0f}}),
                Track(Rig::ArmL, C::RotationX, {{0.0f, 0.0f}, {0.4f, -165.0f}, {b, -20.0f}, {1.0f, 0.0f}}),
                Track(Rig::ArmR, C::RotationX, {{0.0f, 0.0f}, {0.4f, -165.0f}, {b, -20.0f}, {1.0f, 0.0f}}),
                Track(Rig::Hip, C::RotationX, {{0.0f, 0.0f}, {0.4f, -10.0f}, {b, 25.0f}, {1.0f, 0.0f}})};
        // The hip has no offset at the blow and is pushed back 0.3 shortly after it, so the kick
        // answers the shot.
        case 3:  // a two-handed thrust with a kick back
            return {
                Track(Rig::ArmL, C::RotationX, {{0.0f, 0.0f}, {0.25f, -90.0f}, {0.8f, -90.0f}, {1.0f, 0.0f}}),
                Track(Rig::ArmR, C::RotationX, {{0.0f, 0.0f}, {0.25f, -90.0f}, {0.8f, -90.0f}, {1.0f, 0.0f}}),
                Track(Rig::Hip, C::PositionZ, {{0.0f, 0.0f}, {b, 0.0f}, {b + 0.08f, -0.3f}, {1.0f, 0.0f}})};
        // The root swells to 1.15 times its size at the blow and is back to normal at the end.
        default:  // arms up, rising, swelling
            return {Track(Rig::ArmL, C::RotationX,
                          {{0.0f, 0.0f}, {0.4f, -170.0f}, {0.85f, -170.0f}, {1.0f, 0.0f}}),
                    Track(Rig::ArmR, C::RotationX,
                          {{0.0f, 0.0f}, {0.4f, -170.0f}, {0.85f, -170.0f}, {1.0f, 0.0f}}),
                    Track(Rig::Hip, C::PositionY, {{0.0f, 0.0f}, {0.5f, 0.25f}, {1.0f, 0.0f}}),
                    Track(Rig::Root, C::Scale, {{0.0f, 0.0f}, {b, 0.15f}, {1.0f, 0.0f}})};
    }
}

std::vector<PoseTrack> CoverPose(bool crouch, bool attack) {
    const float low = crouch ? -0.4f : 0.0f;
    std::vector<PoseTrack> tracks = {Track(Rig::Hip, C::PositionY, {{0.0f, low}, {1.0f, low}})};
    if (!crouch) tracks.push_back(Track(Rig::Hip, C::PositionX, {{0.0f, -0.3f}, {1.0f, -0.3f}}));
    if (crouch) {
        tracks.push_back(Track(Rig::LegL, C::RotationX, {{0.0f, -50.0f}, {1.0f, -50.0f}}));
        tracks.push_back(Track(Rig::LegR, C::RotationX, {{0.0f, -50.0f}, {1.0f, -50.0f}}));
    }
    if (attack) {
        tracks.push_back(Track(Rig::ArmR, C::RotationX, {{0.0f, -90.0f}, {1.0f, -90.0f}}));
        tracks.push_back(crouch ? Track(Rig::Hip, C::PositionY, {{0.0f, 0.0f}, {0.5f, 0.3f}, {1.0f, 0.0f}})
                                : Track(Rig::Hip, C::PositionX, {{0.0f, 0.0f}, {0.5f, 0.3f}, {1.0f, 0.0f}}));
    }
    return tracks;
}
}  // namespace

// The result becomes part of clip names such as "Attack_Slash" in MakeUnitPoses, so changing a
// string here also changes the name an override set has to use.
std::string_view AttackStyleName(AttackStyle style) {
    switch (style) {
        case AttackStyle::Shoot:
            return "Shoot";
        case AttackStyle::Slash:
            return "Slash";
        case AttackStyle::Smash:
            return "Smash";
        case AttackStyle::Cast:
            return "Cast";
        case AttackStyle::Charge:
            return "Charge";
        case AttackStyle::Reap:
            return "Reap";
    }
    return "Shoot";
}

const std::vector<std::string_view>& UnitStateNames() {
    // Built on the first call and shared afterwards. The default state is set by name in
    // MakeUnitController and does not depend on this order.
    static const std::vector<std::string_view> names = {
        "Summon",
        "Idle",
        "Move",
        "Attack",
        "Attack2",
        "Attack3",
        "Airborne",
        "Stun",
        "Die",
        "Skill_Casting",
        "Skill1",
        "Skill2",
        "Skill3",
        "Skill4",
        "Swap",
        "Covering_Stand_Enter",
        "Covering_Stand_Idle",
        "Covering_Stand_Attack",
        "Covering_Crouch_Enter",
        "Covering_Crouch_Idle",
        "Covering_Crouch_Attack",
    };
    return names;
}

// Makes two layers that run side by side. SkinPosePlayer sums their offsets, so a walk on the move
// layer continues under an attack on the state layer. `tempo` divides the clip lengths and must be
// above zero.
std::shared_ptr<Engine::AnimatorController> MakeUnitController(AttackStyle style, float tempo) {
    auto controller = std::make_shared<Engine::AnimatorController>();
    for (const ClipSpec& spec : Clips) {
        // Attacks keep their length whatever the body: a unit attacks again only once the clip
        // has ended its state, so a slow clip would cap its attack speed.
        const bool attack = std::string_view(spec.name).starts_with("Attack");
        // At tempo 2 Summon shrinks from 0.6 to 0.3 s while Attack stays at 0.45 s. The event
        // times are fractions and follow the length by themselves.
        controller->AddClip(AnimationClip{spec.name, attack ? spec.seconds : spec.seconds / tempo, spec.loop,
                                          EventsOf(spec.name, style)});
    }
    // The Move state below refers to this parameter by name; it begins at 1.
    controller->AddFloat("MoveSpeed", 1.0f);
    const int move = controller->AddLayer(std::string(MoveLayerName));
    controller->AddState(move, "Idle", "Idle");
    controller->AddState(move, "Move", "Move", 1.0f, "MoveSpeed");
    const int state = controller->AddLayer(std::string(StateLayerName));
    for (const std::string_view name : UnitStateNames()) {
        // Standing and walking belong to the move layer; on the state layer they add nothing.
        const bool moveLayerClip = name == "Idle" || name == "Move";
        // The empty clip name matches no pose. With the real one, a unit idling on both layers
        // would count the same offsets twice, and the hip's rise of 0.035 would become 0.07.
        controller->AddState(state, std::string(name), moveLayerClip ? std::string() : std::string(name));
    }
    controller->SetDefaultState(state, "Idle");
    return controller;
}

// Fills the set with a pose for every clip in the table, plus variants for override sets. Looping
// clips begin and end on equal values so that they repeat without a jump.
std::shared_ptr<SkinPoseSet> MakeUnitPoses(AttackStyle style) {
    auto poses = std::make_shared<SkinPoseSet>();
    poses->Add("Idle", {Track(Rig::Hip, C::PositionY, {{0.0f, 0.0f}, {0.5f, 0.035f}, {1.0f, 0.0f}}),
                        Track(Rig::ArmL, C::RotationZ, {{0.0f, 0.0f}, {0.5f, 5.0f}, {1.0f, 0.0f}}),
                        Track(Rig::ArmR, C::RotationZ, {{0.0f, 0.0f}, {0.5f, -5.0f}, {1.0f, 0.0f}}),
                        Track(Rig::Head, C::RotationY, {{0.0f, -6.0f}, {0.5f, 6.0f}, {1.0f, -6.0f}})});
    poses->Add("Move", MovePose(style));
    // The body appears at a tenth of its size (1 - 0.9), 1.2 above the ground, comes down by
    // mid-clip, swells to 1.15 at 0.6 and settles at 1.
    poses->Add("Summon", {Track(Rig::Root, C::Scale, {{0.0f, -0.9f}, {0.6f, 0.15f}, {1.0f, 0.0f}}),
                          Track(Rig::Root, C::PositionY, {{0.0f, 1.2f}, {0.5f, 0.0f}, {1.0f, 0.0f}})});
    poses->Add("Attack", AttackPose(style, 1.0f));
    poses->Add("Attack2", AttackPose(style, -1.0f));
    // Every style's blows under their own names too, for override sets that give a body another
    // way of fighting (a blade in the shooter's hands swings as a slasher does).
    for (const AttackStyle other : AllAttackStyles) {
        // Gives names like "Attack_Smash" and "Attack2_Smash". The clip table has no such clips,
        // so these poses play only when the controller's clip lookup returns a clip of that name.
        const std::string name(AttackStyleName(other));
        poses->Add("Attack_" + name, AttackPose(other, 1.0f));
        poses->Add("Attack2_" + name, AttackPose(other, -1.0f));
    }
    {
        // The third blow is the first one, harder: the style's swing with a bigger lunge.
        std::vector<PoseTrack> third = AttackPose(style, 1.0f);
        // This adds to the swing instead of replacing it. Charge already moves the root by 0.7 at
        // the blow, so its third blow reaches 0.7 + 0.45 = 1.15.
        third.push_back(
            Track(Rig::Root, C::PositionZ, {{0.0f, 0.0f}, {BlowTime(style), 0.45f}, {1.0f, 0.0f}}));
        third.push_back(Track(Rig::Root, C::Scale, {{0.0f, 0.0f}, {BlowTime(style), 0.1f}, {1.0f, 0.0f}}));
        poses->Add("Attack3", std::move(third));
    }
    // The loop starts away from the rest pose, so the limbs are already spread on its first frame.
    poses->Add("Airborne", {Track(Rig::Root, C::RotationX, {{0.0f, -15.0f}, {0.5f, -30.0f}, {1.0f, -15.0f}}),
                            Track(Rig::ArmL, C::RotationZ, {{0.0f, 60.0f}, {0.5f, 80.0f}, {1.0f, 60.0f}}),
                            Track(Rig::ArmR, C::RotationZ, {{0.0f, -60.0f}, {0.5f, -80.0f}, {1.0f, -60.0f}}),
                            Track(Rig::LegL, C::RotationX, {{0.0f, -35.0f}, {0.5f, -10.0f}, {1.0f, -35.0f}}),
                            Track(Rig::LegR, C::RotationX, {{0.0f, 20.0f}, {0.5f, 35.0f}, {1.0f, 20.0f}})});
    // Head and hip sway against each other: the head is at 16 degrees when the hip is at -7. The
    // two-key tracks keep the body slightly sunk and the arms turned throughout.
    poses->Add("Stun", {Track(Rig::Head, C::RotationZ, {{0.0f, 16.0f}, {0.5f, -16.0f}, {1.0f, 16.0f}}),
                        Track(Rig::Hip, C::RotationZ, {{0.0f, -7.0f}, {0.5f, 7.0f}, {1.0f, -7.0f}}),
                        Track(Rig::Hip, C::PositionY, {{0.0f, -0.06f}, {1.0f, -0.06f}}),
                        Track(Rig::ArmL, C::RotationX, {{0.0f, 10.0f}, {1.0f, 10.0f}}),
                        Track(Rig::ArmR, C::RotationX, {{0.0f, 10.0f}, {1.0f, 10.0f}})});
    // After a small jerk the body tips over by 0.55 and ends at -88 degrees. The clip does not
    // loop, so the player keeps evaluating its end and the unit stays down until the state
    // changes.
    poses->Add(
        "Die",
        {Track(Rig::Root, C::RotationX, {{0.0f, 0.0f}, {0.15f, 8.0f}, {0.55f, -88.0f}, {1.0f, -88.0f}}),
         Track(Rig::Root, C::PositionY, {{0.0f, 0.0f}, {0.15f, 0.15f}, {0.55f, 0.1f}, {1.0f, 0.1f}}),
         Track(Rig::ArmL, C::RotationZ, {{0.0f, 0.0f}, {0.55f, 55.0f}, {1.0f, 50.0f}}),
         Track(Rig::ArmR, C::RotationZ, {{0.0f, 0.0f}, {0.55f, -55.0f}, {1.0f, -50.0f}}),
         Track(Rig::Head, C::RotationX, {{0.0f, 0.0f}, {0.6f, -25.0f}, {1.0f, -20.0f}})});
    // The arms waver in opposite phase between -130 and -140 degrees, one rising as the other
    // sinks.
    poses->Add("Skill_Casting",
               {Track(Rig::ArmL, C::RotationX, {{0.0f, -130.0f}, {0.5f, -140.0f}, {1.0f, -130.0f}}),
                Track(Rig::ArmR, C::RotationX, {{0.0f, -140.0f}, {0.5f, -130.0f}, {1.0f, -140.0f}}),
                Track(Rig::Hip, C::PositionY, {{0.0f, 0.0f}, {0.5f, 0.06f}, {1.0f, 0.0f}})});
    // The numbers must cover Skill1 to Skill4 of the clip table.
    for (int index = 1; index <= 4; ++index)
        poses->Add("Skill" + std::to_string(index), SkillPose(index, style));
    poses->Add("Swap", {Track(Rig::ArmR, C::RotationX, {{0.0f, 0.0f}, {0.5f, 45.0f}, {1.0f, 0.0f}}),
                        Track(Rig::Hip, C::RotationY, {{0.0f, 0.0f}, {0.5f, -25.0f}, {1.0f, 0.0f}})});
    // Entering and idling share one constant pose, so the body is in cover from the first frame of
    // the enter clip and nothing shifts when the idle takes over.
    poses->Add("Covering_Stand_Enter", CoverPose(false, false));
    poses->Add("Covering_Stand_Idle", CoverPose(false, false));
    poses->Add("Covering_Stand_Attack", CoverPose(false, true));
    poses->Add("Covering_Crouch_Enter", CoverPose(true, false));
    poses->Add("Covering_Crouch_Idle", CoverPose(true, false));
    poses->Add("Covering_Crouch_Attack", CoverPose(true, true));
    return poses;
}

}  // namespace Content::Battle
