/*
 * Drives a lamp's material, and its light if it has one, as a signal of the arena's state. Prepare
 * has to run first, since it finds what Paint colours. Signal then sets a behaviour and its first
 * colour, and OnFrame repaints only while the lamp blinks or pulses.
 */
#include "game/world/arena/battle_arena_light.h"

#include "game/world/optimisation/optimization_component.h"
#include "game/world/props/color_variations.h"
#include "game/world/props/game_light.h"
#include "runtime/render/light.h"
#include "runtime/render/mesh_view.h"
#include "runtime/scene/scene.h"

namespace vt {

namespace {

// Changes a second between lit and dark.
constexpr float kBlinkRate = 1.7f;
constexpr float kPulseRate = 1.2f;

}  // namespace

void BattleArenaLight::Prepare() {
  ColorVariations& own = *Get<ColorVariations>();
  // Copied out before `own` is removed below, after which it must not be used.
  targetMaterial = own.targetMaterial;
  _pool = object().GetInChildren<Light>();
  if (const auto sleeper = Get<OptimizationComponent>()) {
    sleeper->RemoveOptimization();
    object().Remove(*sleeper);
  }
  object().Remove(own);
  // The light shows the arena's state as well, and its own blinking or pulsing would fight that.
  if (const auto light = Get<GameLight>(); light && light->sourceLight == _pool) object().Remove(*light);
}

void BattleArenaLight::Signal(Behaviour behaviour, Color color) {
  _behaviourType = behaviour;
  // With the clock at 0 a blink starts on yellow and a pulse on red, the same colours that Signal
  // paints.
  _time = 0;
  Paint(color);
}

void BattleArenaLight::OnFrame() {
  _time += Time::Delta();
  // The colour changes about every 0.59 seconds: at 0.5 the product is 0.85, cut to 0 and yellow;
  // at 0.7 it is 1.19, cut to 1 and grey.
  if (_behaviourType == Behaviour::Blink)
    Paint(static_cast<int>(_time * kBlinkRate) % 2 == 0 ? yellowColor : greyColor);
  // Red fades to grey in about 0.83 seconds and is back at about 1.67.
  if (_behaviourType == Behaviour::PingPong)
    Paint(Lerp(redColor, greyColor, PingPong(_time * kPulseRate, 1)));
}

void BattleArenaLight::Paint(Color color) {
  targetMaterial->color = color;
  if (_pool) _pool->color = color;
}

}  // namespace vt
