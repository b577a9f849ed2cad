#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>

#include "runtime/core/files.h"
#include "runtime/scene/system.h"

namespace vt {

/// The analytics service. It touches no network: reports become JSON lines in a file of bounded size in the
/// data folder, and nothing at all is kept before it is activated.
class AnalyticsService : public SystemOf<AnalyticsService> {
public:
  static constexpr size_t kLargestFile = 128 * 1024;

  AnalyticsService();
  ~AnalyticsService() override { SendBuffered(); }

  /// The key would name the game to a remote service; it is never written down.
  void Activate(std::string_view /*applicationKey*/) { _active = true; }

  /// Buffers a report of one kind, such as "event", "revenue" or "profile".
  void Report(std::string_view kind, const nlohmann::ordered_json& members);
  void SendBuffered();

  const Path& file() const { return _file; }

private:
  Path _file;
  bool _active = false;
  std::string _buffer;
};

}  // namespace vt
