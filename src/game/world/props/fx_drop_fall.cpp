/*
 * Checks the falling drop each frame and, once it is no higher than the lower plane, clears it and
 * emits one ripple.
 */
#include "game/world/props/fx_drop_fall.h"

#include "runtime/render/particle_emitter.h"
#include "runtime/scene/schema.h"

namespace vt {

void FxDropFall::Describe(Schema<FxDropFall>& schema) {
  schema.Field<&FxDropFall::drop>("drop").Field<&FxDropFall::ripple>("ripple");
  schema.Field<&FxDropFall::downPlane>("downPlane");
  schema.Field<&FxDropFall::markerTop>("markerTop").Field<&FxDropFall::markerBottom>("markerBottom");
}

void FxDropFall::SetColor(float r, float g, float b, float a) { drop->color = ripple->color = {r, g, b, a}; }

void FxDropFall::SetFallSpeed(float speed) { drop->playbackSpeed = speed; }

void FxDropFall::SetHeight(float h) {
  drop->object().SetLocalPosition({0, h, 0});
  // The plane is a child of the drop, whose forward axis points up, so moving it by -h undoes the
  // lift and keeps the landing level fixed.
  downPlane->SetLocalPosition({0, 0, -h});
}

void FxDropFall::OnFrame() {
  const auto drops = drop->particles();
  if (drops.empty() || drops.front().position.y > downPlane->position().y) return;
  drop->Clear();
  ripple->Emit(1);
}

}  // namespace vt
