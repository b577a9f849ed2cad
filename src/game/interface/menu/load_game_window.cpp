/*
 * Restores a saved game from the list and moves on to its floor. A click on a used slot only
 * remembers the index and asks; the confirmation loads that slot, and the scene name is read from
 * the Provider afterwards.
 */
#include "game/interface/menu/load_game_window.h"

#include "game/interface/hud/game_ui.h"
#include "game/interface/menu/loading_panel.h"
#include "game/interface/menu/main_menu.h"
#include "game/state/audio_engine.h"
#include "game/state/provider.h"
#include "game/state/saves/load_game_module.h"
#include "runtime/scene/scene.h"

namespace vt {

void LoadGameWindow::Describe(Schema<LoadGameWindow>& schema) {
  using Self = LoadGameWindow;
  schema.Base<SlotWindow>().Field<&Self::isMainMenu>("isMainMenu");
  schema.Method<&Self::ShowWindow>("ShowWindow").Method<&Self::ClickOnSlot>("ClickOnSlot");
  schema.Method<&Self::ClickConfirmLoad>("ClickConfirmLoad")
      .Method<&Self::ClickCancelLoad>("ClickCancelLoad");
}

void LoadGameWindow::ShowWindow() {
  UpdateWindow();
  Open("ShowLoadGameWindow");
}

void LoadGameWindow::ClickOnSlot(int index) {
  if (!slots.at(index).InUse()) return;
  _selectedSlot = index;
  AskToConfirm();
}

void LoadGameWindow::ClickConfirmLoad() {
  confirmPanel->Hide();
  // A slot that fails to load leaves the list open, with just the question closed.
  if (!LoadGameModule::Instance()->LoadGameSlot(_selectedSlot)) return;
  HideWindow();

  const std::string& scene = Provider::Instance()->_loadGameScene;
  // In the main menu, EnterGame stops the menu's music and starts the loading; in a running game
  // both are done here.
  if (isMainMenu) return MainMenu::Instance()->EnterGame(scene);
  AudioEngine::Instance()->StopMusic(true);
  GameUI::Instance()->loadingPanel->StartLoadScene(scene, LoadingPanel::kIntoGame);
}

}  // namespace vt
