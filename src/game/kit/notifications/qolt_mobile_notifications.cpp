/*
 * Schedules reminders on the device at fixed distances from the latest start of the game. At the
 * start a routine waits a second, registers the channel, cancels what is pending and, if the
 * preference allows, schedules a fresh set. The reminders refer to the channel by its identifier,
 * so it is registered before them.
 */
#include "game/kit/notifications/qolt_mobile_notifications.h"

#include "game/kit/localisation/qolt_localizator.h"
#include "game/kit/notifications/qolt_mobile_notifications_bd.h"
#include "runtime/device/device.h"
#include "runtime/device/preferences.h"
#include "runtime/scene/schema.h"
#include "runtime/services/notification_service.h"

namespace vt {
namespace {

constexpr char kChannel[] = "AndroidChannel";
constexpr char kIcon[] = "main_large";
constexpr int kUsualImportance = 3;
constexpr int kReminderText = 333;
constexpr int kFirstNumber = 100;
// Days after the start. The four reminders get the numbers 100, 101, 102 and 103 in this order.
constexpr int kReminderDays[] = {1, 2, 3, 7};
constexpr std::time_t kDay = 24 * 60 * 60;

}  // namespace

void QOLTMobileNotifications::Describe(Schema<QOLTMobileNotifications>& schema) {
  schema.Field<&QOLTMobileNotifications::bd>("bd").Field<&QOLTMobileNotifications::InitializeOnStart>(
      "InitializeOnStart");
}

Routine QOLTMobileNotifications::Initialize() {
  co_await Seconds(1);
  CreateDefaultAndroidChannel("Main");
  // Cancelling comes before the check of the preference, so a player who has turned notifications
  // off also loses the pending ones at the next start. A preference that was never stored counts
  // as on.
  ClearAllAndroidNotifications();
  if (Preferences::GetInt("SYSTEM_NOTIFICATIONS", 1) == 1) CreateAndroidRememberNotifications();
}

void QOLTMobileNotifications::CreateDefaultAndroidChannel(std::string channelName) {
  NotificationService::Get().RegisterChannel(
      {kChannel, std::move(channelName), "Remember notifications", kUsualImportance});
}

void QOLTMobileNotifications::ClearAllAndroidNotifications() { NotificationService::Get().CancelAll(); }

void QOLTMobileNotifications::CreateAndroidRememberNotifications() {
  // The text is looked up once, when scheduling, so all the reminders share it and a later change
  // of language does not reach them until the next start.
  const std::string text = Localise(kReminderText);
  int number = kFirstNumber;
  for (const int days : kReminderDays) {
    // The time is counted in seconds from now: for 2 days it is 172,800 seconds ahead.
    NotificationService::Get().Schedule({.channel = kChannel,
                                         .title = "Veltrane",
                                         .text = text,
                                         .smallIcon = kIcon,
                                         .largeIcon = kIcon,
                                         .fireTime = Device::Now() + days * kDay,
                                         .number = number++,
                                         .autoCancel = true});
  }
}

void QOLTMobileNotifications::OnStart() {
  if (InitializeOnStart) Initialize();
}

}  // namespace vt
