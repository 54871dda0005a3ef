#include "kelvaro/statics/Helper.h"

#include <filesystem>
#include <optional>

#include <fmt/format.h>

#include "engine/Application.h"
#include "engine/FacadeReset.h"
#include "engine/Time.h"
#include "engine/io/Files.h"
#include "engine/io/Log.h"
#include "engine/io/Resources.h"
#include "engine/io/WebRequest.h"
#include "kelvaro/buildtools/BuildSetting.h"
#include "kelvaro/statics/VersionList.h"

namespace Kelvaro::Statics {

namespace {

struct Loader {
    std::unique_ptr<IParser> _parser;
    std::optional<VersionList> staticVersionSet;
};

Helper::ServerOptions& Options() {
    static Helper::ServerOptions options;
    return options;
}

std::unique_ptr<Loader>& singleton() {
    static std::unique_ptr<Loader> loader;
    return loader;
}

const Engine::FacadeReset::Registrar helperReset{"Helper", Engine::FacadeReset::GameOrder,
                                                 [] { Helper::Reset(); }};

std::string ShippedVersionsName() {
    return fmt::format("text{0}statics{0}{1}", Helper::SEP, Helper::VERSION);
}

Engine::WebRequestOptions RequestOptions(std::size_t maximumBytes) {
    Engine::WebRequestOptions options;
    options.timeoutSeconds = Options().requestSeconds;
    options.connectTimeoutSeconds = Options().connectSeconds;
    options.maximumResponseBytes = maximumBytes;
    return options;
}

// Only a successful answer counts: an error page may well be a JSON object too.
std::optional<VersionList> ReceivedVersionList(const Engine::WebRequest& request) {
    if (!request.Succeeded()) return std::nullopt;
    return VersionList::Read(request.Text());
}

void Report(const Helper::LoadingListener& callback, bool loaded) {
    if (callback) callback(loaded);
}

void KeepVersionList(const VersionList& list) {
    const std::filesystem::path file =
        std::filesystem::path(Engine::Application::PersistentDataPath()) / "versions.txt";
    if (Engine::Files::WriteAllTextAtomic(file, list.Text())) Engine::Log::Message("path " + file.string());
}

}  // namespace

void Helper::Init(std::unique_ptr<IParser> parser) {
    singleton() = std::make_unique<Loader>();
    singleton()->_parser = std::move(parser);
}

void Helper::Load(const LoadingListener& callback) {
    Report(callback, LoadFromResources());
}

Engine::Routine Helper::Co_LoadFromServer(LoadingListener callback) {
    if (singleton() == nullptr || singleton()->_parser == nullptr) {
        Engine::Log::Error("Helper: Init must run before the static tables are loaded");
        Report(callback, false);
        co_return;
    }
    const std::string root = URL();
    const auto versions =
        Engine::WebRequest::Get(root + std::string(SEP) + std::string(VERSION) + std::string(POST_FIX),
                                RequestOptions(Options().versionListMaximumBytes));
    for (double left = Options().versionListSeconds; !versions->IsDone() && left > 0.0;) {
        left -= Engine::Time::DeltaTime();
        co_await Engine::NextFrame();
    }
    if (singleton() == nullptr) co_return;  // the loader was reset while waiting
    std::optional<VersionList> list = ReceivedVersionList(*versions);
    if (!list) {
        Report(callback, LoadFromResources());
        co_return;
    }
    singleton()->staticVersionSet = list;
    KeepVersionList(*list);

    for (const VersionList::Entry& entry : list->Entries()) {
        // The list comes from outside: a name becomes part of a resource name or an address only
        // when it is one of the parser's tables.
        Loader* loader = singleton().get();
        if (loader == nullptr) co_return;
        if (!loader->_parser->IsStatic(entry.name)) {
            Engine::Log::Warning("Helper: skipped a name in the server's version list that is no table");
            continue;
        }
        std::string text;
        if (LoadData(entry.name, entry.version, text)) {
            loader->_parser->ParseStatic(entry.name, text);
            continue;
        }
        const auto table = Engine::WebRequest::Get(root + std::string(SEP) + entry.name + std::string(SEP) +
                                                       std::string(DATA) + std::string(POST_FIX),
                                                   RequestOptions(Options().tableMaximumBytes));
        co_await Engine::WaitForRequest(table);
        if (singleton() == nullptr) co_return;
        text = table->Succeeded() ? table->Text() : std::string();
        singleton()->_parser->ParseStatic(entry.name, text);
        SaveToLocal(entry.name, entry.version, text);
    }
    Report(callback, true);
}

void Helper::SetServerOptions(const ServerOptions& options) {
    Options() = options;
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
    return BuildTools::BuildSetting::FIREBASE_URL() + std::string(SEP) + BuildTools::BuildSetting::CODE();
}

std::string Helper::staticVersions() {
    const Loader* loader = singleton().get();
    return loader && loader->staticVersionSet ? loader->staticVersionSet->Text() : std::string();
}

void Helper::Reset() {
    singleton().reset();
    Options() = {};
}

}  // namespace Kelvaro::Statics
