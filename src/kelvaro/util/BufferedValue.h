#pragma once

#include <string>
#include <utility>

#include <fmt/format.h>

namespace Kelvaro::Util {

/// A value that remembers whether it changed since the last Confirm. A new value counts as a
/// change; setting the value it already holds (by operator==) does not.
template <typename T>
class BufferedValue {
public:
    explicit BufferedValue(T value) : _value(std::move(value)) {}

    const T& Value() const { return _value; }
    void SetValue(T value) {
        if (value == _value) return;
        _value = std::move(value);
        _isChanged = true;
    }

    bool IsChanged() const { return _isChanged; }
    void SetIsChanged(bool isChanged) { _isChanged = isChanged; }

    /// Clears the change flag and returns the value.
    T Confirm() {
        _isChanged = false;
        return _value;
    }

    /// "value, True" or "value, False"; T must be printable by fmt.
    std::string ToString() const { return fmt::format("{}, {}", _value, _isChanged ? "True" : "False"); }

private:
    T _value;
    bool _isChanged = true;
};

}  // namespace Kelvaro::Util
