/*
 * Adds a coloured notice with a text, and an icon if one is given, as a new child for each call.
 */
#include "game/interface/hud/notification_informer.h"

#include "runtime/scene/scene.h"
#include "runtime/ui/image.h"
#include "runtime/ui/text.h"

namespace vt {

void NotificationInformer::Describe(Schema<NotificationInformer>& schema) {
  schema.Field<&NotificationInformer::fab>("fab").Field<&NotificationInformer::colors>("colors");
  schema.Method<&NotificationInformer::ShowInfo>("ShowInfo");
}

void NotificationInformer::ShowInfo(const std::string& text, ColorType color, Sprite icon) {
  const Object& toast = Instantiate(*fab, object());
  // The enumerator is the index, so colors needs four entries in the order of ColorType; a missing
  // one makes at() throw.
  toast.At<Image>("Background").color = colors.at(static_cast<size_t>(color));
  toast.At<Text>("Background/Text").text = text;
  if (!icon) return;

  Image& picture = toast.At<Image>("Background/Text/Icon");
  picture.sprite = std::move(icon);
  picture.object().Show();
}

}  // namespace vt
