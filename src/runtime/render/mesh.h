#pragma once

#include <memory>
#include <string>

#include "runtime/core/xml.h"
#include "runtime/render/geometry.h"

namespace vt {

template <class T>
class Schema;

/// What a mesh or a group hands down to the parts inside it.
struct PartStyle {
  Color color;
  float bevel = 0;
  int sides = 10;
  bool smooth = true;
  float emit = 0;
  float glow = 0;
  bool tint = false;
  std::string surface;
  float tile = 2;
};

/// Adds the part or group that an element describes. Throws `FileError`.
void ReadParts(const XmlElement& element, const PartStyle& style, Geometry& geometry);

/// A model of content/models; docs/rendering.md gives the form.
class Mesh : public PartStyle {
public:
  static constexpr std::string_view kFolder = "models";
  static void Describe(Schema<Mesh>& schema);

  std::shared_ptr<const Geometry> geometry() const { return _geometry; }

  std::string name;

private:
  void ReadChild(const XmlElement& child) { ReadParts(child, *this, *_geometry); }

  std::shared_ptr<Geometry> _geometry = std::make_shared<Geometry>();
};

}  // namespace vt
