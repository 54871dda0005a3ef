#pragma once

#include <string_view>

#include "engine/GameObject.h"
#include "engine/io/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "kelvaro/ui/UIBase.h"

namespace Kelvaro::UI {

/// Binds a view's declared widgets to the objects of the same name under the view's root
/// (inactive ones included): a GameObject slot takes the object, any other slot the object's
/// component of that type. Bound buttons and toggles report to the view. A missing widget is
/// logged and its slot left null.
class ViewBinder {
public:
    explicit ViewBinder(UIBase& view) : _view(view) {}

    template <typename T>
    ViewBinder& Bind(T*& slot, std::string_view name);

    /// Widgets that could not be bound so far.
    int MissingCount() const { return _missing; }

private:
    Engine::GameObject* FindObject(std::string_view name) const;
    void ReportMissing(std::string_view name, std::string_view what);

    UIBase& _view;
    int _missing = 0;
};

template <typename T>
ViewBinder& ViewBinder::Bind(T*& slot, std::string_view name) {
    slot = nullptr;
    Engine::GameObject* object = FindObject(name);
    if (object == nullptr) {
        ReportMissing(name, "object");
        return *this;
    }
    if constexpr (std::is_same_v<T, Engine::GameObject>) {
        slot = object;
    } else {
        slot = object->GetComponent<T>();
        if (slot == nullptr) {
            ReportMissing(name, "component");
            return *this;
        }
        if constexpr (std::is_base_of_v<Engine::UI::Button, T> || std::is_base_of_v<Engine::UI::Toggle, T>)
            _view.ListenTo(*slot);
    }
    return *this;
}

}  // namespace Kelvaro::UI
