#include "kelvaro/statics/Helper.h"

#include <optional>

#include <fmt/format.h>

#include "engine/FacadeReset.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "kelvaro/core/BuildSettingValues.h"
#include "kelvaro/statics/VersionList.h"

namespace Kelvaro::Statics {

namespace {

struct Loader {
    std::unique_ptr<IParser> _parser;
    std::optional<VersionList> staticVersionSet;
};

std::unique_ptr<Loader>& singleton() {
    static std::unique_ptr<Loader> loader;
    return loader;
}

const Engine::FacadeReset::Registrar helperReset{"Helper", Engine::FacadeReset::GameOrder,
                                                 [] { Helper::Reset(); }};

std::string ShippedVersionsName() {
    return fmt::format("text{0}statics{0}{1}", Helper::SEP, Helper::VERSION);
}

}  // namespace

void Helper::Init(std::unique_ptr<IParser> parser) {
    singleton() = std::make_unique<Loader>();
    singleton()->_parser = std::move(parser);
}

void Helper::Load(const LoadingListener& callback) {
    const bool loaded = LoadFromResources();
    if (callback) callback(loaded);
}

bool Helper::LoadFromResources() {
    Loader* loader = singleton().get();
    if (loader == nullptr || loader->_parser == nullptr) {
        Engine::Log::Error("Helper: Init must run before the static tables are loaded");
        return false;
    }
    const std::optional<std::string> text = Engine::Resources::LoadText(ShippedVersionsName());
    if (!text) return false;
    loader->staticVersionSet = VersionList::Read(*text);
    if (!loader->staticVersionSet) return false;
    for (const VersionList::Entry& entry : loader->staticVersionSet->Entries()) {
        std::string loaded;
        if (LoadData(entry.name, entry.version, loaded)) loader->_parser->ParseStatic(entry.name, loaded);
    }
    return true;
}

bool Helper::LoadData(std::string_view fileName, int version, std::string& loadedString) {
    std::optional<std::string> text =
        Engine::Resources::LoadText(fmt::format("text{0}statics{1}{2}_{3}", SEP, SEP, fileName, version));
    if (!text) return false;
    loadedString = std::move(*text);
    return true;
}

void Helper::SaveToLocal(std::string_view, int, std::string_view) {}

std::string Helper::URL() {
    return Core::BuildSettingValues::FIREBASE_URL() + std::string(SEP) + Core::BuildSettingValues::CODE();
}

std::string Helper::staticVersions() {
    const Loader* loader = singleton().get();
    return loader && loader->staticVersionSet ? loader->staticVersionSet->Text() : std::string();
}

void Helper::Reset() {
    singleton().reset();
}

}  // namespace Kelvaro::Statics
