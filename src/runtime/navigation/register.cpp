/*
 * Registers the agent, the obstacle and the surface that builds the mesh in one call.
 */
#include "runtime/navigation/register.h"

#include "runtime/navigation/nav_agent.h"
#include "runtime/navigation/nav_obstacle.h"
#include "runtime/navigation/navigation.h"
#include "runtime/scene/scene.h"

namespace vt {

void RegisterNavigation() { Register<NavAgent, NavObstacle, NavSurface>(); }

}  // namespace vt
