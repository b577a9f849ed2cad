#pragma once

#include <vector>

#include "game/world/optimisation/optimization_component.h"

namespace vt {

class GameItem;
class IndustrialFan;
class MonitorForDoor;
class MonitorForLaserDoor;
class TrapPipeSteam;

/// Lets a lamp, a machine, a pickup or a terminal sleep. Waking restores only what sleep switched off.
class OptimizationObject : public OptimizationComponent {
public:
  static void Describe(Schema<OptimizationObject>& schema);

  // Which of the object's own components sleep; content names each switch after its class.
  bool switchesColorVariations = false;
  bool switchesGameLight = false;
  bool switchesClipPlayer = false;
  bool switchesSoundSource = false;
  bool switchesGameItem = false;
  bool switchesItemsChest = false;
  bool switchesMechanism2 = false;

  // Whatever is linked here sleeps too.
  Ref<MonitorForDoor> monitorForDoor;
  Ref<MonitorForLaserDoor> monitorForLaserDoor;
  Ref<GameItem> gameItem;
  Ref<IndustrialFan> industrialFan;
  Ref<TrapPipeSteam> trapPipeSteam;

private:
  bool Sleep() override;
  bool Wake() override;

  void Hide(Ref<Object> part);
  void Disable(Ref<Component> component);

  std::vector<Ref<Object>> _hidden;
  std::vector<Ref<Component>> _disabled;
};

}  // namespace vt
