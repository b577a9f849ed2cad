/*
 * Turns reports into JSON lines, gathers them in memory and moves them to a file once the buffer
 * passes its limit or the service is destroyed.
 */
#include "runtime/services/analytics_service.h"

#include <nlohmann/json.hpp>

#include "runtime/core/log.h"
#include "runtime/core/paths.h"
#include "runtime/device/device.h"

namespace vt {
namespace {

constexpr size_t kLargestBuffer = 4096;

}  // namespace

AnalyticsService::AnalyticsService() : _file(Paths::Data() / "analytics.jsonl") {}

void AnalyticsService::Report(std::string_view kind, const nlohmann::ordered_json& members) {
  if (!_active) return;
  nlohmann::ordered_json line{{"time", Device::Now()}, {"kind", kind}};
  line.update(members);
  // Invalid UTF-8 is replaced, where the default handler would throw.
  _buffer += line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + '\n';
  if (_buffer.size() > kLargestBuffer) SendBuffered();
}

void AnalyticsService::SendBuffered() {
  if (_buffer.empty()) return;
  std::string lines = Files::Read(_file).value_or("") + std::exchange(_buffer, {});
  // Cuts the oldest lines whole: at 100 bytes too many, the search for a line end starts at byte
  // 100, and everything through it goes.
  if (lines.size() > kLargestFile) lines.erase(0, lines.find('\n', lines.size() - kLargestFile) + 1);
  if (const auto error = Files::Write(_file, lines, Files::Sync::No)) {
    Log::Warning("{} cannot be written: {}", _file.string(), error.message());
  }
}

}  // namespace vt
