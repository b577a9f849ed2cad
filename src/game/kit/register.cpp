/*
 * Registers the components for ads, analytics, notifications and the debugger with the runtime.
 * Localisation components and widgets are not in these lists; RegisterLocalisation and
 * RegisterWidgets cover them.
 */
#include "game/kit/register.h"

#include "game/kit/ads/ads_manager.h"
#include "game/kit/ads/cas_ads.h"
#include "game/kit/analytics/analytic_trigger.h"
#include "game/kit/analytics/collect_analytics.h"
#include "game/kit/debugger/debugger_console_log_fab.h"
#include "game/kit/debugger/debugger_engine.h"
#include "game/kit/debugger/debugger_panel.h"
#include "game/kit/debugger/debugger_version_updater.h"
#include "game/kit/notifications/qolt_mobile_notifications.h"
#include "game/kit/notifications/qolt_mobile_notifications_bd.h"
#include "runtime/scene/schema.h"

namespace vt {

void RegisterKit() {
  Register<AdsManager, CasAds, CollectAnalytics, AnalyticTrigger, QOLTMobileNotifications,
           QOLTMobileNotificationsBD>();
  // DebuggerOpenButton has no include under its own name; its declaration comes in with the other
  // debugger headers.
  Register<DebuggerEngine, DebuggerOpenButton, DebuggerPanel, DebuggerConsoleLogFab,
           DebuggerVersionUpdater>();
}

}  // namespace vt
