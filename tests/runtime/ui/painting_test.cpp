/*
 * Paints canvases into a draw list and measures the triangles, so no image has to be compared. Ink
 * sums area times opacity, which lets one number check fills, masks and opacity together. The
 * other tests look at the resolution of sprite textures and at whether the showroom's controls can
 * be hit.
 */
#include "runtime/render/draw_list.h"
#include "runtime/render/sprite.h"
#include "runtime/ui/canvas.h"
#include "runtime/ui/ui_test.h"

namespace vt {
namespace {

class PaintingTest : public UiTest {
protected:
  /// The square pixels that a canvas covers, each weighted by its opacity.
  static float Ink(Object& canvas) {
    DrawList list;
    canvas.Get<Canvas>()->PaintOverlay(list);
    const auto vertices = list.Vertices();
    float ink = 0;
    // Three vertices make a triangle: half the cross product of two edges is its area, and the
    // mean alpha is its weight.
    for (size_t i = 0; i < vertices.size(); i += 3) {
      const Vec2 u = vertices[i + 1].position - vertices[i].position;
      const Vec2 v = vertices[i + 2].position - vertices[i].position;
      const int alphas = vertices[i].color.a + vertices[i + 1].color.a + vertices[i + 2].color.a;
      ink += std::abs(u.x * v.y - u.y * v.x) / 2 * static_cast<float>(alphas) / (3 * 255);
    }
    return ink;
  }
};

TEST_F(PaintingTest, FillsMasksAndGroupsPaintTheRightShare) {
  const std::pair<const char*, float> cases[] = {
      {R"(<Image fill="0"/>)", 0},
      {R"(<Image fill=".25" fillTo="Down"/>)", 0.25f},
      {R"(<Image fill=".375" fillTo="CounterClockwise"/>)", 0.375f},
      {R"(<Image fill=".5" fillTo="Clockwise" round="true"/>)", 0.393f},
      {R"(<Image fill=".5" segments="4" segmentGap="100"/>)", 0.35f},
      {R"(<OpacityGroup opacity=".5"/><Object><OpacityGroup opacity=".5"/><Image/></Object>)", 0.25f},
      {R"(<Button interactable="false"/><Object><Image/></Object>)", 0.4f},
      {R"(<Rect size="500"/><Mask/><Object><Rect size="900"/><Image/></Object>)", 0.25f},
      {R"(<Object active="false"><Image/></Object><Object><Canvas/><Image/></Object>)", 0},
  };
  // Shares are of the 1000 by 1000 screen. Half a disc covers pi / 8, about 0.393. Four segments
  // with three gaps of 100 have 700 left, so half of them cover 0.35. Nested opacities multiply,
  // and a canvas inside the object is not painted by the outer one.
  for (const auto& [xml, share] : cases) {
    EXPECT_NEAR(Ink(SpawnCanvas(fmt::format("<Object>{}</Object>", xml))) / 1e6f, share, 0.01f) << xml;
  }
}

TEST_F(PaintingTest, AScreensPicturesAreSharpFromItsFirstFrameThoseOfHiddenWindowsToo) {
  Object& canvas = SpawnCanvas(R"(
    <Object><Rect size="560"/><Image sprite="menu/emblem"/></Object>
    <Object active="false"><Object><Rect size="700 180"/><Image sprite="menu/logo"/></Object></Object>)");
  DrawList list;
  canvas.Get<Canvas>()->PaintOverlay(list);

  // The hidden window adds no batch, so the single batch is the emblem's.
  ASSERT_EQ(list.Batches().size(), 1u);
  const DrawList::Batch& batch = list.Batches().front();
  const auto [left, right] = std::ranges::minmax(list.Vertices().subspan(batch.first, batch.count), {},
                                                 [](const DrawList::Vertex& vertex) { return vertex.uv.x; });
  // The uv width times the texture's width gives the texels across the picture.
  EXPECT_GE((right.uv.x - left.uv.x) * batch.texture->Width(), 560) << "no smaller picture stands in";
  const TextureRegion hidden = Sprite("menu/logo").RegionInPlay(700);
  EXPECT_GE(hidden.uv.Size().x * hidden.texture->Width(), 700) << "the hidden one is made already";
}

TEST_F(PaintingTest, TheShowroomsControlsCanBeReachedOnNarrowAndWideScreens) {
  Object& showroom = Spawn(R"(<Object use="ui/Showroom"/>)");
  for (const glm::ivec2 size : {glm::ivec2(1024, 768), glm::ivec2(2520, 1080)}) {
    Screen::Get().size = size;
    for (const char* name : {"//Close", "//Status", "//Music", "//Flash", "//Confirm"}) {
      EXPECT_TRUE(Interface::ReachablePoint(showroom.At(name))) << name;
    }
  }
  // The point is looked up at the last size set, which is still in force.
  ClickAt(Interface::ReachablePoint(showroom.At("//Close")).value());
  EXPECT_FALSE(showroom.At("Modal").active());
}

}  // namespace
}  // namespace vt
