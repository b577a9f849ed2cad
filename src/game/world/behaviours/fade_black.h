#pragma once

#include "runtime/scene/component.h"

namespace vt {

/// Fades the whole screen to and from black, with the clips "InBlack" and "FromBlack".
class FadeBlack : public Component {
public:
  static void Describe(Schema<FadeBlack>& schema);

  /// The delay is in real seconds.
  void InBlack(float speed, bool blockRaycast, float startDelay);
  void FromBlack(float speed, bool blockRaycast, float startDelay);
  /// Sent at the end of both clips.
  void EndFadeProcess();

  bool inBlack = false;

private:
  void OnFrame() override;
  void Begin(float speed, bool blockRaycast, float startDelay);
  void PlayClip();

  bool _delay = false;  ///< A clip waits for `_delayTime` to run out.
  float _delayTime = 0;
};

}  // namespace vt
