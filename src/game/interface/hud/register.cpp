/*
 * Registers the component types of the display in one call.
 */
#include "game/interface/hud/register.h"

#include "game/interface/hud/button_hotkey.h"
#include "game/interface/hud/edit_interface_window.h"
#include "game/interface/hud/game_ui.h"
#include "game/interface/hud/invasion_battle_arena_panel.h"
#include "game/interface/hud/move_area.h"
#include "game/interface/hud/notification_informer.h"
#include "game/interface/hud/pickup_informer.h"
#include "game/interface/hud/quests_panel.h"
#include "game/interface/hud/reload_panel.h"
#include "game/interface/hud/ui_mover.h"
#include "runtime/scene/schema.h"

namespace vt {

void RegisterHud() {
  Register<GameUI, MoveArea, ButtonHotkey, EditInterfaceWindow, UiMover>();
  // ReloadPanel and InvasionBattleArenaPanel are registered as types of their own, although
  // neither adds anything to GaugePanel, the shared base, which is not itself in these lists.
  Register<NotificationInformer, PickupInformer, QuestsPanel, ReloadPanel, InvasionBattleArenaPanel>();
}

}  // namespace vt
