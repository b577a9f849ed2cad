/*
 * Forwards a figure's animation events to the code that acts on them: attack hits to the enemy's
 * AI, melee hits to the hero's current weapon, the slow-motion cue to the camera, and footsteps to
 * the figure's own sound source.
 */
#include "game/world/player/model.h"

#include "game/world/cameras/game_camera.h"
#include "game/world/enemy/enemy.h"
#include "game/world/enemy/enemy_ai.h"
#include "game/world/player/player_attack_controller.h"
#include "game/world/player/weapons/weapon.h"
#include "runtime/audio/sound_source.h"
#include "runtime/scene/scene.h"

namespace vt {
namespace {

constexpr float kLowestStepPitch = 0.9f;
constexpr float kHighestStepPitch = 1.08f;

}  // namespace

void Model::Describe(Schema<Model>& schema) {
  schema.Field<&Model::owner>("owner")
      .Field<&Model::enemy>("enemy")
      .Field<&Model::footstepAudioSource>("footstepAudioSource")
      .Field<&Model::footstepSounds>("footstepSounds");
  schema.Method<&Model::MainAttackHit>("MainAttackHit")
      .Method<&Model::SecondAttackHit>("SecondAttackHit")
      .Method<&Model::MeleeAttackHit>("MeleeAttackHit")
      .Method<&Model::PlayCameraMeleeAttackSlowMotion>("PlayCameraMeleeAttackSlowMotion")
      .Method<&Model::PlayFootstepSound>("PlayFootstepSound");
}

void Model::MainAttackHit() {
  // For any other owner, or with no enemy set, the event passes without effect.
  if (owner == Owner::Enemy && enemy) enemy->ai->MainAttackHit();
}

void Model::SecondAttackHit() {
  if (owner == Owner::Enemy && enemy) enemy->ai->SecondAttackHit();
}

void Model::MeleeAttackHit() {
  // The owner is not checked here. With no weapon in hand the event does nothing.
  if (const Ref<Weapon> weapon = PlayerAttackController::Instance()->currentWeapon) weapon->MeleeAttackHit();
}

void Model::PlayCameraMeleeAttackSlowMotion() { GameCamera::Instance()->PlayCameraMeleeAttackSlowMotion(); }

void Model::PlayFootstepSound() {
  if (footstepSounds.empty()) return;
  std::vector<Sound> others = footstepSounds;
  // Works on a copy, so the list of sounds stays whole. With a single sound the copy ends up
  // empty, and the previous clip is kept and played again.
  std::erase(others, _previousFootstepClip);
  if (!others.empty()) _previousFootstepClip = Random::Pick(others);

  footstepAudioSource->pitch = Random::Range(kLowestStepPitch, kHighestStepPitch);
  footstepAudioSource->PlayOneShot(_previousFootstepClip);
}

}  // namespace vt
