/*
 * Makes the three collider shapes and the body component known to content.
 */
#include "runtime/physics/register.h"

#include "runtime/physics/body.h"
#include "runtime/physics/collider.h"
#include "runtime/scene/scene.h"

namespace vt {

void RegisterPhysics() { Register<BoxCollider, SphereCollider, CapsuleCollider, Body>(); }

}  // namespace vt
