/*
 * Puts every entry of a selector back to its resting look, then plays the clip of the chosen one,
 * so that no earlier highlight is left over.
 */
#include "game/world/player/selector_highlight.h"

#include "runtime/animation/clip_player.h"
#include "runtime/scene/scene.h"
#include "runtime/ui/image.h"
#include "runtime/ui/rect.h"
#include "runtime/ui/text.h"

namespace vt {
namespace {

constexpr Color kRestingColor{0, 0.47f, 0.65f, 0.5f};
constexpr Color kRestingTextColor{0.59f, 0.59f, 0.59f, 1};

}  // namespace

void HighlightSelectorEntry(Object& selector, int index, Vec2 restingSize) {
  for (Object& entry : selector.children()) {
    // Stopped before the resting values are written, so that a running clip does not change them
    // again.
    entry.Get<ClipPlayer>()->Stop();
    entry.Get<Image>()->color = kRestingColor;
    entry.Get<Rect>()->size = restingSize;
    entry.Child(0).SetLocalScale(Vec3(1));
    entry.Child(1).Get<Text>()->color = kRestingTextColor;
  }
  selector.Child(index).Get<ClipPlayer>()->Play();
}

}  // namespace vt
