/*
 * Binds GameUI's references to the separate windows, such as building, dialogue, teleport and
 * upgrades, to the names the schema knows them by.
 */
#include "game/interface/hud/game_ui.h"
#include "game/interface/menu/loading_panel.h"
#include "game/interface/menu/save_game_window.h"
#include "game/interface/windows/build_window.h"
#include "game/interface/windows/chest_item_selector.h"
#include "game/interface/windows/dialogue_parser.h"
#include "game/interface/windows/document_reader.h"
#include "game/interface/windows/level_up_window.h"
#include "game/interface/windows/rate_me.h"
#include "game/interface/windows/teleport_window.h"
#include "game/interface/windows/upgrades/upgrades_window.h"
#include "runtime/scene/scene.h"

namespace vt {

void GameUI::DescribeWindows(Schema<GameUI>& schema) {
  schema.Field<&GameUI::buildWindow>("buildWindow");
  schema.Field<&GameUI::dialogueParser>("dialogueParser").Field<&GameUI::documentReader>("documentReader");
  schema.Field<&GameUI::chestItemSelector>("chestItemSelector");
  schema.Field<&GameUI::teleportWindow>("teleportWindow");
  schema.Field<&GameUI::levelUpWindow>("levelUpWindow");
  // Both exits from the death panel start their scene loads through loadingPanel, so it must be
  // set wherever that panel can be shown. The field names given here are plain strings, and
  // renaming a member does not change them.
  schema.Field<&GameUI::saveGameWindow>("saveGameWindow").Field<&GameUI::loadingPanel>("loadingPanel");
  schema.Field<&GameUI::upgradesWindow>("upgradesWindow").Field<&GameUI::rateMePanel>("rateMePanel");
}

}  // namespace vt
