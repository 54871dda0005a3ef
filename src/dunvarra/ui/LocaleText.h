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
    void SetKey(std::string_view key);
    const std::string& Key() const { return _key; }
    void Refresh();

    void OnDestroy() override;

private:
    std::string _key;
    Engine::ListenerId _listener = 0;
};

}  // namespace Dunvarra::UI
