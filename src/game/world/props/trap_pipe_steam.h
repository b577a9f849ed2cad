#pragma once

#include "runtime/scene/component.h"

namespace vt {

class ParticleEmitter;

/// A burst pipe. Steady steam blocks the way and does not hurt; jets of steam hurt and do not block.
class TrapPipeSteam : public Component {
public:
  enum class WorkType { Persist, Period, Off };

  static void Describe(Schema<TrapPipeSteam>& schema);

  void SetWorkType(WorkType wt);

  WorkType workType = WorkType::Period;
  float delay = 2;          ///< Seconds between two jets.
  float duration = 1;       ///< Seconds that a jet lasts.
  Ref<ParticleEmitter> fx;  ///< The hiss is on its object too.
  Ref<Object> hitTrigger;
  Ref<Object> stopCollision;

private:
  void OnStart() override;
  void OnFrame() override;

  void SetSteaming(bool steaming);

  bool _steamInProcess = false;
  float _delayTimer = 0;
  float _durationTimer = 0;
};

}  // namespace vt
