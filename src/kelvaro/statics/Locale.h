#pragma once

#include <string>
#include <string_view>

#include "kelvaro/statics/Data.h"

namespace Kelvaro::Statics {

/// One text in fourteen languages (key = the text key). Texts may hold the two characters
/// backslash and n, which the language lookup turns into a line break.
class Locale : public Data {
public:
    static constexpr std::string_view TypeName = "Locale";

    std::string en;
    std::string zh_simp;
    std::string zh_trad;
    std::string ja;
    std::string ko;
    std::string de;
    std::string fr;
    std::string es;
    std::string po;
    std::string ar;
    std::string it;
    std::string tu;
    std::string th;
    std::string id_;

    /// id, key, then the fields above in this order.
    static const Util::FieldTable<Locale>& Fields();
};

}  // namespace Kelvaro::Statics
