#pragma once

#include <array>
#include <deque>
#include <map>

#include "runtime/render/draw_queue.h"
#include "runtime/render/fingerprint.h"
#include "runtime/render/gl.h"

namespace vt {

/// Draws a queue's models, all copies of one model in one call. All of a frame's views are staged before any
/// is drawn, and go to the device at once.
class MeshPass {
public:
  /// A staged view, by its place among the frame's.
  using View = int;

  MeshPass();

  /// Forgets the frame before.
  void Begin();
  /// Sorts the queue's models and keeps what drawing them needs, with the light.
  View Stage(const DrawQueue& queue, const LightMap& lightMap);
  /// The staged copies, the views' light and any new models to the device.
  void Send();
  /// All that the staged views would draw.
  void Sum(Fingerprint& sum) const;
  void DrawSolid(View view) { Draw(view, Phase::Solid); }
  void DrawBlended(View view) { Draw(view, Phase::Blended); }
  void DrawOnTop(View view) { Draw(view, Phase::OnTop); }

private:
  enum class Phase { Solid, Blended, OnTop };
  enum Feature { kPattern = 1, kShine = 2, kDissolve = 4, kBlend = 8 };
  static constexpr std::size_t kShiningLamps = 2;

  /// A model's copy on the device.
  struct Buffers {
    gl::VertexArray layout;
    gl::Buffer vertices;
    gl::Buffer indices;
  };
  /// Neighbouring items with equal keys are drawn together.
  struct Key {
    Phase phase;
    float rank;
    int features;
    const Geometry* geometry;
    bool mirrored;
    int firstIndex;
    int indexCount;

    auto operator<=>(const Key&) const = default;
  };
  struct Item {
    Key key;
    std::shared_ptr<const Geometry> geometry;
    MeshDraw::Instance instance;
  };
  /// What a view's shaders are told.
  struct Staged {
    int firstItem;
    int endItem;
    Mat4 worldToClip;
    Vec3 eye;
    Vec3 ambient;
    Vec3 sunColor;
    Vec3 sunDirection;
    Vec4 vignette;
    Vec4 groundToMap;
    std::array<Vec4, kShiningLamps> shinePlaces;
    std::array<Vec4, kShiningLamps> shineColors;
    glm::ivec2 lightSize;
  };
  /// Each view has its own, since all are sent before any is drawn, and each of two frames in turn has a
  /// set, since a software device would wait for the frame before to be filled before writing to one.
  struct LightTexture {
    gl::TextureName name;
    glm::ivec2 size{0};
    std::vector<glm::u8vec4> texels;
  };

  void ChooseShiningLamps(const DrawQueue& queue);
  void AddItems(const MeshDraw& draw, const DrawQueue& queue);
  void Draw(View view, Phase phase);
  void UseProgram(int features, const Staged& view);
  void MakeBuffers(const std::shared_ptr<const Geometry>& geometry);
  void BindGeometry(const std::shared_ptr<const Geometry>& geometry, std::size_t firstInstance);
  std::deque<LightTexture>& Lights() { return _lightSets[_lightSet]; }

  const bool _software = gl::IsSoftware();
  std::vector<Staged> _views;
  std::vector<Item> _items;
  std::vector<MeshDraw::Instance> _instances;  ///< Of the items in their order.
  std::vector<const LampDraw*> _shining;
  std::array<std::deque<LightTexture>, 2> _lightSets;
  int _lightSet = 0;

  std::map<int, gl::Program> _programs;
  std::map<std::shared_ptr<const Geometry>, Buffers> _buffers;
  gl::Buffer _instanceBuffer;
  gl::TextureName _patterns;
};

}  // namespace vt
