#include <malloc.h>

#include "arena_fight.h"
#include "bench.h"
#include "game/launch.h"
#include "game/state/saves/load_game_module.h"
#include "game/state/saves/save_game_module.h"
#include "runtime/audio/audio.h"
#include "runtime/scene/scenes.h"

namespace vt {
namespace {

constexpr int kRoundTrips = 10;
constexpr int kSaves = 15;
constexpr int kWeighedFrames = 60;
constexpr float kLongestRestore = 1;
constexpr float kLoadingBarSeconds = 6;  ///< In which a sound card plays out what is left of the sounds.

/// "VmRSS" is the memory that the process holds, and "VmHWM" the most that it ever held.
double Mebibytes(std::string_view kind) {
  const std::string status = Files::Read("/proc/self/status").value();
  return std::stod(status.substr(status.find(kind) + kind.size() + 1)) / 1024;
}

/// What the game and its libraries have been handed by the allocator and not given back. Unlike "VmRSS", it
/// does not count the free pages that the heap keeps for later, which come and go by a mebibyte or two.
double HeapInUse() {
  const struct mallinfo2 heap = mallinfo2();
  return static_cast<double>(heap.uordblks + heap.hblkhd) / (1 << 20);
}

/// All that the elevator sets off but the bar's waiting: the old floor is saved and dropped, and the new one
/// is built, restored and drawn.
double TimeRide(Session& session, const std::string& floor) {
  Audio::Get().Render(kLoadingBarSeconds);
  return Milliseconds([&] {
    if (!SaveGameModule::Instance()->SaveGameInCache()) Fail("the floor could not be left");
    Scenes::Get().Load(floor);
    session.Step();
    if (!session.PassUntil(kLongestRestore, [] { return LoadGameModule::Instance()->FloorIsRestored(); }))
      Fail("{} was not restored", floor);
    DrawFrame();
    FinishFrame();
  });
}

}  // namespace

/// Rides between the floors, and ends with a save and a fight on Floor1.
void BenchFloors() {
  Session session({.program = &GameProgram(), .scene = "Floor0"});
  Audio::Get().OpenLoopback();
  session.Pass(kLongestRestore);
  DrawFrame();
  Report("floor_load_ms", TimeRide(session, "Floor1"), "ms");

  // The first return still fills caches that are sized by the content, such as a page of pictures first
  // drawn on a restored floor; the growth is what the rides after it add.
  std::vector<double> returns;
  TimeRide(session, "Floor0");
  returns.push_back(TimeRide(session, "Floor1"));
  const double held = HeapInUse();
  for (int i = 0; i < kRoundTrips; ++i) {
    TimeRide(session, "Floor0");
    returns.push_back(TimeRide(session, "Floor1"));
  }
  const double growth = HeapInUse() - held;
  Report("floor_return_ms", Median(returns), "ms");

  const auto save = [] {
    if (!SaveGameModule::Instance()->SaveGame(SaveGameModule::kCheckpointSlot)) Fail("the save failed");
  };
  Report("save_ms", MedianMilliseconds(kSaves, save), "ms");

  TimeArenaFight(session, kWeighedFrames);
  Report("peak_mib", Mebibytes("VmHWM"), "MiB");
  Report("growth_mib", growth, "MiB");
}

}  // namespace vt
