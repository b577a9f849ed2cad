/*
 * Registers the components of the upgrades window with the schema, apart from the other windows.
 */
#include "game/interface/windows/upgrades/register.h"

#include "game/interface/windows/upgrades/upgrade_window_perk_button.h"
#include "game/interface/windows/upgrades/upgrades_window.h"
#include "game/interface/windows/upgrades/upgrades_window_building_panel.h"
#include "game/interface/windows/upgrades/upgrades_window_psi_panel.h"
#include "game/interface/windows/upgrades/upgrades_window_weapon_panel.h"
#include "runtime/scene/schema.h"

namespace vt {

// RegisterWindows calls this, so a component added to either list here needs no change there.
void RegisterUpgradesWindow() {
  Register<UpgradesWindow, UpgradeWindowPerkButton>();
  Register<TracksPanel, UpgradesWindowWeaponPanel, UpgradesWindowPsiPanel, UpgradesWindowBuildingPanel>();
}

}  // namespace vt
