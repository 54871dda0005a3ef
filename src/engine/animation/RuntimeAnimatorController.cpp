/*
 * Keeps one program-wide table from path to shared controller, which Register fills, Load reads
 * and Reset empties.
 */
#include "engine/animation/RuntimeAnimatorController.h"

#include <map>

#include "engine/FacadeReset.h"
#include "engine/io/Log.h"

namespace Engine {

namespace {
using Registry = std::map<std::string, std::shared_ptr<const RuntimeAnimatorController>, std::less<>>;

// The table is built on the first call, so it is ready even when a static initialiser in another
// file registers a controller.
Registry& Controllers() {
    static Registry registry;
    return registry;
}

const FacadeReset::Registrar controllersReset{"RuntimeAnimatorController", FacadeReset::ServiceOrder,
                                              [] { RuntimeAnimatorController::Reset(); }};
}  // namespace

void RuntimeAnimatorController::Register(std::string path,
                                         std::shared_ptr<const RuntimeAnimatorController> controller) {
    Controllers()[std::move(path)] = std::move(controller);
}

std::shared_ptr<const RuntimeAnimatorController> RuntimeAnimatorController::Load(std::string_view path) {
    const auto found = Controllers().find(path);
    if (found == Controllers().end()) {
        Log::Error("No animator controller is registered at '" + std::string(path) + "'");
        return nullptr;
    }
    return found->second;
}

// Drops the table's references; a controller that someone else still holds lives on.
void RuntimeAnimatorController::Reset() {
    Controllers().clear();
}

}  // namespace Engine
