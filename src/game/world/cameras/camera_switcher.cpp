/*
 * Moves the game camera between its free mode and fixed points when the player enters a gate's
 * trigger. PrepareSwitcher resolves the point names to objects, and OnTriggerEnter reads the
 * direction from `value`, switches the camera, and then flips `value` and shifts the trigger.
 * SwitchMode changes the roof, the view distance and the interface along with the camera, so that
 * they stay in step.
 */
#include "game/world/cameras/camera_switcher.h"

#include "game/interface/hud/game_ui.h"
#include "game/world/cameras/game_camera.h"
#include "game/world/floor/level_engine.h"
#include "runtime/physics/collider.h"
#include "runtime/render/camera.h"
#include "runtime/scene/scene.h"

namespace vt {
namespace {

constexpr float kFreeFarClip = 26;
constexpr float kFixedFarClip = 43;

// Where the gate stands, in its own units
constexpr float kFreeFixedGateOffset = 5.6f;
constexpr float kFixedFixedGateOffset = 5.5f;
constexpr float kGateHeight = 0.25f;

void HideMarker(const Object& owner) {
  if (!LevelEngine::InEditor()) owner.Child(0).Hide();
}

}  // namespace

void CameraPoint::Describe(Schema<CameraPoint>& schema) { schema.Field<&CameraPoint::ident>("ident"); }

void CameraPoint::OnStart() { HideMarker(object()); }

void CameraSwitcher::Describe(Schema<CameraSwitcher>& schema) {
  schema.Field<&CameraSwitcher::value>("value")
      .Field<&CameraSwitcher::type>("type")
      .Field<&CameraSwitcher::cameraPoint>("cameraPoint")
      .Field<&CameraSwitcher::cameraPoint2>("cameraPoint2")
      .Field<&CameraSwitcher::cameraPointIdent>("cameraPointIdent")
      .Field<&CameraSwitcher::cameraPoint2Ident>("cameraPoint2Ident");
}

void CameraSwitcher::OnStart() { HideMarker(object()); }

// Needs a parent. A name that no sibling carries leaves the reference as it was, and among
// siblings with the same name the last one wins.
void CameraSwitcher::PrepareSwitcher() {
  for (Object& sibling : object().parent()->children()) {
    const Ref<CameraPoint> point = sibling.Get<CameraPoint>();
    if (!point) continue;
    if (point->ident == cameraPointIdent) cameraPoint = sibling;
    if (type == Type::FixedFixed && point->ident == cameraPoint2Ident) cameraPoint2 = sibling;
  }
}

void CameraSwitcher::OnTriggerEnter(Collider& other) {
  if (!other.HasTag("Player")) return;

  const bool inwards = value == 0;
  if (type == Type::FreeFixed) {
    SwitchMode(inwards);
  } else {
    // Relies on the camera being in the fixed mode already, where SetPositionToTarget only turns
    // it. In the free mode that call would move it off the point again.
    GameCamera& camera = *GameCamera::Instance();
    camera.object().SetPosition((inwards ? cameraPoint : cameraPoint2)->position());
    camera.SetPositionToTarget();
  }

  value = inwards ? 1 : 0;
  const float offset = type == Type::FreeFixed ? kFreeFixedGateOffset : kFixedFixedGateOffset;
  // The centre is set outright, so it doesn't drift over many crossings: a free-to-fixed gate goes
  // to x 5.6 on the way in and to -5.6 on the way out.
  Get<BoxCollider>()->SetCenter({inwards ? offset : -offset, kGateHeight, 0});
}

void CameraSwitcher::SwitchMode(bool toFixed) {
  GameCamera& camera = *GameCamera::Instance();
  if (toFixed) {
    // The position comes first, because SetFixedCameraType aims at the target from wherever the
    // camera stands.
    camera.object().SetPosition(cameraPoint->position());
    camera.SetFixedCameraType();
    LevelEngine::Instance()->ShowRoof();
  } else {
    camera.SetFreeCameraType();
    LevelEngine::Instance()->HideRoof();
  }
  camera.camera().farClip = toFixed ? kFixedFarClip : kFreeFarClip;
  GameUI::Instance()->SetInterfaceType(toFixed ? GameUI::Type::Cinematic : GameUI::Type::Game);
}

}  // namespace vt
