/*
 * Keeps a registry of named reset callbacks and runs them sorted by order. Registrars fill it
 * during static initialization, and ResetAll later calls each entry.
 */
#include "engine/FacadeReset.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/Random.h"
#include "engine/io/Log.h"

namespace Engine::FacadeReset {

namespace {
struct Entry {
    std::string name;
    int order;
    std::function<void()> reset;
};

// A function-local static is built on first use, so registrars in other source files can run
// before this file's own globals are initialized.
std::vector<Entry>& Entries() {
    static std::vector<Entry> entries;
    return entries;
}

// The two facades defined before this registry existed register here.
const Registrar logReset{"Log", LogOrder, [] { Log::Reset(); }};
const Registrar randomReset{"Random", ServiceOrder, [] { Random::Reset(); }};
}  // namespace

void Register(std::string_view name, int order, std::function<void()> reset) {
    std::vector<Entry>& entries = Entries();
    const auto same =
        std::find_if(entries.begin(), entries.end(), [&](const Entry& e) { return e.name == name; });
    if (same != entries.end()) {
        same->order = order;
        same->reset = std::move(reset);
        return;
    }
    entries.push_back(Entry{std::string(name), order, std::move(reset)});
}

void ResetAll() {
    // Sorting a copy keeps the registry in registration order and lets a reset call Register
    // without invalidating this loop.
    std::vector<Entry> entries = Entries();
    std::stable_sort(entries.begin(), entries.end(),
                     [](const Entry& a, const Entry& b) { return a.order < b.order; });
    for (const Entry& entry : entries)
        entry.reset();
}

}  // namespace Engine::FacadeReset
