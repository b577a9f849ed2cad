/*
 * Swaps the game view for an object's own camera and back. Open and Close read the same flags, so
 * both must be called with equal settings, or a locked hero or a stopped map camera would stay
 * that way.
 */
#include "game/world/interact/close_up.h"

#include "game/interface/hud/game_ui.h"
#include "game/world/cameras/game_camera.h"
#include "game/world/cameras/mini_map_camera.h"
#include "game/world/floor/level_engine.h"
#include "game/world/player/player.h"
#include "game/world/player/player_movement_controller.h"
#include "runtime/animation/clip_player.h"
#include "runtime/scene/object.h"

namespace vt {

void CloseUp::Open(const Object& subject, Object& camera) const {
  if (locksHero) PlayerMovementController::Instance()->LockMovement();
  if (turnsHero) Player::Instance()->LookAt(subject);

  GameCamera::Instance()->DisableCamera();
  if (stopsMiniMap) MiniMapCamera::Instance()->DisableCamera();
  camera.Show();
  // The clip is optional, and is played only after the camera has been shown.
  if (const Ref<ClipPlayer> clips = camera.Get<ClipPlayer>()) clips->Play();

  GameUI::Instance()->HideUI(false);
  if (showsRoof) LevelEngine::Instance()->ShowRoof();
}

void CloseUp::Close(Object& camera) const {
  camera.Hide();
  GameCamera::Instance()->EnableCamera();
  if (stopsMiniMap) MiniMapCamera::Instance()->EnableCamera();

  GameUI::Instance()->ShowUI(false);
  if (showsRoof) LevelEngine::Instance()->HideRoof();
  // The hero is freed last, once the game camera and HUD are back.
  if (locksHero) PlayerMovementController::Instance()->UnLockMovement();
}

}  // namespace vt
