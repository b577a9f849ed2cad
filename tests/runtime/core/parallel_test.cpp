/*
 * Checks that the parallel loop returns after running its body once per index, also when loops are
 * nested or started from two threads at once.
 */
#include "runtime/core/parallel.h"

#include <gmock/gmock.h>

#include <atomic>
#include <thread>
#include <vector>

namespace vt {
namespace {

std::vector<int> CountVisits(std::size_t count) {
  // The counters are atomic because a faulty loop might visit one index from two threads.
  std::vector<std::atomic<int>> visits(count);
  ForEachInParallel(count, [&](std::size_t i) { ++visits[i]; });
  return {visits.begin(), visits.end()};
}

TEST(Parallel, VisitsEveryIndexOnceJobAfterJob) {
  // With a count of 0 the matcher has nothing to check, so that case just shows that the call
  // returns.
  for (const std::size_t count : {0, 1, 3, 1000}) {
    for (int job = 0; job < 20; ++job) EXPECT_THAT(CountVisits(count), testing::Each(1)) << count;
  }
}

TEST(Parallel, WorkThatAsksForMoreWorkIsDoneOnItsOwnThread) {
  std::atomic<int> inner = 0;
  // The inner loops must finish while the outer one still occupies the workers, or this would
  // never return.
  ForEachInParallel(8, [&](std::size_t) { ForEachInParallel(10, [&](std::size_t) { ++inner; }); });
  EXPECT_EQ(inner, 80);
}

TEST(Parallel, CallersOnTwoThreadsBothFinish) {
  std::atomic<int> done = 0;
  const auto call = [&] {
    for (int job = 0; job < 200; ++job) ForEachInParallel(50, [&](std::size_t) { ++done; });
  };
  std::thread other(call);
  call();
  other.join();
  EXPECT_EQ(done, 2 * 200 * 50);
}

}  // namespace
}  // namespace vt
