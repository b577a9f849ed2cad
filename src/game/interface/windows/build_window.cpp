/*
 * Lists the catalogue's buildings with their prices and builds the chosen one on the socket given
 * to ShowWindow. Rows and entries are matched by index alone, so the children of content, the
 * catalogue and the index passed to SelectBuild must keep one order. ShowWindow stores the socket
 * and refreshes the rows before it opens; SelectBuild then charges the hero and hands the building
 * to that socket.
 */
#include "game/interface/windows/build_window.h"

#include "game/state/audio_engine.h"
#include "game/state/battle_arena_buildings_bd.h"
#include "game/world/arena/battle_arena.h"
#include "game/world/arena/buildings/battle_arena_building.h"
#include "game/world/floor/level_engine.h"
#include "game/world/player/player.h"
#include "runtime/scene/scene.h"
#include "runtime/ui/button.h"
#include "runtime/ui/text.h"

namespace vt {

namespace {

constexpr Color kTooDear{1, 0, 0, 1};

int CostOf(const BattleArenaBuildingBdItem& entry) {
  return entry.buildingGO->Get<BattleArenaBuilding>()->GetCost();
}

// An entry marked onlyOnePerArena has room only while the current arena counts none with its
// ident.
bool HasRoomFor(const BattleArenaBuildingBdItem& entry) {
  return !entry.onlyOnePerArena ||
         LevelEngine::Instance()->_currArena->GetTargetBuildingCount(entry.ident) == 0;
}

}  // namespace

void BuildWindow::Describe(Schema<BuildWindow>& schema) {
  schema.Field<&BuildWindow::content>("content").Field<&BuildWindow::currencyText>("currencyText");
  schema.Method<&BuildWindow::SelectBuild>("SelectBuild").Method<&BuildWindow::HideWindow>("HideWindow");
}

void BuildWindow::ShowWindow(BattleArenaBuildingBase& socket) {
  _base = socket;
  UpdateWindow();
  Open("ShowBuildWindow");
}

void BuildWindow::UpdateWindow() {
  currencyText->text = std::to_string(Player::Instance()->buildingPoints);
  const auto& catalogue = BattleArenaBuildingsBD::Instance()->buildings;
  // Each row needs an entry at its own index; entries beyond the last row are not shown.
  for (int i = 0; i < content->childCount(); ++i) UpdateRow(content->Child(i), catalogue.at(i));
}

void BuildWindow::UpdateRow(Object& row, const BattleArenaBuildingBdItem& entry) {
  row.SetActive(entry.canBuild);
  if (!entry.canBuild) return;

  const bool available = HasRoomFor(entry);
  row.Get<Button>()->interactable = available;
  row.At("IconBack").SetActive(available);
  row.At("CantBuildText").SetActive(!available);

  const int cost = CostOf(entry);
  Text& price = row.At<Text>("_cost");
  price.object().SetActive(available);
  price.text = std::to_string(cost);
  // A price equal to the hero's points stays white: 5 points pay for a cost of 5, 4 points turn it
  // red.
  price.color = Player::Instance()->buildingPoints >= cost ? kWhite : kTooDear;
}

void BuildWindow::SelectBuild(int index) {
  const BattleArenaBuildingBdItem& entry = BattleArenaBuildingsBD::Instance()->buildings.at(index);
  const int cost = CostOf(entry);
  Player& hero = *Player::Instance();
  // A red row is still clickable, since only the room check disables the button, so the price is
  // tested again here.
  if (hero.buildingPoints < cost) return;
  HideWindow();
  hero.RemoveBuildingPoint(cost);
  _base->Build(*entry.buildingGO);
  AudioEngine::Instance()->PlaySound("Build");
}

}  // namespace vt
