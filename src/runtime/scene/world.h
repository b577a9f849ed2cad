#pragma once

#include <memory>
#include <vector>

#include "runtime/core/paths.h"
#include "runtime/scene/object.h"
#include "runtime/scene/system.h"

namespace vt {

/// Everything that exists from a launch to the quit: the objects and the systems that serve them. One at a
/// time.
class World {
public:
  struct Options {
    Path content = Paths::Content();
    uint64_t seed = 1;
    /// Background work is waited for, so that the same seed and input give the same run.
    bool simulated = true;
  };

  static World& Get();
  static bool IsStage(const Object& object) { return _current && &object == &_current->_stage; }

  World() : World(Options{}) {}
  explicit World(Options options);
  World(const World&) = delete;
  ~World();

  const Options& options() const { return _options; }

  /// Runs one frame that took `realSeconds`.
  void Step(float realSeconds);

  /// The unnamed object whose children are the roots of the scene and the objects kept across scenes.
  Object& stage() { return _stage; }
  /// Destroys all roots that are not kept, and brings the children of `scene` in instead.
  void ReplaceScene(Object& scene);

  /// The first active object of that name, or empty.
  Ref<Object> Find(std::string_view name);
  /// The first component of a class, on an active object if there is one.
  Ref<Component> Find(const Type& type);

private:
  friend System;

  void Run(Phase phase);
  void RunPhysicsSteps();

  static inline World* _current = nullptr;

  Options _options;
  std::vector<std::unique_ptr<System>> _systems;
  Object _stage;
  double _unsteppedTime = 0;
};

/// A live copy of a template or an object, with the original's local pose; a root when `parent` is empty.
Object& Instantiate(const Object& original, Ref<Object> parent = {});
/// The same at a pose in the world.
Object& Instantiate(const Object& original, Vec3 position, Quat rotation, Ref<Object> parent = {});

}  // namespace vt
