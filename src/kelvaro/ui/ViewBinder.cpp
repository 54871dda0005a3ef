/*
 * Looks widgets up by name in the view's subtree for Bind, and counts and logs the ones that Bind
 * could not fill.
 */
#include "kelvaro/ui/ViewBinder.h"

#include <string>

namespace Kelvaro::UI {

Engine::GameObject* ViewBinder::FindObject(std::string_view name) const {
    Engine::GameObject* found = nullptr;
    Engine::GameObjectForEachInSubtree(_view.GetGameObject(), Engine::InactiveObjects::Include,
                                       [&](const Engine::GameObject& object) {
                                           // Returning true keeps the walk going and false ends
                                           // it, so when several objects share a name the first
                                           // one visited wins.
                                           if (object.Name() != name) return true;
                                           found = const_cast<Engine::GameObject*>(&object);
                                           return false;
                                       });
    return found;
}

void ViewBinder::ReportMissing(std::string_view name, std::string_view what) {
    ++_missing;
    Engine::Log::Error("[ViewBinder] " + _view.Name() + ": no " + std::string(what) + " for widget " +
                       std::string(name));
}

}  // namespace Kelvaro::UI
