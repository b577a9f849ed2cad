/*
 * Times the game's step while a hundred monsters chase a hero who is steered by keys. The provider
 * and the scene come first, since the hero must exist before the horde is set on him. The chase is
 * checked after the timing, so that no figure is reported for one that fell apart.
 */
#include "bench.h"
#include "game/world/enemy/enemy.h"
#include "game/world/player/player.h"
#include "runtime/input/input.h"
#include "runtime/scene/object_reader.h"
#include "runtime/scene/scene.h"

namespace vt {
namespace {

constexpr int kHorde = 100;
constexpr int kSteppedFrames = 1200;
// Five seconds at 60 steps a second; 1200 frames make four legs, which is one lap.
constexpr int kFramesPerLeg = 300;
constexpr std::array kKinds{"Enemy/Enemy1", "Enemy/Enemy4", "Enemy/Enemy5", "Enemy/Enemy6"};
constexpr std::array kLap{Key::W, Key::D, Key::S, Key::A};

}  // namespace

/// A whole frame of the game but for the drawing, while the hero runs laps with a horde after him.
void BenchStep() {
  World world;
  Instantiate(Content::Get().Template("state/Provider"));
  Object scene;
  ObjectReader::Apply(XmlElement::Load(Path(VELTRANE_BENCH_FOLDER) / "step.xml"), scene);
  world.ReplaceScene(scene);

  Player& hero = *Player::Instance();
  for (int i = 0; i < kHorde; ++i) {
    const Vec3 place{Random::Range(-20, 20), 0, Random::Range(-20, 20)};
    const Object& monster =
        Instantiate(Content::Get().Template(kKinds[i % kKinds.size()]), place, kNoRotation);
    monster.Get<Enemy>()->SetTargetForSelf(hero.object(), false);
  }

  int frame = 0;
  const auto step = [&] {
    // Frames 0 to 299 give W, frame 300 gives D, and frame 1200 comes round to W again.
    const Key heading = kLap[frame++ / kFramesPerLeg % kLap.size()];
    for (const Key key : kLap) Input::Get().SetKey(key, key == heading);
    hero.hp = hero.maxHp;  // Monsters leave a dead hero alone.
    world.Step(1.0f / 60);
  };
  const double milliseconds = MedianMilliseconds(kSteppedFrames, step);
  if (std::ssize(hero.attackers) != kHorde || hero.dead() || Time::Paused()) Fail("the chase broke off");
  Report("step_ms", milliseconds, "ms");
}

}  // namespace vt
