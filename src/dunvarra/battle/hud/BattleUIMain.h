#pragma once

#include <functional>
#include <string>

#include "dunvarra/battle/stage/E_GamePhase.h"
#include "dunvarra/common/BehaviourBase.h"
#include "engine/Event.h"
#include "engine/Object.h"

namespace Engine {
class Camera;
class GameObject;
class Transform;
}  // namespace Engine
namespace Engine::UI {
class Image;
class Text;
}  // namespace Engine::UI

namespace Dunvarra::Battle {

class Player;
class PanelJoypad;
class BattleHPBarManager;
class BattleDmgFontManager;
class BattleUI_AllyStatusSlotContainer;
class BattleUI_Bottom;
class BattleUI_Top;
class BattleUI_BossHpBar;
class BattleUI_FollowPlayer;

/// The battle HUD's root: the black curtain between stages (it shows the battle's `BattleCurtain`),
/// the top and bottom panels, the ally slots, the labels over the player, and the controls, health
/// bars and damage numbers. The battle manager initialises it
/// once and tells it every phase change. Every piece is optional: a missing one is skipped.
class BattleUIMain : public Common::BehaviourBase {
public:
    /// The editor's fields.
    struct Bindings {
        Engine::Camera* _mainUICam = nullptr;
        Engine::Transform* _circularGuageContainer = nullptr;
        Engine::UI::Image* _fullScreenBlackCurtain = nullptr;
        PanelJoypad* _panelJoypad = nullptr;
        BattleHPBarManager* _hpBarManager = nullptr;
        BattleDmgFontManager* _dmgFontManager = nullptr;
        BattleUI_AllyStatusSlotContainer* _allyStatusSlotContainer = nullptr;
        BattleUI_Bottom* _bottomUI = nullptr;
        BattleUI_Top* _topUI = nullptr;
        BattleUI_FollowPlayer* _levelUpFx = nullptr;
        BattleUI_FollowPlayer* _curLevelFx = nullptr;
        Engine::UI::Text* _tmpLevelUpCurLevel = nullptr;
    };

    BattleUIMain() = default;
    explicit BattleUIMain(const Bindings& bindings);
    /// Only the curtain and the boss bar (scenes without the full HUD).
    BattleUIMain(Engine::UI::Image* curtain, BattleUI_BossHpBar* bossHpBar);

    // Read accessors.
    Engine::Camera* MainUICamera() const { return _mainUICam.Get(); }
    Battle::PanelJoypad* PanelJoypad() const { return _panelJoypad.Get(); }
    BattleHPBarManager* HpBarManager() const { return _hpBarManager.Get(); }
    BattleDmgFontManager* DmgFontManager() const { return _dmgFontManager.Get(); }
    Engine::Transform* CircularGuageContainer() const { return _circularGuageContainer.Get(); }
    BattleUI_AllyStatusSlotContainer* AllyStatusSlotContainer() const {
        return _allyStatusSlotContainer.Get();
    }
    BattleUI_Bottom* BottomUI() const { return _bottomUI.Get(); }
    BattleUI_Top* TopUI() const { return _topUI.Get(); }
    BattleUI_FollowPlayer* LevelUpFx() const { return _levelUpFx.Get(); }
    BattleUI_FollowPlayer* CurLevelFx() const { return _curLevelFx.Get(); }
    Engine::UI::Text* TMP_levelUp_CurLevel() const { return _tmpLevelUpCurLevel.Get(); }
    /// The top panel's boss bar (or the one given alone).
    BattleUI_BossHpBar* BossHpBar() const;

    /// The joystick's flag; false, logged, without a joystick.
    bool InteractableJoypad() const;
    bool VisibleHPGuages() const;
    void SetVisibleHPGuages(bool visible);
    bool VisibleDmgFonts() const;
    void SetVisibleDmgFonts(bool visible);
    /// The current-level label over the player (the upgrade panel switches it).
    bool VisibleCurLevel() const;
    void SetVisibleCurLevel(bool visible);

    /// Once, at scene start; a second call does nothing. The curtain starts black.
    void Init(Player* player);
    /// Removes every health bar (a stage restarts).
    void ResetBattleUI();
    void ChangePhase(E_GamePhase phase);
    /// The level-up label over the player, and the level text.
    void ShowLevelUpUIFx(int level);

    /// The battle curtain's fades (`BattleCurtain`): to black, then `OnFullyFadedOut` once; and
    /// back to clear, then `OnFullyFadedIn`. Nothing without a battle.
    void FadeOut(std::function<void()> OnFullyFadedOut);
    void FadeIn(std::function<void()> OnFullyFadedIn);
    /// The curtain's opacity as shown: 0 clear, 1 black.
    float CurtainAlpha() const { return _curtainAlpha; }
    bool IsFading() const;

    // The controls the battle manager locks per phase; forwarded to the joystick and the
    // weapon-skill container when they are there.
    bool JoypadInteractable() const;
    void SetJoypadInteractable(bool value);
    bool WeaponSkillInteractable() const { return _weapSkillInteractable; }
    void SetWeaponSkillInteractable(bool value);
    bool WeaponSkillVisible() const;
    void SetWeaponSkillVisible(bool value);
    bool AutoButtonHighlighted() const;
    void SetAutoButtonHighlight(bool value);
    E_GamePhase HudPhase() const { return _hudPhase; }

    /// "Level {0}".
    static std::string LevelText(int level);

    void OnDestroy() override;

private:
    void FollowCurtain();
    void SetCurtainAlpha(float alpha);

    Engine::Ref<Engine::Camera> _mainUICam;
    Engine::Ref<Engine::Transform> _circularGuageContainer;
    Engine::Ref<Engine::UI::Image> _fullScreenBlackCurtain;
    Engine::Ref<Battle::PanelJoypad> _panelJoypad;
    Engine::Ref<BattleHPBarManager> _hpBarManager;
    Engine::Ref<BattleDmgFontManager> _dmgFontManager;
    Engine::Ref<BattleUI_AllyStatusSlotContainer> _allyStatusSlotContainer;
    Engine::Ref<BattleUI_Bottom> _bottomUI;
    Engine::Ref<BattleUI_Top> _topUI;
    Engine::Ref<BattleUI_FollowPlayer> _levelUpFx;
    Engine::Ref<BattleUI_FollowPlayer> _curLevelFx;
    Engine::Ref<Engine::UI::Text> _tmpLevelUpCurLevel;
    Engine::Ref<BattleUI_BossHpBar> _soloBossHpBar;
    bool _isInitialized = false;
    // Writes the hero's level again in a newly chosen language.
    Engine::ListenerId _languageListener = 0;

    float _curtainAlpha = 1.0f;  // the scene opens black and fades in with its first stage
    Engine::ListenerId _curtainListener = 0;
    // Kept for scenes without the controls, so the manager's locks still read back.
    bool _joypadInteractable = false;
    bool _weapSkillInteractable = false;
    bool _weapSkillVisible = false;
    bool _autoHighlight = false;
    E_GamePhase _hudPhase = E_GamePhase::BATTLE_STARTING;
};

}  // namespace Dunvarra::Battle
