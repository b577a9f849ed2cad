/*
 * Checks how the animator turns parameters and triggers into poses: a test spawns a small figure,
 * lets frames pass and reads the joints back. Four of the tests share the figure "a" and its
 * "base" controller. The clips there hold a joint at one telling x, so a measured x shows which
 * clips were mixed, and events written to the probe's journal show which clip got far enough to
 * send them. The last two tests bring their own objects, a window that runs on real time and an
 * arm that reaches for a grip.
 */
#include "runtime/animation/animator.h"

#include "runtime/animation/hand_pose.h"
#include "runtime/scene/probe.h"

namespace vt {
namespace {

// Strafe and Move are both resting states. Strafe is listed first but needs Aiming, so Move is
// what remains without it. "limping" redefines Walk alone and takes the other clips and states
// from "base".
constexpr std::string_view kControllers = R"(<Controllers>
  <Controller name="base">
    <State name="Strafe" resting="true" when="Aiming" blend="X, Y">
      <Motion clip="Stand"/><Motion clip="Walk" at="1 0"/><Motion clip="Run" at="0 1"/>
    </State>
    <State name="Move" resting="true" blend="X">
      <Motion clip="Stand"/><Motion clip="Walk" at="1"/><Motion clip="Run" at="2"/>
    </State>
    <State name="Swing" layer="Upper"><Motion clip="High"/><Motion clip="Low"/></State>
    <State name="Death" hold="true" wholeBody="true" fade="0.5"/>
    <Clip name="Stand" length="1" loop="true"><Track of="leg" pos.x="0"/></Clip>
    <Clip name="Walk" length="1" loop="true"><Track of="leg" pos.x="10"/><Track of="arm" pos.x="1"/></Clip>
    <Clip name="Run" length="1" loop="true"><Track of="leg" pos.x="30"/></Clip>
    <Clip name="High" length="1"><Track of="arm" pos.x="8"/><Event at="0.5" send="Note" with="high"/></Clip>
    <Clip name="Low" length="1"><Track of="arm" pos.x="8"/><Event at="0.5" send="Note" with="low"/></Clip>
    <Clip name="Death" length="0.2"><Track of="leg" pos.x="-10"/></Clip>
  </Controller>
  <Controller name="limping" extends="base">
    <Clip name="Walk" length="1" loop="true"><Track of="leg" pos.x="4"/></Clip>
  </Controller>
</Controllers>)";

class AnimatorTest : public ProbeTest {
protected:
  void SetUp() override {
    UseContent({{"controllers/a.xml", kControllers}});
    animator = Spawn(R"(<Object name="a"><Probe/><Animator controller="base"/>
      <Object name="leg"/><Object name="arm" pos="-1 0 0"/></Object>)")
                   .Get<Animator>();
    // Runs one frame and empties the journal, so that a test reads just the notes it caused
    // itself.
    Step();
    Journal();
  }

  float X(std::string_view joint) const { return animator->At(joint).localPosition().x; }

  Ref<Animator> animator;
};

TEST_F(AnimatorTest, ParametersChooseAndBlendTheRestingState) {
  // Without aiming, X mixes neighbouring motions: 0.5 lies halfway between Stand (0) and Walk (10)
  // and gives 5, 1.5 gives 20, and 9 or -1 stop at the end motions, 30 and 0. While aiming, X and
  // Y choose together: (0, 1) is Run alone, and (1, 1) is half Walk and half Run, (10 + 30) / 2 =
  // 20.
  const struct {
    bool aiming;
    float x, y, leg;
  } cases[] = {{false, 0.5f, 1, 5}, {false, 1.5f, 0, 20}, {false, 9, 0, 30}, {false, -1, 0, 0},
               {true, 0, 1, 30},    {true, 1, 1, 20},     {true, 0, 0, 0}};
  for (const auto& [aiming, x, y, leg] : cases) {
    animator->SetBool("Aiming", aiming);
    animator->SetFloat("X", x);
    animator->SetFloat("Y", y);
    Pass(1);
    EXPECT_NEAR(X("leg"), leg, 0.05f) << aiming << ' ' << x << ' ' << y;
  }
  EXPECT_NEAR(X("arm"), -1, 0.01f) << "a joint that no clip drives goes back to how it was authored";
}

TEST_F(AnimatorTest, TheUpperLayerTakesOnlyItsJointsAndItsMotionsTakeTurns) {
  animator->SetFloat("X", 1);
  animator->SetTrigger("Swing");
  Pass(0.8f);
  EXPECT_NEAR(X("arm"), 8, 0.01f);
  EXPECT_NEAR(X("leg"), 10, 0.05f);
  // By now 1.3 seconds have gone by and the one-second swing is over, so the arm falls back to the
  // 1 that Walk gives it.
  Pass(0.5f);
  EXPECT_NEAR(X("arm"), 1, 0.01f);

  animator->SetTrigger("Swing");
  Pass(2);
  // The first swing plays Low and the second High, although High is listed first.
  EXPECT_EQ(Journal(), "a:low a:high");
}

TEST_F(AnimatorTest, DeathFadesInHoldsAndCutsTheSwingShort) {
  animator->SetTrigger("Swing");
  animator->SetTrigger("Death");
  // Fifteen frames are 0.25 seconds, half of the 0.5 fade, so the leg is halfway from Stand's 0 to
  // Death's -10.
  Step(15);
  EXPECT_NEAR(X("leg"), -5, 0.01f);
  Pass(2);
  // Death lasts 0.2 seconds, but hold keeps its last pose. The swing's event at 0.5 never came,
  // because a whole-body state ends the upper layer.
  EXPECT_EQ(X("leg"), -10);
  EXPECT_EQ(Journal(), "");
  EXPECT_THROW(animator->SetTrigger("Dance"), Error);
}

TEST_F(AnimatorTest, AnotherControllerKeepsParametersAndStateButDropsTheSwing) {
  animator->SetFloat("X", 1);
  animator->SetTrigger("Swing");
  // X stays 1 across the change, so the leg follows the new Walk to 4 and not the old one to 10.
  animator->SetController(Asset<Controller>::Parse("limping"));
  Pass(1);
  EXPECT_NEAR(X("leg"), 4, 0.05f);
  EXPECT_EQ(Journal(), "");

  // The controller changes before a frame has passed, so a state that was only just asked for must
  // be carried over too.
  animator->SetTrigger("Death");
  animator->SetController(Asset<Controller>::Parse("base"));
  Pass(1);
  EXPECT_EQ(animator->StateName(), "Death");
}

TEST_F(AnimatorTest, AWindowPlaysItsOwnClipWhilePausedEachTimeItIsShown) {
  Object& window = Spawn(R"(<Object active="false"><Animator realTime="true">
    <Clip name="Show"><Track scale="0: 3, 1: 2"/></Clip></Animator></Object>)");
  Time::SetScale(0);
  for (int i = 0; i < 2; ++i) {
    // The trigger is sent while the window is still hidden and has to wait until it is shown.
    window.Send("SetTrigger", "Show");
    window.Show();
    Step();
    // One frame into the clip the scale is 3 - 1/60, about 2.983, hence the tolerance. The second
    // round shows that the clip starts over after a Hide.
    EXPECT_NEAR(window.localScale().x, 3, 0.02f);
    Pass(2);
    EXPECT_EQ(window.localScale().x, 2);
    window.Hide();
  }
}

TEST_F(AnimatorTest, AHandReachesItsGripOrPointsAtIt) {
  Object& figure = Spawn(R"(<Object rot="0 70 0" scale="2">
    <HandPose leftHand="//hand" rightHand="//hand"><Grip right="grip"/></HandPose>
    <Object name="grip" pos="0.1 0.9 0.4"/>
    <Object pos="0.3 1 0"><Object name="forearm" pos="0 -0.3 0"><Object name="hand" pos="0 -0.4 0"/></Object></Object>
  </Object>)");
  // The arm is 0.3 + 0.4 = 0.7 long from its shoulder at (0.3, 1, 0). The grip is about 0.46 away,
  // so the hand can reach it with a bent elbow.
  figure.Get<HandPose>()->Hold(0);
  Pass(0.5f);
  EXPECT_THAT(figure.At("//hand").position(), IsNear(figure.At("grip").position(), 0.001f));
  EXPECT_LT(figure.ToLocal(figure.At("//forearm").position()).y, 0.9f) << "the elbow hangs down";

  figure.At("grip").SetLocalPosition({0.3f, 1, 5});
  Step();
  // The grip is now 5 away, so the arm is stretched straight towards it and the hand ends 0.7 in
  // front of the shoulder. Comparing in the figure's own space takes its turn and its scale of 2
  // out of the sum.
  EXPECT_THAT(figure.ToLocal(figure.At("//hand").position()), IsNear(Vec3(0.3f, 1, 0.7f), 0.005f));
  // There is a single Grip, so 0 is the only valid index.
  EXPECT_THROW(figure.Get<HandPose>()->Hold(1), Error);
}

}  // namespace
}  // namespace vt
