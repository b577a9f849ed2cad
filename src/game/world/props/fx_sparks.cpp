/*
 * Tunes a spark emitter, restarting it whenever its burst period changes.
 */
#include "game/world/props/fx_sparks.h"

#include "runtime/render/particle_emitter.h"
#include "runtime/scene/schema.h"

namespace vt {
namespace {

constexpr float kLifetimeSpread = 0.2f;

}  // namespace

void FXSparks::Describe(Schema<FXSparks>& schema) { schema.Field<&FXSparks::fx>("fx"); }

void FXSparks::SetDuration(float value) {
  fx->Stop();
  fx->Clear();
  fx->duration = value;
  fx->Play();
}

// Lifetimes get a fixed spread: a value of 1 gives a range from 1 to 1.2.
void FXSparks::SetLifetime(float value) { fx->lifetime = {value, value + kLifetimeSpread}; }

}  // namespace vt
