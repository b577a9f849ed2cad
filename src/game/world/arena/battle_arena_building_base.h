#pragma once

#include "game/world/interact/interact_object.h"

namespace vt {

class BattleArenaBuilding;

/// A socket that takes one building while an arena runs, and keeps it for good.
class BattleArenaBuildingBase : public InteractObject {
public:
  enum class PositionType { Floor, Wall };

  static void Describe(Schema<BattleArenaBuildingBase>& schema);

  /// Opens the build window.
  void OnInteract() override;
  /// A save stores its building instead.
  void SetUsed() override {}

  /// Puts up a copy of a building's template, free of charge.
  void Build(const Object& building);
  /// The sign that calls the player over; a socket that is built on has none.
  void ShowPrompt(bool shown);

  PositionType positionType = PositionType::Floor;
  Ref<BattleArenaBuilding> currBuilding;
  Ref<Object> ui;

private:
  bool OffersButton() const override;
};

}  // namespace vt
