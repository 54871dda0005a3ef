#pragma once

#include <array>
#include <string>
#include <string_view>

#include "dunvarra/battle/drops/BattleDropItem.h"
#include "engine/Object.h"

namespace Engine {
class GameObject;
}

namespace Dunvarra::Battle {

/// A weapon card. Its glow tells the rarity and its model the weapon; eating it adds the card,
/// raises the player some levels and, on the first stages, equips the starter weapons.
class DropItem_Weapon : public BattleDropItem {
public:
    /// Stages on which picking up a starter weapon equips it in the first slot.
    static constexpr int EarlyEquipLastStage = 3;

    /// The scene objects that give the drop its look (the editor's fields).
    struct Visuals {
        /// Glows for low (up to Magic), rare and high (Legend and above) rarity.
        std::array<Engine::GameObject*, 3> rarityFx{};
        Engine::GameObject* model = nullptr;
        Engine::GameObject* modelSampleSword = nullptr;
        Engine::GameObject* modelSampleGun = nullptr;
    };
    void BindVisuals(const Visuals& visuals);

    /// Logs that the key is missing; use StartDrop(weaponKey).
    void StartDrop() override;
    void StartDrop(std::string_view weaponKey);
    void EatItem() override;
    const std::string& WeaponKey() const { return _weaponKey; }

    /// 0 for Normal, Superior and Magic, 1 for Rare, 2 for Legend and above.
    static int RarityFxIndex(int rarity);
    /// Levels a pick-up of that rarity gives: 10, 20 or 30 by the same grouping.
    static int LevelUpAmount(int rarity);

    /// Which glow and which model show now (-1 and null before a drop with a known key).
    int ShownRarityFx() const;
    Engine::GameObject* ShownModel() const;

private:
    void SetItemVisual();
    static void EquipStarterWeapon(std::string_view weaponKey);

    std::array<Engine::Ref<Engine::GameObject>, 3> _rarityFx;
    Engine::Ref<Engine::GameObject> _model;
    Engine::Ref<Engine::GameObject> _model_SampleSword;
    Engine::Ref<Engine::GameObject> _model_SampleGun;
    std::string _weaponKey;
};

}  // namespace Dunvarra::Battle
