/*
 * Measures frame rates and shares them through one state object, which the static functions and
 * the measuring component both use. Each Update turns the unscaled frame time into a rate, widens
 * the extremes and, when averaging, feeds a ring of recent rates whose mean may be announced to
 * listeners. Init has to store the averaging request before the component's Start reads it.
 * ReadoutLines only formats and places the current figures.
 */
#include "kelvaro/util/FrameHelper.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "engine/FacadeReset.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"

namespace Kelvaro::Util {

namespace {
struct FrameHelperState {
    bool Visible = false;
    float FPS = 0.0f;
    // Starts at the largest float so that the first measured rate replaces it.
    float MinFPS = std::numeric_limits<float>::max();
    float MaxFPS = 0.0f;
    float AvgFPS = 0.0f;
    float OldAvgFPS = 0.0f;
    // False until the ring has filled once; until then the mean still counts zeros from unused
    // slots.
    bool ValidAvgFPS = false;
    bool _useAvg = false;
    int _avgCount = 0;
    Engine::Event<float> _onChangeFrameAction;
    Engine::Ref<FrameHelper::_Comp> _comp;
};

// Built on the first call, so it does not depend on the order in which static objects are
// initialized.
FrameHelperState& State() {
    static FrameHelperState state;
    return state;
}

// A change of the average smaller than this is noise, not news for the listeners.
constexpr float AvgChangeToReport = 1.0f;

// Rounds to one decimal: 59.94 becomes 599.4, then 599, then 59.9.
std::string RoundedFps(const char* pattern, float fps) {
    return fmt::format(fmt::runtime(pattern), std::round(fps * 10.0f) / 10.0f);
}

const Engine::FacadeReset::Registrar frameHelperReset{"FrameHelper", Engine::FacadeReset::GameOrder,
                                                      [] { FrameHelper::Reset(); }};
}  // namespace

void FrameHelper::Init(bool useAvg, int avgCount) {
    FrameHelperState& s = State();
    s._useAvg = useAvg;
    s._avgCount = avgCount;
    if (s._comp) return;
    Engine::GameObject& object = Engine::GameObject::Create("[FrameHelper]");
    Engine::SceneManager::DontDestroyOnLoad(object);
    s._comp = &object.AddComponent<_Comp>();
}

void FrameHelper::Clear() {
    FrameHelperState& s = State();
    s.FPS = 0.0f;
    s.MaxFPS = 0.0f;
    s.MinFPS = 300.0f;
}

Engine::ListenerId FrameHelper::AddOnChangeFrameListener(Engine::Event<float>::Listener listener) {
    return State()._onChangeFrameAction.AddListener(std::move(listener));
}
void FrameHelper::RemoveOnChangeFrameListener(Engine::ListenerId listener) {
    State()._onChangeFrameAction.RemoveListener(listener);
}
void FrameHelper::RemoveallOnChangeFrameListeners() {
    State()._onChangeFrameAction.RemoveAllListeners();
}

bool FrameHelper::Visible() {
    return State().Visible;
}
void FrameHelper::SetVisible(bool visible) {
    State().Visible = visible;
}
float FrameHelper::FPS() {
    return State().FPS;
}
float FrameHelper::MinFPS() {
    return State().MinFPS;
}
float FrameHelper::MaxFPS() {
    return State().MaxFPS;
}
float FrameHelper::AvgFPS() {
    return State().AvgFPS;
}
float FrameHelper::OldAvgFPS() {
    return State().OldAvgFPS;
}
bool FrameHelper::ValidAvgFPS() {
    return State().ValidAvgFPS;
}

std::array<FrameHelper::ReadoutLine, 3> FrameHelper::ReadoutLines(float screenWidth, float screenHeight,
                                                                  float safeAreaTop, float safeAreaHeight) {
    const FrameHelperState& s = State();
    // The safe area is measured bottom-up and the readout top-down: height 2000 with a safe top of
    // 1900 gives an inset of 100, and lines at y 115, 160 and 205.
    const float inset = safeAreaHeight < screenHeight ? screenHeight - safeAreaTop : 0.0f;
    const bool averaging = s._useAvg && s._avgCount > 0;
    std::array<ReadoutLine, 3> lines{{
        averaging ? ReadoutLine{RoundedFps("{} FPS (AVG)", s.AvgFPS), Engine::Color::Yellow()}
                  : ReadoutLine{RoundedFps("{} FPS", s.FPS), Engine::Color::Black()},
        {RoundedFps("{} FPS (MIN)", s.MinFPS), Engine::Color::Red()},
        {RoundedFps("{} FPS (MAX)", s.MaxFPS), Engine::Color::Green()},
    }};
    for (std::size_t i = 0; i < lines.size(); ++i) {
        lines[i].x = 15.0f;
        lines[i].y = inset + 15.0f + static_cast<float>(i) * screenHeight * 0.0225f;
        lines[i].width = screenWidth * 0.1f;
        lines[i].height = screenHeight * 0.02f;
    }
    return lines;
}

// Also drops the listeners and the component reference that stops Init from creating another
// object.
void FrameHelper::Reset() {
    State() = FrameHelperState{};
}

void FrameHelper::_Comp::Start() {
    const FrameHelperState& s = State();
    // A count of zero or less turns averaging off, so AddToAverage never meets an empty ring.
    _useAvg = s._useAvg && s._avgCount > 0;
    if (!_useAvg) return;
    _avgFpsList.assign(static_cast<std::size_t>(s._avgCount), 0.0f);
    _avgIndex = 0;
    _sumFps = 0.0f;
}

void FrameHelper::_Comp::Update() {
    FrameHelperState& s = State();
    _temp = Engine::Time::UnscaledDeltaTime();
    s.FPS = 1.0f / _temp;
    s.MaxFPS = std::max(s.MaxFPS, s.FPS);
    s.MinFPS = std::min(s.MinFPS, s.FPS);
    if (!_useAvg) return;
    AddToAverage(s.FPS);
    // OldAvgFPS is the last announced average, not the previous frame's, so slow drift adds up:
    // from 60.0, averages of 60.4 and 60.8 stay silent and 61.1 is announced.
    if (s.ValidAvgFPS && std::abs(s.AvgFPS - s.OldAvgFPS) >= AvgChangeToReport) {
        s.OldAvgFPS = s.AvgFPS;
        s._onChangeFrameAction.Invoke(s.AvgFPS);
    }
}

void FrameHelper::_Comp::AddToAverage(float fps) {
    FrameHelperState& s = State();
    const int size = static_cast<int>(_avgFpsList.size());
    // Swaps the oldest rate for the new one without summing the ring again: with 60, 30, 60 held,
    // a 90 moves the sum from 150 to 180 and the mean from 50 to 60.
    _sumFps = _sumFps - _avgFpsList[_avgIndex] + fps;
    _avgFpsList[_avgIndex] = fps;
    s.AvgFPS = _sumFps / static_cast<float>(size);
    if (++_avgIndex < size) return;
    _avgIndex = 0;
    if (s.ValidAvgFPS) return;
    // The first full ring: the statistics so far include start-up frames, so start them over.
    FrameHelper::Clear();
    s.ValidAvgFPS = true;
    // Makes the first full average the baseline, so it is not itself announced.
    s.OldAvgFPS = s.AvgFPS;
}

}  // namespace Kelvaro::Util
