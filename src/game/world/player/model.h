#pragma once

#include <vector>

#include "runtime/audio/sound.h"
#include "runtime/scene/component.h"

namespace vt {

class Enemy;
class SoundSource;

/// Sits beside a figure's animator, and passes the events of its clips on to whoever the figure is.
class Model : public Component {
public:
  enum class Owner { Player, Enemy, Npc };

  static void Describe(Schema<Model>& schema);

  void MainAttackHit();
  void SecondAttackHit();
  void MeleeAttackHit();
  /// The camera's close view of a killing blow.
  void PlayCameraMeleeAttackSlowMotion();
  /// Never the same sound twice running, if there is another.
  void PlayFootstepSound();

  Owner owner = Owner::Enemy;
  Ref<Enemy> enemy;
  Ref<SoundSource> footstepAudioSource;
  std::vector<Sound> footstepSounds;

private:
  Sound _previousFootstepClip;
};

}  // namespace vt
