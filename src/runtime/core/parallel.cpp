#include "runtime/core/parallel.h"

#include <algorithm>
#include <atomic>
#include <future>
#include <vector>

namespace vt {

void ForEachInParallel(std::size_t count, FunctionRef<void(std::size_t)> work) {
  constexpr std::size_t kLeastShare = 4;  // Fewer are not worth starting a thread for.
  const std::size_t threads = std::min<std::size_t>(std::thread::hardware_concurrency(), count / kLeastShare);

  std::atomic<std::size_t> next = 0;
  const auto takeTurns = [&] {
    for (std::size_t index = next++; index < count; index = next++) work(index);
  };
  std::vector<std::future<void>> others;
  for (std::size_t i = 1; i < threads; ++i) others.push_back(std::async(std::launch::async, takeTurns));
  takeTurns();
  for (std::future<void>& other : others) other.get();
}

}  // namespace vt
