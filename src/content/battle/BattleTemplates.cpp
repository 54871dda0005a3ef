/*
 * Gathers the battle's template registrars behind one call and lists the record keys. The lists
 * are read straight from the look tables, so they do not depend on registration having run.
 */
#include "content/battle/BattleTemplates.h"

#include "content/battle/CombatTemplates.h"
#include "content/battle/UnitLooks.h"
#include "content/battle/UnitTemplates.h"
#include "content/battle/weapons/WeaponTemplates.h"

namespace Content::Battle {

namespace {
// Copies views, not characters, so the text behind the keys must outlive the list.
template <typename Specs>
std::vector<std::string_view> KeysOf(const Specs& specs) {
    std::vector<std::string_view> keys;
    for (const auto& spec : specs)
        keys.push_back(spec.key);
    return keys;
}
}  // namespace

void RegisterBattleTemplates() {
    RegisterUnitTemplates();
    RegisterCombatTemplates();
    RegisterWeaponTemplates();
}

const std::vector<std::string_view>& UnitTemplateKeys() {
    // Filled on the first call and kept until the program ends, which keeps the returned reference
    // valid.
    static const std::vector<std::string_view> keys = KeysOf(UnitLooks());
    return keys;
}

const std::vector<std::string_view>& BulletTemplateKeys() {
    static const std::vector<std::string_view> keys = KeysOf(BulletLookSpecs());
    return keys;
}

const std::vector<std::string_view>& EffectTemplateKeys() {
    static const std::vector<std::string_view> keys = KeysOf(EffectLookSpecs());
    return keys;
}

std::string UnitTemplatePath(std::string_view unitKey) {
    return "Prefabs/Units/" + std::string(unitKey);
}

std::string UnitControllerPath(std::string_view unitKey) {
    return "Animations/Units/" + std::string(unitKey);
}

}  // namespace Content::Battle
