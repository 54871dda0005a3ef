/*
 * Builds the checkpoint data of a battle in two forms: one 64-bit hash to compare and a list of
 * named strings to read. Both functions take the live state from the scene's manager and the
 * player, with the gold from the user data, and change nothing. The order in which values enter
 * the hash is part of the result, so moving, adding or dropping one changes every digest.
 */
#include "dunvarra/battle/stage/BattleStateDigest.h"

#include <cstring>
#include <string_view>

#include <fmt/format.h>

#include "dunvarra/battle/stage/BattleManager.h"
#include "dunvarra/battle/unit/Player.h"
#include "dunvarra/common/UserData.h"
#include "dunvarra/common/UserData_Currency.h"
#include "engine/Time.h"
#include "engine/Transform.h"

namespace Dunvarra::Battle {

namespace {

// Running 64-bit FNV-1a: each byte is XORed in before the multiply, and unsigned overflow wraps by
// design.
class Fnv1a {
public:
    void Add(std::string_view bytes) {
        for (const char c : bytes) {
            _hash ^= static_cast<unsigned char>(c);
            _hash *= 1099511628211ull;
        }
    }
    // Hashes the object's raw bytes, so it suits plain numbers only: a type with padding or
    // pointers would hash differently between equal values.
    template <typename T>
    void AddValue(const T& value) {
        char bytes[sizeof(T)];
        std::memcpy(bytes, &value, sizeof(T));
        Add(std::string_view(bytes, sizeof(T)));
    }
    std::uint64_t Value() const { return _hash; }

private:
    std::uint64_t _hash = 14695981039346656037ull;
};

}  // namespace

std::uint64_t BattleStateDigest() {
    Fnv1a hash;
    hash.AddValue(Engine::Time::FrameCount());
    // Shared() is dereferenced below, so its existence is asked first.
    if (!BattleManager::Exists()) return hash.Value();
    const BattleManager& manager = *BattleManager::Shared();
    hash.AddValue(static_cast<int>(manager.Phase()));
    hash.AddValue(manager.EnemyCount());
    hash.AddValue(manager.AllyCount());
    hash.AddValue(BattleManager::CurStage());
    if (const Player* player = manager.Player()) {
        // The exact bits: a replay that follows its recording lands on the very same floats.
        const Engine::Vector3 position = player->GetTransform().Position();
        hash.AddValue(position.x);
        hash.AddValue(position.y);
        hash.AddValue(position.z);
        hash.Add(player->Hp().ToString());
    }
    hash.Add(Common::UserData::Currency().Gold().ToString());
    return hash.Value();
}

std::vector<std::pair<std::string, std::string>> BattleStateFields() {
    // The same names every time, "-" for what is not there, so every checkpoint lines up.
    std::string phase = "-", enemies = "-", allies = "-", stage = "-", position = "-", hp = "-";
    if (BattleManager::Exists()) {
        const BattleManager& manager = *BattleManager::Shared();
        phase = GamePhaseName(manager.Phase());
        enemies = std::to_string(manager.EnemyCount());
        allies = std::to_string(manager.AllyCount());
        stage = std::to_string(BattleManager::CurStage());
        if (const Player* player = manager.Player()) {
            const Engine::Vector3 p = player->GetTransform().Position();
            // Nine significant digits are enough to restore any float exactly; 0.1f, for example,
            // is written as 0.100000001.
            position = fmt::format("{:.9g},{:.9g},{:.9g}", p.x, p.y, p.z);
            hp = player->Hp().ToString();
        }
    }
    const std::string gold = Common::UserData::Currency().Gold().ToString();
    return {{"phase", phase}, {"enemies", enemies},         {"allies", allies},
            {"stage", stage}, {"playerPosition", position}, {"playerHp", hp},
            {"gold", gold}};
}

}  // namespace Dunvarra::Battle
