/*
 * Keeps `isAimed` and the reticle's colour in step with the monster's collider entering and
 * leaving the aim's trigger, while a looping clip plays at a speed set by the difficulty.
 */
#include "game/story/floor1/wall_qte_aim.h"

#include "game/state/provider.h"
#include "runtime/animation/clip_player.h"
#include "runtime/physics/collider.h"
#include "runtime/render/sprite_view.h"
#include "runtime/scene/scene.h"

namespace vt {
namespace {

// Indexed by the difficulty's number, so the order matters; `at` throws for a number above 3
// instead of reading past the end.
constexpr std::array kSpeedByDifficulty{1.0f, 1.2f, 1.4f, 1.6f};
constexpr int kReticle = 1;

// Goes by the exact object name, so a renamed monster no longer changes the aim.
bool IsMonster(const Collider& collider) { return collider.object().name == "Monster"; }

}  // namespace

void WallQteAim::Describe(Schema<WallQteAim>& schema) {
  using T = WallQteAim;
  schema.Field<&T::isAimed>("isAimed")
      .Field<&T::aimedColor>("aimedColor")
      .Field<&T::noAimedColor>("noAimedColor");
}

void WallQteAim::SetAimed(bool aimed) {
  isAimed = aimed;
  object().Child(kReticle).Get<SpriteView>()->color = aimed ? aimedColor : noAimedColor;
}

void WallQteAim::OnEnable() {
  ClipPlayer& sweep = *Get<ClipPlayer>();
  sweep.speed = kSpeedByDifficulty.at(static_cast<size_t>(Provider::Instance()->gameDifficult));
  sweep.Play("WallQteAimLoop");
}

void WallQteAim::OnTriggerEnter(Collider& other) {
  if (IsMonster(other)) SetAimed(true);
}

void WallQteAim::OnTriggerExit(Collider& other) {
  if (IsMonster(other)) SetAimed(false);
}

}  // namespace vt
