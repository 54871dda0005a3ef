#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class GameObject;
}

namespace Content {

/// A fixed arrangement of objects that a test checks, a benchmark times and `dunvarra --scene
/// <name>` shows, so that all three look at the same thing. Each lives in its own file in this
/// folder and registers itself there (docs/scenarios.md).
struct Scenario {
    std::string name;     // what --scene takes: lower case, words joined by '-'
    std::string summary;  // one line for --help and the docs
    /// Builds the objects into the scene being built and returns their root.
    std::function<Engine::GameObject&()> build;
    /// What must be in place before `build`: nothing, or the game's tables, templates and a data
    /// folder for the saves (the program's start-up, or the battle fixture in tests).
    enum class Needs : unsigned char { Nothing, GameData };
    Needs needs = Needs::Nothing;
};

/// Every scenario of the program, by name.
class Scenarios {
public:
    /// Adds a scenario; a second one under a taken name is refused with a log line.
    static void Register(Scenario scenario);
    /// The scenario called `name`, or null.
    static const Scenario* Find(std::string_view name);
    /// Every scenario, sorted by name.
    static std::vector<const Scenario*> All();

    /// Registers a scenario from a namespace-scope object in the scenario's source file.
    struct Registrar {
        explicit Registrar(Scenario scenario) { Register(std::move(scenario)); }
    };
};

}  // namespace Content
