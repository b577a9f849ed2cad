#pragma once

#include <nlohmann/json.hpp>

#include "runtime/core/strings.h"
#include "runtime/services/analytics_service.h"

namespace vt {

/// The analytics events sent so far, each as its name followed by its parameters.
inline std::vector<std::string> Reported() {
  const std::string file = Files::Read(AnalyticsService::Get().file()).value_or("");
  std::vector<std::string> events;
  for (const std::string_view line : Split(Trim(file), '\n')) {
    auto event = nlohmann::ordered_json::parse(line);
    events.push_back(event["name"].get<std::string>() + event["parameters"].dump());
  }
  return events;
}

}  // namespace vt
