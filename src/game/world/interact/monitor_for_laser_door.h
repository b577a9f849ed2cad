#pragma once

#include <vector>

#include "game/world/interact/screen_terminal.h"
#include "runtime/scene/routine.h"

namespace vt {

class Image;
class LaserDoor;
class Slider;
class Text;

/// A terminal whose slider dims a laser door, and at zero switches it off.
class MonitorForLaserDoor : public ScreenTerminal {
public:
  static void Describe(Schema<MonitorForLaserDoor>& schema);

  void PrepareObject() override;
  void OnInteract() override;
  void SetUsed() override;
  void OpenDoor() { SetUsed(); }

  void SetLaserIntense(float value);

  Ref<Slider> laserSlider;
  Ref<Text> powerText;
  std::vector<Ref<Image>> laserImages;  ///< The beams as the screen draws them.
  Ref<LaserDoor> targetDoor;

private:
  void ShowPower(float value);

  Routine ShutDown();
};

}  // namespace vt
