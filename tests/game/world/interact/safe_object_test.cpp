/*
 * Checks the safe from the keypad to the loot: a wrong code, its correction, a second visit to
 * open the door, and the items paid out. It also checks that bad item numbers in a level file are
 * refused.
 */
#include "game/world/interact/safe_object.h"

#include "game/state/bag.h"
#include "game/world/interact/interact_test.h"

namespace vt {
namespace {

using Safes = InteractTest;

TEST_F(Safes, OpensOnceForItsCodeAndPaysOutWhatWasChosen) {
  SafeObject& safe =
      Approach<SafeObject>("Safe", R"(SafeObject.password="42" SafeObject.openCustomEvent="Beat"
      SafeObject.item1index="0" SafeObject.item3index="2")");
  Use();
  // The code is 42, so 43 must leave the safe locked and the handle without effect.
  TapAll("//NumPad", "4 3 ../ButtonConfirm ../../ButtonPull");
  Pass(1);
  EXPECT_TRUE(safe.isLocked && InCloseUp());
  // Erase takes off just the last digit: 43 becomes 4, and 2 makes it 42. Cancelling afterwards
  // must keep the safe unlocked.
  TapAll("//NumPad", "Erase 2 ../ButtonConfirm ../../ButtonCancel");
  EXPECT_FALSE(safe.isLocked || InCloseUp());
  EXPECT_EQ(safe.inputPassword->text, "");

  StepAway();
  StepUp();
  Use();
  // The second pull must not send the event again.
  TapAll("//UI", "ButtonPull ButtonPull");
  Pass(1);
  EXPECT_EQ(Heard(), "Beat()");
  EXPECT_NEAR(safe.At("Safe/safe_door").localEuler().y, 210, 0.1f);
  EXPECT_FALSE(InCloseUp() || HeroIsLocked() || safe.visualMarker->active());

  Tap(Hud().safeItemsInformer->At("//ButtonTake"));
  Pass(0.5f);
  // Items 1 and 3 were chosen and item 2 was not, which leaves two.
  EXPECT_EQ(LevelEngine::Instance()->itemsFromChestsParent->childCount(), 2);
  EXPECT_GT(Bag::Instance()->credit, 0);
  EXPECT_GT(Bag::Instance()->spares, 0);
}

TEST_F(Safes, AnEmptyCodeIsNeverRight) {
  SafeObject& safe = Approach<SafeObject>("Safe");
  safe.ClickOnConfirm();
  EXPECT_TRUE(safe.isLocked);
}

TEST_F(Safes, ALevelFileCannotNameAnItemThatItDoesNotHave) {
  SafeObject& safe = Approach<SafeObject>("Safe");
  // Both -1 and 99 lie outside the list of items; 0 is valid.
  const auto element = XmlElement::Parse(R"(<Safe Item1Index="-1" Item2Index="99" Item3Index="0"/>)");
  EXPECT_THROW(safe.LoadEditorComponentData(element), FileError);
}

}  // namespace
}  // namespace vt
