/*
 * Spawns small canvases from XML and compares where their rectangles end up. Bounds are written as
 * left, bottom, right and top in pixels with y upwards, on a screen of 1000 by 1000 unless a test
 * sets another size. The cases go from single anchored rectangles to rows, columns and grids that
 * share out space among their children.
 */
#include "runtime/ui/layout.h"

#include "runtime/ui/canvas.h"
#include "runtime/ui/graphic.h"
#include "runtime/ui/ui_test.h"

namespace vt {
namespace {

using LayoutTest = UiTest;

/// Stands in for wrapping text: it covers the same area at any width.
class Prose : public Graphic {
public:
  void Draw(DrawList&, const Area&) const override {}
  float PreferredWidth() const override { return 600; }
  // At a width of 200 it is 60 high, at 600 it is 20.
  float PreferredHeight(float width) const override { return 600 * 20 / width; }
};

TEST_F(LayoutTest, AnchorsPlaceARectInItsParent) {
  const std::pair<const char*, const char*> cases[] = {
      {R"(<Object/>)", "0 0 1000 1000"},
      {R"(<Object><Rect margin="10 20 30 40"/></Object>)", "10 40 970 980"},
      {R"(<Object><Rect size="200 100"/></Object>)", "400 450 600 550"},
      {R"(<Object><Rect anchor="TopLeft" pos="10 -20" size="200 100"/></Object>)", "10 880 210 980"},
      {R"(<Object><Rect anchor="BottomRight" margin="10 20" size="200 100"/></Object>)", "790 20 990 120"},
      {R"(<Object><Rect anchor="TopEdge" size="0 50" margin="10 0"/></Object>)", "10 950 990 1000"},
      {R"(<Object><Rect anchor="Bottom" pivot=".5 1" size="100"/></Object>)", "450 -100 550 0"},
      {R"(<Object><Rect maxSize="400 0"/></Object>)", "300 0 700 1000"},
      {R"(<Object scale="-2 1 1" pos="500 5 0"><Rect anchor="BottomLeft" size="100"/></Object>)",
       "300 5 500 105"},
      {R"(<Object rot="0 0 90"><Rect anchor="Center" pivot="0" size="200 100"/></Object>)",
       "400 500 500 700"},
  };
  // Four margins go left, top, right, bottom: "10 20 30 40" leaves 10 to 970 across and 40 to 980
  // up. A 0 in maxSize sets no limit on that axis. The mirrored case runs from x = 500 back by 2 *
  // 100 to 300.
  for (const auto& [xml, bounds] : cases) EXPECT_EQ(Bounds(SpawnCanvas(xml).Child(0)), bounds) << xml;
}

TEST_F(LayoutTest, ACanvasScalesWithTheScreen) {
  Screen::Get().size = {4000, 1000};
  const std::pair<const char*, float> cases[] = {
      {R"(match="0")", 4}, {R"(match="1")", 1}, {R"(match=".5")", 2}, {R"(match="0" expand="true")", 1}};
  // The width asks for a scale of 4 and the height for 1. Halfway between them is 2, their
  // geometric mean, and `expand` settles on the smaller one here.
  for (const auto& [attributes, scale] : cases) {
    EXPECT_FLOAT_EQ(Place::Of(SpawnCanvas("", attributes)).area.Size().x, 4000 / scale) << attributes;
  }
}

TEST_F(LayoutTest, ARowSharesWhatIsLeftAndSkipsHiddenAndFloatingChildren) {
  Object& row = SpawnCanvas(R"(<Object><Rect anchor="BottomEdge" size="0 100"/><Row padding="10" gap="20"/>
      <Object name="fixed"><Rect size="100 40"/></Object>
      <Object active="false"><Rect size="500"/></Object>
      <Object name="one"><Rect grow="1"/></Object>
      <Object name="badge"><Rect anchor="TopRight" size="10" floating="true"/></Object>
      <Object name="three"><Rect grow="3" anchor="Bottom" size="0 30"/></Object></Object>)")
                    .Child(0);
  // Of 1000, padding takes 20, two gaps 40 and the fixed child 100. The remaining 840 is split 1
  // to 3 into 210 and 630. The floating badge ignores the padding and takes no space.
  EXPECT_EQ(Bounds(row.At("fixed")), "10 50 110 90");
  EXPECT_EQ(Bounds(row.At("one")), "130 10 340 90");
  EXPECT_EQ(Bounds(row.At("three")), "360 10 990 40");
  EXPECT_EQ(Bounds(row.At("badge")), "990 90 1000 100");

  row.At("one").Hide();
  row.At("three").Hide();
  row.Get<Row>()->align = Anchor::BottomRight;
  EXPECT_EQ(Bounds(row.At("fixed")), "890 10 990 50");
}

TEST_F(LayoutTest, NestedLayoutsFitTextThatWrapsToTheWidthItGets) {
  Object& card = SpawnCanvas(R"(<Object><Rect anchor="TopLeft" maxSize="320 0"/><Column padding="10" gap="5"/>
      <Object name="line"><Row/><Object><Rect size="100 10"/></Object><Object name="text"><Rect grow="1"/></Object></Object>
      <Object name="last"><Rect size="0 30"/></Object></Object>)")
                     .Child(0);
  card.At("line/text").Add<Prose>();
  // The text gets 320 - 20 - 100 = 200, so it is 60 high and the card 10 + 60 + 5 + 30 + 10 = 115.
  EXPECT_EQ(Bounds(card.At("line/text")), "110 930 310 990");
  EXPECT_EQ(Bounds(card.At("last")), "10 895 310 925");
  EXPECT_EQ(Bounds(card), "0 885 320 1000");

  card.Get<Rect>()->maxSize = Vec2(0);
  // Without a limit the text has its preferred 600, so the card is 720 wide and 75 high.
  EXPECT_EQ(Bounds(card), "0 925 720 1000");
}

TEST_F(LayoutTest, ARowThatIsTooNarrowSqueezesOnlyWhatIsSizedByContent) {
  Object& row = SpawnCanvas(R"(<Object><Rect anchor="BottomEdge" size="0 50"/><Row/>
      <Object/><Object><Rect size="200 0" grow="1"/></Object><Object/></Object>)")
                    .Child(0);
  row.Child(0).Add<Prose>();
  row.Child(2).Add<Prose>();
  // The three want 600 + 200 + 600. The excess of 400 comes off the two texts, which keep 400
  // each.
  EXPECT_EQ(Bounds(row.Child(1)), "400 0 600 50");
  EXPECT_EQ(Bounds(row.Child(2)), "600 0 1000 50");
}

TEST_F(LayoutTest, AGridWrapsAndFitsItsLines) {
  Object& grid = SpawnCanvas(R"(<Object><Rect anchor="TopLeft" size="210 0"/><Grid cell="100 50" gap="10"/>
      <Object/><Object/><Object/></Object>)")
                     .Child(0);
  // Two cells and a gap fill 210 exactly, so the third child opens a second line.
  EXPECT_EQ(Bounds(grid), "0 890 210 1000");
  EXPECT_EQ(Bounds(grid.Child(1)), "110 950 210 1000");
  EXPECT_EQ(Bounds(grid.Child(2)), "0 890 100 940");
}

TEST_F(LayoutTest, ARectCanBePutAtAPixelUnderAnyScale) {
  Screen::Get().size = {2000, 2000};
  Object& canvas =
      SpawnCanvas(R"(<Object scale=".5"><Object><Rect anchor="TopRight" size="50"/></Object></Object>)");
  Rect& rect = *canvas.GetInChildren<Rect>();
  rect.SetScreenPosition({1400, 1300});
  // The canvas scale of 2 and the object's .5 cancel out. The object covers pixels 500 to 1500, so
  // the target lies 100 and 200 from its top right corner.
  EXPECT_EQ(rect.position, Vec2(-100, -200));
  EXPECT_EQ(rect.ScreenPosition(), Vec2(1400, 1300));
}

}  // namespace
}  // namespace vt
