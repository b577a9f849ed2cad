#pragma once

#include "game/state/saves/level_save_file.h"
#include "runtime/audio/sound.h"
#include "runtime/scene/component.h"

namespace vt {

/// The pane that the hero shatters in his psi lesson. The bolt is aimed at its origin.
class PsiTutorialGlassObj : public Component, public SavedSpecialObject {
public:
  static void Describe(Schema<PsiTutorialGlassObj>& schema);

  void DestroyObject();

  void WriteSave(LevelSaveFile::Special& record) const override { record.destroyed = isDestroyed; }
  void RestoreSave(const LevelSaveFile::Special& record) override;

  bool isDestroyed = false;
  Ref<Object> psiTutorialProjectilObj;  ///< The template of the bolt.
  Ref<Object> destroyFx;                ///< Lies hidden at the pane; a copy plays.
  Sound destroySound;

private:
  void Vanish();
};

}  // namespace vt
