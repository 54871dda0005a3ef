#include "engine/Object.h"

namespace Engine {

namespace {
int& NextInstanceId() {
    static int next = 1;
    return next;
}
}  // namespace

Object::Object() : _instanceId(NextInstanceId()++), _life(std::make_shared<Detail::Liveness>()) {}

Object::~Object() {
    _life->alive = false;
}

void Object::ResetInstanceIds() {
    NextInstanceId() = 1;
}

}  // namespace Engine
