/*
 * Registers the test level's script with the scene system.
 */
#include "game/story/test_drom/register.h"

#include "game/story/test_drom/test_drom.h"
#include "runtime/scene/schema.h"

namespace vt {

void RegisterTestDrom() { Register<TestDrom>(); }

}  // namespace vt
