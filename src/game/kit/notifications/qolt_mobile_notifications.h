#pragma once

#include <string>

#include "runtime/scene/routine.h"

namespace vt {

/// Schedules the reminders that call an absent player back, counted from the latest visit.
class QOLTMobileNotifications : public Singleton<QOLTMobileNotifications> {
public:
  static void Describe(Schema<QOLTMobileNotifications>& schema);

  Routine Initialize();
  void CreateDefaultAndroidChannel(std::string channelName);
  void ClearAllAndroidNotifications();
  void CreateAndroidRememberNotifications();

  bool InitializeOnStart = true;

private:
  void OnStart() override;
};

}  // namespace vt
