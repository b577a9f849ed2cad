#pragma once

#include "runtime/render/draw_list.h"
#include "runtime/render/draw_queue.h"
#include "runtime/render/fingerprint.h"
#include "runtime/render/gl.h"

namespace vt {

/// Draws what is flat and blended: draw lists, sprites, particles and halos. All of a frame's vertices are
/// staged before any is drawn, and go to the device at once.
class FlatPass {
public:
  /// What one draw shows, by its place among the frame's.
  using Piece = int;

  FlatPass();

  /// Forgets the frame before.
  void Begin();
  Piece Stage(const DrawList& list);
  /// The queue's grounded quads, or the others.
  Piece Stage(const DrawQueue& queue, const LightMap& lightMap, bool grounded);
  /// The staged vertices, and the pictures that they show, to the device.
  void Send();
  /// All that the staged pieces would draw.
  void Sum(Fingerprint& sum) const;
  void Draw(Piece piece, const Mat4& toClip) const;

private:
  struct QuadVertex {
    Vec3 position;
    Vec2 uv;
    Vec4 color;
    Vec2 look;  ///< How much it shows of the picture, and of the soft fade.
  };
  /// Triangles that share a picture, or need none.
  struct Run {
    const Texture* texture;
    int first;
    int count;
  };
  struct Staged {
    bool quads;
    std::size_t offset;  ///< In bytes, from the start of the frame's vertices.
    int firstRun;
    int endRun;
  };

  template <class Vertex>
  Piece Append(std::span<const Vertex> vertices, bool quads);
  void AddQuad(const QuadDraw& quad, const DrawQueue& queue, const LightMap& lightMap);
  void SetMatrix(const Mat4& toClip) const;

  gl::Program _plain;
  gl::Program _textured;
  gl::Program _quads;
  Texture _blank{1, 1, Texture::Format::Rgba};
  gl::VertexArray _listLayout;
  gl::VertexArray _quadLayout;
  gl::Buffer _buffer;
  std::vector<std::byte> _bytes;
  std::vector<Run> _runs;
  std::vector<Staged> _pieces;
  std::vector<QuadVertex> _vertices;
};

}  // namespace vt
