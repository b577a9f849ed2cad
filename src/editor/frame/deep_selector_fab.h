#pragma once

#include "runtime/scene/component.h"

namespace vt {

/// A row of the list of all that lies under the pointer.
class DeepSelectorFab : public Component {
public:
  static void Describe(Schema<DeepSelectorFab>& schema);

  void Click();

  Ref<Object> targetGO;
};

}  // namespace vt
