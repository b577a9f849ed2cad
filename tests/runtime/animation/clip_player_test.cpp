/*
 * Plays clips written as markup on a small object tree and checks what they do to fields, in which
 * order their events arrive and which mistakes are refused. SpawnPlayer builds the tree and
 * empties the journal; a test then starts a clip, lets frames pass and reads either the driven
 * field or the journal. Thirty frames make half a second, which is what the expected values are
 * worked out from.
 */
#include "runtime/animation/clip_player.h"

#include "runtime/scene/probe.h"

namespace vt {
namespace {

using testing::HasSubstr;

class ClipPlayerTest : public ProbeTest {
protected:
  /// A probe "a" with these clips, and a child "arm" that has a child "hand".
  ClipPlayer& SpawnPlayer(std::string_view clips, std::string_view attributes = "") {
    // The hand rests at (1, 2, 3), three different numbers, so an axis that a track should leave
    // alone is easy to tell from one it moved.
    Object& object = Spawn(fmt::format(R"(<Object name="a"><Probe/><ClipPlayer {}>{}</ClipPlayer>
      <Object name="arm"><Object name="hand" pos="1 2 3"/></Object></Object>)",
                                       attributes, clips));
    // This frame already counts as playing time for a clip that starts by playOnEnable.
    Step();
    Journal();
    return *object.Get<ClipPlayer>();
  }
};

TEST_F(ClipPlayerTest, KeysGiveTheirValueHalfASecondIn) {
  // Keys without times are spread evenly: "0, 8, 0" over 2 seconds puts 8 at 1, so 0.5 gives 4. In
  // a loop the last value runs back to the first, so "0, 8" over 0.8 has 8 at 0.4 and gives 6 at
  // 0.5. Lag is a share of the length: 0.25 of 0.4 is 0.1, and 0.5 - 0.1 is one whole lap, so 0.
  // "In" squares the progress, 4 * 0.25 = 1. The spline also weighs the outer neighbours, -1 and
  // 0: (1 + 0 + 9 + 0) / 16 = 0.625. A finished clip leaves its last value, 5.
  const struct {
    std::string_view clip, track;
    Vec3 expected;
  } cases[] = {
      {"", R"(pos="0: 0, 1: 2 4 6")", {1, 2, 3}},
      {"", R"(pos.y="0: 0, 2: 4")", {1, 1, 3}},
      {"", R"(pos.x="0: 0, 1 In: 4")", {1, 2, 3}},
      {R"(ease="Step")", R"(pos.x="0: 7, 1: 4")", {7, 2, 3}},
      {R"(length="2")", R"(pos.x="0, 8, 0")", {4, 2, 3}},
      {R"(length="0.8" loop="true")", R"(pos.x="0, 8")", {6, 2, 3}},
      {R"(length="0.4" loop="true")", R"(pos.x="0, 8" lag="0.25")", {0, 2, 3}},
      {R"(length="4" loop="true" ease="Spline")", R"(pos.x="0, 1, 0, -1")", {0.625f, 2, 3}},
      {"", R"(pos.x="0: 0, 0.1: 5")", {5, 2, 3}},
  };
  for (const auto& [clip, track, expected] : cases) {
    ClipPlayer& player = SpawnPlayer(fmt::format(R"(<Clip {}><Track of="hand" {}/></Clip>)", clip, track));
    player.Play();
    Step(30);
    EXPECT_THAT(player.At("arm/hand").localPosition(), IsNear(expected, 0.01f)) << clip << track;
  }
}

TEST_F(ClipPlayerTest, DrivesColoursSwitchesAndEnumerators) {
  ClipPlayer& player =
      SpawnPlayer(R"(<Clip><Track Probe.color="0: #000000, 1: #ff0000" Probe.mood="0.4: Angry"/>
    <Track of="arm" active="0.6: false"/></Clip>)");
  player.Play();
  Step(30);
  EXPECT_NEAR(player.Get<Probe>()->color.r, 0.5f, 0.01f);
  // A colour is blended between its keys, while an enumerator jumps to its value when the key's
  // time, 0.4, is reached.
  EXPECT_EQ(player.Get<Probe>()->mood, Probe::Mood::Angry);
  EXPECT_TRUE(player.At("arm").active());
  // Ten more frames bring the time to about 0.67, past the key at 0.6. Before that key the arm
  // keeps the state it was spawned with.
  Step(10);
  EXPECT_FALSE(player.At("arm").active());
}

TEST_F(ClipPlayerTest, EachEventIsSentOnceALapHoweverLongTheFrame) {
  // The later event is written first, so the expected order shows that events go by time and not
  // by place in the markup. The clips give no length, and the last event, at 1, sets it.
  constexpr auto kEvents = R"(<Event at="1" send="Note" with="end"/><Event at="0" send="Count" with="7"/>)";
  ClipPlayer& player = SpawnPlayer(
      fmt::format(R"(<Clip name="Once">{0}</Clip><Clip name="Loop" loop="true">{0}</Clip>)", kEvents));
  player.Play("Once");
  Pass(3);
  EXPECT_EQ(Journal(), "a:7 a:end");

  player.Play("Loop");
  world->Step(1);
  // This one frame covers a lap and a half, from 1 to 2.5. The events it jumps over must still
  // come, in order: the loop starts at 0, 1 and 2 and ends at 1 and 2.
  world->Step(1.5f);
  EXPECT_EQ(Journal(), "a:7 a:end a:7 a:end a:7");
}

TEST_F(ClipPlayerTest, AQueuedClipFollowsAndAnEventMayStartAnother) {
  ClipPlayer& player = SpawnPlayer(R"(
    <Clip name="First"><Event at="0.2" send="Note" with="first"/></Clip>
    <Clip name="Second"><Event at="0.1" send="Play" with="Third"/></Clip>
    <Clip name="Third"><Event at="0.1" send="Note" with="third"/></Clip>)");
  // Play without a name starts the first clip, which ends at 0.2. Second follows and at 0.1 starts
  // Third, which takes Second's place and ends 0.1 later, so about 0.4 seconds are needed in all.
  player.Play();
  player.Queue("Second");
  Pass(1);
  EXPECT_EQ(Journal(), "a:first a:third");
  EXPECT_FALSE(player.IsPlaying());
}

TEST_F(ClipPlayerTest, OnlyRealTimeRunsWhilePaused) {
  constexpr auto kSlide = R"(<Clip><Track pos.x="0: 0, 10: 10"/></Clip>)";
  Time::SetScale(0);
  ClipPlayer& game = SpawnPlayer(kSlide, R"(playOnEnable="true")");
  ClipPlayer& real = SpawnPlayer(kSlide, R"(playOnEnable="true" realTime="true" speed="2")");
  // SpawnPlayer has already run one frame, so these 59 complete a second. At speed 2 that is 2
  // seconds of the clip, and x is 2.
  Step(59);
  EXPECT_EQ(game.object().localPosition().x, 0);
  EXPECT_NEAR(real.object().localPosition().x, 2, 0.01f);
}

TEST_F(ClipPlayerTest, ASharedClipCanBeExtendedAndSurvivesCopyingAndLostTargets) {
  // The shared clip is asked for as "ui/rise", by folder and clip name; the name of the file, "a",
  // plays no part.
  UseContent({{"clips/ui/a.xml", R"(<Clips><Clip name="rise"><Track pos.y="0: 0, 1: 5"/></Clip></Clips>)"}});
  ClipPlayer& original =
      SpawnPlayer(R"(<Clip name="Show" use="ui/rise"><Track of="hand" scale="1: 2"/></Clip>)");
  Object& copy = Instantiate(original.object());
  copy.Send("Play", "Show");
  // This also takes away the hand that the scale track drives. The rise on the copy itself must go
  // on, and the original must stay where it is, so the copy's tracks have to find their targets
  // within the copy.
  copy.At("arm").Destroy();
  Pass(1.1f);
  EXPECT_EQ(copy.localPosition().y, 5);
  EXPECT_EQ(original.object().localPosition().y, 0);
}

TEST_F(ClipPlayerTest, MistakesAreNamed) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {R"(<Track size="1"/>)", "no field \"size\""},
      {R"(<Track Prob.color="1"/>)", "no component"},
      {R"(<Track pos="1: 0, 0: 1"/>)", "out of order"},
      {R"(<Track pos="0: 0, 1"/>)", "have a time"},
      {R"(<Track pos="0, 1"/>)", "with a length"},
      {R"(<Track pos="0 Fast: 1"/>)", "Fast"},
      {R"(<Track of="leg" pos="1"/>)", "no \"leg\""},
      {R"(<Track of="arm" Probe.mood="Calm"/>)", "no Probe"},
  };
  for (const auto& [track, cause] : cases) {
    // Spawning and playing are wrapped together, so a mistake may be reported at either moment.
    // The track is captured by an initialiser because a lambda could not capture a structured
    // binding directly before C++20.
    const auto play = [&, track = track] { SpawnPlayer(fmt::format("<Clip>{}</Clip>", track)).Play(); };
    EXPECT_THAT(play, testing::ThrowsMessage<Error>(HasSubstr(std::string(cause)))) << track;
  }
}

}  // namespace
}  // namespace vt
