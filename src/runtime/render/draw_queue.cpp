/*
 * Works out from the viewpoint, without changing the queue, where a quad's corners lie and how
 * sharp its picture must be.
 */
#include "runtime/render/draw_queue.h"

#include <algorithm>

namespace vt {

std::array<Vec3, 4> DrawQueue::Billboard(Vec3 from, Vec3 to, float radius, float degrees) const {
  const Vec3 sight = viewpoint.Towards(from);
  const Vec3 across = to - from - sight * glm::dot(to - from, sight);
  Vec3 right = viewpoint.Right();
  Vec3 up = viewpoint.Up();
  // Too short a sideways span gives no direction to stretch along, so the viewer's own axes serve,
  // and only then does `degrees` count.
  if (glm::length(across) > 1e-3f) {
    right = glm::normalize(across);
    up = glm::cross(sight, right);
  } else if (degrees != 0) {
    right = right * std::cos(glm::radians(degrees)) + up * std::sin(glm::radians(degrees));
    up = glm::cross(viewpoint.Forward(), right);
  }
  right *= radius;
  up *= radius;
  return {from - right - up, to + right - up, to + right + up, from - right + up};
}

TextureRegion DrawQueue::Picture(const Sprite& sprite, Vec3 point, float metres) const {
  constexpr float kSharpest = 512;
  if (!sprite) return {};
  // Whole octaves only: things in the world change their size on the screen all the time.
  const float pixels = std::clamp(metres * viewpoint.PixelsPerMetre(point), 1.0f, kSharpest);
  // 100 pixels ask for 128, since log2 gives about 6.64, which rounds up to 7.
  return sprite.RegionInPlay(std::exp2(std::ceil(std::log2(pixels))));
}

}  // namespace vt
