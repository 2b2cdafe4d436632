#include "platform/odbc_watchdog.h"

#include "platform/odbc_api.h"

namespace quorvane {

OdbcWatchdog::~OdbcWatchdog() {
    if (thread_.joinable()) {
        thread_.request_stop();  // wakes the wait through its stop token
        thread_.join();
    }
}

void OdbcWatchdog::arm(const OdbcHandle& statement, int seconds) {
    {
        std::lock_guard lock(mutex_);
        statement_ = statement.get();
        deadline_ = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
        cancelled_ = false;
        ++generation_;
    }
    if (!thread_.joinable()) {
        thread_ = std::jthread([this](std::stop_token stop) { watch(stop); });
    }
    changed_.notify_one();
}

bool OdbcWatchdog::disarm() {
    bool cancelled = false;
    {
        // Waits for a cancel in progress: the statement is not ours to use until it returns.
        std::lock_guard lock(mutex_);
        statement_ = nullptr;
        ++generation_;
        cancelled = cancelled_;
    }
    changed_.notify_one();
    return cancelled;
}

void OdbcWatchdog::watch(std::stop_token stop) {
    std::unique_lock lock(mutex_);
    while (!stop.stop_requested()) {
        const std::uint64_t generation = generation_;
        const auto deadline = deadline_;
        const bool changed =
            statement_ == nullptr
                ? changed_.wait(lock, stop, [&] { return generation_ != generation; })
                : changed_.wait_until(lock, stop, deadline,
                                      [&] { return generation_ != generation; });
        if (changed || stop.stop_requested() || statement_ == nullptr) {
            continue;
        }
        // The same statement is still running past its deadline.
        SQLCancel(statement_);
        cancelled_ = true;
        statement_ = nullptr;
    }
}

}  // namespace quorvane
