#pragma once

#include <string>
#include <utility>
#include <vector>

#include "runtime/scene/routine.h"
#include "runtime/scene/value.h"

namespace vt {

enum class AdvertKind;

/// The events that are sent once for the installation, and have been.
struct UsedEventsList {
  /// A malformed stored list counts as empty.
  static UsedEventsList Load();
  /// Stores the name. False for one that was there already.
  bool Use(std::string_view eventName);

  std::vector<std::string> EventsName;
};

/// What a report of a finished level would hold. The game ends no level that way and sends none.
struct LevelFinishEvent {
  int level_number = 0;
  std::string level_name;
  int level_count = 0;
  std::string level_diff;
  int level_loop = 0;
  int level_random = 0;
  std::string level_type;
  std::string result;
  int time = 0;
  int progress = 0;
  int level_continue = 0;
};

/// Reports how the game is played. The menu makes it once the player has agreed; until then, reporting does
/// nothing.
class CollectAnalytics : public Singleton<CollectAnalytics> {
public:
  enum class CollectType { Once, Infinity };
  enum class AttributeType { Bool, Number, String, CounterInt, CounterFloat };
  using Parameters = std::vector<std::pair<std::string, Value>>;

  static void Describe(Schema<CollectAnalytics>& schema);

  void Initialize();
  Routine SendGameStartAnalytic();

  static void LogEvent(std::string_view eventName, bool sendImmediately, CollectType collectType);
  /// The values of these two are sent as texts, whatever their kind.
  static void LogEvent(std::string_view eventName, std::string paramName, const Value& param,
                       bool sendImmediately, CollectType collectType);
  static void LogEvent(std::string_view eventName, std::string param1Name, const Value& param1,
                       std::string param2Name, const Value& param2, bool sendImmediately,
                       CollectType collectType);
  static void LogEvent(std::string_view eventName, const Parameters& parameters, bool sendImmediately,
                       CollectType collectType);

  static void AdRevenueLogEvent(std::string_view adNetwork, double money, std::string_view currency,
                                std::string_view adId, AdvertKind adType);
  static void LogUserCustomAttribute(std::string_view attribute, const Value& value,
                                     AttributeType attributeType);

  /// A step of the story, with the difficulty, the game time and the hero's health, and then `extra`. It is
  /// sent once for the installation, which the stored flag `onceKey` remembers.
  static void LogProgress(std::string_view eventName, std::string step, std::string_view onceKey,
                          const Parameters& extra = {});

  bool collectAdRevenue = true;

private:
  UsedEventsList usedEventsLists;
};

}  // namespace vt
