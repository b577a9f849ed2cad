/*
 * Checks when colliders tell each other that they touch and part. Objects made by Put carry a
 * Witness, and the witnesses write into one shared string, so its text shows the order of notices
 * across objects. "a+b" means that a heard b enter, and "a-b" that a heard it leave. Tests move or
 * switch objects, then let Heard run a few frames and compare what was written.
 */
#include "runtime/physics/collider.h"
#include "support/world_test.h"

namespace vt {
namespace {

/// Writes down its notices, and flies forward at `speed`.
class Witness : public Component {
public:
  void OnTriggerEnter(Collider& other) override {
    *heard += fmt::format("{}{}+{} ", _started ? "" : "unstarted ", object().name, other.object().name);
    // Runs after the line is written, so a reaction that switches the object off does not lose the
    // notice.
    if (onEnter) onEnter(other);
  }
  void OnTriggerExit(Collider& other) override {
    *heard += fmt::format("{}-{} ", object().name, other.object().name);
  }

  // Not owned, and used without a check, so it must be set before the first notice. Put does this
  // right after adding the witness.
  std::string* heard = nullptr;
  std::function<void(Collider&)> onEnter;
  float speed = 0;

private:
  void OnStart() override { _started = true; }
  void OnPhysicsStep() override {
    object().SetPosition(object().position() + kForward * speed * Time::Delta());
  }

  bool _started = false;
};

class TriggerTest : public WorldTest {
protected:
  enum Kind { kSolid, kTrigger };

  Object& Put(std::string_view name, std::string_view layer, Kind kind, float z, float size = 1) {
    Object& object = Spawn(fmt::format(
        R"(<Object name="{0}" layer="{1}" pos="0 0 {2}"><BoxCollider trigger="{3}" size="{4} {4} {4}"/></Object>)",
        name, LayerTable::Get().Find(layer), z, kind == kTrigger, size));
    object.Add<Witness>().heard = &_heard;
    return object;
  }

  /// The notices of the next few physics steps.
  std::string Heard() {
    Step(4);
    // Hands out the text and leaves an empty one, so each call tells just what is new.
    return std::exchange(_heard, {});
  }

private:
  std::string _heard;
};

TEST_F(TriggerTest, BothSidesHearOnceAndExitsComeFirst) {
  Put("near", "Interact", kTrigger, 0);
  Put("far", "Interact", kTrigger, 50);
  Put("passed", "Interact", kTrigger, 25);
  Object& hero = Put("hero", "Hero", kSolid, 50);
  EXPECT_EQ(Heard(), "far+hero hero+far ");
  // The centres are 0.9 apart and the boxes 1 wide, so they still touch and nothing is repeated.
  hero.SetPosition({0, 0, 50.9f});
  EXPECT_EQ(Heard(), "");
  // Being placed elsewhere is a jump and not a flight: the trigger at 25 lies between the two
  // places and hears nothing.
  hero.SetPosition({});
  EXPECT_EQ(Heard(), "hero-far far-hero hero+near near+hero ");
  // Moving the collider within its object to 1.1 ends the contact, although the object stays where
  // it is.
  hero.Get<Collider>()->SetCenter({1.1f, 0, 0});
  EXPECT_EQ(Heard(), "hero-near near-hero ");
}

TEST_F(TriggerTest, APairNeedsLayersThatMeetAndATrigger) {
  Put("enemy", "Enemy", kSolid, 0);
  Put("pickup", "Pickup", kTrigger, 0);
  Put("solid", "Trap", kSolid, 0);
  // Enemy and solid touch but neither is a trigger; the shot is a trigger but was told to ignore
  // the enemy. The other pairs here are on layers that do not meet.
  Put("spit", "EnemyShot", kTrigger, 0).Get<Collider>()->Ignore(*world->Find("enemy")->Get<Collider>());
  EXPECT_EQ(Heard(), "");
  Put("wake", "WakeDetector", kTrigger, 0);
  // Two triggers may notice each other too, as wake and pickup do.
  EXPECT_EQ(Heard(), "wake+enemy enemy+wake wake+pickup pickup+wake ");
}

TEST_F(TriggerTest, SwitchingOnIsAnEntryAndSwitchingOffIsNoExit) {
  Object& jet = Put("jet", "Trap", kTrigger, 0);
  Object& hero = Put("hero", "Hero", kSolid, 0);
  Heard();
  jet.Hide();
  EXPECT_EQ(Heard(), "");
  jet.Show();
  EXPECT_EQ(Heard(), "jet+hero hero+jet ");
  // Off and on again before a frame has passed still counts as a new entry, and the side that was
  // switched on now hears first.
  hero.Get<Collider>()->SetEnabled(false);
  hero.Get<Collider>()->SetEnabled(true);
  EXPECT_EQ(Heard(), "hero+jet jet+hero ");
  jet.Destroy();
  Step();
  // The jet is gone, so leaving its place brings no exit.
  hero.SetPosition({9, 0, 0});
  EXPECT_EQ(Heard(), "");
}

TEST_F(TriggerTest, NoticesWaitWhileTheGameIsPaused) {
  Time::SetScale(0);
  Put("jet", "Trap", kTrigger, 0);
  Put("hero", "Hero", kSolid, 0);
  // The contact is not lost while time stands still; it is reported once the steps run again.
  EXPECT_EQ(Heard(), "");
  Time::SetScale(1);
  EXPECT_EQ(Heard(), "jet+hero hero+jet ");
}

TEST_F(TriggerTest, AFastShotMeetsAllOnItsWayInOrderAndEndsInFrontOfTheWall) {
  Put("hidden", "Enemy", kSolid, 8);
  Put("wall", "Wall", kSolid, 6, 0.1f);
  Put("second", "Enemy", kSolid, 4);
  Put("first", "Enemy", kSolid, 0);
  Put("behind", "Enemy", kSolid, -5);
  Object& saw = Put("saw", "HeroShot", kTrigger, -9, 0.2f);
  // Placing the saw here skips "behind", which lies between -9 and 0. From now on it flies by its
  // speed, and that way is searched.
  saw.SetPosition({});
  saw.Get<Witness>()->speed = 500;
  // Switches the saw off at the wall. Enemies leave it on, so it meets two of them first, and
  // "hidden" behind the wall hears nothing.
  saw.Get<Witness>()->onEnter = [&](Collider& other) { saw.SetActive(other.object().name != "wall"); };
  EXPECT_EQ(Heard(), "saw+first first+saw saw+second second+saw saw+wall wall+saw ");
  // The wall's front is at 6 - 0.05 = 5.95, and half the saw's size is 0.1, so it ends at 5.85.
  EXPECT_NEAR(saw.position().z, 5.85f, 0.01f);
}

TEST_F(TriggerTest, AShotThatFliesOnKeepsItsPaceAndExits) {
  Put("enemy", "Enemy", kSolid, 4);
  Object& saw = Put("saw", "HeroShot", kTrigger, 0, 0.2f);
  saw.Get<Witness>()->speed = 500;
  EXPECT_EQ(Heard(), "saw+enemy enemy+saw saw-enemy enemy-saw ");
  // 30 units at a speed of 500 are 0.06 seconds of physics. Meeting the enemy on the way must not
  // cost the saw any of that distance.
  EXPECT_NEAR(saw.position().z, 30, 0.01f);
}

}  // namespace
}  // namespace vt
