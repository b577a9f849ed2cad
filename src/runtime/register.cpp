/*
 * Registers the components of the whole runtime by running the registration of each module in
 * turn, and adds the advert service, which is registered here directly.
 */
#include "runtime/register.h"

#include "runtime/animation/register.h"
#include "runtime/audio/register.h"
#include "runtime/navigation/register.h"
#include "runtime/physics/register.h"
#include "runtime/render/register.h"
#include "runtime/scene/schema.h"
#include "runtime/services/advert_service.h"
#include "runtime/ui/register.h"

namespace vt {

void RegisterRuntime() {
  RegisterRender();
  RegisterUi();
  RegisterPhysics();
  RegisterNavigation();
  RegisterAnimation();
  RegisterAudio();
  Register<AdvertService>();
}

}  // namespace vt
