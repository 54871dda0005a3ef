#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Color.h"
#include "engine/Event.h"

namespace Kelvaro::Util {

/// A frame-rate meter: the rate of the last frame, its lowest and highest since the last Clear,
/// and optionally a moving average whose changes of one frame per second or more are announced.
/// Measuring starts with Init, on an object kept across scene loads.
class FrameHelper {
public:
    /// One line of the on-screen readout, in screen units from the top-left corner.
    struct ReadoutLine {
        std::string text;
        Engine::Color color;
        float x = 0.0f;
        float y = 0.0f;
        float width = 0.0f;
        float height = 0.0f;
    };
    static constexpr int ReadoutFontSize = 30;

    /// Keeps the averaging request and, once only, creates the "[FrameHelper]" object with its
    /// measuring component. Averaging takes effect when that component starts.
    static void Init(bool useAvg, int avgCount);
    /// Restarts the frame-rate statistics: FPS and MaxFPS 0, MinFPS 300.
    static void Clear();

    static Engine::ListenerId AddOnChangeFrameListener(Engine::Event<float>::Listener listener);
    static void RemoveOnChangeFrameListener(Engine::ListenerId listener);
    static void RemoveallOnChangeFrameListeners();

    /// Whether the renderer should draw the readout.
    static bool Visible();
    static void SetVisible(bool visible);

    static float FPS();
    static float MinFPS();
    static float MaxFPS();
    static float AvgFPS();
    static float OldAvgFPS();
    static bool ValidAvgFPS();

    /// What the readout shows now, top line first, laid out for a screen of the given size whose
    /// safe area has the given top edge and height (bottom-up screen coordinates, as reported by
    /// the platform). The window renderer draws these while Visible is set.
    static std::array<ReadoutLine, 3> ReadoutLines(float screenWidth, float screenHeight, float safeAreaTop,
                                                   float safeAreaHeight);

    /// The measuring component.
    class _Comp : public Engine::Behaviour {
    public:
        void Start() override;
        void Update() override;

    private:
        void AddToAverage(float fps);

        float _temp = 0.0f;
        bool _useAvg = false;
        std::vector<float> _avgFpsList;
        int _avgIndex = 0;
        float _sumFps = 0.0f;
    };

    /// Back to the start-up state (the facade reset); the measuring object is left to the world.
    static void Reset();
};

}  // namespace Kelvaro::Util
