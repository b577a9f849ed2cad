/*
 * Builds a frame in two steps. `Prepare` fills draw queues from the cameras, lights them and
 * stages them with the painter, keeping the numbers that staging returns; `DrawPrepared` then
 * sends the staged data and paints by those numbers, textures first, window last. Template
 * portraits join the first step and are painted once. A fingerprint of the staged frame, compared
 * with that of the last one drawn, lets a caller skip an unchanged frame.
 */
#include "runtime/render/renderer.h"

#include <algorithm>

#include "runtime/device/screen.h"
#include "runtime/render/camera.h"
#include "runtime/render/render_scene.h"
#include "runtime/render/view_painter.h"
#include "runtime/scene/scene.h"

namespace vt {
namespace {

constexpr int kHardwareSamples = 4;
constexpr int kPortraitSide = 192;
constexpr Vec3 kPortraitAngles{30, 205, 0};

// Call this after the queue is filled, since it drops any lamps already in it. The sun is set
// relative to the view, so a subject is lit from the same side of the picture whatever the
// camera's angle.
void LightEvenly(DrawQueue& queue, LightMap& map) {
  const Viewpoint& view = queue.viewpoint;
  queue.ambient = {0.48f, 0.53f, 0.6f};
  queue.sunColor = {0.95f, 0.9f, 0.82f};
  queue.sunDirection = glm::normalize(view.Forward() + view.Right() * 0.35f - view.Up() * 0.15f);
  queue.lamps.clear();
  map.Begin({}, {});
}

void SubmitTree(const Object& object, std::uint32_t cullingMask, DrawQueue& queue) {
  // An object on a layer outside the mask is left out, but its children are still visited, as each
  // is judged by its own layer.
  const bool seen = cullingMask >> object.layer & 1;
  for (const Component& component : object.components()) {
    const auto* visual = dynamic_cast<const Visual*>(&component);
    if (seen && visual && visual->enabled()) visual->Submit(queue);
  }
  for (const Object& child : object.children()) {
    if (child.active()) SubmitTree(child, cullingMask, queue);
  }
}

/// A template seen from its front and above, filling the picture.
DrawQueue Pose(const Object& subject, std::uint32_t cullingMask) {
  // The first pass looks from the origin only to gather draws to measure; the bounds are taken
  // along the camera's own axes, and a second pass uses them to place the eye.
  const Quat angle = FromEuler(kPortraitAngles);
  DrawQueue survey({Vec3(0), angle, {.orthographic = true}, Vec2(kPortraitSide)});
  SubmitTree(subject, cullingMask, survey);

  Vec3 min(INFINITY), max(-INFINITY);
  const auto hold = [&](Vec3 point) {
    min = glm::min(min, glm::inverse(angle) * point);
    max = glm::max(max, glm::inverse(angle) * point);
  };
  for (const MeshDraw& mesh : survey.meshes) {
    for (const auto& vertex : (*mesh.geometry)->vertices) hold(Vec4(vertex.position, 1) * mesh.instance.rows);
  }
  // Beside a model, flat pictures are shadows and marks on the map.
  const bool modelled = !survey.meshes.empty();
  if (!modelled) {
    for (const QuadDraw& quad : survey.quads) std::ranges::for_each(quad.corners, hold);
  }
  // Nothing was measured, so the bounds are still inverted infinities and no eye can be derived
  // from them.
  if (min.x > max.x) return survey;

  const Vec3 size = max - min;
  // The eye takes the middle of x and y and sits 2 units before the lowest z, so the subject spans
  // depths 2 to size.z + 2. Half the longer side plus 8 percent leaves a margin: a side of 2 gives
  // 1.08.
  const Vec3 eye = angle * Vec3(Vec2(min + max) / 2.0f, min.z - 2);
  DrawQueue queue({eye, angle, {true, std::max(size.x, size.y) * 0.54f, 1, size.z + 3}, Vec2(kPortraitSide)});
  SubmitTree(subject, cullingMask, queue);
  if (modelled) queue.quads.clear();
  return queue;
}

}  // namespace

Renderer::Renderer() = default;
Renderer::~Renderer() = default;

Renderer& Renderer::Get() {
  static Renderer renderer;
  return renderer;
}

void Renderer::Prepare(int width, int height) {
  _main.reset();
  _size = {width, height};
  // A window without area leaves `_main` empty, and `DrawPrepared` turns back on the same test.
  if (width <= 0 || height <= 0) return;
  if (!samples) samples = gl::IsSoftware() ? 0 : kHardwareSamples;
  if (!_painter) _painter = std::make_unique<ViewPainter>();

  const float scale = std::clamp(Screen::Get().renderScale, 0.1f, 1.0f);
  _viewSize = glm::max(glm::ivec2(Vec2(_size) * scale), 1);
  if (const Camera* camera = Camera::Main()) {
    _main.emplace(*camera, DrawQueue(camera->View(_viewSize)), camera->studio ? &_studioLight : &_lamplight);
    Look(_main.value());
  }
  Stage();
  _prepared.reset();
}

// A frame drawn without being asked about leaves `_drawn` empty, so the next answer is yes.
bool Renderer::PreparedIsNew() {
  if (!_prepared) _prepared = SumPrepared();
  return _prepared != _drawn;
}

std::uint64_t Renderer::SumPrepared() const {
  Fingerprint sum;
  _painter->Sum(sum);
  sum.Add(_size);
  sum.Add(Texture::WritesSoFar());
  for (const Picture& picture : _pictures) {
    sum.Add(picture.texture);
    for (const int number : {picture.samples, picture.view}) sum.Add(number);
    sum.Add(picture.background);
  }
  for (const std::optional<int>& view : {_mainView, _scaledView}) sum.Add(view.value_or(-1));
  if (_main) sum.Add(_main->camera.background);
  sum.AddAll(std::span(_overlayLists));
  return sum.value();
}

void Renderer::Stage() {
  _painter->Begin();
  _pictures.clear();
  StagePortraits();
  StageCameraPictures();
  _mainView.reset();
  if (_main) _mainView = _painter->Stage(_main->queue, *_main->light, _main->camera.cullingMask);
  _scaledView = StageScaledView();
  _overlayLists.clear();
  for (const auto& [overlay, placement] : Overlay::InPaintingOrder()) {
    if (placement.world) continue;
    _list.Clear();
    overlay->PaintOverlay(_list);
    _overlayLists.push_back(_painter->Stage(_list));
  }
}

void Renderer::DrawPrepared() {
  _drawn = std::exchange(_prepared, std::nullopt);
  if (_size.x <= 0 || _size.y <= 0) return;
  _painter->Send();
  for (const Picture& picture : _pictures) {
    _painter->AimAt(*picture.texture, picture.samples);
    _painter->Clear(picture.background);
    _painter->Paint(picture.view);
  }
  DrawMainView();
  for (const int list : _overlayLists) _painter->Paint(list, _size);
  _main.reset();  // Its camera may be gone by the next frame.
}

void Renderer::HandOver() { glFlush(); }

void Renderer::Look(Shot& shot) {
  RenderScene::Get().Collect(shot.queue, shot.camera.cullingMask);
  if (shot.camera.studio) {
    LightEvenly(shot.queue, *shot.light);
  } else {
    shot.queue.vignette = shot.camera.vignette;
    RenderScene::Get().Illuminate(shot.queue, *shot.light);
  }
}

void Renderer::StageCameraPictures() {
  for (const Camera* camera : RenderScene::Get()._cameras) {
    if (!camera->DrawsToPicture()) continue;
    if (!camera->studio && !_pictureLight) _pictureLight = std::make_unique<LightMap>();
    Shot shot(*camera, DrawQueue(camera->View(camera->targetSize)),
              camera->studio ? &_studioLight : _pictureLight.get());
    Look(shot);
    _pictures.push_back({camera->Picture().texture, *samples, camera->background,
                         _painter->Stage(shot.queue, *shot.light, camera->cullingMask)});
  }
}

std::optional<int> Renderer::StageScaledView() {
  // At full size and without samples the view goes straight to the window. Otherwise it needs a
  // texture: a 1920 by 1080 window at scale 0.5 gets one of 960 by 540.
  if (!_main || (_viewSize == _size && *samples == 0)) return std::nullopt;
  const glm::ivec2 size = _viewSize;
  if (!_offscreenView || _offscreenView->Width() != size.x || _offscreenView->Height() != size.y) {
    _offscreenView = std::make_unique<Texture>(size.x, size.y, Texture::Format::Target);
  }
  _list.Clear();
  _list.Picture({{0, 0}, _size}, {_offscreenView.get()}, kWhite);
  return _painter->Stage(_list);
}

void Renderer::DrawMainView() {
  if (!_scaledView) {
    _painter->AimAtWindow(_size);
    _painter->Clear(_mainView ? _main->camera.background : kBlack);
    if (_mainView) _painter->Paint(*_mainView);
    return;
  }
  // A scaled view is staged only when there is a main camera, so `_main` and `_mainView` both hold
  // values here.
  _painter->AimAt(*_offscreenView, *samples);
  _painter->Clear(_main->camera.background);
  _painter->Paint(*_mainView);

  _painter->AimAtWindow(_size);
  _painter->Clear(kBlack);
  _painter->Paint(*_scaledView, _size);
}

// The region is handed out at once and its texture painted with a later frame. Portraits are kept
// by name, so the mask of the first request counts and a later one is ignored.
TextureRegion Renderer::TemplatePicture(std::string_view name, std::uint32_t cullingMask) {
  Portrait& portrait = _portraits[std::string(name)];
  if (!portrait.texture) {
    portrait.texture = std::make_unique<Texture>(kPortraitSide, kPortraitSide, Texture::Format::Target);
    portrait.cullingMask = cullingMask;
  }
  return {portrait.texture.get()};
}

void Renderer::StagePortraits() {
  for (auto& [name, portrait] : _portraits) {
    // Marked before the attempt, so a template that fails is logged once and not tried again every
    // frame.
    if (std::exchange(portrait.taken, true)) continue;
    try {
      DrawQueue queue = Pose(Content::Get().Template(name), portrait.cullingMask);
      LightEvenly(queue, _studioLight);
      _pictures.push_back(
          {portrait.texture.get(), kHardwareSamples, kClear, _painter->Stage(queue, _studioLight, 0)});
    } catch (const Error& error) {
      Log::Error("No picture of the template: {}", error.what());
    }
  }
}

Bitmap Renderer::Screenshot() const {
  Bitmap bitmap{_size.x, _size.y, std::vector<std::uint8_t>(_size.x * _size.y * 4)};
  glReadPixels(0, 0, _size.x, _size.y, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
  const auto row = [&](int y) { return bitmap.pixels.begin() + y * _size.x * 4; };
  // OpenGL delivers the bottom row first, so rows are swapped end for end; with a height of 5,
  // rows 0 and 4 and rows 1 and 3 trade places and row 2 stays.
  for (int y = 0; y < _size.y / 2; ++y) std::swap_ranges(row(y), row(y + 1), row(_size.y - 1 - y));
  for (std::size_t alpha = 3; alpha < bitmap.pixels.size(); alpha += 4) bitmap.pixels[alpha] = 255;
  return bitmap;
}

void Renderer::SaveScreenshot(const std::filesystem::path& file) const {
  if (!Screenshot().SavePng(file)) Fail("cannot write {}", file.string());
}

}  // namespace vt
