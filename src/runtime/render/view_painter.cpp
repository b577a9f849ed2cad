/*
 * Gathers views and lists into the mesh and flat passes, then replays them with the depth and
 * blend state each stage needs. A frame runs `Begin`, the `Stage` calls, `Send`, then aiming,
 * clearing and painting. A `View` is an index into `_views`, so it holds only until the next
 * `Begin`.
 */
#include "runtime/render/view_painter.h"

#include <glm/gtc/matrix_transform.hpp>

namespace vt {
namespace {

constexpr std::size_t kMostTargets =
    8;  // Resizing the window would otherwise leave one behind for each size.

// Colours come multiplied by alpha: half-opaque red is (0.5, 0, 0, 0.5) and lets half of what lies
// behind through. Depth is tested but not written, so blended surfaces do not hide what is drawn
// after them.
void BlendOver() {
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDepthMask(GL_FALSE);
}

}  // namespace

void ViewPainter::FinishTarget() {
  if (_target) _target->End();
  _target = nullptr;
}

void ViewPainter::AimAtWindow(glm::ivec2 size) {
  FinishTarget();
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, size.x, size.y);
}

void ViewPainter::AimAt(const Texture& texture, int samples) {
  FinishTarget();
  // `FinishTarget` has already let go of `_target`, which points into this map. The check precedes
  // the insertion, so up to nine targets can exist.
  if (_targets.size() > kMostTargets) _targets.clear();
  const std::array key{texture.Width(), texture.Height(), samples};
  _target = &_targets.try_emplace(key, texture.Width(), texture.Height(), samples).first->second;
  _target->Begin(texture);
}

void ViewPainter::Clear(Color color) {
  // Clearing obeys the depth mask, which `BlendOver` leaves off.
  glDepthMask(GL_TRUE);
  glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void ViewPainter::Begin() {
  _meshes.Begin();
  _flats.Begin();
  _views.clear();
  _worldLists.clear();
}

ViewPainter::View ViewPainter::Stage(const DrawQueue& queue, const LightMap& lightMap,
                                     std::uint32_t overlayLayers) {
  const Mat4 worldToClip = queue.viewpoint.WorldToClip();
  const int firstList = static_cast<int>(_worldLists.size());
  for (const auto& [overlay, placement] : Overlay::InPaintingOrder()) {
    // Layers wrap at 32, so layer 33 tests bit 1 of the mask.
    if (!placement.world || !(overlayLayers >> (placement.layer & 31) & 1)) continue;
    // A reach of zero or less skips the visibility test.
    if (placement.reach > 0 && !queue.viewpoint.Sees((*placement.world)[3], placement.reach)) continue;
    _list.Clear();
    overlay->PaintOverlay(_list);
    _worldLists.push_back({_flats.Stage(_list), worldToClip * *placement.world, placement.depthTest});
  }
  // The view owns the lists from `firstList` up to but not including `endList`: two lists added
  // after three are 3 and 4.
  _views.push_back({_meshes.Stage(queue, lightMap), _flats.Stage(queue, lightMap, true),
                    _flats.Stage(queue, lightMap, false), worldToClip, firstList,
                    static_cast<int>(_worldLists.size())});
  return static_cast<View>(_views.size() - 1);
}

void ViewPainter::Sum(Fingerprint& sum) const {
  _meshes.Sum(sum);
  _flats.Sum(sum);
  sum.AddAll(std::span(_views));
  for (const WorldList& list : _worldLists) {
    // Added member by member, which keeps the padding after `depthTest` out of the sum.
    for (const int number : {list.list, int{list.depthTest}}) sum.Add(number);
    sum.Add(list.toClip);
  }
}

void ViewPainter::Send() {
  _meshes.Send();
  _flats.Send();
}

void ViewPainter::Paint(View view) {
  const Staged& staged = _views.at(view);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  // Solid meshes go first and fill the depth buffer that the blended layers are tested against.
  _meshes.DrawSolid(staged.meshes);

  BlendOver();
  _flats.Draw(staged.grounded, staged.worldToClip);
  _meshes.DrawBlended(staged.meshes);
  _flats.Draw(staged.upright, staged.worldToClip);

  for (int i = staged.firstList; i < staged.endList; ++i) {
    // `GL_ALWAYS` lets an overlay show through whatever stands before it.
    glDepthFunc(_worldLists[i].depthTest ? GL_LEQUAL : GL_ALWAYS);
    _flats.Draw(_worldLists[i].list, _worldLists[i].toClip);
  }

  glDisable(GL_DEPTH_TEST);
  _meshes.DrawOnTop(staged.meshes);
}

void ViewPainter::Paint(List list, Vec2 pixels) {
  glDisable(GL_DEPTH_TEST);
  BlendOver();
  // The origin is the bottom left corner, with y pointing up.
  _flats.Draw(list, glm::ortho(0.0f, pixels.x, 0.0f, pixels.y));
}

}  // namespace vt
