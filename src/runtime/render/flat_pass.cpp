/*
 * Packs draw lists and world quads into one byte buffer and draws them from it by piece number.
 * Staging appends vertices and records which runs of triangles share a picture; a piece is an
 * offset and a range of runs in those shared arrays. A frame goes `Begin`, the `Stage` calls,
 * `Send`, then `Draw`, since the draws read what `Send` uploaded. `Sum` needs only the staged
 * data, so it can run before anything reaches the device.
 */
#include "runtime/render/flat_pass.h"

#include <algorithm>

namespace vt {
namespace {

constexpr std::string_view kVertexShader = R"(
layout(location = 0) in vec4 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
layout(location = 3) in vec2 look;
uniform mat4 toClip;
out vec2 vUv;
out vec4 vColor;
out vec2 vLook;

void main() {
  gl_Position = toClip * position;
  vUv = uv;
  vColor = color;
  vLook = look;
}
)";

// Halfway from the middle to the rim the soft fade is 1 - 0.25 = 0.75, cubed about 0.42. The
// corners lie outside the circle, where the clamp to 0 keeps the fade from going negative.
constexpr std::string_view kFragmentShader = R"(
uniform sampler2D picture;
in vec2 vUv;
in vec4 vColor;
in vec2 vLook;
out vec4 result;

void main() {
#if defined(TEXTURED)
  result = vColor * texture(picture, vUv);
#elif defined(QUADS)
  // One program for pictured and soft quads lets a run of them pass in one draw, whatever their order.
  vec2 offset = vUv * 2.0 - 1.0;
  float fade = max(1.0 - dot(offset, offset), 0.0);
  result = vColor * mix(vec4(1.0), texture(picture, vUv), vLook.x) * mix(1.0, fade * fade * fade, vLook.y);
#else
  result = vColor;
#endif
}
)";

}  // namespace

FlatPass::FlatPass()
    : _plain(kVertexShader, kFragmentShader),
      _textured(kVertexShader, kFragmentShader, "#define TEXTURED"),
      _quads(kVertexShader, kFragmentShader, "#define QUADS") {
  // A vertex array remembers which attributes are on, so `Draw` only has to move their pointers.
  // Draw lists feed no `look`.
  glBindVertexArray(_listLayout);
  for (int attribute = 0; attribute < 3; ++attribute) glEnableVertexAttribArray(attribute);
  glBindVertexArray(_quadLayout);
  for (int attribute = 0; attribute < 4; ++attribute) glEnableVertexAttribArray(attribute);
}

void FlatPass::SetMatrix(const Mat4& toClip) const {
  for (const gl::Program* program : {&_plain, &_textured, &_quads}) {
    program->Use();
    program->Set("toClip", toClip);
  }
}

void FlatPass::Begin() {
  _bytes.clear();
  _runs.clear();
  _pieces.clear();
}

template <class Vertex>
FlatPass::Piece FlatPass::Append(std::span<const Vertex> vertices, bool quads) {
  const std::size_t offset = _bytes.size();
  const auto bytes = std::as_bytes(vertices);
  _bytes.insert(_bytes.end(), bytes.begin(), bytes.end());
  // Both run numbers start equal, which marks an empty piece. The caller must push its runs after
  // this and then set `endRun`.
  _pieces.push_back({quads, offset, static_cast<int>(_runs.size()), static_cast<int>(_runs.size())});
  return static_cast<Piece>(_pieces.size() - 1);
}

FlatPass::Piece FlatPass::Stage(const DrawList& list) {
  const Piece piece = Append(list.Vertices(), false);
  for (const DrawList::Batch& batch : list.Batches())
    _runs.push_back({batch.texture, batch.first, batch.count});
  _pieces[piece].endRun = static_cast<int>(_runs.size());
  return piece;
}

FlatPass::Piece FlatPass::Stage(const DrawQueue& queue, const LightMap& lightMap, bool grounded) {
  struct Ranked {
    std::pair<int, float> rank;
    const QuadDraw* quad;
  };
  std::vector<Ranked> quads;
  for (const QuadDraw& quad : queue.quads) {
    if (quad.grounded != grounded) continue;
    const Vec3 center = (quad.corners[0] + quad.corners[2]) / 2.0f;
    // Lower `order` goes first. Within one order, grounded quads go from the lowest up and the
    // others from the deepest: depths 10 and 4 rank as -10 and -4, so the one at 10 is drawn
    // first.
    quads.push_back({{quad.order, grounded ? center.y : -queue.viewpoint.Depth(center)}, &quad});
  }
  std::ranges::stable_sort(quads, std::less(), &Ranked::rank);

  _vertices.clear();
  for (const Ranked& ranked : quads) AddQuad(*ranked.quad, queue, lightMap);
  const Piece piece = Append(std::span<const QuadVertex>(_vertices), true);
  // A quad without a picture joins whatever run it comes to.
  for (int i = 0; i < std::ssize(quads); ++i) {
    const Texture* texture = quads[i].quad->region.texture;
    // The first quad never joins, or it would lengthen the last run of the piece before. Pictures
    // A, none, A, B give a run of 18 vertices with A and one of 6 with B.
    const bool joins = i > 0 && (!texture || !_runs.back().texture || texture == _runs.back().texture);
    if (!joins) {
      _runs.push_back({texture, i * 6, 0});
    } else if (texture) {
      _runs.back().texture = texture;
    }
    _runs.back().count += 6;
  }
  _pieces[piece].endRun = static_cast<int>(_runs.size());
  return piece;
}

void FlatPass::Sum(Fingerprint& sum) const {
  sum.AddAll(std::span(_bytes));
  sum.AddAll(std::span(_runs));
  for (const Staged& piece : _pieces) {
    // A piece goes in field by field because the padding after its bool has no defined value and
    // could make equal frames differ.
    sum.Add(piece.offset);
    for (const int number : {int{piece.quads}, piece.firstRun, piece.endRun}) sum.Add(number);
  }
}

void FlatPass::Send() {
  gl::Upload(GL_ARRAY_BUFFER, _buffer, _bytes, GL_STREAM_DRAW);
  // Pictures take what was painted into them now rather than between draws.
  for (const Run& run : _runs) {
    if (run.texture) run.texture->Bind(0);
  }
}

void FlatPass::Draw(Piece piece, const Mat4& toClip) const {
  const Staged& staged = _pieces.at(piece);
  if (staged.firstRun == staged.endRun) return;
  glBindVertexArray(staged.quads ? _quadLayout : _listLayout);
  // An attribute pointer takes the buffer that is bound when it is set, so this must come before
  // `Repoint`.
  glBindBuffer(GL_ARRAY_BUFFER, _buffer);
  if (staged.quads) {
    gl::Repoint(0, 3, GL_FLOAT, sizeof(QuadVertex), staged.offset + offsetof(QuadVertex, position));
    gl::Repoint(1, 2, GL_FLOAT, sizeof(QuadVertex), staged.offset + offsetof(QuadVertex, uv));
    gl::Repoint(2, 4, GL_FLOAT, sizeof(QuadVertex), staged.offset + offsetof(QuadVertex, color));
    gl::Repoint(3, 2, GL_FLOAT, sizeof(QuadVertex), staged.offset + offsetof(QuadVertex, look));
  } else {
    using Vertex = DrawList::Vertex;
    gl::Repoint(0, 2, GL_FLOAT, sizeof(Vertex), staged.offset + offsetof(Vertex, position));
    gl::Repoint(1, 2, GL_FLOAT, sizeof(Vertex), staged.offset + offsetof(Vertex, uv));
    gl::Repoint(2, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), staged.offset + offsetof(Vertex, color));
  }
  // This leaves the last of the three programs in use, so each run below has to choose its own
  // again.
  SetMatrix(toClip);
  for (int i = staged.firstRun; i < staged.endRun; ++i) {
    const Run& run = _runs[i];
    if (staged.quads) {
      // Quads without a picture sample one all the same, which must not be the one being drawn into.
      (run.texture ? *run.texture : _blank).Bind(0);
      _quads.Use();
    } else {
      if (run.texture) run.texture->Bind(0);
      (run.texture ? _textured : _plain).Use();
    }
    // `first` counts from the start of the piece, because the pointers above already include its
    // byte offset.
    glDrawArrays(GL_TRIANGLES, run.first, run.count);
  }
}

void FlatPass::AddQuad(const QuadDraw& quad, const DrawQueue& queue, const LightMap& lightMap) {
  constexpr std::array<Vec2, 4> kCorners{{{0, 0}, {1, 0}, {1, 1}, {0, 1}}};
  const Vec3 color = Vec3(quad.color.r, quad.color.g, quad.color.b) * quad.color.a;
  for (int corner : {0, 1, 2, 0, 2, 3}) {
    const Vec3 position = quad.corners[corner];
    Vec3 light(1);
    if (quad.lit) {
      // `w` is the openness of the ground and dims all the light, not just the lamps'. A sum of
      // 1.6 at openness 0.5 gives 0.8; in the open it is cut to 1.2.
      const Vec4 lamps = lightMap.At({position.x, position.z});
      light = glm::min((queue.ambient + queue.sunColor + Vec3(lamps)) * lamps.w, 1.2f);
    }
    // The colour is already multiplied by its alpha, so with premultiplied blending an alpha of 0
    // adds light without dimming what is behind.
    _vertices.push_back({position, quad.region.uv.At(kCorners[corner]),
                         Vec4(color * light, quad.additive ? 0 : quad.color.a),
                         Vec2(quad.region.texture ? 1 : 0, quad.soft && !quad.region.texture ? 1 : 0)});
  }
}

}  // namespace vt
