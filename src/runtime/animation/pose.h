#pragma once

#include <unordered_map>
#include <vector>

#include "runtime/animation/clip.h"

namespace vt {

/// The objects that one player's clips drive: looks them up once, and writes the tracks' values to them.
class Pose {
public:
  /// The values that some clips give one transform channel, each multiplied by its share.
  struct Mix {
    Vec4 sum{0};
    Vec4 share{0};
  };
  /// One entry for each channel.
  using Mixes = std::vector<Mix>;

  /// Finds the targets of a clip. All else takes only clips that have been bound. Throws.
  void Bind(const Clip& clip, const Object& root);
  /// Lets a clip set its switches and texts anew.
  void Rewind(const Clip& clip);

  /// Writes all tracks of a clip.
  void Show(const Clip& clip, float time);
  /// Writes the tracks that are not part of a transform.
  void ShowFields(const Clip& clip, float time);

  size_t channelCount() const { return _channels.size(); }
  /// Adds a share of a clip's transform tracks.
  void AddTo(Mixes& mixes, const Clip& clip, float time, float share) const;
  /// Writes the two mixes, one over the other, over the transforms as they were first found.
  void Show(const Mixes& below, const Mixes& above);

private:
  /// The position, rotation or scale of one object. Rotations stay Euler angles until they are written: keys
  /// can then turn any number of times, and blending is a plain sum.
  struct Channel {
    Vec4 Read() const;
    void Write(Vec4 numbers);

    Ref<Object> object;
    Track::Kind kind;
    Vec4 rest{0};
    Vec4 written{0};
  };
  struct TransformTarget {
    const Track* track;
    size_t channel;
  };
  struct FieldTarget {
    void Show(float time);

    const Track* track;
    Ref<Object> object;
    Ref<Component> component;
    int shownKey = -1;
  };
  struct Targets {
    std::vector<TransformTarget> transforms;
    std::vector<FieldTarget> fields;
  };

  size_t ChannelOf(Object& object, Track::Kind kind);

  std::vector<Channel> _channels;
  std::unordered_map<const Clip*, Targets> _targets;
};

}  // namespace vt
