#include "kelvaro/statics/RemoteConfig.h"

#include "engine/io/Log.h"
#include "kelvaro/statics/DataBase.h"
#include "kelvaro/util/CollectionExtensions.h"

namespace Kelvaro::Statics {

const Util::FieldTable<RemoteConfig>& RemoteConfig::Fields() {
    static const Util::FieldTable<RemoteConfig> table = RecordFields<RemoteConfig>({
        {"value", &RemoteConfig::value},
    });
    return table;
}

namespace {
std::string_view ValueOf(std::string_view key) {
    const RemoteConfig* setting = DataBase::Get<RemoteConfig>(key);
    if (setting == nullptr) {
        Engine::Log::Error("RemoteConfig: no setting named " + std::string(key));
        return {};
    }
    return setting->value;
}
}  // namespace

int RemoteConfig::GetInt(std::string_view key) {
    return Util::CollectionExtensions::IntValue(ValueOf(key), 0);
}

float RemoteConfig::GetFloat(std::string_view key) {
    return Util::CollectionExtensions::FloatValue(ValueOf(key), 0.0f);
}

}  // namespace Kelvaro::Statics
