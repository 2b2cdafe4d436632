#pragma once

#include <chrono>
#include <functional>
#include <future>
#include <type_traits>
#include <utility>

namespace quorvane {

// Runs a blocking call (one that waits on a server, say) on a thread of its own and, until it
// returns, calls whileWaiting on the calling thread every few tens of milliseconds, for example
// to let window events run. With no whileWaiting the call runs in place. The call must give up
// by itself: this waits for it however long it takes.
template <typename Call>
std::invoke_result_t<Call> CallWhileWaiting(Call&& call,
                                            const std::function<void()>& whileWaiting) {
    if (!whileWaiting) return std::forward<Call>(call)();
    auto result = std::async(std::launch::async, std::forward<Call>(call));
    while (result.wait_for(std::chrono::milliseconds(50)) != std::future_status::ready) {
        whileWaiting();
    }
    return result.get();
}

// Destroys value on a thread of its own while whileWaiting runs as above: freeing a container
// of hundreds of thousands of strings takes long enough for a window to be seen frozen.
template <typename T>
void DestroyWhileWaiting(T&& value, const std::function<void()>& whileWaiting) {
    static_assert(!std::is_lvalue_reference_v<T>, "give the value up with std::move");
    CallWhileWaiting(
        [doomed = std::move(value)]() mutable { [[maybe_unused]] T gone = std::move(doomed); },
        whileWaiting);
}

}  // namespace quorvane
