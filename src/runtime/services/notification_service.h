#pragma once

#include <ctime>
#include <string>
#include <vector>

#include "runtime/scene/system.h"

namespace vt {

/// The local notifications service. It keeps the schedule in a file of the data folder; on the desktop
/// nothing fires it.
class NotificationService : public SystemOf<NotificationService> {
public:
  struct Channel {
    std::string id, name, description;
    int importance = 0;
  };

  struct Notification {
    std::string channel, title, text, smallIcon, largeIcon;
    std::time_t fireTime = 0;
    int number = 0;
    bool autoCancel = false;
  };

  /// Takes the place of a channel of the same id.
  void RegisterChannel(Channel channel);
  /// Withdraws all, those of earlier launches too.
  void CancelAll();
  void Schedule(Notification notification);

private:
  void Write() const;

  std::vector<Channel> _channels;
  std::vector<Notification> _scheduled;
};

}  // namespace vt
