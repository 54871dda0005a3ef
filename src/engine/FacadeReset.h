#pragma once

#include <functional>
#include <string_view>

namespace Engine {

/// Every static facade registers how to return to its start-up state, so that tests (and a
/// restarted simulation) begin from the same point. Lower `order` runs first; resets of equal order
/// run in the order they were registered (registering a name again keeps its place).
namespace FacadeReset {

/// Suggested orders: the object world first (its teardown may still read other facades), then
/// game facades, then engine services, the log last.
inline constexpr int WorldOrder = 0;
inline constexpr int GameOrder = 50;
inline constexpr int ServiceOrder = 90;
inline constexpr int LogOrder = 100;

void Register(std::string_view name, int order, std::function<void()> reset);

/// Runs every registered reset in order.
void ResetAll();

/// Registers a reset from a namespace-scope object in the facade's source file.
struct Registrar {
    Registrar(std::string_view name, int order, std::function<void()> reset) {
        Register(name, order, std::move(reset));
    }
};

}  // namespace FacadeReset
}  // namespace Engine
