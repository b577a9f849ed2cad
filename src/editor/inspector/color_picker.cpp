/*
 * Converts a colour to hue, saturation, brightness and opacity and back, and lets the user drag
 * these. ColorPicker keeps both forms: SetColor and SetCode start from a colour, SetMix from a
 * mix, and the other form is brought in step. ColorRange draws its gradient and handle from the
 * picker's mix, and its OnDrag hands a changed mix to SetMix. SetColorSilently is the way in that
 * does not invoke onChange.
 */
#include "editor/inspector/color_picker.h"

#include "runtime/render/draw_list.h"
#include "runtime/scene/scene.h"
#include "runtime/ui/image.h"
#include "runtime/ui/input_field.h"
#include "runtime/ui/place.h"

namespace vt {
namespace {

using Mix = ColorPicker::Mix;

constexpr int kHueSectors = 6;  ///< Red, yellow, green, cyan, blue, magenta; a hue is linear within each.
constexpr size_t kOpaqueCodeLength = 7;
constexpr float kHandleRadius = 7;
constexpr Color kLightCheck{0.6f, 0.6f, 0.6f, 1}, kDarkCheck{0.3f, 0.3f, 0.3f, 1};

/// What the colour leaves open stays as in `mix`.
Mix Unmix(Color color, Mix mix) {
  // Grey has no hue, and black has no saturation either, so these keep their former values. For
  // (0.5, 0.25, 0.25) the top is 0.5 and the spread 0.25, which gives hue 0, saturation 0.5 and
  // brightness 0.5.
  const float top = std::max({color.r, color.g, color.b});
  const float spread = top - std::min({color.r, color.g, color.b});
  if (spread > 0) {
    const float sector = top == color.r   ? (color.g - color.b) / spread
                         : top == color.g ? 2 + (color.b - color.r) / spread
                                          : 4 + (color.r - color.g) / spread;
    // A red with more blue than green gives a negative sector, which fract wraps round: (1, 0,
    // 0.5) gives -0.5 / 6, and so a hue of about 0.917.
    mix.hue = glm::fract(sector / kHueSectors);
  }
  if (top > 0) mix.saturation = spread / top;
  mix.brightness = top;
  mix.opacity = color.a;
  return mix;
}

Color PureHue(float hue) { return Mix{.hue = hue, .saturation = 1}.ToColor(); }

/// The colours go counter-clockwise from the bottom left.
void Gradient(DrawList& list, const Area& area, const std::array<Color, 4>& colors) {
  list.Quad({area.min, area.At({1, 0}), area.max, area.At({0, 1})}, {}, colors);
}

void Rise(DrawList& list, const Area& area, Color bottom, Color top) {
  Gradient(list, area, {bottom, bottom, top, top});
}

void Checks(DrawList& list, const Area& area) {
  const float side = area.Size().x / 2;
  list.Fill(area, kDarkCheck);
  // Two columns, with one light square in each row, on alternating sides. An area of 20 by 45 has
  // squares of 10 and five rows, the last cut to a height of 5.
  for (int row = 0; static_cast<float>(row) * side < area.Size().y; ++row) {
    const Vec2 corner = area.min + side * Vec2(row % 2, row);
    list.Fill({corner, glm::min(corner + side, area.max)}, kLightCheck);
  }
}

/// White within black, to be seen on any colour.
void Handle(DrawList& list, Vec2 center, Vec2 size) {
  list.Panel(Area::Around(center, size),
             {.color = kClear, .corners = Vec4(size.y / 2), .border = 2, .glow = 3, .glowColor = kBlack});
}

}  // namespace

Color Mix::ToColor() const {
  // Each channel depends on how far the hue is from that channel's opposite. Hue 1/3 gives 2, 6,
  // 4, after the modulo 2, 0, 4, and distances of 1, 3, 1; less one and clamped, that is pure
  // green.
  const Vec3 distance = glm::abs(glm::mod(hue * kHueSectors + Vec3(0, 4, 2), float{kHueSectors}) - 3.0f);
  const Vec3 pure = glm::clamp(distance - 1.0f, 0.0f, 1.0f);
  return Color::FromVec4({glm::mix(Vec3(1), pure, saturation) * brightness, opacity});
}

void ColorPicker::Describe(Schema<ColorPicker>& schema) {
  schema.Field<&ColorPicker::sample>("sample").Field<&ColorPicker::code>("code");
  schema.Property<&ColorPicker::color, &ColorPicker::SetColorSilently>("color");
  schema.Field<&ColorPicker::onChange>("onChange").Method<&ColorPicker::SetCode>("SetCode");
}

void ColorPicker::SetColor(Color color) {
  if (color == _color) return;
  SetColorSilently(color);
  onChange.Invoke(codec::Print(color));
}

void ColorPicker::SetColorSilently(Color color) {
  // The owner often hands back what it has just been told, rounded; the handles must not stir for that.
  if (color.ToHex() != _color.ToHex()) _mix = Unmix(color, _mix);
  _mix.opacity = color.a;
  _color = color;
  // Before the object is in the scene the colour is only stored, and the sample and the code field
  // are left alone.
  if (object().inScene()) Show();
}

void ColorPicker::SetCode(std::string_view text) {
  std::string typed = ToUpper(Trim(text));
  if (!typed.starts_with('#')) typed.insert(0, "#");
  const std::optional<Color> color = Color::FromHex(typed);
  // Retyping the current code changes nothing, so the exact colour is not replaced by its rounded
  // form. A code of a hash and six digits carries no opacity, so the present one is kept. Text
  // that is no colour is dropped, and Show puts the current code back.
  if (color && typed != _color.ToHex())
    SetColor(typed.size() == kOpaqueCodeLength ? color->WithAlpha(_color.a) : *color);
  Show();
}

void ColorPicker::SetMix(Mix mix) {
  // Kept as given, not worked out from the colour, so the hue survives at saturation 0. Dragging
  // the hue of a grey therefore moves the handle without invoking onChange.
  _mix = mix;
  const Color before = std::exchange(_color, mix.ToColor());
  Show();
  if (_color != before) onChange.Invoke(codec::Print(_color));
}

void ColorPicker::Show() const {
  sample->color = _color;
  code->SetTextSilently(_color.ToHex());
}

void ColorRange::Describe(Schema<ColorRange>& schema) {
  schema.Base<Graphic>().Field<&ColorRange::kind>("kind");
}

void ColorRange::Draw(DrawList& list, const Area& area) const {
  const Mix& mix = picker().mix();
  const Vec2 bar{area.Size().x + 4, kHandleRadius};
  switch (kind) {
    case Kind::Shade:
      // Saturation grows to the right; the black laid over it fades upwards, so brightness grows
      // with the height.
      Gradient(list, area, {kWhite, PureHue(mix.hue), PureHue(mix.hue), kWhite});
      Rise(list, area, kBlack, kClear);
      return Handle(list, area.At({mix.saturation, mix.brightness}), Vec2(2 * kHandleRadius));
    case Kind::Hue:
      for (int sector = 0; sector < kHueSectors; ++sector) {
        // The strip for sector 1 runs from 1/6, yellow, to 2/6, green.
        const Vec2 hues = Vec2(sector, sector + 1) / float{kHueSectors};
        Rise(list, {area.At({0, hues.x}), area.At({1, hues.y})}, PureHue(hues.x), PureHue(hues.y));
      }
      return Handle(list, area.At({0.5f, mix.hue}), bar);
    case Kind::Opacity:
      Checks(list, area);
      // Drawn at full alpha at the top, whatever the current opacity, and over the checks, which
      // show through further down.
      Rise(list, area, kClear, mix.ToColor().WithAlpha(1));
      return Handle(list, area.At({0.5f, mix.opacity}), bar);
  }
}

void ColorRange::OnDrag(PointerEvent& event) {
  // A drag that leaves the area stays at the nearest edge.
  const Vec2 at = glm::clamp(Place::Of(object()).FractionAt(event.position), 0.0f, 1.0f);
  Mix mix = picker().mix();
  switch (kind) {
    case Kind::Shade: std::tie(mix.saturation, mix.brightness) = std::pair(at.x, at.y); break;
    // At the top the hue is 1, which is the same red as 0, yet the handle stays there because the
    // mix is stored as dragged.
    case Kind::Hue: mix.hue = at.y; break;
    case Kind::Opacity: mix.opacity = at.y; break;
  }
  picker().SetMix(mix);
}

}  // namespace vt
