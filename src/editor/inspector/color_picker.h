#pragma once

#include "runtime/core/color.h"
#include "runtime/scene/component.h"
#include "runtime/scene/event.h"

namespace vt {

/// Chooses a colour by hue, saturation, brightness and opacity, or by its hexadecimal code.
class ColorPicker : public Component {
public:
  static void Describe(Schema<ColorPicker>& schema);

  Color color() const { return _color; }
  /// Shows a colour without raising `onChange`.
  void SetColorSilently(Color color);

  Event onChange;  ///< Passes the colour.

private:
  Color _color{1, 1, 1, 1};
};

}  // namespace vt
