#pragma once

#include <string_view>
#include <vector>

#include "runtime/core/function_ref.h"

namespace vt {

/// Prints one line: "name value unit".
void Report(std::string_view name, double value, std::string_view unit);

double Milliseconds(FunctionRef<void()> work);
/// The value that this share of the values does not exceed.
double Percentile(std::vector<double> values, double share);
inline double Median(std::vector<double> values) { return Percentile(std::move(values), 0.5); }
/// The median time of `work`, after a few runs that warm it up.
double MedianMilliseconds(int runs, FunctionRef<void()> work);

/// Draws the world at 1280 x 720 in a hidden window as the game's loop does: it works out the view, waits for
/// the last pixel of the frame before, which showing that frame would, then draws and hands the new one over
/// to be filled.
void DrawFrame();
/// Waits for the last pixel of the frame drawn.
void FinishFrame();

/// Starts this program anew for one benchmark and waits for its end. Throws when it fails.
void RunApart(std::string_view benchmark);

// Each benchmark makes its own world, and has an empty data folder.
void BenchFrame();
void BenchSyntheticFrame();
void BenchScale();
void BenchStory();
void BenchLaunch();
void BenchFloors();
void BenchChase();
void BenchStep();
void BenchEditor();

/// What `BenchLaunch` times: starts the game as its own program does, and ends the process after one frame.
void ShowFirstFrame();
/// The name under which `RunApart` does that.
inline constexpr std::string_view kFirstFrame = "first-frame";

}  // namespace vt
