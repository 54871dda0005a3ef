#pragma once

#include <string>
#include <typeinfo>

namespace Dunvarra::Common {

/// A type's namespace-qualified name written with dots ("Dunvarra.Common.SoundManager"), the
/// form object names and log texts use.
std::string TypeFullName(const std::type_info& type);

template <typename T>
const std::string& TypeFullName() {
    static const std::string name = TypeFullName(typeid(T));
    return name;
}

}  // namespace Dunvarra::Common
