/*
 * Puts optimised objects at the north edge, moves the hero toward and away from them, and checks
 * what sleeps and what wakes. A test builds its object while he is far off, then calls Approach
 * and Leave. These let four frames run after the move, so the expectations that follow see a
 * settled state. Some tests also change an object while it sleeps, to pin down what waking or
 * removing the optimisation may switch back on.
 */
#include "game/world/enemy/monster_test.h"
#include "game/world/optimisation/optimization_component.h"
#include "game/world/props/color_variations.h"
#include "game/world/props/trap_pipe_steam.h"
#include "runtime/animation/animator.h"
#include "runtime/audio/sound_source.h"
#include "runtime/navigation/nav_agent.h"
#include "runtime/render/particle_emitter.h"

namespace vt {
namespace {

/// Things stand at the north edge, and the hero comes and goes.
class OptimisationTest : public MonsterTest {
protected:
  static constexpr Vec3 kEdge{0, 0, 28};

  // The hero starts at z -28, 56 units from kEdge, so whatever a test places there begins out of
  // his range.
  OptimisationTest() { Leave(); }

  // Stops him 12 units short of the edge, at z 16.
  void Approach() { GoTo(kEdge - kForward * 12.0f); }
  void Leave() { GoTo(-kEdge); }
  void GoTo(Vec3 position) {
    MoveHero(position);
    Step(4);
  }

  Object& Prop(std::string_view inside) {
    Object& prop = Spawn(
        fmt::format(R"(<Object layer="1" pos="0 0 28"><BoxCollider trigger="true"/>{}</Object>)", inside));
    Step(4);
    return prop;
  }
};

TEST_F(OptimisationTest, ACalmEnemySleepsUntilTheHeroNearsOrItIsAngered) {
  Enemy& enemy = Monster("Enemy1", kEdge);
  const auto awake = [&] { return enemy.isWork && enemy.animator->running() && enemy.agent->running(); };
  // Neither part may be on; negating awake() would pass with just one of its three parts off.
  EXPECT_FALSE(enemy.isWork || enemy.object().Child(0).active());
  Approach();
  EXPECT_TRUE(awake());
  Leave();
  EXPECT_FALSE(awake());

  // The hero is still far away here, so the hit alone has to wake the enemy, and at once: no frame
  // runs before the check.
  enemy.Hit(hero->object(), 1, false);
  EXPECT_TRUE(awake());
  EXPECT_FALSE(enemy.detector->active());
  Pass(1);
  // Within a second it must have come more than 2 units toward the hero, below z 26.
  EXPECT_LT(enemy.object().position().z, kEdge.z - 2);
}

TEST_F(OptimisationTest, WakingRestoresOnlyWhatWasRunning) {
  // {0} takes the rhythm and {1} whether the light starts active, so one lamp is stored running
  // and the other stored off.
  constexpr std::string_view kLamp = R"(<MeshView/>
    <ColorVariations targetMaterial="." colors="red" behaviourType="{0}"/>
    <GameLight sourceLight="Light" colors="red"/>
    <OptimizationObject ColorVariations="true" GameLight="true"/>
    <Object name="Light" active="{1}"><Light/></Object>)";
  const Object& blinking = Prop(fmt::format(kLamp, "Blink", true));
  const Object& dead = Prop(fmt::format(kLamp, "Static", false));
  EXPECT_FALSE(blinking.Get<ColorVariations>()->enabled() || blinking.At("Light").active());

  Approach();
  EXPECT_TRUE(blinking.Get<ColorVariations>()->enabled() && blinking.At("Light").active());
  EXPECT_FALSE(dead.Get<ColorVariations>()->enabled() || dead.At("Light").active());

  // What the stored scene had off is left to whoever switches it on later.
  dead.At("Light").Show();
  Leave();
  EXPECT_TRUE(dead.At("Light").active());
  EXPECT_FALSE(blinking.At("Light").active());
}

TEST_F(OptimisationTest, AHumStopsAndStartsOnceForEachVisit) {
  const Object& fan = Prop(
      R"(<SoundSource clip="FanLoop" loop="true" playOnEnable="true"/><OptimizationObject SoundSource="true"/>)");
  SoundSource& hum = *fan.Get<SoundSource>();
  EXPECT_FALSE(hum.IsPlaying());
  Approach();
  EXPECT_TRUE(hum.IsPlaying());
  hum.Stop();
  // The hum was stopped by hand while awake, so taking the optimisation off must not start it
  // again.
  fan.Get<OptimizationComponent>()->RemoveOptimization();
  EXPECT_FALSE(hum.IsPlaying());
}

TEST_F(OptimisationTest, SteadySteamIsNeverAnUnseenWall) {
  constexpr std::string_view kPipe =
      R"(<TrapPipeSteam workType="{}" fx="Steam" hitTrigger="Hit" stopCollision="Stop"/>
    <OptimizationObject trapPipeSteam="."/>
    <Object name="Steam"><ParticleEmitter playOnEnable="false"/><SoundSource/></Object><Object name="Hit"/><Object name="Stop"/>)";
  const TrapPipeSteam& steady = *Prop(fmt::format(kPipe, "Persist")).Get<TrapPipeSteam>();
  TrapPipeSteam& jets = *Prop(fmt::format(kPipe, "Period")).Get<TrapPipeSteam>();
  EXPECT_TRUE(steady.fx->running());
  EXPECT_FALSE(jets.fx->running());

  // The type changes while the pipe sleeps; the steam must then be both running and playing once
  // the hero is near.
  jets.SetWorkType(TrapPipeSteam::WorkType::Persist);
  Approach();
  EXPECT_TRUE(jets.fx->running() && jets.fx->playing());
}

}  // namespace
}  // namespace vt
