/*
 * Draws the models of a frame's views with instanced calls. A frame runs `Begin`, then `Stage` for
 * each view, then `Send`, then the drawing calls. `Stage` drops what is out of view, turns the
 * rest into items and sorts them, and appends their instances in the same order, so an index into
 * `_items` is also an index into the instance buffer. `Draw` relies on that: it walks a view's
 * items, joins each run of equal keys into one call and points the instance attributes at the
 * run's first entry.
 */
#include "runtime/render/mesh_pass.h"

#include <algorithm>
#include <optional>

#include "runtime/render/mesh_shader.h"
#include "runtime/render/patterns.h"

namespace vt {
namespace {

constexpr int kLightUnit = 1;
constexpr int kPatternUnit = 2;
constexpr int kPatternLevels = 6;
// Locations 0 to 3 belong to the vertex attributes set in `MakeBuffers`.
constexpr int kFirstInstanceAttribute = 4;
constexpr std::size_t kInstanceStride = sizeof(MeshDraw::Instance);
// `Instance` has to consist of whole `Vec4`s, for the division would drop a remainder, and each
// one takes a location of its own.
constexpr int kInstanceAttributes = kInstanceStride / sizeof(Vec4);
// The models of a view are handed to the fill threads in parts: a small first one, so that filling starts
// soon, and each next one twice as large, for every hand-over also closes a batch of the driver's command
// queue, which holds only a few, and more of them would stall the game once the queue is full.
constexpr std::size_t kFirstHandOver = 6000;

/// The queue is chosen by spheres, which lets in many a wall and floor piece from just beyond the edge.
bool IsOutOfView(const MeshDraw& draw, const Viewpoint& viewpoint) {
  const Geometry& geometry = **draw.geometry;
  // The instance stores the rows of its matrix, hence the transpose.
  const Mat4 toClip = viewpoint.WorldToClip() * glm::transpose(Mat4(draw.instance.rows));
  const Vec4 center = toClip * Vec4(geometry.Center(), 1);
  const Vec3 half = (geometry.max - geometry.min) / 2.0f;
  for (const Vec4 side : {Vec4(1, 0, 0, 1), Vec4(-1, 0, 0, 1), Vec4(0, 1, 0, 1), Vec4(0, -1, 0, 1)}) {
    // Tests the model's box against one side plane in clip space. The second term is the furthest
    // that the box reaches towards the inside: a centre at -0.5 with a reach of 0.3 is out, with
    // 0.6 it stays. A box beyond a corner but not wholly behind one plane is kept, which costs
    // time but loses nothing.
    if (glm::dot(side, center) + glm::dot(glm::abs(Vec3(side * toClip)), half) < 0) return true;
  }
  return false;
}

// Averages each block of 2 by 2 pixels, channel by channel; the added 2 rounds to nearest, so 0,
// 0, 1, 1 gives 1. An odd last row or column would be left out.
Bitmap Halved(const Bitmap& whole) {
  Bitmap half{whole.width / 2, whole.height / 2, std::vector<std::uint8_t>(whole.pixels.size() / 4)};
  const int row = whole.width * 4;
  for (int y = 0; y < half.height; ++y) {
    for (int x = 0; x < half.width; ++x) {
      const std::uint8_t* from = &whole.pixels[2 * y * row + 2 * x * 4];
      std::uint8_t* to = &half.pixels[(y * half.width + x) * 4];
      for (int i = 0; i < 4; ++i) to[i] = (from[i] + from[i + 4] + from[i + row] + from[i + row + 4] + 2) / 4;
    }
  }
  return half;
}

}  // namespace

MeshPass::MeshPass() {
  // The patterns are bound to their unit once, here, and `Draw` does not bind them again, so this
  // unit must be left alone by everything else.
  glActiveTexture(GL_TEXTURE0 + kPatternUnit);
  glBindTexture(GL_TEXTURE_2D_ARRAY, _patterns);
  std::vector<Bitmap> patterns = Patterns::Rasterise();
  const int count = static_cast<int>(patterns.size());
  glTexStorage3D(GL_TEXTURE_2D_ARRAY, kPatternLevels, GL_RGBA8, Patterns::kSide, Patterns::kSide, count);
  // The smaller levels are made here: a software device would first compile a shader for the job.
  for (int pattern = 0; pattern < count; ++pattern) {
    Bitmap& bitmap = patterns[pattern];
    // The bitmap is halved in place after each upload, so level 5 has a 32nd of the side.
    for (int level = 0; level < kPatternLevels; ++level, bitmap = Halved(bitmap)) {
      glTexSubImage3D(GL_TEXTURE_2D_ARRAY, level, 0, 0, pattern, bitmap.width, bitmap.height, 1, GL_RGBA,
                      GL_UNSIGNED_BYTE, bitmap.pixels.data());
    }
  }
  // The software device reads one level instead of blending two, which takes half the texel reads.
  glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MIN_FILTER,
                  _software ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR_MIPMAP_LINEAR);
}

void MeshPass::Begin() {
  _lightSet = 1 - _lightSet;
  _views.clear();
  _items.clear();
  _instances.clear();
}

MeshPass::View MeshPass::Stage(const DrawQueue& queue, const LightMap& lightMap) {
  const View view = static_cast<View>(_views.size());
  const int firstItem = static_cast<int>(_items.size());
  // Has to come before `AddItems`, which checks each model against the chosen lamps.
  ChooseShiningLamps(queue);
  for (const MeshDraw& draw : queue.meshes) {
    if (!IsOutOfView(draw, queue.viewpoint)) AddItems(draw, queue);
  }
  const auto items = std::ranges::subrange(_items.begin() + firstItem, _items.end());
  // Only this view's items are sorted; earlier views have already recorded their ranges and copied
  // their instances. Being stable, the sort keeps equal keys in the queue's order.
  std::ranges::stable_sort(items, std::less(), &Item::key);
  for (const Item& item : items) _instances.push_back(item.instance);

  const Viewpoint& viewpoint = queue.viewpoint;
  // Scaled by xy and shifted by zw, pixels run from -reach to reach, so the squared length is 0
  // mid-view and the full vignette in the corners: 0.5 gives a reach of 0.5, and 0.25 + 0.25 again
  // 0.5.
  const float reach = std::sqrt(queue.vignette / 2);
  // Takes the map's ground to 0 to 1. With 200 texels of 0.1 from 5 on, the scale is 0.05 and the
  // offset -0.25, so 5 lands on 0 and 25 on 1. The map must have a size by now.
  const Vec2 scale = 1.0f / (Vec2(lightMap.Size()) * lightMap.Texel());
  Staged& staged = _views.emplace_back(Staged{
      .firstItem = firstItem,
      .endItem = static_cast<int>(_items.size()),
      .worldToClip = viewpoint.WorldToClip(),
      .eye = viewpoint.Position(),
      .ambient = queue.ambient,
      .sunColor = queue.sunColor,
      .sunDirection = queue.sunDirection,
      .vignette = Vec4(2 * reach / viewpoint.Pixels(), -reach, -reach),
      .groundToMap = Vec4(scale, -lightMap.Origin() * scale),
      .shinePlaces = {},
      .shineColors = {},
      .lightSize = lightMap.Size(),
  });
  for (std::size_t i = 0; i < _shining.size(); ++i) {
    const LightPool::Source& source = _shining[i]->source;
    // w turns a squared distance into a share of the squared range, 1 at its end: a range of 4
    // gives 0.0625. Slots without a lamp stay zero.
    staged.shinePlaces[i] = Vec4(source.position, 1 / (source.range * source.range));
    staged.shineColors[i] = Vec4(_shining[i]->color, 0);
  }
  // Views are numbered in order, so one more entry is always enough. Entries outlive the frame to
  // keep their textures.
  if (Lights().size() <= static_cast<std::size_t>(view)) Lights().emplace_back();
  lightMap.Encode(Lights()[view].texels);
  return view;
}

// Keeps the per-pixel lamps nearest to the eye, at most `kShiningLamps`. The pointers lead into
// the queue and are used only during `Stage`.
void MeshPass::ChooseShiningLamps(const DrawQueue& queue) {
  _shining.clear();
  for (const LampDraw& lamp : queue.lamps) {
    if (lamp.perPixel) _shining.push_back(&lamp);
  }
  std::ranges::sort(_shining, std::less(), [&](const LampDraw* lamp) {
    return glm::distance(lamp->source.position, queue.viewpoint.Position());
  });
  _shining.resize(std::min(_shining.size(), kShiningLamps));
}

void MeshPass::AddItems(const MeshDraw& draw, const DrawQueue& queue) {
  const Geometry& geometry = **draw.geometry;
  // Half the radius counts, so a lamp that only grazes the model's sphere is passed over: range 5
  // and radius 2 need a distance below 6.
  const bool shines = std::ranges::any_of(_shining, [&](const LampDraw* lamp) {
    return glm::distance(lamp->source.position, draw.center) < lamp->source.range + draw.radius / 2;
  });
  const int features = (geometry.patterned ? kPattern : 0) | (shines ? kShine : 0) |
                       (draw.instance.flash.w > 0 ? kDissolve : 0);
  const bool mirrored = glm::determinant(glm::mat3(draw.instance.rows)) < 0;
  const int solid = static_cast<int>(geometry.solid.size());
  const int glass = static_cast<int>(geometry.glass.size());
  // Keys sort upwards, so the negated depth puts the farthest first, as blending needs.
  const float farFirst = -queue.viewpoint.Depth(draw.center);
  const auto add = [&](const Key& key) { _items.push_back({key, *draw.geometry, draw.instance}); };

  if (draw.blended || draw.onTop) {
    // The whole model goes in as one item, solid and glass indices together, and `onTop` wins over
    // `blended`.
    const Phase phase = draw.onTop ? Phase::OnTop : Phase::Blended;
    add({phase, farFirst, features | kBlend, &geometry, mirrored, 0, solid + glass});
    return;
  }
  // Seen from above, drawing low things last spares the pixels that tall things hide.
  const float tallFirst = -geometry.max.y;
  // The rank comes from the model, not from the copy, so that copies with the same features and
  // handedness end up side by side and share a call.
  if (solid > 0) add({Phase::Solid, tallFirst, features, &geometry, mirrored, 0, solid});
  // The glass indices follow the solid ones in the buffer, as `MakeBuffers` lays them out.
  if (glass > 0) add({Phase::Blended, farFirst, features | kBlend, &geometry, mirrored, solid, glass});
}

void MeshPass::Sum(Fingerprint& sum) const {
  // A model keeps its place while the device holds it, so that another cannot take its address.
  for (const Item& item : _items) {
    const Key& key = item.key;
    sum.Add(key.geometry);
    // The key goes in field by field because it has padding after `mirrored`, whose bytes mean
    // nothing.
    for (const int number :
         {static_cast<int>(key.phase), key.features, int{key.mirrored}, key.firstIndex, key.indexCount})
      sum.Add(number);
    sum.Add(key.rank);
  }
  sum.AddAll(std::span(_instances));
  sum.AddAll(std::span(_views));
  for (std::size_t view = 0; view < _views.size(); ++view)
    sum.AddAll(std::span(_lightSets[_lightSet][view].texels));
}

// Needs all views staged first. Their items hold the geometry too, so the clean-up below cannot
// drop buffers that this frame draws from.
void MeshPass::Send() {
  // Geometry that nothing else holds is gone from the world.
  std::erase_if(_buffers, [](const auto& entry) { return entry.first.use_count() == 1; });
  for (const Item& item : _items) {
    if (!_buffers.contains(item.geometry)) MakeBuffers(item.geometry);
  }
  gl::Upload(GL_ARRAY_BUFFER, _instanceBuffer, _instances, GL_STREAM_DRAW);

  glActiveTexture(GL_TEXTURE0 + kLightUnit);
  for (std::size_t view = 0; view < _views.size(); ++view) {
    LightTexture& light = Lights()[view];
    const glm::ivec2 size = _views[view].lightSize;
    glBindTexture(GL_TEXTURE_2D, light.name);
    // The map mostly keeps its size, and then its storage.
    if (size == light.size) {
      glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, light.texels.data());
      continue;
    }
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 light.texels.data());
    // The default filter expects smaller levels, and without them the texture would be incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Records the size of the device's storage, which decides next time whether it can be kept.
    light.size = size;
  }
}

void MeshPass::Draw(View view, Phase phase) {
  const Staged& staged = _views.at(view);
  glActiveTexture(GL_TEXTURE0 + kLightUnit);
  glBindTexture(GL_TEXTURE_2D, Lights()[view].name);
  glEnable(GL_CULL_FACE);
  // No feature set equals -1, and the empty `mirrored` equals neither value, so the first run sets
  // both program and winding.
  int features = -1;
  std::optional<bool> mirrored;
  std::size_t unflushed = 0;
  std::size_t part = kFirstHandOver;
  for (int first = staged.firstItem, end = first; first < staged.endItem; first = end) {
    const Key& key = _items[first].key;
    while (end < staged.endItem && _items[end].key == key) ++end;
    if (key.phase != phase) continue;

    if (key.features != features) UseProgram(features = key.features, staged);
    BindGeometry(_items[first].geometry, first);
    // A mirroring matrix reverses the winding on screen. Without the switch, culling would remove
    // the outsides and leave the insides.
    if (key.mirrored != mirrored) glFrontFace(*(mirrored = key.mirrored) ? GL_CCW : GL_CW);
    glDrawElementsInstanced(GL_TRIANGLES, key.indexCount, GL_UNSIGNED_INT,
                            reinterpret_cast<const void*>(key.firstIndex * sizeof(std::uint32_t)),
                            end - first);

    // In software this thread sets triangles up and others fill them, but only once they are handed over.
    unflushed += key.indexCount / 3 * (end - first);
    // Counts triangles: 7 copies of 1000 pass the first 6000 and flush, and the next flush waits
    // for more than 12000.
    if (_software && unflushed > part) {
      glFlush();
      unflushed = 0;
      part *= 2;
    }
  }
  // The loop may end short of a full part, so the rest of the solid models is handed over here.
  if (_software && phase == Phase::Solid && unflushed > 0) glFlush();
  glDisable(GL_CULL_FACE);
}

// Compiles the variant for a feature set at its first use and keeps it. Uniforms are set at each
// switch, since a program still holds those of the view it last drew.
void MeshPass::UseProgram(int features, const Staged& view) {
  if (!_programs.contains(features)) {
    std::string defines;
    // The names follow the bits of `Feature` from the lowest up, so 9 defines PATTERN and BLEND. A
    // new feature needs its name at the matching place.
    for (int bit = 0; const char* name : {"PATTERN", "SHINE", "DISSOLVE", "BLEND"}) {
      if (features >> bit++ & 1) defines += fmt::format("#define {}\n", name);
    }
    // Both stages share one text of varyings; `PASS` makes them outputs of the first and inputs of
    // the second.
    _programs.try_emplace(features, fmt::format("#define PASS out\n{}{}", kMeshVaryings, kMeshVertexShader),
                          fmt::format("#define PASS in\n{}{}", kMeshVaryings, kMeshFragmentShader), defines);
  }

  const gl::Program& program = _programs.at(features);
  program.Use();
  program.Set("lightMap", kLightUnit);
  program.Set("patterns", kPatternUnit);
  program.Set("worldToClip", view.worldToClip);
  program.Set("groundToMap", view.groundToMap);
  program.Set("eye", view.eye);
  program.Set("ambient", view.ambient);
  program.Set("sunColor", view.sunColor);
  program.Set("sunDirection", view.sunDirection);
  program.Set("vignette", view.vignette);
  if (!(features & kShine)) return;
  program.Set("shinePlaces", view.shinePlaces);
  program.Set("shineColors", view.shineColors);
}

// The layout is bound first because it records the index buffer and the attributes set after it.
// The map's key shares ownership of the geometry, which `Send` later uses to tell when nobody else
// does.
void MeshPass::MakeBuffers(const std::shared_ptr<const Geometry>& geometry) {
  using Vertex = Geometry::Vertex;
  const Buffers& buffers = _buffers[geometry];
  glBindVertexArray(buffers.layout);
  std::vector<std::uint32_t> indices = geometry->solid;
  indices.insert(indices.end(), geometry->glass.begin(), geometry->glass.end());
  gl::Upload(GL_ELEMENT_ARRAY_BUFFER, buffers.indices, indices, GL_STATIC_DRAW);
  gl::Upload(GL_ARRAY_BUFFER, buffers.vertices, geometry->vertices, GL_STATIC_DRAW);
  gl::Attribute(0, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
  gl::Attribute(1, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, normal));
  gl::Attribute(2, 4, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, color));
  gl::Attribute(3, 4, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, finish));
  glBindBuffer(GL_ARRAY_BUFFER, _instanceBuffer);
  for (int i = 0; i < kInstanceAttributes; ++i) {
    // The closing 1 makes the attribute advance once per copy instead of once per vertex.
    gl::Attribute(kFirstInstanceAttribute + i, 4, GL_FLOAT, kInstanceStride, i * sizeof(Vec4), 1);
  }
}

// The draw call takes no first instance, so the attributes are moved instead: for instance 10, the
// second one starts at 10 strides plus 16 bytes. They read from the array buffer bound at that
// moment, so it is bound beforehand.
void MeshPass::BindGeometry(const std::shared_ptr<const Geometry>& geometry, std::size_t firstInstance) {
  glBindVertexArray(_buffers.at(geometry).layout);
  glBindBuffer(GL_ARRAY_BUFFER, _instanceBuffer);
  for (int i = 0; i < kInstanceAttributes; ++i) {
    gl::Repoint(kFirstInstanceAttribute + i, 4, GL_FLOAT, kInstanceStride,
                (firstInstance * kInstanceStride) + (i * sizeof(Vec4)));
  }
}

}  // namespace vt
