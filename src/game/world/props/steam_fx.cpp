/*
 * Passes each setting straight on to a particle emitter.
 */
#include "game/world/props/steam_fx.h"

#include "runtime/render/particle_emitter.h"
#include "runtime/scene/schema.h"

namespace vt {

void SteamFX::Describe(Schema<SteamFX>& schema) {
  schema.Field<&SteamFX::fx>("fx").Field<&SteamFX::currColorIndex>("currColorIndex");
  schema.Field<&SteamFX::colors>("colors").Field<&SteamFX::colorAlpha>("colorAlpha");
}

// The alpha is applied here, so a change to `colorAlpha` shows at the next call.
void SteamFX::SetColor(Color color) { fx->color = color.WithAlpha(colorAlpha); }

// The value is the lower end of a range one wide: 2 gives sizes from 2 to 3.
void SteamFX::SetSize(float value) { fx->size = {value, value + 1}; }

void SteamFX::SetIntensity(float value) { fx->rate = value; }

void SteamFX::SetLifetime(float value) { fx->lifetime = {value, value + 1}; }

void SteamFX::SetGravity(float value) { fx->gravity = value; }

void SteamFX::SetTurbulence(bool value) { fx->noise = value; }

}  // namespace vt
