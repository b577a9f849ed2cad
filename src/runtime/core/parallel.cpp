#include "runtime/core/parallel.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace vt {
namespace {

/// Threads that wait for work, so that a job a frame pays nothing to start them. They are few: the device's
/// threads fill pixels on the other cores, and each of ours keeps a heap of its own.
class Workers {
public:
  Workers() {
    constexpr unsigned kMostHelpers = 3;
    const unsigned helpers = std::clamp(std::thread::hardware_concurrency(), 2u, kMostHelpers + 1) - 1;
    for (unsigned i = 0; i < helpers; ++i) _threads.emplace_back([this] { Serve(); });
  }

  ~Workers() {
    {
      const std::scoped_lock lock(_mutex);
      _stopping = true;
    }
    _wake.notify_all();
    for (std::thread& thread : _threads) thread.join();
  }

  Workers(const Workers&) = delete;
  Workers& operator=(const Workers&) = delete;

  /// False when the workers are busy with another caller's job, or the caller is one of them.
  bool TryRun(std::size_t count, FunctionRef<void(std::size_t)> work) {
    if (_isWorker) return false;
    const std::unique_lock busy(_busy, std::try_to_lock);
    if (!busy) return false;

    {
      const std::scoped_lock lock(_mutex);
      _work = &work;
      _count = count;
      _next = 0;
      _unfinished = _threads.size();
      ++_job;
    }
    _wake.notify_all();
    TakeTurns(count, work);

    std::unique_lock lock(_mutex);
    _finished.wait(lock, [&] { return _unfinished == 0; });
    _work = nullptr;
    return true;
  }

private:
  void Serve() {
    _isWorker = true;
    std::uint64_t seen = 0;
    std::unique_lock lock(_mutex);
    while (true) {
      _wake.wait(lock, [&] { return _stopping || _job != seen; });
      if (_stopping) return;
      seen = _job;
      const FunctionRef<void(std::size_t)> work = *_work;
      const std::size_t count = _count;
      lock.unlock();
      TakeTurns(count, work);
      lock.lock();
      if (--_unfinished == 0) _finished.notify_one();
    }
  }

  void TakeTurns(std::size_t count, FunctionRef<void(std::size_t)> work) {
    for (std::size_t index = _next++; index < count; index = _next++) work(index);
  }

  static thread_local bool _isWorker;

  std::vector<std::thread> _threads;
  std::mutex _busy;  ///< Held by the caller whose job the workers have.
  std::mutex _mutex;
  std::condition_variable _wake;
  std::condition_variable _finished;
  const FunctionRef<void(std::size_t)>* _work = nullptr;
  std::size_t _count = 0;
  std::atomic<std::size_t> _next = 0;
  std::size_t _unfinished = 0;
  std::uint64_t _job = 0;
  bool _stopping = false;
};

thread_local bool Workers::_isWorker = false;

}  // namespace

void ForEachInParallel(std::size_t count, FunctionRef<void(std::size_t)> work) {
  static Workers workers;
  if (count > 1 && workers.TryRun(count, work)) return;
  for (std::size_t index = 0; index < count; ++index) work(index);
}

}  // namespace vt
