#pragma once

#include <string_view>

#include "runtime/core/function_ref.h"

namespace vt {

/// Prints one line: "name value unit".
void Report(std::string_view name, double value, std::string_view unit);
/// The median time of `work`, after a few runs that warm it up.
double MedianMilliseconds(int runs, FunctionRef<void()> work);

// Each benchmark makes its own world; a hidden window of 1280 x 720 is open.
void BenchFrame();
void BenchChase();
void BenchStep();
void BenchEditor();

}  // namespace vt
