#pragma once

// All that the source file of a component usually needs.

#include "runtime/core/log.h"
#include "runtime/core/random.h"
#include "runtime/scene/content.h"
#include "runtime/scene/event.h"
#include "runtime/scene/object.h"
#include "runtime/scene/routine.h"
#include "runtime/scene/schema.h"
#include "runtime/scene/time.h"
#include "runtime/scene/world.h"
