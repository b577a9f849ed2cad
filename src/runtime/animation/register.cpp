/*
 * Registers the animation types in one call, so callers need not include their headers.
 */
#include "runtime/animation/register.h"

#include "runtime/animation/animator.h"
#include "runtime/animation/clip_player.h"
#include "runtime/animation/hand_pose.h"

namespace vt {

void RegisterAnimation() { Register<ClipPlayer, Animator, HandPose>(); }

}  // namespace vt
