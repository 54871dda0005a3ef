/*
 * Keeps the program's scenarios in one map from name to heap-allocated Scenario. Registrar objects
 * fill it through Register, and Find and All hand out pointers that the map goes on owning.
 */
#include "content/scenarios/Scenarios.h"

#include <map>
#include <memory>

#include "engine/io/Log.h"

namespace Content {

namespace {
// Filled by static initialisers before main and never reset: scenarios are code, not state.
std::map<std::string, std::unique_ptr<Scenario>, std::less<>>& Registry() {
    // Created on first use, so registrars in other source files may run in any order. The
    // transparent comparison lets Find search by string_view without building a string.
    static std::map<std::string, std::unique_ptr<Scenario>, std::less<>> scenarios;
    return scenarios;
}
}  // namespace

void Scenarios::Register(Scenario scenario) {
    if (scenario.name.empty() || !scenario.build || Registry().count(scenario.name) != 0) {
        Engine::Log::Error("Scenarios: refused a scenario without a name, a builder or a name of its own: '" +
                           scenario.name + "'");
        return;
    }
    // Copied out first, because the scenario it belongs to is moved from on the next line.
    std::string name = scenario.name;
    Registry().emplace(std::move(name), std::make_unique<Scenario>(std::move(scenario)));
}

const Scenario* Scenarios::Find(std::string_view name) {
    const auto found = Registry().find(name);
    return found == Registry().end() ? nullptr : found->second.get();
}

std::vector<const Scenario*> Scenarios::All() {
    std::vector<const Scenario*> all;
    for (const auto& [name, scenario] : Registry())
        all.push_back(scenario.get());
    return all;
}

}  // namespace Content
