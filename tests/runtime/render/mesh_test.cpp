/*
 * Reads mesh parts from XML and judges the resulting geometry by its volume, its halos or the
 * error it raises. The tests share Read, which parses a snippet into a fresh Geometry, so no case
 * sees the triangles of another.
 */
#include "runtime/render/mesh.h"

#include "support/world_test.h"

namespace vt {
namespace {

class MeshTest : public WorldTest {
protected:
  static Geometry Read(std::string_view xml) {
    Geometry geometry;
    ReadParts(XmlElement::Parse(xml), {}, geometry);
    return geometry;
  }

  /// Comes out right only when the triangles close and all face outwards.
  static float Volume(const Geometry& geometry) {
    // Sums the signed volumes of the tetrahedra between the origin and the triangles. A triangle
    // wound the wrong way subtracts instead of adding. The loop needs `solid` to hold whole
    // triples; an empty mesh gives 0.
    float volume = 0;
    for (std::size_t i = 0; i < geometry.solid.size(); i += 3) {
      const auto corner = [&](int n) {
        // The shift cancels out in a closed mesh. Without it, a missing face whose plane passes
        // through the origin would add nothing and go unnoticed.
        return geometry.vertices[geometry.solid[i + n]].position + Vec3(1, 2, 3);
      };
      volume += glm::dot(corner(0), glm::cross(corner(1), corner(2))) / 6;
    }
    return volume;
  }
};

TEST_F(MeshTest, ShapesAreClosedAndFaceOutwards) {
  // The bevelled cube is a core of 1, six slabs of 0.5, twelve edge prisms of 0.125 and eight
  // corners of 0.125 / 6, together 5.667. Mirroring in x and z makes four unit boxes, and their
  // volumes add up only if the mirrored triangles are wound back outwards.
  const std::pair<const char*, float> cases[] = {
      {R"(<Box size="1 2 3"/>)", 6},
      {R"(<Box size="2" bevel=".5"/>)", 5.667f},
      {R"(<Box size="2" bevel=".5" smooth="false"/>)", 5.667f},
      {R"(<Box size="1 3 1" taper="0" lean="1 0"/>)", 1},
      {R"(<Box at="2 0 0" rot="10 20 30" mirror="xz"/>)", 4},
      {R"(<Wedge size="1 2 3"/>)", 3},
      {R"(<Cylinder size="2 1 4" sides="64"/>)", 2 * kPi},
      {R"(<Cylinder from="0 2 0" to="0 0 0" size="2" sides="64"/>)", 2 * kPi},
      {R"(<Cone size="2 3 2" sides="64"/>)", kPi},
      {R"(<Sphere size="2" sides="64"/>)", 4 * kPi / 3},
      {R"(<Dome size="2 1 2" sides="64"/>)", 2 * kPi / 3},
      {R"(<Capsule size="2 3 2" sides="64"/>)", 7 * kPi / 3},
      {R"(<Ring size="4 1 4" thickness="1" arc="120" sides="64"/>)", kPi},
  };
  // One per cent leaves room for round shapes, which 64 flat sides make slightly too small.
  for (const auto& [xml, volume] : cases) EXPECT_NEAR(Volume(Read(xml)), volume, volume * 0.01f) << xml;
}

TEST_F(MeshTest, GroupsPlaceCopiesAndHandDownTheirStyle) {
  UseContent(
      {{"models/a.xml", R"(<Models><Mesh name="bolt" color="#ff0000" glow="1"><Box/></Mesh></Models>)"}});
  const Geometry geometry = Read(R"(<Group at="0 5 0" color="#0000ff">
                                      <Include mesh="bolt" at="0 0 2" color="#00ff00" repeat="2" turn="0 90 0"/>
                                      <Box glow="1"/>
                                    </Group>)");
  // Two copies of the bolt and the plain box glow, which makes three halos in document order.
  ASSERT_EQ(geometry.halos.size(), 3u);
  // The second copy is turned 90 degrees about y, which carries (0, 0, 2) to (2, 0, 0), and the
  // group then lifts it by 5. Its green comes from the Include and wins over both the bolt's red
  // and the group's blue; the box names no colour and gets the blue.
  EXPECT_THAT(geometry.halos[1].from, IsNear(Vec3(2, 5, 0), 1e-4f));
  EXPECT_EQ(geometry.halos[1].color, (Color{0, 1, 0}));
  EXPECT_EQ(geometry.halos[2].color, (Color{0, 0, 1}));
}

TEST_F(MeshTest, MistakesNameTheLineAndTheCause) {
  UseContent({{"models/a.xml", R"(<Models><Mesh name="loop"><Include mesh="loop"/></Mesh></Models>)"}});
  const std::pair<const char*, const char*> cases[] = {
      {"<Group>\n<Blob/></Group>", ":2: there is no shape \"Blob\""},
      {R"(<Box sise="1"/>)", "no field \"sise\""},
      {R"(<Box surface="velvet"/>)", "no surface \"velvet\""},
      {R"(<Cone from="0"/>)", "go together"},
      {R"(<Cylinder sides="0"/>)", "\"sides\" should be"},
      {R"(<Include mesh="loop"/>)", "includes itself"},
  };
  for (const auto& [xml, cause] : cases) {
    // Parsing happens inside the lambda, so the matcher sees an error from either the XML or the
    // parts, and checks its type as well as its text.
    EXPECT_THAT([&] { Read(xml); }, testing::ThrowsMessage<FileError>(testing::HasSubstr(cause))) << xml;
  }
}

}  // namespace
}  // namespace vt
