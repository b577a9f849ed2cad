#pragma once

#include "runtime/render/draw_list.h"
#include "runtime/render/draw_queue.h"
#include "runtime/render/gl.h"

namespace vt {

/// Draws what is flat and blended: draw lists, sprites, particles and halos.
class FlatPass {
public:
  FlatPass();

  void Draw(const DrawList& list, const Mat4& listToClip);
  /// The queue's grounded quads, or the others.
  void Draw(const DrawQueue& queue, const LightMap& lightMap, bool grounded);

private:
  struct QuadVertex {
    Vec3 position;
    Vec2 uv;
    Vec4 color;
  };

  void AddQuad(const QuadDraw& quad, const DrawQueue& queue, const LightMap& lightMap);
  void Use(const Texture* texture, bool soft) const;
  void SetMatrix(const Mat4& toClip) const;

  gl::Program _plain;
  gl::Program _soft;
  gl::Program _textured;
  gl::VertexArray _layout;
  gl::Buffer _buffer;
  std::vector<QuadVertex> _vertices;
};

}  // namespace vt
