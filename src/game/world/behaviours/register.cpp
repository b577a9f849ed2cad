/*
 * Hands the behaviour types to Register, with one call for the decorations, one for the timers and
 * one for those that have a header each. A new behaviour has to join one of these lists.
 */
#include "game/world/behaviours/register.h"

#include "game/world/behaviours/actions.h"
#include "game/world/behaviours/decorations.h"
#include "game/world/behaviours/fade_black.h"
#include "game/world/behaviours/fps_counter.h"
#include "game/world/behaviours/timers.h"
#include "game/world/behaviours/typewrite_text.h"
#include "runtime/scene/schema.h"

namespace vt {

void RegisterBehaviours() {
  Register<Destroy, Disable, TriggerEvent, HotkeyButton, OpenURL>();
  Register<AutoRotateObject, PingPongColor, MouseFollower, CursorForMovie, GameLogo,
           RuntimePlatformBehaviour>();
  Register<AutoDestroyTimer, AutoDisableTimer, Timer>();
  Register<FadeBlack, FpsCounter, TypewriteText>();
}

}  // namespace vt
