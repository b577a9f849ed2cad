#pragma once

#include "runtime/render/material.h"
#include "runtime/scene/asset.h"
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
  Asset<Material> ghostMaterial;

private:
  void OnFrame() override;
  void FollowPointer();
  void Turn();
};

}  // namespace vt
