#pragma once

#include <vector>

#include "game/world/interact/barrier.h"

namespace vt {

/// A barrier that terminals, arenas and story beats open and close.
class Door : public Barrier {
public:
  static void Describe(Schema<Door>& schema);

  void OpenDoor(bool playAnimation);
  void CloseDoor();

  std::vector<Ref<Object>> doors;  ///< The leaves.
  int iconIndex = -1;              ///< Chosen in the editor and kept in the level file.
};

}  // namespace vt
