/*
 * Gives the schema the names for the members of a reminder record and for the list that holds such
 * records. It only describes data: nothing here checks the values or acts on them.
 */
#include "game/kit/notifications/qolt_mobile_notifications_bd.h"

#include "runtime/scene/schema.h"

namespace vt {

void QOLTMobileNotificationItem::Describe(Schema<QOLTMobileNotificationItem>& schema) {
  using Self = QOLTMobileNotificationItem;
  schema.Field<&Self::autoInitializeOnStart>("autoInitializeOnStart")
      .Field<&Self::titleLocalizID>("titleLocalizID")
      .Field<&Self::subTitleLocalizID>("subTitleLocalizID")
      .Field<&Self::textLocalizID>("textLocalizID")
      .Field<&Self::androidIdent>("androidIdent");
  schema.Field<&Self::iosIdent>("iosIdent")
      .Field<&Self::categoryIdentifier>("categoryIdentifier")
      .Field<&Self::threadIdentifier>("threadIdentifier");
  // The delay is kept as four separate fractional numbers, which nothing here adds up.
  schema.Field<&Self::afterSeconds>("afterSeconds")
      .Field<&Self::afterMinutes>("afterMinutes")
      .Field<&Self::afterHours>("afterHours")
      .Field<&Self::afterDays>("afterDays");
}

// The names are strings of their own, so renaming a member in C++ leaves the name in the schema as
// it was.
void QOLTMobileNotificationsBD::Describe(Schema<QOLTMobileNotificationsBD>& schema) {
  schema.Field<&QOLTMobileNotificationsBD::notifications>("notifications");
}

}  // namespace vt
