/*
 * Plays a burst of currency icons that spread out from one point and then fly to another. Play
 * starts CO_Play, which takes free icons from a reused list, sends each outwards with CO_Spread,
 * waits for the longest spread and then sends each on with CO_Absorb. The caller's callback
 * receives the shortest and longest flight time once the flights have been started, and
 * _onAbsorbPartial is raised for each icon that arrives. The icons' IsUsed flag ties this
 * together: placing skips used icons, and a moving icon stops when it is no longer marked as used.
 */
#include "dunvarra/ui/CurrencyEffector.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>

#include <fmt/format.h>

#include "dunvarra/ui/CurrencyParticle.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/io/Log.h"
#include "engine/ui/RectTransform.h"

namespace Dunvarra::UI {

namespace {
// `value` mapped linearly from [a, b] to [from, to], clamped; equal ends give `to`.
float MapClamped(float value, float a, float b, float from, float to) {
    // Equal ends occur when a single icon flies, as its distance is both the nearest and the
    // farthest; it then gets `to` instead of a division by zero.
    if (b - a == 0.0f) return to;
    const float t = std::clamp((value - a) / (b - a), 0.0f, 1.0f);
    return from + (to - from) * t;
}

// The spread eases out (fast start, soft stop); the flight eases in, speeding into the counter.
// Evenly scattered fractions in [0, 1) (an additive recurrence with an irrational step): the icons
// look strewn at random, but a visual piece never draws from the game's random sequence.
float Scatter(std::uint32_t index, float step) {
    // The product is taken in double so that the fraction stays precise as the index grows. With
    // step 0.618, indexes 1, 2 and 3 give 0.618, 0.236 and 0.854.
    const double value = static_cast<double>(index) * static_cast<double>(step);
    return static_cast<float>(value - std::floor(value));
}

// Halfway through the time this has covered 0.75 of the way, while EaseIn has covered 0.25.
float EaseOut(float t) {
    const float c = std::clamp(t, 0.0f, 1.0f);
    return 1.0f - (1.0f - c) * (1.0f - c);
}

float EaseIn(float t) {
    const float c = std::clamp(t, 0.0f, 1.0f);
    return c * c;
}

Engine::Vector2 Anchored(const Engine::UI::RectTransform* rect) {
    return rect != nullptr ? rect->AnchoredPosition() : Engine::Vector2{0.0f};
}

void MoveCentre(Engine::UI::RectTransform* rect, const Engine::Vector3& worldPosition) {
    if (rect == nullptr) return;
    rect->SetPosition(worldPosition);
    Engine::Vector3 anchored = rect->AnchoredPosition3D();
    // Setting a world position can leave a depth offset, which is zeroed to keep the point in its
    // parent's plane.
    anchored.z = 0.0f;
    rect->SetAnchoredPosition3D(anchored);
}
}  // namespace

void CurrencyEffector::Bind(ParticleFactory particleOrigin, Engine::UI::RectTransform* spreadCenterPoint,
                            Engine::UI::RectTransform* absorbCenterPoint) {
    _particleOrigin = std::move(particleOrigin);
    _spread_CenterPoint = spreadCenterPoint;
    _absorb_CenterPoint = absorbCenterPoint;
}

void CurrencyEffector::Init() {
    if (!_particleOrigin) return;
    std::erase(_particleList, nullptr);
    // Only the shortfall is made, so calling Init again does not pile up icons: with
    // _particleCount at 10, a list of 4 gets 6 more and a list of 12 gets none. Null entries are
    // erased first so that they do not count as stock.
    GeneratePartial(std::max(0, _particleCount - static_cast<int>(_particleList.size())));
}

void CurrencyEffector::GeneratePartial(int count) {
    if (!_particleOrigin) return;
    for (int i = 0; i < count; ++i) {
        CurrencyParticle* particle = _particleOrigin(GetTransform());
        if (particle == nullptr) continue;
        particle->Init();
        _particleList.push_back(particle);
    }
}

void CurrencyEffector::HideAllParticle() {
    // This stops CO_Play as well, so a burst cut off before its flights start does not call its
    // callback.
    StopAllCoroutines();
    for (std::size_t i = 0; i < _particleList.size(); ++i) {
        if (_particleList[i] == nullptr) {
            Engine::Log::Message(
                fmt::format("[CurrencyEffector - HideAllParticle] {0}'s ParticleList[{1}] is null !",
                            GetGameObject().Name(), i));
            continue;
        }
        _particleList[i]->Init();
    }
}

int CurrencyEffector::UsedCount() const {
    return static_cast<int>(
        std::count_if(_particleList.begin(), _particleList.end(),
                      [](const CurrencyParticle* p) { return p != nullptr && p->IsUsed(); }));
}

void CurrencyEffector::SetSpreadPoint_FromUI(const Engine::Vector3& worldPosition) {
    MoveCentre(_spread_CenterPoint, worldPosition);
}

void CurrencyEffector::SetAbsorbPoint_FromUI(const Engine::Vector3& worldPosition) {
    MoveCentre(_absorb_CenterPoint, worldPosition);
}

void CurrencyEffector::Play(int count, OnPlayAbsorb onPlayAbsorb, Engine::Transform* spreadPoint) {
    Play(std::string(), {0.0f, 0.0f}, count, std::move(onPlayAbsorb), spreadPoint);
}

void CurrencyEffector::Play(const std::string& iconSprite, Engine::Vector2 iconSize, int count,
                            OnPlayAbsorb onPlayAbsorb, Engine::Transform* spreadPoint) {
    // Nothing to play also means no callback, so a caller that waits for one must ask for at least
    // one icon.
    if (count <= 0) return;
    if (spreadPoint != nullptr) SetSpreadPoint_FromUI(spreadPoint->Position());
    StartCoroutine(CO_Play(iconSprite, iconSize, count, std::move(onPlayAbsorb)));
}

void CurrencyEffector::PlaceFrom(std::size_t first, std::size_t end, const std::string& iconSprite,
                                 Engine::Vector2 iconSize, int& remaining, std::vector<SpreadInfo>& infos,
                                 float& angle, float& maxSpreadTime, float& minAbsorbDist,
                                 float& maxAbsorbDist) {
    const std::size_t size = _particleList.size();
    const Engine::Vector2 centre = Anchored(_spread_CenterPoint);
    const Engine::Vector2 absorb = Anchored(_absorb_CenterPoint);
    for (std::size_t step = 0; step < end && remaining > 0; ++step) {
        // The walk is a ring: 10 icons starting at 8 are tried as 8, 9, 0, 1 and so on, for at
        // most `end` steps. The list must not be empty, as its size is the divisor.
        const std::size_t index = (first + step) % size;
        // Skipped icons move the index on too, so the next burst starts behind the last one looked
        // at.
        _lastUsedPartialIndex = static_cast<int>(index);
        CurrencyParticle* particle = _particleList[index];
        if (particle == nullptr || particle->IsUsed()) continue;
        ++_placedCount;
        // Each icon sits 18 to 40.5 degrees further round than the one before. The angle belongs
        // to the caller, so icons placed after the list has grown carry on where the first pass
        // stopped.
        angle += std::lerp(std::numbers::pi_v<float> / 10.0f, 0.225f * std::numbers::pi_v<float>,
                           Scatter(_placedCount, 0.6180340f));
        const float distance =
            std::lerp(_spread_MinDistance, _spread_MaxDistance, Scatter(_placedCount, 0.7548777f));
        const Engine::Vector2 target = centre + distance * Engine::Vector2{std::cos(angle), std::sin(angle)};
        const float absorbDist = glm::distance(target, absorb);
        const float spreadTime = MapClamped(distance, _spread_MinDistance, _spread_MaxDistance,
                                            _spread_MinTimeLength, _spread_MaxTimeLength);
        maxSpreadTime = std::max(maxSpreadTime, spreadTime);
        minAbsorbDist = std::min(minAbsorbDist, absorbDist);
        maxAbsorbDist = std::max(maxAbsorbDist, absorbDist);
        if (!iconSprite.empty()) {
            particle->SetIconSprite(iconSprite);
            particle->SetSizeDelta(iconSize);
        }
        // The icon waits invisibly at the centre until CO_Spread sets its start scale and full
        // alpha.
        particle->SetAnchoredPosition(centre);
        particle->SetLocalScale(0.0f);
        particle->SetAlpha(0.0f);
        particle->Use();
        infos.push_back(SpreadInfo{particle, target, spreadTime, absorbDist});
        --remaining;
    }
}

std::vector<CurrencyEffector::SpreadInfo> CurrencyEffector::Calc_PlayInfos(const std::string& iconSprite,
                                                                           Engine::Vector2 iconSize,
                                                                           int count, float& maxSpreadTime,
                                                                           float& minAbsorbDist,
                                                                           float& maxAbsorbDist) {
    std::vector<SpreadInfo> infos;
    // The infinities let the first icon placed set each bound. They remain if none is placed,
    // which CO_Play catches by checking for an empty result.
    maxSpreadTime = -std::numeric_limits<float>::infinity();
    minAbsorbDist = std::numeric_limits<float>::infinity();
    maxAbsorbDist = -std::numeric_limits<float>::infinity();
    float angle = 0.0f;
    int remaining = count;
    if (!_particleList.empty())
        PlaceFrom(static_cast<std::size_t>(_lastUsedPartialIndex + 1), _particleList.size(), iconSprite,
                  iconSize, remaining, infos, angle, maxSpreadTime, minAbsorbDist, maxAbsorbDist);
    const auto size = static_cast<int>(_particleList.size());
    if (remaining > 0 && _autoGenerate && size < _autoGenerateMaxCount && _particleOrigin) {
        // Growth comes in whole batches, rounded up: 7 icons short with batches of 5 gives 2
        // batches, so 10. With 44 icons and a limit of 50, only 6 are made.
        const int batches = (remaining + _autoGenerateCount - 1) / _autoGenerateCount;
        const int grow = std::min(batches * _autoGenerateCount, _autoGenerateMaxCount - size);
        GeneratePartial(grow);
        // The growth is measured, as GeneratePartial leaves out icons for which the factory
        // returned null.
        const auto added = _particleList.size() - static_cast<std::size_t>(size);
        if (added > 0)
            PlaceFrom(static_cast<std::size_t>(size), added, iconSprite, iconSize, remaining, infos, angle,
                      maxSpreadTime, minAbsorbDist, maxAbsorbDist);
    }
    return infos;
}

void CurrencyEffector::StartSpreads(const std::vector<SpreadInfo>& infos) {
    for (const SpreadInfo& info : infos)
        StartCoroutine(CO_Spread(info));
}

void CurrencyEffector::StartAbsorbs(const std::vector<SpreadInfo>& infos, float minAbsorbDist,
                                    float maxAbsorbDist, float& minFlight, float& maxFlight) {
    minFlight = std::numeric_limits<float>::infinity();
    maxFlight = 0.0f;
    for (const SpreadInfo& info : infos) {
        // The nearest icon gets the shortest flight and the farthest the longest, so arrivals are
        // staggered.
        const float flight = MapClamped(info.AbsorbDist, minAbsorbDist, maxAbsorbDist, _absorb_MinTimeLength,
                                        _absorb_MaxTimeLength);
        StartCoroutine(CO_Absorb(info.Partial, flight));
        minFlight = std::min(minFlight, flight);
        maxFlight = std::max(maxFlight, flight);
    }
}

// Launches and callbacks go through plain functions: temporaries with destructors in a coroutine
// body have been destroyed twice by the compiler.
Engine::Routine CurrencyEffector::CO_Play(std::string iconSprite, Engine::Vector2 iconSize, int count,
                                          OnPlayAbsorb onPlayAbsorb) {
    float maxSpreadTime = 0.0f;
    float minAbsorbDist = 0.0f;
    float maxAbsorbDist = 0.0f;
    const std::vector<SpreadInfo> infos =
        Calc_PlayInfos(iconSprite, iconSize, count, maxSpreadTime, minAbsorbDist, maxAbsorbDist);
    StartSpreads(infos);
    if (infos.empty()) {
        // The callback is still due when no icon could be placed; CurrencyCounter's CO_Obtain
        // waits for it before it starts counting.
        if (onPlayAbsorb) onPlayAbsorb(0.0f, 0.0f);
        co_return;
    }
    float waited = 0.0f;
    // Flights start from wherever the icons stand, so the longest spread is waited out first.
    while (waited < maxSpreadTime) {
        co_await Engine::NextFrame();
        waited += Engine::Time::DeltaTime();
    }
    float minFlight = 0.0f;
    float maxFlight = 0.0f;
    StartAbsorbs(infos, minAbsorbDist, maxAbsorbDist, minFlight, maxFlight);
    if (onPlayAbsorb) onPlayAbsorb(minFlight, maxFlight);
}

Engine::Routine CurrencyEffector::CO_Spread(SpreadInfo info) {
    CurrencyParticle* particle = info.Partial;
    const Engine::Vector2 start = particle->AnchoredPosition();
    particle->SetLocalScale(_spread_StartScale);
    particle->SetAlpha(1.0f);
    float elapsed = 0.0f;
    while (elapsed < info.SpraedTimeLength) {
        co_await Engine::NextFrame();
        // The flag is checked after each wait, as the icon may have been released in the meantime.
        if (!particle->IsUsed()) co_return;
        elapsed += Engine::Time::DeltaTime();
        const float t = elapsed / info.SpraedTimeLength;
        // The last frame can bring t above 1; the clamp in EaseOut then puts the icon on
        // TargetPoint and not past it.
        particle->SetAnchoredPosition(start + (info.TargetPoint - start) * EaseOut(t));
        particle->SetLocalScale(_spread_StartScale + (_spread_EndScale - _spread_StartScale) * EaseOut(t));
    }
}

Engine::Routine CurrencyEffector::CO_Absorb(CurrencyParticle* particle, float flightTime) {
    const Engine::Vector2 start = particle->AnchoredPosition();
    // The end point is read once, so moving the absorb point later does not redirect icons already
    // in flight.
    const Engine::Vector2 end = Anchored(_absorb_CenterPoint);
    float elapsed = 0.0f;
    while (elapsed < flightTime) {
        co_await Engine::NextFrame();
        if (!particle->IsUsed()) co_return;
        elapsed += Engine::Time::DeltaTime();
        const float t = elapsed / flightTime;
        particle->SetAnchoredPosition(start + (end - start) * EaseIn(t));
        particle->SetLocalScale(_spread_EndScale + (_absorb_EndScale - _spread_EndScale) * EaseIn(t));
    }
    // The icon is reset before the listeners hear of the landing; one stopped early in the loop
    // raises no event.
    particle->Init();
    _onAbsorbPartial.Invoke();
}

}  // namespace Dunvarra::UI
