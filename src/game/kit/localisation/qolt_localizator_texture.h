#pragma once

#include "runtime/render/sprite.h"
#include "runtime/scene/component.h"

namespace vt {

class SpriteView;

/// A picture with writing in it, such as a sign: Russian for Russian, English for all other languages.
class QOLTLocalizatorTexture : public Component {
public:
  static void Describe(Schema<QOLTLocalizatorTexture>& schema);

  void SetActualTexture();

  Sprite rusTexture;
  Sprite engTexture;
  Ref<SpriteView> targetMaterial;  ///< The surface that shows it.
  bool autoUpdateTexture = true;

private:
  void OnStart() override;
};

}  // namespace vt
