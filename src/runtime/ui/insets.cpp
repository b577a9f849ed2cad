/*
 * Converts insets to and from text; two words mean sideways and vertical, so "10 4" gives 10, 4,
 * 10, 4 from the left clockwise.
 */
#include "runtime/ui/insets.h"

#include "runtime/scene/codec.h"

namespace vt {

Insets Insets::Parse(std::string_view text) {
  if (Words(text).size() == 2) {
    const Vec4 sides = codec::ParseNumbers(text, 2);
    return {sides.x, sides.y, sides.x, sides.y};
  }
  const Vec4 sides = codec::ParseNumbers(text, 4);
  return {sides.x, sides.y, sides.z, sides.w};
}

std::string Insets::Print() const { return codec::PrintNumbers({left, top, right, bottom}, 4); }

}  // namespace vt
