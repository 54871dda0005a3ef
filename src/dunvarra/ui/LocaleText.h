#pragma once

#include <string>
#include <string_view>

#include "engine/Behaviour.h"
#include "engine/Event.h"

namespace Engine::UI {
class Text;
}

namespace Dunvarra::UI {

/// Keeps a fixed label in the chosen language: put on the label's object with the text key, it
/// puts the text at once and again whenever the language changes.
class LocaleText : public Engine::Behaviour {
public:
    /// `suffix` follows the text as written (the HUD's "!" after "Level Up").
    void SetKey(std::string_view key, std::string_view suffix = {});
    const std::string& Key() const { return _key; }
    void Refresh();

    void OnDestroy() override;

private:
    std::string _key;
    std::string _suffix;
    Engine::ListenerId _listener = 0;
};

}  // namespace Dunvarra::UI
