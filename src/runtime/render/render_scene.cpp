/*
 * Files visuals in two spatial grids, one for drawing and one for shadow casting, and answers each
 * frame from them. Changed visuals wait in a stale list until Collect refiles them, so many
 * changes in a frame cost one update. Illuminate works on a queue that Collect has filled: it
 * picks the lamps that reach the visible ground, gathers what may shade it and retraces only the
 * pools that changed.
 */
#include "runtime/render/render_scene.h"

#include "runtime/core/parallel.h"
#include "runtime/scene/scene.h"

namespace vt {
namespace {

constexpr float kLowestLitGround = -1;

Area GroundUnder(Vec3 center, float radius) { return Area::Around({center.x, center.z}, Vec2(2 * radius)); }

/// The ground under the models in view that take light.
Area LitGround(const DrawQueue& queue) {
  std::optional<Area> covered;
  for (const MeshDraw& mesh : queue.meshes) {
    // Models that glow fully ignore lamps, so they need no map beneath them.
    if (mesh.instance.shading.y >= 1) continue;
    const Area ground = GroundUnder(mesh.center, mesh.radius);
    covered = covered ? covered->Union(ground) : ground;
  }
  const Area seen = covered.value_or(Area{}).Intersection(queue.viewpoint.Footprint(kLowestLitGround));
  return seen.Empty() ? Area{} : seen;
}

}  // namespace

void RenderScene::MarkStale(Visual& visual) {
  if (visual._staleIndex >= 0) return;
  visual._staleIndex = static_cast<int>(_stale.size());
  _stale.push_back(&visual);
}

void RenderScene::Remove(Visual& visual) {
  if (visual._staleIndex >= 0) {
    _stale.back()->_staleIndex = visual._staleIndex;
    _stale[visual._staleIndex] = _stale.back();
    _stale.pop_back();
    // Last, because the entry moved into the gap may be this very visual.
    visual._staleIndex = -1;
  }
  _visuals.Remove(visual);
  _casters.Remove(visual);
}

void RenderScene::FileStale() {
  for (Visual* visual : _stale) {
    const auto [center, radius] = visual->WorldReach();
    _visuals.Place(*visual, center, radius);
    if (visual->CastsShadows()) _casters.Place(*visual, center, radius);
    visual->_staleIndex = -1;
  }
  _stale.clear();
}

void RenderScene::Collect(DrawQueue& queue, std::uint32_t layers) {
  FileStale();
  queue.ambient = ambient.ToVec4();
  // The entry's own sphere is at hand; its object's layer is further off in memory.
  _visuals.ForEachNear(queue.viewpoint.Footprint(-INFINITY), [&](const auto& entry) {
    if (!queue.viewpoint.Sees(entry.center, entry.radius)) return;
    // The mask keeps the shift below 32. Layer 3 is seen through a mask of 8: 8 >> 3 & 1 is 1.
    if (layers >> (entry.item->object().layer & 31) & 1) entry.item->Submit(queue);
  });
}

void RenderScene::Illuminate(const DrawQueue& queue, LightMap& map) {
  const Area ground = LitGround(queue);
  std::vector<const LampDraw*> lamps;
  Area shadowed = ground;
  for (const LampDraw& lamp : queue.lamps) {
    const Area pool = GroundUnder(lamp.source.position, lamp.source.range);
    if (pool.Intersection(ground).Empty()) continue;
    lamps.push_back(&lamp);
    // Grows beyond the view, since a caster outside it can still throw a shadow into it.
    shadowed = shadowed.Union(pool);
  }

  std::vector<Occluder> occluders;
  _casters.ForEachNear(shadowed, [&](const auto& entry) {
    // The grid may also offer neighbours that do not touch the area.
    if (!GroundUnder(entry.center, entry.radius).Intersection(shadowed).Empty())
      entry.item->AddOccluders(occluders);
  });

  map.Begin(ground, occluders);
  std::vector<LightMap::Lamp> lit;
  std::vector<LightPool*> changed;
  for (const LampDraw* lamp : lamps) {
    if (lamp->pool->Update(lamp->source, occluders, map.Texel())) changed.push_back(lamp->pool);
    lit.push_back({lamp->pool, lamp->color});
  }
  // Every changed pool must be traced before the map adds them up; unchanged ones are added as
  // they are.
  ForEachInParallel(changed.size(), [&](std::size_t i) { changed[i]->Trace(); });
  map.Add(lit);
}

void Ambience::Describe(Schema<Ambience>& schema) { schema.Field<&Ambience::color>("color"); }

}  // namespace vt
