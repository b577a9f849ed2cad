/*
 * Follows a chest from the key press to the payment of one or both of its items. Opening spends
 * the chest at once and shows the selector window; choosing there drops the winnings, which end up
 * in the bag. The fixture's chest offers credits first and spares second, ten of each, so the pair
 * from Winnings tells which were paid. Open and Choose also let time pass, for the window and the
 * payment need it.
 */
#include "game/world/items/items_chest.h"

#include "game/interface/hud_test.h"
#include "game/interface/windows/chest_item_selector.h"
#include "game/kit/ads/ads_manager.h"
#include "game/state/achievements_bd.h"
#include "game/state/bag.h"
#include "game/world/floor/level_engine.h"
#include "game/world/items/game_item.h"
#include "game/world/optimisation/optimization_component.h"
#include "runtime/core/lists.h"
#include "runtime/render/mesh_view.h"

namespace vt {
namespace {

/// The hero stands at a chest of credits or spares.
class Chests : public HudTest {
protected:
  void Open() {
    Press(Key::E);
    Pass(1);
  }
  void Choose(std::string_view button) {
    Tap(window.At(button));
    Pass(0.2f);
  }
  static std::pair<int, int> Winnings() { return {Bag::Instance()->credit, Bag::Instance()->spares}; }

  // The two indexes select the chest's offers: 0 is credits and 2 is spares.
  ItemsChest& chest = StartFloor(R"(<Edit path="INTERACT">
    <Object name="Chest" use="Other/ItemsChest" pos="0 0 -1.3" ItemsChest.item1index="0" ItemsChest.item2index="2"/>
  </Edit>)")
                          .At<ItemsChest>("INTERACT/Chest");
  ChestItemSelector& window = *Hud().chestItemSelector;
};

TEST_F(Chests, PaysTheChosenItemOnceAndIsSpent) {
  const MeshView& lid = *chest.shaderTwinkleGo2->Get<MeshView>();
  // A closed chest is tinted to catch the eye; opening must bring its colour back to white.
  EXPECT_LT(lid.color.b, 1);
  EXPECT_FALSE(chest.At("Vector").active());

  Open();
  EXPECT_TRUE(chest.alreadyUsed() && !Time::Paused());
  EXPECT_EQ(lid.color, kWhite);
  // A spent chest drops its marker, its place on the mini map and its optimisation component.
  EXPECT_FALSE(chest.visualMarker->active() || chest.miniMapElement->active() ||
               chest.Get<OptimizationComponent>());
  EXPECT_EQ(FindBy(AchievementsBD::Instance()->achievements, &Achievement::ident, "chest_10")->currProgress,
            1);

  Choose("//Second");
  // A second click, a late advert and another try at the lid.
  window.SelectItem(0);
  window.GetBothItemsForAds();
  chest.OnInteract();
  Pass(0.2f);
  EXPECT_FALSE(window.object().active());
  EXPECT_EQ(Winnings(), std::pair(0, 10));

  // The reward is an ordinary pickup under the engine's parent for chest items, flagged as coming
  // from a chest.
  const Object& dropped = LevelEngine::Instance()->itemsFromChestsParent->Child(0);
  EXPECT_EQ(dropped.name, "Spares");
  EXPECT_TRUE(dropped.Get<GameItem>()->createdFromChest);
}

TEST_F(Chests, AnAdvertPaysBoth) {
  Open();
  Choose("//Both");
  EXPECT_TRUE(window.object().active()) << "With no advert to show, the choice stays";

  AdsManager& ads = *Instantiate(Content::Get().Template("services/ADS")).Get<AdsManager>();
  // Set before Initialize. With adverts switched off, the choice of both items is paid without
  // showing one.
  ads.ShowAds = false;
  ads.Initialize();
  Choose("//Both");
  EXPECT_FALSE(window.object().active());
  EXPECT_EQ(Winnings(), std::pair(10, 10));
}

TEST_F(Chests, StaysShutUnderAttack) {
  Instantiate(Content::Get().Template("Enemy/Enemy1"), {0, 0, 5}, FromEuler({0, 180, 0}));
  Pass(1);
  // Stops the test if the enemy has not engaged the hero, since the refusal would then prove
  // nothing.
  ASSERT_FALSE(Hero().attackers.empty());
  Open();
  EXPECT_FALSE(chest.alreadyUsed() || window.object().active());
}

TEST_F(Chests, ASecondChestWaitsForTheChoiceAtTheFirst) {
  ItemsChest& other = *Spawn(R"(<Object use="Other/ItemsChest" pos="9 0 0"/>)").Get<ItemsChest>();
  Open();
  // Called directly, as the hero still stands at the first chest with its window open.
  other.OnInteract();
  EXPECT_FALSE(other.alreadyUsed());
  Choose("//Second");
  EXPECT_EQ(Winnings(), std::pair(0, 10));
}

}  // namespace
}  // namespace vt
