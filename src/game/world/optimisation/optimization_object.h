#pragma once

#include <vector>

#include "game/world/optimisation/optimization_component.h"

namespace vt {

class ClipPlayer;
class ColorVariations;
class GameItem;
class GameLight;
class IndustrialFan;
class ItemsChest;
class Mechanism2;
class MonitorForDoor;
class MonitorForLaserDoor;
class SoundSource;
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

  // The object's own components that its switches name, found when it is created.
  Ref<ColorVariations> colorVariations;
  Ref<GameLight> gameLight;
  Ref<ClipPlayer> animationComponent;
  Ref<SoundSource> audioSourceComponent;
  Ref<ItemsChest> itemsChest;
  Ref<Mechanism2> mechanism2;

private:
  void OnCreate() override;
  bool Sleep() override;
  bool Wake() override;

  void Hide(Ref<Object> part);
  void Disable(Ref<Component> component);

  std::vector<Ref<Object>> _hidden;
  std::vector<Ref<Component>> _disabled;
};

}  // namespace vt
