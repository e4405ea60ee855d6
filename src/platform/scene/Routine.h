#pragma once

#include <coroutine>
#include <utility>

namespace platform {

class Component;

// A coroutine that waits in running time. `Component::startRoutine` runs it up to its first wait; it ends early when
// that component is destroyed. Take parameters by value.
//
//     Routine Sign::blink(float pause) {
//         co_await waitSeconds(pause);
//         ...
//     }
class [[nodiscard]] Routine {
public:
    struct promise_type {
        double wait = 0;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { throw; }
    };

    struct Wait : std::suspend_always {
        double seconds = 0;

        void await_suspend(std::coroutine_handle<promise_type> routine) const { routine.promise().wait = seconds; }
    };

    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    ~Routine() {
        if (handle_)
            handle_.destroy();
    }

private:
    friend class Component;

    explicit Routine(std::coroutine_handle<promise_type> handle) : handle_(handle) {}

    std::coroutine_handle<promise_type> handle_;
};

inline Routine::Wait waitSeconds(double seconds) {
    return {{}, seconds};
}

inline Routine::Wait nextFrame() {
    return waitSeconds(0);
}

} // namespace platform
