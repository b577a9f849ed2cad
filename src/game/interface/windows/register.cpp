/*
 * Registers the window components with the schema, and the tutorial's interface with them.
 */
#include "game/interface/windows/register.h"

#include "game/interface/tutorial/tutorial_ui.h"
#include "game/interface/windows/chest_item_selector.h"
#include "game/interface/windows/dialogue_parser.h"
#include "game/interface/windows/document_pager.h"
#include "game/interface/windows/document_reader.h"
#include "game/interface/windows/full_map_window.h"
#include "game/interface/windows/level_up_window.h"
#include "game/interface/windows/pause_menu.h"
#include "game/interface/windows/rate_me.h"
#include "game/interface/windows/supplies_window.h"
#include "game/interface/windows/upgrades/register.h"
#include "runtime/scene/schema.h"

namespace vt {

// One call covers the upgrades windows too, since the last line passes on to their own list.
// FullMapMoveArea has its own entry because it is a separate component from the FullMapWindow it
// pans.
void RegisterWindows() {
  Register<ChestItemSelector, DialogueParser, DocumentPager, DocumentReader>();
  Register<LevelUpWindow, TutorialUI>();
  Register<FullMapWindow, FullMapMoveArea, SuppliesWindow, PauseMenu, RateMe>();
  RegisterUpgradesWindow();
}

}  // namespace vt
