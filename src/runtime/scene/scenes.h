#pragma once

#include <future>
#include <string>

#include "runtime/core/xml.h"
#include "runtime/scene/system.h"

namespace vt {

/// Loads the scenes of content/scenes. A scene takes the old one's place between two frames;
/// a broken one is logged and leaves the old one as it was.
class Scenes : public SystemOf<Scenes> {
public:
  /// The scene that is playing; it is the new name while the new scene's components are created.
  const std::string& activeName() const { return _activeName; }
  bool Exists(std::string_view name) const;

  /// Switches before the next frame.
  void Load(std::string name);

  /// Begins to read a scene, and holds it back until `Activate`.
  void LoadInBackground(std::string name);
  bool IsLoading() const { return _reading.valid(); }
  /// Whether the scene that is held back has been read.
  bool IsReady() const;
  void Activate() { _activated = true; }

  /// The world calls this between frames. Returns whether a new scene began.
  bool SwitchIfDue();

private:
  std::string _activeName;
  std::string _nextName;
  std::future<XmlElement> _reading;
  bool _activated = false;
};

}  // namespace vt
