/*
 * Covers pickups from their templates to their effect on the hero, the bag, the guns and the
 * unlocks. Lay puts an item on the floor and Takes walks the hero over it, reporting whether it
 * was consumed; the tests then read the changed state or the latest toast. Worn equipment and the
 * level file's data are tested on the components directly, without walking. Items scale their
 * count by difficulty while being laid, so settings that matter must be in place before Lay.
 */
#include "game/world/items/game_item.h"

#include <set>

#include "game/interface/hud/notification_informer.h"
#include "game/interface/hud/pickup_informer.h"
#include "game/interface/hud_test.h"
#include "game/kit/localisation/qolt_localizator.h"
#include "game/state/achievements_bd.h"
#include "game/state/bag.h"
#include "game/state/battle_arena_buildings_bd.h"
#include "game/state/perks_bd.h"
#include "game/state/provider.h"
#include "game/world/floor/level_engine.h"
#include "game/world/items/equip_item.h"
#include "game/world/items/item_for_interact.h"
#include "game/world/player/perks/player_perk.h"
#include "game/world/player/player_attack_controller.h"
#include "game/world/player/player_movement_controller.h"
#include "game/world/player/weapons/weapon.h"
#include "game/world/player/weapons/weapon_mastery.h"
#include "runtime/core/lists.h"

namespace vt {
namespace {

// Counts the events that an item sends. The name registered in the schema is the one that
// customEvent refers to.
class Listener : public Component {
public:
  static void Describe(Schema<Listener>& schema) { schema.Method<&Listener::Touched>("Touched"); }
  void Touched() { ++touches; }

  int touches = 0;
};

class Pickups : public HudTest {
protected:
  /// Lays a pickup a few steps from the hero.
  GameItem& Lay(std::string_view name, std::string_view fields = {}) {
    // The fields become attributes of the GameItem inside the named template, overriding its
    // values.
    Object& item =
        Spawn(fmt::format(R"(<Object use="Items/{}" pos="5 0 0"><GameItem {}/></Object>)", name, fields));
    // Gives the item time to start, so that a test reads its count after the difficulty has been
    // applied.
    Step(2);
    return *item.Get<GameItem>();
  }
  /// The hero steps on it and away again.
  bool Takes(const GameItem& item) {
    // The list is built once, so the item's place is copied before the hero moves. Ending at the
    // origin makes a later call on the same item a new entry.
    for (const Vec3 place : {item.object().position(), Vec3(0)}) {
      PlayerMovementController::Instance()->TeleportAt(place);
      Step(3);
    }
    // A taken item is switched off, a refused one stays active and can be tried again.
    return !item.object().active();
  }

  static std::string LastToast(const Component& informer) {
    const Object& list = informer.object();
    // The newest toast is the last child. There must be at least one, or the index would be -1.
    return list.Child(list.childCount() - 1).GetInChildren<Text>()->text;
  }
  static Weapon& Gun(int slot) { return *PlayerAttackController::Instance()->GetWeapon(slot); }

  // Declared before the bag, so the floor is already up when the bag's instance is fetched.
  Object& level = StartFloor();
  Bag& bag = *Bag::Instance();
};

TEST_F(Pickups, EveryKindHasATemplateThatCanBeShownInAWindow) {
  std::set<GameItem::ItemType> kinds;
  for (const std::string& name : Content::Get().Names("templates", "Items/")) {
    const GameItem& item = *Content::Get().Template(name).Get<GameItem>();
    kinds.insert(item.itemType);
    EXPECT_TRUE(item.itemIcon && item.pickupAudio && !item.title.GetLocalizationText().empty()) << name;
    if (item.itemType == GameItem::ItemType::Building) {
      const auto& catalogue = BattleArenaBuildingsBD::Instance()->buildings;
      // A plan's ident must exist in the catalogue of buildings, or taking it would unlock
      // nothing.
      EXPECT_TRUE(FindBy(catalogue, &BattleArenaBuildingBdItem::ident, item.buildingIdent)) << name;
    }
  }
  // The set drops duplicates, so equal sizes mean that each item type has at least one template.
  EXPECT_EQ(kinds.size(), kEnumCount<GameItem::ItemType>);
}

TEST_F(Pickups, CarriedThingsAreNamedAsSavesLookForThem) {
  // The template's name must be the folder plus the ident, so that an ident alone is enough to
  // find the template again.
  for (const std::string& name : Content::Get().Names("templates", "EquipItems/"))
    EXPECT_EQ("EquipItems/" + Content::Get().Template(name).Get<EquipItem>()->ident, name);
  for (const std::string& name : Content::Get().Names("templates", "ItemsForInteract/")) {
    const ItemForInteract& item = *Content::Get().Template(name).Get<ItemForInteract>();
    EXPECT_EQ("ItemsForInteract/" + item.ident, name);
    EXPECT_NE(item.GetName(), "");
  }
}

TEST_F(Pickups, DifficultyTakesFromProtectionAndAddsToTheRest) {
  using enum Provider::GameDifficult;
  const struct {
    Provider::GameDifficult difficulty;
    const char* item;
    int count, expected;
  } cases[] = {{Easy, "Health", 20, 20}, {Medium, "Health", 25, 18}, {Hard, "Armor", 15, 8},
               {Epic, "Health", 20, 0},  {Epic, "Energy", 4, 8},     {Medium, "PistolAmmo", 9, 11},
               {Epic, "Credit", 10, 10}};
  for (const auto& c : cases) {
    // Has to come before Lay, because the count is adjusted there and not when the item is taken.
    Provider::Instance()->gameDifficult = c.difficulty;
    EXPECT_EQ(Lay(c.item, fmt::format(R"(count="{}")", c.count)).count, c.expected) << "case " << &c - cases;
  }
}

TEST_F(Pickups, CurrenciesFillTheBagAndCountOnceForAchievements) {
  EXPECT_TRUE(Takes(Lay("Credit", R"(count="7")")));
  EXPECT_TRUE(Takes(Lay("ZPoint", R"(count="2")")));
  EXPECT_TRUE(Takes(Lay("Spares", R"(count="3")")));
  EXPECT_EQ(std::tuple(bag.credit, bag.z, bag.spares), std::tuple(7, 2, 3));
  // The achievements count pickups, not amounts: seven credits in one item advance credit_100 by
  // 1, and two z advance z_2 by 1.
  for (const char* ident : {"credit_100", "credit_500", "z_2", "z_15"})
    EXPECT_EQ(FindBy(AchievementsBD::Instance()->achievements, &Achievement::ident, ident)->currProgress, 1);
}

TEST_F(Pickups, ACardIsOneCardOfItsColour) {
  // The pairs hold references into the bag, so each one shows the new number after its card is
  // taken.
  const std::pair<const char*, int&> cards[] = {{"GrayCard", bag.grayCard},       {"BlueCard", bag.blueCard},
                                                {"GreenCard", bag.greenCard},     {"RedCard", bag.redCard},
                                                {"MagentaCard", bag.magentaCard}, {"GoldCard", bag.goldCard}};
  for (const auto& [name, held] : cards) {
    EXPECT_FALSE(Hud().keysContainer->At(name).active());
    // The count of 5 is ignored on purpose: a card pickup is worth one card.
    EXPECT_TRUE(Takes(Lay(name, R"(count="5")")));
    EXPECT_EQ(held, 1) << name;
    EXPECT_TRUE(Hud().keysContainer->At(name).active());
  }
}

TEST_F(Pickups, WhatIsFullIsRefusedWithANoticeAndStillSendsItsEvent) {
  const Listener& script = level.Add<Listener>();
  const struct {
    const char* item;
    // A reference to the hero's own value, so the loop can fill and drain it.
    float& gauge;
    float maximum;
    int notice;
  } cases[] = {{"Health", Hero().hp, Hero().GetMaxHP(), 73},
               {"Energy", Hero().mp, Hero().GetMaxMP(), 74},
               {"Armor", Hero().armor, Hero().GetMaxARMOR(), 75}};
  for (const auto& c : cases) {
    const GameItem& item = Lay(c.item, R"(customEvent="Touched")");
    c.gauge = c.maximum;
    EXPECT_FALSE(Takes(item)) << c.item;
    EXPECT_EQ(LastToast(*NotificationInformer::Instance()), Localise(c.notice));
    // One point of room is enough for the item to be taken, and the gain stops at the maximum.
    c.gauge = c.maximum - 1;
    EXPECT_TRUE(Takes(item)) << c.item;
    EXPECT_EQ(c.gauge, c.maximum) << c.item;
  }
  // Three items, each stepped on twice: the event is sent for the refusals as well as for the
  // pickups.
  EXPECT_EQ(script.touches, 6);
}

TEST_F(Pickups, ThePerkAndTheMasteryEnlargeWhatIsTakenOnly) {
  Hero().AddPerk(*PerksBD::Instance()->GetPerk("BigHealth"), 0);
  Hero().hp = 10;
  Takes(Lay("Health", R"(count="20")"));
  // The perk raises 20 to 25, so 10 becomes 35, and the toast names the enlarged amount.
  EXPECT_EQ(Hero().hp, 35);
  EXPECT_EQ(LastToast(*PickupInformer::Instance()), "+25");

  Weapon& pistol = Gun(WeaponSlot::kPistol);
  // Filling the progress completes the mastery, which turns 10 rounds into 12.
  pistol.mastery->currProgress = pistol.mastery->targetProgress;
  pistol.bagAmmo = pistol.GetMaxBagAmmo();
  const GameItem& rounds = Lay("PistolAmmo", R"(count="10")");
  // A full bag refuses the rounds. The same item is taken once there is room, and still gives its
  // 12.
  EXPECT_FALSE(Takes(rounds));
  pistol.bagAmmo = 0;
  EXPECT_TRUE(Takes(rounds));
  EXPECT_EQ(pistol.bagAmmo, 12);
}

TEST_F(Pickups, EachGunAndItsAmmunitionGoToTheirOwnSlot) {
  // The names below follow the order of the weapon slots; the last check in the loop moves on to
  // the next one.
  int slot = WeaponSlot::kPistol;
  for (const std::string name : {"Pistol", "Shotgun", "Automat", "Plasmer", "RocketLauncher"}) {
    Gun(slot).bagAmmo = 0;
    EXPECT_TRUE(Takes(Lay(name)));
    EXPECT_TRUE(Takes(Lay(name + "Ammo", R"(count="3")")));
    EXPECT_TRUE(Gun(slot).canEquip && Gun(slot).IsCurrent()) << name;
    // Exactly the three rounds of the ammunition item: the gun itself adds none to the bag.
    EXPECT_EQ(Gun(slot).bagAmmo, 3) << name;
    EXPECT_TRUE(Hud().weaponSelectorPanel->Child(slot++).active()) << name;
  }
  EXPECT_TRUE(Provider::Instance()->newWeaponMarker);
  // Neither the Quasar nor its ammunition is accepted, so both stay on the floor.
  EXPECT_FALSE(Takes(Lay("Quasar")));
  EXPECT_FALSE(Takes(Lay("QuasarAmmo")));
}

TEST_F(Pickups, EquipmentGoesIntoTheBag) {
  EXPECT_TRUE(Takes(Lay("PhaseBelt")));
  EXPECT_EQ(bag.object().Child(0).Get<EquipItem>()->ident, "phase_belt");
  EXPECT_TRUE(Provider::Instance()->newItemMarker);
}

TEST_F(Pickups, AQuestItemGoesIntoTheBag) {
  EXPECT_TRUE(Takes(Lay("Valve")));
  EXPECT_TRUE(bag.HaveSpecialItem("valve"));
}

TEST_F(Pickups, APlanUnlocksItsOwnBuilding) {
  const auto& catalogue = BattleArenaBuildingsBD::Instance()->buildings;
  EXPECT_TRUE(Takes(Lay("TeslaCoilPlan")));
  // The plan belongs to entry 1 of the catalogue; entry 2 must stay locked.
  EXPECT_TRUE(catalogue[1].canBuild && !catalogue[2].canBuild && Provider::Instance()->newBuildingMarker);
}

TEST_F(Pickups, APlanOfNoBuildingIsTakenAllTheSame) {
  // An ident that matches no building unlocks nothing, yet the item does not stay behind.
  EXPECT_TRUE(Takes(Lay("TeslaCoilPlan", R"(buildingIdent="Catapult")")));
  EXPECT_FALSE(BattleArenaBuildingsBD::Instance()->buildings[1].canBuild);
}

TEST_F(Pickups, WornEquipmentGivesItsLevelsValueAndTakesItBack) {
  using enum EquipItem::Effect;
  // The four stats in the order of the expected vectors below: evasion, critical chance, pickaxe
  // power, pistol power.
  const auto stats = [] {
    return Vec4(Hero().evasion, Hero().criticalChance, Gun(WeaponSlot::kPickaxe).powerBonus,
                Gun(WeaponSlot::kPistol).powerBonus);
  };
  // Level 1 picks the second of the two values, 2.5. The description replaces $value at both
  // places, also right before a percent sign.
  EquipItem& item = *Spawn(R"(<Object><EquipItem effectValues="1, 2.5" improveLevel="1">
                                <descr en="$value and $value%"/></EquipItem></Object>)")
                         .Get<EquipItem>();
  EXPECT_EQ(item.GetDescr(), "2.5 and 2.5%");
  EXPECT_EQ(item.GetUpgradePrice(), 100);

  const Vec4 bare = stats();
  // Each vector marks with 1 the stat that the effect raises, and the loop multiplies it by 2.5. A
  // zero vector means that none of the four may move.
  const std::pair<EquipItem::Effect, Vec4> cases[] = {
      {Evasion, {1, 0, 0, 0}},      {CriticalChance, {0, 1, 0, 0}}, {Power_Pickaxe, {0, 0, 1, 0}},
      {Power_Pistol, {0, 0, 0, 1}}, {Power_All, Vec4(0)},           {Accuracy, Vec4(0)}};
  for (const auto& [effect, raised] : cases) {
    item.effect = effect;
    item.ApplyEffect();
    EXPECT_EQ(stats(), bare + raised * 2.5f) << EnumName(effect);
    item.RemoveEffect();
    // Compared exactly, so removing an effect must leave no remainder for the next case.
    EXPECT_EQ(stats(), bare) << EnumName(effect);
  }
}

TEST_F(Pickups, ALevelFileWithoutAnEventKeepsTheTemplates) {
  GameItem& item = Lay("Credit", R"(customEvent="Own")");
  // A missing attribute keeps the value the item already has, whereas an empty one replaces it, as
  // the second load shows.
  item.LoadEditorComponentData(XmlElement::Parse("<ItemsObject/>"));
  XmlElement written;
  EXPECT_EQ(item.SaveEditorComponentData(written).Text("Event"), "Own");
  item.LoadEditorComponentData(XmlElement::Parse(R"(<ItemsObject Event=""/>)"));
  EXPECT_EQ(item.customEvent, "");
}

}  // namespace
}  // namespace vt
