/*
 * Turns calls from the game into JSON reports for `AnalyticsService`, under the kinds "event",
 * "revenue" and "profile". The `LogEvent` overloads all end in the one that takes `Parameters`,
 * which builds the report. Events sent once are remembered either by name in `UsedEventsList` or
 * by a flag that the caller names. `Initialize` has to run before the first `Once` event, because
 * it loads the names already sent.
 */
#include "game/kit/analytics/collect_analytics.h"

#include <nlohmann/json.hpp>

#include "game/kit/analytics/game_facts.h"
#include "game/kit/settings.h"
#include "runtime/core/lists.h"
#include "runtime/device/preferences.h"
#include "runtime/scene/scene.h"
#include "runtime/services/advert_service.h"
#include "runtime/services/analytics_service.h"

namespace vt {
namespace {

using Json = nlohmann::ordered_json;

constexpr std::string_view kUsedEventsKey = "USED_EVENTS";

// Numbers, flags and texts keep their own JSON kind, and an empty value becomes null.
Json ToJson(const Value& value) {
  return std::visit(
      []<class T>(const T& held) -> Json {
        if constexpr (std::is_same_v<T, std::monostate>)
          return nullptr;
        else
          return held;
      },
      value);
}

}  // namespace

UsedEventsList UsedEventsList::Load() {
  try {
    // Broken text, a missing key and a wrong type all throw exceptions derived from
    // `Json::exception`, so the one catch covers them. `at` is needed for that, since `[]` doesn't
    // report a missing key in a constant object.
    const Json stored = Json::parse(Preferences::GetText(kUsedEventsKey));
    return {stored.at("EventsName").get<std::vector<std::string>>()};
  } catch (const Json::exception&) {
    return {};
  }
}

bool UsedEventsList::Use(std::string_view eventName) {
  if (Contains(EventsName, eventName)) return false;
  EventsName.emplace_back(eventName);
  // The whole list is written again for each new name, for example as
  // {"EventsName":["Game_First_Open"]}.
  Preferences::SetText(kUsedEventsKey, Json{{"EventsName", EventsName}}.dump());
  return true;
}

void CollectAnalytics::Describe(Schema<CollectAnalytics>& schema) {
  schema.Field<&CollectAnalytics::collectAdRevenue>("collectAdRevenue");
}

void CollectAnalytics::Initialize() {
  usedEventsLists = UsedEventsList::Load();
  object().Show();
  // The static calls look for this instance, so it has to outlive the scene that made it.
  object().KeepAcrossScenes();
  AnalyticsService::Get().Activate(Settings::Get("AnalyticsApiKey"));
}

Routine CollectAnalytics::SendGameStartAnalytic() {
  co_await Seconds(1.2f);
  // On a fresh installation the first run reads 1, sends `Game_First_Open` and stores 2. The
  // second run sends `Game_Open` with `open_number` 2 and stores 3.
  const int openNumber = Preferences::GetInt("APP_OPEN_TOTAL", 1);
  if (Preferences::GetInt("FIRST_APP_OPEN") == 0) {
    LogEvent("Game_First_Open", true, CollectType::Once);
    Preferences::SetInt("FIRST_APP_OPEN", 1);
  } else {
    const Parameters parameters(1, {"open_number", openNumber});
    LogEvent("Game_Open", parameters, true, CollectType::Infinity);
  }
  // The limit is applied before the addition, so the count stops at `INT_MAX` instead of
  // overflowing.
  Preferences::SetInt("APP_OPEN_TOTAL", std::min(openNumber, INT_MAX - 1) + 1);
}

void CollectAnalytics::LogEvent(std::string_view eventName, bool sendImmediately, CollectType collectType) {
  LogEvent(eventName, Parameters{}, sendImmediately, collectType);
}

void CollectAnalytics::LogEvent(std::string_view eventName, std::string paramName, const Value& param,
                                bool sendImmediately, CollectType collectType) {
  LogEvent(eventName, Parameters(1, {std::move(paramName), ToText(param)}), sendImmediately, collectType);
}

void CollectAnalytics::LogEvent(std::string_view eventName, std::string param1Name, const Value& param1,
                                std::string param2Name, const Value& param2, bool sendImmediately,
                                CollectType collectType) {
  const Parameters parameters{{std::move(param1Name), ToText(param1)},
                              {std::move(param2Name), ToText(param2)}};
  LogEvent(eventName, parameters, sendImmediately, collectType);
}

void CollectAnalytics::LogEvent(std::string_view eventName, const Parameters& parameters,
                                bool sendImmediately, CollectType collectType) {
  // This comes before `Use`, so a `Once` event raised while there is no instance isn't marked as
  // sent and can still go out later.
  if (!Instance()) return;
  if (collectType == CollectType::Once) {
    // Only the name counts: a second `Once` event with the same name is dropped even if its
    // parameters differ.
    if (!Instance()->usedEventsLists.Use(eventName)) return;
    if (parameters.empty()) Log::Info("Send Once Analytic Event: {}", eventName);
  }

  Json event{{"name", eventName}};
  // Without parameters the "parameters" key is never created. If a name occurs twice, the later
  // value replaces the earlier one.
  for (const auto& [name, value] : parameters) event["parameters"][name] = ToJson(value);
  AnalyticsService::Get().Report("event", event);
  if (sendImmediately) AnalyticsService::Get().SendBuffered();
}

void CollectAnalytics::AdRevenueLogEvent(std::string_view adNetwork, double money, std::string_view currency,
                                         std::string_view adId, AdvertKind adType) {
  if (!Instance() || !Instance()->collectAdRevenue) return;
  AnalyticsService::Get().Report("revenue", {{"amount", money},
                                             {"currency", currency},
                                             {"network", adNetwork},
                                             {"placement", adId},
                                             {"type", EnumName(adType)}});
}

void CollectAnalytics::LogUserCustomAttribute(std::string_view attribute, const Value& value,
                                              AttributeType attributeType) {
  const bool counter =
      attributeType == AttributeType::CounterInt || attributeType == AttributeType::CounterFloat;
  // Counters are sent as a change and other attributes as a value, so a `CounterInt` of 1 goes out
  // as "delta": 1.
  AnalyticsService::Get().Report("profile",
                                 {{"attribute", attribute}, {counter ? "delta" : "value", ToJson(value)}});
}

void CollectAnalytics::LogProgress(std::string_view eventName, std::string step, std::string_view onceKey,
                                   const Parameters& extra) {
  if (Preferences::GetInt(onceKey) == 1) return;
  // The facts are read from the live `Provider` and `Player`, so both must exist when a step is
  // reported for the first time.
  Parameters parameters{
      {"step", std::move(step)}, GameFacts::Difficulty(), GameFacts::LevelTime(), GameFacts::PlayerHealth()};
  parameters.insert(parameters.end(), extra.begin(), extra.end());
  // `onceKey` already limits the sending. `CollectType::Once` would go by the event name and let
  // through only the first of several steps that share it.
  LogEvent(eventName, parameters, true, CollectType::Infinity);
  Preferences::SetInt(onceKey, 1);
}

}  // namespace vt
