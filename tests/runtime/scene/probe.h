/*
 * Keeps a written trace of component callbacks, so that a test can compare the order of events as
 * one string. Probes append to a single static journal, whichever object they sit on, and the
 * fixture reads and empties it. The fixture's constructor empties it too, since the string
 * outlives one test and would carry notes into the next.
 */
#pragma once

#include "support/world_test.h"

namespace vt {

/// A component that writes down what happens to it.
class Probe : public Component {
public:
  enum class Mood { Calm, Angry };

  struct Stop {
    static void Describe(Schema<Stop>& schema) {
      schema.Field<&Stop::place>("place").Field<&Stop::wait>("wait");
    }

    Ref<Object> place;
    float wait = 0;
  };

  static void Describe(Schema<Probe>& schema) {
    schema.Field<&Probe::other>("other").Field<&Probe::mood>("mood").Field<&Probe::numbers>("numbers");
    schema.Field<&Probe::stops>("stops").Field<&Probe::color>("color").Field<&Probe::onPoke>("onPoke");
    schema.Method<&Probe::Note>("Note").Method<&Probe::Count>("Count").Method<&Probe::Blink>("Blink");
  }

  // On an object named "a", Note("start") adds "a:start "; Journal() trims the last space.
  void Note(std::string_view what) { journal += fmt::format("{}:{} ", object().name, what); }
  void Count(int number) { Note(ToText(number)); }

  Routine Blink(std::string word) {
    Note("begin");
    co_await Seconds(0.5f);
    Note(word);
    co_await RealSeconds(0.5f);
    // Needs `other` to be linked, and the note carries that probe's object name.
    other->Note("end");
  }

  static inline std::string journal;

  Ref<Probe> other;
  Mood mood = Mood::Calm;
  std::vector<int> numbers;
  std::vector<Stop> stops;
  Color color;
  Event onPoke;
  // These callbacks repeat, so they are counted and leave no trace in the journal.
  int frames = 0;
  int steps = 0;
  int moves = 0;

private:
  void OnCreate() override { Note("create"); }
  void OnEnable() override { Note("enable"); }
  void OnStart() override { Note("start"); }
  void OnFrame() override { ++frames; }
  void OnPhysicsStep() override { ++steps; }
  void OnMoved() override { ++moves; }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }
};

class ProbeTest : public WorldTest {
protected:
  ProbeTest() {
    Register<Probe>();
    Journal();
  }

  /// What the probes noted since the last call.
  static std::string Journal() { return std::string(Trim(std::exchange(Probe::journal, {}))); }

  /// A started probe "a" that links to itself.
  Probe& SpawnProbe() {
    Probe& probe = *Spawn(R"(<Object name="a"><Probe other="."/></Object>)").Get<Probe>();
    Step();
    // Drops the notes of creation, so a test begins with an empty journal.
    Journal();
    return probe;
  }
};

}  // namespace vt
