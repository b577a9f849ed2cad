/*
 * Registers the runtime once, before any test, and exits with GoogleTest's result.
 */
#include <gtest/gtest.h>

#include "runtime/core/log.h"
#include "runtime/register.h"

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  vt::Log::SetPrintedLevel(vt::Log::Level::Warning);
  vt::RegisterRuntime();
  return RUN_ALL_TESTS();
}
