/*
 * Changes how the models under an object are drawn, as a short flash for a hit and a gradual
 * dissolve for a death. The flash runs as a routine and the dissolve in the frame update once it
 * has been started.
 */
#include "game/world/enemy/enemy_looks.h"

#include "runtime/render/mesh_view.h"
#include "runtime/scene/scene.h"

namespace vt {

void HitFlash::Describe(Schema<HitFlash>& schema) {
  schema.Field<&HitFlash::color>("color").Field<&HitFlash::duration>("duration");
  schema.Method<&HitFlash::Flash>("Flash");
}

void HitFlash::Flash() {
  // An earlier fade would otherwise go on writing its own strength over the new one.
  _fade.Stop();
  if (running()) _fade = Fade();
}

/// In real time, so that a kill which opens a window leaves no white figure standing behind it.
Routine HitFlash::Fade() {
  for (float left = duration; left > 0; left -= Time::RealDelta()) {
    // Strength falls evenly: with 0.09 of 0.18 seconds left, half the alpha remains.
    MeshView::Flash(object(), color.WithAlpha(color.a * left / duration));
    co_await NextFrame();
  }
  MeshView::Flash(object(), kClear);
}

// Hiding cuts the fade short, so the colour is cleared here and is not still there when the figure
// shows again.
void HitFlash::OnDisable() { MeshView::Flash(object(), kClear); }

void EnemyDissolve::Describe(Schema<EnemyDissolve>& schema) {
  schema.Field<&EnemyDissolve::dissolveSpeed>("dissolveSpeed");
  schema.Field<&EnemyDissolve::parentForDisable>("parentForDisable");
  schema.Field<&EnemyDissolve::instantDisable>("instantDisable");
  schema.Method<&EnemyDissolve::StartDissolve>("StartDissolve");
}

void EnemyDissolve::StartDissolve() {
  for (const Ref<Object> part : instantDisable) part->Hide();
  _work = true;
}

void EnemyDissolve::OnFrame() {
  if (!_work) return;
  _amount += dissolveSpeed * Time::Delta();
  MeshView::Dissolve(object(), Clamp01(_amount));
  // At a speed of 2 this is reached after about half a second.
  if (_amount > 1) parentForDisable->Hide();
}

}  // namespace vt
