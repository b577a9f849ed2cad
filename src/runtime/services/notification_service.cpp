/*
 * Keeps channels and scheduled notifications in memory and writes them all to one XML file after
 * each scheduling or cancelling. Registering a channel does not write, so channels should be
 * registered before the first notification is scheduled if the file is to list them from then on.
 */
#include "runtime/services/notification_service.h"

#include "runtime/core/log.h"
#include "runtime/core/paths.h"
#include "runtime/core/xml.h"

namespace vt {

void NotificationService::RegisterChannel(Channel channel) {
  // Erased before the move, while `channel.id` can still be compared.
  std::erase_if(_channels, [&](const Channel& known) { return known.id == channel.id; });
  _channels.push_back(std::move(channel));
}

void NotificationService::CancelAll() {
  _scheduled.clear();
  // Written even if nothing was scheduled in this launch, so entries left in the file by an
  // earlier one go too.
  Write();
}

void NotificationService::Schedule(Notification notification) {
  _scheduled.push_back(std::move(notification));
  Write();
}

void NotificationService::Write() const {
  XmlElement root{.name = "Notifications"};
  for (const Channel& channel : _channels) {
    XmlElement& element = root.Add("Channel").Set("id", channel.id).Set("name", channel.name);
    element.Set("description", channel.description).Set("importance", std::to_string(channel.importance));
  }
  for (const Notification& due : _scheduled) {
    XmlElement& element =
        root.Add("Notification").Set("channel", due.channel).Set("number", std::to_string(due.number));
    element.Set("fireTime", std::to_string(due.fireTime)).Set("title", due.title).Set("text", due.text);
    element.Set("smallIcon", due.smallIcon).Set("largeIcon", due.largeIcon);
    element.Set("autoCancel", due.autoCancel ? "true" : "false");
  }
  const Path file = Paths::Data() / "notifications.xml";
  // A failed write is only logged; the lists stay in memory and go out whole with the next write.
  if (const auto error = Files::Write(file, root.Print(), Files::Sync::No)) {
    Log::Warning("{} cannot be written: {}", file.string(), error.message());
  }
}

}  // namespace vt
