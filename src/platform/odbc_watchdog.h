#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <stop_token>
#include <thread>

namespace quorvane {

struct OdbcRunningStatement;

// Cancels (SQLCancel) a statement that runs past its time-out. The watching thread starts with
// the first arm() and ends with the watchdog; each cancel runs on a thread of its own that
// holds the statement and its connection until the driver returns, which with a server that
// does not answer may be long after the statement itself gave up. arm() and disarm() bracket
// one call on the statement, from one thread; neither ever waits for a cancel.
class OdbcWatchdog {
  public:
    OdbcWatchdog() = default;
    ~OdbcWatchdog();
    OdbcWatchdog(const OdbcWatchdog&) = delete;
    OdbcWatchdog& operator=(const OdbcWatchdog&) = delete;

    void arm(std::shared_ptr<OdbcRunningStatement> statement, int seconds);
    // Whether a cancel was sent while armed. When it returns false none was and none will be;
    // the watchdog holds the statement no longer.
    bool disarm();

  private:
    void watch(std::stop_token stop);

    std::mutex mutex_;
    std::condition_variable_any changed_;
    std::shared_ptr<OdbcRunningStatement> statement_;
    std::chrono::steady_clock::time_point deadline_;
    std::uint64_t generation_ = 0;  // bumped by every arm() and disarm()
    bool cancelled_ = false;
    std::jthread thread_;  // last: stopped and joined before the members above go
};

}  // namespace quorvane
