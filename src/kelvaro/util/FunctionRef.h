#pragma once

#include <type_traits>
#include <utility>

namespace Kelvaro::Util {

template <typename Signature>
class FunctionRef;

/// A non-owning reference to a callable, for callbacks that run only during the call they are
/// passed to. Cheaper than std::function on hot paths: no allocation, one indirect call.
template <typename Result, typename... Args>
class FunctionRef<Result(Args...)> {
public:
    template <typename Callable>
    requires(!std::is_same_v<std::remove_cvref_t<Callable>, FunctionRef>)
        FunctionRef(const Callable& callable)  // converts from any callable, like std::function
        : _object(&callable), _call([](const void* object, Args... args) -> Result {
              return (*static_cast<const Callable*>(object))(std::forward<Args>(args)...);
          }) {}

    Result operator()(Args... args) const { return _call(_object, std::forward<Args>(args)...); }

private:
    const void* _object;
    Result (*_call)(const void*, Args...);
};

}  // namespace Kelvaro::Util
