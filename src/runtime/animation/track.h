#pragma once

#include <string>
#include <vector>

#include "runtime/animation/curve.h"

namespace vt {

struct Field;
struct Type;
struct XmlElement;

/// The keys of one described field of one object.
struct Track {
  /// The first three are an object's transform, which an `Animator` blends.
  enum class Kind { Position, Rotation, Scale, Numbers, Texts };

  /// What keys take from the clip that holds them.
  struct Timing {
    float length = 0;  ///< Keys without times are spread evenly over it.
    bool loop = false;
    Ease ease = Ease::Linear;
  };

  /// The tracks of a <Track> element: one for each field that it names, and their mirror images.
  static std::vector<Track> Read(const XmlElement& element, Timing timing);

  bool IsTransform() const { return kind <= Kind::Scale; }

  std::string path;
  const Type* component = nullptr;  ///< Null for a field of the object itself.
  const Field* field = nullptr;
  Kind kind = Kind::Numbers;
  Vec4 mask{1};  ///< 1 for each of the field's numbers that the track drives.
  Curve curve;
  std::vector<std::string> texts;  ///< The value of each key, for a field that cannot be blended.
  float lag = 0;                   ///< The share of the clip by which it runs behind.
};

}  // namespace vt
