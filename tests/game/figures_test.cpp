/*
 * Checks the animation data of the figures against what the game needs from it. One test reads
 * controllers and counts the hit events in their attack clips, with no figure spawned. The other
 * spawns the hero, plays the aiming, casting and shooting of each gun, and measures where the gun
 * and the hands end up.
 */
#include "game/register.h"
#include "runtime/animation/animator.h"
#include "runtime/animation/hand_pose.h"
#include "support/world_test.h"

namespace vt {
namespace {

class Figures : public WorldTest {
protected:
  Figures() { RegisterGame(); }

  // The turn of 50 degrees keeps the figure off the world axes, so a direction that is right only
  // for an unturned figure fails.
  Animator& SpawnFigure(std::string_view name) {
    return *Spawn(fmt::format(R"(<Object use="figures/{}" rot="0 50 0"/>)", name)).Get<Animator>();
  }
};

// Without its event an attack would leave the monster busy for good.
TEST_F(Figures, EveryAttackCarriesItsHit) {
  // Each entry names a controller, the state to find in it and the event its clips must send.
  const std::array<std::string_view, 3> attacks[] = {
      {"ripper", "MainAttack", "MainAttackHit"},      {"spitter", "MainAttack", "MainAttackHit"},
      {"bloater", "MainAttack", "MainAttackHit"},     {"crusher", "MainAttack", "MainAttackHit"},
      {"crusher", "SecondAttack", "SecondAttackHit"}, {"hero/pickaxe", "Shoot", "MeleeAttackHit"},
  };
  for (const auto& [controller, trigger, hit] : attacks) {
    const Controller::State* state = Asset<Controller>::Parse(controller)->Find(trigger);
    ASSERT_TRUE(state) << controller;
    // A state may choose among several clips, and each must send the event exactly once: with none
    // the hit is lost, with two it lands twice.
    for (const Controller::Motion& motion : state->motions)
      EXPECT_EQ(std::ranges::count(motion.clip->events, hit, &ClipEvent::send), 1) << controller;
  }
}

TEST_F(Figures, EveryGunIsAimedStraightAheadInBothHands) {
  Animator& hero = SpawnFigure("Hero");
  hero.SetBool("AimingMode", true);
  // Counting starts at 1, so the first child of the weapons is left out.
  for (int index = 1; index < hero.At("//weapons").childCount(); ++index) {
    const Object& gun = hero.At("//weapons").Child(index);
    // The controller is found by the name of the gun's object, so the two names must agree.
    hero.SetController(Asset<Controller>::Parse("hero/" + gun.name));
    hero.Get<HandPose>()->Hold(index);
    hero.SetTrigger("Cast");
    Pass(0.3f);
    hero.SetTrigger("Shoot");
    Pass(1);

    SCOPED_TRACE(gun.name);
    EXPECT_THAT(gun.At("shootPoint").forward(), IsNear(hero.object().forward(), 0.01f));
    EXPECT_THAT(hero.At("//handR").position(), IsNear(gun.position(), 0.01f));
    // The left hand may be 0.08 off its support point, eight times what the right hand is allowed.
    EXPECT_THAT(hero.At("//handL").position(), IsNear(gun.At("support").position(), 0.08f));
  }
}

}  // namespace
}  // namespace vt
