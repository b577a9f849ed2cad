#pragma once

#include "game/world/interact/barrier.h"

namespace vt {

/// A curtain of laser beams, which its terminal dims and then switches off.
class LaserDoor : public Barrier {
public:
  static void Describe(Schema<LaserDoor>& schema);

  void OpenDoor() { SwitchBeams(false); }
  void CloseDoor() { SwitchBeams(true); }
  /// Even at 0 the beams block the way until the door is opened.
  void SetLaserIntense(float value);
  float laserIntense() const { return _laserIntense; }

  Ref<Object> laserParent;  ///< Its children are the beams.

private:
  void SwitchBeams(bool on);

  float _laserIntense = 1;
};

}  // namespace vt
