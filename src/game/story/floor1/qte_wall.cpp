/*
 * Plays out the fight at the wall on calls from clips and from the panel. ShowEnemy sets the hit
 * count and has to come before the tutorial page closes, because the panel then sizes its hit
 * gauge by that count. Aimed pistol shots wear the count down through LandHit, which at zero has
 * the panel offer the psi shot. The clip of that shot leads to the death and the victory, while
 * the panel reports a defeat when its time runs out. SetUsed clears the set and leaves the broken
 * wall.
 */
#include "game/story/floor1/qte_wall.h"

#include "game/state/audio_engine.h"
#include "game/state/common.h"
#include "game/state/provider.h"
#include "game/story/floor1/floor1.h"
#include "game/story/floor1/qte_wall_ui.h"
#include "game/story/floor1/wall_qte_aim.h"
#include "game/world/enemy/enemy.h"
#include "game/world/enemy/enemy_looks.h"
#include "game/world/floor/level_engine.h"
#include "game/world/player/player.h"
#include "game/world/props/object_mover.h"
#include "runtime/animation/animator.h"
#include "runtime/animation/clip_player.h"
#include "runtime/render/camera.h"
#include "runtime/scene/scene.h"

namespace vt {
namespace {

// The hits needed, indexed by the difficulty setting: index 2, for example, asks for 8.
constexpr std::array<float, 4> kHitsByDifficulty{6, 7, 8, 10};
constexpr float kTimeToLand = 0.05f;
constexpr Vec3 kWoundOffset{0, 1.8f, 0.5f};
constexpr Vec3 kSoulOffset{0, 0.8f, 0};

}  // namespace

void QteWall::Describe(Schema<QteWall>& schema) {
  using T = QteWall;
  schema.Base<InteractObject>().Field<&T::specialCamera>("specialCamera").Field<&T::aimObject>("aimObject");
  schema.Field<&T::smallPieces>("smallPieces").Field<&T::bigPieces>("bigPieces");
  schema.Field<&T::piecesAfterUsed>("piecesAfterUsed").Field<&T::player>("player");
  schema.Field<&T::pistolBulletProjectile>("pistolBulletProjectile").Field<&T::muzzleFX>("muzzleFX");
  schema.Field<&T::pistolShootPoint>("pistolShootPoint").Field<&T::shootAudioClip>("shootAudioClip");
  schema.Field<&T::castPsiAudioClip>("castPsiAudioClip")
      .Field<&T::enemy>("enemy")
      .Field<&T::enemyHp>("enemyHp");
  schema.Field<&T::enemyHitAudioClip>("enemyHitAudioClip")
      .Field<&T::enemyDeathAudioClip>("enemyDeathAudioClip");
  schema.Method<&T::ShowEnemy>("ShowEnemy").Method<&T::ShowUI>("ShowUI");
  schema.Method<&T::QteWallSetPlayerAimAnimation>("QteWallSetPlayerAimAnimation");
  schema.Method<&T::StartEnemyDeath>("StartEnemyDeath").Method<&T::EndQteSceneVictory>("EndQteSceneVictory");
}

void QteWall::ShowEnemy() {
  enemy->Show();
  // at() throws if the setting lies outside the table, so a fifth difficulty would need a fifth
  // entry here.
  enemyHp = kHitsByDifficulty.at(static_cast<size_t>(Provider::Instance()->gameDifficult));
}

void QteWall::QteWallSetPlayerAimAnimation() { player->Get<Animator>()->SetTrigger("SetAimMode"); }

void QteWall::ShowUI() {
  QteWallUI::Instance()->ShowTutorial();
  aimObject->object().Show();
  specialCamera->Get<ClipPlayer>()->Play();
}

void QteWall::PlayerPistolShoot() {
  const Vec3 muzzle = pistolShootPoint->position();
  // Target minus muzzle gives the direction, so the bullet sets out facing the aim object.
  Object& bullet =
      Instantiate(*pistolBulletProjectile, muzzle, LookRotation(aimObject->object().position() - muzzle));
  bullet.Get<ObjectMover>()->StartMove();

  player->Get<Animator>()->SetTrigger("Shoot");
  muzzleFX->Show();
  specialCamera->At<ClipPlayer>("..").Play();
  AudioEngine::Instance()->PlaySound3D(shootAudioClip, muzzle, true);
  // The aim is read at the moment of the shot. Moving it away during the short wait in LandHit
  // does not undo the hit.
  if (aimObject->isAimed) LandHit();
}

Routine QteWall::LandHit() {
  co_await Seconds(kTimeToLand);
  // Too late: it would offer the psi shot in a scene that is already lost.
  if (!QteWallUI::Instance()->clockRuns()) co_return;

  Instantiate(*Common::Instance()->hitBloodFX, enemy->position() + kWoundOffset, object().rotation());
  EnemyFigure().Get<HitFlash>()->Flash();
  AudioEngine::Instance()->PlaySound3D(enemyHitAudioClip, enemy->position(), true);
  // With 6 hits to go, the first five that land return here. The sixth brings the count to 0 and
  // goes on to the switch.
  if (--enemyHp > 0) co_return;

  aimObject->object().Hide();
  QteWallUI::Instance()->SwitchToPsiAttackButton();
}

void QteWall::PlayerPsiShoot() {
  player->Get<Animator>()->SetTrigger("Cast");
  // The end of the scene hangs on this clip: its events call StartEnemyDeath and
  // EndQteSceneVictory.
  Get<ClipPlayer>()->Play("WallQtePlayerUsePsi");
  AudioEngine::Instance()->PlaySound3D(castPsiAudioClip, player->position());
}

void QteWall::StartEnemyDeath() {
  // With the animator off, the figure is no longer animated while it dissolves.
  enemy->Get<Animator>()->SetEnabled(false);
  EnemyFigure().Get<EnemyDissolve>()->StartDissolve();
  Instantiate(*Common::Instance()->soulDeathFX, enemy->position() + kSoulOffset, enemy->rotation());
  AudioEngine::Instance()->PlaySound3D(enemyDeathAudioClip, enemy->position(), true);
}

void QteWall::EndQteSceneVictory() { Floor1::Instance()->EndEnemyWallQte(); }

void QteWall::EndQteSceneLose() { Floor1::Instance()->EndEnemyWallQteLose(); }

void QteWall::ShowEnemyForBattle() {
  Enemy& monster = At<Enemy>("Enemy5");
  monster.object().Show();
  monster.SetTargetForSelf(Player::Instance()->object(), false);
  // Not among the floor's own enemies: a save could not name it.
  monster.object().SetParent(LevelEngine::Instance()->object());
  At("Wall/DustFX_3").Show();
}

void QteWall::SetUsed() {
  // Stopped before the parts are set by hand, since a clip still playing could move them again or
  // send its events.
  Get<ClipPlayer>()->Stop();
  enemy->Hide();
  player->Hide();
  for (const Ref<Object> piece : smallPieces) piece->Hide();
  for (const Ref<Object> piece : bigPieces) piece->Hide();
  for (const Ref<Object> piece : piecesAfterUsed) piece->Show();
  aimObject->object().Hide();
  specialCamera->At("..").Hide();
  At("MiniMapElement").Hide();
  At("MiniMapElement_AfterUsed").Show();
  InteractObject::SetUsed();
}

// The flash and the dissolve sit on this child, whereas the Animator is on the enemy object
// itself. Renaming the child in the scene breaks both effects.
Object& QteWall::EnemyFigure() const { return enemy->At("parasiteZombie.001"); }

}  // namespace vt
