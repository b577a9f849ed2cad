#include "runtime/ui/pictures.h"

#include <algorithm>
#include <vector>

#include "runtime/ui/canvas.h"
#include "runtime/ui/image.h"
#include "runtime/ui/slot.h"

namespace vt {
namespace {

/// Adds the pictures of an object and of all below it, each with the pixels that it is drawn across.
void Gather(const Object& object, const Place& place, std::vector<Sprite::Wanted>& wanted) {
  // What lies in the world comes into view in play, at any size.
  if (const Canvas* canvas = object.As<Canvas>(); canvas && canvas->world) return;

  const float scale = std::max(glm::length(Vec2(place.transform[0])), glm::length(Vec2(place.transform[1])));
  if (const Image* image = object.As<Image>()) {
    if (const float side = image->SpriteSide(place.area, scale); side > 0)
      wanted.emplace_back(image->sprite, side);
  }
  // A hidden child takes no room in a layout, so it is placed by its anchors alone, as it is when asked.
  for (const Slot& slot : Slot::ChildrenOf(object, place.area))
    Gather(slot.Child(), slot.Below(place), wanted);
  for (const Object& child : object.children()) {
    if (child.active()) continue;
    Slot slot(child);
    slot.AnchorTo(place.area);
    Gather(child, slot.Below(place), wanted);
  }
}

}  // namespace

void MakePictures(const Object& root, const Place& place) {
  std::vector<Sprite::Wanted> wanted;
  Gather(root, place, wanted);
  Sprite::MakeAll(wanted);
}

}  // namespace vt
