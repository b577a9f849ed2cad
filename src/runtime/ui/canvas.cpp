#include "runtime/ui/canvas.h"

#include <cmath>

#include "runtime/device/screen.h"
#include "runtime/render/camera.h"
#include "runtime/scene/schema.h"
#include "runtime/ui/painting.h"
#include "runtime/ui/pictures.h"
#include "runtime/ui/pointer_router.h"

namespace vt {
namespace {

constexpr float kCoarsestScale = 0.125f;
constexpr float kScaleStepsPerOctave = 2;

}  // namespace

void Canvas::Describe(Schema<Canvas>& schema) {
  schema.Field<&Canvas::order>("order").Field<&Canvas::takesPointer>("takesPointer");
  schema.Field<&Canvas::reference>("reference")
      .Field<&Canvas::match>("match")
      .Field<&Canvas::expand>("expand")
      .Field<&Canvas::room>("room");
  schema.Field<&Canvas::world>("world").Field<&Canvas::size>("size").Field<&Canvas::unit>("unit");
  schema.Field<&Canvas::pixelsPerUnit>("pixelsPerUnit").Field<&Canvas::depthTest>("depthTest");
}

void Canvas::OnEnable() {
  _picturesMadeAt = 0;
  ShowOverlay(true);
  PointerRouter::Get().Add(*this);
}

void Canvas::OnDisable() {
  ShowOverlay(false);
  PointerRouter::Get().Remove(*this);
}

const Canvas& Canvas::Outermost() const {
  if (world) return *this;
  for (const Object* above = object().parent().get(); above; above = above->parent().get()) {
    if (const Canvas* canvas = above->As<Canvas>()) return canvas->Outermost();
  }
  return *this;
}

bool Canvas::IsOutermost() const { return &Outermost() == this; }

float Canvas::ScreenScale() const {
  const Vec2 screen(Screen::Get().size);
  const Vec2 ratio = screen / reference;
  const Vec2 largest = screen / (expand ? reference : glm::max(room, 1.0f));
  return std::min({largest.x, largest.y, std::pow(ratio.x, 1 - match) * std::pow(ratio.y, match)});
}

// About one unit of the list to a pixel of the screen, so that glyphs are sharp and edges smooth. It goes in
// steps, since every new scale means rasterising glyphs and sprites again.
float Canvas::PaintScale() const {
  if (!world) return 1;
  const float shown = glm::distance(ToScreen(Vec2(0)), ToScreen(Vec2(1, 0)));
  if (!(shown > kCoarsestScale)) return kCoarsestScale;
  const float stepped = std::exp2(std::round(std::log2(shown) * kScaleStepsPerOctave) / kScaleStepsPerOctave);
  return std::max(kCoarsestScale, std::min(stepped, pixelsPerUnit));
}

Mat4 Canvas::SurfaceToWorld() const { return glm::scale(object().worldMatrix(), Vec3(unit)); }

Place Canvas::Surface() const {
  if (world) return {Area::Around(Vec2(0), size), glm::mat3(1), this};
  const Vec2 screen(Screen::Get().size);
  const float scale = ScreenScale();
  return {
      Area::Around(Vec2(0), screen / scale), {{scale, 0, 0}, {0, scale, 0}, Vec3(screen / 2.0f, 1)}, this};
}

Vec2 Canvas::ToScreen(Vec2 point) const {
  const Camera* camera = Camera::Main();
  if (!world || !camera) return point;
  return camera->WorldToScreen(SurfaceToWorld() * Vec4(point, 0, 1));
}

std::optional<float> Canvas::DistanceAt(Vec2 pixel) const {
  const Camera* camera = Camera::Main();
  if (!camera || !(camera->cullingMask >> object().layer & 1)) return std::nullopt;
  const Ray ray = camera->ScreenRay(pixel);
  const Vec3 inward = object().forward();
  const float approach = glm::dot(ray.direction, inward);
  const float depth = glm::dot(object().position() - ray.origin, inward);
  if (approach <= 0 || depth <= 0) return std::nullopt;
  return depth / approach;
}

std::optional<Vec2> Canvas::FromScreen(Vec2 pixel) const {
  if (!world) return pixel;
  const std::optional<float> distance = DistanceAt(pixel);
  if (!distance) return std::nullopt;
  const Ray ray = Camera::Main()->ScreenRay(pixel);
  return Vec2(glm::inverse(SurfaceToWorld()) * Vec4(ray.origin + ray.direction * *distance, 1));
}

Overlay::Placement Canvas::OverlayPlacement() const {
  const Canvas& root = Outermost();
  Placement placement{.order = order, .world = {}, .layer = root.object().layer, .depthTest = root.depthTest};
  if (root.world) {
    placement.world = glm::scale(root.SurfaceToWorld(), Vec3(1 / root.PaintScale()));
    // Twice what the rectangle needs, for glows and labels that hang over its edge.
    placement.reach = glm::length(root.SurfaceToWorld() * Vec4(root.size, 0, 0));
  }
  return placement;
}

void Canvas::PaintOverlay(DrawList& list) {
  Place place = Place::Of(object());
  // The pictures of a screen, those of its hidden windows too, are made as it comes up and whenever the
  // screen changes its scale, so that none of them is drawn blurred, or holds up a frame, when it opens.
  if (!world && IsOutermost() && ScreenScale() != _picturesMadeAt) {
    _picturesMadeAt = ScreenScale();
    MakePictures(object(), place);
  }
  list.SetInWorld(place.canvas->world);
  const float scale = place.canvas->PaintScale();
  place.transform = glm::mat3{{scale, 0, 0}, {0, scale, 0}, {0, 0, 1}} * place.transform;
  PaintTree(list, object(), place);
}

}  // namespace vt
