/*
 * Chooses between two pictures by the current language and puts the choice on the target's sprite.
 * This happens once at the start if the automatic update is on; the class does not follow later
 * changes of language by itself.
 */
#include "game/kit/localisation/qolt_localizator_texture.h"

#include "game/kit/localisation/qolt_localizator.h"
#include "runtime/render/sprite_view.h"
#include "runtime/scene/schema.h"

namespace vt {

void QOLTLocalizatorTexture::Describe(Schema<QOLTLocalizatorTexture>& schema) {
  using Self = QOLTLocalizatorTexture;
  schema.Field<&Self::rusTexture>("rusTexture").Field<&Self::engTexture>("engTexture");
  schema.Field<&Self::targetMaterial>("targetMaterial").Field<&Self::autoUpdateTexture>("autoUpdateTexture");
}

void QOLTLocalizatorTexture::OnStart() {
  if (autoUpdateTexture) SetActualTexture();
}

void QOLTLocalizatorTexture::SetActualTexture() {
  targetMaterial->sprite =
      QOLTLocalizator::Instance()->currLanguage == Language::Russian ? rusTexture : engTexture;
}

}  // namespace vt
