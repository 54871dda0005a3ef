#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "kelvaro/statics/IParser.h"
#include "kelvaro/statics/Parser.h"

namespace TestSupport {

/// The game's parser, remembering every table name it was asked to parse, in order.
class RecordingParser final : public Kelvaro::Statics::IParser {
public:
    explicit RecordingParser(std::vector<std::string>& calls) : _calls(calls) {}

    bool ParseStatic(std::string_view key, std::optional<std::string_view> jsonString) override {
        _calls.emplace_back(key);
        return _parser.ParseStatic(key, jsonString);
    }
    bool IsStatic(std::string_view key) const override { return _parser.IsStatic(key); }

private:
    std::vector<std::string>& _calls;
    Kelvaro::Statics::Parser _parser;
};

}  // namespace TestSupport
