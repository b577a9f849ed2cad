/*
 * Follows objects, routines, messages and scenes through their lives, frame by frame. Probes note
 * their callbacks in a journal; the tests advance the world with Step or Pass and compare the
 * journal, whose order is part of what is checked. Reading the journal empties it, so bare calls
 * clear away the set-up. The last test also involves real waiting, since scenes can be read in the
 * background.
 */
#include <future>

#include "runtime/scene/probe.h"
#include "runtime/scene/scenes.h"

namespace vt {
namespace {

using testing::HasSubstr;
using Life = ProbeTest;

TEST_F(Life, EverythingIsCreatedBeforeAnythingStartsAndStartsWhenFirstActive) {
  Object& a = Spawn(R"(<Object name="a"><Probe/><Object name="b" active="false"><Probe/></Object></Object>)");
  // The inactive b is created along with a, but is neither enabled nor started until it is shown.
  EXPECT_EQ(Journal(), "a:create b:create a:enable");
  Step();
  EXPECT_EQ(Journal(), "a:start");

  a.At("b").Show();
  Step(2);
  EXPECT_EQ(Journal(), "b:enable b:start");

  a.Hide();
  Step();
  a.Show();
  // Switching off and on within a frame must not start the probes a second time.
  a.Hide();
  a.Show();
  Journal();
  Step();
  EXPECT_EQ(Journal(), "");
  // Two frames after b was shown, none while a was hidden, and one after the last Show.
  EXPECT_EQ(a.At<Probe>("b").frames, 3);
}

TEST_F(Life, DestroyingWaitsForTheEndOfTheFrameAndEmptiesLinks) {
  Object& a = Spawn(R"(<Object name="a"><Object name="b"><Probe/></Object></Object>)");
  Step();
  Journal();
  // A Ref notices that its target is gone, which a plain pointer would not.
  const Ref<Probe> probe = a.At<Probe>("b");
  probe->object().SetParent(nullptr);
  probe->object().Destroy();
  // Leaving the parent shows at once, while the destruction is held back until the Step below.
  EXPECT_EQ(a.childCount(), 0);
  EXPECT_TRUE(probe);

  Step();
  EXPECT_EQ(Journal(), "b:disable b:destroy");
  SpawnProbe();  // Takes over the freed slots.
  // The freed slot has a new owner by now, and the old link must stay empty instead of leading to
  // the newcomer.
  EXPECT_FALSE(probe);
  EXPECT_THROW(probe->Note("late"), Error);
  EXPECT_THROW(a.Child(0), Error);
}

TEST_F(Life, APauseStopsGameTimeAndPhysicsButNotFrames) {
  Probe& probe = SpawnProbe();
  Pass(1);
  // Physics makes 50 steps in a second of game time, independently of the 60 frames.
  EXPECT_EQ(probe.steps, 50);

  probe.CallLater("Count", 0.1f);
  Time::SetScale(0);
  Pass(1);
  EXPECT_EQ(probe.steps, 50);
  // Two passes of 60 frames, and one frame from SpawnProbe. Frames go on at time scale 0 while
  // steps stay at 50.
  EXPECT_EQ(probe.frames, 121);
  // The call due after 0.1 seconds counts game time, so a whole paused second does not set it off.
  EXPECT_EQ(Journal(), "");

  Time::SetScale(1);
  Pass(0.1f);
  EXPECT_EQ(Journal(), "a:0");
}

TEST_F(Life, RoutinesRunAtOnceWaitOnTheirOwnClockAndOutliveADisabledComponent) {
  Probe& probe = SpawnProbe();
  // The string is a temporary that is gone after this line, and too long for the usual in-place
  // storage of short strings. The routine must therefore keep its own copy to write it later.
  probe.Blink(std::string(40, 'x'));
  probe.SetEnabled(false);
  // The first wait ends on the 30th frame, half a second at 60 a second, so 29 frames must not be
  // enough.
  Step(29);
  EXPECT_EQ(Journal(), "a:begin a:disable");
  Step();
  EXPECT_THAT(Journal(), HasSubstr("xxx"));
  // The routine's second wait must run on real time, because game time stands still here.
  Time::SetScale(0);
  Pass(0.5f);
  EXPECT_EQ(Journal(), "a:end");
}

TEST_F(Life, RoutinesEndWhenStoppedDeactivatedOrDestroyed) {
  // Showing the object again straight after hiding it must not bring the routine back to life.
  const std::function<void(Probe&, Routine)> endings[] = {
      [](Probe&, Routine routine) { routine.Stop(); },
      [](Probe& probe, Routine) { probe.object().Hide(), probe.object().Show(); },
      [](Probe& probe, Routine) { probe.object().Destroy(); },
  };
  for (const auto& end : endings) {
    Probe& probe = SpawnProbe();
    const Routine routine = probe.Blink("late");
    end(probe, routine);
    // Well past the half second after which Blink writes its word, so a routine still alive would
    // have shown itself.
    Pass(2);
    EXPECT_FALSE(routine.running());
    EXPECT_THAT(Journal(), Not(HasSubstr("late")));
  }
}

TEST_F(Life, AnEmptyLinkIsLoggedWithTheObjectsPathAndTheFrameGoesOn) {
  // The XML gives this probe no links. The failure must reach the log with the object's path, and
  // the probe must still get its 120 frames in two seconds.
  Probe& probe = Spawn(R"(<Object name="a"><Object name="b"><Probe/></Object></Object>)").At<Probe>("b");
  probe.Blink("word");
  Pass(2);
  EXPECT_THAT(TakeErrors(), HasSubstr("a/b (Probe): the link to a Probe is empty"));
  EXPECT_EQ(probe.frames, 120);
}

TEST_F(Life, MessagesReachEveryComponentEvenOnAnInactiveObject) {
  Object& a = Spawn(R"(<Object name="a" active="false"><Probe/><Probe/></Object>)");
  Journal();
  a.Send("Note", "hello");
  a.Send("Count", 7);
  a.Send("Count");
  // Both probes answer before the next message is sent, and Count without a value counts as 0.
  EXPECT_EQ(Journal(), "a:hello a:hello a:7 a:7 a:0 a:0");
  a.Send("Sing");
  EXPECT_THAT(TakeErrors(), HasSubstr("nobody answers the message \"Sing\""));
}

TEST_F(Life, TransformsComposeAndTellOfTheirMoves) {
  Object& a = Spawn(R"(<Object name="a" pos="1 0 0" rot="0 90 0" scale="2">
                         <Object name="b" pos="0 0 1" rot="30 0 0"><Probe/></Object></Object>)");
  Object& b = a.At("b");
  // The parent's scale doubles the child's offset of 1 and its quarter turn points it along x: 1 +
  // 2 = 3.
  EXPECT_THAT(b.position(), IsNear(Vec3(3, 0, 0), 1e-5f));
  EXPECT_THAT(b.forward(), IsNear(Vec3(0.866f, -0.5f, 0), 1e-3f));
  EXPECT_EQ(b.euler(), Vec3(30, 90, 0));

  a.SetPosition({2, 0, 0});
  EXPECT_EQ(b.Get<Probe>()->moves, 1);
  // Detaching keeps the place in the world, so the parent's scale of 2 moves into the child's own.
  b.SetParent(nullptr);
  EXPECT_THAT(b.position(), IsNear(Vec3(4, 0, 0), 1e-5f));
  EXPECT_THAT(b.localScale(), IsNear(Vec3(2), 1e-5f));
}

TEST_F(Life, ASceneIsHeldBackThenReplacesAllButKeptObjectsAtTimeScaleOne) {
  UseContent(
      {{"scenes/One.xml", R"(<Scene><Object name="kept"/><Object name="old"><Probe/></Object></Scene>)"},
       {"scenes/Two.xml", R"(<Scene><Object name="new"><Probe/></Object></Scene>)"},
       {"scenes/Bad.xml", R"(<Scene><Object name="new"><Nonsense/></Object></Scene>)"}});
  Scenes& scenes = Scenes::Get();
  scenes.Load("One");
  Step();
  world->Find("kept")->KeepAcrossScenes();
  Journal();

  // A scene that fails to load must leave the running one in place and the loader free for the
  // next try.
  scenes.Load("Bad");
  Step();
  EXPECT_THAT(TakeErrors(), HasSubstr("Bad.xml:1"));
  EXPECT_THAT(scenes.failure(), HasSubstr("Bad.xml:1"));
  EXPECT_EQ(scenes.activeName(), "One");
  EXPECT_FALSE(scenes.IsLoading());
  // A name that climbs out of its folder is refused at once with an exception, not through
  // failure().
  EXPECT_THROW(scenes.Load("../scenes/Two"), Error);

  scenes.LoadInBackground("Two");
  EXPECT_EQ(scenes.failure(), "") << "the next load begins afresh";
  // Loading must go on while the game is paused, and activating the scene then sets the time scale
  // back to 1.
  Time::SetScale(0);
  Step(5);
  EXPECT_TRUE(scenes.IsReady());
  EXPECT_EQ(scenes.activeName(), "One");

  scenes.Activate();
  Step();
  // The old scene is gone before the new one is created, and the new one starts within the same
  // Step.
  EXPECT_EQ(Journal(), "old:disable old:destroy new:create new:enable new:start");
  EXPECT_TRUE(world->Find("kept"));
  EXPECT_EQ(Time::Scale(), 1);
}

// A scene of three steps: its file, and two elements read ahead, of which the first waits to be let go.
TEST_F(Life, ABackgroundLoadReportsItsProgressAsItGoesAndHoldsAtTheReadShare) {
  // An ordinary world reads in the background, so the test can watch it halfway; a simulated one
  // waits for the reading to finish. Both must end up with the same journal.
  for (const bool simulated : {false, true}) {
    UseContent({{"scenes/Two.xml",
                 R"(<Scene><Object name="a"><Probe/></Object><Object name="b"><Probe/></Object></Scene>)"}},
               simulated);
    Journal();
    std::promise<void> letGo;
    const std::shared_future<void> free = letGo.get_future().share();
    Scenes& scenes = Scenes::Get();
    Scenes::ReadAheadFor("Probe",
                         [free, first = std::make_shared<bool>(true)](const XmlElement&) -> std::any {
                           if (std::exchange(*first, false)) free.wait();
                           return {};
                         });
    scenes.LoadInBackground("Two");
    if (!simulated) {
      // The file is read at its own pace, so the test polls until the first progress shows, but
      // gives up after ten seconds.
      const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
      while (scenes.Progress() == 0 && std::chrono::steady_clock::now() < deadline) std::this_thread::yield();
      EXPECT_FLOAT_EQ(scenes.Progress(), Scenes::kReadShare / 3)
          << "the file is read, the first element waits";
      EXPECT_FALSE(scenes.IsReady());
    }
    // Must come before the simulated world is asked for its progress: it would wait there for a
    // reader that is itself waiting for this.
    letGo.set_value();
    if (simulated) {
      EXPECT_FLOAT_EQ(scenes.Progress(), Scenes::kReadShare) << "a simulated world waits for it";
    }
    while (!scenes.IsReady()) std::this_thread::yield();
    // Progress stops at the read share until Activate, because creating the objects is still to
    // come.
    EXPECT_FLOAT_EQ(scenes.Progress(), Scenes::kReadShare);
    EXPECT_EQ(scenes.activeName(), "");
    scenes.Activate();
    Step();
    EXPECT_EQ(scenes.activeName(), "Two");
    EXPECT_EQ(Journal(), "a:create b:create a:enable b:enable a:start b:start");
  }
  // The registration is static and would outlast the test, along with the callback that holds
  // `free`.
  Scenes::ReadAheadFor("Probe", nullptr);
}

}  // namespace
}  // namespace vt
