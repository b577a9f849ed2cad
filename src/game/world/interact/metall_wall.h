#pragma once

#include "game/world/interact/interact_object.h"
#include "runtime/core/color.h"
#include "runtime/render/material.h"
#include "runtime/scene/asset.h"
#include "runtime/scene/routine.h"

namespace vt {

class ItemForInteract;

/// A wall that the hero cuts open with a tool from his bag.
class MetallWall : public InteractObject {
public:
  static void Describe(Schema<MetallWall>& schema);

  void OnInteract() override;
  void OnEndInteract() override;
  void SetUsed() override;

  /// Lights up the tool's button when he carries it.
  void CheckHaveNeededItem();
  void ClickOnItem();

  Ref<Object> piceTransform;  ///< The piece that is cut out.
  Ref<Object> cameraParent;
  Ref<Object> ui;
  Ref<Object> stopCollision;
  Ref<Object> miniMapElement;
  Asset<Material> wholeMaterial;  ///< Of the wall and the piece, once cut.
  Ref<ItemForInteract> targetItem;
  Color colorHaveItem = kClear;
  Color colorDontHaveItem = kClear;  ///< Carried; without the item the button keeps its colours.

private:
  void OnStart() override;
  bool OffersButton() const override { return canInteract && !_alreadyUsed; }

  bool HeroHasItem() const;

  Routine Cut();
};

}  // namespace vt
