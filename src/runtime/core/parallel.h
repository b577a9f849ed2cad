#pragma once

#include <cstddef>

#include "runtime/core/function_ref.h"

namespace vt {

/// Calls `work` with every index below `count`, on several cores when there are enough, and waits for all.
/// The work must touch neither the world nor the log.
void ForEachInParallel(std::size_t count, FunctionRef<void(std::size_t)> work);

}  // namespace vt
