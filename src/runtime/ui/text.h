#pragma once

#include <optional>
#include <string>

#include "runtime/text/text_layout.h"
#include "runtime/ui/graphic.h"
#include "runtime/ui/rect.h"

namespace vt {

/// A label. Any field may simply be assigned: the layout is redone when it is next needed.
class Text : public Graphic {
public:
  static void Describe(Schema<Text>& schema);

  /// Chooses the letter forms and capitals of all labels by a language code such as "ja".
  static void SetLanguage(std::string code);

  void Draw(DrawList& list, const Area& area) const override;
  float PreferredWidth() const override;
  float PreferredHeight(float width) const override;

  /// The text as it is set in a box of that size.
  const TextLayout& LayoutIn(Vec2 box) const;

  std::string text;
  float size = 20;
  Typeface font = Typeface::Body;
  bool bold = false;
  bool upper = false;
  bool markup = true;  ///< Whether <color>, <size> and <b> are tags.
  Anchor align = Anchor::Center;
  bool wrap = true;
  float shrink = 0.6f;  ///< The fraction of `size` down to which it shrinks to fit; 1 forbids shrinking.
  float spacing = 0;    ///< Between letters, in ems.
  float lineSpacing = 1;
  float outline = 0;
  Color outlineColor{0, 0, 0, 0.85f};
  Vec2 shadow{0};  ///< The shadow's offset; none when zero.
  Color shadowColor{0, 0, 0, 0.6f};

protected:
  void Paint(DrawList& list, const TextLayout& layout, Vec2 topLeft) const;

private:
  TextFormat FormatFor(Vec2 box) const;
  const TextLayout& Refresh(std::optional<TextLayout>& layout, const TextFormat& format) const;

  mutable TextSource _source;
  mutable std::shared_ptr<const ShapedText> _shaped;
  mutable std::optional<TextLayout> _unwrapped;  ///< One layout for each question, so none evicts another.
  mutable std::optional<TextLayout> _wrapped;
  mutable std::optional<TextLayout> _shown;
};

}  // namespace vt
