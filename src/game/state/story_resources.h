#pragma once

#include "runtime/scene/component.h"

namespace vt {

/// Fills the variables, quests and documents beside it from the story's level project.
class StoryResources : public Component {
private:
  void OnCreate() override;
};

}  // namespace vt
