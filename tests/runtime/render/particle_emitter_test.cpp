/*
 * Counts and follows particles after spells of simulated time. Emitter spawns an object with the
 * given attributes, Pass lets time run, and the particles left alive are compared with what rate,
 * burst and lifetime should yield.
 */
#include "runtime/render/particle_emitter.h"

#include "support/world_test.h"

namespace vt {
namespace {

class ParticleEmitterTest : public WorldTest {
protected:
  ParticleEmitter& Emitter(std::string_view attributes) {
    return *Spawn(fmt::format("<Object><ParticleEmitter {}/></Object>", attributes)).Get<ParticleEmitter>();
  }
};

TEST_F(ParticleEmitterTest, EmitsByRateAndBurstForAsLongAsItsCycleSays) {
  // The default cycle lasts a second, so in 2.5 seconds bursts of 7 come at 0, 1 and 2 and make
  // 21, while without looping the rate of 10 stops after 10. With a lifetime of 1, only the last
  // second's 10 are still alive.
  const std::pair<const char*, int> aliveAfterTwoAndAHalfSeconds[] = {
      {R"(rate="10" lifetime="9")", 25},
      {R"(rate="10" lifetime="1")", 10},
      {R"(rate="10" lifetime="9" looping="false")", 10},
      {R"(rate="10" lifetime="9" playbackSpeed="2")", 50},
      {R"(burst="7" lifetime="9")", 21},
      {R"(burst="7" lifetime="9" looping="false")", 7},
      {R"(burst="7" rate="10" playOnEnable="false")", 0},
  };
  for (const auto& [attributes, alive] : aliveAfterTwoAndAHalfSeconds) {
    const ParticleEmitter& emitter = Emitter(attributes);
    Pass(2.5f);
    EXPECT_NEAR(emitter.particles().size(), alive, 1) << attributes;
  }
}

TEST_F(ParticleEmitterTest, StoppingReachesChildrenAndLetsParticlesLiveOn) {
  Object& steam =
      Spawn(R"(<Object><ParticleEmitter/><Object><ParticleEmitter rate="60"/></Object></Object>)");
  const ParticleEmitter& child = *steam.Child(0).Get<ParticleEmitter>();
  Pass(0.5f);
  steam.Get<ParticleEmitter>()->Stop();
  Pass(0.25f);
  // Half a second at 60 a second gives 30. Had the parent's Stop not reached the child, there
  // would be about 45 by now.
  EXPECT_NEAR(child.particles().size(), 30, 1);
  steam.Get<ParticleEmitter>()->Clear();
  EXPECT_TRUE(child.particles().empty());
}

TEST_F(ParticleEmitterTest, ParticlesFallInGameTimeAndLeaveTheGamesRandomNumbersAlone) {
  // Notes the first number after the seed and then seeds again. If the emitter drew from the same
  // generator, the last check would get a later number.
  Random::Seed(5);
  const float expected = Random::Range(0, 1);
  Random::Seed(5);

  ParticleEmitter& emitter = Emitter(R"(speed="2" gravity="1" lifetime="5 6")");
  emitter.Emit(1);
  Pass(1);
  // The second pass runs at time scale 0 and must not move the particle. One second of fall is 9.8
  // / 2 = 4.9 metres, with 2 metres forward from its speed.
  Time::SetScale(0);
  Pass(1);
  EXPECT_THAT(emitter.particles()[0].position, IsNear(Vec3(0, -4.9f, 2), 0.15f));
  EXPECT_EQ(Random::Range(0, 1), expected);
}

}  // namespace
}  // namespace vt
