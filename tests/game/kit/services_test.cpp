/*
 * Runs the game's service prefabs inside a test world: analytics, reminder notifications and the
 * debug console. The analytics tests log events through static calls and read back what was
 * reported. The reminder test reads the schedule file written to the data folder. The console
 * tests log lines, let frames pass so that the panel picks them up, then look at its child
 * objects. Preferences and reported events outlive a world, which is how a second launch is played
 * here.
 */
#include "game/kit/analytics/collect_analytics.h"
#include "game/kit/debugger/debugger_console_log_fab.h"
#include "game/kit/debugger/debugger_engine.h"
#include "game/kit/debugger/debugger_panel.h"
#include "runtime/device/preferences.h"
#include "runtime/services/analytics_service.h"
#include "runtime/ui/groups.h"
#include "runtime/ui/image.h"
#include "runtime/ui/rect.h"
#include "runtime/ui/text.h"
#include "support/game_test.h"
#include "support/reported_events.h"

namespace vt {
namespace {

using enum CollectAnalytics::CollectType;
using testing::ElementsAre;

class Services : public GameTest {
protected:
  static Object& Make(std::string_view name) { return Instantiate(Content::Get().Template(name)); }

  // Building the world anew drops the objects of the last launch while preferences stay. The
  // reference belongs to the new world and dies at the next Relaunch.
  CollectAnalytics& Relaunch() {
    world.emplace();
    CollectAnalytics& analytics = *Make("services/CollectAnalytics").Get<CollectAnalytics>();
    analytics.Initialize();
    return analytics;
  }
};

TEST_F(Services, AnalyticsKeepNothingBeforeConsentAndSendOnceEventsOncePerInstallation) {
  CollectAnalytics::LogEvent("early", true, Infinity);
  // The stored list of sent events is cut off in the middle of its JSON. It has to count as empty,
  // so that "once" still goes out the first time.
  Preferences::SetText("USED_EVENTS", "{\"EventsName\": [3");
  for (int launch = 0; launch < 2; ++launch) {
    Relaunch().SendGameStartAnalytic();
    Pass(1.3f);
    CollectAnalytics::LogEvent("once", "a\"b", 3, true, Once);
  }
  CollectAnalytics::LogEvent("pair", "x", 1, "y", 2.5f, true, Infinity);
  // "early" is absent because it was logged before the first launch. The first launch gives
  // Game_First_Open and "once". The second gives Game_Open with number 2, and "once" is held back
  // by the list stored the first time.
  EXPECT_THAT(Reported(), ElementsAre("Game_First_Opennull", R"(once{"a\"b":"3"})",
                                      R"(Game_Open{"open_number":2})", R"(pair{"x":"1","y":"2.5"})"));
}

TEST_F(Services, TheAnalyticsFileDropsItsOldestLinesWhole) {
  Relaunch();
  // The events carry at least 200 * 1000 = 200,000 characters of text, which has to push the
  // oldest lines out of the file.
  for (int i = 0; i < 200; ++i)
    CollectAnalytics::LogEvent("filler", "text", std::string(1000, 'x'), false, Infinity);
  CollectAnalytics::LogEvent("last", true, Infinity);
  EXPECT_LE(std::filesystem::file_size(AnalyticsService::Get().file()), AnalyticsService::kLargestFile);
  EXPECT_EQ(Reported().back(), "lastnull");
}

TEST_F(Services, EveryVisitReplacesTheReminders) {
  Spawn("<Object><QOLTLocalizator/></Object>");
  // The repeated visit with 1 must leave 4 reminders and not 8. The visit with 0 must clear those
  // already scheduled.
  for (const auto& [allowed, reminders] : {std::pair{1, 4}, {1, 4}, {0, 0}}) {
    Preferences::SetInt("SYSTEM_NOTIFICATIONS", allowed);
    Make("services/Notifications");
    Pass(1.1f);
    const XmlElement schedule = XmlElement::Load(Paths::Data() / "notifications.xml");
    EXPECT_EQ(std::ranges::count(schedule.children, "Notification", &XmlElement::name), reminders);
  }
}

TEST_F(Services, TheConsoleKeepsTheLastThirtyLinesAndALongPressHidesItsButton) {
  Object& console = Make("services/Debugger");
  DebuggerPanel& panel = *console.Get<DebuggerPanel>();
  console.Get<DebuggerEngine>()->StartDebugger();
  for (int i = 0; i <= 30; ++i) Log::Info("line {}", i);
  Log::Warning("filtered out");
  Step();
  ASSERT_EQ(panel.consoleContent->childCount(), 30);
  EXPECT_EQ(panel.consoleContent->Child(0).At<Text>("Title").text, "line 1");
  EXPECT_EQ(panel.consoleContent->Child(29).At<Text>("Title").text, "line 30");

  // Holding for 1.2 seconds makes the open button invisible, and 0.3 seconds counts as a plain
  // click. The short press comes second, so it also shows that the button becomes visible again.
  for (const auto& [seconds, opacity] : {std::pair{1.2f, 0.0f}, {0.3f, 1.0f}}) {
    panel.ShowPanel();
    panel.OnClickPressHideButton();
    Pass(seconds);
    panel.OnClickReleaseHideButton();
    EXPECT_FALSE(console.At("CANVAS/PANEL").active());
    EXPECT_EQ(panel.extraOpenButton->Get<OpacityGroup>()->opacity, opacity);
  }
}

TEST_F(Services, TheConsoleButtonShowsTheFrameRateAndALineItsDetails) {
  Object& console = Make("services/Debugger");
  console.Get<DebuggerEngine>()->StartDebugger();
  Pass(0.6f);
  EXPECT_EQ(console.At<Text>("CANVAS/ExtraOpenButton/Text").text, "FPS: 60");

  Log::Error("broken");
  Step();
  const DebuggerPanel& panel = *console.Get<DebuggerPanel>();
  DebuggerConsoleLogFab& line = *panel.consoleContent->Child(0).Get<DebuggerConsoleLogFab>();
  EXPECT_EQ(line.backgroundImage->color, line.consoleLogColorError);
  PointerEvent click;
  line.OnPointerClick(click);
  EXPECT_THAT(panel.detailText->text, testing::StartsWith("broken\n" + std::string(59, '-') + "\n"));
  EXPECT_THAT(panel.detailText->text, testing::HasSubstr("frame"));
  EXPECT_EQ(TakeErrors(), "broken\n");
}

}  // namespace
}  // namespace vt
