#include "runtime/render/mesh_pass.h"

#include <algorithm>

#include "runtime/render/mesh_shader.h"
#include "runtime/render/patterns.h"

namespace vt {
namespace {

constexpr int kLightUnit = 1;
constexpr int kPatternUnit = 2;
constexpr int kPatternLevels = 6;
constexpr int kFirstInstanceAttribute = 4;
constexpr std::size_t kShiningLamps = 2;
constexpr std::size_t kTrianglesPerFlush = 6000;

/// The queue is chosen by spheres, which lets in many a wall and floor piece from just beyond the edge.
bool IsOutOfView(const MeshDraw& draw, const Viewpoint& viewpoint) {
  const Geometry& geometry = **draw.geometry;
  const Mat4 toClip = viewpoint.WorldToClip() * glm::transpose(Mat4(draw.instance.rows));
  const Vec4 center = toClip * Vec4(geometry.Center(), 1);
  const Vec3 half = (geometry.max - geometry.min) / 2.0f;
  for (const Vec4 side : {Vec4(1, 0, 0, 1), Vec4(-1, 0, 0, 1), Vec4(0, 1, 0, 1), Vec4(0, -1, 0, 1)}) {
    if (glm::dot(side, center) + glm::dot(glm::abs(Vec3(side * toClip)), half) < 0) return true;
  }
  return false;
}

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
  glActiveTexture(GL_TEXTURE0 + kLightUnit);
  glBindTexture(GL_TEXTURE_2D, _lightTexture);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);

  glActiveTexture(GL_TEXTURE0 + kPatternUnit);
  glBindTexture(GL_TEXTURE_2D_ARRAY, _patterns);
  std::vector<Bitmap> patterns = Patterns::Rasterise();
  const int count = static_cast<int>(patterns.size());
  glTexStorage3D(GL_TEXTURE_2D_ARRAY, kPatternLevels, GL_RGBA8, Patterns::kSide, Patterns::kSide, count);
  // The smaller levels are made here: a software device would first compile a shader for the job.
  for (int pattern = 0; pattern < count; ++pattern) {
    Bitmap& bitmap = patterns[pattern];
    for (int level = 0; level < kPatternLevels; ++level, bitmap = Halved(bitmap)) {
      glTexSubImage3D(GL_TEXTURE_2D_ARRAY, level, 0, 0, pattern, bitmap.width, bitmap.height, 1, GL_RGBA,
                      GL_UNSIGNED_BYTE, bitmap.pixels.data());
    }
  }
  glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MIN_FILTER,
                  _software ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR_MIPMAP_LINEAR);
}

void MeshPass::Prepare(const DrawQueue& queue, const LightMap& lightMap) {
  _queue = &queue;
  ChooseShiningLamps();
  UploadLight(lightMap);

  _items.clear();
  for (const MeshDraw& draw : queue.meshes) {
    if (!IsOutOfView(draw, queue.viewpoint)) AddItems(draw);
  }
  std::ranges::stable_sort(_items, std::less(), &Item::key);

  _instances.clear();
  for (const Item& item : _items) _instances.push_back(item.draw->instance);
  gl::Upload(GL_ARRAY_BUFFER, _instanceBuffer, _instances, GL_STREAM_DRAW);

  std::erase_if(_buffers, [](const auto& entry) { return entry.first.use_count() == 1; });
}

void MeshPass::ChooseShiningLamps() {
  _shining.clear();
  for (const LampDraw& lamp : _queue->lamps) {
    if (lamp.perPixel) _shining.push_back(&lamp);
  }
  std::ranges::sort(_shining, std::less(), [&](const LampDraw* lamp) {
    return glm::distance(lamp->source.position, _queue->viewpoint.Position());
  });
  _shining.resize(std::min(_shining.size(), kShiningLamps));
}

void MeshPass::AddItems(const MeshDraw& draw) {
  const Geometry& geometry = **draw.geometry;
  const bool shines = std::ranges::any_of(_shining, [&](const LampDraw* lamp) {
    return glm::distance(lamp->source.position, draw.center) < lamp->source.range + draw.radius / 2;
  });
  const int features = (geometry.patterned ? kPattern : 0) | (shines ? kShine : 0) |
                       (draw.instance.flash.w > 0 ? kDissolve : 0);
  const bool mirrored = glm::determinant(glm::mat3(draw.instance.rows)) < 0;
  const int solid = static_cast<int>(geometry.solid.size());
  const int glass = static_cast<int>(geometry.glass.size());
  const float farFirst = -_queue->viewpoint.Depth(draw.center);

  if (draw.blended || draw.onTop) {
    const Stage stage = draw.onTop ? Stage::OnTop : Stage::Blended;
    _items.push_back({{stage, farFirst, features | kBlend, &geometry, mirrored, 0, solid + glass}, &draw});
    return;
  }
  // Seen from above, drawing low things last spares the pixels that tall things hide.
  const float tallFirst = -geometry.max.y;
  if (solid > 0)
    _items.push_back({{Stage::Solid, tallFirst, features, &geometry, mirrored, 0, solid}, &draw});
  if (glass > 0)
    _items.push_back(
        {{Stage::Blended, farFirst, features | kBlend, &geometry, mirrored, solid, glass}, &draw});
}

void MeshPass::UploadLight(const LightMap& lightMap) {
  lightMap.Encode(_texels);
  glActiveTexture(GL_TEXTURE0 + kLightUnit);
  const glm::ivec2 size = lightMap.Size();
  // The map mostly keeps its size, and then its storage.
  if (size == _lightSize) {
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, _texels.data());
  } else {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, _texels.data());
    _lightSize = size;
  }
  const Vec2 scale = 1.0f / (Vec2(lightMap.Size()) * lightMap.Texel());
  _groundToMap = Vec4(scale, -lightMap.Origin() * scale);
}

void MeshPass::Draw(Stage stage) {
  glEnable(GL_CULL_FACE);
  int features = -1;
  std::size_t unflushed = 0;
  for (std::size_t first = 0, end = 0; first < _items.size(); first = end) {
    const Key& key = _items[first].key;
    while (end < _items.size() && _items[end].key == key) ++end;
    if (key.stage != stage) continue;

    if (key.features != features) UseProgram(features = key.features);
    BindGeometry(*_items[first].draw->geometry, first);
    glFrontFace(key.mirrored ? GL_CCW : GL_CW);
    glDrawElementsInstanced(GL_TRIANGLES, key.indexCount, GL_UNSIGNED_INT,
                            reinterpret_cast<const void*>(key.firstIndex * sizeof(std::uint32_t)),
                            static_cast<GLsizei>(end - first));

    // In software this thread sets triangles up and others fill them, but only once they are handed over.
    unflushed += key.indexCount / 3 * (end - first);
    if (_software && unflushed > kTrianglesPerFlush) {
      glFlush();
      unflushed = 0;
    }
  }
  if (_software && stage == Stage::Solid && unflushed > 0) glFlush();
  glDisable(GL_CULL_FACE);
}

void MeshPass::UseProgram(int features) {
  if (!_programs.contains(features)) {
    std::string defines;
    for (int bit = 0; const char* name : {"PATTERN", "SHINE", "DISSOLVE", "BLEND"}) {
      if (features >> bit++ & 1) defines += fmt::format("#define {}\n", name);
    }
    _programs.try_emplace(features, fmt::format("#define PASS out\n{}{}", kMeshVaryings, kMeshVertexShader),
                          fmt::format("#define PASS in\n{}{}", kMeshVaryings, kMeshFragmentShader), defines);
  }

  const gl::Program& program = _programs.at(features);
  const Viewpoint& viewpoint = _queue->viewpoint;
  program.Use();
  program.Set("lightMap", kLightUnit);
  program.Set("patterns", kPatternUnit);
  program.Set("worldToClip", viewpoint.WorldToClip());
  program.Set("groundToMap", _groundToMap);
  program.Set("eye", viewpoint.Position());
  program.Set("ambient", _queue->ambient);
  program.Set("sunColor", _queue->sunColor);
  program.Set("sunDirection", _queue->sunDirection);
  const float reach = std::sqrt(_queue->vignette / 2);
  program.Set("vignette", Vec4(2 * reach / viewpoint.Pixels(), -reach, -reach));
  if (!(features & kShine)) return;

  std::array<Vec4, kShiningLamps> places{};
  std::array<Vec4, kShiningLamps> colors{};
  for (std::size_t i = 0; i < _shining.size(); ++i) {
    const LightPool::Source& source = _shining[i]->source;
    places[i] = Vec4(source.position, 1 / (source.range * source.range));
    colors[i] = Vec4(_shining[i]->color, 0);
  }
  program.Set("shinePlaces", places);
  program.Set("shineColors", colors);
}

void MeshPass::BindGeometry(const std::shared_ptr<const Geometry>& geometry, std::size_t firstInstance) {
  const auto [entry, added] = _buffers.try_emplace(geometry);
  glBindVertexArray(entry->second.layout);
  if (added) {
    using Vertex = Geometry::Vertex;
    std::vector<std::uint32_t> indices = geometry->solid;
    indices.insert(indices.end(), geometry->glass.begin(), geometry->glass.end());
    gl::Upload(GL_ELEMENT_ARRAY_BUFFER, entry->second.indices, indices, GL_STATIC_DRAW);
    gl::Upload(GL_ARRAY_BUFFER, entry->second.vertices, geometry->vertices, GL_STATIC_DRAW);
    gl::Attribute(0, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
    gl::Attribute(1, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, normal));
    gl::Attribute(2, 4, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, color));
    gl::Attribute(3, 4, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, finish));
  }

  constexpr std::size_t kStride = sizeof(MeshDraw::Instance);
  glBindBuffer(GL_ARRAY_BUFFER, _instanceBuffer);
  for (int i = 0; i * sizeof(Vec4) < kStride; ++i) {
    gl::Attribute(kFirstInstanceAttribute + i, 4, GL_FLOAT, kStride,
                  firstInstance * kStride + i * sizeof(Vec4), 1);
  }
}

}  // namespace vt
