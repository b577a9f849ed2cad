#pragma once

#include <string>

#include "runtime/scene/component.h"

namespace vt {

/// Lists the placed objects of one category of the level.
class HierarchyWindow : public Component {
public:
  static void Describe(Schema<HierarchyWindow>& schema);

  void ButtonShowHide();
  void OpenWindow();
  void HideWindow();

  Ref<Object> headerButton;
};

}  // namespace vt
