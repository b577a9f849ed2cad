/*
 * Fades the object's image by playing one of two clips. InBlack and FromBlack set the direction
 * and pass on to Begin, which plays the clip at once or leaves a delay for OnFrame to count down.
 * EndFadeProcess closes a fade from black by clearing the image and letting the pointer through.
 */
#include "game/world/behaviours/fade_black.h"

#include "runtime/animation/clip_player.h"
#include "runtime/scene/scene.h"
#include "runtime/ui/image.h"

namespace vt {

void FadeBlack::Describe(Schema<FadeBlack>& schema) {
  schema.Field<&FadeBlack::inBlack>("inBlack").Method<&FadeBlack::EndFadeProcess>("EndFadeProcess");
  schema.Method<&FadeBlack::InBlack>("InBlack").Method<&FadeBlack::FromBlack>("FromBlack");
}

void FadeBlack::InBlack(float speed, bool blockRaycast, float startDelay) {
  inBlack = true;
  Begin(speed, blockRaycast, startDelay);
}

void FadeBlack::FromBlack(float speed, bool blockRaycast, float startDelay) {
  inBlack = false;
  // The image must be black through the delay too, so an earlier clip may not go on changing it.
  Get<ClipPlayer>()->Stop();
  Get<Image>()->color = kBlack;
  Begin(speed, blockRaycast, startDelay);
}

void FadeBlack::EndFadeProcess() {
  // After a fade to black the image stays as it is, pointer blocking included.
  if (inBlack) return;
  Get<Image>()->blocksPointer = false;
  Get<Image>()->color = kClear;
}

void FadeBlack::Begin(float speed, bool blockRaycast, float startDelay) {
  Get<Image>()->blocksPointer = blockRaycast;
  Get<ClipPlayer>()->speed = speed;
  _delayTime = startDelay;
  _delay = startDelay > 0;
  if (!_delay) PlayClip();
}

void FadeBlack::OnFrame() {
  if (_delay && (_delayTime -= Time::RealDelta()) <= 0) PlayClip();
}

void FadeBlack::PlayClip() {
  _delay = false;
  Get<ClipPlayer>()->Play(inBlack ? "InBlack" : "FromBlack");
}

}  // namespace vt
