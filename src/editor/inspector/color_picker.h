#pragma once

#include "runtime/scene/event.h"
#include "runtime/ui/graphic.h"
#include "runtime/ui/pointer_handler.h"

namespace vt {

class Image;
class InputField;

/// Chooses a colour by hue, saturation, brightness and opacity, or by its hexadecimal code.
class ColorPicker : public Component {
public:
  /// Each from 0 to 1.
  struct Mix {
    float hue = 0, saturation = 0, brightness = 1, opacity = 1;

    Color ToColor() const;
  };

  static void Describe(Schema<ColorPicker>& schema);

  Color color() const { return _color; }
  /// Raises `onChange` when the colour changes.
  void SetColor(Color color);
  void SetColorSilently(Color color);
  /// Takes "RRGGBB", which keeps the opacity, or "RRGGBBAA". The "#" may be left out; other texts change
  /// nothing.
  void SetCode(std::string_view text);

  const Mix& mix() const { return _mix; }
  void SetMix(Mix mix);

  Ref<Image> sample;
  Ref<InputField> code;
  Event onChange;  ///< Passes the colour.

private:
  void OnCreate() override { Show(); }

  void Show() const;

  Color _color = kWhite;
  Mix _mix;  ///< Remembers the hue of a grey and the saturation of black, which the colour has lost.
};

/// A gradient in a colour picker that is pressed or dragged.
class ColorRange : public Graphic, public PointerHandler {
public:
  /// `Shade` is a square of saturation and brightness; the others are upright strips.
  enum class Kind { Shade, Hue, Opacity };

  static void Describe(Schema<ColorRange>& schema);

  void Draw(DrawList& list, const Area& area) const override;

  bool DragsAtOnce() const override { return true; }
  void OnPointerDown(PointerEvent& event) override { OnDrag(event); }
  void OnDrag(PointerEvent& event) override;

  Kind kind = Kind::Shade;

private:
  ColorPicker& picker() const { return *object().GetInParents<ColorPicker>(); }
};

}  // namespace vt
