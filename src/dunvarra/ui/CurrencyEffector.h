#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "engine/MathTypes.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace Engine {
class Transform;
namespace UI {
class RectTransform;
}
}  // namespace Engine

namespace Dunvarra::UI {

class CurrencyParticle;

/// The collect effect: a burst of currency icons spreads out from a point and flies into a
/// counter's icon. Icons come from a pool that grows in batches up to a limit; a burst larger than
/// the free icons shows fewer icons. Runs on engine time.
class CurrencyEffector : public Engine::Behaviour {
public:
    /// Called once all icons of a burst took off towards the counter: the first and the last
    /// landing, in seconds from now.
    using OnPlayAbsorb = std::function<void(float minAbsorbTime, float maxAbsorbTime)>;
    /// Makes one icon under `parent` (the content code's template).
    using ParticleFactory = std::function<CurrencyParticle*(Engine::Transform& parent)>;

    struct SpreadInfo {
        CurrencyParticle* Partial = nullptr;
        Engine::Vector2 TargetPoint{0.0f};
        float SpraedTimeLength = 0.0f;
        float AbsorbDist = 0.0f;
    };

    void Bind(ParticleFactory particleOrigin, Engine::UI::RectTransform* spreadCenterPoint,
              Engine::UI::RectTransform* absorbCenterPoint);
    void SetParticleCount(int value) { _particleCount = value; }

    Engine::Event<>& OnAbsorbParticle() { return _onAbsorbPartial; }

    /// Fills the pool to the start count; without a template nothing happens.
    void Init();
    void GeneratePartial(int count);
    void HideAllParticle();
    void SetSpreadPoint_FromUI(const Engine::Vector3& worldPosition);
    void SetAbsorbPoint_FromUI(const Engine::Vector3& worldPosition);
    /// Flies `count` icons (none when count <= 0, and then `onPlayAbsorb` is not called).
    void Play(int count, OnPlayAbsorb onPlayAbsorb, Engine::Transform* spreadPoint);
    /// The same with every icon showing `iconSprite` at `iconSize` (an empty path keeps each
    /// icon's own picture).
    void Play(const std::string& iconSprite, Engine::Vector2 iconSize, int count, OnPlayAbsorb onPlayAbsorb,
              Engine::Transform* spreadPoint);
    /// Places up to `count` free icons around the spread centre.
    std::vector<SpreadInfo> Calc_PlayInfos(const std::string& iconSprite, Engine::Vector2 iconSize, int count,
                                           float& maxSpreadTime, float& minAbsorbDist, float& maxAbsorbDist);

    const std::vector<CurrencyParticle*>& Particles() const { return _particleList; }
    int UsedCount() const;

private:
    Engine::Routine CO_Play(std::string iconSprite, Engine::Vector2 iconSize, int count,
                            OnPlayAbsorb onPlayAbsorb);
    void StartSpreads(const std::vector<SpreadInfo>& infos);
    void StartAbsorbs(const std::vector<SpreadInfo>& infos, float minAbsorbDist, float maxAbsorbDist,
                      float& minFlight, float& maxFlight);
    Engine::Routine CO_Spread(SpreadInfo info);
    Engine::Routine CO_Absorb(CurrencyParticle* particle, float flightTime);
    void PlaceFrom(std::size_t first, std::size_t end, const std::string& iconSprite,
                   Engine::Vector2 iconSize, int& remaining, std::vector<SpreadInfo>& infos, float& angle,
                   float& maxSpreadTime, float& minAbsorbDist, float& maxAbsorbDist);

    int _particleCount = 100;
    bool _autoGenerate = true;
    int _autoGenerateCount = 50;
    int _autoGenerateMaxCount = 300;
    ParticleFactory _particleOrigin;
    std::vector<CurrencyParticle*> _particleList;
    float _spread_MinDistance = 30.0f;
    float _spread_MaxDistance = 130.0f;
    float _spread_MinTimeLength = 0.2f;
    float _spread_MaxTimeLength = 0.45f;
    float _spread_StartScale = 0.7f;
    float _spread_EndScale = 0.7f;
    Engine::UI::RectTransform* _spread_CenterPoint = nullptr;
    float _absorb_MinTimeLength = 0.3f;
    float _absorb_MaxTimeLength = 0.7f;
    float _absorb_EndScale = 1.0f;
    Engine::UI::RectTransform* _absorb_CenterPoint = nullptr;
    int _lastUsedPartialIndex = 0;
    // Icons placed so far: picks each icon's angle step and distance.
    std::uint32_t _placedCount = 0;
    Engine::Event<> _onAbsorbPartial;
};

}  // namespace Dunvarra::UI
