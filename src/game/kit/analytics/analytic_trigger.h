#pragma once

#include <string>

#include "runtime/scene/component.h"

namespace vt {

/// A volume that reports an event when the hero walks in.
class AnalyticTrigger : public Component {
public:
  static void Describe(Schema<AnalyticTrigger>& schema);

  std::string EventName;
  std::string ParamName;
  std::string ParamValue;
  bool addGameDifficult = false;
  bool addLevelTime = false;
  bool addPlayerHealth = false;
  bool addGameFps = false;
  std::string PrefsSaveName;  ///< When set, the stored flag that makes it report once for the installation.

private:
  void OnTriggerEnter(Collider& other) override;
};

}  // namespace vt
