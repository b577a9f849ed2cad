#pragma once

#include <string>

#include "runtime/scene/component.h"

namespace vt {

/// What every object placed in a floor carries: the id by which files name it, and its layer.
class GameObjectLayer : public Component {
public:
  static constexpr std::string_view kBaseLayer = "Base Layer";

  static void Describe(Schema<GameObjectLayer>& schema);

  int objectId = -1;
  std::string currentLayer{kBaseLayer};
  bool dontShow = false;  ///< Switching its layer leaves this object alone.
};

}  // namespace vt
