/*
 * Gives access to the game's single program description, built on the first call.
 */
#pragma once

#include "runtime/app/program.h"

namespace vt {

const Program& GameProgram();

}  // namespace vt
