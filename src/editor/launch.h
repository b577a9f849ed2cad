/*
 * Offers the editor to the runtime as a startable program.
 */
#pragma once

#include "runtime/app/program.h"

namespace vt {

const Program& EditorProgram();

}  // namespace vt
