#pragma once

#include <ctime>
#include <optional>
#include <string>

#include "runtime/scene/system.h"

namespace vt {

/// The machine that the game runs on. A simulated world gets a made-up one that is the same everywhere
/// and touches nothing outside the program.
class Device : public SystemOf<Device> {
public:
  static std::string_view Version();
  /// The user's language and, where it is known, the region: "en" or "zh_CN".
  static std::string Locale();
  static int ProcessorCount();
  /// From 0 to 1; none without a battery.
  static std::optional<float> BatteryLevel();
  /// Whether any network link is up. Nothing is sent to find out.
  static bool NetworkReachable();

  static std::time_t Now();
  static std::tm LocalTime(std::time_t time = Now());

  static std::string Clipboard();
  static void SetClipboard(const std::string& text);

  /// Opens an http or https address in the browser. Returns false for anything else.
  static bool OpenLink(const std::string& address);

  static void Quit() { Get().quitAsked = true; }
  static void Minimize() { Get().minimizeAsked = true; }

  bool quitAsked = false;
  bool minimizeAsked = false;
  /// What a simulated machine answers.
  std::string simulatedLanguage = "en";
  std::string simulatedClipboard;
};

}  // namespace vt
