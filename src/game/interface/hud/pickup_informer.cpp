/*
 * Adds a notice with an icon and a count as a new child for each pickup, so counts are not summed.
 */
#include "game/interface/hud/pickup_informer.h"

#include "runtime/scene/scene.h"
#include "runtime/ui/image.h"
#include "runtime/ui/text.h"

namespace vt {

void PickupInformer::Describe(Schema<PickupInformer>& schema) {
  schema.Field<&PickupInformer::fab>("fab").Method<&PickupInformer::ShowInfo>("ShowInfo");
}

void PickupInformer::ShowInfo(Sprite icon, Color color, int count) {
  const Object& toast = Instantiate(*fab, object());
  Image& picture = toast.At<Image>("Panel/Icon");
  Text& label = toast.At<Text>("Panel/_count");
  picture.sprite = std::move(icon);
  label.text = fmt::format("+{}", count);
  // One colour tints both, so the label matches its icon.
  picture.color = label.color = color;
}

}  // namespace vt
