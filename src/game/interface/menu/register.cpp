/*
 * Registers the menu's component types in a single call.
 */
#include "game/interface/menu/register.h"

#include "game/interface/menu/achievements_window.h"
#include "game/interface/menu/failed_load_notice.h"
#include "game/interface/menu/game_settings_window.h"
#include "game/interface/menu/load_game_window.h"
#include "game/interface/menu/loading_panel.h"
#include "game/interface/menu/main_menu.h"
#include "game/interface/menu/save_game_window.h"
#include "runtime/scene/schema.h"

namespace vt {

void RegisterMenu() {
  Register<MainMenu, LoadingPanel, FailedLoadNotice>();
  // SlotWindow is not listed: the load and save windows take in its fields and methods through
  // schema.Base in their own Describe.
  Register<LoadGameWindow, SaveGameWindow, GameSettingsWindow, AchievementsWindow>();
}

}  // namespace vt
