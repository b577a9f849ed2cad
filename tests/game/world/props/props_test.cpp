/*
 * Runs lamps, steam pipes, drips, presses and movers against the clock. Most tests spawn one prop,
 * pass chosen stretches of time and sample its state, so the waits add up: each begins where the
 * last one ended. The samples lie away from the moments of change, which lets small timing
 * differences through but not a wrong rhythm. The steam test builds a whole floor, as it also
 * needs the hero, an enemy and navigation.
 */
#include "game/world/enemy/enemy.h"
#include "game/world/player/player.h"
#include "game/world/props/color_variations.h"
#include "game/world/props/fx_drop_fall.h"
#include "game/world/props/game_light.h"
#include "game/world/props/object_mover.h"
#include "game/world/props/trap_pipe_steam.h"
#include "runtime/navigation/navigation.h"
#include "runtime/render/light.h"
#include "runtime/render/mesh_view.h"
#include "runtime/render/particle_emitter.h"
#include "support/game_test.h"

namespace vt {
namespace {

using Props = GameTest;

TEST_F(Props, ALampBlinksPulsesAndComesToRest) {
  using enum ColorBehaviour::BehaviourType;
  GameLight& lamp = *Spawn(R"(<Object>
    <Light/><GameLight sourceLight="." colors="0 0 0, 1 0 0" currColorIndex="1" behaviourSpeed="2" greyColor="0 0 0"/>
  </Object>)")
                         .Get<GameLight>();
  const auto redAfter = [&](float seconds) {
    Pass(seconds);
    return lamp.sourceLight->color.r;
  };
  EXPECT_FALSE(lamp.enabled());

  lamp.SetBehaviour(Blink);
  // At speed 2 a phase lasts half a second, so samples at 0.4, 0.8 and 1.2 seconds fall in lit,
  // dark and lit phases.
  for (const float red : {1, 0, 1}) EXPECT_EQ(redAfter(0.4f), red);
  lamp.SetBehaviour(PingPong);
  // The pulse starts lit and takes half a second each way, so quarter-second samples give a half,
  // dark, a half, lit and a half.
  for (const float red : {0.5f, 0.0f, 0.5f, 1.0f, 0.5f}) EXPECT_NEAR(redAfter(0.25f), red, 0.08f);
  lamp.SetBehaviour(Static);
  EXPECT_EQ(redAfter(0.3f), 1);
}

// A new rhythm leaves a material's lit colour to `SetColor`, while a light takes the colour chosen last.
TEST_F(Props, ANewRhythmPulsesTowardTheLitColourItHas) {
  using enum ColorBehaviour::BehaviourType;
  Object& lamp = Spawn(R"(<Object>
    <Light/><MeshView/>
    <ColorVariations targetMaterial="." colors="1 0 0, 0 1 0" greyColor="0 0 0 1"/>
    <GameLight sourceLight="." colors="1 0 0, 0 1 0" greyColor="0 0 0 1"/>
  </Object>)");
  ColorVariations& paint = *lamp.Get<ColorVariations>();
  GameLight& light = *lamp.Get<GameLight>();
  const auto halfway = [&] {
    Pass(0.5f);
    return std::pair{paint.targetMaterial->color, light.sourceLight->color};
  };
  // The index changes without SetColor, so the material still has red as its lit colour while the
  // light will turn to green.
  paint.currColorIndex = light.currColorIndex = 1;

  paint.SetBehaviour(PingPong);
  light.SetBehaviour(PingPong);
  const auto [material, glow] = halfway();
  EXPECT_NEAR(material.r, 0.5f, 0.05f);
  EXPECT_EQ(material.g, 0);
  EXPECT_NEAR(glow.g, 0.5f, 0.05f);
  EXPECT_EQ(glow.r, 0);

  // Before any colour is chosen, a material pulses toward clear black.
  paint.targetColor = kClear;
  paint.SetBehaviour(PingPong);
  // Alpha runs from 1 in the grey colour to 0 in clear, so halfway is a half.
  EXPECT_NEAR(halfway().first.a, 0.5f, 0.05f);
  EXPECT_EQ(paint.targetMaterial->color.r, 0);

  paint.SetBehaviour(Static);
  EXPECT_EQ(paint.targetMaterial->color, (Color{0, 1, 0, 1}));
}

TEST_F(Props, JetsOfSteamHurtOnceEachAndSteadySteamOnlyBlocks) {
  // The second pipe stands 2 units from the victim, just as the first does from the hero, so both
  // are struck by the same first jet.
  Object& level = StartFloor(R"(<Object name="Pipe" use="Trap/TrapPipeSteam" pos="0 0 -2"/>
    <Edit path="ENEMY"><Object name="Victim" use="Enemy/Enemy5" pos="0 0 14"/></Edit>
    <Object use="Trap/TrapPipeSteam" pos="0 0 12"/>)");
  auto& pipe = level.At<TrapPipeSteam>("Pipe");
  const Player& hero = *Player::Instance();
  const float health = hero.hp;

  Pass(1.6f);
  EXPECT_EQ(hero.hp, health);
  Pass(0.4f);
  const float hit = health - hero.hp;
  EXPECT_GT(hit, 0);
  EXPECT_EQ(level.At<Enemy>("ENEMY/Victim").hp, level.At<Enemy>("ENEMY/Victim").maxHp - 7);
  level.At("ENEMY").Hide();
  // This reaches 4.6 seconds with no further loss, so the first jet hurt him once; the second
  // lands by 5.2.
  Pass(2.6f);
  EXPECT_EQ(hero.hp, health - hit);
  Pass(0.6f);
  EXPECT_EQ(hero.hp, health - 2 * hit);

  // Two corners are just the start and the end; the line between them passes in front of the pipe,
  // so steady steam there must add a detour.
  const auto goesStraight = [] { return Navigation::FindPath({-3, 0, -1}, {3, 0, -1}).corners.size() <= 2; };
  EXPECT_TRUE(goesStraight());
  pipe.SetWorkType(TrapPipeSteam::WorkType::Persist);
  Pass(4);
  EXPECT_EQ(hero.hp, health - 2 * hit);
  EXPECT_TRUE(pipe.fx->playing());
  EXPECT_FALSE(goesStraight());

  pipe.SetWorkType(TrapPipeSteam::WorkType::Period);
  Pass(1.9f);
  EXPECT_FALSE(pipe.fx->playing()) << "the first jet waits the full delay";
}

TEST_F(Props, ADropRipplesWhenItLands) {
  FxDropFall& leak = *Spawn(R"(<Object use="Environment/FX/Drip" pos="0 1 0"/>)").Get<FxDropFall>();
  leak.SetHeight(5);  // A second's fall.
  EXPECT_THAT(leak.downPlane->position(), IsNear(Vec3(0, 1, 0), 0.001f));
  // Falling 5 units takes about 1.01 seconds, so 0.9 is still too early for a ripple and 1.15 is
  // past the landing.
  Pass(0.9f);
  EXPECT_TRUE(leak.ripple->particles().empty());
  Pass(0.25f);
  EXPECT_EQ(leak.ripple->particles().size(), 1);
  EXPECT_TRUE(leak.drop->particles().empty());
}

TEST_F(Props, AnOffBeatPressRestsBeforeEveryStroke) {
  const Object& ram = Spawn(R"(<Object use="Environment/Objects/PressOffBeat"/>)").Child(0);
  for (int stroke = 0; stroke < 2; ++stroke) {
    Pass(0.9f);
    EXPECT_FLOAT_EQ(ram.localPosition().y, 1.7f);
    Pass(0.6f);
    EXPECT_LT(ram.localPosition().y, 1);
    // Completes a round of 3.05 seconds, so the second pass finds the press resting again before
    // its stroke.
    Pass(1.55f);
  }
}

TEST_F(Props, AMoverWaitsToBeStarted) {
  Object& mover = Spawn(R"(<Object rot="0 90 0"><ObjectMover autoStart="false" speed="3"/></Object>)");
  Pass(1);
  mover.Get<ObjectMover>()->StartMove();
  Pass(1);
  // One second at speed 3 along its turned forward axis, +x; had it not waited, it would be near
  // 6.
  EXPECT_THAT(mover.position(), IsNear(Vec3(3, 0, 0), 0.1f));
}

}  // namespace
}  // namespace vt
