#include "host/wakeup.h"

#include <condition_variable>
#include <mutex>

namespace host {
namespace {

struct Wakeup {
  std::mutex mutex;
  std::condition_variable signalled;
  uint64_t count = 0;
} wakeup;

}  // namespace

void SignalWakeup() {
  {
    std::lock_guard<std::mutex> lock(wakeup.mutex);
    ++wakeup.count;
  }
  wakeup.signalled.notify_all();
}

uint64_t WakeupCount() {
  std::lock_guard<std::mutex> lock(wakeup.mutex);
  return wakeup.count;
}

void WaitForWakeup(uint64_t seen, std::chrono::steady_clock::time_point deadline) {
  std::unique_lock<std::mutex> lock(wakeup.mutex);
  wakeup.signalled.wait_until(lock, deadline, [seen] { return wakeup.count != seen; });
}

}  // namespace host
