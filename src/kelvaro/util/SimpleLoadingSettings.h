#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "engine/Color.h"
#include "engine/ui/Sprite.h"

namespace Kelvaro::Util {

/// How the partial overlay's icon moves.
enum class E_DirectingStyle { Rotation = 0, HeartBeat = 1 };

/// The looks of the two loading overlays, from the settings asset ResourcePath: a JSON object
/// {"_fullOfScreen": {"DimdColor": [r, g, b, a], "Thumbnail": "<sprite path>", "Duration_show": s,
/// "Duration_hide": s}, "_partsOfScreen": {"DimdColor": [...], "LoadingIcon": "<sprite path>",
/// "DirectingStyle": 0 | 1, "DirectingSpeed": turns per second}}. Missing members keep their defaults.
struct SimpleLoadingSettings {
    static constexpr std::string_view ResourcePath = "Kelvaro/SimpleLoadingSettings";

    struct FullOfScreen {
        Engine::Color DimdColor{0.0f, 0.0f, 0.0f, 0.8f};
        std::shared_ptr<const Engine::UI::Sprite> Thumbnail;
        float Duration_show = 0.25f;
        float Duration_hide = 0.25f;
    };
    struct PartsOfScreen {
        Engine::Color DimdColor{0.0f, 0.0f, 0.0f, 0.4f};
        std::shared_ptr<const Engine::UI::Sprite> LoadingIcon;
        E_DirectingStyle DirectingStyle = E_DirectingStyle::Rotation;
        float DirectingSpeed = 1.0f;
    };

    FullOfScreen _fullOfScreen;
    PartsOfScreen _partsOfScreen;

    /// The asset's settings; nullopt when it is missing or is not such an object.
    static std::optional<SimpleLoadingSettings> Load();
};

}  // namespace Kelvaro::Util
