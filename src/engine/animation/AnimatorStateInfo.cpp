/*
 * Compares a name's hash with the snapshot's two hashes; a default-constructed snapshot matches no
 * name.
 */
#include "engine/animation/AnimatorStateInfo.h"

#include "engine/animation/Animator.h"

namespace Engine {

bool AnimatorStateInfo::IsName(std::string_view name) const {
    const int hash = Animator::StringToHash(name);
    return _shortNameHash != 0 && (hash == _shortNameHash || hash == _fullPathHash);
}

}  // namespace Engine
