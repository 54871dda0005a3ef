/*
 * Passes the sound switch on to one applier shared by all option sections, and drops it when the
 * engine resets its facades.
 */
#include "dunvarra/common/UserData_Option.h"

#include <utility>

#include "engine/FacadeReset.h"

namespace Dunvarra::Common {

namespace {
// Built on first use, so a static initialiser elsewhere can set an applier in any order.
UserData_Option::SoundApplier& Applier() {
    static UserData_Option::SoundApplier applier;
    return applier;
}

const Engine::FacadeReset::Registrar optionReset{"UserData_Option", Engine::FacadeReset::GameOrder,
                                                 [] { UserData_Option::Reset(); }};
}  // namespace

void UserData_Option::SetSound(bool value) {
    _sound = value;
    // Without an applier only the stored value changes.
    if (Applier()) Applier()(value);
}

void UserData_Option::SetSoundApplier(SoundApplier applier) {
    Applier() = std::move(applier);
}

void UserData_Option::Reset() {
    Applier() = nullptr;
}

}  // namespace Dunvarra::Common
