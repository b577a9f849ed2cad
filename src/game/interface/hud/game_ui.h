#pragma once

#include <string>
#include <vector>

#include "game/kit/required_singleton.h"
#include "runtime/audio/sound.h"
#include "runtime/render/sprite.h"
#include "runtime/scene/component.h"

namespace vt {

class BuildWindow;
class ChestItemSelector;
class ClipPlayer;
class DialogueParser;
class DocumentReader;
class FadeBlack;
class FpsCounter;
class Image;
class InteractObject;
class InvasionBattleArenaPanel;
class LevelUpWindow;
class LoadingPanel;
class MoveArea;
class QuestsPanel;
class RateMe;
class ReloadPanel;
class SafeObject;
class SaveGameWindow;
class Slider;
class TeleportWindow;
class UpgradesWindow;
class Weapon;
struct Achievement;

/// The head-up display of a floor, and the way to every window that opens over the game.
class GameUI : public RequiredSingleton<GameUI> {
public:
  enum class Type { Game, Cinematic };

  static void Describe(Schema<GameUI>& schema);

  // The display as a whole

  void ShowUI(bool instantly);
  void HideUI(bool instantly);
  /// The cinematic look has black lines and no combat controls.
  void SetInterfaceType(Type type);
  void SwitchInterfaceToArenaStyle();
  void SwitchInterfaceToNormalStyle();
  void UpdatePlayerGauges();
  void PlayHitFx();
  void PlaySound(Sound clip);
  /// 0 left, 1 centre, 2 right.
  void SetWeaponSwitcherPosition(int position);
  /// 0 left, 1 right.
  void SetPsiSwitcherPosition(int position);

  // Controls

  void EnableAttackButtons();
  void DisableAttackButtons();
  void EnablePsiButton();
  void DisablePsiButton();
  void UpdateMainAttackButtonInfo(const Weapon& weapon);
  void ButtonAttackDown();
  void ButtonAttackUp();
  void ButtonUsePsi();
  void ButtonReload();
  void SelectWeapon(int index);
  /// The hero has a single power, so there is nothing to choose between.
  void SelectPsi(int /*index*/) {}

  /// Offers one object at a time: the latest wins.
  void ShowButtonInteract(InteractObject& target);
  void HideButtonInteract();
  void ClickButtonInteract();
  Ref<InteractObject> currInteractObj() const { return _currInteractObj; }

  // Informers

  void ShowSubtitles(const std::string& text, float duration);
  void ShowAchievementUnlockedInformer(const Achievement& achievement);
  /// 0 grey, 1 blue, 2 green, 3 red, 4 magenta, 5 gold.
  void ShowFindCardInformer(int card);
  void ShowReceivedItemInformer(Sprite icon, const std::string& text);
  void ShowSafeItemsInformer(SafeObject& safe);
  void SafeItemsInformerClickTake();

  // Death

  void ShowDeathPanel();
  void DeathPanelClickFromLastSave();
  void DeathPanelClickInMainMenu();
  /// Shows an advert at every second call.
  void DeathPanelShowInterstitial();

  Type typeInterface = Type::Game;
  bool nowAttack = false;  ///< The attack button is held.
  bool enableHitFx = true;

  Ref<MoveArea> moveArea;
  Ref<Slider> hpSlider, mpSlider, armorSlider, expSlider;
  Ref<Object> keysContainer;  ///< Holds "GrayCard" to "GoldCard".
  Ref<Object> attackButtonMain, attackButtonMini, buttonReload, buttonPsi, buttonInteract;
  Ref<Image> reloadingCooldownAttackButton, reloadingCooldownReloadButton;
  Ref<Object> weaponSelectorPanel, psiSelectorPanel;    ///< One child for each slot.
  std::vector<Ref<Object>> elementsForSwitchInterface;  ///< Hidden in the cinematic look.

  Ref<ReloadPanel> reloadPanel;
  Ref<QuestsPanel> questsPanel;
  Ref<InvasionBattleArenaPanel> invasionBattleArenaPanel;
  Ref<Object> findCardInformer, receivedItemInformer, safeItemsInformer, criticalHitInformer;
  Ref<Object> achievementInformer, subtitlesPanel, deathPanel, blackLines;
  Ref<ClipPlayer> playerHitFx;
  Ref<FadeBlack> fadeBlack;
  Ref<FpsCounter> fpsCounter;

  Ref<LevelUpWindow> levelUpWindow;
  Ref<DialogueParser> dialogueParser;
  Ref<DocumentReader> documentReader;
  Ref<BuildWindow> buildWindow;
  Ref<SaveGameWindow> saveGameWindow;
  Ref<UpgradesWindow> upgradesWindow;
  Ref<LoadingPanel> loadingPanel;
  Ref<TeleportWindow> teleportWindow;
  Ref<ChestItemSelector> chestItemSelector;
  Ref<RateMe> rateMePanel;

private:
  static void DescribeControls(Schema<GameUI>& schema);
  static void DescribeInformers(Schema<GameUI>& schema);
  static void DescribeDeathPanel(Schema<GameUI>& schema);
  static void DescribeWindows(Schema<GameUI>& schema);

  void OnStart() override;
  void OnFrame() override;

  void SetShown(bool shown, bool instantly);
  void SetAttacking(bool attacking);

  Ref<InteractObject> _currInteractObj;
  Ref<SafeObject> _currSafe;
};

}  // namespace vt
