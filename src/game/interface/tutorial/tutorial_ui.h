#pragma once

#include "game/kit/required_singleton.h"
#include "runtime/scene/component.h"

namespace vt {

class EnemyPresentationWindow;
class EquipItem;
class ItemForInteract;
class QteWallUI;

/// The tutorial pages and the overlays that the story opens. Pages and informers pause the game.
class TutorialUI : public RequiredSingleton<TutorialUI> {
public:
  static void Describe(Schema<TutorialUI>& schema);

  // Pages. The first two hide themselves at the end of their last clip.

  void ShowWeaponSelectorTutorial();
  void TutorialWeaponSelectorButtonNext();
  void HideWeaponSelectorTutorial();

  void ShowTutorialArena();
  void TutorialArenaButtonNext();
  void HideTutorialArena();

  void ShowZTutorial();
  void TutorialZButtonNext();

  void TutorialPsiClickAttack();

  // Informers of new things, which lock the hero too

  void ShowNewBuildingInformer(std::string_view ident);
  void HideNewBuildingInformer();
  void ShowNewEquipItemInformer(const EquipItem& item);
  void HideNewEquipItemInformer();
  void ShowNewInteractItemInformer(const ItemForInteract& item);
  void HideNewInteractItemInformer();

  // Taking the elevator while Kesh waits for help

  void ShowKeshHelpWarning();
  void KeshHelpWarningClickConfirm();
  void KeshHelpWarningClickReject();

  // The end of the story so far

  void ShowToBeContinued();
  void HideToBeContinued();
  void ToBeContinuedClickOriginalOrvenna();
  void ToBeContinuedClickAnotherGames();
  void ToBeContinuedClickFacebook();
  void ToBeContinuedClickVkontakte();
  void ToBeContinuedClickRateTheGame();

  Ref<EnemyPresentationWindow> enemyPresentationWindow;
  Ref<Object> newBuildingInformer;  ///< "Window/Content" holds a child for each building.
  Ref<Object> newEquipItemInformer;
  Ref<Object> newInteractItemInformer;
  Ref<Object> tutorialWeaponSwitcherPanel;
  Ref<Object> tutorialArenaPanel;
  Ref<Object> tutorialZPanel;
  Ref<Object> tutorialPsiPanel;  ///< The floor's script shows and hides it.
  Ref<Object> keshHelpWarningPanel;
  Ref<QteWallUI> qteWallUI;
  Ref<Object> toBeContinuedPanel;
  int tutorialArenaIndex = 0;
};

}  // namespace vt
