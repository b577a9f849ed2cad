#pragma once

#include <vector>

#include "game/state/upgrade.h"

namespace vt {

/// A building that can be put on an arena's sockets, with the upgrades that all of its kind share.
struct BattleArenaBuildingBdItem {
  static void Describe(Schema<BattleArenaBuildingBdItem>& schema);

  std::string ident;
  Ref<Object> buildingGO;
  bool canBuild = true;
  bool onlyOnePerArena = false;
  Upgrade upgrade1, upgrade2, upgrade3, upgrade4;
};

/// The catalogue of arena buildings, in the order of the build window's rows.
class BattleArenaBuildingsBD : public Singleton<BattleArenaBuildingsBD> {
public:
  static void Describe(Schema<BattleArenaBuildingsBD>& schema);

  std::vector<BattleArenaBuildingBdItem> buildings;
};

}  // namespace vt
