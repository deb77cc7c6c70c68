#pragma once

#include <functional>
#include <memory>
#include <utility>

namespace app {

/**
 * A window made the first time it is wanted rather than at start-up: many runs never open the
 * About box or the record of draws, and the first draw is soon enough for a draw's dialogs.
 * A window that fails to be made (a missing picture) is tried again when next wanted.
 */
template <class Window>
class OnDemand {
public:
    using Maker = std::function<std::unique_ptr<Window>()>;

    explicit OnDemand(Maker make) : make_(std::move(make)) {}

    Window& Get() {
        if (!window_) window_ = make_();
        return *window_;
    }

    /** The window if it has been made, without making it. */
    Window* IfMade() const { return window_.get(); }

private:
    Maker make_;
    std::unique_ptr<Window> window_;
};

}  // namespace app
