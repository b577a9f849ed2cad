/*
 * Swaps the mini map for the full map, lists the enabled stations as buttons and glides the map to
 * the one selected. Confirming only starts an effect; the effect calls TeleportProcess, which
 * moves the hero and closes the window. Game time is not stopped, so the hero's movement is locked
 * while the window is open.
 */
#include "game/interface/windows/teleport_window.h"

#include "game/kit/localisation/qolt_localizator.h"
#include "game/state/audio_clips.h"
#include "game/state/audio_engine.h"
#include "game/state/common.h"
#include "game/world/cameras/full_map_camera.h"
#include "game/world/cameras/mini_map_camera.h"
#include "game/world/floor/level_engine.h"
#include "game/world/interact/teleport.h"
#include "game/world/player/player_movement_controller.h"
#include "runtime/animation/clip_player.h"
#include "runtime/render/camera.h"
#include "runtime/scene/scene.h"
#include "runtime/ui/button.h"
#include "runtime/ui/text.h"

namespace vt {
namespace {

constexpr int kUnnamedStationText = 164;
constexpr float kMapHalfHeight = 70;
constexpr float kGlideTime = 0.25f;

}  // namespace

void TeleportWindow::Describe(Schema<TeleportWindow>& schema) {
  using T = TeleportWindow;
  schema.Field<&T::content>("content").Field<&T::confirmButton>("confirmButton");
  schema.Field<&T::teleportProcessFx>("teleportProcessFx").Field<&T::teleportButtonFab>("teleportButtonFab");
  schema.Method<&T::HideWindow>("HideWindow").Method<&T::ConfirmTeleport>("ConfirmTeleport");
  schema.Method<&T::TeleportProcess>("TeleportProcess");
}

void TeleportWindow::ShowWindow(Teleport& current) {
  miniCamera = MiniMapCamera::Instance();
  fullCamera = miniCamera->fullMapCamera;
  fullCamera->camera->orthographicSize = kMapHalfHeight;
  miniCamera->DisableCamera();
  fullCamera->object().Show();

  // Must be set before UpdateWindow, because AddButton compares stations with it to mark where the
  // hero stands.
  _currTeleport = current;
  UpdateWindow();
  PlayerMovementController::Instance()->LockMovement();
  object().Show();
}

void TeleportWindow::UpdateWindow() {
  Common::RemoveAllChildsInParent(*content);
  const std::vector<LevelTeleport>& stations = LevelEngine::Instance()->teleports;
  for (int index = 0; index < std::ssize(stations); ++index) {
    // Disabled stations are skipped but keep their place in the numbering. With stations 0 and 2
    // enabled, the buttons are named "0" and "2", and an unnamed station 2 is labelled with the
    // number 3.
    if (stations[index].enabled) AddButton(index, *stations[index].obj);
  }
}

void TeleportWindow::AddButton(int index, Teleport& station) {
  const Ref<Object> button = Instantiate(*teleportButtonFab, content);
  button->name = std::to_string(index);
  button->Get<Button>()->onClick.Add([this, index, button] { SelectTeleport(index, *button); });

  const std::string name = station.GetPortalName();
  button->At<Text>("Texts/Name").text =
      name.empty() ? fmt::format("{} {}", Localise(kUnnamedStationText), index + 1) : name;

  // Compares the objects themselves, so two stations with the same name are not confused. The rest
  // marks the hero's own station and puts the map there at once, without a glide.
  if (&station != &*_currTeleport) return;
  _activeButton = button;
  button->At("_active").Show();
  button->At("Texts/HereText").Show();
  fullCamera->SetTargetToPosition(station.object().position());
}

void TeleportWindow::HideWindow() {
  // Clears the selection and any glide, so the next visit starts fresh. The destination is left
  // alone, since the effect may still be running and TeleportProcess needs it.
  _activeButton = {};
  _selected = {};
  _moveAimProcess = false;
  confirmButton->interactable = false;

  miniCamera->EnableCamera();
  fullCamera->object().Hide();
  object().Hide();
  PlayerMovementController::Instance()->UnLockMovement();
}

void TeleportWindow::SelectTeleport(int index, Object& button) {
  if (_activeButton) _activeButton->At("_active").Hide();
  _activeButton = button;
  button.At("_active").Show();
  AudioEngine::Instance()->PlaySound("Click2");

  _selected = LevelEngine::Instance()->teleports.at(index).obj;
  // The station where the hero already stands can be looked at but not confirmed.
  confirmButton->interactable = _selected != _currTeleport;

  // Starts from wherever the map is now, so a click in the middle of a glide does not make it
  // jump.
  _fromPosition = fullCamera->target->position();
  _targetPosition = _selected->object().position();
  _moveAimValue = 0;
  _moveAimProcess = true;
}

void TeleportWindow::OnFrame() {
  if (!_moveAimProcess) return;
  // The step is tested before it advances, and the last call uses the exact target instead of
  // overshooting. With frames of 0.1 s the value runs 0, 0.4, 0.8, 1.2; the fourth call lands on
  // the target and ends the glide.
  _moveAimProcess = _moveAimValue < 1;
  fullCamera->SetTargetToPosition(_moveAimProcess ? Lerp(_fromPosition, _targetPosition, _moveAimValue)
                                                  : _targetPosition);
  // Real time keeps the glide at a quarter of a second whatever the time scale.
  _moveAimValue += Time::RealDelta() / kGlideTime;
}

void TeleportWindow::ConfirmTeleport() {
  // A second press while the effect runs is ignored. The destination is a separate copy, so
  // selecting another station meanwhile does not redirect the trip.
  if (_destination) return;
  _destination = _selected;
  AudioEngine::Instance()->StopMusic(true);
  teleportProcessFx->Get<ClipPlayer>()->Play();
}

void TeleportWindow::TeleportProcess() {
  // Emptying the destination lets ConfirmTeleport work again. It must be set when this runs, as it
  // is dereferenced without a check.
  const Teleport& station = *std::exchange(_destination, {});
  PlayerMovementController::Instance()->TeleportAt(station.object().position());

  // The old music was stopped on confirming, so a station that names no track starts none here.
  if (!station.startMusicAfterTeleport.empty()) {
    AudioEngine& audio = *AudioEngine::Instance();
    audio.PlayMusic(audio.musicBD->GetClip(station.startMusicAfterTeleport), false, true, 1);
  }
  if (!station.targetAmbienceIdent.empty())
    LevelEngine::Instance()->ChangeLevelAmbience(station.targetAmbienceIdent, true);
  HideWindow();
}

}  // namespace vt
