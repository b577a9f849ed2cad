/*
 * Draws real frames into a small hidden window and checks them by the colour of single pixels.
 * Block puts unlit boxes into the world, Sketch paints overlays through a callback, and Pixel
 * draws a frame, reads it back and names the colour. Other tests use Prepare and then either
 * DrawPrepared or SkipPrepared to learn whether a frame would differ from the last one. Window and
 * renderer outlive a single test, so settings changed on them carry over unless reset.
 */
#include "runtime/render/renderer.h"

#include <chrono>
#include <thread>

#include "runtime/device/screen.h"
#include "runtime/device/window.h"
#include "runtime/render/camera.h"
#include "runtime/render/mesh_view.h"
#include "runtime/render/overlay.h"
#include "runtime/render/sprite.h"
#include "support/world_test.h"

namespace vt {
namespace {

constexpr int kSide = 64;
constexpr Area kWhole{{0, 0}, {kSide, kSide}};

struct Sketch : Overlay {
  explicit Sketch(std::function<void(DrawList&)> paint, Placement placement = {})
      : paint(std::move(paint)), placement(placement) {
    // Shown only here in the constructor's body, once `paint` and `placement` are set. Callbacks
    // in the tests capture locals by reference, so those locals are declared before the sketch and
    // outlive it.
    ShowOverlay(true);
  }
  Placement OverlayPlacement() const override { return placement; }
  void PaintOverlay(DrawList& list) override { paint(list); }

  std::function<void(DrawList&)> paint;
  Placement placement;
};

/// The camera shows x and y from -32 to 32: a metre a pixel.
class RendererTest : public WorldTest {
protected:
  RendererTest() {
    // Static, so the window is made once, by the first test, and is there before the renderer is
    // used. The sample count is set back because a test may have changed it.
    static const Window window(Window::Mode::Hidden, {kSide, kSide});
    Renderer::Get().samples = 0;
  }

  /// Draws a frame and names the colour of a pixel, counted from the bottom left.
  std::string Pixel(int x, int y) {
    Renderer::Get().Draw(kSide, kSide);
    // Screenshot rows run from the top while the tests count from the bottom, hence the flip: y =
    // 0 reads row 63.
    const glm::ivec4 pixel = Renderer::Get().Screenshot().At(x, kSide - 1 - y);
    constexpr std::array kNames{"black", "red", "green", "yellow", "blue", "magenta", "cyan", "white"};
    // Builds an index from three bits, red 1, green 2 and blue 4: red with blue gives 5,
    // "magenta". The threshold of 100 lets a half-transparent layer, at about 127, count as lit.
    return kNames[(pixel.r > 100) + 2 * (pixel.g > 100) + 4 * (pixel.b > 100)];
  }

  MeshView& Block(std::string_view place, std::string_view color) {
    constexpr auto kXml =
        R"(<Object {}><MeshView color="{}" material="unlit"><Box size="16 16 2"/></MeshView></Object>)";
    return *Spawn(fmt::format(kXml, place, color)).Get<MeshView>();
  }

  Object& camera = Spawn(R"(<Object><Camera orthographic="true" orthographicSize="32"/></Object>)");
};

TEST_F(RendererTest, NearThingsHideFarOnesAtAnyScaleAndSampling) {
  Block(R"(pos="16 16 10")", "#ff0000");
  // The negative scale turns the triangles' winding round, and the block must still be drawn. It
  // covers pixels 32 to 48 and the red one 40 to 56, so 44 lies in both and 36 in the green one
  // only.
  Block(R"(pos="8 8 20" scale="-1 1 1")", "#00ff00");
  // The list goes back to scale 1 at the end, since the fixture's constructor resets only the
  // samples.
  for (const auto& [scale, samples] : {std::pair(1.0f, 0), {0.6f, 0}, {1.0f, 4}}) {
    Screen::Get().renderScale = scale;
    Renderer::Get().samples = samples;
    EXPECT_EQ(Pixel(44, 44), "red") << scale << ' ' << samples;
    EXPECT_EQ(Pixel(36, 36), "green");
    EXPECT_EQ(Pixel(20, 44), "black");
  }
}

TEST_F(RendererTest, MaterialsLetWhatIsBehindShow) {
  MeshView& front = Block(R"(pos="0 0 10")", "#ff0000");
  MeshView& back = Block(R"(pos="0 0 20")", "#0000ff");
  front.color.a = 0.5f;
  // Half of the red over the blue behind leaves both channels above Pixel's threshold.
  EXPECT_EQ(Pixel(32, 32), "magenta");

  front.color.a = 1;
  front.dissolve = 0.99f;
  EXPECT_EQ(Pixel(32, 32), "blue");

  front.dissolve = 0;
  // This material shows through nearer things: the red block is solid again, yet the blue one
  // behind it is seen.
  back.material = Asset<Material>::Parse("gizmo");
  EXPECT_EQ(Pixel(32, 32), "blue");
}

TEST_F(RendererTest, OverlaysArePaintedInOrderClippedAndHiddenByTheWorld) {
  Block(R"(pos="0 0 10")", "#ff0000");
  Mat4 behindTheBlock(1);
  behindTheBlock[3].z = 20;
  // Placed in the world at depth 20, the sign covers pixels 32 to 62. The block at depth 10 covers
  // 24 to 40 and hides the sign at 36, but not at 50.
  Sketch sign([](DrawList& list) { list.Fill({{0, 0}, {30, 30}}, {0, 1, 1}); }, {.world = behindTheBlock});
  // Created before `lower` but painted over it, because its order is higher.
  Sketch upper(
      [](DrawList& list) {
        // The clip ends at x = 10, so the panel shows at 8 and not at 12. The corner cut by 8
        // takes away pixel (1, 1).
        list.PushClip({{0, 0}, {10, 20}});
        list.Panel({{0, 0}, {20, 20}}, {.color = {0, 1, 0}, .corners = Vec4(0, 0, 0, 8), .chamfer = true});
      },
      {.order = 1});
  Sketch lower([](DrawList& list) { list.Fill({{0, 0}, {20, 20}}, {0, 0, 1}); });

  EXPECT_EQ(Pixel(8, 10), "green");
  EXPECT_EQ(Pixel(12, 10), "blue") << "clipped";
  EXPECT_EQ(Pixel(1, 1), "blue") << "the cut corner";
  EXPECT_EQ(Pixel(36, 36), "red");
  EXPECT_EQ(Pixel(50, 50), "cyan");
}

TEST_F(RendererTest, PicturesComeOutTheRightWayUp) {
  // At a height of 116 the block is out of the main camera's sight, so red on the screen can come
  // only from the second camera's picture. Layer 5 matches that camera's mask: 1 << 5 = 32.
  Block(R"(pos="16 116 10" layer="5")", "#ff0000");
  const auto map = Spawn(R"(<Object pos="0 100 0">
                              <Camera orthographic="true" orthographicSize="32" targetSize="32" cullingMask="32"/>
                            </Object>)")
                       .Get<Camera>();
  TextureRegion region = map->Picture();
  Sketch sketch([&](DrawList& list) { list.Picture(kWhole, region, kWhite); });
  // The block is up and to the right of the second camera. A picture upside down would put the red
  // at (48, 16).
  EXPECT_EQ(Pixel(48, 48), "red");
  EXPECT_EQ(Pixel(48, 16), "black");

  // The sketch holds `region` by reference, so assigning a new one changes what the next frame
  // paints.
  region = Sprite("mdi:chevron-up").Region(kSide);
  EXPECT_EQ(Pixel(32, 39), "white");
  EXPECT_EQ(Pixel(32, 25), "black");

  region = Sprite("decals/chevrons").Region(kSide);
  EXPECT_EQ(Pixel(32, 56), "white");
  EXPECT_EQ(Pixel(32, 8), "black");
}

TEST_F(RendererTest, ALargePictureInPlayStandsInSmallerUntilItIsRasterisedAside) {
  const Sprite sprite("decals/bay");
  const TextureRegion standIn = sprite.RegionInPlay(400);
  ASSERT_TRUE(standIn);
  // The wait is bounded so that a picture that does not arrive fails the check below instead of
  // hanging the run.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  TextureRegion region = standIn;
  while (region.uv == standIn.uv && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    region = sprite.RegionInPlay(400);
  }
  // Compares widths in pixels, since uv is only a share of a texture and the two regions may lie
  // in textures of different size. 400 is 6.25 times 64, hence more than four times.
  EXPECT_GT(region.uv.Size().x * region.texture->Width(), 4 * standIn.uv.Size().x * standIn.texture->Width());
  EXPECT_EQ(sprite.Region(64).uv, standIn.uv) << "the stand-in is kept for its own size";
}

TEST_F(RendererTest, ABlockWrittenToADrawnTextureShowsBesideWhatWasThere) {
  Texture texture(2, 1, Texture::Format::Rgba);
  const std::array<std::uint8_t, 4> red{255, 0, 0, 255}, blue{0, 0, 255, 255};
  // Fills only the left of two texels. Stretched over the window, each texel is 32 pixels wide, so
  // x = 16 shows the left one and x = 48 the right one.
  texture.Write(0, 0, 1, 1, red);
  Sketch sketch([&](DrawList& list) { list.Picture(kWhole, {&texture}, kWhite); });
  EXPECT_EQ(Pixel(16, 32), "red");
  EXPECT_EQ(Pixel(48, 32), "black");

  // Written after the texture has been drawn: the new texel must reach the screen without wiping
  // the old one.
  texture.Write(1, 0, 1, 1, blue);
  EXPECT_EQ(Pixel(48, 32), "blue");
  EXPECT_EQ(Pixel(16, 32), "red");
}

TEST_F(RendererTest, AFrameIsNewOnlyWhenItWouldLookOtherThanTheOneDrawnLast) {
  Renderer& renderer = Renderer::Get();
  // Finishes what it prepares, by drawing a new frame or skipping an unchanged one, so that the
  // next Prepare has a settled frame to compare with.
  const auto isNew = [&] {
    renderer.Prepare(kSide, kSide);
    const bool answer = renderer.PreparedIsNew();
    answer ? renderer.DrawPrepared() : renderer.SkipPrepared();
    return answer;
  };
  MeshView& block = Block(R"(pos="0 0 10")", "#ff0000");
  Texture texture(2, 1, Texture::Format::Rgba);
  Color fill{0, 0, 1};
  Sketch sketch([&](DrawList& list) {
    list.Picture({{0, 0}, {8, 8}}, {&texture}, kWhite);
    list.Fill({{40, 40}, {50, 50}}, fill);
  });
  EXPECT_TRUE(isNew());
  EXPECT_FALSE(isNew());
  EXPECT_FALSE(isNew()) << "a frame skipped is still the one on the screen";

  const std::array<std::uint8_t, 4> red{255, 0, 0, 255};
  // One change per case, so that a failure names the thing the comparison overlooks. Writing
  // pixels leaves the overlay's drawing commands as they were, so the texture's contents must
  // count too.
  const std::pair<std::string_view, std::function<void()>> changes[] = {
      {"a model moves",
       [&] {
         block.object().SetPosition({1, 0, 10});
       }},
      {"its colour",
       [&] {
         block.color = {0, 1, 0};
       }},
      {"an overlay",
       [&] {
         fill = {0, 1, 1};
       }},
      {"a picture's pixels", [&] { texture.Write(0, 0, 1, 1, red); }},
      {"the background",
       [&] {
         camera.Get<Camera>()->background = {1, 1, 1};
       }},
  };
  for (const auto& [name, change] : changes) {
    change();
    EXPECT_TRUE(isNew()) << name;
    // The second look proves that a change is reported once and not on the frames after it.
    EXPECT_FALSE(isNew()) << name;
  }
  Renderer::Get().Draw(kSide, kSide);
  // The scene is the same as in the frame just drawn; only the width differs by a pixel.
  renderer.Prepare(kSide + 1, kSide);
  EXPECT_TRUE(renderer.PreparedIsNew()) << "another size";
  renderer.DrawPrepared();
}

TEST_F(RendererTest, ATemplatesPortraitIsFramedOnAClearGround) {
  UseContent({{"templates/a.xml", R"(<Templates><Object name="Ball" pos="90 7 0">
                                       <MeshView><Sphere size=".1" color="#00ff00" emit="1"/></MeshView>
                                     </Object></Templates>)"}});
  // The ball is tiny and stands far from the origin, yet must fill the picture: it is green at
  // both 8 and 56 of 64 pixels, while the blue fill shows through at the corner.
  const TextureRegion portrait = Renderer::Get().TemplatePicture("Ball");
  Sketch sketch([&](DrawList& list) {
    list.Fill(kWhole, {0, 0, 1});
    list.Picture(kWhole, portrait, kWhite);
  });
  EXPECT_EQ(Pixel(8, 32), "green");
  EXPECT_EQ(Pixel(56, 32), "green");
  EXPECT_EQ(Pixel(4, 4), "blue");
}

TEST_F(RendererTest, MissingPicturesAndUnwritableFilesAreReported) {
  EXPECT_THROW(Sprite::Parse("mdi:no-such-glyph"), Error);
  // Parse throws for an unknown glyph, whereas a missing picture yields an empty region and an
  // entry in the error log.
  EXPECT_FALSE(Sprite("no/such/picture").Region(32));
  EXPECT_THAT(TakeErrors(), testing::HasSubstr("no/such/picture"));

  // Draws a frame first, so that there is a picture to save and the failure comes from the path.
  Renderer::Get().Draw(kSide, kSide);
  EXPECT_THROW(Renderer::Get().SaveScreenshot("/no/such/folder/shot.png"), Error);
}

}  // namespace
}  // namespace vt
