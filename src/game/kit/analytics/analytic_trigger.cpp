/*
 * Reports one analytics event when a collider tagged `Player` enters the volume. The event carries
 * the configured name and value, followed by whichever facts about the game are switched on, read
 * at that moment.
 */
#include "game/kit/analytics/analytic_trigger.h"

#include "game/kit/analytics/collect_analytics.h"
#include "game/kit/analytics/game_facts.h"
#include "runtime/device/preferences.h"
#include "runtime/physics/collider.h"
#include "runtime/scene/schema.h"

namespace vt {

void AnalyticTrigger::Describe(Schema<AnalyticTrigger>& schema) {
  using Self = AnalyticTrigger;
  schema.Field<&Self::EventName>("EventName")
      .Field<&Self::ParamName>("ParamName")
      .Field<&Self::ParamValue>("ParamValue");
  schema.Field<&Self::addGameDifficult>("addGameDifficult").Field<&Self::addLevelTime>("addLevelTime");
  schema.Field<&Self::addPlayerHealth>("addPlayerHealth").Field<&Self::addGameFps>("addGameFps");
  schema.Field<&Self::PrefsSaveName>("PrefsSaveName");
}

void AnalyticTrigger::OnTriggerEnter(Collider& other) {
  const bool once = !PrefsSaveName.empty();
  // With an empty `PrefsSaveName` each entry reports; otherwise a stored 1 silences the trigger,
  // in later launches too.
  if (!other.HasTag("Player") || (once && Preferences::GetInt(PrefsSaveName) == 1)) return;

  CollectAnalytics::Parameters parameters(1, {ParamName, ParamValue});
  if (addGameDifficult) parameters.push_back(GameFacts::Difficulty());
  if (addLevelTime) parameters.push_back(GameFacts::LevelTime());
  if (addPlayerHealth) parameters.push_back(GameFacts::PlayerHealth());
  if (addGameFps) parameters.push_back(GameFacts::FrameRates());
  CollectAnalytics::LogEvent(EventName, parameters, true, CollectAnalytics::CollectType::Infinity);
  // The flag is kept here rather than through `CollectType::Once`, which goes by event name, so
  // several triggers can share one `EventName` and still report once each.
  if (once) Preferences::SetInt(PrefsSaveName, 1);
}

}  // namespace vt
