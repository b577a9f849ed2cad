#pragma once

#include "runtime/render/draw_list.h"
#include "runtime/text/text_layout.h"

namespace vt {

/// One coat of paint over a text: the letters themselves, their outline or their shadow.
struct TextInk {
  Color color{1, 1, 1, 1};
  bool takesTagColors = true;
  float outline = 0;  ///< Grows the letters by this many units.
};

/// Adds a layout's glyphs to a list, made for the pixels they will cover and, when upright, lined up with
/// them.
void PaintText(DrawList& list, const TextLayout& layout, Vec2 topLeft, const TextInk& ink);

}  // namespace vt
