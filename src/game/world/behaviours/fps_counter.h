#pragma once

#include <string>
#include <vector>

#include "runtime/scene/routine.h"

namespace vt {

class Text;

/// Measures and shows the frame rate.
class FpsCounter : public Component {
public:
  static void Describe(Schema<FpsCounter>& schema);

  std::string GetCurrentFps() const { return std::to_string(_fps); }
  /// The last few measurements, oldest first, each followed by a blank.
  std::string GetLastFpsCount() const;

  Ref<Text> textComponent;
  float frequency = 0.5f;  ///< The game time between two measurements.

private:
  void OnEnable() override;
  Routine Measure();

  int _fps = 0;
  std::vector<int> lastFps;
  Routine _measuring;
};

}  // namespace vt
