/*
 * Checks the upgrades window across its categories: character stats and perks, carried and worn
 * items, weapons, abilities and buildings. The cases set up the hero, bag, guns and building
 * catalogue, open a category with Open, buy through buttons or direct messages, and compare
 * prices, effects and captions. Direct messages matter because a button hides at the last step,
 * while the handler behind it must still refuse to charge.
 */
#include "game/interface/windows/upgrades/upgrades_window.h"

#include "game/interface/windows/upgrades/upgrades_window_building_panel.h"
#include "game/interface/windows/upgrades/upgrades_window_psi_panel.h"
#include "game/interface/windows/upgrades/upgrades_window_weapon_panel.h"
#include "game/kit/widgets/qolt_common.h"
#include "game/state/battle_arena_buildings_bd.h"
#include "game/state/perks_bd.h"
#include "game/world/arena/buildings/battle_arena_building.h"
#include "game/world/arena/buildings/totem_patronage_ai.h"
#include "game/world/arena/buildings/turrets.h"
#include "game/world/items/equip_item.h"
#include "game/world/player/perks/player_perk.h"
#include "game/world/player/perks/psi.h"
#include "game/world/player/weapons/weapon_mastery.h"
#include "runtime/text/markup.h"
#include "runtime/ui/groups.h"
#include "runtime/ui/slider.h"
#include "window_test.h"

namespace vt {
namespace {

using testing::HasSubstr;

class Upgrades : public WindowTest {
protected:
  Upgrades() : WindowTest("UpgradesWindow") {}

  void Open(std::string_view category) {
    Press(Key::I);
    Click(fmt::format("Menu/{}", category));
  }
  int LitPips(std::string_view row) {
    int lit = 0;
    // A pip is lit when its first child is active; the bool adds 0 or 1.
    for (const Object& pip : Part(row).children()) lit += pip.Child(0).active();
    return lit;
  }
  // Orange marks a price the bag cannot pay.
  bool IsOrange(std::string_view price) { return Part(price).Get<Text>()->color == QOLTCommon::ColorOrange; }
  void Carry(std::string_view ident) {
    bag.AddItemInBag(*Content::Get().Template(fmt::format("EquipItems/{}", ident)).Get<EquipItem>());
  }

  UpgradesWindow& upgrades = *UpgradesWindow::Instance();
};

TEST_F(Upgrades, StatsCostOneMoreZEachStepAndStopAtTheFifth) {
  // The next step costs one more than the steps already owned: here 3, which uses up all the z.
  // The second click finds none left, so the step stays at 3 and the price of 4 turns orange.
  Hero().hpUpgardeStep = 2;
  // Health is cut to whole points, not rounded, and 7 of 10 experience gives 70%.
  Hero().hp = 64.9f;
  Hero().currExp = 7;
  Hero().expToLevel = 10;
  bag.z = 3;
  Open("Character");
  EXPECT_EQ(TextOf("HP/_value"), "64/" + ToText(Hero().GetMaxHP()));
  EXPECT_EQ(TextOf("EXP/_value"), "Level 1 | 70%");
  EXPECT_FALSE(IsOrange("Health/ButtonUpgrade/Price/_value"));

  Click("Health/ButtonUpgrade");
  Click("Health/ButtonUpgrade");
  EXPECT_EQ(TextOf("STATUS/Z/_value"), "0");
  EXPECT_EQ(LitPips("Health/Value"), 3);
  EXPECT_EQ(TextOf("Health/ButtonUpgrade/Price/_value"), "4");
  EXPECT_TRUE(IsOrange("Health/ButtonUpgrade/Price/_value"));

  bag.z = 100;
  // Five steps cost 1 + 2 + 3 + 4 + 5 = 15, which leaves 85. The last two calls must neither
  // charge nor raise the step.
  for (int i = 0; i < 7; ++i) upgrades.ClickUpgradeArmor();
  EXPECT_EQ(Hero().armorUpgradeStep, 5);
  EXPECT_EQ(Hero().energyUpgradeStep, 0);
  EXPECT_EQ(bag.z, 85);
  EXPECT_FALSE(Shown("Armor/ButtonUpgrade"));
}

TEST_F(Upgrades, APerkIsImprovedTwiceAndItsEffectReplaced) {
  const PlayerPerk& perk = *Content::Get().Template("perks/Evasion").Get<PlayerPerk>();
  Hero().AddPerk(perk, 0);
  bag.z = 20;
  Open("Character");
  EXPECT_FALSE(Shown("NoPerksText"));

  Click(Part("Perks/Content").Child(0));
  // Before the last step the panel also shows the text of the next one; at the last step it shows
  // its own text and nothing more.
  EXPECT_THAT(TextOf("PerkDetails/Window/Descr"), HasSubstr(perk.GetDescr(1)));
  const Text& description = *Part("PerkDetails/Window/Descr").Get<Text>();
  int marks = 0;
  for (const StyledLetter& letter : ParseMarkup(description.text)) {
    if (letter.code != U'˅') continue;
    ++marks;
    // A letter without a size of its own takes that of the whole text, which would fail this
    // check.
    EXPECT_GE(letter.size.value_or(description.size), 1.5f * description.size)
        << "the small letters are set larger";
  }
  EXPECT_EQ(marks, 3);
  Click("PerkDetails//ButtonUpgrade");
  Click("PerkDetails//ButtonUpgrade");
  // Called past the hidden button after the last step: the two paid steps cost 5 together and this
  // one must cost nothing.
  upgrades.PerkInfoPanelImproveAction();
  EXPECT_EQ(bag.z, 15);
  // The effect equals the value of the last step alone, so earlier steps are taken off rather than
  // summed.
  EXPECT_EQ(Hero().evasion, perk.effects[2]);
  EXPECT_EQ(TextOf("PerkDetails/Window/Descr"), perk.GetDescr(2));
  EXPECT_FALSE(Shown("PerkDetails//ButtonUpgrade"));

  // Escape closes one layer at a time, first the details and then the window, and the pause lasts
  // until the window is gone.
  Press(Key::Escape);
  EXPECT_FALSE(Shown("PerkDetails"));
  EXPECT_TRUE(Time::Paused());
  Press(Key::Escape);
  EXPECT_FALSE(window.active());
  EXPECT_FALSE(Time::Paused());
}

TEST_F(Upgrades, ImprovingAnItemNeedsBothCurrenciesAndOnlyAWornOneActs) {
  Hero().criticalChance = 0;
  Carry("ring_critical_chance");
  const EquipItem& ring = *bag.object().Child(0).Get<EquipItem>();
  // The credit would do but the spares fall short, so nothing at all may be deducted and only the
  // spares are marked.
  bag.credit = 60;
  bag.spares = 40;
  Open("Items");
  Click(Part("Carried").Child(0));
  Click("ItemDetails//ButtonUpgrade");
  EXPECT_EQ(bag.credit, 60);
  EXPECT_FALSE(IsOrange("ItemDetails//Credit/_value"));
  EXPECT_TRUE(IsOrange("ItemDetails//Spares/_value"));

  bag.credit = bag.spares = 1000;
  Click("ItemDetails//ButtonUpgrade");
  // The ring has been improved but is still only carried, so the hero gains nothing yet.
  EXPECT_EQ(Hero().criticalChance, 0);
  Click("ButtonEquip");
  Click("Equipped/Slot1");
  // More calls than there are steps left. The chance ends at the value of the last step, and both
  // purses stop at 700.
  for (int i = 0; i < 4; ++i) upgrades.ItemInfoPanelImproveAction();
  EXPECT_EQ(Hero().criticalChance, ring.effectValues[3]);
  EXPECT_EQ(bag.credit, 700);
  EXPECT_EQ(bag.spares, 700);

  Click("ButtonUnEquip");
  EXPECT_EQ(Hero().criticalChance, 0);
  EXPECT_EQ(Part("Carried").childCount(), 1);
  EXPECT_FALSE(Shown("Slot1/Icon"));
}

TEST_F(Upgrades, AFourthItemCannotBeWorn) {
  for (int i = 0; i < 4; ++i) Carry("phase_belt");
  Open("Items");
  for (int i = 0; i < 3; ++i) {
    // Equipping takes an item out of the carried list, so the next one is always at index 0.
    Click(Part("Carried").Child(0));
    Click("ButtonEquip");
  }
  Click(Part("Carried").Child(0));
  EXPECT_FALSE(Shown("ButtonEquip"));
  EXPECT_TRUE(Shown("NoFreeSlot"));
  // Closes the details only; the window itself stays open.
  Press(Key::Escape);
  EXPECT_FALSE(Shown("ItemDetails"));
  EXPECT_TRUE(window.active());
}

TEST_F(Upgrades, EveryTrackIsBoughtToItsLastStepAndNoFurther) {
  // Makes every gun, the ability and each building available, so that all panels can buy.
  for (int i = 0; i < WeaponSlot::kCount; ++i) Gun(i).canEquip = true;
  Arms().GetPsi(0)->canEquip = true;
  for (auto& building : BattleArenaBuildingsBD::Instance()->buildings) building.canBuild = true;
  Open("Weapons");

  for (const Ref<TracksPanel> panel : window.AllInChildren<TracksPanel>()) {
    // A reference to the bag's own field, chosen by the kind of panel: weapons take credit,
    // abilities z and buildings spares. Filling it fills the bag.
    int& purse = panel->Get<UpgradesWindowWeaponPanel>() ? bag.credit
                 : panel->Get<UpgradesWindowPsiPanel>()  ? bag.z
                                                         : bag.spares;
    // Comparing addresses tells whether this panel pays with z; such a panel is checked for two
    // tracks only.
    for (int track = 1; track <= (&purse == &bag.z ? 2 : TracksPanel::kTracks); ++track) {
      SCOPED_TRACE(fmt::format("{}, track {}", panel->object().name, track));
      const Upgrade& upgrade = panel->UpgradeOf(track);
      const Ref<Object> row = panel->object().Find(fmt::format("Track{}", track));
      // A row is visible exactly when its track has steps to buy.
      ASSERT_EQ(row && row->active(), !upgrade.values.empty());

      // The purse holds the sum of all prices plus 1000. If each step is paid once, 1000 is left,
      // and that remainder shows that the surplus calls were refused although there was money for
      // them.
      purse = 1000;
      for (const int price : upgrade.price) purse += price;
      for (int i = 0; i < 9; ++i) panel->object().Send(fmt::format("BuyParam{}", track));
      EXPECT_EQ(purse, 1000);
      // Holds for a track without steps as well, which counts as fully bought from the start.
      EXPECT_TRUE(upgrade.IsMaxUpgrade());
      if (!upgrade.values.empty()) {
        EXPECT_FALSE(row->At("ButtonUpgrade").active());
      }
    }
  }
  EXPECT_EQ(Part("Selector/Pistol/Slider3").Get<Slider>()->value(), 1);
  // Stays at 0 although everything on offer has been bought, whereas the pistol's third track is
  // full.
  EXPECT_EQ(Part("Selector/Pickaxe/Slider3").Get<Slider>()->value(), 0);
}

TEST_F(Upgrades, AWeaponShowsItsTracksAndMasteryAndOnlyOwnedOnesAreListed) {
  Weapon& pistol = Gun(WeaponSlot::kPistol);
  pistol.canEquip = true;
  pistol.rateOfFire = 0.34f;
  pistol.rateOfFireUpgrades = {.values = {0.02f, 0.04f}, .price = {50, 90}};
  // Pays for the first step at 50 and leaves 89, one short of the second at 90. One of two steps
  // puts the slider at 0.5, and 0.34 + 0.02 is shown as 36.
  bag.credit = 139;
  Open("Weapons");
  EXPECT_FALSE(Shown("Selector/Shotgun"));
  // Until a weapon is picked, the category shows its empty notice.
  EXPECT_TRUE(Shown("Categories/Weapons/Nothing"));

  Click("Selector/Pistol");
  for (int i = 0; i < 2; ++i) Click("Content/Pistol/Track4/ButtonUpgrade");
  EXPECT_EQ(bag.credit, 89);
  EXPECT_EQ(TextOf("Content/Pistol/Track4/Descr"), "Rate of fire: 36");
  EXPECT_EQ(Part("Selector/Pistol/Slider4").Get<Slider>()->value(), 0.5f);
  EXPECT_FALSE(Shown("Content/Pistol//Skill"));

  pistol.mastery->AddProgress(pistol.mastery->targetProgress);
  // The mastery changed behind the window's back, so it has to be refreshed before the skill takes
  // the place of the progress.
  upgrades.UpdateWindow();
  EXPECT_TRUE(Shown("Content/Pistol//Skill"));
  EXPECT_FALSE(Shown("Content/Pistol//Progress"));
}

TEST_F(Upgrades, ClosingInTheMiddleOfASwitchLeavesOnePanelFullyShown) {
  Gun(WeaponSlot::kPickaxe).canEquip = Gun(WeaponSlot::kPistol).canEquip = true;
  Open("Weapons");
  // Starts both switches and closes the window before either has had time to finish. After
  // reopening, no panel may be left half faded or shown beside another.
  upgrades.SwitchCategory("Weapons");
  upgrades.SwitchCurrentWeapon(WeaponSlot::kPistol);
  Press(Key::Escape);
  Press(Key::I);
  Pass(1);
  EXPECT_FALSE(Shown("Content/Pickaxe"));
  EXPECT_TRUE(Shown("Content/Pistol"));
  EXPECT_EQ(Part("Content/Pistol").Get<OpacityGroup>()->opacity, 1);
  EXPECT_EQ(Part("Categories").Get<OpacityGroup>()->opacity, 1);
}

TEST_F(Upgrades, BonusAmmoNeedsRoomAndAnAllowance) {
  StartServices();
  Weapon& quasar = Gun(WeaponSlot::kQuasar);
  quasar.canEquip = true;
  // A full bag: the click must not use up the single allowance.
  quasar.bagAmmo = quasar.GetMaxBagAmmo();
  provider.adRewardQuasarLeft = 1;
  Open("Weapons");
  Click("Selector/Quasar");
  Click("Content/Quasar//ButtonBonusAmmo");
  EXPECT_EQ(TextOf("Content/Quasar//_count"), "Remaining: 1 / 5");

  quasar.bagAmmo = 0;
  Click("Content/Quasar//ButtonBonusAmmo");
  // Repeats the claim past the button. With the allowance at 0 it must give no ammunition and log
  // no second event.
  Part("Content/Quasar").Send("SendBonusAmmoToPlayer", WeaponSlot::kQuasar);
  EXPECT_EQ(quasar.bagAmmo, 2);
  EXPECT_EQ(provider.adRewardQuasarLeft, 0);
  EXPECT_TRUE(Shown("Content/Quasar//LIMIT"));
  EXPECT_THAT(Logged(), testing::ElementsAre(R"(reward_from_upgrade_panel{"weapon":"6"})"));
}

TEST_F(Upgrades, ABadgeStaysUntilItsCategoryIsViewed) {
  // Both badges are lit, but viewing the abilities clears only its own; the one for items waits
  // until that category is opened.
  provider.newItemMarker = provider.newPsiMarker = true;
  Open("Abilities");
  EXPECT_FALSE(provider.newPsiMarker);
  EXPECT_FALSE(Shown("Menu/Abilities/Marker"));
  EXPECT_TRUE(Shown("Menu/Items/Marker"));
  EXPECT_FALSE(Shown("Menu/Weapons/Marker"));
  EXPECT_FALSE(Shown("EnergyShot"));
}

TEST_F(Upgrades, CaptionsAgreeWithWhatTheyDescribe) {
  // The base numbers on the panels are stored apart from the objects they describe, so a change to
  // one without the other would make the captions wrong.
  EXPECT_EQ(Part("EnergyShot").Get<UpgradesWindowPsiPanel>()->param1BaseValue,
            Arms().GetPsi(0)->Get<PsiEnergyShot>()->mainPower);

  auto& catalogue = BattleArenaBuildingsBD::Instance()->buildings;
  ASSERT_EQ(upgrades.buildingsContent->childCount(), std::ssize(catalogue));
  for (const auto panel : window.AllInChildren<UpgradesWindowBuildingPanel>()) {
    const BattleArenaBuildingBdItem& entry = catalogue.at(panel->buildingIndex);
    const BattleArenaBuilding& building = *entry.buildingGO->Get<BattleArenaBuilding>();
    SCOPED_TRACE(entry.ident);
    EXPECT_EQ(panel->object().name, entry.ident);
    EXPECT_EQ(panel->param2BaseValue, building.spendEnergy);
    EXPECT_EQ(panel->param4BaseValue, building.baseAttackDistance * 100);
    // The first caption depends on the kind of building: attack power for a turret, base effect
    // for a totem.
    if (const auto turret = building.Get<TurretAI>()) {
      EXPECT_EQ(panel->param1BaseValue, turret->attackPower);
    } else if (const auto totem = building.Get<TotemPatronageAI>()) {
      EXPECT_EQ(panel->param1BaseValue, totem->baseEffectValue);
    }
  }

  // Step 0 means that the first value already applies. It lowers the energy cost, 10 - 3 = 7, but
  // raises the range, where 0.08 adds 8 to a base of 100.
  catalogue[0].upgrade2 = {.currUpgradeStep = 0, .values = {3}, .price = {1}};
  catalogue[0].upgrade4 = {.currUpgradeStep = 0, .values = {0.08f}, .price = {1}};
  Part("Categories/Buildings/Content/TurretBlaster").Get<UpgradesWindowBuildingPanel>()->param2BaseValue = 10;
  Open("Buildings");
  EXPECT_EQ(TextOf("Categories/Buildings/Content/TurretBlaster/Track2/Descr"), "Energy cost: 7");
  EXPECT_EQ(TextOf("Categories/Buildings/Content/TurretBlaster/Track4/Descr"), "Range: 108%");
}

}  // namespace
}  // namespace vt
