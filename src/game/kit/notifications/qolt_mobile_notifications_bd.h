#pragma once

#include <string>
#include <vector>

#include "runtime/scene/component.h"

namespace vt {

/// One reminder as the designers describe it: its texts by id and how long after the visit it comes.
struct QOLTMobileNotificationItem {
  static void Describe(Schema<QOLTMobileNotificationItem>& schema);

  bool autoInitializeOnStart = false;
  int titleLocalizID = 0;
  int subTitleLocalizID = 0;
  int textLocalizID = 0;
  int androidIdent = 0;
  std::string iosIdent;
  std::string categoryIdentifier;
  std::string threadIdentifier;
  float afterSeconds = 0;
  float afterMinutes = 0;
  float afterHours = 0;
  float afterDays = 0;
};

/// The designers' list of reminders, kept beside the scheduler for them to read; the schedule itself is
/// fixed.
class QOLTMobileNotificationsBD : public Component {
public:
  static void Describe(Schema<QOLTMobileNotificationsBD>& schema);

  std::vector<QOLTMobileNotificationItem> notifications;
};

}  // namespace vt
