#pragma once

#include <map>

#include "runtime/render/draw_queue.h"
#include "runtime/render/gl.h"

namespace vt {

/// Draws a queue's models, all copies of one model in one call.
class MeshPass {
public:
  MeshPass();

  /// Sorts the queue's models and sends them and the light to the device. The queue must outlive the drawing.
  void Prepare(const DrawQueue& queue, const LightMap& lightMap);
  void DrawSolid() { Draw(Stage::Solid); }
  void DrawBlended() { Draw(Stage::Blended); }
  void DrawOnTop() { Draw(Stage::OnTop); }

private:
  enum class Stage { Solid, Blended, OnTop };
  enum Feature { kPattern = 1, kShine = 2, kDissolve = 4, kBlend = 8 };

  /// A model's copy on the device.
  struct Buffers {
    gl::VertexArray layout;
    gl::Buffer vertices;
    gl::Buffer indices;
  };
  /// Neighbouring items with equal keys are drawn together.
  struct Key {
    Stage stage;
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
    const MeshDraw* draw;
  };

  void ChooseShiningLamps();
  void AddItems(const MeshDraw& draw);
  void UploadLight(const LightMap& lightMap);
  void Draw(Stage stage);
  void UseProgram(int features);
  void BindGeometry(const std::shared_ptr<const Geometry>& geometry, std::size_t firstInstance);

  const bool _software = gl::IsSoftware();
  const DrawQueue* _queue = nullptr;
  std::vector<Item> _items;
  std::vector<MeshDraw::Instance> _instances;
  std::vector<const LampDraw*> _shining;
  std::vector<glm::u8vec4> _texels;
  Vec4 _groundToMap{0};
  glm::ivec2 _lightSize{0};

  std::map<int, gl::Program> _programs;
  std::map<std::shared_ptr<const Geometry>, Buffers> _buffers;
  gl::Buffer _instanceBuffer;
  gl::TextureName _lightTexture;
  gl::TextureName _patterns;
};

}  // namespace vt
