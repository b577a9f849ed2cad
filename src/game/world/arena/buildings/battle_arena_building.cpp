/*
 * Runs the part that arena buildings share: switching them on and off, restoring and showing
 * energy, and working out prices and upgrade effects. While a building works, each frame first
 * drops a dead target, then lets the AI think, and then refills the store. The detector writes
 * `currentTarget` and the AI reads it, so the two meet only through the building. Upgrades are
 * looked up in the catalogue by `ident` whenever a value is needed, not kept here.
 */
#include "game/world/arena/buildings/battle_arena_building.h"

#include "game/kit/localisation/qolt_localizator.h"
#include "game/state/audio_engine.h"
#include "game/state/battle_arena_buildings_bd.h"
#include "game/world/arena/buildings/building_detectors.h"
#include "game/world/enemy/enemy.h"
#include "game/world/player/player.h"
#include "runtime/core/lists.h"
#include "runtime/scene/scene.h"
#include "runtime/ui/image.h"
#include "runtime/ui/slider.h"
#include "runtime/ui/text.h"

namespace vt {

namespace {

constexpr float kDetectorHeight = 2.4f;

}  // namespace

void BattleArenaBuilding::Describe(Schema<BattleArenaBuilding>& schema) {
  using Self = BattleArenaBuilding;
  schema.Field<&Self::isWork>("isWork").Field<&Self::currentTarget>("currentTarget");
  schema.Field<&Self::energy>("energy").Field<&Self::maxEnergy>("maxEnergy");
  schema.Field<&Self::ident>("ident").Field<&Self::buildingNameLocalizId>("buildingNameLocalizId");
  schema.Field<&Self::cost>("cost").Field<&Self::baseAttackDistance>("baseAttackDistance");
  schema.Field<&Self::spendEnergy>("spendEnergy").Field<&Self::buildOrientation>("buildOrientation");
  schema.Field<&Self::enemyDetector>("enemyDetector")
      .Field<&Self::attackSound>("attackSound")
      .Field<&Self::ui>("ui");
  schema.Field<&Self::blueEnergyColor>("blueEnergyColor").Field<&Self::redEnergyColor>("redEnergyColor");
}

void BattleArenaBuilding::OnCreate() {
  ai = Get<BattleArenaBuildingAI>();
  ui->SetRotation(kNoRotation);  // It faces the camera, whichever way the socket does.
  energySlider = ui->At<Slider>("MiniUI/Canvas/Slider");
  energySliderFill = energySlider->At<Image>("Fill Area/Fill");
  energyTextValue = energySlider->At<Text>("_value");
}

void BattleArenaBuilding::StartWork() {
  ai->EventAfterStartWork();
  SetWorking(true);
}

void BattleArenaBuilding::StopWork() {
  ai->EventAfterEndWork();
  SetWorking(false);
  // Cleared after the detector has been switched off, so that no old target is left for the next
  // start.
  ClearTarget();
}

void BattleArenaBuilding::SetWorking(bool working) {
  SetEnabled(working);
  // Enabling the AI is what leads to its OnEnable, where the detector gets its size.
  ai->SetEnabled(working);
  enemyDetector->object().SetActive(working);
  ui->SetActive(working);
  isWork = working;
}

void BattleArenaBuilding::OnFrame() {
  if (!isWork) return;
  // The detector looks only now and then, and no shot should go to a corpse meanwhile.
  if (currentTarget && currentTarget->Get<Enemy>()->dead()) ClearTarget();
  ai->Think();
  // A building whose attacks are free stops here: it has thought already, but it neither refills
  // nor redraws its bar.
  if (spendEnergy <= 0) return;
  if (energy < maxEnergy) energy += GetEnergyRestoreSpeed() * Time::Delta();
  ShowEnergy();
}

void BattleArenaBuilding::ShowEnergy() {
  // `maxEnergy` must not be zero. The percentage is cut, not rounded: 12.5 of 100 gives a share of
  // 0.125 and shows 12%, in red if an attack costs 20.
  const float share = energy / maxEnergy;
  energySlider->SetValue(share);
  energyTextValue->text = fmt::format("{}%", static_cast<int>(share * 100));
  energySliderFill->color = HasEnergyForAttack() ? blueEnergyColor : redEnergyColor;
}

int BattleArenaBuilding::GetCost() const {
  const float percentOff = Player::Instance()->GetPerkEffectValue("CheapBuildings");
  // The discount is cut to a whole number, so a fraction goes against the buyer: 15 percent off 70
  // is 10.5, which becomes 10, and the price is 60.
  return cost - static_cast<int>(percentOff * static_cast<float>(cost) / 100);
}

std::string BattleArenaBuilding::GetName() const { return Localise(buildingNameLocalizId); }

const BattleArenaBuildingBdItem& BattleArenaBuilding::bdItem() const {
  const auto* entry =
      FindBy(BattleArenaBuildingsBD::Instance()->buildings, &BattleArenaBuildingBdItem::ident, ident);
  // The dereference below relies on Fail not returning.
  if (!entry) Fail("the catalogue has no building \"{}\"", ident);
  return *entry;
}

float BattleArenaBuilding::GetSpendEnergy() const { return spendEnergy - bdItem().upgrade2.GetEffectValue(); }

void BattleArenaBuilding::PlayAttackSound() const {
  AudioEngine::Instance()->PlaySound3D(attackSound, object().position(), true);
}

void BattleArenaBuildingAI::OnCreate() { building = Get<BattleArenaBuilding>(); }

void BattleArenaBuildingAI::OnEnable() {
  // The sum is used as a scale across the ground, while the height stays fixed: 1.6 with an
  // upgrade worth 0.4 gives 2 by 2.4 by 2.
  const float range = building->baseAttackDistance + building->bdItem().upgrade4.GetEffectValue();
  building->enemyDetector->object().SetLocalScale({range, kDetectorHeight, range});
}

}  // namespace vt
