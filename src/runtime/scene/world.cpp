/*
 * Owns the stage and the systems and drives both, frame by frame. `Step` switches scenes and moves
 * the clocks before it alternates the scheduler's passes with the systems' phases, and physics
 * takes fixed steps out of the game time saved up. `_current` points to the one world, through
 * which systems install themselves and instantiated objects find the stage.
 */
#include "runtime/scene/world.h"

#include "runtime/core/log.h"
#include "runtime/core/random.h"
#include "runtime/scene/scenes.h"
#include "runtime/scene/scheduler.h"
#include "runtime/scene/time.h"

namespace vt {
namespace {

// Searches depth first, a parent before its children, and does not test `top` itself. With
// `activeOnly`, an inactive child is skipped along with everything below it.
Object* FindFirst(Object& top, bool activeOnly, FunctionRef<bool(Object&)> matches) {
  for (Object& child : top.children()) {
    if (activeOnly && !child.active()) continue;
    if (matches(child)) return &child;
    if (Object* found = FindFirst(child, activeOnly, matches)) return found;
  }
  return nullptr;
}

}  // namespace

void System::Install(std::unique_ptr<System> system) { World::Get()._systems.push_back(std::move(system)); }

World& World::Get() {
  if (!_current) Fail("there is no world");
  return *_current;
}

World::World(Options options) : _options(std::move(options)) {
  if (_current) Fail("there is a world already");
  _current = this;
  _stage._inScene = _stage._activeInScene = true;
  // The clocks are static and outlast a world, so a new one has to set them back.
  Time::_delta = Time::_realDelta = 0;
  Time::_now = Time::_realNow = 0;
  Time::_frame = 0;
  Time::_scale = 1;
  Random::Seed(_options.seed);
}

World::~World() {
  // Repeated because code that runs during destruction may add new roots. The systems are still
  // there to serve it.
  while (_stage.childCount() > 0) {
    for (Object& root : _stage.children()) root.Destroy();
    Scheduler::Get().Sweep();
  }
  // Newest first: a system may rely on those that it used while it was being made.
  while (!_systems.empty()) {
    // Taken off the list before it is destroyed, so its destructor meets a consistent list; a
    // system installed meanwhile is removed by a later turn.
    const auto newest = std::move(_systems.back());
    _systems.pop_back();
  }
  _current = nullptr;
}

void World::Step(float realSeconds) {
  Scheduler& scheduler = Scheduler::Get();
  Scenes::Get().SwitchIfDue();

  ++Time::_frame;
  Time::_realDelta = realSeconds;
  Time::_realNow += realSeconds;
  Time::_delta = realSeconds * Time::_scale;
  Time::_now += Time::_delta;

  Run(Phase::Pointer);
  RunPhysicsSteps();
  scheduler.RunFrame();
  Run(Phase::Navigation);
  Run(Phase::Animation);
  scheduler.RunLateFrame();
  Run(Phase::Effects);
  scheduler.Sweep();
  Run(Phase::Layout);
  Run(Phase::Audio);
}

void World::RunPhysicsSteps() {
  // `Delta` reads as the fixed step while physics runs and gets the frame's value back afterwards.
  // Time left over is carried on: 0.05 s saved up gives two steps and leaves 0.01 s. The pause is
  // tested before each step, since a step may stop the clock.
  const float frameDelta = std::exchange(Time::_delta, Time::kPhysicsStep);
  _unsteppedTime += frameDelta;
  while (!Time::Paused() && Scheduler::HasCome(Time::kPhysicsStep, _unsteppedTime)) {
    _unsteppedTime -= Time::kPhysicsStep;
    Scheduler::Get().RunPhysicsStep();
    Run(Phase::PhysicsStep);
  }
  Time::_delta = frameDelta;
}

void World::Run(Phase phase) {
  Scheduler::Get().StartPending();
  // Goes by index because a system may install another while it runs, which can move the vector's
  // storage. An exception is logged and the remaining systems still run.
  for (size_t i = 0; i < _systems.size(); ++i) {
    try {
      _systems[i]->Run(phase);
    } catch (const std::exception& error) {
      Log::Error("{}: {}", EnumName(phase), error.what());
    }
  }
}

void World::ReplaceScene(Object& scene) {
  for (Object& root : _stage.children()) {
    if (!root._kept) root.Destroy();
  }
  // The old roots are swept before the new ones arrive, and the unstepped time is dropped so that
  // the new scene owes no physics steps from the old one.
  Scheduler::Get().Sweep();
  Time::SetScale(1);
  _unsteppedTime = 0;

  for (auto& root : std::exchange(scene._children, {})) {
    root->_parent = &_stage;
    _stage._children.push_back(std::move(root));
  }
  // Joins only after all the roots are attached, so that none of them joins a half-filled stage.
  _stage.Join();
}

Ref<Object> World::Find(std::string_view name) {
  return FindFirst(_stage, true, [&](Object& object) { return object.name == name; });
}

Ref<Component> World::Find(const Type& type) {
  for (const bool activeOnly : {true, false}) {
    Object* found = FindFirst(_stage, activeOnly, [&](Object& object) { return bool(object.Get(type)); });
    if (found) return found->Get(type);
  }
  return {};
}

Object& Instantiate(const Object& original, Ref<Object> parent) {
  return (parent ? *parent : World::Get().stage()).Adopt(original.Copy());
}

Object& Instantiate(const Object& original, Vec3 position, Quat rotation, Ref<Object> parent) {
  Object& owner = parent ? *parent : World::Get().stage();
  auto copy = original.Copy();
  copy->SetLocalPosition(owner.ToLocal(position));
  // The conjugate of a unit quaternion is its inverse, so this takes the parent's rotation out: a
  // parent and a target both turned 90 degrees about one axis give no local turn. The pose is set
  // before `Adopt`, so the copy never enters at the original's place.
  copy->SetLocalRotation(glm::conjugate(owner.rotation()) * rotation);
  return owner.Adopt(std::move(copy));
}

}  // namespace vt
