/*
 * Keeps two strings for the process in one function-local object, created on first use and emptied
 * by the facade reset.
 */
#include "kelvaro/core/BuildSettingValues.h"

#include "engine/FacadeReset.h"

namespace Kelvaro::Core {

namespace {

struct Values {
    std::string firebaseUrl;
    std::string code;
};

Values& Current() {
    static Values values;
    return values;
}

const Engine::FacadeReset::Registrar buildSettingValuesReset{
    "BuildSettingValues", Engine::FacadeReset::GameOrder, [] { BuildSettingValues::Reset(); }};

}  // namespace

// The reference is to the stored string itself, so a later set or Reset changes what its holder
// reads.
const std::string& BuildSettingValues::FIREBASE_URL() {
    return Current().firebaseUrl;
}

void BuildSettingValues::SetFIREBASE_URL(std::string_view url) {
    Current().firebaseUrl = url;
}

const std::string& BuildSettingValues::CODE() {
    return Current().code;
}

void BuildSettingValues::SetCODE(std::string_view code) {
    Current().code = code;
}

void BuildSettingValues::Reset() {
    Current() = {};
}

}  // namespace Kelvaro::Core
