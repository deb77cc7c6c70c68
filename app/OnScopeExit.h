#pragma once

#include <functional>
#include <utility>

namespace app {

/** Runs an action when the scope ends, however it ends: normally, or by an exception. */
class OnScopeExit {
public:
    explicit OnScopeExit(std::function<void()> action) : action_(std::move(action)) {}
    ~OnScopeExit() { action_(); }
    OnScopeExit(const OnScopeExit&) = delete;
    OnScopeExit& operator=(const OnScopeExit&) = delete;

private:
    std::function<void()> action_;
};

}  // namespace app
