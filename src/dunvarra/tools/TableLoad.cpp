#include "dunvarra/tools/TableLoad.h"

#include <memory>
#include <optional>
#include <utility>

#include "engine/io/Log.h"
#include "engine/io/Resources.h"
#include "kelvaro/statics/DataBase.h"
#include "kelvaro/statics/Helper.h"
#include "kelvaro/statics/Parser.h"

namespace Dunvarra::Tools {

namespace {

using Kelvaro::Statics::IParser;

// The game's parser, telling which table it is parsing so that a logged error can name it.
class NamingParser final : public IParser {
public:
    // The loader keeps its parser for the run, so the name lives as long as the parser does.
    explicit NamingParser(std::shared_ptr<std::string> current) : _current(std::move(current)) {}

    bool ParseStatic(std::string_view key, std::optional<std::string_view> jsonString) override {
        *_current = key;
        const bool parsed = _parser.ParseStatic(key, jsonString);
        _current->clear();
        return parsed;
    }
    bool IsStatic(std::string_view key) const override { return _parser.IsStatic(key); }

private:
    std::shared_ptr<std::string> _current;
    Kelvaro::Statics::Parser _parser;
};

bool IsError(Engine::LogType type) {
    return type == Engine::LogType::Error || type == Engine::LogType::Assert ||
           type == Engine::LogType::Exception;
}

}  // namespace

TableLoad TableLoad::Run(std::string_view resourceRoot) {
    TableLoad load;
    Engine::Resources::SetRoot(resourceRoot);
    Kelvaro::Statics::DataBase::Reset();
    const auto current = std::make_shared<std::string>();
    const Engine::ListenerId listener = Engine::Log::MessageReceived().AddListener(
        [&load, current](const std::string& text, const std::string&, Engine::LogType type) {
            if (IsError(type)) load._errors.push_back({*current, text});
        });
    Kelvaro::Statics::Helper::Init(std::make_unique<NamingParser>(current));
    Kelvaro::Statics::Helper::Load([&load](bool loaded) { load._loaded = loaded; });
    Engine::Log::MessageReceived().RemoveListener(listener);
    if (load._loaded) Kelvaro::Statics::DataBase::SetInitialized();
    return load;
}

}  // namespace Dunvarra::Tools
