#pragma once

#include <any>
#include <atomic>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <string>

#include "runtime/core/xml.h"
#include "runtime/scene/system.h"

namespace vt {

/// Loads the scenes of content/scenes. A scene takes the old one's place between two frames;
/// a broken one is logged and leaves the old one as it was, and `failure` tells why.
class Scenes : public SystemOf<Scenes> {
public:
  /// What an element of a scene will want when it is made, such as a file that it names, read while the
  /// scene loads in the background. It runs on another thread and must touch nothing but files; when it
  /// throws, the element does the work itself and meets the error where it can say so.
  using ReadAhead = std::function<std::any(const XmlElement& element)>;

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
  /// From 0 to 0.9 as the background load goes, and 0.9 once the scene is read and waits for `Activate`.
  float Progress() const;
  void Activate() { _activated = true; }
  /// Why the scene asked for last could not be made, as the log has it; empty until one has failed, and
  /// again once another is asked for.
  const std::string& failure() const { return _failure; }

  /// Has every element of that name in any scene read ahead, in every world, as registering a component does;
  /// no work stops it.
  static void ReadAheadFor(std::string elementName, ReadAhead work) {
    if (!work) ReadAheads().erase(elementName);
    if (work) ReadAheads()[std::move(elementName)] = std::move(work);
  }
  /// While a scene is made: what was read ahead for the next element of that name, once; empty when
  /// nothing was.
  std::any TakeReadAhead(std::string_view elementName);

  /// The world calls this between frames. Returns whether a new scene began.
  bool SwitchIfDue();

  /// Where a read scene holds back its activation, as far as `Progress` goes.
  static constexpr float kReadShare = 0.9f;

private:
  struct Read {
    XmlElement root;
    std::multimap<std::string, std::any, std::less<>> ahead;  ///< In the scene's order, by element name.
  };
  /// Steps of the background load: the scene file, then each element read ahead.
  struct Steps {
    std::atomic<int> done = 0;
    std::atomic<int> count = 1;
  };

  using ReadAheadMap = std::map<std::string, ReadAhead, std::less<>>;

  static ReadAheadMap& ReadAheads() {
    static ReadAheadMap registered;
    return registered;
  }
  static Read ReadScene(Path file, ReadAheadMap readAheads, std::shared_ptr<Steps> steps);

  std::string _activeName;
  std::string _nextName;
  std::string _failure;
  std::future<Read> _reading;
  std::shared_ptr<Steps> _steps;
  std::multimap<std::string, std::any, std::less<>> _ahead;  ///< Of the scene being made.
  bool _activated = false;
};

}  // namespace vt
