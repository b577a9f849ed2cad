#pragma once

#include <vector>

#include "game/world/interact/interact_object.h"
#include "runtime/audio/sound.h"
#include "runtime/scene/routine.h"

namespace vt {

class Camera;
class WallQteAim;

/// The staged fight with the monster that breaks through a wall: its set, its actors and its camera.
class QteWall : public InteractObject {
public:
  static void Describe(Schema<QteWall>& schema);

  /// Leaves the broken wall and clears the actors away.
  void SetUsed() override;

  // Sent by the scene's clip

  void ShowEnemy();
  void QteWallSetPlayerAimAnimation();
  void ShowUI();

  // Called by the panel

  /// It hits when the aim is on the monster now, wherever the bullet goes.
  void PlayerPistolShoot();
  void PlayerPsiShoot();
  void EndQteSceneLose();

  // Sent by the clip of the psi shot

  void StartEnemyDeath();
  void EndQteSceneVictory();

  /// After a defeat, sets a real monster on the hero.
  void ShowEnemyForBattle();

  Ref<Camera> specialCamera;  ///< Its clip closes in for the fight; its parent's is the kick of a shot.
  Ref<WallQteAim> aimObject;
  std::vector<Ref<Object>> smallPieces, bigPieces, piecesAfterUsed;

  Ref<Object> player;  ///< The hero's stand-in. The hero takes its place at the end.
  Ref<Object> pistolBulletProjectile;
  Ref<Object> muzzleFX;
  Ref<Object> pistolShootPoint;
  Sound shootAudioClip, castPsiAudioClip;

  Ref<Object> enemy;
  Sound enemyHitAudioClip, enemyDeathAudioClip;
  float enemyHp = 6;  ///< The hits still needed.

private:
  bool OffersButton() const override { return false; }

  Routine LandHit();
  Object& EnemyFigure() const;
};

}  // namespace vt
