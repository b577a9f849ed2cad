#pragma once

#include <string>

#include "game/kit/required_singleton.h"
#include "runtime/scene/routine.h"

namespace vt {

class QOLTMobileNotificationsBD;

/// Schedules the reminders that call an absent player back, counted from the latest visit.
class QOLTMobileNotifications : public RequiredSingleton<QOLTMobileNotifications> {
public:
  static void Describe(Schema<QOLTMobileNotifications>& schema);

  Routine Initialize();
  void CreateDefaultAndroidChannel(std::string channelName);
  void ClearAllAndroidNotifications();
  void CreateAndroidRememberNotifications();

  Ref<QOLTMobileNotificationsBD> bd;  ///< The designers' notes; the reminders below are fixed.
  bool InitializeOnStart = true;

private:
  void OnStart() override;
};

}  // namespace vt
