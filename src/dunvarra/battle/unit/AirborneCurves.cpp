#include "dunvarra/battle/unit/AirborneCurves.h"

#include <vector>

#include "dunvarra/SO_ConfigData.h"
#include "dunvarra/common/LocalDataManager.h"
#include "engine/animation/AnimationCurve.h"

namespace Dunvarra::Battle::AirborneCurves {

namespace {

/// A curve built once from the config's keys and rebuilt only when those keys change, so that
/// flights evaluate without building anything per frame.
struct CachedCurve {
    std::vector<SO_ConfigData::CurveKey> keys;
    Engine::AnimationCurve curve;

    float Evaluate(const std::vector<SO_ConfigData::CurveKey>& source, float t) {
        if (source != keys) {
            keys = source;
            std::vector<Engine::Keyframe> frames;
            frames.reserve(source.size());
            for (const SO_ConfigData::CurveKey& key : source)
                frames.emplace_back(key.time, key.value, key.inTangent, key.outTangent);
            curve = Engine::AnimationCurve(std::move(frames));
        }
        return curve.Evaluate(t);
    }
};

CachedCurve moveCurve;
CachedCurve jumpCurve;

}  // namespace

float Move(float t) {
    const SO_ConfigData* config = Common::LocalDataManager::SO_Config();
    return config != nullptr ? moveCurve.Evaluate(config->Airborne_MoveCurve, t) : 0.0f;
}

float Jump(float t) {
    const SO_ConfigData* config = Common::LocalDataManager::SO_Config();
    return config != nullptr ? jumpCurve.Evaluate(config->Airborne_JumpCurve, t) : 0.0f;
}

}  // namespace Dunvarra::Battle::AirborneCurves
