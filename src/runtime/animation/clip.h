#pragma once

#include <memory>
#include <string>
#include <vector>

#include "runtime/animation/track.h"
#include "runtime/scene/component.h"

namespace vt {

/// A message that a clip sends on passing a moment.
struct ClipEvent {
  static void Describe(Schema<ClipEvent>& schema);

  void Send(Object& root) const;
  /// Throws when nobody would answer.
  void Check(const Object& root) const;

  float at = 0;
  std::string send;
  std::string with;  ///< The argument, if there is one.
  std::string to;    ///< The receiver, when it is not the object that plays the clip.
};

/// Keyed changes to the fields of an object and of those around it, and the events on the way.
class Clip {
public:
  static constexpr std::string_view kFolder = "clips";
  static void Describe(Schema<Clip>& schema);

  /// What a track or an event names: a path from `root`, or else a name anywhere below it. Throws.
  static Object& Target(const Object& root, std::string_view path);

  void Finish();

  /// Adds the events from one time up to, but not including, another. Those at the very end of a clip that
  /// does not loop are included; the times of one that does may run past its length.
  void CollectEvents(float from, float to, std::vector<const ClipEvent*>& passed) const;

  std::string name;
  float length = 0;  ///< Left out, it is the time of the last key or event.
  bool loop = false;
  Ease ease = Ease::Linear;
  std::vector<Track> tracks;
  std::vector<ClipEvent> events;

private:
  void ReadChild(const XmlElement& element);
  void StartFrom(std::string sharedName);

  std::string _use;
};

/// The clips that a player or a controller holds. Copies share them.
class ClipSet {
public:
  /// Reads a <Clip>, which replaces an earlier one of its name.
  void Read(const XmlElement& element);
  /// Takes in another set's clips, except those whose names it has already.
  void Inherit(const ClipSet& other);

  /// The clip of that name here, or else under content/clips. Throws when there is neither.
  const Clip& Named(std::string_view name) const;
  const std::vector<std::shared_ptr<const Clip>>& all() const { return _clips; }

private:
  const Clip* Find(std::string_view name) const;

  std::vector<std::shared_ptr<const Clip>> _clips;
};

}  // namespace vt
