/*
 * Lets the player put one building on a socket while an arena runs. OnInteract hands this socket
 * to the build window, and Build places the copy and fills `currBuilding`. Once that is set, the
 * socket offers neither its button nor its sign.
 */
#include "game/world/arena/battle_arena_building_base.h"

#include "game/interface/hud/game_ui.h"
#include "game/interface/windows/build_window.h"
#include "game/world/arena/buildings/battle_arena_building.h"
#include "game/world/cameras/game_camera.h"
#include "game/world/floor/level_engine.h"
#include "game/world/player/player.h"
#include "runtime/animation/clip_player.h"
#include "runtime/scene/scene.h"

namespace vt {

namespace {

constexpr Vec3 kMountPoint{0, 0.3f, 0};

}  // namespace

void BattleArenaBuildingBase::Describe(Schema<BattleArenaBuildingBase>& schema) {
  schema.Base<InteractObject>().Field<&BattleArenaBuildingBase::positionType>("positionType");
  schema.Field<&BattleArenaBuildingBase::currBuilding>("currBuilding")
      .Field<&BattleArenaBuildingBase::ui>("ui");
}

bool BattleArenaBuildingBase::OffersButton() const {
  // The flag is up from StartArena to the victory, so building is possible during the countdown as
  // well as the fight.
  return !currBuilding && LevelEngine::Instance()->arenaBattleProcess;
}

void BattleArenaBuildingBase::OnInteract() {
  if (OffersButton()) GameUI::Instance()->buildWindow->ShowWindow(*this);
}

void BattleArenaBuildingBase::Build(const Object& building) {
  Object& built = Instantiate(building, object());
  built.SetLocalPosition(kMountPoint);
  built.Get<ClipPlayer>()->Play();
  currBuilding = built.Get<BattleArenaBuilding>();
  const float percent = Player::Instance()->GetPerkEffectValue("ReloadBuildings");
  // The perk's value is a percentage of the base speed: 20 gives a bonus of a fifth of it, 0 gives
  // none.
  currBuilding->bonusRestoreEnergySpeed = BattleArenaBuilding::kBaseRestoreSpeed * percent / 100;

  At("BuildFX").Show();
  GameCamera::Instance()->PlayCameraShakeMedium();
  // Comes after `currBuilding` is set, and also takes the button away if it is still showing for
  // this socket.
  ShowPrompt(false);
  if (LevelEngine::Instance()->arenaBattleProcess) currBuilding->StartWork();
}

void BattleArenaBuildingBase::ShowPrompt(bool shown) {
  ui->SetActive(shown && !currBuilding);
  GameUI& hud = *GameUI::Instance();
  // The button is shared by the whole interface, so it is hidden only when it belongs to this
  // socket.
  if (!shown && hud.currInteractObj() == this) hud.HideButtonInteract();
}

}  // namespace vt
