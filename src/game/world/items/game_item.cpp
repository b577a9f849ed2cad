/*
 * Handles items lying in the level, from the hero's touch to the reward. OnStart fits the count to
 * the difficulty, OnTriggerEnter offers the item, and Offer picks a Take method by type. That
 * method either refuses with a notice, leaving the item in place, or gives the reward and calls
 * PickupDisable for the feedback and to hide the item. The count is shared by all these steps, so
 * it has to be final before PickupDisable shows it.
 */
#include "game/world/items/game_item.h"

#include <array>

#include "game/interface/hud/game_ui.h"
#include "game/interface/hud/notification_informer.h"
#include "game/interface/hud/pickup_informer.h"
#include "game/interface/tutorial/tutorial_ui.h"
#include "game/kit/localisation/qolt_localizator.h"
#include "game/state/achievements_bd.h"
#include "game/state/audio_engine.h"
#include "game/state/bag.h"
#include "game/state/battle_arena_buildings_bd.h"
#include "game/state/key_cards.h"
#include "game/state/provider.h"
#include "game/world/behaviours/decorations.h"
#include "game/world/floor/level_engine.h"
#include "game/world/items/equip_item.h"
#include "game/world/items/item_for_interact.h"
#include "game/world/player/player.h"
#include "game/world/player/player_attack_controller.h"
#include "game/world/player/weapons/weapon.h"
#include "game/world/player/weapons/weapon_mastery.h"
#include "runtime/animation/clip_player.h"
#include "runtime/core/lists.h"
#include "runtime/physics/collider.h"
#include "runtime/render/particle_emitter.h"
#include "runtime/scene/scene.h"

namespace vt {
namespace {

constexpr int kHealthFullText = 73;
constexpr int kEnergyFullText = 74;
constexpr int kArmorFullText = 75;
constexpr int kNewWeaponText = 146;
constexpr int kAmmoFullText = 250;

/// How far each difficulty moves a count, in percent.
constexpr std::array kDifficultyShift{0, 30, 50, 100};
constexpr int kPistolMasteryRounds = 2;

void Refuse(int textId) {
  NotificationInformer::Instance()->ShowInfo(Localise(textId),
                                             NotificationInformer::ColorType::WarningYellow);
}

}  // namespace

void GameItem::Describe(Schema<GameItem>& schema) {
  using Self = GameItem;
  schema.Field<&Self::itemType>("itemType").Field<&Self::count>("count");
  schema.Field<&Self::dependDifficult>("dependDifficult").Field<&Self::customEvent>("customEvent");
  schema.Field<&Self::createdFromChest>("createdFromChest");
  schema.Field<&Self::equipItem>("equipItem").Field<&Self::itemForInteract>("itemForInteract");
  schema.Field<&Self::buildingIdent>("buildingIdent");
  schema.Field<&Self::informerIcon>("informerIcon").Field<&Self::iconColor>("iconColor");
  schema.Field<&Self::pickupAudio>("pickupAudio").Field<&Self::pickupFx>("pickupFx");
  schema.Field<&Self::itemIcon>("itemIcon").Field<&Self::title>("title");
  schema.Field<&Self::rotateComponent>("rotateComponent").Field<&Self::fxObject>("fxObject");
}

// The item itself serves as the template and stays untouched; only the copy is marked as coming
// from a chest.
GameItem& GameItem::DropAtHero() const {
  Object& copy = Instantiate(object(), Player::Instance()->object().position(), kNoRotation,
                             LevelEngine::Instance()->itemsFromChestsParent);
  GameItem& item = *copy.Get<GameItem>();
  item.createdFromChest = true;
  return item;
}

void GameItem::PickupDisable() {
  // Icon, sound and effect are each optional, and an item without them is simply hidden.
  if (informerIcon) PickupInformer::Instance()->ShowInfo(informerIcon, iconColor, count);
  if (pickupAudio) AudioEngine::Instance()->PlaySound(pickupAudio);
  if (pickupFx) {
    // The burst is an object of its own, not a child of the item, so hiding the item does not hide
    // it.
    const Object& burst = Instantiate(*pickupFx, object().position(), kNoRotation);
    for (const Ref<ParticleEmitter> emitter : burst.AllInChildren<ParticleEmitter>())
      emitter->color = iconColor;
  }
  object().Hide();
}

void GameItem::LoadEditorComponentData(const XmlElement& element) {
  // A missing attribute leaves the event that is already set.
  if (element.Find("Event")) customEvent = element.Text("Event");
}

XmlElement& GameItem::SaveEditorComponentData(XmlElement& element) const {
  return element.Set("Event", customEvent);
}

void GameItem::OnStart() {
  // The editor must keep the count as entered; a shifted one would no longer be the designer's
  // value.
  if (!dependDifficult || LevelEngine::InEditor()) return;
  // Multiplied before dividing, since 30 / 100 alone would be 0 in whole numbers. A count of 25 at
  // 30 percent gives a shift of 7, the fraction being dropped.
  const int shift =
      kDifficultyShift.at(static_cast<size_t>(Provider::Instance()->gameDifficult)) * count / 100;
  const bool protects = itemType == ItemType::Health || itemType == ItemType::Armor;
  // Harder play means less protection and more of the rest: with that shift of 7, 25 health
  // becomes 18, but 25 rounds become 32. At 100 percent, health and armor fall to 0 and other
  // counts double.
  count += protects ? -shift : shift;
}

void GameItem::OnTriggerEnter(Collider& other) {
  if (!other.HasTag("Player")) return;
  Offer();
  // Sent whether or not the item was taken, so a hero at full health who touches a health item
  // sets off its event too.
  LevelEngine::SendEvent(customEvent);
}

void GameItem::Offer() {
  Bag& bag = *Bag::Instance();
  switch (itemType) {
    case ItemType::Credit: return TakeCurrency(bag.credit, {"credit_100", "credit_500", "credit_end"});
    case ItemType::ZPoint: return TakeCurrency(bag.z, {"z_2", "z_15", "z_end"});
    // Spares advance no achievement, hence the empty list.
    case ItemType::Spares: return TakeCurrency(bag.spares, {});

    case ItemType::GrayCard:
    case ItemType::BlueCard:
    case ItemType::GreenCard:
    case ItemType::RedCard:
    case ItemType::MagentaCard:
    case ItemType::GoldCard: return TakeCard();

    case ItemType::Health: return TakeHealth();
    case ItemType::Energy: return TakeEnergy();
    case ItemType::Armor: return TakeArmor();

    case ItemType::PistolAmmo: return TakeAmmo(WeaponSlot::kPistol);
    case ItemType::ShotgunAmmo: return TakeAmmo(WeaponSlot::kShotgun);
    case ItemType::AutomatAmmo: return TakeAmmo(WeaponSlot::kAutomat);
    case ItemType::PlasmerAmmo: return TakeAmmo(WeaponSlot::kPlasmer);
    case ItemType::RocketLauncherAmmo: return TakeAmmo(WeaponSlot::kRocketLauncher);

    case ItemType::Pistol: return TakeWeapon(WeaponSlot::kPistol);
    case ItemType::Shotgun: return TakeWeapon(WeaponSlot::kShotgun);
    case ItemType::Automat: return TakeWeapon(WeaponSlot::kAutomat);
    case ItemType::Plasmer: return TakeWeapon(WeaponSlot::kPlasmer);
    case ItemType::RocketLauncher: return TakeWeapon(WeaponSlot::kRocketLauncher);

    case ItemType::EquipItem: return TakeEquipment();
    case ItemType::InteractItem: return TakeQuestItem();
    case ItemType::Building: return TakeBuilding();

    // The quasar can be seen, but not had.
    case ItemType::Quasar:
    case ItemType::QuasarAmmo: return;
  }
}

// The balance is a reference into the bag, so the sum is added there directly. Achievements count
// pickups and not amounts: 50 credits add 50 to the balance, but 1 to each achievement.
void GameItem::TakeCurrency(int& balance, std::initializer_list<std::string_view> achievements) {
  balance += count;
  PickupDisable();
  for (const std::string_view ident : achievements)
    AchievementsBD::Instance()->AddAchievementsProgress(ident, 1);
}

void GameItem::TakeCard() {
  // The card types must follow GrayCard without a gap and in the order of kKeyCards, since the
  // distance from GrayCard is the index: GrayCard gives 0 and the next type 1.
  const int card = static_cast<int>(itemType) - static_cast<int>(ItemType::GrayCard);
  ++kKeyCards.at(card).held();

  GameUI& hud = *GameUI::Instance();
  hud.keysContainer->At(kKeyCards.at(card).icon).Show();
  PickupDisable();
  hud.ShowFindCardInformer(card);
}

void GameItem::TakeHealth() {
  Player& hero = *Player::Instance();
  // Checked before anything changes, so a refused item keeps its count and can be taken later.
  if (hero.hp >= hero.GetMaxHP()) return Refuse(kHealthFullText);

  // The perk's value is a percentage: at 20, a count of 30 grows by 6 to 36. Written back to count
  // so that the pickup notice shows the raised number.
  count += static_cast<int>(hero.GetPerkEffectValue("BigHealth") * count / 100);
  hero.AddHealth(count, false);
  GameUI::Instance()->At<ClipPlayer>("Main/HP_FX").Play();
  PickupDisable();
}

void GameItem::TakeEnergy() {
  Player& hero = *Player::Instance();
  if (hero.mp >= hero.GetMaxMP()) return Refuse(kEnergyFullText);

  hero.AddEnergy(count);
  GameUI::Instance()->At<ClipPlayer>("Main/MP_FX").Play();
  PickupDisable();
}

void GameItem::TakeArmor() {
  Player& hero = *Player::Instance();
  if (hero.armor >= hero.GetMaxARMOR()) return Refuse(kArmorFullText);

  hero.AddArmor(count, false);
  PickupDisable();
}

void GameItem::TakeAmmo(int slot) {
  Weapon& weapon = *PlayerAttackController::Instance()->GetWeapon(slot);
  if (weapon.bagAmmo >= weapon.GetMaxBagAmmo()) return Refuse(kAmmoFullText);

  // Added only after the check for a full bag, or each refused touch would make the item larger.
  // With mastery complete, 10 pistol rounds become 12.
  if (slot == WeaponSlot::kPistol && weapon.mastery->IsComplete()) count += kPistolMasteryRounds;
  weapon.AddBagAmmo(count);
  PickupDisable();
}

void GameItem::TakeWeapon(int slot) {
  GameUI& hud = *GameUI::Instance();
  // The slot number picks both the panel's child and the weapon, so the panel's children must keep
  // the order of the slots.
  hud.weaponSelectorPanel->Child(slot).Show();

  Weapon& weapon = *PlayerAttackController::Instance()->GetWeapon(slot);
  // Allowed before it is equipped, so that EquipWeapon already finds the weapon available.
  weapon.canEquip = true;
  weapon.EquipWeapon();
  weapon.UpdateAmmoText();

  hud.ShowReceivedItemInformer(itemIcon, Localise(kNewWeaponText));
  PickupDisable();
  Provider::Instance()->newWeaponMarker = true;
}

void GameItem::TakeEquipment() {
  Bag::Instance()->AddItemInBag(*equipItem);
  TutorialUI::Instance()->ShowNewEquipItemInformer(*equipItem);
  PickupDisable();
  Provider::Instance()->newItemMarker = true;
}

void GameItem::TakeQuestItem() {
  // The bag's special items get a copy of their own, while the informer below is given the
  // original.
  Instantiate(itemForInteract->object(), Bag::Instance()->specialItemsContent);
  PickupDisable();
  TutorialUI::Instance()->ShowNewInteractItemInformer(*itemForInteract);
}

void GameItem::TakeBuilding() {
  auto& catalogue = BattleArenaBuildingsBD::Instance()->buildings;
  // An ident that is not in the catalogue unlocks nothing, yet the item is still used up and the
  // informer shown.
  if (auto* entry = FindBy(catalogue, &BattleArenaBuildingBdItem::ident, buildingIdent))
    entry->canBuild = true;
  PickupDisable();
  Provider::Instance()->newBuildingMarker = true;
  TutorialUI::Instance()->ShowNewBuildingInformer(buildingIdent);
}

}  // namespace vt
