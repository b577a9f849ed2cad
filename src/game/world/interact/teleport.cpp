/*
 * Runs a teleport station, which enters itself in the level's list, is switched on by its first
 * use under power, and then opens the teleport window. SwitchOn marks the station's record in that
 * list as enabled, while SetUsed changes its look on the map and in the room. The two are tied
 * together by the station's ident.
 */
#include "game/world/interact/teleport.h"

#include "game/interface/hud/game_ui.h"
#include "game/interface/hud/notification_informer.h"
#include "game/interface/windows/teleport_window.h"
#include "game/kit/localisation/qolt_localizator.h"
#include "game/state/audio_engine.h"
#include "game/state/global_vars.h"
#include "game/world/floor/level_engine.h"
#include "runtime/core/lists.h"
#include "runtime/render/mesh_view.h"
#include "runtime/render/sprite_view.h"
#include "runtime/scene/scene.h"

namespace vt {
namespace {

constexpr int kSwitchedOnText = 166;
constexpr int kNoPowerText = 167;
constexpr std::string_view kPowerVariable = "backup_power_work";

bool HasPower() {
  GlobalVars& story = *GlobalVars::Instance();
  // A story that has never set the variable counts as having power; only an existing value of 0
  // cuts it.
  return !story.ExistVar(kPowerVariable) || story.GetIntValue(kPowerVariable) != 0;
}

}  // namespace

void Teleport::Describe(Schema<Teleport>& schema) {
  using T = Teleport;
  schema.Base<InteractObject>().Field<&T::ident>("ident").Field<&T::naming>("naming");
  schema.Field<&T::startMusicAfterTeleport>("startMusicAfterTeleport");
  schema.Field<&T::targetAmbienceIdent>("targetAmbienceIdent");
  schema.Field<&T::lampObject>("lampObject").Field<&T::enabledLampMaterial>("enabledLampMaterial");
  schema.Field<&T::mapElement>("mapElement").Field<&T::activeTeleportColor>("activeTeleportColor");
}

void Teleport::PrepareObject() {
  object().GetInParents<LevelEngine>()->teleports.push_back({.teleportIdent = ident, .obj = this});
  Log::Info("Teleport: {} added to level", ident);
}

void Teleport::OnInteract() {
  if (RefuseWhileAttacked()) return;
  if (!_alreadyUsed) SwitchOn();
  // Tested again rather than in an else, so that a station just switched on opens its window in
  // the same interaction, while one without power does not.
  if (_alreadyUsed) GameUI::Instance()->teleportWindow->ShowWindow(*this);
}

void Teleport::SetUsed() {
  InteractObject::SetUsed();
  // Only the looks change here. The record is enabled in SwitchOn, so calling this alone does not
  // enable it.
  mapElement->color = activeTeleportColor;
  lampObject->Get<MeshView>()->material = enabledLampMaterial;
  for (Object& effect : lampObject->children()) effect.Show();
}

std::string Teleport::GetPortalName() const {
  // The Russian text decides whether the station counts as named, whatever language is shown.
  return naming.rusText.empty() ? std::string() : naming.GetLocalizationText();
}

void Teleport::SwitchOn() {
  using enum NotificationInformer::ColorType;
  NotificationInformer& notices = *NotificationInformer::Instance();
  if (!HasPower()) return notices.ShowInfo(Localise(kNoPowerText), WarningYellow);

  notices.ShowInfo(Localise(kSwitchedOnText), SuccesGreen);
  AudioEngine::Instance()->PlaySound("TeleportActivate");
  // Without a matching record the station still lights up, but nothing in the level's list is
  // enabled.
  if (LevelTeleport* record =
          FindBy(LevelEngine::Instance()->teleports, &LevelTeleport::teleportIdent, ident)) {
    record->enabled = true;
  }
  SetUsed();
}

}  // namespace vt
