#pragma once

#include <functional>

#include "engine/Behaviour.h"
#include "engine/BigInt.h"
#include "engine/ui/EventHandlers.h"

namespace Dunvarra::UI {

/// Put on a number the player reads (a counter, a power): a tap on it shows a toast with the
/// amount in full and what its letter unit means ("2.50A = 2,500 (A = 1,000)").
class NumberExplainTap : public Engine::Behaviour, public Engine::UI::IPointerClickHandler {
public:
    using ValueSource = std::function<Engine::BigInt()>;

    void SetValue(ValueSource value) { _value = std::move(value); }

    void OnPointerClick(Engine::UI::PointerEventData& eventData) override;

private:
    ValueSource _value;
};

}  // namespace Dunvarra::UI
