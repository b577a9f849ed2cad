/*
 * Turns a model's XML elements into triangles of one `Geometry`. `ReadParts` starts a recursion in
 * `Add`: each element copies the style of what holds it, lays its own attributes over that, and
 * works out a matrix for each of its copies. A plain shape goes into the geometry once per matrix,
 * while a group or an include hands its style and matrix on to its children. Bad input ends in
 * `Fail`, and parts added before that stay in the geometry.
 */
#include "runtime/render/mesh.h"

#include <glm/gtc/matrix_transform.hpp>

#include "runtime/render/patterns.h"
#include "runtime/scene/scene.h"

namespace vt {
namespace {

// Groups count as well as includes; the outermost element is at depth 0, so depth 24 still passes
// and 25 fails.
constexpr int kDeepestNesting = 24;
// Bounds `repeat` alone. Each mirror axis then doubles the copies, so 256 with "xyz" makes 2048.
constexpr int kMostCopies = 256;
constexpr int kMostSides = 128;
// The order matters: a name's place here picks the entry of `Shape::hidden`.
constexpr std::array<std::string_view, 6> kFaceNames{"left", "right", "bottom", "top", "back", "front"};

// Shared by `Part` and `Mesh`, so that a model takes the same style attributes as the parts that
// inherit them.
template <class T>
void DescribeStyle(Schema<T>& schema) {
  schema.template Field<&T::color>("color").template Field<&T::tint>("tint");
  schema.template Field<&T::bevel>("bevel").template Field<&T::sides>("sides").template Field<&T::smooth>(
      "smooth");
  schema.template Field<&T::emit>("emit").template Field<&T::glow>("glow");
  schema.template Field<&T::surface>("surface").template Field<&T::tile>("tile");
}

/// The attributes of one element of a model.
struct Part : PartStyle {
  static void Describe(Schema<Part>& schema) {
    DescribeStyle(schema);
    schema.Field<&Part::at>("at").Field<&Part::rot>("rot").Field<&Part::scale>("scale");
    schema.Field<&Part::from>("from").Field<&Part::to>("to").Field<&Part::mirror>("mirror");
    schema.Field<&Part::repeat>("repeat").Field<&Part::step>("step").Field<&Part::turn>("turn");
    schema.Field<&Part::size>("size").Field<&Part::taper>("taper").Field<&Part::lean>("lean");
    schema.Field<&Part::thickness>("thickness").Field<&Part::arc>("arc").Field<&Part::hide>("hide");
    schema.Field<&Part::top>("top").Field<&Part::shadow>("shadow").Field<&Part::mesh>("mesh");
  }

  // Sets only the attributes that are present, so whatever was inherited or read earlier stays.
  // `name` is skipped because a part has no such field.
  void Read(const XmlElement& element) {
    for (const auto& [name, text] : element.attributes) {
      if (name != "name") TypeOf<Part>().Set(this, name, text, nullptr);
    }
  }

  Vec3 at{0}, rot{0}, scale{1};
  std::optional<Vec3> from, to;
  std::string mirror;
  int repeat = 1;
  Vec3 step{0}, turn{0};
  Vec3 size{1};
  Vec2 taper{1}, lean{0};
  float thickness = 0.1f;
  float arc = 360;
  std::string hide;
  std::optional<Color> top;
  Finish::Shadow shadow = Finish::Shadow::None;
  std::string mesh;
};

Mat4 Pose(Vec3 position, Quat rotation) {
  return glm::translate(Mat4(1), position) * glm::mat4_cast(rotation);
}

// The scale works first, then `rot` and `at`. With `from` and `to`, those two act in a frame
// centred halfway between the points, whose y runs along the line: from 0 0 0 to 0 0 4, the part
// sits around 0 0 2.
Mat4 OwnPlace(const Part& part) {
  if (part.from.has_value() != part.to.has_value()) Fail("\"from\" and \"to\" go together");
  Mat4 place = Pose(part.at, FromEuler(part.rot));
  if (part.from) {
    const Vec3 along = Normalized(*part.to - *part.from);
    if (along == Vec3(0)) Fail("\"from\" and \"to\" are the same point");
    // Straight down has no shortest turn; tipping forward keeps x where it was.
    const Quat tilt = along.y < -0.9999f ? FromEuler({180, 0, 0}) : Quat(kUp, along);
    place = Pose((*part.from + *part.to) / 2.0f, tilt) * place;
  }
  return glm::scale(place, part.scale);
}

/// Where each of a part's copies stands within its parent.
std::vector<Mat4> Places(const Part& part) {
  if (part.repeat < 1 || part.repeat > kMostCopies) Fail("\"repeat\" should be 1 to {}", kMostCopies);
  std::vector<Mat4> places;
  for (float copy = 0; copy < part.repeat; ++copy) {
    // The turn goes round the parent's origin, not the part's own centre: at 2 0 0, four copies
    // with a turn of 0 90 0 form a ring.
    places.push_back(Pose(part.step * copy, FromEuler(part.turn * copy)) * OwnPlace(part));
  }
  for (const char axis : part.mirror) {
    if (axis == ' ') continue;
    if (axis < 'x' || axis > 'z') Fail("\"mirror\" takes x, y and z");
    Mat4 flip(1);
    flip[axis - 'x'] *= -1;
    // Loops over a copy, since `push_back` may move the vector's storage. Originals stay beside
    // their reflections, so three copies with "xz" become 6, then 12.
    for (const Mat4& place : std::vector(places)) places.push_back(flip * place);
  }
  return places;
}

Shape ShapeOf(const Part& part, std::string_view kindName) {
  const auto kind = EnumFromName<Shape::Kind>(kindName);
  if (!kind) Fail("there is no shape \"{}\"", kindName);
  if (part.sides < 3 || part.sides > kMostSides) Fail("\"sides\" should be 3 to {}", kMostSides);

  Shape shape{*kind,          part.size, part.taper, part.lean,  part.bevel,
              part.thickness, part.arc,  part.sides, part.smooth};
  // The distance replaces any height given in `size`, so that the shape spans both points before
  // scaling.
  if (part.from) shape.size.y = Distance(*part.from, *part.to);
  for (const std::string_view face : Words(part.hide))
    shape.hidden[codec::ParseEnumerator(face, kFaceNames)] = true;
  return shape;
}

Finish FinishOf(const Part& part) {
  const auto pattern = Patterns::Find(part.surface);
  if (!pattern) Fail("there is no surface \"{}\"", part.surface);
  return {part.color, part.top, part.emit, part.glow, part.tint, *pattern, part.tile, part.shadow};
}

void Add(const XmlElement& element, const PartStyle& style, const Mat4& parent, int depth,
         Geometry& geometry) {
  element.Reading([&] {
    if (depth > kDeepestNesting) Fail("the model includes itself");
    Part part{style};
    // The element whose children are to be placed; null for a plain shape.
    const XmlElement* holder = element.name == "Group" ? &element : nullptr;
    if (element.name == "Include") {
      holder = Content::Get().FindEntry(Mesh::kFolder, element.Required("mesh"));
      if (!holder) Fail("there is no \"{}\" in {}", element.Text("mesh"), Mesh::kFolder);
      part.Read(*holder);
    }
    // Comes after the included model's attributes so that the Include wins: a bevel of 0.1 there
    // and 0.2 here gives 0.2.
    part.Read(element);
    if (holder != &element && !element.children.empty()) Fail("only a Group holds other parts");

    for (const Mat4& place : Places(part)) {
      if (!holder) {
        geometry.Add(ShapeOf(part, element.name), FinishOf(part), parent * place);
        continue;
      }
      // Only the `PartStyle` half of `part` reaches the child; placement is passed on through the
      // matrix alone.
      for (const XmlElement& child : holder->children) Add(child, part, parent * place, depth + 1, geometry);
    }
  });
}

}  // namespace

void ReadParts(const XmlElement& element, const PartStyle& style, Geometry& geometry) {
  Add(element, style, Mat4(1), 0, geometry);
}

// A child copies the mesh's style at the moment it is read, so the mesh's own attributes must be
// set by then.
void Mesh::Describe(Schema<Mesh>& schema) {
  DescribeStyle(schema);
  schema.Field<&Mesh::name>("name").Children<&Mesh::ReadChild>();
}

}  // namespace vt
