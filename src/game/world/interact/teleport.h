#pragma once

#include "game/kit/localisation/qolt_localizator_text_list.h"
#include "game/world/interact/interact_object.h"
#include "runtime/core/color.h"
#include "runtime/render/material.h"
#include "runtime/scene/asset.h"

namespace vt {

class SpriteView;

/// A teleport station. Once switched on, it leads to every other station of the floor that is.
class Teleport : public InteractObject {
public:
  static void Describe(Schema<Teleport>& schema);

  void PrepareObject() override;
  void OnInteract() override;
  void SetUsed() override;

  /// Empty for a station that has not been named.
  std::string GetPortalName() const;

  std::string ident;
  QOLTLocalizatorTextList naming;
  std::string startMusicAfterTeleport;  ///< This and the ambience greet a hero who arrives here.
  std::string targetAmbienceIdent;

  Ref<Object> lampObject;  ///< Its children are shown too when the station is switched on.
  Asset<Material> enabledLampMaterial;
  Ref<SpriteView> mapElement;
  Color activeTeleportColor = kClear;

private:
  bool OffersButton() const override { return true; }

  void SwitchOn();
};

}  // namespace vt
