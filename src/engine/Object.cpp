/*
 * Hands out instance ids from one counter and flips the shared liveness flag on deletion, which is
 * how a Ref learns that its object is gone.
 */
#include "engine/Object.h"

#include <cxxabi.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace Engine {

namespace {
int& NextInstanceId() {
    static int next = 1;
    return next;
}
}  // namespace

Object::Object() : _instanceId(NextInstanceId()++), _life(std::make_shared<Detail::Liveness>()) {}

Object::~Object() {
    // Runs after the derived destructors, so a Ref still yields the object during those.
    _life->alive = false;
}

void Detail::FailDeadRef(const char* mangledType, bool wasSet) {
    int status = 0;
    // The demangled name is malloc memory, hence std::free as the deleter.
    const std::unique_ptr<char, decltype(&std::free)> readable(
        abi::__cxa_demangle(mangledType, nullptr, nullptr, &status), &std::free);
    const char* type = status == 0 && readable ? readable.get() : mangledType;
    std::fprintf(stderr, "Ref<%s> used through -> or * %s\n", type,
                 wasSet ? "after its object was deleted" : "while it refers to nothing");
    std::fflush(stderr);
    std::abort();
}

void Object::ResetInstanceIds() {
    NextInstanceId() = 1;
}

}  // namespace Engine
