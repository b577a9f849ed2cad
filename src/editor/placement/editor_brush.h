#pragma once

#include "runtime/scene/component.h"

namespace vt {

class DesignerElementFab;

/// Carries the ghost of a template under the pointer, as its only child, and places copies where it stands.
class EditorBrush : public Component {
public:
  static void Describe(Schema<EditorBrush>& schema);

  void SetBrush(DesignerElementFab& element);
  void ClearBrush();
  void CreateObjectOnGameSceneFromBrush();

  bool work = false;  ///< Armed.
  Ref<DesignerElementFab> currElement;
  bool snapToGrid = false;

private:
  void OnFrame() override;
  void FollowPointer();
  void Turn();
};

}  // namespace vt
