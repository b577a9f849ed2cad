/*
 * Sets the object's rotation once, to a given value in world or local terms, half a second after
 * the start.
 */
#include "game/world/cameras/correct_rotate_to_player_view.h"

#include "runtime/scene/scene.h"

namespace vt {
namespace {

constexpr float kDelay = 0.5f;

}  // namespace

void CorrectRotateToPlayerView::Describe(Schema<CorrectRotateToPlayerView>& schema) {
  schema.Field<&CorrectRotateToPlayerView::targetRotate>("targetRotate")
      .Field<&CorrectRotateToPlayerView::relative>("relative");
}

Routine CorrectRotateToPlayerView::Correct() {
  // Turns made during the wait are overwritten; later ones stay.
  co_await Seconds(kDelay);
  if (relative == Relative::World)
    object().SetEuler(targetRotate);
  else
    object().SetLocalEuler(targetRotate);
}

}  // namespace vt
