/*
 * Removes the glass pane, either with its sound when it is shattered or silently when a save is
 * restored. Both ways go through Vanish, which keeps the hidden object and the saved flag in step.
 */
#include "game/story/floor1/psi_tutorial_glass_obj.h"

#include "game/state/audio_engine.h"
#include "runtime/scene/scene.h"

namespace vt {

void PsiTutorialGlassObj::Describe(Schema<PsiTutorialGlassObj>& schema) {
  using T = PsiTutorialGlassObj;
  schema.Field<&T::isDestroyed>("isDestroyed").Field<&T::psiTutorialProjectilObj>("psiTutorialProjectilObj");
  schema.Field<&T::destroyFx>("destroyFx").Field<&T::destroySound>("destroySound");
}

void PsiTutorialGlassObj::DestroyObject() {
  AudioEngine::Instance()->PlaySound(destroySound);
  Vanish();
}

void PsiTutorialGlassObj::RestoreSave(const LevelSaveFile::Special& record) {
  // A record without this field counts as an intact pane.
  if (record.destroyed.value_or(false)) Vanish();
}

void PsiTutorialGlassObj::Vanish() {
  object().Hide();
  isDestroyed = true;
}

}  // namespace vt
