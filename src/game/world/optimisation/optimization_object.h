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
  bool workGameItem = true;  ///< Carried in content; nothing reads it.
  Ref<IndustrialFan> industrialFan;
  Ref<TrapPipeSteam> trapPipeSteam;

  // The object's own components that its switches name, found when it is created, and what of them ran in
  // the stored scene: sleep stops, and waking starts, only that.
  Ref<ColorVariations> colorVariations;
  bool workColorVariations = true;  ///< False for a static colour.
  Ref<GameLight> gameLight;
  bool workGameLightSource = true;  ///< The light's own object is on.
  bool workGameLight = true;        ///< Its colour behaviour runs, with the light on.
  Ref<ClipPlayer> animationComponent;
  bool workAnimation = true;  ///< Carried in content; nothing reads it.
  Ref<SoundSource> audioSourceComponent;
  bool workAudioSource = true;  ///< Carried in content; nothing reads it.
  Ref<ItemsChest> itemsChest;
  bool workItemsChest = false;  ///< Carried in content; nothing reads it.
  Ref<Mechanism2> mechanism2;
  bool workMechanism2 = false;  ///< Carried in content; nothing reads it.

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
