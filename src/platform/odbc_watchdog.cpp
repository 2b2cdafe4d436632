#include "platform/odbc_watchdog.h"

#include <system_error>

#include "platform/odbc_api.h"
#include "platform/odbc_running_statement.h"

namespace quorvane {

namespace {

// The driver's cancel opens a connection of its own and waits for the server without a limit:
// it runs detached, so that neither the watchdog nor the caller ever waits for it.
void StartCancel(std::shared_ptr<OdbcRunningStatement> statement) {
    try {
        std::thread([statement = std::move(statement)] {
            std::lock_guard use(statement->inUse);
            if (!statement->finished) SQLCancel(statement->statement.get());
        }).detach();
    } catch (const std::system_error&) {
        // No thread to spare: the connection's read time-out still ends the statement.
    }
}

}  // namespace

OdbcWatchdog::~OdbcWatchdog() {
    if (thread_.joinable()) {
        thread_.request_stop();  // wakes the wait through its stop token
        thread_.join();
    }
}

void OdbcWatchdog::arm(std::shared_ptr<OdbcRunningStatement> statement, int seconds) {
    {
        std::lock_guard lock(mutex_);
        statement_ = std::move(statement);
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
        std::lock_guard lock(mutex_);
        statement_.reset();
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
        cancelled_ = true;
        StartCancel(std::move(statement_));  // leaves statement_ empty
    }
}

}  // namespace quorvane
