#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <stop_token>
#include <thread>

namespace quorvane {

class OdbcHandle;

// Cancels (SQLCancel) a statement that runs past its time-out, from a thread of its own. The
// thread starts with the first arm() and ends with the watchdog. arm() and disarm() bracket
// one call on the statement, from one thread; no cancel reaches the statement once disarm()
// has returned, so the statement may then be used or freed.
class OdbcWatchdog {
  public:
    OdbcWatchdog() = default;
    ~OdbcWatchdog();
    OdbcWatchdog(const OdbcWatchdog&) = delete;
    OdbcWatchdog& operator=(const OdbcWatchdog&) = delete;

    // statement must stay valid until disarm().
    void arm(const OdbcHandle& statement, int seconds);
    // Whether the statement was cancelled while armed.
    bool disarm();

  private:
    void watch(std::stop_token stop);

    std::mutex mutex_;
    std::condition_variable_any changed_;
    void* statement_ = nullptr;
    std::chrono::steady_clock::time_point deadline_;
    std::uint64_t generation_ = 0;  // bumped by every arm() and disarm()
    bool cancelled_ = false;
    std::jthread thread_;  // last: stopped and joined before the members above go
};

}  // namespace quorvane
